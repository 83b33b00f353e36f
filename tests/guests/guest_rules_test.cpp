// The visit and order arithmetic on its own: who may come, the pan check, arrival
// and patience times, order shapes and their splits, which line a touch serves,
// late service, payments and affinity.

#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "guests/guest_rules.h"
#include "platform/services/random.h"

namespace bs::guest {
namespace {

// Marks the first count fillings as owned, without gaps. The count must lie between 0 and 12, as
// the index is not checked.
std::array<bool, 12> Owned(int count) {
    std::array<bool, 12> owned{};
    for (int i = 0; i < count; ++i) owned[static_cast<size_t>(i)] = true;
    return owned;
}

// The number of guests is the number of owned fillings plus two, capped at twelve: 1 gives 3, 10
// gives 12, and 12 still gives 12.
TEST(GuestRules, TwoMoreGuestsThanOwnedFillingsMayComeUpToAll) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 4}, {9, 11}, {10, 12}, {12, 12}};
    for (auto [fillings, guests] : cases) EXPECT_EQ(UnlockIdx(Owned(fillings)), guests) << fillings << " fillings";
}

TEST(GuestRules, ANewPlayerMeetsOnlyTheFirstThreeGuestsAndNeverTheSameTwiceInARow) {
    // The seed is fixed, so the same draws come on every run and a failure can be repeated.
    eng::Random rng(7);
    std::set<int> seen;
    // No guest has index -1, so the first draw is free to give any of the three.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        int g = DrawVisitor(UnlockIdx(Owned(1)), previous, false, rng);
        ASSERT_GE(g, 0);
        ASSERT_LE(g, 2);
        ASSERT_NE(g, previous);
        seen.insert(g);
        previous = g;
    }
    EXPECT_EQ(seen.size(), 3u);
    // Guest 0 is passed as the previous visitor, which an ordinary draw would have to avoid. The
    // tutorial flag sets that rule aside.
    EXPECT_EQ(DrawVisitor(12, 0, true, rng), kCheese) << "the tutorial's guest may repeat";
}

// The pans are walked from the first one and the walk ends at a working pan. A broken pan on the
// way sends GENGA off and one under illusion sends EPONE off, while damage behind a working pan
// goes unseen.
TEST(GuestRules, PanCheckKeepsGengaAndEponeAwayFromTheirPans) {
    struct Case {
        const char* what;
        std::vector<PanState> pans;
        int index;
        int forbidden;  // the index that must not come out (-1: the index stays)
    };
    const PanState ok{}, broken{true, false}, illusion{false, true};
    const Case cases[] = {
        {"first pan broken sends GENGA away", {broken, ok}, kGenga, kGenga},
        {"a broken pan behind a working one does not", {ok, broken}, kGenga, -1},
        {"a pan under illusion sends EPONE away", {illusion, ok}, kEpone, kEpone},
        {"a broken pan does not send EPONE away", {broken, ok}, kEpone, -1},
        {"the walk goes on past a broken pan to an illusion", {broken, illusion, ok}, kEpone, kEpone},
        {"other guests pass", {broken, illusion}, 3, -1},
    };
    for (const Case& c : cases) {
        // The replacement is drawn at random, so a single draw could miss the forbidden guest by
        // luck. Forty seeds make that unlikely to hide an error.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            eng::Random rng(seed);
            int got = PanCheck(c.index, 12, c.pans, rng);
            if (c.forbidden < 0) {
                EXPECT_EQ(got, c.index) << c.what;
            } else {
                EXPECT_NE(got, c.forbidden) << c.what;
            }
            // The replacement must remain a valid index among the twelve guests.
            EXPECT_GE(got, 0);
            EXPECT_LT(got, 12);
        }
    }
}

TEST(GuestRules, ArrivalTimeAndPatienceWithTheirModifiers) {
    // The percentage is taken from the full time and the seconds come off afterwards: 10 - 2 - 2 =
    // 6. The other order would give (10 - 2) x 0.8 = 6.4.
    EXPECT_FLOAT_EQ(ShortenVisit(10, 20.f, 2.f), 6.f) << "10 - 20 % - 2 s";
    EXPECT_FLOAT_EQ(ShortenVisit(10, std::nullopt, std::nullopt), 10.f);
    EXPECT_FLOAT_EQ(ShortenVisit(12, std::nullopt, 2.f), 10.f);

    EXPECT_FLOAT_EQ(ArrivalPatience(30, false, std::nullopt), 30.f);
    EXPECT_FLOAT_EQ(ArrivalPatience(30, true, std::nullopt), 19.5f) << "hard mode: 35 % less";
    // The bonus applies to the already reduced patience: 30 x 0.65 = 19.5, then 19.5 x 1.1 =
    // 21.45. An empty optional means that the modifier is not owned.
    EXPECT_NEAR(ArrivalPatience(30, true, 10.f), 21.45f, 1e-4f) << "treasure 9 on top";

    eng::Random rng(3);
    std::set<int> sizes;
    for (int i = 0; i < 200; ++i) sizes.insert(OrderSize(false, 2, 4, rng));
    // Both ends of the range can be drawn.
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
    // With the flag set the size is 1, even though the range starts at 2.
    EXPECT_EQ(OrderSize(true, 2, 4, rng), 1);
}

