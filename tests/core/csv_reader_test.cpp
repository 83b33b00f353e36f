// The CSV reader: line breaks, the quoted-comma rule, cell clean-up and typing.

#include <gtest/gtest.h>

#include "core/csv_reader.h"

namespace bs {
namespace {

// Copies the pieces into strings of their own, so a result can be compared with a braced list and
// does not depend on the text it was cut from.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    for (auto l : CSVReader::SplitLines(text)) out.emplace_back(l);
    return out;
}

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> out;
    for (auto c : CSVReader::SplitCells(line)) out.emplace_back(c);
    return out;
}

using Strings = std::vector<std::string>;

// Two different break characters in a row make one break, two equal ones make two. A break at the
// very end still opens a last, empty line, and empty text is one empty line, not none.
TEST(CSVReader, LineBreaksAreCrLfLfCrLfOrCr) {
    struct Case { std::string text; Strings want; };
    for (const Case& c : std::vector<Case>{
             {"a\r\nb", {"a", "b"}},
             {"a\n\rb", {"a", "b"}},
             {"a\nb\rc", {"a", "b", "c"}},
             {"a\r\n\r\nb", {"a", "", "b"}},   // two CRLFs: an empty line between
             {"a\n\n\rb", {"a", "", "b"}},     // LF, then LF CR
             {"a\r\rb", {"a", "", "b"}},
             {"a\n", {"a", ""}},
             {"", {""}},
         }) {
        // PrintToString escapes the CR and LF, so a failing case stays readable.
        EXPECT_EQ(Lines(c.text), c.want) << testing::PrintToString(c.text);
    }
}

// A comma splits when an even number of quotes follows it. In "x, y",z the first comma has one
// quote after it and stays; the second has none and splits. The quotes remain in the cell here;
// ReadCell strips them.
TEST(CSVReader, ACommaSplitsOnlyOutsideQuotes) {
    struct Case { std::string line; Strings want; };
    for (const Case& c : std::vector<Case>{
             {"a,b,c", {"a", "b", "c"}},
             {"\"x, y\",z", {"\"x, y\"", "z"}},
             {"a,\"1,2,3\"", {"a", "\"1,2,3\""}},
             {",a,", {"", "a", ""}},
             {"\"a\",\"b,c\",d", {"\"a\"", "\"b,c\"", "d"}},
             // Only the number of quotes after a comma counts: one follows the first
             // comma (kept), none the second (splits).
             {"a,b\",c", {"a,b\"", "c"}},
         }) {
        EXPECT_EQ(Cells(c.line), c.want) << c.line;
    }
}

// A cell becomes an int if it fits one, else a float, else text. CellText writes the typed value
// back, so the original spelling is lost: 007 returns as 7 and 1.50 as 1.5.
TEST(CSVReader, CellsAreCleanedAndTyped) {
    struct Case { std::string raw; CsvValue want; std::string text; };
    for (const Case& c : std::vector<Case>{
             {"7", 7, "7"},
             {"007", 7, "7"},
             {"-12", -12, "-12"},
             {"1.50", 1.5f, "1.5"},
             {"0.65", 0.65f, "0.65"},
             {"100000.0", 100000.f, "100000"},
             {"2147483648", 2147483648.f, "2147483648"},  // beyond int: a float
             {"abc", std::string("abc"), "abc"},
             {"nan", std::string("nan"), "nan"},
             {"1,5", std::string("1,5"), "1,5"},
             {"\"x, y\"", std::string("x, y"), "x, y"},
             {"\"\"quoted\"\"", std::string("quoted"), "quoted"},
             {"one\\ntwo", std::string("one\ntwo"), "one\ntwo"},
             {"\"12\"", 12, "12"},
             {"", std::string(""), ""},
         }) {
        CsvValue v = CSVReader::ReadCell(c.raw);
        EXPECT_EQ(v, c.want) << c.raw;
        EXPECT_EQ(CSVReader::CellText(v), c.text) << c.raw;
    }
}

TEST(CSVReader, RowsMapHeaderNamesAndSkipBlankOrCommaLedLines) {
    std::vector<int> lines;
    auto rows = CSVReader::Parse(
        "name,price,note\r\n"
        "팥,100,\"sweet, warm\"\r\n"
        "\r\n"
        ",200,skipped\r\n"
        "치즈,1.50\r\n"
        "피자,3,x,extra,cells\r\n",
        &lines);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(lines, (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(rows[0].at("name"), CsvValue(std::string("팥")));
    EXPECT_EQ(rows[0].at("price"), CsvValue(100));
    EXPECT_EQ(rows[0].at("note"), CsvValue(std::string("sweet, warm")));
    EXPECT_EQ(rows[1].at("price"), CsvValue(1.5f));
    EXPECT_FALSE(rows[1].contains("note"));  // a short line lacks the last columns
    EXPECT_EQ(rows[2].size(), 3u);           // cells beyond the header are dropped
}

TEST(CSVReader, AHeaderAloneOrNothingGivesNoRows) {
    for (const char* text : {"", "a,b,c", "a,b,c\n"}) EXPECT_TRUE(CSVReader::Parse(text).empty()) << text;
}

}  // namespace
}  // namespace bs
