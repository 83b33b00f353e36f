#pragma once
// The first start's tutorial, run over the real main screen. Nineteen lines of the
// association's guide cat are typed into a text box (4 s each; a touch completes a
// line at once, the next touch moves on) and alternate with tasks the player
// carries out on the stall: open and close the filling bag, pour, fill, turn, wait,
// take the pastry, open the stock bag, meet and serve the first guest. A task
// step dims the screen but for a highlight ("Back1" .. "Back4") whose clear hole
// lets touches through, shows a pointing effect, and waits for the game to report
// the event (hook n through the tutorial port).
//
// While it runs the main screen's other buttons are hidden, the day clock stands
// still and the only guest is a CHEESE ordering one pastry. Its end stores
// "TutorialEnd", shows the buttons, opens the price pop-up and opens business day
// 1. Every later start opens the association screen instead. Quitting midway
// stores nothing: the next start runs it again from its first line.
//
// It also remembers whether the association screen has been closed since the game
// started (IsFirst), which the free filling's countdown asks.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/links/tutorial.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/tween.h"

namespace eng {
class Label;
class FocusNavigator;
class Node;
}  // namespace eng

namespace bs {

class UIManager;

class AssociationPopUpController;
class DayManager;
class GuestManager;
class PanManager;

class TutorialManager : public eng::Component, public TutorialPort {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the top bar's clock and the price pop-up at the end.
    UIManager* shell = nullptr;
    static constexpr int kLineCount = 19;
    /// The last step: the end.
    static constexpr int kEndStep = 29;
    /// Seconds a line takes to type.
    static constexpr float kTypeSeconds = 4.f;

    /// The guide's lines, in the order they are shown.
    static const std::array<std::string_view, kLineCount> kLines;

    /// What a step is, and what a task step shows on entering.
    struct StepPlan {
        enum class Kind { Line, Task, End } kind = Kind::Line;
        int highlight = -1;  ///< 0 .. 3: "Back1" .. "Back4"; -1 none
        int effect = -1;     ///< pointing effect 0 .. 3; -1 none
    };
    /// Step n (0 .. kEndStep) of the tutorial.
    static StepPlan PlanOf(int n);

    // ---- state --------------------------------------------------------------------
    std::array<std::string, kLineCount> tutStrArr;
    int tutNum = 0;         ///< the current step
    int tutStrNum = 0;      ///< the next line to show
    bool tutPass = false;   ///< a line is being typed; completing it moves the step on
    bool IsTutorial = true;
    bool IsTutGuest = true;
    bool isFirst = false;   ///< the association screen has been closed since the start

    // ---- the scene's parts (set by BuildTutorial) -------------------------------------
    eng::Node* backGround = nullptr;  ///< the dimming background of the line steps (a button)
    eng::Node* textBox = nullptr;     ///< the guide's text box (a button)
    eng::Label* strText = nullptr;
    eng::Node* checkMark = nullptr;   ///< shown when a line is complete, jumping
    eng::Node* backGroup = nullptr;   ///< children "Back1" .. "Back4"
    /// [0] the filling bag button, [1] the pans, [2] the stock bag button, [3] the guest.
    std::array<eng::Node*, 4> touchEffectArr{};
    /// The main screen's buttons hidden while the tutorial runs.
    std::vector<eng::Node*> btnGroup;
    eng::Node* fillingCanvas = nullptr;   ///< the filling canvas
    /// What the tasks ask to press besides the counter's buttons and the pans: the
    /// filling bag's and the stock bag's X, and the guest.
    eng::Node* fillingBagBtn = nullptr;
    eng::Node* stockBagBtn = nullptr;
    eng::Node* fillingClose = nullptr;
    eng::Node* stockBag = nullptr;
    eng::Node* stockClose = nullptr;
    eng::Node* guestHit = nullptr;
    /// The association screen, opened at start when the tutorial is done.
    AssociationPopUpController* association = nullptr;
    /// The pans the tutorial watches, the guest it calls and the day it opens at
    /// its end (set by the tutorial's step).
    PanManager* panMgr = nullptr;
    GuestManager* guestMgr = nullptr;
    DayManager* dayMgr = nullptr;
    /// Where the text box sits: over the street for the lines about the grill,
    /// over the grill for the others (local positions under the tutorial canvas).
    eng::Vec2 textBoxHigh{}, textBoxLow{};

    /// A touch on the background or the text box, and the report of a task's event.
    void TutorialBtnEvent();
    /// The background's and the text box's touch: a click, then TutorialBtnEvent.
    void OnTouch();

    /// Stores "TutorialEnd" and flushes the preferences: the end of the tutorial,
    /// and how a run starts a new data folder past it.
    static void StoreEnd();

    // ---- TutorialPort ---------------------------------------------------------------
    bool IsRunning() const override { return IsTutorial; }
    int Step() const override { return tutNum; }
    void Hook(int n) override;
    bool WantsOwnGuest() const override { return IsTutGuest; }
    bool IsFirst() const override { return isFirst; }
    void SetFirst() override { isFirst = true; }

    /// What the keyboard's ring should rest on now: the text box while a line shows,
    /// else what the task asks for (nullptr: nothing to press, the stall works).
    eng::Node* AskedNode() const;

    void Awake() override;
    void Start() override;
    /// The focus ring the tutorial offers each step's target to (the keyboard's step
    /// builds it; nullptr: no ring).
    void SetFocusRing(eng::FocusNavigator* ring) { ring_ = ring; }
    void Update() override;
    void OnDestroy() override;

private:
    void TutorialEvent(int n);
    void EnterTask(int n);
    void TutorialReadText();
    eng::Task TextBoxSlowOut(std::string line);
    void TextBoxFastOut(const std::string& line);
    void TextBoxOut(bool shown);
    void SetBtnOff();
    void SetBtnOn();
    void CheckTutorial();
    void CheckMarkAnimationOn();
    void CheckMarkAnimationOff();
    void HideHighlights();
    void EndTutorial();
    /// Puts the pans' pointing effect on the pan the task at step n is about.
    void PointAtPan(int n);

    /// While the pastry bakes: with no pan left baking one (it was taken off too
    /// early), points at the pan to start another on, as the pouring task did.
    void KeepBakingInReach();

    eng::Vec2 checkMarkPos_{};
    eng::FocusNavigator* ring_ = nullptr;
    eng::Node* ringOn_ = nullptr;  ///< what the ring was last put on for this step
    int ringStep_ = -1;
    eng::Node* pointedPan_ = nullptr;  ///< the pan the pans' pointing effect is on
    int slowCo_ = 0;
    eng::Tween typing_;
};

}  // namespace bs
