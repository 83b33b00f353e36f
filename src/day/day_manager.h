#pragma once
// The business day: the day's number on the top bar, the opening time counted down
// on the minute:second clock, the sky turning from day to night at half time, the
// closing warning blinking through the last 30 seconds, and the close: pans
// cleared, the association fee and the net result fixed, then the settlement.
//
// It also holds the day's settlement values, which the guests and the pans fill as
// the day goes. Nothing of a day in progress is saved: a day broken off by quitting
// is played again from its start.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/links/day.h"
#include "day/day_rules.h"
#include "day/settlement.h"
#include "model/stall.h"
#include "platform/component.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace bs {


class SkyCrossfade;
class SettleManager;
class AssociationPopUpController;
class StockBagController;
class TakeOffTiming;
class UIManager;
class DayGraph;
class GuestManager;
class PanManager;
class PastryManager;

/// What a day's close settled, kept for the settlement screen to show.
struct DayClose {
    /// The inputs as the close read them (the net result before any cut).
    settle::Input input;
    model::SettledDay settled;
};

class DayManager : public eng::Component, public DayPort {
public:
    /// The day keeps its accounts and its number in `stall` (the main scene's, handed
    /// over by the day's step), or in one of its own when made alone.
    explicit DayManager(std::shared_ptr<model::Stall> stall = nullptr);

    static constexpr int kSkyObjects = 5;

    /// The daily gold graph, for the settlement (set with the scene once it exists).
    DayGraph* dayGraph = nullptr;

    /// Seconds of opening time left, and the day's full opening time.
    float time = 0;
    float timeMax = 0;
    /// The day has ended and is being settled. False before the first day opens.
    bool isClosed = false;
    /// Guests, pastries sold, takings, filling cost, association fee, net result:
    /// the stall's ledger.
    std::array<int, 6>& settleValueArr;
    /// Seconds of opening time used per second of play (TRAVER raises it).
    float timeValue = 1;

    /// Day pictures of the five sky objects, and night pictures of [0], [2], [3], [4].
    std::array<std::string, kSkyObjects> noonSpriteArr{
        "Sprite/Sky/sky_day.svg", "Sprite/Sky/sun_day.svg", "Sprite/Sky/clouds_day.svg", "Sprite/Sky/city_day.svg",
        "Sprite/Sky/shops_day.svg"};
    std::array<std::string, kSkyObjects - 1> nightSpriteArr{"Sprite/Sky/sky_night.svg", "Sprite/Sky/clouds_night.svg",
                                                            "Sprite/Sky/city_night.svg", "Sprite/Sky/shops_night.svg"};
    /// [0] the sky, [1] the sun (day only), [2] clouds, [3] the city, [4] the shops.
    std::array<SkyCrossfade*, kSkyObjects> SkyObjArr{};
    /// The day's number on the top bar.
    eng::Label* dayText = nullptr;
    std::string dayStr = " 일";
    /// The closing-time warning (an image blinked in the last 30 seconds).
    eng::Node* warningObj = nullptr;

    /// The settlement, opened when the day closes (after the fee and the net result
    /// are fixed); set by the settlement when it starts. Without one the day stays
    /// closed with its values ready.
    SettleManager* settleManager = nullptr;
    /// The association screen, whose filling-count choice the close reads; set by the
    /// settlement with its own pointer.
    AssociationPopUpController* association = nullptr;
    /// The stock bag, shown empty once the close has thrown the unsold pastries away.
    StockBagController* stockBag = nullptr;
    /// The day's take-off timing, cleared when a day opens.
    TakeOffTiming* takeOffTiming = nullptr;
    /// The main screen's shell: the day's clock on the top bar, and whether the
    /// association screen is there to open the first day.
    UIManager* shell = nullptr;
    /// The pans the close clears, the filling-count choice it reads (through the
    /// grill when the association has none) and the guests, who save their
    /// affinities into the close's commit (set by the day's step).
    PanManager* panMgr = nullptr;
    PastryManager* pastryMgr = nullptr;
    GuestManager* guestMgr = nullptr;

    // ---- opening and closing ------------------------------------------------------
    /// Opens a business day: clock full, day sky, the day's number. Must not be
    /// called while a day's clock runs (ignored then).
    void SetDayInit();
    /// All six settlement values to 0 (the association calls it before SetDayInit).
    void SetSettleValueClear();
    /// Ends the day now (what the clock does when it runs out): the close settles
    /// and saves it as one commit, then the settlement shows it.
    void CloseDay();
    /// What the close reads from the game right now (skills, hard mode, leftovers,
    /// the filling-count choice).
    settle::Input GatherCloseInput() const;
    /// The last close of this run, as the settlement shows it.
    const std::optional<DayClose>& LastClose() const { return lastClose_; }

    model::Stall& Stall() { return *stall_; }
    const model::Calendar& Calendar() const { return stall_->calendar; }

    float timeP() const { return time; }
    bool isClosedP() const { return isClosed; }
    /// A day's clock is running (opened and not yet closed).
    bool IsOpen() const { return clockSeq_ != 0; }

    // ---- what the grill and the guests reach through the day's port ----------------
    bool IsClosed() const override { return isClosed; }
    /// The one way the day's values are added to.
    void AddSettleValue(day::SettleValue index, int amount) override;
    /// TRAVER's patrols make the opening time run faster.
    void SpeedUpClock(float step) override { timeValue += step; }

    // ---- component hooks ------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The close's commit: pays the day, records it and moves the day number on.
    void SettleTheDay();
    eng::Task Clock();
    eng::Task WarningBlink();
    /// One frame of the clock; false once the day has closed.
    bool ClockStep(float dt);
    void TurnNight();
    bool ClockHeld() const;

    std::shared_ptr<model::Stall> stall_;
    std::optional<DayClose> lastClose_;
    int clockSeq_ = 0;
    int blinkSeq_ = 0;
};

}  // namespace bs
