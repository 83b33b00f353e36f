// Orders, serving and payment on the real main screen: touching the guest, the
// lines each shape serves, the special guests, late service, giving up, and the
// day's takings.

#include "harness/managers.h"
#include "harness/stall.h"
#include "harness/managers.h"
#include "grill/filling_bag_controller.h"

namespace bs::testing {
namespace {

using OrderTest = StallTest;

// Guest 1 is set to ask for no extra order, so one touch ends the visit, and SetOrder replaces the
// drawn order with three of filling 0 so that the sum is known.
TEST_F(OrderTest, ServingPaysThePricesIntoTheDaysTakingsAndTheGuestLeavesContent) {
    ExtraOrders(1, false);
    Arrive(1);
    SetOrder(OrderPattern::A, {0}, {3});
    WaitOrderTyped();
    // The fourth pastry is one more than the order needs. Its different price shows which end of
    // the queue was served: 120 + 120 + 95 = 335 is paid and the 80 stays.
    AddStock(0, {120, 120, 95, 80});
    // Read before the touch, because the check below compares the wallet across the service.
    int gold = test::Game(h).goldP();
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Takings(), 335);
    EXPECT_EQ(Day().settleValueArr[day::kSold], 3);
    EXPECT_EQ(Mgr().bestPastryNumArr[0], 1) << "one per order line, not per pastry";
    EXPECT_EQ(Stock(0), 1);
    EXPECT_EQ(Filling().Stock().Queue(0).front().price, 80) << "the oldest pastries go first";
    EXPECT_EQ(Sprite(), Happy(1));
    EXPECT_FALSE(h.Visible("GuestCanvas/GuestArea/Guest/Speech"));
    EXPECT_EQ(test::Game(h).goldP(), gold) << "nothing goes to the wallet during the day";
    h.Tap(kGuestHitBox);  // a second touch during the thank-you second does nothing
    EXPECT_EQ(Stock(0), 1);
    EXPECT_TRUE(WaitGone(1.5f));
    // One whole visit brings one gain, and from an affinity of zero that gain is the whole value.
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(1), Mgr().addchaArr[0]);
}

// The same three pastries are sold twice to one guest, so the only difference between the two
// payments is the factor: 335, then 335 x 1.2 = 402.
TEST_F(OrderTest, AnExtraOrderIsPaidWithTheExtraOrderFactor) {
    ExtraOrders(2, true);
    Arrive(2, 3);
    SetOrder(OrderPattern::A, {0}, {3});
    WaitOrderTyped();
    AddStock(0, {120, 120, 95});
    // Patience has to be read before the touch, since accepting the extra order adds to it. The
    // wide tolerance below leaves room for the time that runs while the test waits for the new
    // order.
    float patience = Ctrl().waitSecond;
    h.Tap(kGuestHitBox);
    ASSERT_TRUE(RunUntil([&] { return Ctrl().isAddOrder; }, 2));
    EXPECT_TRUE(h.Visible("GuestCanvas/GuestArea/Guest/Speech/AddOrder"));
    EXPECT_NEAR(Ctrl().waitSecond, patience + Record(2).waitSecond * Mgr().addTime / 100.f, 1.5f);
    // The extra order is drawn at random, so it is overwritten too. Without this the second
    // payment could not be predicted.
    SetOrder(OrderPattern::A, {0}, {3});
    WaitOrderTyped();
    AddStock(0, {120, 120, 95});
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Takings(), 335 + 402);
    EXPECT_EQ(Mgr().bestPastryNumArr[0], 2);
}

// Filling 0 is covered (1 of 1) but filling 1 is not (1 of 2), so the touch must take neither
// line, not even the one that is covered.
TEST_F(OrderTest, AShortStockIsRefusedWithTheRefusalLineAndTheOrderStays) {
    Arrive(0);
    SetOrder(OrderPattern::B, {0, 1}, {1, 2});
    WaitOrderTyped();
    AddStock(0, {100});
    AddStock(1, {100});
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Takings(), 0);
    // The refusal is awaited, not read at once, because lines in the bubble are typed out over
    // time.
    EXPECT_TRUE(RunUntil([&] { return h.Text(kOrderText) == Record(0).no_ko; }, 4));
    EXPECT_EQ(Ctrl().wantedNumList, (std::vector<int>{1, 2}));
    // One more pastry of filling 1 completes the order, and the same guest then pays 3 x 100 = 300
    // for it.
    AddStock(1, {100});
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Takings(), 300) << "an AND order is served whole";
    EXPECT_EQ(Stock(0) + Stock(1), 0);
}

