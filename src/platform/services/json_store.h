#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fs/atomic_file.h"

namespace eng {

// Nesting deeper than this is refused when a file of ours is read: no record,
// preference or setting needs more than a few levels, and a file of a hundred
// thousand nested brackets would otherwise exhaust the stack when copied.
inline constexpr int kMaxJsonDepth = 64;

// True when `text` opens more than `maxDepth` arrays or objects inside each other
// (brackets inside strings do not count). Looks at the text only, so it is safe on
// any input.
bool JsonNestsDeeperThan(std::string_view text, int maxDepth = kMaxJsonDepth);

// Parses one JSON value, refusing nesting deeper than `maxDepth`. Never throws: no
// value and one line in `*error` ("not valid JSON", "nested more than 64 levels
// deep") on failure.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error,
                                            int maxDepth = kMaxJsonDepth);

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

// What the player is told once about their files: a record or the preferences came
// back from the backup, started afresh, or could not be saved. The game turns them
// into notices on the screen; each is reported once per run.
struct FileNotice {
    enum class Kind {
        RestoredFromBackup, // the file was unreadable or missing; its backup was used
        StartedAfresh,      // neither the file nor its backup could be used
        SaveFailed,         // a save failed; the previous file and backup are kept
    };
    Kind kind;
    std::string name; // "playerData.json", "prefs.json", ...
};

class FileNotices {
public:
    // Adds a notice unless this kind was already reported for this name.
    void Add(FileNotice::Kind kind, std::string_view name);
    // The notices not yet taken, oldest first; empties the list.
    std::vector<FileNotice> Take();
    bool Pending() const { return !pending.empty(); }
    // Lets a kind be reported again for that name (a save that works again).
    void Forget(FileNotice::Kind kind, std::string_view name);

private:
    std::vector<FileNotice> pending;
    std::set<std::pair<int, std::string>, std::less<>> reported;
};

// Where a record came from at load.
enum class RecordSource {
    File,    // its own file
    Backup,  // "<name>.bak": the file was missing or unreadable
    Fresh,   // neither could be used (both kept aside): the caller starts a new record
    Missing, // neither is there: whether that is news is for the caller to say
};

struct RecordLoad {
    RecordSource source = RecordSource::Fresh;
    nlohmann::json json; // the accepted value (File, Backup)
};

// Accepts the parsed value of a record, or says why not (`*why`).
using RecordCheck = std::function<bool(const nlohmann::json& json, std::string* why)>;

// Accepts the bytes of a file, or says why not.
using BytesCheck = std::function<bool(std::string_view bytes, std::string* why)>;

struct RecoveredFile {
    RecordSource source = RecordSource::Fresh;
    std::string bytes;          // what was accepted (File, Backup)
    bool foundSomething = false; // the file or its backup existed
    bool leftInPlace = false;   // an unusable file could not be kept aside: never overwrite it
};

// The load that JsonStore and the preferences share: reads `path` (at most
// `maxBytes`) and hands it to `check`; when it is missing or refused, keeps it
// aside as "<path>.corrupt" and tries "<path>.bak" the same way. An accepted backup
// is written back as the file. One line is logged when something could not be used
// or the backup was; `freshText` ends it when nothing could be used ("started a
// new record"). When neither file exists nothing is logged.
RecoveredFile ReadWithBackup(const std::filesystem::path& path, std::size_t maxBytes, const BytesCheck& check,
                             std::string_view freshText);

// The record files ("playerData.json", ...) kept directly in the data folder.
// A name is a plain file name: no folders, not "." or "..". Other names are refused.
//
// Every save keeps the file it replaces as "<name>.bak". A load that finds the file
// missing or unreadable keeps the bad file aside ("<name>.corrupt") and uses the
// backup; only when that cannot be used either does the record start afresh. A
// file that could not be kept aside is never overwritten: saves of that record are
// refused for the rest of the run.
class JsonStore {
public:
    // dataDir must exist (see PrepareDataDir); it is not created here.
    explicit JsonStore(std::filesystem::path dataDir);

    // Writes `value` pretty-printed (indent 4) to the file `name`; see SaveText.
    // Invalid UTF-8 in strings is replaced, never thrown.
    bool SaveJson(std::string_view name, const nlohmann::json& value);

    // Replaces the file `name` with `text` atomically, keeping the old file as its
    // backup. Returns false when the name is not a plain file name, the record was
    // blocked (see above) or the write failed; the old file and backup are then
    // untouched. The first failure logs one line and posts a SaveFailed notice;
    // further failures stay quiet until a save of that record works again.
    bool SaveText(std::string_view name, std::string_view text);

    // Reads and parses the file `name`. Never throws. A Corrupt file is left where it
    // is: the caller decides to KeepAsideCorrupt it and start a new record.
    JsonLoadResult LoadJson(std::string_view name) const;

    // Loads a record: its file when readable and accepted by `check`, else its
    // backup (which is then written back as the file), else Fresh. Whatever could
    // not be used is kept aside, one line is logged, and the player gets a notice
    // for a restore or a fresh start. Missing (nothing logged or told) when there
    // is neither file nor backup.
    RecordLoad LoadRecord(std::string_view name, const RecordCheck& check);

    // Renames `name` to "<name>.corrupt" (or ".corrupt.2", ... when taken) and logs
    // one line, so a record that could not be read is kept for inspection while the
    // game starts afresh. Returns false (and logs) when the rename failed.
    bool KeepAsideCorrupt(std::string_view name);

    // True when the file `name` exists (or cannot be told not to).
    bool Exists(std::string_view name) const;

    // The full path of the file `name` (for tests and messages).
    std::filesystem::path PathOf(std::string_view name) const;
    const std::filesystem::path& DataDir() const { return dataDir; }

    // Notices for the player, taken by the game's screen.
    FileNotices& Notices() { return notices; }

    // Tests: every following save fails the given way; no value: saves work again.
    void SetWriteFault(std::optional<WriteFault> fault) { writeFault = fault; }

    // True for a plain file name that can live directly in the data folder.
    static bool IsPlainName(std::string_view name);

private:
    std::filesystem::path dataDir;
    FileNotices notices;
    std::optional<WriteFault> writeFault;
    std::set<std::string, std::less<>> blocked; // could not be kept aside: never overwritten
    std::set<std::string, std::less<>> failing; // the last save failed (already said)
};

} // namespace eng
