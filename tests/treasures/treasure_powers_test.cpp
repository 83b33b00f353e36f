// Each of the twelve treasures changes the outcome it names, read on the real main
// screen from the real collection: every case is measured once without the
// treasure and once with it (at a level of the table, or owned with a chosen power
// where the table's power is too small to show the rule clearly).

#include <functional>
#include <optional>
#include <string>

#include "harness/managers.h"
#include "grill/doneness.h"
#include "harness/stall.h"
#include "core/links/links.h"
#include "harness/treasures.h"
#include "treasures/draw_manager.h"

namespace bs::testing {
namespace {

class PowerTest;

struct PowerCase {
    std::string name;
    int k = 0;
    int level = 0;                ///< owned at this level of the table...
    std::optional<float> power;   ///< ...or at level 1 with this power
    std::function<float(PowerTest&)> measure;
    // What it gives without and with the treasure (read when the case runs, once the
    // scene has read its tables).
    std::function<float()> without;
    std::function<float()> with;
    float tolerance = 0;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << "treasure " << c.k << ": " << c.name; }

std::function<float()> Fixed(float v) {
    return [v] { return v; };
}

class PowerTest : public StallTest, public ::testing::WithParamInterface<std::tuple<PowerCase, bool>> {
public:
    using StallTest::AddStock;
    using StallTest::Arrive;
    using StallTest::Ctrl;
    using StallTest::Day;
    using StallTest::h;
    using StallTest::Mgr;
    using StallTest::Pan;
    using StallTest::RunUntil;
    using StallTest::SkipSettlement;
    using StallTest::Stock;
    using StallTest::WaitGone;

