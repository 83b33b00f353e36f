/*
 * Maps resource paths to files under one root folder, reads texts and lists pictures. Lookups go
 * through Resolve, which refuses paths that leave the root by their spelling, and FullPath then
 * accepts only regular files. The object holds nothing but the root, so each call looks at the
 * disk afresh.
 */
#include "platform/services/resources.h"

#include <algorithm>
#include <system_error>

#include "platform/fs/atomic_file.h"

namespace eng {

Resources::Resources(std::filesystem::path assetsRoot) : root(std::move(assetsRoot)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view resourcePath) const
{
    // An embedded NUL is refused because file calls that take C strings would stop there and see a
    // shorter name.
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // Normalising folds inner ".." parts: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused below.
    const std::filesystem::path relative = std::filesystem::path(std::string(resourcePath)).lexically_normal();
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return root / relative;
}

std::optional<std::filesystem::path> Resources::FullPath(std::string_view resourcePath) const
{
    std::optional<std::filesystem::path> path = Resolve(resourcePath);
    std::error_code ec;
    if (path && std::filesystem::is_regular_file(*path, ec)) {
        return path;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindWithExtensions(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const
{
    // The order of the extensions is their priority. LoadText puts "" first, so an exact name wins
    // over the same name with ".csv".
    for (const std::string_view extension : extensions) {
        std::string candidate(resourcePath);
        candidate += extension;
        if (std::optional<std::filesystem::path> path = FullPath(candidate)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string* error) const
{
    std::optional<std::filesystem::path> path = FindWithExtensions(resourcePath, {"", ".csv", ".txt", ".json"});
    if (!path) {
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFile(*path, error, kMaxTableBytes);
    // With position 0, rfind can match only at the start, so this tests a prefix without searching
    // the text.
    if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) {
        text->erase(0, 3);
    }
    return text;
}

bool Resources::NameLess(std::string_view a, std::string_view b)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            // Compare by value: skip leading zeros, then the longer run is larger.
            std::size_t si = i;
            std::size_t sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // For "_2" and "_10" the runs are "2" and "10"; the shorter one is smaller, so "_2"
            // sorts first. Nothing is converted to a number, so long runs cannot overflow.
            const std::string_view da = a.substr(si, ei - si);
            const std::string_view db = b.substr(sj, ej - sj);
            if (da.size() != db.size()) {
                return da.size() < db.size();
            }
            if (da != db) {
                return da < db;
            }
            // Equal values: fewer leading zeros first, so the order stays strict.
            if (ei - i != ej - j) {
                return ei - i < ej - j;
            }
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            // Compared as unsigned bytes, so UTF-8 bytes above 0x7F sort after ASCII even where
            // char is signed.
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        }
        ++i;
        ++j;
    }
    // At least one name is used up here. A name that is a prefix of the other sorts first, and
    // identical names give false.
    return a.size() - i < b.size() - j;
}

std::vector<std::string> Resources::ListSprites(std::string_view folder) const
{
    std::vector<std::string> result;
    std::optional<std::filesystem::path> dir = Resolve(folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) {
        return result;
    }
    struct Entry {
        std::string stem;
        std::string fileName;
        bool svg;
    };
    std::vector<Entry> entries;
    for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const std::filesystem::path& path = it->path();
        const std::string extension = path.extension().string();
        if (extension != ".svg" && extension != ".png") {
            continue;
        }
        entries.push_back({path.stem().string(), path.filename().string(), extension == ".svg"});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.stem != y.stem) {
            return NameLess(x.stem, y.stem);
        }
        // Putting the .svg first lets the loop below keep it and drop the .png that follows with
        // the same stem.
        return x.svg && !y.svg;
    });
    // The folder's spelling is tidied for the results: "Sprite/Burn/" gives "Sprite/Burn/x.svg",
    // and "." gives just "x.svg".
    std::string prefix = std::filesystem::path(std::string(folder)).lexically_normal().generic_string();
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.pop_back();
    }
    std::string lastStem;
    bool first = true;
    for (const Entry& entry : entries) {
        if (!first && entry.stem == lastStem) {
            continue; // the .png twin of a listed .svg
        }
        first = false;
        lastStem = entry.stem;
        result.push_back(prefix.empty() || prefix == "." ? entry.fileName : prefix + "/" + entry.fileName);
    }
    return result;
}

} // namespace eng
