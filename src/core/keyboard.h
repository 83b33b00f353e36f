#pragma once
// Keyboard play on the main scene, the parts that belong to no single screen: the
// focus ring over what can be pressed (Tab, the arrows, Enter), the pause key, and
// the keys' help pop-up (F1) that lists every binding. The pans and the guest bind
// their own keys in their steps (eng::KeyShortcut); Escape is the back key.
//
//   FocusCanvas/Navigator            eng::FocusNavigator (always shown)
//   FocusCanvas/Navigator/Ring       the ring: a light band between two dark ones
//   SystemCanvas/HelpPopUp           the help, over the pause and quit pop-ups
//                                    (the title scene has the ring and the help too)
//       Panel/Title, Panel/Row0..N/{Key, Text}, Panel/CloseBtn
//   Managers/KeyHelp                 KeyHelp: F1 opens and closes the help
//
// Opening the help while the day runs opens the pause pop-up under it, so the
// stall waits while the player reads; closing the help leaves the pause for the
// player to resume.

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/input/key_events.h"

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;
class PauseGame;

/// One line of the keys' help: the keys, and what they do.
struct KeyBinding {
    std::string_view keys;
    std::string_view action;
};
/// Every binding of the game, in the order the help lists them.
const std::vector<KeyBinding>& KeyBindings();

class KeyHelp : public eng::Component, public eng::KeyHandler {
public:
    eng::Node* popUp = nullptr;
    PauseGame* pause = nullptr;

    bool IsOpen() const;
    void Open();
    void Close();

    bool OnKeyPressed(eng::Key key) override;
};

/// The keyboard step: the focus ring's canvas, the pause key and the help.
void BuildKeyboard(eng::Scene& scene, GameSceneRefs& refs);

/// The focus ring alone ("FocusCanvas/Navigator"), for any scene.
void BuildFocusRing(eng::Scene& scene);
/// The keys' help ("<canvas>/HelpPopUp") and its F1 key ("<managers>/KeyHelp"), for any
/// scene; `pause` (may be null) is opened under the help while the day runs.
KeyHelp* BuildKeyHelp(eng::Node* canvas, eng::Node* managers, PauseGame* pause);

}  // namespace bs
