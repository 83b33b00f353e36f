/*
 * Keeps the settings as one JSON object: built-in values first, then the keys of each file laid
 * over them. Load runs that chain, MergeFile turns a path into bytes, and MergeText parses, checks
 * and stores them. Known keys from a file must have the right type and range before anything is
 * stored, while Set stores whatever it is given. The typed getters therefore check the type again
 * on each read and fall back to a default instead of throwing.
 */
#include "platform/services/settings.h"

#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "platform/fs/atomic_file.h"
#include "platform/services/json_store.h"

namespace eng {

namespace {

enum class Kind { Text, Mode, Number };

// `low` and `high` are inclusive and are read only for Kind::Number; the other kinds leave them 0.
struct KnownKey {
    const char* name;
    Kind kind;
    double low;
    double high;
};

// A new setting needs a row here as well as in BuiltInDefaults. Without the row its value would be
// merged unchecked and reported as unknown.
constexpr KnownKey kKnownKeys[] = {
    {"versionUrl", Kind::Text, 0, 0},    {"storeUrl", Kind::Text, 0, 0},
    {"adPrimaryId", Kind::Text, 0, 0},   {"adFallbackId", Kind::Text, 0, 0},
    {"adPrimaryMode", Kind::Mode, 0, 0}, {"adFallbackMode", Kind::Mode, 0, 0},
    {"adSeconds", Kind::Number, 0, 60},  {"couponCode", Kind::Text, 0, 0},
    {"fontFile", Kind::Text, 0, 0},      {"windowScale", Kind::Number, 0.1, 4},
    {"musicVolume", Kind::Number, 0, 1}, {"sfxVolume", Kind::Number, 0, 1},
};

const KnownKey* FindKnown(std::string_view name)
{
    for (const KnownKey& key : kKnownKeys) {
        if (name == key.name) {
            return &key;
        }
    }
    return nullptr;
}

nlohmann::json BuiltInDefaults()
{
    // nlohmann::json turns a braced list into an object only when every element is a pair that
    // starts with a string; one odd element would make the whole thing an array.
    return {
        {"versionUrl", ""},
        {"storeUrl", ""},
        {"adPrimaryId", "bungeo-rewarded-primary"},
        {"adFallbackId", "bungeo-rewarded-fallback"},
        {"adPrimaryMode", "ready"},
        {"adFallbackMode", "ready"},
        {"adSeconds", 5.0},
        {"couponCode", "MerciDuPainXQZ5093!"},
        {"fontFile", ""},
        {"windowScale", 0.5},
        {"musicVolume", 1.0},
        {"sfxVolume", 1.0},
    };
}

// "[json.exception.parse_error.101] parse error at line 3, ..." -> "line 3, ...".
std::string CleanParseMessage(std::string message)
{
    // rfind with position 0 can match only at the very start, so it serves as a prefix test. A
    // message without the prefix is left whole.
    if (const std::size_t close = message.find("] "); message.rfind("[json.exception.", 0) == 0 &&
                                                       close != std::string::npos) {
        message.erase(0, close + 2);
    }
    if (message.rfind("parse error at ", 0) == 0) {
        // 15 is the length of "parse error at ", trailing space included.
        message.erase(0, 15);
    }
    return message;
}

// Checks one value of a known key; returns the problem, empty when fine.
std::string CheckValue(const KnownKey& key, const nlohmann::json& value)
{
    switch (key.kind) {
    case Kind::Text:
        return value.is_string() ? std::string() : fmt::format("\"{}\" must be a text in quotes", key.name);
    case Kind::Mode:
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string.
        if (value.is_string() && ParseAdMode(value.get<std::string>())) {
            return {};
        }
        return fmt::format("\"{}\" must be one of \"ready\", \"noad\", \"fail\", \"skip\"", key.name);
    case Kind::Number:
        // is_number() also accepts integers, so both 5 and 5.0 pass for adSeconds. For windowScale
        // 4 passes and 4.5 falls through to the message below, as does a value of the wrong type.
        if (value.is_number()) {
            const double number = value.get<double>();
            if (std::isfinite(number) && number >= key.low && number <= key.high) {
                return {};
            }
        }
        return fmt::format("\"{}\" must be a number from {} to {}", key.name, key.low, key.high);
    }
    return {};
}

} // namespace

Settings::Settings() : values(BuiltInDefaults()) {}

// The user file must come second, since the later merge wins. With musicVolume 0.8 in the defaults
// and 0.3 in the user file the result is 0.3, and a key only the defaults mention keeps their
// value. An empty `userFile` path skips the second merge.
std::optional<Settings> Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile,
                                       std::string* error)
{
    Settings settings;
    if (!settings.MergeFile(defaultsFile, true, error)) {
        return std::nullopt;
    }
    if (!userFile.empty() && !settings.MergeFile(userFile, false, error)) {
        return std::nullopt;
    }
    return settings;
}

