/*
 * Keeps the window's corner and size in a small JSON file and hands them back only when all four
 * numbers are whole and in range. Reading and writing share the keys x, y, width and height, so a
 * key changed in one must change in the other.
 */
#include "app/window_place.h"

#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/fs/atomic_file.h"

namespace app {

namespace {
constexpr long long kMaxSize = 16384, kMaxCorner = 100000;
constexpr size_t kMaxBytes = 4096;
}  // namespace

std::filesystem::path WindowPlaceFile(const std::filesystem::path& configDir) { return configDir / "window.json"; }

std::optional<eng::WindowPlace> ReadWindowPlace(const std::filesystem::path& file, std::string* why) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = eng::ReadFile(file, &error, kMaxBytes);
    if (!text) {
        if (why) *why = fmt::format("{}: {}", file.string(), error);
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a value that is no object, so it ends in the same
    // message as a missing key.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    auto number = [&](const char* key, long long lo, long long hi, int* out) {
        if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return false;
        long long v = j[key].get<long long>();
        // Compared as long long before the cast: 5000000000 is refused here instead of being cut
        // to some other int.
        if (v < lo || v > hi) return false;
        *out = static_cast<int>(v);
        return true;
    };
    eng::WindowPlace p;
    if (!number("x", -kMaxCorner, kMaxCorner, &p.x) || !number("y", -kMaxCorner, kMaxCorner, &p.y) ||
        !number("width", 180, kMaxSize, &p.width) || !number("height", 320, kMaxSize, &p.height)) {
        if (why) *why = fmt::format("{}: not a window's place (x, y, width, height); the window opens centred", file.string());
        return std::nullopt;
    }
    return p;
}

bool WriteWindowPlace(const std::filesystem::path& file, const eng::WindowPlace& place, std::string* error) {
    nlohmann::json j = {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    std::error_code ec;
    // ec is not looked at: when the folder cannot be made, the write below fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    return eng::WriteFileAtomic(file, j.dump(2) + "\n", error);
}

}  // namespace app
