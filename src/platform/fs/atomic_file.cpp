#include "platform/fs/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
}

std::string Describe(std::string_view what, const std::filesystem::path& path, int err)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
public:
    TempFile(int fd, std::filesystem::path path) : fd(fd), path(std::move(path)) {}
    ~TempFile()
    {
        if (fd >= 0) {
            ::close(fd);
        }
        if (!kept) {
            ::unlink(path.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }
    void Keep() { kept = true; }

    int fd;
    std::filesystem::path path;

private:
    bool kept = false;
};

bool WriteAll(int fd, std::string_view bytes, std::size_t limit, int* err)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (done >= limit) {
            *err = ENOSPC;
            return false;
        }
        const std::size_t chunk = std::min(bytes.size() - done, limit - done);
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            *err = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Where the file about to be replaced is once its backup was made.
enum class Rotation {
    InPlace,   // still at its name (linked as the backup, or there was none to keep)
    MovedAway, // no hard links here: the file itself was renamed to the backup
};

// Makes "<path>.bak" hold the file that is about to be replaced. A hard link made
// beside the temporary file and renamed over the old backup keeps the file in
// place all along; where the file system has no hard links, the file is renamed to
// the backup instead (then only the backup is complete until the new file lands).
// Without a file to keep (the first save, or one after a restore), the old backup
// stays as it is.
Rotation RotateBackup(const std::filesystem::path& path, const std::filesystem::path& tempPath)
{
    const std::filesystem::path backup = BackupPathOf(path);
    const std::string link = tempPath.string() + "-bak";
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), backup.c_str()) != 0) {
            // The old backup stays; the new file still replaces the old one.
            ::unlink(link.c_str());
        }
        return Rotation::InPlace;
    }
    if (errno != ENOENT && ::rename(path.c_str(), backup.c_str()) == 0) {
        return Rotation::MovedAway;
    }
    return Rotation::InPlace;
}

