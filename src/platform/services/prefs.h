#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/json_store.h"

namespace eng {

// The player's small settings and markers: int, float and string values by key.
// A key holds one type at a time; setting it with another type replaces it.
// Reading a key with the wrong type, or a missing key, gives the default.
// Changes live in memory until Save().
class IPrefs {
public:
    virtual ~IPrefs() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    // True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    // Removes the key; a missing key is not an error.
    virtual void DeleteKey(std::string_view key) = 0;
    // Removes every key.
    virtual void DeleteAll() = 0;
    // Makes the current values durable. Call after a first-run key, a date key or a
    // setting changes, and when the app pauses or quits. Returns false when the
    // values could not be written (already logged); the values stay in memory.
    virtual bool Save() = 0;
};

// Keeps the values in memory only. Tests use it directly; FilePrefs builds on it.
class MemoryPrefs : public IPrefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Counts the call (see SaveCount) and reports success.
    bool Save() override;

    // How often Save() was called: lets a test check that a change was flushed.
    int SaveCount() const { return saveCount; }
    // True when something changed since the last successful Save().
    bool IsDirty() const { return dirty; }
    const Table& Values() const { return values; }

protected:
    void Replace(Table table);
    void MarkSaved() { dirty = false; }
    void CountSave() { ++saveCount; }

private:
    void Put(std::string_view key, Value value);

    Table values;
    bool dirty = false;
    int saveCount = 0;
};

// Keeps the values in "prefs.json" in the data folder. The file is read when the
// object is made. An unreadable file is renamed to "prefs.json.corrupt" (nothing
// lost) and the backup "prefs.json.bak" that every save keeps is used instead; only
// when that cannot be used either do the prefs start empty. Either way one line is
// logged and, when `notices` is given, the player is told. Save() rewrites the file
// atomically, and only when something changed.
//
// Layout: {"ints": {...}, "floats": {...}, "strings": {...}}, so a float keeps its
// type even when it holds a whole number. A NaN or infinite float is not kept across
// a restart (JSON has no such numbers).
class FilePrefs : public MemoryPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // dataDir must exist.
    explicit FilePrefs(std::filesystem::path dataDir, FileNotices* notices = nullptr);

    bool Save() override;

    const std::filesystem::path& FilePath() const { return filePath; }
    // Where the values came from when the object was made.
    RecordSource LoadedFrom() const { return loadedFrom; }

    // The text Save() writes for the values; Save() refuses one larger than a start
    // reads back (kMaxRecordBytes).
    static std::string ToText(const Table& table);
    // The values in the bytes of a prefs file, or no value and one line in `*error`.
    static std::optional<Table> ParseText(std::string_view bytes, std::string* error);

private:
    void Load();

    std::filesystem::path filePath;
    FileNotices* notices;
    RecordSource loadedFrom = RecordSource::Fresh;
    bool leftInPlace = false; // an unreadable file could not be kept aside: never overwrite it
    bool failing = false;     // the last save failed (already said)
};

} // namespace eng
