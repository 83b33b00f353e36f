/*
 * Turns the update table's text into rows and builds the pop-up's rich text from them.
 * ParseUpdateList makes the rows; UpdateListVersions and UpdateListText only read them and keep
 * file order, so the table's order decides what is shown first. The functions share no state.
 */
#include "frontend/update_list.h"

#include <algorithm>
#include <charconv>

namespace bs {

std::vector<UpdateList> ParseUpdateList(std::string_view text) {
    std::vector<UpdateList> rows;
    bool header = true;
    std::size_t start = 0;
    // The <= admits one last pass at start == text.size(), an empty line after a final line feed.
    // With no line feed left, start becomes size() + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a table saved with CRLF
        if (header) {
            header = false;
            continue;
        }
        std::string_view f[3];
        std::size_t at = 0;
        bool complete = true;
        for (auto& field : f) {
            std::size_t comma = line.find(',', at);
            if (comma == std::string_view::npos) {
                complete = false;
                break;
            }
            field = line.substr(at, comma - at);
            at = comma + 1;
        }
        if (!complete) continue;
        UpdateList row;
        row.Version = std::string(f[0]);
        // An Index that is not a number leaves the field at 0; the row is kept.
        std::from_chars(f[1].data(), f[1].data() + f[1].size(), row.Index);
        row.Tag = std::string(f[2]);
        // After three fields, at stands just past the third comma: "1.2,1,기타,a, b" gives the note
        // "a, b".
        row.Inform = std::string(line.substr(at));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> UpdateListVersions(const std::vector<UpdateList>& rows) {
    std::vector<std::string> out;
    for (const UpdateList& r : rows)
        if (std::find(out.begin(), out.end(), r.Version) == out.end()) out.push_back(r.Version);
    return out;
}

std::string UpdateListText(const std::vector<UpdateList>& rows, std::string_view version) {
    std::string out;
    for (const UpdateList& r : rows) {
        if (r.Version != version) continue;
        // Empty out means no row has matched yet, so the heading is written once, before the first
        // note.
        if (out.empty()) {
            out += versionFront;
            out += r.Version + " 업데이트";
            out += allBack;
            out += "\n";
        }
        out += tagFront;
        out += r.Tag;
        out += allBack;
        out += "\n";
        out += informFront;
        out += r.Inform;
        out += allBack;
        out += "\n";
    }
    return out;
}

}  // namespace bs
