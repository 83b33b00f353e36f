#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

enum class JsonStatus {
    Ok,      // the file was read and parsed; `json` holds it
    Missing, // no such file
    Corrupt, // the file exists but could not be read or parsed; `error` says why
};

struct JsonLoadResult {
    JsonStatus status = JsonStatus::Missing;
    nlohmann::json json;
    std::string error;

    bool Ok() const { return status == JsonStatus::Ok; }
};

// The record files ("playerData.json", ...) kept directly in the data folder.
// A name is a plain file name: no folders, not "." or "..". Other names are refused.
class JsonStore {
public:
    // dataDir must exist (see PrepareDataDir); it is not created here.
    explicit JsonStore(std::filesystem::path dataDir);

    // Writes `value` pretty-printed (indent 4) to the file `name`, atomically, so a
    // crash leaves the old or the new record. Returns false and logs one line when
    // the name is not a plain file name or the write failed; the old file is then
    // untouched. Invalid UTF-8 in strings is replaced, never thrown.
    bool SaveJson(std::string_view name, const nlohmann::json& value);

    // Reads and parses the file `name`. Never throws. A Corrupt file is left where it
    // is: the caller decides to KeepAsideCorrupt it and start a new record.
    JsonLoadResult LoadJson(std::string_view name) const;

    // Renames `name` to "<name>.corrupt" (or ".corrupt.2", ... when taken) and logs
    // one line, so a record that could not be read is kept for inspection while the
    // game starts afresh. Returns false (and logs) when the rename failed.
    bool KeepAsideCorrupt(std::string_view name);

    // True when the file `name` exists.
    bool Exists(std::string_view name) const;

    // The full path of the file `name` (for tests and messages).
    std::filesystem::path PathOf(std::string_view name) const;
    const std::filesystem::path& DataDir() const { return dataDir; }

    // True for a plain file name that can live directly in the data folder.
    static bool IsPlainName(std::string_view name);

private:
    std::filesystem::path dataDir;
};

} // namespace eng
