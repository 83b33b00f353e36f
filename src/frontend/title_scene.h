#pragma once
// "TitleScene", the first screen: the intro backdrop and logo, the start, credit,
// backup and update-list buttons, the loading bar, the credit and backup pop-ups
// on "TitleCanvas", and the new-version, patch-notes and update-list pop-ups on
// "SecondCanvas" over it. Its managers (TitleManager, VersionChecker,
// UpdateListManager) sit on "Managers/TitleManager".
//
// Every window shape gets the same 9:16 playfield: the engine draws the canvases
// into the largest centred 9:16 area and keeps the margins black.

namespace eng {
class Scene;
}

namespace bs {

inline constexpr const char* kTitleScene = "TitleScene";

/// Builds the whole title scene (one step).
void BuildTitleScene(eng::Scene& scene);

}  // namespace bs
