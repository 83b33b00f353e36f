/*
 * Holds typed preference values in a sorted in-memory table and mirrors that table to a JSON file.
 * The setters go through Put, which raises the dirty flag only on a change, and FilePrefs::Save
 * reads that flag to skip needless writes. When a FilePrefs is built, Load parses the stored bytes
 * into a separate table and hands it to Replace, which leaves the object clean. ToText and
 * ParseText are the two directions of one format, so a change to one needs the matching change in
 * the other.
 */
#include "platform/services/prefs.h"

#include <charconv>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/fs/atomic_file.h"
#include "platform/services/log.h"

namespace eng {

// Variants of different types compare unequal, so int 1 followed by float 1.0f replaces the value
// and marks it dirty. A NaN never equals itself, so setting it again marks the table dirty each
// time.
void MemoryPrefs::Put(std::string_view key, Value value)
{
    // The table's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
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
    // No conversion takes place: a key holding 2.0f gives the default here, not 2.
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
    // Clearing an empty table changes nothing, so it must not cause a rewrite.
    if (!values.empty()) {
        values.clear();
        dirty = true;
    }
}

// FilePrefs::Save doesn't call this version; it repeats both steps because its file write has to
// succeed between them.
bool MemoryPrefs::Save()
{
    CountSave();
    MarkSaved();
    return true;
}

void MemoryPrefs::Replace(Table table)
{
    values = std::move(table);
    // The new values come from storage, so they count as already saved.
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
    // This also reads back the "nan" and "inf" that to_chars writes; dump later turns such numbers
    // into null.
    std::from_chars(buffer, end, asDouble);
    return asDouble;
}

nlohmann::json ToJson(const MemoryPrefs::Table& table)
{
    // Each section starts as an object because a default json value is null, and FromJson would
    // refuse an empty section written that way.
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
    // A missing section is accepted, so {} gives an empty table. On failure the table may be
    // partly filled, and the caller must discard it.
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
        // Sections are visited in name order, so a key in both "floats" and "ints" ends up as the
        // int.
        for (const auto& [key, value] : entries.items()) {
            if (section == "ints" && value.is_number_integer()) {
                // An unsigned value above the signed range would wrap in a signed read.
                const bool inRange = value.is_number_unsigned()
                                         ? value.get<std::uint64_t>() <=
                                               static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                         : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                               value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                // For example, 3000000000 parses as unsigned, exceeds 2147483647 and makes the
                // whole file fail.
                if (!inRange) {
                    error = "int \"" + key + "\" is out of range";
                    return false;
                }
                table[key] = static_cast<int>(value.get<std::int64_t>());
            } else if (section == "floats" && value.is_null()) {
                // A NaN or infinity is written as null; it is not kept.
                continue;
            } else if (section == "floats" && value.is_number()) {
                // Whole numbers are accepted too: 2 in this section becomes 2.0f.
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

std::string FilePrefs::ToText(const Table& table)
{
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character instead
    // of making dump throw.
    return ToJson(table).dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::optional<MemoryPrefs::Table> FilePrefs::ParseText(std::string_view bytes, std::string* error)
{
    std::string why;
    Table table;
    std::optional<nlohmann::json> json = ParseJsonText(bytes, &why);
    // Whichever step fails leaves its reason in `why`, and a half-filled table is never returned.
    if (json && FromJson(*json, table, why)) {
        return table;
    }
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

FilePrefs::FilePrefs(std::filesystem::path dataDir, FileNotices* notices)
    : filePath(std::move(dataDir) / kFileName), notices(notices)
{
    Load();
}

void FilePrefs::Load()
{
    Table table;
    // The check also delivers the result: only bytes that parse completely reach the outer table,
    // so a rejected file leaves nothing in it.
    const BytesCheck check = [&](std::string_view bytes, std::string* why) {
        std::optional<Table> parsed = ParseText(bytes, why);
        if (parsed) {
            table = std::move(*parsed);
        }
        return parsed.has_value();
    };
    RecoveredFile file = ReadWithBackup(filePath, kMaxRecordBytes, check, "started with empty preferences");
    loadedFrom = file.source;
    leftInPlace = file.leftInPlace;
    if (file.source != RecordSource::Fresh) {
        Replace(std::move(table));
    }
    // The state Save needs is recorded above, so it is set even without a notices object.
    if (notices == nullptr) {
        return;
    }
    if (file.source == RecordSource::Backup) {
        // A fresh start that found nothing adds no notice.
        notices->Add(FileNotice::Kind::RestoredFromBackup, kFileName);
    } else if (file.source == RecordSource::Fresh && file.foundSomething) {
        notices->Add(FileNotice::Kind::StartedAfresh, kFileName);
    }
}

bool FilePrefs::Save()
{
    CountSave();
    // Logs and notifies once per run of failures. The dirty flag stays as it was, so a later Save
    // tries again.
    const auto fail = [&](const std::string& why) {
        if (!failing) {
            failing = true;
            Log("could not save {}: {}; the previous file and its backup are kept", kFileName, why);
            if (notices != nullptr) {
                notices->Add(FileNotice::Kind::SaveFailed, kFileName);
            }
        }
        return false;
    };
    // Tested before the dirty flag, so Save reports failure even with nothing changed. Only Load
    // sets this flag, so it holds for the object's lifetime.
    if (leftInPlace) {
        return fail("it could not be read nor kept aside earlier, so it is not overwritten");
    }
    std::error_code ec;
    // A clean table is still written when the file is missing, as after a start from the backup
    // whose bad main file was renamed.
    if (!IsDirty() && std::filesystem::exists(filePath, ec)) {
        return true;
    }
    const std::string text = ToText(Values());
    // The next start reads at most this much: a larger file would be set aside there.
    if (text.size() > kMaxRecordBytes) {
        return fail("it would be larger than " + DescribeSize(kMaxRecordBytes) + ", more than a start reads back");
    }
    std::string error;
    if (!WriteFileAtomic(filePath, text, &error, {}, KeepBackup::Yes)) {
        return fail(error);
    }
    // Ends the run of failures, so the next failure is reported again.
    if (failing) {
        failing = false;
        if (notices != nullptr) {
            notices->Forget(FileNotice::Kind::SaveFailed, kFileName);
        }
        Log("{} is saved again", kFileName);
    }
    // Reached only after the write succeeded; clearing the flag earlier would let the next Save
    // skip unsaved changes.
    MarkSaved();
    return true;
}

} // namespace eng