// The stock of five is more than the single pastry ordered, so only the unfinished line can be
// what blocks the service.
TEST_F(OrderTest, NothingIsServedBeforeTheOrderHasBeenSaid) {
    Arrive(0);
    AddStock(0, {100, 100, 100, 100, 100});
    SetOrder(OrderPattern::A, {0}, {1});
    h.Frames(2);
    // Guards the premise: if the line were already typed after two frames, the touch below would
    // test nothing.
    ASSERT_FALSE(Ctrl().isTextEnd);
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Takings(), 0);
}

TEST_F(OrderTest, AnOrOrderServesTheFirstLineTheStockCovers) {
    struct Case {
        int stock2, stock5, left2, left5;
    };
    // In the first case filling 2 is one short of 4, so the second line is served and filling 5
    // drops to 0. In the second case both lines are covered and the earlier one wins, leaving
    // filling 5 untouched.
    const Case cases[] = {{3, 4, 3, 0}, {4, 4, 0, 4}};
    for (const Case& c : cases) {
        // The first case leaves three pastries of filling 2 behind. Added to the four of the
        // second case they would spoil its expected remainder.
        test::Game(h).Stall().stock.Clear();
        ExtraOrders(1, false);
        Arrive(1);
        SetOrder(OrderPattern::C, {2, 5}, {4, 4});
        WaitOrderTyped();
        EXPECT_EQ(h.Text("GuestCanvas/GuestArea/Guest/Speech/SpeechText"), "OR");
        for (int i = 0; i < c.stock2; ++i) AddStock(2, {50});
        for (int i = 0; i < c.stock5; ++i) AddStock(5, {50});
        h.Tap(kGuestHitBox);
        EXPECT_EQ(Stock(2), c.left2);
        EXPECT_EQ(Stock(5), c.left5);
        // The guest must be gone before the next pass calls Arrive again.
        ASSERT_TRUE(WaitGone(2));
    }
}

// The order names filling 3, whose stock of 2 could not cover it, yet it is served from filling 1.
// Fillings 1 and 2 tie at 7 and the lower one is taken: 7 - 5 = 2 left, 5 x 10 = 50 paid.
TEST_F(OrderTest, OzTakesTheFillingWithTheLargestStock) {
    ExtraOrders(guest::kOz, false);
    Arrive(guest::kOz, 5);
    SetOrder(OrderPattern::A, {3}, {5});
    // The bubble shows a text where the filling's icon would be, as the guest accepts whichever
    // filling there is.
    EXPECT_FALSE(h.Visible("GuestCanvas/GuestArea/Guest/Speech/GroupA/MatIcon"));
    EXPECT_TRUE(h.Visible("GuestCanvas/GuestArea/Guest/Speech/GroupA/NothingText"));
    WaitOrderTyped();
    EXPECT_EQ(h.Text(kOrderText).find('N'), std::string::npos) << "the count is written into the line";
    AddStock(1, {10, 10, 10, 10, 10, 10, 10});
    AddStock(2, {10, 10, 10, 10, 10, 10, 10});
    AddStock(3, {10, 10});
    h.Tap(kGuestHitBox);
    EXPECT_EQ(Stock(1), 2);
    EXPECT_EQ(Stock(2), 7);
    EXPECT_EQ(Stock(3), 2);
    EXPECT_EQ(Takings(), 50);
}

TEST_F(OrderTest, RyuhwaOrdersTheDaysBestSellerEvenOutsideTheRange) {
    Arrive(guest::kRyuhwa, 2);
    EXPECT_EQ(Ctrl().wantedFillingNumList, std::vector<int>{0}) << "nothing served yet today: filling 0";
    // Sends the guest off without service, so that no sale is counted before the tallies are set
    // by hand.
    Ctrl().GuestOut();
    Ctrl().SetGuestActive(false);
    // Fillings 6 and 2 tie at 3, so the order must fall on the lower one, although this test has
    // made neither of them owned.
    Mgr().bestPastryNumArr[6] = 3;
    Mgr().bestPastryNumArr[2] = 3;
    Arrive(guest::kRyuhwa, 2);
    EXPECT_EQ(Ctrl().wantedFillingNumList, std::vector<int>{2});
    EXPECT_EQ(Ctrl().guestPattern, OrderPattern::A);
}

