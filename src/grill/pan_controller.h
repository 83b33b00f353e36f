#pragma once
// One pan of the grill. A press pours batter on an empty pan, adds the selected
// filling, turns the pan over (0.5 s) or takes the finished pastry off; a finger
// pressed on a pan and swiped across others pours batter on the empty ones and
// turns the filled ones. Guests can break a pan or cover it with a flickering
// mosaic, each for 20 s of unpaused play. What the pan holds, broken or not and
// the mosaic are its model pan's (the stall's); this is its look and its touch.

#include "model/day_clock.h"
#include "model/pan.h"
#include "platform/component.h"
#include "platform/input/pointer_events.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace bs {

class UIManager;
class PanManager;
class PastryManager;

class PastryController;

class PanController : public eng::Component,
                      public eng::PointerDownHandler,
                      public eng::PointerEnterHandler,
                      public eng::PointerUpHandler {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the effect labels over the pans.
    UIManager* shell = nullptr;
    /// The stall's day clock (handed over by the build step): stands still, and is
    /// it a hard day. None made alone: never stopped, never hard.
    const model::DayClock* clock = nullptr;
    /// The grill that holds this pan (set by the grill's step).
    PanManager* panMgr = nullptr;
    /// The pastries' pool and the filling in hand (set by the grill's step).
    PastryManager* pastryMgr = nullptr;
    /// What a touch does to a pan in its current state.
    enum class Action { None, PourBatter, AddFilling, Turn, TakeOff };

    /// This pan in the stall's model (the grill's step binds it); a pan made alone
    /// has one of its own.
    model::Pan& Model() { return *model_; }
    const model::Pan& Model() const { return *model_; }
    void Bind(model::Pan& pan) { model_ = &pan; }

    PastryController* pastryCtrl = nullptr;
    eng::Image* panImage = nullptr;
    /// The mosaic overlay (child "Illusion").
    eng::Node* illusion = nullptr;
    /// "보관함 가득": the stock of this pastry's filling is full, so taking it off loses it.
    eng::Node* fullMark = nullptr;

    /// The pan's place on the grill (0 to 11), -1 for a pan made alone.
    int PanIndex() const { return model_->Index(); }

    /// What a press does now (ignored while turning or broken).
    Action PressAction() const;
    /// What a finger entering the pan during a swipe does (only with the swipe flag on).
    Action EnterAction(bool isTouch) const;

    // ---- touch -----------------------------------------------------------------
    void OnPointerDown(const eng::PointerEvent& ev) override;
    void OnPointerEnter(const eng::PointerEvent& ev) override;
    void OnPointerUp(const eng::PointerEvent& ev) override;
    /// The press and the swipe-enter of the rules, without the pointer.
    void Press();
    void SwipeEnter();

    // ---- what the pan does ---------------------------------------------------------
    void PourBatter();
    void AddFilling();
    void StartTurn();
    void TakeOff();
    /// Empties the pan: the model pan cleared, pastry and filling hidden, the pastry parked.
    void SetPastryClear();
    /// The empty-pan picture (4 with the gold border, else 1).
    void SetPanClear();
    /// Shows pan picture `index` of the plain set (0 turned, 1 empty, 2 broken);
    /// the gold-bordered one while treasure 11 is owned.
    void SetPanSprite(int index);

    // ---- guests' effects -----------------------------------------------------------
    /// Breaks the pan: its pastry is lost, the broken picture shows, 20 s of repair.
    void BreakPan();
    /// Covers the pan with the mosaic for 20 s.
    void StartIllusion();
    /// The break and mosaic sequences (BreakPan / StartIllusion start them).
    eng::Task BrokenPan();
    eng::Task IllusionPan();
    /// Starts only the sequence, for a caller that has changed the model pan itself.
    void StartBrokenPan();
    void StartIllusionPan();

    // ---- cooking -------------------------------------------------------------------
    eng::Task RotatePan();
    /// The look sequence: the pastry's picture follows its window.
    eng::Task SetTimerBar();
    /// One step of the look: the picture of the pastry's current window. The
    /// pastry's timer calls it right after each advance, so within every frame the
    /// picture shown and the state a take-off gets come from the same progress.
    void FollowDoneness();
    /// Window 2's look: golden (picture 4) by chance, else plain (picture 3).
    void SetGoodLook();
    /// The floating bonus label over this pan.
    void ShowBonusLabel(const char* text);
    void ShowBonusLabel(int pan, const char* text);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FinishTurn();
    void StartCooking();
    void StopTurn();

    int rotateSeq_ = 0;
    int lookSeq_ = 0;
    int brokenSeq_ = 0;
    int illusionSeq_ = 0;
    bool resumeCooking_ = false;  // hidden mid-cook: look and timer restart when shown
    model::Pan own_;
    model::Pan* model_ = &own_;
};

}  // namespace bs
