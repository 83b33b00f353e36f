#pragma once
// The update list: the notes of "Csv/UpdateList/UpdateList" by version, shown in
// the title's update pop-up. The table is its own small format: line feeds between
// lines, a header line that is skipped, then "Version,Index,Tag,Inform" per line
// with no quoting. A line with fewer than four fields (the empty last line among
// them) is skipped; commas past the third belong to the note, which reads better
// than cutting it. A missing table gives an empty list.

#include <string>
#include <string_view>
#include <vector>

namespace bs {

/// One row of the update list.
struct UpdateList {
    std::string Version;  ///< compared with the drop-down's option text
    int Index = 0;        ///< the note's number in its version (kept, not used for order)
    std::string Tag;      ///< a heading: 신규, 밸런스, 기타, 오류 수정
    std::string Inform;   ///< the note
};

/// Every row after the header, in file order.
std::vector<UpdateList> ParseUpdateList(std::string_view text);
/// The versions of the rows, each once, in the order they first appear.
std::vector<std::string> UpdateListVersions(const std::vector<UpdateList>& rows);

// The rich-text wrappers of the update pop-up.
inline constexpr std::string_view versionFront = "<color=#7f7796> <size=50>";
inline constexpr std::string_view tagFront = "<color=#8371a2> <size=42>";
inline constexpr std::string_view informFront = "<color=#a298b7> <size=38>";
inline constexpr std::string_view allBack = "</size> </color>";

/// The text for `version`: its heading, then each row's tag and note in file
/// order; "" when no row has that version.
std::string UpdateListText(const std::vector<UpdateList>& rows, std::string_view version);

}  // namespace bs
