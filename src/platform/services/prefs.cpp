#include "platform/services/prefs.h"

#include <charconv>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/fs/atomic_file.h"
#include "platform/services/log.h"

namespace eng {

void MemoryPrefs::Put(std::string_view key, Value value)
{
    auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
        dirty = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        dirty = true;
    }
}

void MemoryPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryPrefs::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryPrefs::DeleteKey(std::string_view key)
{
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        dirty = true;
    }
}

void MemoryPrefs::DeleteAll()
{
    if (!values.empty()) {
        values.clear();
        dirty = true;
    }
}

bool MemoryPrefs::Save()
{
    CountSave();
    MarkSaved();
    return true;
}

void MemoryPrefs::Replace(Table table)
{
    values = std::move(table);
    dirty = false;
}

namespace {

// Writes the shortest text that reads back as the same float, so 0.1f is stored as
// 0.1 and not as the double 0.10000000149011612.
nlohmann::json FloatToJson(float value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        return static_cast<double>(value);
    }
    double asDouble = 0.0;
    std::from_chars(buffer, end, asDouble);
    return asDouble;
}

nlohmann::json ToJson(const MemoryPrefs::Table& table)
{
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (const auto& [key, value] : table) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*f);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    return {{"ints", ints}, {"floats", floats}, {"strings", strings}};
}

// Fills `table` from the file's JSON; false (with `error`) when the layout is wrong.
bool FromJson(const nlohmann::json& json, MemoryPrefs::Table& table, std::string& error)
{
    if (!json.is_object()) {
        error = "the top level is not an object";
        return false;
    }
    for (const auto& [section, entries] : json.items()) {
        if (section != "ints" && section != "floats" && section != "strings") {
            error = "unknown section \"" + section + "\"";
            return false;
        }
        if (!entries.is_object()) {
            error = "section \"" + section + "\" is not an object";
            return false;
        }
        for (const auto& [key, value] : entries.items()) {
            if (section == "ints" && value.is_number_integer()) {
                const auto wide = value.get<long long>();
                if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                    error = "int \"" + key + "\" is out of range";
                    return false;
                }
                table[key] = static_cast<int>(wide);
            } else if (section == "floats" && value.is_null()) {
                // A NaN or infinity is written as null; it is not kept.
                continue;
            } else if (section == "floats" && value.is_number()) {
                table[key] = value.get<float>();
            } else if (section == "strings" && value.is_string()) {
                table[key] = value.get<std::string>();
            } else {
                error = "\"" + key + "\" in \"" + section + "\" has the wrong type";
                return false;
            }
        }
    }
    return true;
}

} // namespace

FilePrefs::FilePrefs(std::filesystem::path dataDir) : filePath(std::move(dataDir) / kFileName)
{
    Load();
}

void FilePrefs::Load()
{
    std::error_code ec;
    if (!std::filesystem::exists(filePath, ec)) {
        return;
    }
    std::string error;
    Table table;
    std::optional<std::string> text = ReadFile(filePath, &error);
    if (text) {
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) {
            error = "not valid JSON";
        } else if (FromJson(json, table, error)) {
            Replace(std::move(table));
            return;
        }
    }
    std::string moveError;
    const auto moved = KeepAside(filePath, ".corrupt", &moveError);
    if (moved) {
        Log("{} could not be read ({}); kept it as {} and started with empty preferences",
            kFileName, error, moved->filename().string());
    } else {
        Log("{} could not be read ({}) nor kept aside ({}); started with empty preferences",
            kFileName, error, moveError);
    }
}

bool FilePrefs::Save()
{
    CountSave();
    std::error_code ec;
    if (!IsDirty() && std::filesystem::exists(filePath, ec)) {
        return true;
    }
    std::string text = ToJson(Values()).dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!WriteFileAtomic(filePath, text, &error)) {
        Log("could not save {}: {}", kFileName, error);
        return false;
    }
    MarkSaved();
    return true;
}

} // namespace eng
