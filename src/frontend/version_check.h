#pragma once
// What the title's version check makes of the published version text, kept apart
// from the screens so every answer of the server can be tried in a test.
//
// The text is read as a version: one to four whole numbers separated by dots
// ("1.5.0"), with surrounding spaces and line breaks ignored (a published file
// usually ends in one). Only a well-formed text that is newer than the app's own
// version means an update; the same or an older one means the app is current. A
// failed download, an error status or anything that is not a version says
// nothing: the title goes on as if no check had been made.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct HttpResult;
}

namespace bs {

/// "1.4.9" -> {1, 4, 9}; no value for anything else ("", "v1.4", "1..2", "1.4.9-beta").
std::optional<std::vector<int>> ParseVersion(std::string_view text);
/// -1, 0 or 1 as `a` is older than, the same as or newer than `b`; missing parts
/// count as 0, so "1.5" is "1.5.0".
int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);

enum class VersionVerdict {
    UpdateAvailable,  ///< the published version is newer: the new-version pop-up
    Current,          ///< the same or older: the patch notes
    Unknown,          ///< failed or garbled: nothing shown
};

struct VersionCheck {
    VersionVerdict verdict = VersionVerdict::Unknown;
    std::string latest;  ///< the published version as read (trimmed), when well formed
    std::string why;     ///< for Unknown: what went wrong, for the log (no body echoed)
};

/// Judges one download against the app's version `current`.
VersionCheck JudgeVersion(std::string_view current, const eng::HttpResult& download);

}  // namespace bs
