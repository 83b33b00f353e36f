/*
 * Decides whether a downloaded version text is newer than the app's own version. JudgeVersion
 * checks the download, trims and parses it, parses the app's version and compares the two; the
 * first step that fails ends the judgement with its reason in why.
 */
#include "frontend/version_check.h"

#include <algorithm>
#include <charconv>

#include "platform/services/http.h"

namespace bs {

namespace {

constexpr std::size_t kMaxVersionText = 64;  // a version line, not a page
constexpr int kMaxParts = 4;

std::string_view Trim(std::string_view s) {
    // The UTF-8 byte order mark goes first, since it would hide leading spaces from the loop below
    // and fail the digit check in ParseVersion.
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Rejects "1..2" and "1.", whose empty part is no number. Nine digits give at most
        // 999999999, which fits an int, so from_chars cannot overflow.
        if (part.empty() || part.size() > 9) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        int v = 0;
        std::from_chars(part.data(), part.data() + part.size(), v);
        parts.push_back(v);
        if (static_cast<int>(parts.size()) > kMaxParts) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Compares part by part as numbers, with missing parts as 0: 1.10 is above 1.9 because 10 > 9, and
// 1.2 equals 1.2.0.
int CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
    std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

VersionCheck JudgeVersion(std::string_view current, const eng::HttpResult& download) {
    VersionCheck out;
    if (!download.ok) {
        out.why = download.error.empty() ? "the download failed" : download.error;
        return out;
    }
    // Measured before trimming, so surrounding spaces and line breaks count towards the limit.
    if (download.body.size() > kMaxVersionText) {
        out.why = "the published text is too long to be a version";
        return out;
    }
    std::string_view text = Trim(download.body);
    auto latest = ParseVersion(text);
    if (!latest) {
        out.why = "the published text is not a version number";
        return out;
    }
    auto mine = ParseVersion(current);
    if (!mine) {
        out.why = "the app's own version is not a version number";
        return out;
    }
    out.latest = std::string(text);
    // Only a strictly higher published version is an update; an equal or lower one gives Current.
    out.verdict = CompareVersions(*latest, *mine) > 0 ? VersionVerdict::UpdateAvailable : VersionVerdict::Current;
    return out;
}

}  // namespace bs