// With fillings 0 to 2 owned the visit is three orders long. The first is paid at 100 and the
// other two at 100 x 1.2 = 120, so the takings run 100, 220, 340.
TEST_F(OrderTest, NewtryTastesEachFillingInTurnAtTheExtraOrderPrice) {
    Filling().Fillings().SetOwned(1, true);
    Filling().Fillings().SetOwned(2, true);
    Arrive(guest::kNewtry, 1);
    std::vector<int> fillings;
    const int prices[] = {100, 120, 120};
    int expected = 0;
    for (int step = 0; step < 3; ++step) {
        WaitOrderTyped();
        fillings.push_back(Ctrl().wantedFillingNumList[0]);
        AddStock(Ctrl().wantedFillingNumList[0], {100});
        float before = Ctrl().waitSecond;
        h.Tap(kGuestHitBox);
        expected += prices[step];
        EXPECT_EQ(Takings(), expected) << "order " << step;
        // The third order is the last, so no further order or added patience is awaited after it.
        if (step < 2) {
            // isTextEnd being false again shows that the next order's line has begun. Going on
            // earlier could read the filling that was just served.
            ASSERT_TRUE(RunUntil([&] { return Ctrl().isAddOrder && !Ctrl().isTextEnd; }, 2));
            EXPECT_NEAR(Ctrl().waitSecond, before + Record(guest::kNewtry).waitSecond * Mgr().addTime / 100.f, 0.5f);
        }
    }
    EXPECT_EQ(fillings, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(WaitGone(2)) << "the last filling sends her home";
    // Three paid orders still count as one visit, with a single gain in affinity.
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(guest::kNewtry), Mgr().addchaArr[0]);
}

TEST_F(OrderTest, DiteChangesHerOrderOnceAndTheNewOrderIsServed) {
    for (int k = 0; k < 4; ++k) Filling().Fillings().SetOwned(k, true);
    ExtraOrders(guest::kDite, false);
    Arrive(guest::kDite);
    ASSERT_TRUE(RunUntil([&] { return Ctrl().isDITECheck; }, 6));
    // Copied after the change has happened, so that comparing them once the line is typed would
    // reveal a second change.
    std::vector<int> fillings = Ctrl().wantedFillingNumList, nums = Ctrl().wantedNumList;
    WaitOrderTyped();
    EXPECT_EQ(Ctrl().wantedFillingNumList, fillings) << "she changes her mind only once";
    // Both the shape and the counts are random, so every line of the order is stocked in full. The
    // amount paid depends on the shape, which is why only a payment above zero is checked.
    for (size_t i = 0; i < fillings.size(); ++i)
        for (int n = 0; n < nums[i]; ++n) AddStock(fillings[i], {10});
    h.Tap(kGuestHitBox);
    EXPECT_GT(Takings(), 0);
}

// The limit itself counts as late: at a share of 0.2 this guest leaves angry and breaks one to
// four pans, at 0.25 it leaves happy and breaks none.
TEST_F(OrderTest, ServiceWithTwentyPercentOfPatienceLeftIsLate) {
    struct Case {
        float share;
        bool late;
    };
    const Case cases[] = {{0.2f, true}, {0.25f, false}};
    for (const Case& c : cases) {
        // Pans broken in the late case would otherwise still be counted in the case that expects
        // none.
        for (int p = 0; p < 12; ++p) Pan(p).Model().Mend();
        ExtraOrders(guest::kGenga, false);
        Arrive(guest::kGenga, 4);
        SetOrder(OrderPattern::A, {0}, {4});
        WaitOrderTyped();
        AddStock(0, {10, 10, 10, 10});
        Ctrl().waitSecond = Ctrl().waitSecondMax * c.share;
        // The handler is called directly after the patience is set, with no frame between, so it
        // judges exactly the share of the case.
        Ctrl().GuestBtnDown();
        h.Frame();
        if (c.late) {
            EXPECT_GE(BrokenPans(), 1);
            EXPECT_LE(BrokenPans(), 4);
            EXPECT_EQ(Sprite(), Angry(guest::kGenga));
        } else {
            EXPECT_EQ(BrokenPans(), 0);
            EXPECT_EQ(Sprite(), Happy(guest::kGenga));
        }
        ASSERT_TRUE(WaitGone(2));
    }
}