bool Settings::MergeFile(const std::filesystem::path& file, bool mustExist, std::string* error)
{
    FileRead read = ReadRegularFile(file, kMaxSettingsBytes);
    // Only absence is excused. An optional file that exists but cannot be read, or is refused,
    // still fails.
    if (read.status == ReadStatus::Missing && !mustExist) {
        return true;
    }
    if (!read.Ok()) {
        if (error != nullptr) {
            // "<file> is not a regular file" -> "<file>: the settings file is not a regular file".
            std::string why = read.error;
            // The prefix must match before the path is cut off; the + 1 also drops the space after
            // it. Any other message goes out as it came.
            if (read.status == ReadStatus::Refused && why.rfind(file.string() + " ", 0) == 0) {
                why = file.string() + ": the settings file " + why.substr(file.string().size() + 1);
            }
            *error = read.status == ReadStatus::Missing ? file.string() + ": the settings file is missing" : why;
        }
        return false;
    }
    return MergeText(read.bytes, file.string(), error);
}

bool Settings::MergeText(std::string_view text, std::string_view sourceName, std::string* error)
{
    // Returns false so that each check can report and leave in one statement; a null `error` just
    // drops the text.
    const auto fail = [&](std::string problem) {
        if (error != nullptr) {
            *error = fmt::format("{}: {}", sourceName, problem);
        }
        return false;
    };
    // Works on the raw text, so input nested too deeply is turned away before a tree is built from
    // it.
    if (JsonNestsDeeperThan(text, kMaxJsonDepth)) {
        return fail(fmt::format("the settings file nests values more than {} levels deep", kMaxJsonDepth));
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fail(CleanParseMessage(e.what()));
    }
    // Without this check an array would get through: items() gives its elements the keys "0", "1"
    // and so on, and they would be stored as settings.
    if (!parsed.is_object()) {
        return fail("the settings must be one JSON object, { \"key\": value, ... }");
    }
    // Held back until the whole file has passed, so a rejected file adds no warnings.
    std::vector<std::string> unknown;
    for (const auto& [key, value] : parsed.items()) {
        const KnownKey* known = FindKnown(key);
        if (known == nullptr) {
            // The value itself is not reported: it may be private.
            unknown.push_back(fmt::format("{}: unknown setting \"{}\" ignored", sourceName, key));
            continue;
        }
        if (std::string problem = CheckValue(*known, value); !problem.empty()) {
            return fail(problem);
        }
    }
    // Storing waits for a second pass so that a failed merge changes nothing. A file with
    // musicVolume 0.3 and adSeconds 90 is refused because 90 is above 60, and musicVolume keeps
    // its old value too.
    for (const auto& [key, value] : parsed.items()) {
        values[key] = value;
    }
    warnings.insert(warnings.end(), unknown.begin(), unknown.end());
    return true;
}

bool Settings::Has(std::string_view key) const { return values.contains(key); }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const
{
    const auto found = values.find(key);
    return found != values.end() && found->is_number() ? found->get<float>() : defaultValue;
}

int Settings::GetInt(std::string_view key, int defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number()) {
        return defaultValue;
    }
    // The range is tested on the double because converting an out-of-range value to int is
    // undefined behaviour. The cast cuts toward zero: 5.9 gives 5 and -2.5 gives -2.
    const double number = found->get<double>();
    if (!std::isfinite(number) || number < -2147483648.0 || number > 2147483647.0) {
        return defaultValue;
    }
    return static_cast<int>(number);
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const
{
    const auto found = values.find(key);
    // Only JSON true and false count; the number 1 or the text "true" gives the default.
    return found != values.end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

void Settings::Set(std::string_view key, nlohmann::json value) { values[std::string(key)] = std::move(value); }

std::string Settings::VersionUrl() const { return GetString("versionUrl"); }
std::string Settings::StoreUrl() const { return GetString("storeUrl"); }
std::string Settings::AdPrimaryId() const { return GetString("adPrimaryId"); }
std::string Settings::AdFallbackId() const { return GetString("adFallbackId"); }
// Merged modes have already passed ParseAdMode, so the fallback is there for values put in through
// Set.
AdMode Settings::AdPrimaryMode() const { return ParseAdMode(GetString("adPrimaryMode")).value_or(AdMode::Ready); }
AdMode Settings::AdFallbackMode() const { return ParseAdMode(GetString("adFallbackMode")).value_or(AdMode::Ready); }
// The fallback repeats the number in BuiltInDefaults; change both together. The same holds for the
// three float getters below.
float Settings::AdSeconds() const { return GetFloat("adSeconds", 5.0f); }
std::string Settings::CouponCode() const { return GetString("couponCode"); }
std::string Settings::FontFile() const { return GetString("fontFile"); }
float Settings::WindowScale() const { return GetFloat("windowScale", 0.5f); }
float Settings::MusicVolume() const { return GetFloat("musicVolume", 1.0f); }
float Settings::SfxVolume() const { return GetFloat("sfxVolume", 1.0f); }

std::filesystem::path Settings::UserFile(const std::filesystem::path& configDir) { return configDir / kFileName; }

} // namespace eng
