#pragma once
// The patch notes built into the game, shown by the title's patch-notes pop-up:
// entry 0 is this version's notes, entries 1 to 15 the fifteen versions before it,
// newest first (1.4.9 down to 1.1.0). Each text is rich text: a heading, then
// sections ("-신규-", "-밸런스-", ...) of numbered items, some followed by a
// developer's comment, balance items with their old and new values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs::patch {

inline constexpr std::string_view newStr = "-신규-\n";
inline constexpr std::string_view oldStr = "-기존-\n";
inline constexpr std::string_view balStr = "-밸런스-\n";
inline constexpr std::string_view etcStr = "-기타-\n";
inline constexpr std::string_view commingStr = "-다음 업데이트 예고-\n";
inline constexpr std::string_view bugStr = "-현재 오류 리스트-\n";
inline constexpr std::string_view commentFront = "<color=#808080> <size=37>";
inline constexpr std::string_view comment = "[개발자 코멘트]\n";
inline constexpr std::string_view commentBack = "</size> </color>";

/// How many texts there are: this version's and the fifteen before it.
inline constexpr int kCount = 16;

/// The notes for drop-down value `value` (0: this version, `curVersion`); no value
/// outside 0 to kCount - 1.
std::optional<std::string> Text(int value, std::string_view curVersion);
/// The drop-down's captions, in value order: "v.1.5.0 (현재)", "v.1.4.9", ...
std::vector<std::string> Options(std::string_view curVersion);
/// The version number of entry `value` (1 to 15); this version's for 0.
std::string VersionOf(int value, std::string_view curVersion);

}  // namespace bs::patch