// The smaller part comes first in a split, so 5 gives 1 + 4 or 2 + 3 but never 4 + 1.
TEST(GuestRules, AndOrdersSplitTheCountAndUseTwoFillings) {
    const std::pair<int, std::set<std::pair<int, int>>> cases[] = {
        {5, {{1, 4}, {2, 3}}}, {4, {{1, 3}, {2, 2}}}, {3, {{1, 2}}}, {2, {{1, 1}}}};
    for (const auto& [wanted, splits] : cases) {
        std::set<std::pair<int, int>> seen;
        eng::Random rng(11);
        for (int i = 0; i < 400; ++i) {
            Order o = DrawOrder(GuestName::CALICO, wanted, 4, 0, rng);
            // The shape is drawn as well, so draws of the other shapes are passed over. 400 draws
            // leave plenty of AND orders to show every split.
            if (o.pattern != OrderPattern::B) continue;
            ASSERT_EQ(o.fillings.size(), 2u);
            EXPECT_NE(o.fillings[0], o.fillings[1]);
            EXPECT_LT(o.fillings[0], 4);
            EXPECT_LT(o.fillings[1], 4);
            seen.insert({o.nums[0], o.nums[1]});
        }
        // Comparing whole sets checks both ways: each listed split turns up, and no other does.
        EXPECT_EQ(seen, splits) << "wantedNum " << wanted;
    }
}

// One pastry cannot be split in two: no order ever asks for 0 of a filling. The
// draw that would be "1개 AND 0개" is an order of the one pastry (shape A).
TEST(GuestRules, AnOrderOfOneIsNeverSplitIntoAPartOfZero) {
    eng::Random rng(11);
    std::set<OrderPattern> shapes;
    for (int i = 0; i < 400; ++i) {
        Order o = DrawOrder(GuestName::CALICO, 1, 4, 0, rng);
        shapes.insert(o.pattern);
        for (int count : o.nums) EXPECT_GT(count, 0);
        if (o.pattern == OrderPattern::A) {
            EXPECT_EQ(o.nums, std::vector<int>{1});
            EXPECT_EQ(o.fillings.size(), 1u);
            EXPECT_LT(o.fillings[0], 4);
        }
    }
    // Shape B must be missing altogether, since an AND order needs at least one pastry on each
    // side.
    EXPECT_EQ(shapes, (std::set<OrderPattern>{OrderPattern::A, OrderPattern::C})) << "AND turns to one filling";
}

TEST(GuestRules, OrderShapesBySpecialGuestAndRange) {
    eng::Random rng(5);
    std::set<OrderPattern> shapes;
    for (int i = 0; i < 200; ++i) {
        // With a range of 1 there is no second filling to pair, so neither AND nor OR is possible.
        Order any = DrawOrder(GuestName::LOKI, 3, 1, 0, rng);
        EXPECT_EQ(any.pattern, OrderPattern::A) << "one filling in range: shape A of it";
        EXPECT_EQ(any.fillings, std::vector<int>{0});
        Order oz = DrawOrder(GuestName::OZ, 6, 5, 0, rng);
        EXPECT_EQ(oz.pattern, OrderPattern::A);
        EXPECT_EQ(oz.nums, std::vector<int>{6});
        Order c = DrawOrder(GuestName::RAZY, 3, 6, 0, rng);
        shapes.insert(c.pattern);
        if (c.pattern == OrderPattern::C) {
            // An OR order asks for the full count on each line, as only one of them will be
            // served. An AND order divides the count instead.
            EXPECT_EQ(c.nums, (std::vector<int>{3, 3}));
        }
    }
    EXPECT_EQ(shapes.size(), 3u);

    Order ryuhwa = DrawOrder(GuestName::RYUHWA, 2, 1, 7, rng);
    EXPECT_EQ(ryuhwa.fillings, std::vector<int>{7}) << "the best seller, even outside the range";
    // NEWTRY starts at filling 0 whatever the range and the best seller are, because the visit
    // works upwards from there.
    Order newtry = DrawOrder(GuestName::NEWTRY, 2, 6, 7, rng);
    EXPECT_EQ(newtry.fillings, std::vector<int>{0});

    const int none[12] = {};
    // The fillings not listed count as 0. Fillings 2 and 3 tie at 5, and the lower index wins.
    const int counts[12] = {0, 2, 5, 5, 1};
    EXPECT_EQ(BestSeller(none), 0);
    EXPECT_EQ(BestSeller(counts), 2) << "ties go to the lowest filling";
    const int stock[12] = {0, 7, 7, 2};
    EXPECT_EQ(LargestStock(stock), 1);
}

