#include "day/day_manager.h"

#include "core/data_base_manager.h"
#include "day/day_graph.h"
#include "day/association.h"
#include "grill/pastry_manager.h"
#include "grill/select_filling_num_controller.h"
#include "grill/stock_bag_controller.h"
#include "guests/guest_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/ui_manager.h"
#include "day/sky_crossfade.h"
#include "core/links/links.h"
#include "day/settle_screen.h"
#include "grill/pan_manager.h"
#include "grill/take_off_timing.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

bool Shown(const SkyCrossfade* sky) { return sky && sky->GetNode()->ActiveSelf(); }

}  // namespace

namespace {
std::shared_ptr<model::Stall>& Ensure(std::shared_ptr<model::Stall>& stall) {
    if (!stall) stall = std::make_shared<model::Stall>();
    return stall;
}

/// Skill k as the close reads it: the stall's points and the skill's record.
settle::SkillRank Rank(const model::Stall& stall, int k) { return {stall.skills.Points(k), Links::Skills().Record(k)}; }

SelectFillingNumController* Selector(const AssociationPopUpController* a, const PastryManager* pastries) {
    if (a && a->selectFillingNumCtrl) return a->selectFillingNumCtrl;
    return pastries ? pastries->Selector() : nullptr;
}
}  // namespace

DayManager::DayManager(std::shared_ptr<model::Stall> stall)
    : settleValueArr(Ensure(stall)->ledger.values), stall_(std::move(stall)) {}

settle::Input DayManager::GatherCloseInput() const {
    settle::Input in;
    in.values = settleValueArr;
    in.profit = Rank(*stall_, 0);
    in.leftover = Rank(*stall_, 2);
    in.hardCore = Rank(*stall_, 4);
    in.leftoverPastries = stall_->stock.Total();
    in.isHardMode = stall_->clock.Hard();
    in.isHardCheck = stall_->clock.GuestLost();
    if (SelectFillingNumController* s = Selector(association, pastryMgr)) {
        in.rangeActive = s->GetIsSelectActive();
        in.bonusPercent = s->GetBonusPercent();
    }
    return in;
}

void DayManager::Awake() {
    stall_->calendar.Load(SaveLoadManager::StoredOpenDay());
    Links::Install<DayPort>(*this);
}

void DayManager::Start() {
    // Until the association screen (or the tutorial) exists, nobody else opens the
    // first day of a run: open it here so the stall can be played.
    bool association = shell && shell->association_PopUp;
    if (!association && !Links::Tutorial().IsRunning() && !IsOpen()) {
        SetSettleValueClear();
        SetDayInit();
    }
}

void DayManager::OnDestroy() {
    Links::Remove<DayPort>(*this);
}

void DayManager::SetSettleValueClear() { settleValueArr.fill(0); }

void DayManager::AddSettleValue(day::SettleValue index, int amount) {
    bool held = false;
    stall_->ledger.Add(index, amount, &held);
    if (held) eng::Log("a day's settlement value would go past {}; it stays there", stall_->ledger.Get(index));
}

void DayManager::SetDayInit() {
    if (IsOpen()) return;
    isClosed = false;
    stall_->Reopen();
    if (takeOffTiming) takeOffTiming->tally.Clear();  // a new day's take-offs
    if (dayText) dayText->SetText(day::DayLabel(stall_->calendar.Today(), dayStr));
    time = day::DayLength(DataBaseManager::Values().DayTime, Links::Treasures().Power(5));
    timeMax = time;
    for (size_t i = 0; i < SkyObjArr.size(); ++i) {
        if (!SkyObjArr[i]) continue;
        SkyObjArr[i]->SetSprite(noonSpriteArr[i]);
        SkyObjArr[i]->GetNode()->SetActive(true);
    }
    if (shell) shell->SetTimeText(time);
    clockSeq_ = StartSequence(Clock());
}

bool DayManager::ClockHeld() const {
    return stall_->clock.Stopped() || Links::Tutorial().IsRunning();
}