TEST_F(OrderTest, AGuestWhoGivesUpLeavesAngryWithItsEffect) {
    // Ten owned fillings are the fewest that let all twelve guests come.
    for (int k = 0; k < 10; ++k) Filling().Fillings().SetOwned(k, true);
    struct Case {
        int guest;
        const char* what;
    };
    const Case cases[] = {{guest::kGenga, "pans broken"},
                          {guest::kEpone, "mosaics"},
                          {guest::kMute, "slower next visit"},
                          {guest::kNewtry, "filling bag locked"},
                          {3, "nothing but the affinity"}};
    for (const Case& c : cases) {
        // Pan damage outlives the guest who caused it, so each case starts from mended pans
        // without mosaics.
        for (int p = 0; p < 12; ++p) {
            Pan(p).Model().Mend();
            Pan(p).Model().LiftMosaic();
        }
        // From the middle of the scale the loss shows in full, while near 0 it would be cut off
        // and at 100 it would not apply.
        Mgr().Book().SetAffinity(c.guest, 50);
        Arrive(c.guest);
        WaitOrderTyped();
        Ctrl().waitSecond = 0.05f;
        ASSERT_TRUE(RunUntil([&] { return Ctrl().HasGivenUp(); }, 1)) << c.what;
        EXPECT_EQ(Sprite(), Angry(c.guest)) << c.what;
        EXPECT_FALSE(h.Visible("GuestCanvas/GuestArea/Guest/Speech"));
        switch (c.guest) {
            case guest::kGenga:
                EXPECT_GE(BrokenPans(), 1);
                EXPECT_LE(BrokenPans(), 4);
                break;
            case guest::kEpone:
                EXPECT_GE(IllusionPans(), 3);
                EXPECT_LE(IllusionPans(), 4);
                break;
            case guest::kMute: EXPECT_FLOAT_EQ(Mgr().visitTime, Mgr().visitTimeMax * 1.2f); break;
            case guest::kNewtry: EXPECT_TRUE(::test::PastryMgr()->fillingBag->isClosedFilling); break;
            default: EXPECT_EQ(BrokenPans() + IllusionPans(), 0);
        }
        h.Tap(kGuestHitBox);  // too late to serve
        EXPECT_EQ(Takings(), 0);
        ASSERT_TRUE(WaitGone(2)) << c.what;
        // addchaArr[1] is multiplied by 100 to become affinity points, unlike addchaArr[0], which
        // the other tests add as it stands.
        EXPECT_FLOAT_EQ(Mgr().Book().Affinity(c.guest), 50 - Mgr().addchaArr[1] * 100) << c.what;
    }
}

TEST_F(OrderTest, AGuestServedInTheLastSecondDoesNotAlsoGiveUp) {
    ExtraOrders(1, false);
    Mgr().Book().SetAffinity(1, 50);
    Arrive(1);
    SetOrder(OrderPattern::A, {0}, {2});
    WaitOrderTyped();
    AddStock(0, {100, 100});
    // The patience left is shorter than the thank-you second, so it would run out while the served
    // guest is still on screen. It is also under the late limit, and the gain is still given.
    Ctrl().waitSecond = 0.3f;
    h.Tap(kGuestHitBox);
    EXPECT_TRUE(WaitGone(2));
    EXPECT_FALSE(Ctrl().HasGivenUp());
    EXPECT_EQ(Takings(), 200);
    EXPECT_FLOAT_EQ(Mgr().Book().Affinity(1), 50 + Mgr().addchaArr[0]) << "a gain, and no loss on top";
}

TEST_F(OrderTest, HardModeRecordsAGuestWhoGaveUp) {
    // The hard day has to be started before the guest arrives, so that the whole visit belongs to
    // it.
    test::Game(h).Clock().StartHardDay();
    Arrive(0);
    WaitOrderTyped();
    Ctrl().waitSecond = 0.05f;
    ASSERT_TRUE(WaitGone(2));
    EXPECT_TRUE(test::Game(h).Clock().GuestLost());
}

