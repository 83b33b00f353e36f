// The treasures' rules on their own: the power value at the level edges, the
// golden pan mould's second value and the texts that show both, the tile's line
// break and the grades' looks. (The prices, the upgrade bands and the ad draw's
// date rule are tested with the stall's model.)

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

}  // namespace
}  // namespace bs::treasure
