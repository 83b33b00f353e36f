// libbs_save_trace.so: preloaded into the game by the kill trials (LD_PRELOAD) so
// they know what every file in the data folder should hold at the moment of a
// kill. Each rename(2) first appends the renamed file's bytes to the trace named by
// $BS_SAVE_TRACE, then renames:
//
//   rename\t<from>\t<to>\t<size>\n<size bytes>\nend\n
//
// The entry is written with one write(2) before the rename, so after a SIGKILL the
// trace ends either with a whole entry (its rename may or may not have happened)
// or with a cut one (its rename did not happen). Nothing else in the game changes.
//
// With $BS_SAVE_TRACE_FAULT=in-place a rename instead rewrites the target in place,
// a little at a time, and removes the source: the classic non-atomic save. The
// kill trials must catch it (their own test runs them against it).

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

using RenameFn = int (*)(const char*, const char*);
using RenameAtFn = int (*)(int, const char*, int, const char*);

std::string ReadAll(const char* path) {
    std::string bytes;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void Trace(const char* from, const char* to) {
    const char* trace = ::getenv("BS_SAVE_TRACE");
    if (!trace || !*trace || !from || !to) return;
    const std::string bytes = ReadAll(from);
    std::string entry = "rename\t";
    entry += from;
    entry += '\t';
    entry += to;
    entry += '\t';
    entry += std::to_string(bytes.size());
    entry += '\n';
    entry += bytes;
    entry += "\nend\n";
    const int fd = ::open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < entry.size()) {
        const ssize_t n = ::write(fd, entry.data() + done, entry.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

// Truncates `to` and writes the bytes of `from` into it in small pieces.
int RewriteInPlace(const char* from, const char* to) {
    const std::string bytes = ReadAll(from);
    const int fd = ::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    for (size_t done = 0; done < bytes.size(); done += 32) {
        const size_t n = bytes.size() - done < 32 ? bytes.size() - done : 32;
        if (::write(fd, bytes.data() + done, n) < 0) break;
        ::usleep(200);
    }
    ::close(fd);
    return ::unlink(from);
}

bool InPlaceFault() {
    const char* fault = ::getenv("BS_SAVE_TRACE_FAULT");
    return fault && ::strcmp(fault, "in-place") == 0;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
    static const RenameFn real = reinterpret_cast<RenameFn>(::dlsym(RTLD_NEXT, "rename"));
    Trace(from, to);
    if (InPlaceFault()) return RewriteInPlace(from, to);
    return real(from, to);
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static const RenameAtFn real = reinterpret_cast<RenameAtFn>(::dlsym(RTLD_NEXT, "renameat"));
    // The game names whole paths; a path relative to another folder is not traced.
    if (fromDir == AT_FDCWD && toDir == AT_FDCWD) Trace(from, to);
    return real(fromDir, from, toDir, to);
}
