// The fillings on their own: what a new game owns, what buying and upgrading do,
// and the filling in hand.

#include <array>

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Fillings;

// Covers how fillings are owned, levelled and held in hand, beginning with a new stall that has
// filling 0 at level 1. Owning and level are stored side by side and can disagree after a load, so
// buying has to settle both. Numbers outside 0 to kCount - 1 are accepted by the calls but read as
// not owned and change nothing.
TEST(Fillings, ANewStallOwnsTheFirstFillingAtLevelOneAndHasItInHand) {
    const bs::model::Stall stall;
    const Fillings& f = stall.fillings;
    EXPECT_TRUE(f.Owned(0));
    EXPECT_EQ(f.Level(0), 1);
    EXPECT_EQ(f.OwnedInARow(), 1);
    EXPECT_EQ(f.InHand(), 0);
    for (int k = 1; k < Fillings::kCount; ++k) {
        EXPECT_FALSE(f.Owned(k)) << k;
        EXPECT_EQ(f.Level(k), 0) << k;
    }
    for (int k : {-1, Fillings::kCount}) {
        EXPECT_FALSE(f.Owned(k)) << "not a filling: " << k;
        EXPECT_EQ(f.Level(k), 0) << "not a filling: " << k;
    }
}

TEST(Fillings, BuyingOwnsAFillingOnceAndGivesAnOwnedOneAtLevelZeroItsFirstLevel) {
    struct Case {
        const char* what;
        bool owned;
        int level;
        bool bought;
        int levelAfter;
    };
    const Case cases[] = {
        {"never owned", false, 0, true, 1},
        {"owned at level 0 (an old save)", true, 0, true, 1},
        {"a level below zero in the save", false, -3, true, 1},
        {"owned with a level", true, 4, false, 4},
        {"a level kept but not owned", false, 2, true, 3},
    };
    for (const Case& c : cases) {
        Fillings f;
        // The braces set element 0 only; the rest start as false here and as 0 in the levels.
        // Filling 5 is then the one slot a case varies.
        std::array<bool, Fillings::kCount> owned{true};
        std::array<int, Fillings::kCount> levels{1};
        owned[5] = c.owned;
        levels[5] = c.level;
        f.Load(owned, levels);
        EXPECT_EQ(f.Buy(5), c.bought) << c.what;
        EXPECT_TRUE(f.Owned(5)) << c.what;
        EXPECT_EQ(f.Level(5), c.levelAfter) << c.what;
        EXPECT_EQ(f.Level(4), 0) << c.what << ": the neighbours stay as they were";
    }
    Fillings f;
    EXPECT_FALSE(f.Buy(Fillings::kCount)) << "not a filling";
}

TEST(Fillings, OwnedInARowStopsAtTheFirstGap) {
    Fillings f;
    EXPECT_TRUE(f.Buy(1));
    // Buying 3 before 2 leaves 0, 1 and 3 owned, so the run counts 2. Buying 2 closes the gap and
    // the run jumps to 4, because filling 3 was already there.
    EXPECT_TRUE(f.Buy(3));
    EXPECT_EQ(f.OwnedInARow(), 2) << "filling 2 is the next the shop sells";
    EXPECT_TRUE(f.Buy(2));
    EXPECT_EQ(f.OwnedInARow(), 4);
    // With no gap left the count has to end at kCount rather than look for one more filling.
    for (int k = 0; k < Fillings::kCount; ++k) f.SetOwned(k, true);
    EXPECT_EQ(f.OwnedInARow(), Fillings::kCount);
}

TEST(Fillings, AnUpgradeRaisesOneLevelUpToTheMaximum) {
    Fillings f;
    f.SetLevel(0, 118);
    f.RaiseLevel(0, 120);
    EXPECT_EQ(f.Level(0), 119);
    f.RaiseLevel(0, 120);
    f.RaiseLevel(0, 120);
    EXPECT_EQ(f.Level(0), 120) << "held at the maximum";
    f.RaiseLevel(Fillings::kCount, 120);  // not a filling: nothing happens
    EXPECT_EQ(f.Level(0), 120);
}

TEST(Fillings, OnlyAFillingCanBeInHand) {
    Fillings f;
    f.Choose(7);
    EXPECT_EQ(f.InHand(), 7);
    f.Choose(-1);
    f.Choose(Fillings::kCount);
    EXPECT_EQ(f.InHand(), 7) << "a number that is not a filling leaves the hand as it was";
}

}  // namespace