eng::Task DayManager::Clock() {
    for (;;) {
        // Waiting comes before the hold test, so a held clock still yields every frame instead of
        // spinning in the loop.
        co_await eng::NextFrame();
        if (ClockHeld()) continue;
        if (!ClockStep(Time().deltaTime)) co_return;
    }
}

bool DayManager::ClockStep(float dt) {
    if (time <= 0) {
        CloseDay();
        return false;
    }
    time -= dt * timeValue;
    if (shell) shell->SetTimeText(time);
    if (day::IsNight(time, timeMax) && Shown(SkyObjArr[1])) TurnNight();
    if (warningObj && !warningObj->ActiveSelf() && time < day::kWarningSeconds) {
        warningObj->color.a = 1;
        warningObj->SetActive(true);
        blinkSeq_ = StartSequence(WarningBlink());
    }
    return true;
}

void DayManager::TurnNight() {
    SkyObjArr[1]->GetNode()->SetActive(false);
    if (SkyObjArr[0]) SkyObjArr[0]->CrossFade(nightSpriteArr[0], timeMax * 0.4f);
    // The sun has no night picture, so from the clouds on the night index is one behind: object 2
    // takes picture 1. With timeMax 200 the sky fades over 80 seconds and these over 10.
    for (size_t i = 2; i < SkyObjArr.size(); ++i)
        if (SkyObjArr[i]) SkyObjArr[i]->CrossFade(nightSpriteArr[i - 1], timeMax * 0.05f);
}

eng::Task DayManager::WarningBlink() {
    while (warningObj && !isClosed) {
        eng::DoFade(warningObj, 0, 0.5f).SetEase(eng::Ease::Linear);
        co_await eng::WaitSeconds(0.5f);
        // The day can close during the wait, and a new fade would then start on a hidden warning.
        if (!warningObj || isClosed) break;
        eng::DoFade(warningObj, 1, 0.5f).SetEase(eng::Ease::Linear);
        co_await eng::WaitSeconds(0.5f);
    }
}

void DayManager::CloseDay() {
    if (isClosed) return;
    isClosed = true;
    if (clockSeq_) StopSequence(clockSeq_);
    clockSeq_ = 0;
    if (panMgr) panMgr->SetPanClear();
    SettleTheDay();
    if (settleManager) settleManager->OpenSettlePopUp();
    timeValue = 1;
    if (blinkSeq_) StopSequence(blinkSeq_);
    blinkSeq_ = 0;
    if (warningObj) {
        eng::KillTweens(warningObj);
        warningObj->SetActive(false);
    }
}

void DayManager::SettleTheDay() {
    // Everything the close changes is saved by this one commit: a quit or a kill at
    // any later moment (the settlement typing, its buttons, the association) finds
    // the day paid, recorded and numbered, and never pays it again.
    CloseCommit commit;
    DayClose close;
    close.input = GatherCloseInput();
    const int fee = day::AssociationFee(settleValueArr[day::kTakings], Links::Treasures().Power(2));
    close.settled = stall_->CloseDay(fee, settle::Terms(close.input));
    // The settlement's lines are worked out from the day's full net result.
    close.input.values = settleValueArr;
    close.input.values[day::kNet] = close.settled.fullNet;

    // The pay went into the stall's wallet, whose listener (the game manager) showed it
    // and put the record into this commit.
    if (dayGraph) dayGraph->AddDayValue(settleValueArr[day::kNet]);
    if (!SaveLoadManager::HasKey(PrefKey::DayPlaying)) SaveLoadManager::SetFirstRunKey(PrefKey::DayPlaying);
    // The guests' part puts the day's affinities into this commit itself.
    if (guestMgr) guestMgr->SaveWithClose();
    // The stall's close threw the unsold pastries away; the bag shows it.
    if (stockBag && close.input.leftoverPastries > 0) stockBag->ShowEmptied();
    Links::Bank().SettleInterest();
    Links::Fillings().StartFreeFillingCountdown();
    commit.SetInt(PrefKey::OpenDay, stall_->calendar.Today());
    commit.Commit();
    lastClose_ = std::move(close);
}

}  // namespace bs
