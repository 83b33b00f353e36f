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
//   Managers/EscapeCloser            EscapeCloser: Escape closes the pop-up on top
//   BurnCanvas/Grill/PanCursor       PanCursor: a controller's cursor over the pans
//
// A game controller plays through the same keys (eng::Key::PadA ...): on the bare
// grill the d-pad (or the left stick) moves the pan cursor and A uses the pan under
// it; elsewhere they move the focus ring and A presses. B closes the pop-up on top
// (as Escape), X serves the waiting guest (Space), Y opens the stock bag, Start
// pauses (P), Back opens this help (F1), the shoulders step the ring (Tab).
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
class FocusNavigator;
}

namespace bs {

struct GameSceneRefs;
class PauseGame;

/// One line of the keys' help: the keys, what they do, and a controller's buttons.
struct KeyBinding {
    std::string_view keys;
    std::string_view action;
    std::string_view pad;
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

/// Escape on the desktop: presses the close button (or "no") of the pop-up on top, the
/// one a tap could reach now, and takes the key; with no such button shown (a bare
/// screen) it leaves the key, which then counts as the back key towards quitting.
/// The phone's Back key is not offered here: it always counts.
class EscapeCloser : public eng::Component, public eng::KeyHandler {
public:
    /// The names of the buttons that close their pop-up.
    static bool IsCloseButton(std::string_view name);
    /// The close button Escape would press now (nullptr: none).
    eng::Node* Target();
    bool OnKeyPressed(eng::Key key) override;
};

/// A controller's cursor over the twelve pans, shown while the grill is bare (no
/// pop-up over it) and the d-pad was used last; a press of the pointer, the focus
/// ring or a pop-up hides it, and the next d-pad press shows it where it was.
class PanCursor : public eng::Component, public eng::KeyHandler {
public:
    static constexpr int kColumns = 4, kRows = 3;
    std::vector<eng::Node*> pans;  ///< in reading order, kColumns a row
    eng::Node* mark = nullptr;     ///< the frame drawn over the pan
    eng::FocusNavigator* ring = nullptr;

    int Index() const { return index_; }
    bool Shown() const { return shown_; }
    bool OnKeyPressed(eng::Key key) override;
    void Update() override;

private:
    bool PansReachable();
    void Place();
    int index_ = 0;
    bool shown_ = false;
};

/// The keyboard step: the focus ring's canvas, the pause key and the help.
void BuildKeyboard(eng::Scene& scene, GameSceneRefs& refs);

/// The focus ring alone ("FocusCanvas/Navigator"), for any scene.
eng::FocusNavigator* BuildFocusRing(eng::Scene& scene);
/// The keys' help ("<canvas>/HelpPopUp") and its F1 key ("<managers>/KeyHelp"), for any
/// scene; `pause` (may be null) is opened under the help while the day runs.
KeyHelp* BuildKeyHelp(eng::Node* canvas, eng::Node* managers, PauseGame* pause);

}  // namespace bs
