/*
 * Turns CSV text into rows keyed by column name. Read loads the resource and hands its text to
 * Parse, which cuts it with SplitLines and SplitCells and types each cell with ReadCell; CellText
 * goes the other way. Lines and cells are views into the caller's text until ReadCell copies them,
 * so that text must outlive them, while the finished rows own their data.
 */
#include "core/csv_reader.h"

#include <charconv>
#include <cmath>

#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace bs {

namespace {

// Unlike std::isspace this does not depend on the locale and is defined for negative chars, such
// as bytes of UTF-8 text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Optional sign, then digits only; surrounding white space is allowed.
bool ParseInt(std::string_view s, int& out) {
    s = TrimSpace(s);
    // std::from_chars takes a leading minus but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Stopping before the end means the cell is more than an integer: "12a" and "1.5" fail here,
    // and so does 3000000000, which is too large for an int and becomes a float in ReadCell.
    return ec == std::errc() && p == s.data() + s.size();
}

// A finite decimal number with "." as the point and an optional exponent; words such
// as "nan" or "inf" stay text.
bool ParseFloat(std::string_view s, float& out) {
    s = TrimSpace(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        std::size_t len = 0;
        if (c == '\r') len = (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        else if (c == '\n') len = (i + 1 < text.size() && text[i + 1] == '\r') ? 2 : 1;
        if (len == 0) {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        i += len;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    // Walk from the end counting quotes, so each comma knows how many follow it.
    std::vector<std::size_t> splits;
    std::size_t quotesAfter = 0;
    // In a,"b,c",d the last comma has no quotes after it and splits, the one between b and c has
    // one and does not, and the first has two and splits.
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0) splits.push_back(i);
    }
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    // The positions were found from right to left, so walking them backwards gives the cells in
    // reading order.
    for (auto it = splits.rbegin(); it != splits.rend(); ++it) {
        cells.push_back(line.substr(start, *it - start));
        start = *it + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

CsvValue CSVReader::ReadCell(std::string_view raw) {
    while (!raw.empty() && raw.front() == '"') raw.remove_prefix(1);
    while (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += raw[i];
        }
    }
    int n = 0;
    // The integer test must come first, since "5" would pass as a float too. The quotes are
    // already gone here, so a quoted "12" also becomes a number.
    if (ParseInt(text, n)) return n;
    float f = 0;
    if (ParseFloat(text, f)) return f;
    return text;
}

std::string CSVReader::CellText(const CsvValue& cell) {
    if (const int* i = std::get_if<int>(&cell)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&cell)) {
        // Fixed notation, shortest digits that read back as the same float: 1.50
        // gives "1.5" and 100000.0 gives "100000", never "1e+05".
        char buf[128];
        auto res = std::to_chars(buf, buf + sizeof buf, *f, std::chars_format::fixed);
        if (res.ec == std::errc()) return std::string(buf, res.ptr);
        return std::to_string(*f);
    }
    return std::get<std::string>(cell);
}

std::vector<CsvRow> CSVReader::Parse(std::string_view text, std::vector<int>* lineNumbers) {
    std::vector<CsvRow> rows;
    if (lineNumbers) lineNumbers->clear();
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    std::vector<std::string_view> header = SplitCells(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string_view> cells = SplitCells(lines[l]);
        // Tested on the raw cell, before its quotes are trimmed, so a line starting with a quoted
        // empty cell still counts as a row.
        if (cells.empty() || cells[0].empty()) continue;
        CsvRow row;
        // A short line leaves its last columns out of the map instead of giving them empty cells;
        // cells beyond the header are dropped. If two columns share a name, the later one wins.
        for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j)
            row.insert_or_assign(std::string(header[j]), ReadCell(cells[j]));
        rows.push_back(std::move(row));
        if (lineNumbers) lineNumbers->push_back(static_cast<int>(l) + 1);
    }
    return rows;
}

std::vector<CsvRow> CSVReader::Read(std::string_view path) {
    eng::Resources* res = eng::GetServices().resources;
    if (!res) return {};
    std::optional<std::string> text = res->LoadText(path);
    if (!text) return {};
    return Parse(*text);
}

}  // namespace bs
