/*
 * Takes one pan through its cycle of batter, filling, turn, cooking and take-off. The flags
 * isDough, isMaterial and isTurn are set in that order, and PressAction and EnterAction read them
 * to decide what a touch does next. Turning, following the doneness, a break and an illusion each
 * run as a frame-by-frame sequence whose handle is kept. Hiding the pan ends those sequences, so
 * OnDisable drops the handles and OnEnable restarts from the flags. SetBurnClear ends the cycle
 * and gives the pastry object back.
 */
#include "grill/pen_controller.h"

#include <algorithm>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "grill/burn_controller.h"
#include "grill/burn_manager.h"
#include "grill/pen_manager.h"
#include "grill/stock_bag_controller.h"
#include "grill/take_off_timing.h"
#include "platform/frame_time.h"
#include "platform/helpers/text_animation.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

constexpr float kHalfTurnSeconds = 0.25f;
constexpr eng::Vec2 kBurnSize{204.3f, 284.4f};
// The Perfect picture is 14.4 wider at the same height, so the size has to be set back when the
// pastry burns or a new one is poured.
constexpr eng::Vec2 kGoldenSize{218.7f, 284.4f};

void SetPastryRect(BurnController* b, eng::Vec2 size, eng::Vec2 position) {
    if (!b || !b->burn) return;
    b->burn->SetSize(size);
    b->burn->SetLocalPosition(position);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------

void PenController::Awake() {
    eng::Node* n = GetNode();
    penImage = n->GetComponent<eng::Image>();
    illusion = n->Find("Illusion");
}

void PenController::OnEnable() {
    // Shown again after being hidden mid-cook: the sequences that died with the
    // hiding pick up where the flags say the pan is.
    if (resumeCooking_) {
        resumeCooking_ = false;
        if (isTurn && isDough && !isEnd) StartCooking();
    }
    // The elapsed times are fields and outlive the sequences: a break hidden after 2 seconds goes
    // on from 2, not from 0.
    if (isBroken) StartBrokenPen();
    if (isIllusion) StartIllusionPen();
}

void PenController::OnDisable() {
    // A turn cut short by hiding the grill would leave the pan turning for ever.
    if (isTurning) FinishTurn();
    // Tested after FinishTurn, so a pan hidden mid-turn counts as turned and comes back cooking,
    // without the draw that RotatePen makes once its turn is complete.
    if (isTurn && isDough && !isEnd) resumeCooking_ = true;
    rotateSeq_ = lookSeq_ = brokenSeq_ = illusionSeq_ = 0;
}

// The pan's position in the manager's list, which also picks its bonus labels; -1 when there is no
// manager or the pan is not listed.
int PenController::PanIndex() const {
    PenManager* pm = PenManager::instance;
    if (!pm) return -1;
    const auto& pans = pm->penObjArr;
    auto it = std::find(pans.begin(), pans.end(), GetNode());
    return it == pans.end() ? -1 : static_cast<int>(it - pans.begin());
}

// ---- touch -----------------------------------------------------------------------

PenController::Action PenController::PressAction() const {
    // The tests follow the cycle, so the first flag still unset names the next step: dough without
    // filling gives AddFilling, although isTurn is unset too. Once turned, the pan offers TakeOff
    // while its pastry's isEnd is false.
    if (isTurning || isBroken) return Action::None;
    if (!isDough) return Action::PourBatter;
    if (!isMaterial) return Action::AddFilling;
    if (!isTurn) return Action::Turn;
    if (burnCtrl && !burnCtrl->isEnd) return Action::TakeOff;
    return Action::None;
}

// isTouch is the manager's shared flag, set by a press that pours or turns and cleared when the
// pointer lifts. A press that adds a filling or takes a pastry off does not set it, so it starts
// no swipe.
PenController::Action PenController::EnterAction(bool isTouch) const {
    if (!isTouch || isTurning || isBroken) return Action::None;
    if (!isDough) return Action::PourBatter;
    if (isMaterial && !isTurn) return Action::Turn;
    return Action::None;  // a swipe never adds fillings or takes pastries off
}

void PenController::OnPointerDown(const eng::PointerEvent&) { Press(); }

void PenController::OnPointerEnter(const eng::PointerEvent& ev) {
    // Hover without a press (the mouse) is not a swipe, whatever the flag says.
    if (!ev.pressTarget) return;
    SwipeEnter();
}

void PenController::OnPointerUp(const eng::PointerEvent&) {
    if (PenManager::instance) PenManager::instance->IsTouch = false;
}

void PenController::Press() {
    PenManager* pm = PenManager::instance;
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

void PenController::SwipeEnter() {
    PenManager* pm = PenManager::instance;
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

void PenController::PourBatter() {
    // Each early return comes before isDough is set, so a pan that got no pastry still counts as
    // empty and can be pressed again.
    BurnManager* bm = BurnManager::instance;
    if (!bm) return;
    eng::Node* obj = bm->burnPool.PopObject();
    if (!obj) return;
    bm->UseObject(obj, GetNode());
    burnCtrl = obj->GetComponent<BurnController>();
    if (!burnCtrl) {
        // An object without the controller goes straight back instead of staying on the pan.
        bm->UseComplete(obj);
        return;
    }
    burnCtrl->SetBurnInit();
    isEnd = false;
    isDough = true;
    SetPastryRect(burnCtrl, kBurnSize, {0, 0});
    burnCtrl->SetBurnActive(true);
    burnCtrl->SetMatActive(false);
    burnCtrl->SetBurnPicture(BurnPicture::Raw);
}

// The filling's cost is booked here, when it goes in, so a pastry lost later has still been paid
// for. Without a pastry on the pan nothing is charged.
void PenController::AddFilling() {
    BurnManager* bm = BurnManager::instance;
    if (!bm || !burnCtrl) return;
    int k = std::clamp(bm->burntypeNum, 0, kFillingCount - 1);
    // A stored level of 0 is priced as level 1.
    int level = std::max(1, bm->burnData.matLvArr[k]);
    burnCtrl->typeNum = k;
    Links::Day().AddSettleValue(day::kFillingCost, bm->burnDataArr[k].MatPriceAt(level));
    isMaterial = true;
    burnCtrl->SetMatSprite();
    burnCtrl->SetMatActive(true);
    // The type is one above the filling index: filling 0 becomes type 1.
    burnCtrl->burnType = static_cast<BurnType>(k + 1);
    if (StockBagController* bag = bm->stockBag) bag->SetBagButtonLabels(k);
}

void PenController::StartTurn() {
    // Set before the sequence starts, so a second touch cannot start another turn.
    isTurn = true;
    rotateSeq_ = StartSequence(RotatePen());
    Sfx("RotatePen");
}

void PenController::TakeOff() {
    // The timing must be recorded first: it reads persent from burnCtrl, which SetBurnClear sets
    // to null.
    if (TakeOffTiming* timing = PenManager::instance ? PenManager::instance->takeOffTiming : nullptr)
        if (burnCtrl) timing->Record(PanIndex(), burnCtrl->persent);
    if (burnCtrl) burnCtrl->BurnEnd();
    SetBurnClear();
    SetPenClear();
    Sfx("TouchBurn");
    Links::Tutorial().Hook(15);
}

// Abandons the turn and lays the pan flat without changing its picture; FinishTurn instead
// completes it and shows the cooking side.
void PenController::StopTurn() {
    if (rotateSeq_) StopSequence(rotateSeq_);
    rotateSeq_ = 0;
    isTurning = false;
    GetNode()->localRotation = {0, 0, 0};
}

void PenController::SetBurnClear() {
    // Clearing mid-turn (a break, the day's close) must not let the turn finish
    // on an empty pan and show it as cooking.
    if (isTurning) StopTurn();
    isDough = false;
    isMaterial = false;
    isTurn = false;
    // Together with the stopped look sequence, this ends the doneness loop; clearing
    // resumeCooking_ keeps OnEnable from cooking an empty pan.
    isEnd = true;
    resumeCooking_ = false;
    if (lookSeq_) StopSequence(lookSeq_);
    lookSeq_ = 0;
    if (burnCtrl) {
        burnCtrl->SetBurnActive(false);
        burnCtrl->SetMatActive(false);
        if (BurnManager* bm = BurnManager::instance) bm->UseComplete(burnCtrl->GetNode());
    }
    // Dropped last, because hiding the pastry and returning its node both go through this pointer.
    burnCtrl = nullptr;
}

void PenController::SetPenClear() { SetPenSprite(1); }

// Index 0 is the turned pan, 1 the open pan and 2 the broken one. With treasure 11 the golden set
// three places further on is used, so 1 becomes 4.
void PenController::SetPenSprite(int index) {
    PenManager* pm = PenManager::instance;
    if (!penImage || !pm || index < 0 || index > 2) return;
    int i = Links::Treasures().Power(11) ? index + 3 : index;
    penImage->SetSprite(pm->penSpriteArr[i]);
}

// ---- turning and cooking --------------------------------------------------------------

eng::Task PenController::RotatePen() {
    isTurning = true;
    eng::Node* n = GetNode();
    // Two halves of 0.25 seconds, 0 to 90 and then 90 to 180 degrees. At t = 0.1 in the second
    // half the angle is 90 + 90 * 0.4 = 126; the min stops a long frame from overshooting.
    for (int half = 0; half < 2; ++half) {
        float from = half == 0 ? 0.f : 90.f;
        float t = 0;
        while (t < kHalfTurnSeconds) {
            co_await eng::NextFrame();
            t += Time().deltaTime;
            n->localRotation = {from + 90.f * std::min(t / kHalfTurnSeconds, 1.f), 0, 0};
        }
        // At 90 degrees the pan is edge-on, so the filling can vanish without being seen to.
        if (half == 0 && burnCtrl) burnCtrl->SetMatActive(false);
    }
    // Cleared before the code below can reach SetBurnClear, which must not try to stop the
    // sequence it is running in.
    rotateSeq_ = 0;
    FinishTurn();
    Links::Tutorial().Hook(11);

    std::optional<float> p7 = Links::Treasures().Power(7);
    if (!p7) {
        StartCooking();
        co_return;
    }
    // The second weight is the power: with 20 the weights are 80 and 20, and outcome 1 skips the
    // cooking.
    if (GameManager::Choose({100.f - *p7, *p7}) == 0) {
        StartCooking();
    } else if (burnCtrl) {
        // Super protein: the pastry comes off at once, done to the start of window 2.
        if (BurnManager* bm = BurnManager::instance) burnCtrl->persent = bm->doneness.burnTimeArr[2][0];
        if (burnCtrl->burnPicture != BurnPicture::Good && burnCtrl->burnPicture != BurnPicture::Perfect) SetGoodLook();
        // From here the order matches TakeOff: BurnEnd needs burnCtrl, which SetBurnClear then
        // drops.
        int pan = PanIndex();
        burnCtrl->BurnEnd();
        SetBurnClear();
        SetPenClear();
        ShowBonusLabel(pan, "+ 슈퍼 프로틴");
    }
    Sfx("TouchBurn");
}

void PenController::FinishTurn() {
    isTurning = false;
    // Back to 0 rather than left at 180: the new picture and the pastry's scale now stand for the
    // turned side.
    GetNode()->localRotation = {0, 0, 0};
    SetPenSprite(0);
    if (burnCtrl) {
        burnCtrl->SetMatActive(false);
        if (burnCtrl->burn) burnCtrl->burn->localScale = {1, 1, 1};  // now showing its other side
    }
}

void PenController::StartCooking() {
    if (!burnCtrl) return;
    // A look sequence still running is kept, so one pan does not follow its doneness twice; the
    // handle is 0 after a clear or a hide, and a new one starts.
    if (!lookSeq_ || !IsSequenceRunning(lookSeq_)) lookSeq_ = StartSequence(SetTimerBar());
    burnCtrl->StartBurnTimer();
}

eng::Task PenController::SetTimerBar() {
    // Runs once a frame until the day closes or SetBurnClear raises isEnd.
    while (!Links::Day().IsClosed() && !isEnd) {
        FollowDoneness();
        co_await eng::NextFrame();
    }
}

void PenController::FollowDoneness() {
    if (Links::Day().IsClosed() || isEnd) return;
    BurnManager* bm = BurnManager::instance;
    if (!burnCtrl || !bm) return;
    auto show = [&](int picture) {
        // The sound depends on what SetBurnPicture returns, not on every frame spent in the
        // window.
        if (burnCtrl->SetBurnPicture(picture)) Sfx("Grilled");
    };
    switch (bm->doneness.Window(burnCtrl->persent)) {
        case 0: show(BurnPicture::UnderA); break;
        case 1: show(BurnPicture::UnderB); break;
        case 2:
            // Good or Perfect is drawn once, on entering the window; with either picture already
            // showing, later frames do not draw again.
            if (burnCtrl->burnPicture != BurnPicture::Good && burnCtrl->burnPicture != BurnPicture::Perfect) {
                SetGoodLook();
                Links::Tutorial().Hook(13);
            }
            break;
        case 3:
            show(BurnPicture::BurntB);
            // Undoes the wider Perfect size, which the burnt picture would otherwise inherit.
            SetPastryRect(burnCtrl, kBurnSize, {0, 0});
            break;
        case 4: show(BurnPicture::BurntA); break;
        default: break;
    }
}

void PenController::SetGoodLook() {
    if (!burnCtrl) return;
    float p10 = Links::Treasures().Power(10).value_or(0.f);
    // The power moves weight from Good to Perfect: without it 95 to 5, with a power of 10 it is 85
    // to 15.
    if (GameManager::Choose({95.f - p10, 5.f + p10}) == 1) {
        burnCtrl->SetBurnPicture(BurnPicture::Perfect);
        SetPastryRect(burnCtrl, kGoldenSize, {0, isTurn ? 5.f : -5.f});
    } else {
        burnCtrl->SetBurnPicture(BurnPicture::Good);
    }
    Sfx("Grilled");
}

// ---- bonus labels --------------------------------------------------------------------

void PenController::ShowBonusLabel(const char* text) { ShowBonusLabel(PanIndex(), text); }

void PenController::ShowBonusLabel(int pan, const char* text) {
    UIManager* ui = UIManager::instance;
    if (!ui || pan < 0 || pan >= static_cast<int>(ui->textProtinArr.size())) return;
    eng::Label* protin = ui->textProtinArr[static_cast<size_t>(pan)];
    eng::Label* dbl = ui->textDoubleArr[static_cast<size_t>(pan)];
    // Each pan has two label rows: a bonus that arrives while the first is still showing goes to
    // the second, so both can be read.
    eng::Label* chosen = protin && protin->GetNode()->ActiveSelf() ? dbl : protin;
    if (!chosen) return;
    chosen->SetText(text);
    // It rises, fades and hides itself, so the next bonus on this pan takes the first row again.
    if (auto* rise = chosen->GetNode()->GetComponent<eng::TextAnimation>()) rise->Play();
}

// ---- guests' effects -------------------------------------------------------------------

void PenController::BreakPen() {
    // Clearing the dough also resets isTurn, so a pan broken while cooking gets the broken picture
    // and its pastry is lost.
    isBroken = true;
    if (isDough) SetBurnClear();
    if (!isTurn) SetPenSprite(2);
    StartBrokenPen();
}

void PenController::StartBrokenPen() {
    if (brokenSeq_ && IsSequenceRunning(brokenSeq_)) return;  // one count per break
    brokenSeq_ = StartSequence(BrokenPen());
}

// Counts brokenTime up to brokenTimeMax, then mends the pan. While TimeStop() holds the count
// waits, unless the day has closed, which mends the pan at once and resets the time for the next
// break.
eng::Task PenController::BrokenPen() {
    for (;;) {
        if (!TimeStop()) {
            if (!isBroken) break;
            if (brokenTime < brokenTimeMax) {
                brokenTime += Time().deltaTime;
            } else {
                brokenTime = 0;
                isBroken = false;
                SetPenSprite(isTurn ? 0 : 1);
                break;
            }
        } else if (Links::Day().IsClosed()) {
            brokenTime = 0;
            isBroken = false;
            SetPenSprite(isTurn ? 0 : 1);
            break;
        }
        co_await eng::NextFrame();
    }
    // Cleared on leaving, so the next break starts a fresh sequence.
    brokenSeq_ = 0;
}

void PenController::StartIllusion() {
    isIllusion = true;
    if (illusion) illusion->SetActive(true);
    StartIllusionPen();
}

void PenController::StartIllusionPen() {
    if (illusionSeq_ && IsSequenceRunning(illusionSeq_)) return;
    illusionSeq_ = StartSequence(IllusionPen());
}

// Works like BrokenPen, but also manages the overlay: hidden while time is stopped, shown again
// when it runs, and removed at the end or at the day's close.
eng::Task PenController::IllusionPen() {
    for (;;) {
        if (!TimeStop()) {
            if (!isIllusion) break;
            if (illusionTime < illusionTimeMax) {
                // An open bag, pause window or lottery keeps the overlay hidden, yet illusionTime
                // still advances, so the wait does not lengthen the illusion.
                if (illusion && !illusion->ActiveSelf() && !(PenManager::instance && PenManager::instance->IsMosaicBlocked())) illusion->SetActive(true);
                illusionTime += Time().deltaTime;
            } else {
                illusionTime = 0;
                isIllusion = false;
                if (illusion) illusion->SetActive(false);
                break;
            }
        } else if (!Links::Day().IsClosed()) {
            if (illusion) illusion->SetActive(false);
        } else {
            illusionTime = 0;
            isIllusion = false;
            if (illusion) illusion->SetActive(false);
            break;
        }
        co_await eng::NextFrame();
    }
    illusionSeq_ = 0;
}

}  // namespace bs
