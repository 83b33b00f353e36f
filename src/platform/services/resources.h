#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's read-only files under the assets folder, named by resource paths
// such as "Csv/Burn/Burn_data" or "Sprite/Burn/BurnIcon": '/'-separated and
// relative to the assets folder. A path that is absolute or climbs out with ".."
// is refused. Nothing here throws; a missing resource is an empty result.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot);

    // The text of a resource: the exact path, else with ".csv", ".txt" or ".json"
    // appended. A UTF-8 byte-order mark at the start is dropped. A file larger than
    // kMaxTableBytes (4 MiB) is refused. No value when there is no such text or it
    // could not be read; then `*error` (when given) names the file and the problem,
    // or is left empty for a text that does not exist.
    std::optional<std::string> LoadText(std::string_view resourcePath, std::string* error = nullptr) const;

    // Resource paths (with extension, e.g. "Sprite/Burn/BurnIcon/BurnIcon_2.svg")
    // of every .svg and .png directly in the folder, in name order. Name order
    // compares runs of digits by value, so "_2" comes before "_10". When a name has
    // both pictures, the .svg is listed. A missing folder gives an empty list.
    std::vector<std::string> ListSprites(std::string_view folder) const;

    // The file of an existing resource, for handing to a loader.
    std::optional<std::filesystem::path> FullPath(std::string_view resourcePath) const;

    // The first of `resourcePath` + each extension (e.g. {".wav", ".ogg"}) that exists.
    std::optional<std::filesystem::path> FindWithExtensions(std::string_view resourcePath,
                                                            std::initializer_list<std::string_view> extensions) const;

    const std::filesystem::path& Root() const { return root; }

    // Name order as ListSprites uses it: true when `a` sorts before `b`.
    static bool NameLess(std::string_view a, std::string_view b);

private:
    // The path under the root, or no value when the resource path is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;

    std::filesystem::path root;
};

} // namespace eng
