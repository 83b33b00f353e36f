#include "platform/fs/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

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
            *err = EIO;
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

} // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     const WriteFault& fault)
{
    if (path.filename().empty()) {
        SetError(error, "cannot write to " + path.string() + ": not a file name");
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
    if (::fsync(fd) != 0) {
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
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        SetError(error, Describe("cannot replace", path, errno));
        return false;
    }
    temp.Keep();
    // The folder is not synced: the data reached the disk before the rename, so a
    // power cut can at worst bring back the previous save, never a broken one, and
    // a save on every wallet change stays cheap.
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Describe("cannot open", path, errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            SetError(error, Describe("cannot read", path, err));
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error)
{
    std::filesystem::path target = path;
    target += std::string(suffix);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec) || ec; ++n) {
        if (ec || n > 1000) {
            SetError(error, "cannot find a free name to keep " + path.string() + " aside");
            return std::nullopt;
        }
        target = path;
        target += std::string(suffix) + "." + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        SetError(error, Describe("cannot rename", path, errno));
        return std::nullopt;
    }
    return target;
}

} // namespace eng
