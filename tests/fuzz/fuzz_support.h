#pragma once
// Shared pieces of the fuzz targets. Each target file defines its input function
// with BS_FUZZ_TARGET(name); the same file builds two ways:
//   - with BS_FUZZ_ENTRY (the libFuzzer programs fuzz_<name>): the function becomes
//     LLVMFuzzerTestOneInput;
//   - otherwise it registers itself with bs_fuzz_replay, which runs every target on
//     its seed corpus and on every input that once crashed it, in every build.
//
// A target checks properties of the reader, not only that it survives: a failed
// BS_FUZZ_CHECK prints what broke and aborts, which libFuzzer reports as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

using OneInput = int (*)(const std::uint8_t* data, std::size_t size);

/// Targets known to the replay program, by name.
inline std::map<std::string, OneInput>& Registry() {
    static std::map<std::string, OneInput> targets;
    return targets;
}

struct Registrar {
    Registrar(const char* name, OneInput fn) { Registry()[name] = fn; }
};

[[noreturn]] inline void Fail(const char* file, int line, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s%s%s\n", file, line, what, detail.empty() ? "" : ": ",
                 detail.c_str());
    std::abort();
}

/// A folder of its own for targets that read files, under $BS_FUZZ_SCRATCH when set
/// (tools/fuzz/run.sh sets it and removes it afterwards: libFuzzer may end without
/// running exit handlers), else on a memory file system when there is one (the
/// targets write a file per input). Removed at exit.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const char* chosen = std::getenv("BS_FUZZ_SCRATCH");
        fs::path base = chosen && *chosen                   ? fs::path(chosen)
                        : fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                           : fs::temp_directory_path();
        std::string tmpl = (base / "bungeo-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            tmpl = (fs::temp_directory_path() / "bungeo-fuzz-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) Fail(__FILE__, __LINE__, "a scratch folder", tmpl);
        }
        static const fs::path made = tmpl;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        return made;
    }();
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail(__FILE__, __LINE__, "writing a scratch file", path.string());
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Empties a folder (the scratch folder between inputs).
inline void ClearDir(const std::filesystem::path& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry, ec);
}

}  // namespace fuzz

#define BS_FUZZ_CHECK(cond, detail)                                          \
    do {                                                                     \
        if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond, (detail));      \
    } while (0)

#ifdef BS_FUZZ_ENTRY
#define BS_FUZZ_TARGET(name)                                                                 \
    static int name##_OneInput(const std::uint8_t* data, std::size_t size);                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {     \
        return name##_OneInput(data, size);                                                 \
    }                                                                                        \
    static int name##_OneInput(const std::uint8_t* data, std::size_t size)
#else
#define BS_FUZZ_TARGET(name)                                                                 \
    static int name##_OneInput(const std::uint8_t* data, std::size_t size);                 \
    static const ::fuzz::Registrar name##_registrar{#name, &name##_OneInput};               \
    static int name##_OneInput(const std::uint8_t* data, std::size_t size)
#endif
