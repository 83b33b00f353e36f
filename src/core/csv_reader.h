#pragma once
// The data tables are CSV text resources. The first line holds the column names;
// every further line is a row, returned as a map from column name to a typed cell.
//
// Splitting follows the tables' own rules, so they can be edited in any
// spreadsheet: a comma splits only outside double quotes; a cell loses its
// leading and trailing quote characters; a backslash followed by "n" becomes a
// line break; a line that is blank or starts with a comma is not a row.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bs {

/// An integer if the cell reads as a 32-bit int, else a float if it reads as a
/// decimal number ("." as decimal point), else the text.
using CsvValue = std::variant<int, float, std::string>;
using CsvRow = std::map<std::string, CsvValue, std::less<>>;

class CSVReader {
public:
    /// Loads the text resource at `path` ("Csv/Burn/Burn_data") and parses it.
    /// A missing resource gives the empty list.
    static std::vector<CsvRow> Read(std::string_view path);

    /// Parses table text. `lineNumbers`, when given, receives the 1-based text line
    /// of each returned row (for messages that point into the file).
    static std::vector<CsvRow> Parse(std::string_view text, std::vector<int>* lineNumbers = nullptr);

    /// Lines of the text; a line break is "\r\n", "\n\r", "\n" or "\r", tried in that
    /// order at each position. A text ending in a break ends with an empty line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    /// Cells of one line: a comma splits when an even number of double quotes
    /// follows it up to the end of the line.
    static std::vector<std::string_view> SplitCells(std::string_view line);
    /// Trims the quotes, turns "\n" into a line break and types the cell.
    static CsvValue ReadCell(std::string_view raw);
    /// The cell as text; numbers in their plain shortest form ("7", "1.5").
    static std::string CellText(const CsvValue& cell);
};

}  // namespace bs
