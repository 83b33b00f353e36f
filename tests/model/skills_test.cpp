// The skill points on their own: what a saved record becomes when loaded, and the
// rule that a point is never lost: spent from the pool, taken back only when it
// fits, bought only when the pool holds every point of the purchase.

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Skills;
using Box = Skills::Box;

// Checks how skill points move between the pool, five skills and the trade boxes. The pool holds 0
// to 25 points and a skill 0 to 10, and a box's bought count is limited by the size given for it
// here. Load and AddToPool bring values into range, whereas Spend, TakeBack, Reset, ResetAll and
// Buy refuse a move that does not fit and leave everything as it was.
constexpr std::array<int, Skills::kBoxCount> kSizes{10, 8, 5};

/// A stall's skills with `pool` points unspent and these points in the skills.
Skills With(int pool, std::array<int, Skills::kCount> points = {}) {
    // Going through Load means the arguments are clamped too, so a case should pass values already
    // in range if it needs them exactly. The empty braces mean nothing bought from any box.
    Skills s;
    s.Load(pool, points, {}, kSizes);
    return s;
}

TEST(Skills, ASavedRecordIsBroughtBackIntoTheGamesRanges) {
    struct Case {
        const char* what;
        int pool;
        std::array<int, Skills::kCount> points;
        std::array<int, Skills::kBoxCount> bought;
        int poolAfter;
        std::array<int, Skills::kCount> pointsAfter;
        std::array<int, Skills::kBoxCount> boughtAfter;
    };
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    // In the second case each box stops at its own size: 11, 500 and 6 become 10, 8 and 5. The
    // int's extremes check that the limits hold for any saved number.
    const Case cases[] = {
        {"as saved", 7, {1, 0, 10, 3, 2}, {2, 8, 5}, 7, {1, 0, 10, 3, 2}, {2, 8, 5}},
        {"too many", 99, {12, 11, 10, 0, big}, {11, 500, 6}, 25, {10, 10, 10, 0, 10}, {10, 8, 5}},
        {"below zero", -1, {-3, 0, small, 1, 0}, {-4, 0, small}, 0, {0, 0, 0, 1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Skills s;
        s.Load(c.pool, c.points, c.bought, kSizes);
        EXPECT_EQ(s.Pool(), c.poolAfter) << c.what;
        EXPECT_EQ(s.AllPoints(), c.pointsAfter) << c.what;
        for (int b = 0; b < Skills::kBoxCount; ++b)
            EXPECT_EQ(s.Bought(static_cast<Box>(b)), c.boughtAfter[static_cast<size_t>(b)]) << c.what << ", box " << b;
    }
    const Skills fresh;
    EXPECT_EQ(fresh.Pool(), 0) << "a new stall has no points";
    EXPECT_FALSE(fresh.HardCore());
}

TEST(Skills, SpendingMovesOnePointFromThePoolUpToTenPerSkill) {
    Skills s = With(12);
    // Ten of the twelve points go into skill 0. The eleventh is refused by the skill's limit,
    // since the pool still has 2.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(s.Spend(0)) << i;
    EXPECT_FALSE(s.Spend(0)) << "the eleventh point is refused";
    EXPECT_EQ(s.Points(0), 10);
    EXPECT_EQ(s.Pool(), 2);
    EXPECT_TRUE(s.Spend(4));
    EXPECT_TRUE(s.HardCore()) << "one point in the hard-core skill makes every day hard";
    EXPECT_TRUE(s.Spend(1));
    // Here the skill has room, 1 of 10, and it is the empty pool that refuses.
    EXPECT_FALSE(s.Spend(1)) << "the pool is empty";
    EXPECT_EQ(s.Points(1), 1);
    for (int k : {-1, Skills::kCount}) {
        // The pool holds points, so the refusal can only come from the skill number.
        Skills t = With(3);
        EXPECT_FALSE(t.Spend(k)) << "not a skill: " << k;
        EXPECT_EQ(t.Pool(), 3);
        EXPECT_EQ(t.Points(k), 0);
    }
}

TEST(Skills, TakenBackPointsReturnOnlyWhenTheyFitInThePool) {
    struct Case {
        const char* what;
        int pool, inSkill, takeBack;
        bool done;
        int poolAfter, inSkillAfter;
    };
    // 22 + 3 is exactly 25 and is accepted; 23 + 3 is 26 and is refused whole, not cut down to the
    // 2 that fit. A negative count must be refused as well, or taking back -2 would move points
    // from the pool into the skill without Spend's checks.
    const Case cases[] = {
        {"one point", 4, 3, 1, true, 5, 2},
        {"all of them", 4, 3, 3, true, 7, 0},
        {"up to the cap exactly", 22, 3, 3, true, 25, 0},
        {"one past the cap", 23, 3, 3, false, 23, 3},
        {"a full pool", 25, 3, 1, false, 25, 3},
        {"more than the skill has", 0, 2, 3, false, 0, 2},
        {"nothing", 0, 2, 0, false, 0, 2},
        {"a negative count", 5, 2, -2, false, 5, 2},
    };
    for (const Case& c : cases) {
        Skills s = With(c.pool, {0, 0, c.inSkill, 0, 0});
        EXPECT_EQ(s.TakeBack(2, c.takeBack), c.done) << c.what;
        EXPECT_EQ(s.Pool(), c.poolAfter) << c.what;
        EXPECT_EQ(s.Points(2), c.inSkillAfter) << c.what;
    }
    // Resetting skill 4 brings the pool from 21 to 23, so the 3 points of skill 0 would then make
    // 26.
    Skills s = With(21, {3, 0, 0, 0, 2});
    EXPECT_TRUE(s.Reset(4));
    EXPECT_EQ(s.Pool(), 23);
    EXPECT_FALSE(s.Reset(0)) << "three more would pass the cap";
    EXPECT_EQ(s.Points(0), 3);
}

TEST(Skills, ResettingAllTakesEveryPointBackOrNone) {
    struct Case {
        int pool;
        std::array<int, Skills::kCount> points;
        bool done;
        int poolAfter;
    };
    // The points add up to 10: a pool of 15 reaches 25 and takes them all, while 16 would reach 26
    // and takes none. With no points to return the answer is false.
    for (const Case& c : {Case{15, {3, 0, 2, 1, 4}, true, 25}, Case{16, {3, 0, 2, 1, 4}, false, 16},
                          Case{5, {}, false, 5}}) {
        Skills s = With(c.pool, c.points);
        EXPECT_EQ(s.ResetAll(), c.done) << c.pool;
        EXPECT_EQ(s.Pool(), c.poolAfter) << c.pool;
        const std::array<int, Skills::kCount> none{};
        EXPECT_EQ(s.AllPoints(), c.done ? none : c.points) << c.pool;
    }
}

TEST(Skills, ThePoolStaysWithinZeroAndTwentyFive) {
    struct Case {
        int pool, add, after;
    };
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    // 25 plus the largest int does not fit in an int, so the sum has to be limited without
    // overflowing on the way.
    for (Case c : {Case{3, 4, 7}, Case{20, 9, 25}, Case{3, -5, 0}, Case{25, big, 25}, Case{2, small, 0}}) {
        Skills s = With(c.pool);
        s.AddToPool(c.add);
        EXPECT_EQ(s.Pool(), c.after) << c.pool << " + " << c.add;
    }
}

TEST(Skills, APurchaseFromTheTradeBoxesIsGrantedWholeOrNotAtAll) {
    struct Case {
        const char* what;
        int pool;
        std::array<int, Skills::kBoxCount> n;
        bool done;
    };
    // The first three purchases are 6 points each, giving 16, 25 and a refused 26. The last adds
    // up to 2 and would fit, so its negative count alone is the reason to refuse it.
    const Case cases[] = {
        {"from every box", 10, {1, 2, 3}, true},
        {"filling the pool exactly", 19, {0, 6, 0}, true},
        {"one past the cap", 20, {2, 2, 2}, false},
        {"a negative count", 5, {3, -1, 0}, false},
    };
    for (const Case& c : cases) {
        Skills s;
        // One point already bought from each box shows that a purchase adds to the counts instead
        // of replacing them. No case goes past a box's size.
        s.Load(c.pool, {}, {1, 1, 1}, kSizes);
        EXPECT_EQ(s.Buy(c.n), c.done) << c.what;
        const int sum = c.n[0] + c.n[1] + c.n[2];
        EXPECT_EQ(s.Pool(), c.done ? c.pool + sum : c.pool) << c.what;
        for (int b = 0; b < Skills::kBoxCount; ++b)
            EXPECT_EQ(s.Bought(static_cast<Box>(b)), c.done ? 1 + c.n[static_cast<size_t>(b)] : 1) << c.what << ", box " << b;
    }
}

}  // namespace
