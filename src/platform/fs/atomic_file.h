#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Makes WriteFileAtomic stop part-way, the way a crash or a full disk would, so a
// test can show that the previous file survives. Production code never passes one.
struct WriteFault {
    static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
    // Fail once this many bytes of the temporary file have been written, with the
    // error a full disk gives.
    std::size_t failAfterBytes = kNever;
    // Fail after the temporary file is complete and synced, just before the rename.
    bool failBeforeRename = false;

    bool Any() const { return failAfterBytes != kNever || failBeforeRename; }
};

// Whether a replace keeps the file it replaces as "<path>.bak".
enum class KeepBackup : bool { No, Yes };

// Replaces `path` with `bytes` so that a reader (or the next start after a crash)
// sees either the whole old file or the whole new one, never a mix: the bytes go to
// a temporary file "<path>.tmp-XXXXXX" in the same folder, which is flushed,
// fsynced and renamed over the old file.
// With KeepBackup::Yes the file being replaced becomes "<path>.bak" first (a hard
// link renamed over the old backup), so at every moment the file, its backup or
// both are complete.
// On any failure the old file (and its backup) are left as they were, the temporary
// file is removed, `*error` (when given) says what failed, and the result is false.
// The folder must exist. Call for every save, preference flush or record file.
// Only a regular file (or a link, which is replaced itself) is written over: a
// folder, a device, a named pipe or a socket at `path` is refused (see
// CheckReplaceable) and left as it is.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                     const WriteFault& fault = {}, KeepBackup backup = KeepBackup::No);

// Whether WriteFileAtomic syncs each temporary file to the disk before its rename
// (it does unless told otherwise). The balance simulator saves a whole game several
// times a business day into a folder of its own that no crash needs to bring back,
// so it turns the sync off for its run; the bytes and the renames stay the same.
void SetSyncedWrites(bool synced);
bool SyncedWrites();

// True when WriteFileAtomic may put a file at `path`: nothing is there, or a
// regular file, or a link. Else false, and `*error` says what is there in one line
// ("cannot write to /dev/null: it is a device, ...").
bool CheckReplaceable(const std::filesystem::path& path, std::string* error = nullptr);

// "<path>.bak": where WriteFileAtomic keeps the replaced file.
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// How much a read takes at most, by kind of file. A larger file is refused, so a
// huge or endless file (a link to /dev/zero) cannot take the memory.
inline constexpr std::size_t kMaxRecordBytes = 1024 * 1024;       // saves and preferences
inline constexpr std::size_t kMaxSettingsBytes = 256 * 1024;      // settings.json
inline constexpr std::size_t kMaxTableBytes = 4 * 1024 * 1024;    // data tables and other texts
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;  // --script files

enum class ReadStatus {
    Ok,      // `bytes` holds the whole file
    Missing, // there is no such file
    Refused, // not a regular file (a folder, a pipe, a device), or larger than allowed
    Failed,  // it exists but could not be read (permissions, I/O error)
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error; // one line naming the file, empty when Ok

    bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads the whole of a regular file of at most `maxBytes`. Never blocks on a pipe
// and never reads a device: anything but a regular file is Refused.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The same, for callers that only need the bytes: no value when the file is
// missing, refused or unreadable, and `*error` says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                    std::size_t maxBytes = kMaxTableBytes);

// Moves a file that could not be understood out of the way so that nothing is lost:
// `path` becomes "<path><suffix>", or "<path><suffix>.2", ".3", ... up to ".1000"
// when earlier ones exist, then a name with the date and time. An existing file is
// never replaced. Returns the new path, or no value (and `*error`) when the file
// could not be moved: then it is still at `path`.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix = ".corrupt",
                                               std::string* error = nullptr);

// True for a name WriteFileAtomic gives its temporary files ("x.json.tmp-AbC123",
// and "x.json.tmp-AbC123-bak" for the backup link on its way).
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files a killed save left in `dir` (only our own names, only
// regular files). Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& dir);

// Checks that `dir` is a folder whose entries can be listed and in which a file can
// be created (a file is made and removed again). False with one line in `*error`
// otherwise.
bool CheckFolderUsable(const std::filesystem::path& dir, std::string* error);

// "1 MiB", "256 KiB", "123 bytes": for messages about sizes.
std::string DescribeSize(std::size_t bytes);

} // namespace eng