TEST(GuestRules, OrderRangeFollowsOwnedFillingsOrTheDaysChoice) {
    // Fillings 0, 1, 2 and 5 are owned. The range stops at the gap, so filling 5 is not ordered
    // although it is there.
    std::array<bool, 12> gap = Owned(3);
    gap[5] = true;
    EXPECT_EQ(OrderRange(gap, false, false, 0), 3) << "up to the first filling not owned";
    EXPECT_EQ(OrderRange(Owned(7), false, true, 5), 5) << "the day's choice";
    EXPECT_EQ(OrderRange(Owned(7), true, true, 5), 7) << "hard mode ignores the choice";
    // The result is kept at 1 or more, so that a filling can always be drawn from the range.
    EXPECT_EQ(OrderRange(Owned(0), false, false, 0), 1) << "never an empty range";
}

TEST(GuestRules, ATouchServesTheLineTheStockCovers) {
    // Builds a full stock of twelve counts from the few fillings a case names. The rest stay at 0.
    auto stock = [](std::initializer_list<std::pair<int, int>> items) {
        std::vector<int> s(12, 0);
        for (auto [k, n] : items) s[static_cast<size_t>(k)] = n;
        return s;
    };
    const Order orC{OrderPattern::C, {2, 5}, {4, 4}};
    const Order andB{OrderPattern::B, {1, 3}, {2, 3}};
    const Order one{OrderPattern::A, {0}, {3}};
    struct Case {
        const Order* order;
        std::vector<int> stock;
        // The expected answer: 0 or 1 is the single line served, 2 means both lines of an AND
        // order, and -1 means that nothing can be served.
        int line;
    };
    const Case cases[] = {
        {&orC, stock({{2, 3}, {5, 4}}), 1}, {&orC, stock({{2, 4}, {5, 4}}), 0}, {&orC, stock({{2, 3}, {5, 3}}), -1},
        {&andB, stock({{1, 2}, {3, 3}}), 2}, {&andB, stock({{1, 2}, {3, 2}}), -1}, {&one, stock({{0, 3}}), 0},
        {&one, stock({{0, 2}}), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServeLine(*c.order, c.stock), c.line);
        // IsReady has to agree with ServeLine in every case, so the two cannot drift apart.
        EXPECT_EQ(IsReady(*c.order, c.stock), c.line >= 0);
    }
}

// The arguments are the filling just tasted and the size of the range. After filling 2 of a range
// of 3 nothing is left, and the empty result ends the visit.
TEST(GuestRules, NewtryWorksThroughTheRangeThenLeaves) {
    EXPECT_EQ(NewtryNext(0, 3), 1);
    EXPECT_EQ(NewtryNext(1, 3), 2);
    EXPECT_EQ(NewtryNext(2, 3), std::nullopt);
    EXPECT_EQ(NewtryNext(0, 1), std::nullopt);
}

TEST(GuestRules, ServiceWithTwentyPercentLeftIsLate) {
    // Multiplying by 0.2 rounds differently for each maximum, so the inclusive limit is tried with
    // several values. A hundredth of a second above it is already in time.
    const float maxes[] = {22, 25, 26, 28, 30, 32, 34, 36, 40};
    for (float m : maxes) {
        EXPECT_TRUE(IsLate(m * 0.2f, m)) << m;
        EXPECT_FALSE(IsLate(m * 0.2f + 0.01f, m)) << m;
    }
    EXPECT_FLOAT_EQ(PatienceFill(30, 30), 0);
    // The fill is the part used up: (30 - 7.5) / 30 = 0.75.
    EXPECT_FLOAT_EQ(PatienceFill(7.5f, 30), 0.75f);
}

