/*
 * Works out treasure prices, costs and display texts from plain arguments, keeping no state
 * between calls. PowerText draws on the discount and number formatting here, so the value shown
 * for the pan comes from the same formula as its discount. Grades outside 1 to 4 and levels
 * without an upgrade yield empty or zero results instead of errors.
 */
#include "treasures/treasure_rules.h"

#include <fmt/format.h>

#include "core/links/treasures.h"
#include "grill/doneness.h"

namespace bs::treasure {

// The added part counts the full level, not the levels gained: with powerNum 50 and powerAddNum
// 10, level 1 gives 5 and level 2 gives 7.
float DrawDiscount(const Treasure& record, int level) {
    if (level >= 2) return record.powerNum / 10.f + (record.powerAddNum / 10.f) * static_cast<float>(level);
    return record.powerNum / 10.f;
}

std::string FloatText(float value) {
    if (value == 0) return "0";  // also -0
    return fmt::format("{:.7g}", value);
}

namespace {
void ReplaceAll(std::string& text, char placeholder, const std::string& by) {
    std::string out;
    out.reserve(text.size());
    // One pass into a new string, so inserted text is never searched again.
    for (char c : text) {
        if (c == placeholder) out += by;
        else out += c;
    }
    text = std::move(out);
}
}  // namespace

std::string PowerText(const Treasure& record, int k, int level) {
    std::string text = record.powerStr;
    if (level < 1) level = 1;
    // B first: the digits put in for it can hold no "N".
    if (k == kGoldenPan) ReplaceAll(text, 'B', FloatText(DrawDiscount(record, level)));
    ReplaceAll(text, 'N', FloatText(Power(record, level)));
    return text;
}

std::string TileName(std::string_view name) {
    std::string out(name);
    const std::string from = "의 ";
    // Both strings have the same byte length, so positions stay valid while replacing.
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 1))
        out.replace(at, from.size(), "의\n");
    return out;
}

namespace {
struct GradeLook {
    std::string_view name, color, label;
};
constexpr GradeLook kGrades[4] = {
    {"운명", "F39814", "f39814"},
    {"인연", "6427B4", "6427b4"},
    {"선택", "4772F1", "4772f1"},
    {"시작", "287949", "287949"},
};
}  // namespace

std::string_view GradeColor(int grade) { return grade >= 1 && grade <= 4 ? kGrades[grade - 1].color : ""; }
std::string_view GradeName(int grade) { return grade >= 1 && grade <= 4 ? kGrades[grade - 1].name : ""; }

std::string GradeLabel(int grade) {
    if (grade < 1 || grade > 4) return "";
    const GradeLook& g = kGrades[grade - 1];
    return fmt::format("<color=#{}> {} </color>", g.label, g.name);
}

int MaxLevelMileage(int grade) {
    constexpr int kMile[4] = {10, 5, 3, 1};
    return grade >= 1 && grade <= 4 ? kMile[grade - 1] : 0;
}

int DiscountedGoldPrice(int basePrice, std::optional<float> discount) {
    if (!discount) return basePrice;
    float p = static_cast<float>(basePrice);
    // The discount is truncated, not the price, so fractions favour the seller: 12.5 percent off
    // 100 takes 12 and leaves 88.
    return basePrice - TruncToInt(*discount / 100.f * p);
}

int BatchPrice(int onePrice, int count) { return count == 10 ? onePrice * 9 : onePrice * count; }

UpgradeBand Band(int level) {
    // Fields start at zero, so levels outside the bands report no upgrade through Exists.
    UpgradeBand b;
    if (level >= 1 && level <= 30) {
        b.pieces = 1;
        b.gold = level * 25;
    } else if (level >= 31 && level <= 60) {
        b.pieces = 2;
        b.gold = level * 26;
    } else if (level >= 61 && level <= 90) {
        b.pieces = 3;
        // Multiplying before dividing keeps the whole-number result: level 61 gives 1647 / 100, so
        // 16. At level 91 the next band asks 25 royal gold or 254 mileage.
        b.royal = level * 27 / 100;
    } else if (level >= 91 && level < kMaxLevel) {
        b.pieces = 4;
        b.royal = level * 28 / 100;
        b.mileage = level * 28 / 10;
    }
    return b;
}

bool AdDrawStillUsed(std::optional<int> storedDate, int storedMonth, int storedDay, int todayYear, int todayMonth,
                     int todayDay) {
    if (storedDate) return DateNumber(todayYear, todayMonth, todayDay) <= *storedDate;
    return !(todayMonth > storedMonth || todayDay > storedDay);
}

}  // namespace bs::treasure
