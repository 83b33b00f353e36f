// bs_fuzz_replay: runs the fuzz targets once over saved inputs, in any build, so
// the seed corpora and every input that once made a target fail stay tests.
//
//   bs_fuzz_replay DIR             every target over DIR/corpus/<name> and DIR/crashes/<name>
//   bs_fuzz_replay NAME FILE...    one target over the given files or folders
//
// Exits 0 when every input passed; a failing input aborts with the target's message
// after its file name is printed.

#include <algorithm>
#include <vector>

#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Files(const fs::path& where) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_regular_file(where, ec)) return {where};
    for (const auto& e : fs::recursive_directory_iterator(where, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

int Run(const std::string& name, fuzz::OneInput fn, const std::vector<fs::path>& files) {
    for (const fs::path& f : files) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), f.string().c_str());
        const std::string bytes = fuzz::ReadBytes(f);
        fn(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%s: %zu inputs passed\n", name.c_str(), files.size());
    return static_cast<int>(files.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto& targets = fuzz::Registry();
    if (argc == 2) {
        const fs::path root = argv[1];
        for (const auto& [name, fn] : targets) {
            std::vector<fs::path> files = Files(root / "corpus" / name);
            if (files.empty()) {
                std::fprintf(stderr, "bs_fuzz_replay: no seed inputs for %s under %s\n", name.c_str(),
                             (root / "corpus" / name).string().c_str());
                return 1;
            }
            std::vector<fs::path> crashes = Files(root / "crashes" / name);
            files.insert(files.end(), crashes.begin(), crashes.end());
            Run(name, fn, files);
        }
        return 0;
    }
    if (argc >= 3) {
        auto it = targets.find(argv[1]);
        if (it == targets.end()) {
            std::fprintf(stderr, "bs_fuzz_replay: no target named %s\n", argv[1]);
            return 2;
        }
        std::vector<fs::path> files;
        for (int i = 2; i < argc; ++i) {
            std::vector<fs::path> more = Files(argv[i]);
            files.insert(files.end(), more.begin(), more.end());
        }
        Run(it->first, it->second, files);
        return 0;
    }
    std::fprintf(stderr, "usage: bs_fuzz_replay DIR | bs_fuzz_replay NAME FILE...\n");
    return 2;
}
