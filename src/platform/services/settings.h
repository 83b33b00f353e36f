#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/ads.h"

namespace eng {

// The game's settings: shipped defaults (assets/settings.json) with the player's
// own file (<config dir>/settings.json) laid over them key by key. A key missing
// from both files has a built-in default, so every getter always has a value.
//
// Known keys and their defaults:
//   versionUrl ""        address of the published version text; empty: no check
//   storeUrl ""          the store page opened by the new-version pop-up
//   adPrimaryId, adFallbackId   placement identifiers of the two ad services
//   adPrimaryMode, adFallbackMode "ready"   ready | noad | fail | skip
//   adSeconds 5          length of a simulated ad's countdown
//   couponCode           the options coupon (never log it)
//   fontFile ""          a font file to use instead of the system's Hangul font
//   windowScale 0.5      window size as a fraction of 1080 x 1920
//   musicVolume 1, sfxVolume 1   0 to 1
// Unknown keys are kept and reported with one line each (likely a typo) in
// Warnings(), which the app logs once the log file exists.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Built-in defaults only.
    Settings();

    // Reads `defaultsFile` (must exist) and then `userFile` (may be missing). On any
    // problem returns no value and `*error` is one line naming the file, e.g.
    // "/home/me/.config/bungeo-stall/settings.json: line 3, column 5: syntax error ...";
    // the app prints it and exits with a non-zero status. A file that is not a
    // regular file, is larger than 256 KiB or nests values more than 64 levels deep
    // is refused the same way.
    static std::optional<Settings> Load(const std::filesystem::path& defaultsFile,
                                        const std::filesystem::path& userFile, std::string* error);

    // Lays the JSON object in `text` over the current values. `sourceName` names the
    // file in messages. On failure nothing changes and `*error` says why.
    bool MergeText(std::string_view text, std::string_view sourceName, std::string* error);
    // Reads `file` and merges it. A missing file is an error only when `mustExist`.
    bool MergeFile(const std::filesystem::path& file, bool mustExist, std::string* error);

    // Generic access; the default is returned when the key is absent or of another
    // type. Numbers read as either int or float.
    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // Replaces one value without checks (tests, command-line overrides).
    void Set(std::string_view key, nlohmann::json value);

    std::string VersionUrl() const;
    std::string StoreUrl() const;
    std::string AdPrimaryId() const;
    std::string AdFallbackId() const;
    AdMode AdPrimaryMode() const;
    AdMode AdFallbackMode() const;
    float AdSeconds() const;
    std::string CouponCode() const;
    std::string FontFile() const;
    float WindowScale() const;
    float MusicVolume() const;
    float SfxVolume() const;

    const nlohmann::json& Values() const { return values; }
    // One line per unknown key met by the merges so far.
    const std::vector<std::string>& Warnings() const { return warnings; }

    // <configDir>/settings.json.
    static std::filesystem::path UserFile(const std::filesystem::path& configDir);

private:
    nlohmann::json values;
    std::vector<std::string> warnings;
};

} // namespace eng
