/*
 * Runs one pan from poured batter to the pastry's removal, turning touches into changes of model_
 * and of the pictures that follow it. PressAction and EnterAction choose an action from the
 * model's state; the actions update the model, and sequences resumed each frame carry the turn,
 * the changing look, the repair count and the mosaic. Those sequences die when the pan is hidden,
 * so the lasting state stays in the model and OnEnable starts them again from it. Taking off,
 * finishing at once and breaking all empty the pan through SetPastryClear.
 */
#include "grill/pan_controller.h"

#include <algorithm>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_manager.h"
#include "grill/stock_bag_controller.h"
#include "grill/take_off_timing.h"
#include "platform/frame_time.h"
#include "platform/helpers/text_animation.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

// Two halves make a turn of about half a second.
constexpr float kHalfTurnSeconds = 0.25f;
constexpr eng::Vec2 kPastrySize{204.3f, 284.4f};
// The Perfect picture is 14.4 units wider at the same height, so the rect has to change with the
// picture.
constexpr eng::Vec2 kGoldenSize{218.7f, 284.4f};

void SetPastryRect(PastryController* b, eng::Vec2 size, eng::Vec2 position) {
    if (!b || !b->pastry) return;
    b->pastry->SetSize(size);
    b->pastry->SetLocalPosition(position);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------

void PanController::Awake() {
    eng::Node* n = GetNode();
    panImage = n->GetComponent<eng::Image>();
    illusion = n->Find("Illusion");
}

void PanController::OnEnable() {
    // Shown again after being hidden mid-cook: the sequences that died with the
    // hiding pick up where the flags say the pan is.
    if (resumeCooking_) {
        resumeCooking_ = false;
        if (model_->Cooking()) StartCooking();
    }
    // These need no resume flag: the model keeps the remaining state, and a new sequence carries
    // on from it.
    if (model_->Broken()) StartBrokenPan();
    if (model_->Mosaic()) StartIllusionPan();
}

void PanController::OnDisable() {
    // A turn cut short by hiding the grill would leave the pan turning for ever.
    if (model_->Turning()) FinishTurn();
    // Asked after FinishTurn, so a pastry whose turn was just completed also resumes cooking. A
    // turn ended this way skips the treasure draw in RotatePan.
    if (model_->Cooking()) resumeCooking_ = true;
    // With the ids forgotten, the Start functions see no running sequence and launch new ones.
    rotateSeq_ = lookSeq_ = brokenSeq_ = illusionSeq_ = 0;
}

// ---- touch -----------------------------------------------------------------------

PanController::Action PanController::PressAction() const {
    if (model_->Broken()) return Action::None;
    switch (model_->Holding()) {
        case model::Pan::Holds::Nothing: return Action::PourBatter;
        case model::Pan::Holds::Batter: return Action::AddFilling;
        case model::Pan::Holds::Filled: return Action::Turn;
        case model::Pan::Holds::Turning: return Action::None;
        // A pastry already marked as ended cannot be taken off a second time.
        case model::Pan::Holds::Cooking: return pastryCtrl && !pastryCtrl->isEnd ? Action::TakeOff : Action::None;
    }
    return Action::None;
}

PanController::Action PanController::EnterAction(bool isTouch) const {
    if (!isTouch || model_->Broken()) return Action::None;
    if (model_->Holding() == model::Pan::Holds::Nothing) return Action::PourBatter;
    if (model_->Holding() == model::Pan::Holds::Filled) return Action::Turn;
    return Action::None;  // a swipe never adds fillings or takes pastries off
}

void PanController::OnPointerDown(const eng::PointerEvent&) { Press(); }

void PanController::OnPointerEnter(const eng::PointerEvent& ev) {
    // Hover without a press (the mouse) is not a swipe, whatever the flag says.
    if (!ev.pressTarget) return;
    SwipeEnter();
}

void PanController::OnPointerUp(const eng::PointerEvent&) {
    // The flag lives in the shared manager, so a release here ends the swipe for the other pans
    // too.
    if (panMgr) panMgr->IsTouch = false;
}

// Only pouring and turning raise IsTouch, so dragging on from a pan that was just filled or
// emptied does nothing to its neighbours.
void PanController::Press() {
    PanManager* pm = panMgr;
    switch (PressAction()) {
        case Action::PourBatter:
            if (pm) pm->IsTouch = true;
            PourBatter();
            Sfx("SetBurn");
            Links::Tutorial().Hook(7);
            break;
        case Action::AddFilling:
            AddFilling();
            Sfx("SetBurn");
            Links::Tutorial().Hook(9);
            break;
        case Action::Turn:
            if (pm) pm->IsTouch = true;
            StartTurn();
            break;
        case Action::TakeOff: TakeOff(); break;
        case Action::None: break;
    }
}

// Without a manager there is no swipe flag, so the action is None.
void PanController::SwipeEnter() {
    PanManager* pm = panMgr;
    switch (EnterAction(pm && pm->IsTouch)) {
        case Action::PourBatter:
            PourBatter();
            Sfx("SetBurn");
            Links::Tutorial().Hook(7);
            break;
        case Action::Turn: StartTurn(); break;
        default: break;
    }
}

// ---- what the pan does ---------------------------------------------------------------

void PanController::PourBatter() {
    // CanPour is asked before an object is popped, so a refused pour takes nothing from the pool.
    PastryManager* bm = pastryMgr;
    if (!bm || !model_->CanPour()) return;
    eng::Node* obj = bm->pastryPool.PopObject();
    if (!obj) return;
    bm->UseObject(obj, GetNode());
    pastryCtrl = obj->GetComponent<PastryController>();
    if (!pastryCtrl) {
        bm->UseComplete(obj);
        return;
    }
    pastryCtrl->pastryMgr = bm;
    pastryCtrl->SetPastryInit();
    // The model changes only once a usable pastry is in hand; a failed pop leaves the pan empty.
    model_->Pour();
    // A pooled pastry may still have the golden size and offset from its last use.
    SetPastryRect(pastryCtrl, kPastrySize, {0, 0});
    pastryCtrl->SetPastryActive(true);
    pastryCtrl->SetFillingActive(false);
    pastryCtrl->SetPastryPicture(PastryPicture::Raw);
}

void PanController::AddFilling() {
    PastryManager* bm = pastryMgr;
    if (!bm || !pastryCtrl || model_->Holding() != model::Pan::Holds::Batter) return;
    // An index out of range falls to the nearest filling, and a level below 1 is charged as level
    // 1.
    int k = std::clamp(bm->Fillings().InHand(), 0, kFillingCount - 1);
    int level = std::max(1, bm->Fillings().Level(k));
    pastryCtrl->typeNum = k;
    // The cost is booked when the filling goes in, so batter alone adds nothing to the day's
    // filling cost here.
    Links::Day().AddSettleValue(day::kFillingCost, bm->fillingTable[k].FillingPriceAt(level));
    model_->Fill(k);
    pastryCtrl->SetFillingSprite();
    pastryCtrl->SetFillingActive(true);
    // The enum value is one above the index: filling 0 becomes 1.
    pastryCtrl->fillingType = static_cast<FillingType>(k + 1);
    if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(k);
}

void PanController::StartTurn() {
    // The model refuses a turn it cannot make, and then neither the animation nor the sound
    // starts.
    if (!model_->Turn()) return;
    rotateSeq_ = StartSequence(RotatePan());
    // A hidden pan cannot run the turn: it is turned at once, as the hiding does.
    if (!rotateSeq_ && model_->Turning()) model_->EndTurn();
    Sfx("RotatePen");
}

// The order matters: the timing needs the progress and PastryEnd needs the pastry, and
// SetPastryClear gives up both.
void PanController::TakeOff() {
    if (TakeOffTiming* timing = panMgr ? panMgr->takeOffTiming : nullptr)
        if (pastryCtrl) timing->Record(PanIndex(), model_->Progress());
    if (pastryCtrl) pastryCtrl->PastryEnd();
    model_->TakeOff();
    SetPastryClear();
    SetPanClear();
    Sfx("TouchBurn");
    Links::Tutorial().Hook(15);
}

void PanController::StopTurn() {
    if (rotateSeq_) StopSequence(rotateSeq_);
    rotateSeq_ = 0;
    // A turn stopped halfway would otherwise leave the pan tilted.
    GetNode()->localRotation = {0, 0, 0};
}

void PanController::SetPastryClear() {
    // Clearing mid-turn (a break, the day's close) must not let the turn finish
    // on an empty pan and show it as cooking.
    if (model_->Turning()) StopTurn();
    // Comes after the turning test above, which needs the state that this call wipes.
    model_->Clear();
    resumeCooking_ = false;
    if (fullMark) fullMark->SetActive(false);
    if (lookSeq_) StopSequence(lookSeq_);
    lookSeq_ = 0;
    if (pastryCtrl) {
        pastryCtrl->SetPastryActive(false);
        pastryCtrl->SetFillingActive(false);
        if (PastryManager* bm = pastryMgr) bm->UseComplete(pastryCtrl->GetNode());
    }
    // Once returned to the pool the object may serve another pan, so this one must let go of it.
    pastryCtrl = nullptr;
}

void PanController::SetPanClear() { SetPanSprite(1); }

void PanController::SetPanSprite(int index) {
    PanManager* pm = panMgr;
    if (!panImage || !pm || index < 0 || index > 2) return;
    // The golden set sits three places after the plain one: the broken picture is index 2 plain
    // and 5 golden.
    int i = pm->Model().Golden() ? index + 3 : index;
    panImage->SetSprite(pm->panSpriteArr[i]);
}

// ---- turning and cooking --------------------------------------------------------------

eng::Task PanController::RotatePan() {
    // The first half goes from 0 to 90 degrees and the second from 90 to 180. Each adds frame time
    // until 0.25 s, capped so a long frame cannot overshoot; 0.125 s into the first half is 45
    // degrees.
    eng::Node* n = GetNode();
    for (int half = 0; half < 2; ++half) {
        float from = half == 0 ? 0.f : 90.f;
        float t = 0;
        while (t < kHalfTurnSeconds) {
            co_await eng::NextFrame();
            t += Time().deltaTime;
            n->localRotation = {from + 90.f * std::min(t / kHalfTurnSeconds, 1.f), 0, 0};
        }
        // At 90 degrees the pan is edge-on, so the filling disappears without being seen to.
        if (half == 0 && pastryCtrl) pastryCtrl->SetFillingActive(false);
    }
    // Cleared while still inside the sequence, so that nothing called below tries to stop the turn
    // that is running it.
    rotateSeq_ = 0;
    FinishTurn();
    Links::Tutorial().Hook(11);

    std::optional<float> p7 = Links::Treasures().Power(7);
    if (!p7) {
        StartCooking();
        co_return;
    }
    // With a power of 10 the weights are 90 and 10; index 0 cooks as usual and index 1 finishes
    // the pastry at once.
    if (GameManager::Choose({100.f - *p7, *p7}) == 0) {
        StartCooking();
    } else if (pastryCtrl) {
        // Super protein: the pastry comes off at once, done to the start of window 2.
        if (PastryManager* bm = pastryMgr) model_->Cook(bm->doneness.pastryTimeArr[2][0]);
        if (pastryCtrl->pastryPicture != PastryPicture::Good && pastryCtrl->pastryPicture != PastryPicture::Perfect) SetGoodLook();
        int pan = PanIndex();
        pastryCtrl->PastryEnd();
        model_->TakeOff();
        SetPastryClear();
        SetPanClear();
        ShowBonusLabel(pan, "+ 슈퍼 프로틴");
    }
    Sfx("TouchBurn");
}

// Shared by the normal end of a turn and by OnDisable, so both leave the pan level with the same
// picture.
void PanController::FinishTurn() {
    model_->EndTurn();
    GetNode()->localRotation = {0, 0, 0};
    SetPanSprite(0);
    if (pastryCtrl) {
        pastryCtrl->SetFillingActive(false);
        if (pastryCtrl->pastry) pastryCtrl->pastry->localScale = {1, 1, 1};  // now showing its other side
    }
}

void PanController::StartCooking() {
    if (!pastryCtrl) return;
    // Calling this again, as after a resume, must not leave two sequences following one pastry.
    if (!lookSeq_ || !IsSequenceRunning(lookSeq_)) lookSeq_ = StartSequence(SetTimerBar());
    pastryCtrl->StartPastryTimer();
}

eng::Task PanController::SetTimerBar() {
    while (!Links::Day().IsClosed() && model_->HasPastry()) {
        FollowDoneness();
        co_await eng::NextFrame();
    }
}

void PanController::FollowDoneness() {
    if (Links::Day().IsClosed() || !model_->HasPastry()) return;
    PastryManager* bm = pastryMgr;
    if (!pastryCtrl || !bm) return;
    // This runs each frame, so the sound depends on what SetPastryPicture returns; otherwise it
    // would repeat throughout a window.
    auto show = [&](int picture) {
        if (pastryCtrl->SetPastryPicture(picture)) Sfx("Grilled");
    };
    if (fullMark) fullMark->SetActive(model_->Turned() && bm->IsStockFull(pastryCtrl->typeNum));
    switch (bm->doneness.Window(model_->Progress())) {
        case 0: show(PastryPicture::UnderA); break;
        case 1: show(PastryPicture::UnderB); break;
        case 2:
            // The look is drawn by chance once per pastry; without this test it would be drawn
            // again on each frame of the window.
            if (pastryCtrl->pastryPicture != PastryPicture::Good && pastryCtrl->pastryPicture != PastryPicture::Perfect) {
                SetGoodLook();
                Links::Tutorial().Hook(13);
            }
            break;
        case 3:
            show(PastryPicture::BurntB);
            // Undoes the wider rect and the offset that a Perfect look may have set.
            SetPastryRect(pastryCtrl, kPastrySize, {0, 0});
            break;
        case 4: show(PastryPicture::BurntA); break;
        default: break;
    }
}

void PanController::SetGoodLook() {
    if (!pastryCtrl) return;
    float p10 = Links::Treasures().Power(10).value_or(0.f);
    // With no treasure the weights are 95 and 5; a power of 10 makes them 85 and 15, still 100 in
    // total.
    if (GameManager::Choose({95.f - p10, 5.f + p10}) == 1) {
        pastryCtrl->SetPastryPicture(PastryPicture::Perfect);
        SetPastryRect(pastryCtrl, kGoldenSize, {0, model_->Turned() ? 5.f : -5.f});
    } else {
        pastryCtrl->SetPastryPicture(PastryPicture::Good);
    }
    Sfx("Grilled");
}

// ---- bonus labels --------------------------------------------------------------------

void PanController::ShowBonusLabel(const char* text) { ShowBonusLabel(PanIndex(), text); }

void PanController::ShowBonusLabel(int pan, const char* text) {
    UIManager* ui = shell;
    // The range is tested on the first array only, so both label arrays must have an entry for
    // each pan.
    if (!ui || pan < 0 || pan >= static_cast<int>(ui->textProtinArr.size())) return;
    eng::Label* protin = ui->textProtinArr[static_cast<size_t>(pan)];
    eng::Label* dbl = ui->textDoubleArr[static_cast<size_t>(pan)];
    // While the first label is still showing, the second takes the text, so two bonuses can be
    // read together.
    eng::Label* chosen = protin && protin->GetNode()->ActiveSelf() ? dbl : protin;
    if (!chosen) return;
    chosen->SetText(text);
    // It rises, fades and hides itself, so the next bonus on this pan takes the first row again.
    if (auto* rise = chosen->GetNode()->GetComponent<eng::TextAnimation>()) rise->Play();
}

// ---- guests' effects -------------------------------------------------------------------

void PanController::BreakPan() {
    // Cleared before the model loses the pastry, so a turn running is stopped.
    if (model_->HasPastry()) SetPastryClear();
    model_->Break();
    SetPanSprite(2);
    StartBrokenPan();
}

void PanController::StartBrokenPan() {
    if (brokenSeq_ && IsSequenceRunning(brokenSeq_)) return;  // one count per break
    brokenSeq_ = StartSequence(BrokenPan());
}

eng::Task PanController::BrokenPan() {
    // Repair time counts only while the clock runs, and a null clock counts as running. A stopped
    // clock holds the count, unless the day has closed, when the pan is mended at once.
    for (;;) {
        if (!(clock && clock->Stopped())) {
            if (!model_->Broken()) break;
            if (model_->Repair(Time().deltaTime)) {
                SetPanSprite(1);
                break;
            }
        } else if (Links::Day().IsClosed()) {
            model_->Mend();
            SetPanSprite(1);
            break;
        }
        co_await eng::NextFrame();
    }
    brokenSeq_ = 0;
}

void PanController::StartIllusion() {
    // A new cast during a running mosaic renews the model's state while the existing sequence goes
    // on.
    model_->CastMosaic();
    if (illusion) illusion->SetActive(true);
    StartIllusionPan();
}

void PanController::StartIllusionPan() {
    if (illusionSeq_ && IsSequenceRunning(illusionSeq_)) return;
    illusionSeq_ = StartSequence(IllusionPan());
}

eng::Task PanController::IllusionPan() {
    for (;;) {
        if (!(clock && clock->Stopped())) {
            if (!model_->Mosaic()) break;
            // Brings the overlay back after a clock stop has hidden it, as long as mosaic time is
            // left and the manager does not block it.
            if (model_->MosaicTime() < model::Pan::kMosaicSeconds && illusion && !illusion->ActiveSelf() &&
                !(panMgr && panMgr->IsMosaicBlocked()))
                illusion->SetActive(true);
            if (model_->WearMosaic(Time().deltaTime)) {
                if (illusion) illusion->SetActive(false);
                break;
            }
        } else if (!Links::Day().IsClosed()) {
            // A pause in an open day hides the overlay without wearing it down, so the remaining
            // time is kept for later.
            if (illusion) illusion->SetActive(false);
        } else {
            model_->LiftMosaic();
            if (illusion) illusion->SetActive(false);
            break;
        }
        co_await eng::NextFrame();
    }
    illusionSeq_ = 0;
}

}  // namespace bs
