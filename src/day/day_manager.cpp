/*
 * Runs the business day as a coroutine that counts the opening time down frame by frame.
 * SetDayInit starts the clock, its steps turn the sky and start the warning, and CloseDay stops
 * it, fixes the accounts and hands over to the settlement. The clock's sequence number doubles as
 * the open flag, so the next day can start once CloseDay has zeroed it. The settlement values have
 * to be cleared before opening, since SetDayInit leaves them alone.
 */
#include "day/day_manager.h"

#include "core/amounts.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/ui_manager.h"
#include "day/sky_crossfade.h"
#include "core/links/links.h"
#include "day/settle_screen.h"
#include "grill/pen_manager.h"
#include "grill/take_off_timing.h"
#include "platform/frame_time.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace bs {

DayManager* DayManager::instance = nullptr;

namespace {

std::optional<int> StoredDay() { return SaveLoadManager::StoredOpenDay(); }

bool Shown(const SkyCrossfade* sky) { return sky && sky->GetNode()->ActiveSelf(); }

}  // namespace

void DayManager::Awake() {
    instance = this;
    Links::Install<DayPort>(*this);
}

void DayManager::Start() {
    // Until the association screen (or the tutorial) exists, nobody else opens the
    // first day of a run: open it here so the stall can be played.
    bool association = UIManager::instance && UIManager::instance->asso_PopUp;
    if (!association && !Links::Tutorial().IsRunning() && !IsOpen()) {
        SetSettleValueClear();
        SetDayInit();
    }
}

void DayManager::OnDestroy() {
    Links::Remove<DayPort>(*this);
    if (instance == this) instance = nullptr;
}

void DayManager::SetSettleValueClear() { settleValueArr.fill(0); }

void DayManager::AddSettleValue(day::SettleValue index, int amount) {
    if (index < 0 || index >= static_cast<int>(settleValueArr.size())) return;
    auto& value = settleValueArr[static_cast<size_t>(index)];
    value = AddAmount(value, amount, "a day's settlement value");
}

void DayManager::SetDayInit() {
    if (IsOpen()) return;
    ++daysOpened_;
    isClosed = false;
    if (TakeOffTiming::instance) TakeOffTiming::instance->tally.Clear();  // a new day's take-offs
    if (dayText) dayText->SetText(day::DayLabel(StoredDay(), dayStr));
    time = day::DayLength(DataBaseManager::Values().DayTime, Links::Treasures().Power(5));
    timeMax = time;
    for (size_t i = 0; i < SkyObjArr.size(); ++i) {
        if (!SkyObjArr[i]) continue;
        SkyObjArr[i]->SetSprite(noonSpriteArr[i]);
        SkyObjArr[i]->GetNode()->SetActive(true);
    }
    if (UIManager::instance) UIManager::instance->SetTimeText(time);
    clockSeq_ = StartSequence(Clock());
}

bool DayManager::ClockHeld() const {
    return (GameManager::instance && GameManager::instance->isTimeStop) || Links::Tutorial().IsRunning();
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
    // Tested before the subtraction: the day closes on the next unheld frame after time ran out,
    // and time may end slightly below zero.
    if (time <= 0) {
        CloseDay();
        return false;
    }
    time -= dt * timeValue;
    if (UIManager::instance) UIManager::instance->SetTimeText(time);
    // IsNight stays true for the rest of the day; the sun, which TurnNight hides, keeps the turn
    // from repeating.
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
    if (PenManager::instance) PenManager::instance->SetPenClear();
    // Has to come before the settlement opens, because its lines are typed from these values.
    day::CloseAccounts(settleValueArr, Links::Treasures().Power(2));
    if (settleManager) settleManager->OpenSettlePopUp();
    // Drops the speed-ups gathered during the day, so the next one starts at normal pace.
    timeValue = 1;
    if (blinkSeq_) StopSequence(blinkSeq_);
    blinkSeq_ = 0;
    if (warningObj) {
        eng::KillTweens(warningObj);
        warningObj->SetActive(false);
    }
}

}  // namespace bs