TEST(GuestRules, PaymentAddsTreasureZeroAndTheExtraOrderFactor) {
    const float sum = 120 + 120 + 95;
    EXPECT_EQ(Payment(sum, false, 1.2f, std::nullopt), 335);
    EXPECT_EQ(Payment(sum, false, 1.2f, 10.5f), 345) << "the bonus's whole part";
    // The extra order factor applies to the pastries only, and the whole part of the bonus is
    // added after it: 402 + 10 = 412. Multiplying the bonus too would give 414.
    EXPECT_EQ(Payment(sum, true, 1.2f, 10.5f), 412) << "335 x 1.2 + 10";
    EXPECT_EQ(Payment(sum, true, 1.2f, std::nullopt), 402);
    EXPECT_EQ(Payment(0, false, 1.2f, 10.5f), 10);
}

TEST(GuestRules, AffinityIsKeptWithinZeroAndAHundredAndAHundredStays) {
    struct Case {
        float from, change, to;
    };
    // Results are held within the scale: 99.8 + 0.3 would be 100.1 and becomes 100, and 0.2 - 0.3
    // stops at 0. From 100 even a loss changes nothing.
    const Case cases[] = {{99.8f, 0.3f, 100}, {100, -1.5f, 100}, {100, 2.5f, 100}, {0.2f, -0.3f, 0},
                          {50, -1.5f, 48.5f}, {10, 2.5f, 12.5f}, {0, -0.5f, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AddLike(c.from, c.change), c.to) << c.from << " + " << c.change;
    EXPECT_FLOAT_EQ(LeaveLike(2.5f, std::nullopt), 2.5f);
    // The modifier is a percentage of the gain: 2.5 x 1.2 = 3.
    EXPECT_FLOAT_EQ(LeaveLike(2.5f, 20.f), 3.f);
    EXPECT_FLOAT_EQ(ExtraOrderChance(0.15f, std::nullopt), 15.f);
    // Here the modifier adds percentage points to the chance: 0.15 is 15 percent, and 5 more make
    // 20.
    EXPECT_FLOAT_EQ(ExtraOrderChance(0.15f, 5.f), 20.f);
}

TEST(GuestRules, WaitingLinesComeEveryTwelveSecondsOnceTheOrderIsOut) {
    // Only the whole seconds left are compared: 12.9 counts as 12 and is due, while 13.1 counts as
    // 13 and is not.
    EXPECT_TRUE(WaitingLineDue(true, 0.5f, 12.9f, false));
    EXPECT_TRUE(WaitingLineDue(true, 0.97f, 0.4f, false)) << "0 counts as a multiple";
    EXPECT_FALSE(WaitingLineDue(true, 0.5f, 13.1f, false));
    EXPECT_FALSE(WaitingLineDue(false, 0.5f, 12.5f, false)) << "still ordering";
    // 24 is a multiple of 12 as well, so it is the small share of the wait, 0.1, that holds the
    // line back.
    EXPECT_FALSE(WaitingLineDue(true, 0.1f, 24.5f, false)) << "too early in the wait";
    EXPECT_FALSE(WaitingLineDue(true, 0.5f, 12.5f, true)) << "already talking";
}

TEST(GuestRules, BubbleTexts) {
    EXPECT_EQ(LikeText(47.9f), "호감도 47%");
    EXPECT_EQ(CountLine("아무 맛이나 N개 주세요!", 7), "아무 맛이나 7개 주세요!");
    // The modifier shortens typing by a percentage: 2 seconds less 25 % is 1.5.
    EXPECT_FLOAT_EQ(TypingTime(2, 25.f), 1.5f);
    EXPECT_FLOAT_EQ(CharDelay(1.2f, 12, 0), 0.1f);
    // A fixed delay other than 0 replaces the computed one. With 0 the time is shared among the
    // characters, 1.2 / 12 = 0.1.
    EXPECT_FLOAT_EQ(CharDelay(1.2f, 12, 0.3f), 0.3f);
}

TEST(GuestRules, PanEffectsHitOnlyPansFreeOfThem) {
    eng::Random rng(9);
    std::vector<bool> hit(12, false);
    // Pans 0 and 5 already have the effect, which leaves ten to choose from, more than the four
    // asked for.
    hit[0] = hit[5] = true;
    std::vector<int> picked = PickPans(4, hit, rng);
    EXPECT_EQ(picked.size(), 4u);
    // The set drops repeats, so its size of 4 shows that no pan was picked twice.
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 4u);
    for (int p : picked) EXPECT_TRUE(p != 0 && p != 5);

    std::vector<bool> almost(12, true);
    almost[3] = false;
    // Four are asked for but one pan is free, so the list comes back shorter. Callers cannot count
    // on getting the number they asked for.
    EXPECT_EQ(PickPans(4, almost, rng), std::vector<int>{3}) << "only the free pan is hit";
}

}  // namespace
}  // namespace bs::guest