TEST_F(OrderTest, TraverSpeedsTheDayUpWhenServedWhileTheStallIsInTrouble) {
    // The second troubled pass shows that the gain adds up with each service: 1.0 stays 1.0, then
    // becomes 1.05 and 1.1.
    for (bool trouble : {false, true, true}) {
        if (trouble) Pan(7).Model().CastMosaic();
        else Pan(7).Model().LiftMosaic();
        Arrive(guest::kTraver, 3);
        SetOrder(OrderPattern::A, {0}, {3});
        WaitOrderTyped();
        AddStock(0, {10, 10, 10});
        float speed = Day().timeValue;
        h.Tap(kGuestHitBox);
        ASSERT_TRUE(WaitGone(2));
        EXPECT_FLOAT_EQ(Day().timeValue, speed + (trouble ? 0.05f : 0.f));
    }
    EXPECT_FLOAT_EQ(Day().timeValue, 1.1f);
}

TEST_F(OrderTest, WaitingLinesAlternateAcrossVisits) {
    // The alternation belongs to the visits and not to a guest: three different guests in a row
    // get the first, second and first line of their own records.
    const std::string* expected[] = {&Record(0).wait_ko1, &Record(1).wait_ko2, &Record(2).wait_ko1};
    for (int g = 0; g < 3; ++g) {
        Arrive(g);
        WaitOrderTyped();
        // 12.5 seconds left has the whole part 12, which makes a waiting line due, and with a
        // maximum of 30 more than half of the wait is over, so it is not too early for one.
        Ctrl().waitSecond = 12.5f;
        Ctrl().waitSecondMax = 30;
        EXPECT_TRUE(RunUntil([&] { return h.Text(kOrderText) == *expected[g]; }, 5)) << "guest " << g;
        // The guest is sent off unserved to make room for the next visit.
        Ctrl().GuestOut();
        Ctrl().SetGuestActive(false);
    }
}

TEST_F(OrderTest, TheBubbleShowsTheOrderTheAffinityAndThePatience) {
    // The percentage is cut and not rounded, so 47.9 reads as 47%.
    Mgr().Book().SetAffinity(1, 47.9f);
    Arrive(1);
    SetOrder(OrderPattern::B, {0, 1}, {2, 3});
    EXPECT_EQ(h.Text("GuestCanvas/GuestArea/Guest/Speech/LikeText"), "호감도 47%");
    EXPECT_EQ(h.Text("GuestCanvas/GuestArea/Guest/Speech/SpeechText"), "AND");
    EXPECT_EQ(h.Text("GuestCanvas/GuestArea/Guest/Speech/GroupA/MatNumText"), "<color=#FFCA47>2개</color>");
    EXPECT_EQ(h.Text("GuestCanvas/GuestArea/Guest/Speech/GroupB/MatNumText"), "<color=#FFCA47>3개</color>");
    EXPECT_TRUE(h.Visible("GuestCanvas/GuestArea/Guest/Speech/GroupB/MatIcon"));
    h.Advance(0.5f);
    std::string partial = h.Text(kOrderText);
    EXPECT_LT(partial.size(), Record(1).order_ko.size()) << "typed a character at a time";
    WaitOrderTyped();
    EXPECT_EQ(h.Text(kOrderText), Record(1).order_ko);
    // Gives the bar time to pass the 0.05 checked below: even with a patience of 40 seconds, three
    // seconds are 3 / 40 = 0.075 of it.
    h.Advance(3);
    auto* bar = h.Node("GuestCanvas/GuestArea/Guest/Speech/TimerBar/Fill")->GetComponent<eng::Image>();
    // The bar fills with the time used up and does not drain with the time left: with 27 of 30
    // seconds left it stands at 0.1.
    EXPECT_NEAR(bar->fillAmount, (Ctrl().waitSecondMax - Ctrl().waitSecond) / Ctrl().waitSecondMax, 1e-4f);
    EXPECT_GT(bar->fillAmount, 0.05f);
}

}  // namespace
}  // namespace bs::testing
