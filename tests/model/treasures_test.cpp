// The treasure collection on its own: what a draw does to it at each state, what
// an upgrade takes, and a saved collection read back into range.

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "model/stall.h"

namespace {

using bs::model::Treasures;
using Gain = Treasures::Gain;
// Serves both as the size of the arrays handed to Load and as the first number past the end, since
// treasures run from 0 to kN - 1.
constexpr int kN = Treasures::kCount;

/// A collection holding only treasure 4, at `level` with `pieces`.
Treasures WithFour(int level, int pieces) {
    Treasures t;
    std::array<int, kN> levels{}, piecesArr{};
    levels[4] = level;
    piecesArr[4] = pieces;
    // The ownership marks are all left false. Load takes a level above 0 as owned, so only the
    // level decides here: level 0 gives a treasure that is not owned yet but keeps its pieces.
    t.Load({}, levels, piecesArr);
    return t;
}

TEST(Treasures, ANewStallOwnsNothingAndNoNumberOutsideTheTwelveIsATreasure) {
    bs::model::Stall stall;
    Treasures& t = stall.treasures;
    for (int k = 0; k < kN; ++k) {
        EXPECT_FALSE(t.Owned(k)) << k;
        EXPECT_EQ(t.Level(k), 0) << k;
        EXPECT_EQ(t.Pieces(k), 0) << k;
    }
    EXPECT_FALSE(t.AdDrawUsed());
    // The nearest number outside at each end. Own answers Gain::Max for them, the same as for a
    // treasure at the top, so the gain alone does not tell the two apart.
    for (int k : {-1, kN}) {
        EXPECT_EQ(t.Own(k), Gain::Max) << "not a treasure: " << k;
        EXPECT_FALSE(t.RaiseLevel(k)) << k;
        EXPECT_EQ(t.Level(k), 0) << k;
    }
    EXPECT_EQ(t.OwnedArr(), (std::array<bool, kN>{})) << "nothing was owned by the numbers outside";
}

TEST(Treasures, ADrawOwnsANewTreasureAddsAPieceBelowTheTopAndNothingAtIt) {
    struct Case {
        const char* what;
        int level, pieces;
        Gain gain;
        int levelAfter, piecesAfter;
    };
    // A first draw gives level 1 and no piece, so 2 pieces kept from a record stay 2. A count
    // already at the int's maximum stays there instead of overflowing, and the draw still answers
    // Gain::Piece.
    const Case cases[] = {
        {"not owned", 0, 0, Gain::New, 1, 0},
        {"not owned, with pieces kept from a record", 0, 2, Gain::New, 1, 2},
        {"owned at level 1", 1, 0, Gain::Piece, 1, 1},
        {"one below the top", 119, 6, Gain::Piece, 119, 7},
        {"at the top", 120, 3, Gain::Max, 120, 3},
        {"pieces at the int's edge", 5, std::numeric_limits<int>::max(), Gain::Piece, 5,
         std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        Treasures t = WithFour(c.level, c.pieces);
        EXPECT_EQ(t.Own(4), c.gain) << c.what;
        EXPECT_EQ(t.Level(4), c.levelAfter) << c.what;
        EXPECT_TRUE(t.Owned(4)) << c.what;
        EXPECT_EQ(t.Pieces(4), c.piecesAfter) << c.what;
        EXPECT_FALSE(t.Owned(3)) << c.what << ": the neighbours stay as they were";
    }
}

TEST(Treasures, AnUpgradeRaisesOneLevelForItsPiecesOrChangesNothing) {
    struct Case {
        const char* what;
        int level, pieces, cost;
        bool raised;
        int levelAfter, piecesAfter;
    };
    // A raise takes exactly the cost: 3 pieces less a cost of 1 leave 2 at level 31. A refusal
    // leaves level and pieces alike untouched, and a cost of -2 is refused because taking it away
    // would add 2 pieces.
    const Case cases[] = {
        {"enough pieces", 30, 3, 1, true, 31, 2},
        {"exactly the pieces", 90, 4, 4, true, 91, 0},
        {"one piece short", 61, 2, 3, false, 61, 2},
        {"one below the top", 119, 4, 4, true, 120, 0},
        {"at the top", 120, 9, 1, false, 120, 9},
        {"not owned", 0, 5, 1, false, 0, 5},
        {"a negative cost gives no pieces", 10, 0, -2, false, 10, 0},
    };
    for (const Case& c : cases) {
        Treasures t = WithFour(c.level, c.pieces);
        // The cost is handed in, so these cases do not depend on the upgrade bands: level 30 is
        // raised for whatever the case names.
        EXPECT_EQ(t.RaiseLevel(4, c.cost), c.raised) << c.what;
        EXPECT_EQ(t.Level(4), c.levelAfter) << c.what;
        EXPECT_EQ(t.Pieces(4), c.piecesAfter) << c.what;
    }
}

TEST(Treasures, ASavedCollectionAtOddsWithItselfIsReadAsTheNearestOneThatCanExist) {
    struct Case {
        const char* what;
        bool owned;
        int level, pieces;
        int levelAfter, piecesAfter;
    };
    // Load brings the level into 0 to 120 and lifts it to 1 when the treasure is marked owned, so
    // -3 becomes 1 with the mark and 0 without it. Pieces below 0 become 0.
    const Case cases[] = {
        {"owned at level 0", true, 0, 3, 1, 3},
        {"a level but not marked owned", false, 7, 0, 7, 0},
        {"negative pieces", true, 2, -4, 2, 0},
        {"a level past the top", true, 500, 1, 120, 1},
        {"a negative level", false, -3, 0, 0, 0},
        {"a negative level marked owned", true, -3, 0, 1, 0},
        {"nothing", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::array<bool, kN> owned{};
        std::array<int, kN> levels{}, pieces{};
        owned[9] = c.owned;
        levels[9] = c.level;
        pieces[9] = c.pieces;
        Treasures t;
        t.Load(owned, levels, pieces);
        EXPECT_EQ(t.Level(9), c.levelAfter) << c.what;
        // After Load, owned and a level above 0 mean the same thing, whichever of the two the
        // record had wrong.
        EXPECT_EQ(t.Owned(9), c.levelAfter > 0) << c.what;
        EXPECT_EQ(t.OwnedArr()[9], c.levelAfter > 0) << c.what << ": the record written back agrees";
        EXPECT_EQ(t.Pieces(9), c.piecesAfter) << c.what;
    }
}

}  // namespace
