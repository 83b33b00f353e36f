#pragma once
// The save backup behind the title's cloud pop-up: the whole save (every record
// file and every preference) in one file the player keeps, and the way back.
//
// A backup file is JSON:
//   {"format": "bungeo-stall-backup", "formatVersion": 1, "gameVersion": "1.5.0",
//    "exportedAt": "2026-12-24T09:00:00",
//    "records": {"playerData.json": {...}, ...},        // the records on disk
//    "prefs": {"ints": {...}, "floats": {...}, "strings": {...}}}
//
// Reading one checks all of it first: the format, every record with the game's own
// record reader, every preference's type, and that the game could read back every
// file the import would write. Only a backup that passes is imported, and an
// import first keeps the progress it replaces in a dated file of its own
// ("backup-before-import-20261224-090000.json" in the data folder; the newest
// kBeforeImportKept of them stay), so importing twice never loses what was there
// before the first time. A record too damaged to keep is set aside first, as the
// start does, so a save beyond repair can still be rescued by an import. A file
// that fails says why in one Korean line and changes nothing.
//
// Run it while no main scene runs (the title): an import replaces the files under
// the managers' feet otherwise.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bs::backup {

inline constexpr const char* kFormat = "bungeo-stall-backup";
inline constexpr int kFormatVersion = 1;
/// The file a backup goes to when the player names none, in the data folder.
inline constexpr const char* kDefaultName = "bungeo-backup.json";
/// Where an import keeps the progress it replaced, in the data folder: this
/// prefix, the date and time, ".json".
inline constexpr const char* kBeforeImportPrefix = "backup-before-import-";
/// How those copies are named to the player.
inline constexpr const char* kBeforeImportName = "backup-before-import-(날짜).json";
/// How many of those copies are kept: the oldest goes past this.
inline constexpr int kBeforeImportKept = 10;
/// A backup is a few kilobytes; what the game exports stays well under this (its
/// preferences alone may take up to 1 MiB), and anything larger is not one.
inline constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;

/// What a checked backup holds, for the confirmation.
struct Summary {
    int day = 1;
    int gold = 0;
    int gem = 0;
    std::string gameVersion;
    std::string exportedAt;
};

/// A backup read and checked, ready to import.
struct Backup {
    nlohmann::json records = nlohmann::json::object();  ///< file name -> record
    nlohmann::json prefs = nlohmann::json::object();    ///< "ints", "floats", "strings"
    Summary summary;
};

/// What happened, in one line for the player.
struct Outcome {
    bool ok = false;
    std::string message;
};

/// The data folder's default backup file.
std::filesystem::path DefaultPath();
/// The file a typed name means: empty is the default, "~/" is the home folder,
/// a relative name is in the data folder.
std::filesystem::path ResolvePath(std::string_view typed);

/// Writes the whole save to `file`. Refuses a folder, a missing folder, a file
/// that is there and is not one of our backups (it is never overwritten, nor is a
/// device or a pipe), a save with an unreadable record (the backup would not hold
/// it), and a backup larger than Read takes.
Outcome Export(const std::filesystem::path& file);
/// Reads and checks `file`; no value, and `*message` says why, when it is not a
/// backup that can be imported.
std::optional<Backup> Read(const std::filesystem::path& file, std::string* message);
/// Replaces the save with the backup (after keeping the current one in a dated
/// copy, whose name the message gives).
Outcome Import(const Backup& backup);

/// "3일째 · 1,234 골드 · 보석 30" and when it was made (a day no game reaches is
/// left out rather than shown).
std::string Describe(const Summary& s);
/// There is progress on disk, which an import would keep in a dated copy first.
bool HasProgress();

}  // namespace bs::backup
