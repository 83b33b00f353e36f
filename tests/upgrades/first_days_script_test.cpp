// A new player's first days, played by a script as the player plays them: a good
// first business day (twelve pans at a time, the guests served), then, between
// the days, the association's shop: the second filling bought and the first one
// upgraded with the slider; the next day's pastries cost and sell at the new levels.

#include <sstream>

#include <fmt/format.h>

#include "app/script_runner.h"
#include "day/day_manager.h"
#include "grill/pastry_controller.h"
#include "upgrades/upgrade_rules.h"
#include "harness/upgrades.h"
#include "harness/managers.h"

namespace bs::upgradetest {
namespace {

constexpr const char* kFacilities = "AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup";

std::string Pan(int p) { return fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p); }

/// One sweep of the pointer across the twelve pans: each pan takes its next step.
void Sweep(std::ostringstream& s) {
    s << "press " << Pan(0) << "\n";
    for (int p = 1; p < 12; ++p) s << "move " << Pan(p) << "\n";
    s << "release\n";
}

/// The first day: batter, filling and turn on all twelve pans, the guests served
/// while they bake, then all twelve taken off in the golden window, thirty times.
std::string FirstDay() {
    std::ostringstream s;
    s << "tap " << kAssociation << "/ExitBtn\nwait 0.5\n";
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 3; ++i) Sweep(s);
        // The guest stands over the shops in the street behind the counter.
        for (int i = 0; i < 8; ++i) s << "tap GuestCanvas/Sky/Shops\nwait 0.55\n";
        Sweep(s);
    }
    s << "wait 45\n"
      << "tap PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/CloseBtn\nwait 1\n"
      << "print UserCanvas/TopBar/GoldText\n";
    return s.str();
}

/// Between the days: the association's shop facility, the second filling bought,
/// the first upgraded with the slider pushed to the end; then the next day opens
/// and one pastry of each is baked.
std::string Shopping() {
    const std::string list = std::string(kList), up = std::string(kUp);
    std::ostringstream s;
    s << "tap " << kAssociation << "/TapGroup/TapBtn1\nwait 1\n"
      << "drag " << kFacilities << "/ShopBtn " << kFacilities << "/GambleBtn\nwait 2\n"
      << "tap " << kAssociation << "/Pages/SecondPage/BtnImage/Shop\n"
      << "tap " << list << "/BuyMatBtn1/HitBox\n"
      << "tap " << kJudge << "/YesBtn\nwait 1.2\n"
      << "print UserCanvas/TopBar/GoldText\n"
      << "tap " << list << "/BuyMatBtn0/HitBox\n"
      << "tap " << up << "/ToggleGroup/GoldToggle\n"
      << "drag " << up << "/MatPersentExpBar " << up << "/AfterBox\n"
      << "key end\n"
      << "print " << up << "/MatNowText\n"
      << "tap " << up << "/YesBtn\nwait 0.6\n"
      << "tap " << kResult << "/BackBtn\n"
      << "print " << up << "/MatNowLvText\n"
      << "tap " << up << "/NoBtn\n"
      << "tap " << kShop << "/CloseBtn\n"
      << "tap " << kAssociation << "/ExitBtn\nwait 0.5\n";
    for (int i = 0; i < 3; ++i) s << "tap " << Pan(0) << "\n";
    s << "tap MatCanvas/MatRow/MatScroll/Viewport/Content/Mat1\n";
    for (int i = 0; i < 3; ++i) s << "tap " << Pan(1) << "\n";
    s << "wait 4.5\ntap " << Pan(0) << "\ntap " << Pan(1) << "\n";
    return s.str();
}

class FirstDaysTest : public UpgradesTest {
protected:
    std::vector<std::string> Run(const std::string& text) {
        app::ScriptRunner runner;
        std::string error;
        EXPECT_TRUE(runner.Parse(text, "first_days.txt", &error)) << error;
        std::ostringstream out;
        int code = runner.Run(h.Engine(), [this](float dt) { h.Frame(dt); }, out, &error);
        EXPECT_EQ(code, 0) << error;
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(FirstDaysTest, AGoodFirstDayBuysTheSecondFillingAndRaisesTheFirstForTheNextDay) {
    std::vector<std::string> day1 = Run(FirstDay());
    ASSERT_EQ(day1.size(), 1u);
    const int gold = Game().goldP();
    const Filling red = Fillings().fillingTable[0], veg = Fillings().fillingTable[1];
    const int upgrade = upgrade::GoldPrice(red, 1);
    ASSERT_GE(gold, veg.buy_price + upgrade) << "the first day earned " << day1[0] << " gold in all";

    std::vector<std::string> out = Run(Shopping());
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], UIManager::GetThousandCommaText(gold - veg.buy_price)) << "the second filling is bought";
    EXPECT_EQ(out[1], "100.0") << "the whole price buys the whole chance";
    EXPECT_EQ(out[2], "Lv. 2") << "the pop-up shows the level reached";
    EXPECT_EQ(Game().goldP(), gold - veg.buy_price - upgrade);
    EXPECT_TRUE(Fillings().Fillings().Owned(1));
    EXPECT_EQ(Fillings().Fillings().Level(0), 2);

    // The next day: both pastries cost and sell at their fillings' levels now.
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    EXPECT_EQ(::test::DayMgr()->settleValueArr[day::kFillingCost], red.FillingPriceAt(2) + veg.FillingPriceAt(1));
    ASSERT_EQ(Fillings().Stock().Count(0), 1);
    ASSERT_EQ(Fillings().Stock().Count(1), 1);
    const model::Pastry* a = &Fillings().Stock().Queue(0).front();
    const model::Pastry* b = &Fillings().Stock().Queue(1).front();
    EXPECT_EQ(a->price, Fillings().doneness.Price(static_cast<Doneness>(a->doneness), red.sell_price, red.up_sell_price, 2, {}, {}));
    EXPECT_GT(a->price, Fillings().doneness.Price(static_cast<Doneness>(a->doneness), red.sell_price, red.up_sell_price, 1, {}, {}));
    EXPECT_EQ(b->price, Fillings().doneness.Price(static_cast<Doneness>(b->doneness), veg.sell_price, veg.up_sell_price, 1, {}, {}));

    h.Restart();
    EXPECT_TRUE(::test::PastryMgr()->Fillings().Owned(1));
    EXPECT_EQ(::test::PastryMgr()->Fillings().Level(0), 2) << "both are saved";
}

}  // namespace
}  // namespace bs::upgradetest