// rename() that fails with EEXIST instead of replacing an existing `to`.
int RenameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return -1;
    }
    // A file system without it: a hard link refuses an existing name too.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno == EEXIST || errno == ENOENT) {
        return -1;
    }
    struct stat st {};
    if (::lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return std::string(buffer, n);
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

namespace {
std::atomic<bool> g_syncedWrites{true};
} // namespace

void SetSyncedWrites(bool synced) { g_syncedWrites.store(synced); }
bool SyncedWrites() { return g_syncedWrites.load(); }

std::filesystem::path BackupPathOf(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

bool CheckReplaceable(const std::filesystem::path& path, std::string* error)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        // Nothing there (or nothing to tell): the write itself says what fails.
        return true;
    }
    // A link is replaced itself, never what it points at.
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
        return true;
    }
    const char* what = S_ISDIR(st.st_mode)                           ? "a folder"
                       : S_ISFIFO(st.st_mode)                        ? "a named pipe"
                       : S_ISSOCK(st.st_mode)                        ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                     : "not a regular file";
    SetError(error, "cannot write to " + path.string() + ": it is " + what + ", and only a file is written over");
    return false;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     const WriteFault& fault, KeepBackup backup)
{
    if (path.filename().empty()) {
        SetError(error, "cannot write to " + path.string() + ": not a file name");
        return false;
    }
    // The rename would put the file in place of whatever is there: run as root,
    // in place of /dev/null itself.
    if (!CheckReplaceable(path, error)) {
        return false;
    }
    std::string pattern = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Describe("cannot create a temporary file for", path, errno));
        return false;
    }
    TempFile temp(fd, pattern);
    // mkostemp makes the file 0600; saves are ordinary user files.
    ::fchmod(fd, 0644);

    int err = 0;
    if (!WriteAll(fd, bytes, fault.failAfterBytes, &err)) {
        SetError(error, Describe("cannot write", temp.path, err));
        return false;
    }
    if (SyncedWrites() && ::fsync(fd) != 0) {
        SetError(error, Describe("cannot sync", temp.path, errno));
        return false;
    }
    if (temp.Close() != 0) {
        SetError(error, Describe("cannot close", temp.path, errno));
        return false;
    }
    if (fault.failBeforeRename) {
        SetError(error, "cannot rename " + temp.path.string() + ": interrupted");
        return false;
    }
    const Rotation rotation = backup == KeepBackup::Yes ? RotateBackup(path, temp.path) : Rotation::InPlace;
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        if (rotation == Rotation::MovedAway) {
            ::rename(BackupPathOf(path).c_str(), path.c_str());
        }
        SetError(error, Describe("cannot replace", path, renameError));
        return false;
    }
    temp.Keep();
    // The folder is not synced: the data reached the disk before the rename, so a
    // power cut can at worst bring back the previous save, never a broken one. The
    // wallet benchmark measured the sync at about half the cost of the whole save
    // again (1.54x the bare replace, over the 1.5x the game allows a wallet save).
    return true;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileRead result;
    // Non-blocking, so that opening a named pipe returns at once instead of waiting
    // for a writer; a regular file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        result.status = err == ENOENT || err == ENOTDIR ? ReadStatus::Missing
                        : err == ENXIO                  ? ReadStatus::Refused
                                                        : ReadStatus::Failed;
        result.error = Describe("cannot open", path, err);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.status = ReadStatus::Failed;
        result.error = Describe("cannot read", path, errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = ReadStatus::Refused;
        result.error = path.string() + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
        ::close(fd);
        return result;
    }
    const auto tooLarge = [&] {
        result.status = ReadStatus::Refused;
        result.error = path.string() + " is larger than " + DescribeSize(maxBytes);
        result.bytes.clear();
        ::close(fd);
        return result;
    };
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        return tooLarge();
    }
    result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadStatus::Failed;
            result.error = Describe("cannot read", path, errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            return tooLarge();
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error, std::size_t maxBytes)
{
    FileRead read = ReadRegularFile(path, maxBytes);
    if (!read.Ok()) {
        SetError(error, std::move(read.error));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error)
{
    const auto tryName = [&](const std::filesystem::path& target) -> int {
        return RenameNoReplace(path.c_str(), target.c_str()) == 0 ? 0 : errno;
    };
    constexpr int kNumbered = 1000;
    for (int n = 1; n <= kNumbered; ++n) {
        std::filesystem::path target = path;
        target += std::string(suffix) + (n == 1 ? "" : "." + std::to_string(n));
        const int err = tryName(target);
        if (err == 0) {
            return target;
        }
        if (err != EEXIST) {
            SetError(error, Describe("cannot rename", path, err));
            return std::nullopt;
        }
    }
    // Every numbered name is taken: one with the date and time instead.
    const std::string stamp = TimeStamp();
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path target = path;
        target += std::string(suffix) + "-" + stamp + (n == 1 ? "" : "-" + std::to_string(n));
        const int err = tryName(target);
        if (err == 0) {
            return target;
        }
        if (err != EEXIST) {
            SetError(error, Describe("cannot rename", path, err));
            return std::nullopt;
        }
    }
    SetError(error, "cannot find a free name to keep " + path.string() + " aside");
    return std::nullopt;
}

bool IsTemporaryFileName(std::string_view name)
{
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos || at == 0) {
        return false;
    }
    std::string_view rest = name.substr(at + 5);
    if (rest.size() == 10 && rest.substr(6) == "-bak") {
        rest = rest.substr(0, 6);
    }
    return rest.size() == 6 && std::all_of(rest.begin(), rest.end(), IsNameChar);
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& dir)
{
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code statError;
        if (!IsTemporaryFileName(name) || !it->is_regular_file(statError) || it->is_symlink(statError)) {
            continue;
        }
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool CheckFolderUsable(const std::filesystem::path& dir, std::string* error)
{
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) {
        SetError(error, Describe("cannot read the folder", dir, errno));
        return false;
    }
    errno = 0;
    const bool listed = ::readdir(listing) != nullptr || errno == 0;
    const int listError = errno;
    ::closedir(listing);
    if (!listed) {
        SetError(error, Describe("cannot read the folder", dir, listError));
        return false;
    }
    // The name is one of our temporary names, so a crash here leaves nothing the
    // next start does not remove.
    std::string probe = (dir / ".write-check.tmp-XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Describe("cannot write in the folder", dir, errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string DescribeSize(std::size_t bytes)
{
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace eng
