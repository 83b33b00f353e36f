/*
 * Turns a treasure's static record into the texts and colours the screens show. PowerText fills
 * the placeholders in the record's text with numbers computed for a level and written by
 * FloatText, and the grade functions look up one table by grade number. No state is kept between
 * calls.
 */
#include "treasures/treasure_rules.h"

#include <fmt/format.h>

#include "core/links/treasures.h"

namespace bs::treasure {

float DrawDiscount(const Treasure& record, int level) {
    return model::treasure::DrawDiscount(record.powerNum, record.powerAddNum, level);
}

std::string FloatText(float value) {
    if (value == 0) return "0";  // also -0
    // Seven digits hide the rounding of a float: 0.7f is stored as slightly less than 0.7 and
    // still comes out as "0.7".
    return fmt::format("{:.7g}", value);
}

namespace {
void ReplaceAll(std::string& text, char placeholder, const std::string& by) {
    std::string out;
    out.reserve(text.size());
    // One pass into a new string, so text that was put in is not searched again.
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
    // Both strings have the same length in bytes, so replacing shifts nothing after it and the
    // search can resume at the next byte.
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 1))
        out.replace(at, from.size(), "의\n");
    return out;
}

namespace {
// The views point at string literals, so what GradeColor and GradeName return stays valid after
// the call.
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

// Grades count from 1 and the table from 0: grade 4 reads kGrades[3], while 0 and 5 give an empty
// view.
std::string_view GradeColor(int grade) { return grade >= 1 && grade <= 4 ? kGrades[grade - 1].color : ""; }
std::string_view GradeName(int grade) { return grade >= 1 && grade <= 4 ? kGrades[grade - 1].name : ""; }

std::string GradeLabel(int grade) {
    if (grade < 1 || grade > 4) return "";
    const GradeLook& g = kGrades[grade - 1];
    return fmt::format("<color=#{}> {} </color>", g.label, g.name);
}

}  // namespace bs::treasure
