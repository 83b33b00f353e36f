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
    // Fail once this many bytes of the temporary file have been written.
    std::size_t failAfterBytes = kNever;
    // Fail after the temporary file is complete and synced, just before the rename.
    bool failBeforeRename = false;
};

// Replaces `path` with `bytes` so that a reader (or the next start after a crash)
// sees either the whole old file or the whole new one, never a mix: the bytes go to
// a temporary file in the same folder, which is flushed, fsynced and renamed over
// the old file. The folder itself is not synced (see the .cpp for why).
// On any failure the old file is left as it was, the temporary file is removed,
// `*error` (when given) says what failed, and the result is false. The folder must
// exist. Call for every save, preference flush or record file.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string* error = nullptr, const WriteFault& fault = {});

// Reads the whole file. A missing or unreadable file gives no value and `*error`
// says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

// Moves a file that could not be understood out of the way so that nothing is lost:
// `path` becomes "<path><suffix>", or "<path><suffix>.2", ".3", ... when earlier
// ones exist. Returns the new path, or no value (and `*error`) when the rename failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix = ".corrupt",
                                               std::string* error = nullptr);

} // namespace eng