    /// Seconds the guest takes to type its order line, from the first letter to the last.
    float TypingSeconds() {
        ExtraOrders(0, false);
        Arrive(0, 1);
        SetOrder(OrderPattern::A, {0}, {1});
        int frames = 0;
        RunUntil([&] { return Ctrl().IsTyping; }, 2);
        while (!Ctrl().isTextEnd && frames < 600) {
            h.Frame();
            ++frames;
        }
        return static_cast<float>(frames) * test::Harness::kFrame;
    }
    /// A guest of index g served one pastry of 100 with no extra order: the takings.
    float ServeOne(int g) {
        ExtraOrders(g, false);
        Arrive(g, 1);
        SetOrder(OrderPattern::A, {0}, {1});
        WaitOrderTyped();
        AddStock(0, {100});
        h.Tap(kGuestHitBox);
        return static_cast<float>(Takings());
    }
    /// The gold draw's price for one draw, as the draw screen asks it.
    float GoldDrawPrice() { return static_cast<float>(test::ManagerOf<DrawManager>(h, "GambleManager").GoldPrice(1)); }
    /// A finished pastry of filling 0 at level 1 in the given state: its price.
    float PriceOf(Doneness state) {
        eng::Node* n = Filling().pastryPool.PopObject();
        auto* b = n->GetComponent<PastryController>();
        b->pastryMgr = ::test::PastryMgr();
        b->typeNum = 0;
        b->SetPrice(state);
        float price = b->price;
        Filling().UseComplete(n);
        return price;
    }
    /// The countdown to the next guest, as it starts after a guest has gone.
    float NextArrivalWait() {
        Arrive(0);
        Ctrl().GuestOut();
        Ctrl().SetGuestActive(false);
        EXPECT_TRUE(RunUntil([&] { return Mgr().isVisitDelay && !GuestShown(); }, 2));
        return Mgr().visitTime;
    }
};

float TextSpeed(int g) { return DataBaseManager::Guests()[static_cast<size_t>(g)].textSpeed; }
float Patience(int g) { return DataBaseManager::Guests()[static_cast<size_t>(g)].waitSecond; }
float Like() { return DataBaseManager::Values().Like[0]; }
float DayTime() { return DataBaseManager::Values().DayTime; }
float VisitSec() { return DataBaseManager::Values().VisitSec; }

std::vector<PowerCase> Cases() {
    return {
        // 0: 30 + 2.5 x 3 = 37.5 at level 3: the order pays 37 more.
        {"LuckyPouchAddsItsWholePowerToEachOrder", 0, 3, std::nullopt, [](PowerTest& t) { return t.ServeOne(1); },
         Fixed(100), Fixed(137)},
        // 1: half the typing time with 50 points.
        {"MegaphoneShortensTheTyping", 1, 0, 50.f, [](PowerTest& t) { return t.TypingSeconds(); },
         // each letter waits whole frames, so the typing runs a few frames long
         [] { return TextSpeed(0); }, [] { return TextSpeed(0) * 0.5f; }, 0.2f},
        // 2: takings 1,000: fee 135, less 20 % of it.
        {"SealLowersTheAssociationFee", 2, 0, 20.f,
         [](PowerTest& t) {
             t.SkipSettlement();
             t.Day().settleValueArr[day::kTakings] = 1000;
             t.Day().settleValueArr[day::kFillingCost] = 240;
             t.Day().CloseDay();
             return static_cast<float>(t.Day().settleValueArr[day::kFee]);
         },
         Fixed(135), Fixed(108)},
        // 3: the wait before the next guest, 20 % shorter.
        {"FlagBringsTheNextGuestSooner", 3, 0, 20.f, [](PowerTest& t) { return t.NextArrivalWait(); }, VisitSec,
         [] { return VisitSec() * 0.8f; }, 0.05f},
        // 4: a guest who never orders again does so with 100 points more.
        {"StampCardAddsToTheExtraOrderChance", 4, 0, 100.f,
         [](PowerTest& t) {
             t.ServeOne(1);
             return t.RunUntil([&] { return t.Ctrl().isAddOrder; }, 2) ? 1.f : 0.f;
         },
         Fixed(0), Fixed(1)},
        // 5: 5 + 0.375 x 3 seconds longer at level 3.
        {"HourglassLengthensTheDay", 5, 3, std::nullopt,
         [](PowerTest& t) {
             t.SkipSettlement();
             t.Day().CloseDay();
             t.Day().SetSettleValueClear();
             t.Day().SetDayInit();
             return t.Day().timeMax;
         },
         DayTime, [] { return DayTime() + 6.125f; }},
        // 6: at 100 % a pastry entering the stock is counted twice.
        {"MiniPanCountsAPastryTwice", 6, 0, 100.f,
         [](PowerTest& t) {
             t.AddStock(0, {100});
             return static_cast<float>(t.Stock(0));
         },
         Fixed(1), Fixed(2)},
        // 7: at 100 % the turn finishes the pastry into the stock at once.
        {"SuperProteinFinishesATurnedPastry", 7, 0, 100.f,
         [](PowerTest& t) {
             const std::string pan = "BurnCanvas/Grill/PenParent/Pen1";
             for (int i = 0; i < 3; ++i) t.h.Tap(pan);
             t.RunUntil([&] { return !t.Pan(1).Model().Turning(); }, 2);
             t.h.Frame();
             return static_cast<float>(t.Stock(0));
         },
         Fixed(0), Fixed(1)},
        // 8: the content guest's affinity gain, 10 % more at level 1.
        {"CatBellRaisesTheAffinityGain", 8, 1, std::nullopt,
         [](PowerTest& t) {
             t.ServeOne(1);
             t.WaitGone(2);
             return t.Mgr().Book().Affinity(1);
         },
         Like, [] { return Like() * 1.1f; }, 1e-4f},
        // 9: patience 10 % longer...
        {"CushionLengthensPatience", 9, 0, 10.f,
         [](PowerTest& t) {
             t.Arrive(0);
             return t.Ctrl().waitSecondMax;
         },
         [] { return Patience(0); }, [] { return Patience(0) * 1.1f; }, 1e-3f},
        // ...and it drains at 90 % of the speed.
        {"CushionSlowsThePatienceDrain", 9, 0, 10.f,
         [](PowerTest& t) {
             t.Arrive(0);
             return t.Ctrl().timeValue;
         },
         Fixed(1), Fixed(0.9f), 1e-5f},
        // 10: a burnt pastry (30) sells for 20 % less...
        {"SpatulaLowersThePriceOfAMissedPastry", 10, 0, 20.f,
         [](PowerTest& t) { return t.PriceOf(Doneness::BURNT_A); }, Fixed(30), Fixed(24)},
        // ...a good one keeps its price...
        {"SpatulaLeavesAGoodPastryAlone", 10, 0, 20.f, [](PowerTest& t) { return t.PriceOf(Doneness::GOOD); },
         Fixed(100), Fixed(100)},
        // ...and at 95 points every good-band look is the golden one.
        {"SpatulaMakesTheGoldenLookLikelier", 10, 0, 95.f,
         [](PowerTest& t) {
             const std::string pan = "BurnCanvas/Grill/PenParent/Pen2";
             t.h.Tap(pan);
             t.h.Tap(pan);
             int golden = 0;
             for (int i = 0; i < 20; ++i) {
                 t.Pan(2).SetGoodLook();
                 golden += t.Pan(2).pastryCtrl->pastryPicture == PastryPicture::Perfect ? 1 : 0;
             }
             return golden == 20 ? 1.f : 0.f;
         },
         Fixed(0), Fixed(1)},
        // 11: every price 6.375 % more at level 3 (truncated)...
        {"GoldenMouldRaisesEveryPrice", 11, 3, std::nullopt,
         [](PowerTest& t) { return t.PriceOf(Doneness::GOOD); }, Fixed(100), Fixed(106)},
        // ...after the spatula's cut: 24 x 1.1 = 26.4 with both.
        {"GoldenMouldComesAfterTheSpatula", 11, 0, 10.f,
         [](PowerTest& t) {
             test::SetTreasurePower(10, 20);
             return t.PriceOf(Doneness::BURNT_A);
         },
         Fixed(24), Fixed(26)},
        // ...and the gold draw costs B % less: 0.6 % of 5,000 at level 1.
        {"GoldenMouldLowersTheGoldDrawPrice", 11, 1, std::nullopt,
         [](PowerTest& t) { return t.GoldDrawPrice(); }, Fixed(5000),
         Fixed(4970)},
    };
}

TEST_P(PowerTest, ChangesItsOutcome) {
    const auto& [c, owned] = GetParam();
    test::ClearTreasures();
    if (owned) {
        if (c.power) test::SetTreasurePower(c.k, *c.power);
        else test::SetTreasureLevel(c.k, c.level);
        ASSERT_TRUE(Links::Treasures().Power(c.k).has_value());
    }
    const float expected = owned ? c.with() : c.without();
    const float got = c.measure(*this);
    if (c.tolerance > 0) {
        EXPECT_NEAR(got, expected, c.tolerance);
    } else {
        EXPECT_FLOAT_EQ(got, expected);
    }
}

std::string CaseName(const ::testing::TestParamInfo<PowerTest::ParamType>& info) {
    const PowerCase& c = std::get<0>(info.param);
    return "T" + std::to_string(c.k) + "_" + c.name + (std::get<1>(info.param) ? "_Owned" : "_NotOwned");
}

INSTANTIATE_TEST_SUITE_P(EveryTreasure, PowerTest, ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace bs::testing
