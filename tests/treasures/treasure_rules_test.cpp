// The treasures' arithmetic on its own: the power value at the level edges, the
// golden pan mould's second value and the texts that show both, the tile's line
// break, the draw prices, the upgrade bands and the ad draw's date rule.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/links/treasures.h"
#include "treasures/treasure_rules.h"

namespace bs::treasure {
namespace {

// Fills in just the two numbers and the text; every other field keeps its default. With the
// default text "+N", PowerText gives a plus sign and the number, which can be compared directly
// with FloatText.
Treasure Record(float power, float add, std::string text = "+N") {
    Treasure r;
    r.powerNum = power;
    r.powerAddNum = add;
    r.powerStr = std::move(text);
    return r;
}

// Level 1 is the bare base, while from level 2 the whole level multiplies the step. With base 1
// and step 0.1, level 2 gives 1 + 2 x 0.1 = 1.2 rather than 1.1, and level 120 gives 1 + 12 = 13.
TEST(TreasureRules, ThePowerIsTheBaseAtLevelOneAndAddsLevelTimesTheStepFromLevelTwo) {
    const Treasure r = Record(1, 0.1f);
    struct Case { int level; float v; };
    for (Case c : {Case{1, 1}, Case{2, 1.2f}, Case{3, 1.3f}, Case{120, 13}}) {
        EXPECT_FLOAT_EQ(Power(r, c.level), c.v) << "level " << c.level;
        // The expected text is made from the literal, not from Power's result, so rounding noise
        // in the computed sum would show up as a different string.
        EXPECT_EQ(PowerText(r, 0, c.level), "+" + FloatText(c.v));
    }
    EXPECT_EQ(PowerText(r, 0, 2), "+1.2") << "no float noise in the text";
    EXPECT_EQ(PowerText(r, 0, 120), "+13");
}

TEST(TreasureRules, NumbersInTextsHaveNoTrailingZerosAndUpToSevenDigits) {
    struct Case { float v; const char* text; };
    // 0.6f is stored as slightly more than 0.6, so its text has to be rounded to come out clean.
    // 1234567 needs all seven digits; with six it would be rounded.
    for (Case c : {Case{7, "7"}, Case{0.7f, "0.7"}, Case{13.5f, "13.5"}, Case{0.6f, "0.6"}, Case{2.875f, "2.875"},
                   Case{0, "0"}, Case{1234567, "1234567"}})
        EXPECT_EQ(FloatText(c.v), c.text);
}

TEST(TreasureRules, TheGoldenMouldShowsBExactlyAndNInTheSameText) {
    // The table's golden pan mould: 6 at level 1, +0.125 a level.
    const Treasure mould = Record(6, 0.125f, "모든 붕어빵 가격 +N%\n골드 뽑기 가격 -B%");
    // B is a tenth of the power at the same level: 6 / 10 = 0.6 at level 1, and (6 + 2 x 0.125) /
    // 10 = 0.625 at level 2.
    EXPECT_FLOAT_EQ(DrawDiscount(mould, 1), 0.6f);
    EXPECT_FLOAT_EQ(DrawDiscount(mould, 2), 0.625f);
    EXPECT_EQ(PowerText(mould, kGoldenPan, 1), "모든 붕어빵 가격 +6%\n골드 뽑기 가격 -0.6%")
        << "level 1 shows B as it is, not rounded";
    EXPECT_EQ(PowerText(mould, kGoldenPan, 2), "모든 붕어빵 가격 +6.25%\n골드 뽑기 가격 -0.625%");
    // The index passed in decides whether B is filled, not the record: the same record under index
    // 3 gets its N replaced and keeps the letter B.
    EXPECT_EQ(PowerText(mould, 3, 1), "모든 붕어빵 가격 +6%\n골드 뽑기 가격 -B%") << "only the mould has a B";
}

TEST(TreasureRules, ATwoWordNameBreaksAfterItsPossessive) {
    // The space itself becomes the line break. A two-word name without the possessive ending and a
    // three-word name both stay on one line.
    EXPECT_EQ(TileName("행운의 복주머니"), "행운의\n복주머니");
    EXPECT_EQ(TileName("슈퍼 프로틴"), "슈퍼 프로틴");
    EXPECT_EQ(TileName("미니 붕어빵 팬"), "미니 붕어빵 팬");
}

TEST(TreasureRules, GradesHaveTheirNamesColoursAndShowLabels) {
    EXPECT_EQ(GradeLabel(1), "<color=#f39814> 운명 </color>");
    EXPECT_EQ(GradeLabel(4), "<color=#287949> 시작 </color>");
    EXPECT_EQ(GradeColor(2), "6427B4");
    // Grades run from 1 to 4. A number outside them gives an empty text or zero mileage.
    EXPECT_EQ(GradeColor(0), "");
    EXPECT_EQ(GradeLabel(5), "");
    EXPECT_EQ(MaxLevelMileage(1), 10);
    EXPECT_EQ(MaxLevelMileage(2), 5);
    EXPECT_EQ(MaxLevelMileage(3), 3);
    EXPECT_EQ(MaxLevelMileage(4), 1);
    EXPECT_EQ(MaxLevelMileage(0), 0);
}

TEST(TreasureRules, GoldDrawPricesTakeTheMouldsDiscountAndTenCostNine) {
    // Base 1,000 and a mould of power 10 at level 1: B = 1, one draw 990, ten 8,910.
    const Treasure mould = Record(10, 0);
    const int one = DiscountedGoldPrice(1000, DrawDiscount(mould, 1));
    EXPECT_EQ(one, 990);
    // Ten draws cost nine times the single price, 9 x 990 = 8,910. Smaller batches pay for each
    // draw, so three cost 2,970.
    EXPECT_EQ(BatchPrice(one, 10), 8910);
    EXPECT_EQ(BatchPrice(one, 9), 8910) << "nine cost nine as well";
    EXPECT_EQ(BatchPrice(one, 3), 2970);
    EXPECT_EQ(DiscountedGoldPrice(5000, std::nullopt), 5000);
    EXPECT_EQ(DiscountedGoldPrice(5000, 0.6f), 4970);
}

TEST(TreasureRules, TicketsPayOnlyWhenThereAreEnoughForEveryDraw) {
    EXPECT_FALSE(TicketMode(9, 10));
    EXPECT_TRUE(TicketMode(10, 10));
    EXPECT_TRUE(TicketMode(1, 1));
    EXPECT_FALSE(TicketMode(0, 1));
    // -3 is greater than -5, so comparing the two counts alone would let this pass.
    EXPECT_FALSE(TicketMode(-3, -5)) << "a broken count of tickets never pays";
}

TEST(TreasureRules, UpgradeBandsChangeAtTheirEdges) {
    struct Case { int level, pieces, gold, royal, mileage; };
    // The rows sit on both sides of each band edge. Gold is level x 25 up to 30 (30 x 25 = 750),
    // then level x 26 up to 60 (31 x 26 = 806). Royal and mileage prices drop their fraction: 91 x
    // 28 / 100 = 25.48 becomes 25. Levels 0 and 120 have no band, so everything is zero.
    for (Case c : {Case{1, 1, 25, 0, 0}, Case{30, 1, 750, 0, 0}, Case{31, 2, 806, 0, 0}, Case{60, 2, 1560, 0, 0},
                   Case{61, 3, 0, 16, 0}, Case{90, 3, 0, 24, 0}, Case{91, 4, 0, 25, 254}, Case{119, 4, 0, 33, 333},
                   Case{120, 0, 0, 0, 0}, Case{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        UpgradeBand b = Band(c.level);
        EXPECT_EQ(b.pieces, c.pieces);
        EXPECT_EQ(b.gold, c.gold);
        EXPECT_EQ(b.royal, c.royal);
        EXPECT_EQ(b.mileage, c.mileage);
        EXPECT_EQ(b.Exists(), c.pieces > 0);
    }
}

TEST(TreasureRules, TheAdDrawComesBackOnAnyLaterDateAlsoAcrossTheYear) {
    const int used = DateNumber(2026, 12, 31);
    // The stored date number decides when there is one; month and day count only when it is empty.
    // The year matters in the second row: by month and day alone, 1 January would look earlier
    // than 31 December.
    struct Case { std::optional<int> stored; int month, day, y, m, d; bool stillUsed; const char* why; };
    for (Case c : {Case{used, 12, 31, 2026, 12, 31, true, "the same day"},
                   Case{used, 12, 31, 2027, 1, 1, false, "new year's day is a later date"},
                   Case{DateNumber(2026, 5, 20), 5, 20, 2026, 5, 21, false, "the next day"},
                   Case{DateNumber(2026, 5, 20), 5, 20, 2026, 5, 19, true, "a clock set back"},
                   // A record of an older version holds month and day only.
                   Case{std::nullopt, 5, 20, 2026, 5, 21, false, "old record, later day"},
                   Case{std::nullopt, 5, 20, 2026, 6, 1, false, "old record, later month"},
                   Case{std::nullopt, 5, 20, 2026, 5, 20, true, "old record, same day"}}) {
        EXPECT_EQ(AdDrawStillUsed(c.stored, c.month, c.day, c.y, c.m, c.d), c.stillUsed) << c.why;
    }
}

}  // namespace
}  // namespace bs::treasure
