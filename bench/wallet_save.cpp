// What one wallet change costs the player: the change, the counters (none here)
// and the atomic save of "playerData.json" with its backup, beside the bare
// minimum a durable replace of the same bytes needs (write, fsync, rename). The wallet is saved on
// every change, so this is paid on every purchase and every guest's payment.
//
// The folder is $BS_BENCH_DIR when set (point it at the disk the game saves to),
// else a fresh folder under the system's temporary folder.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_manager.h"
#include "core/save_load_manager.h"
#include "core/save_records.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/services.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    const char* env = std::getenv("BS_BENCH_DIR");
    fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
    std::string pattern = (base / "bs-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

struct Folder {
    fs::path path = BenchFolder();
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void SyncFolder(const fs::path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// Argument 1 also syncs the folder after each save: what the game's save would
// cost if its atomic write made the rename itself survive a power cut.
void WalletOperation(benchmark::State& state) {
    const bool syncFolder = state.range(0) != 0;
    Folder folder;
    eng::JsonStore files(folder.path);
    eng::Services services;
    services.files = &files;
    eng::ScopedServices installed(services);
    bs::GameManager gm;  // not in a scene: no counters to refresh, the save is the cost
    gm.Wallet().Add(bs::model::Currency::Gold, 123456);
    int delta = 1;
    for (auto _ : state) {
        gm.AddGold(delta);
        if (syncFolder) SyncFolder(folder.path);
        delta = -delta;
    }
    state.SetLabel(std::to_string(fs::file_size(folder.path / bs::SaveLoadManager::kPlayerFile)) + " bytes");
}
BENCHMARK(WalletOperation)->ArgName("syncFolder")->Arg(0)->Arg(1)->UseRealTime();

// The same bytes, replaced with nothing but the system calls durability needs.
// Argument 1 adds an fsync of the folder, which also makes the rename itself survive
// a power cut (the game's atomic write does without it), for comparison.
void RawWriteFsyncRename(benchmark::State& state) {
    const bool syncFolder = state.range(0) != 0;
    Folder folder;
    bs::PlayerData record;
    record.gold = 123456;
    std::string bytes = bs::ToJson(record).dump(4) + "\n";
    fs::path target = folder.path / bs::SaveLoadManager::kPlayerFile;
    fs::path temp = folder.path / "playerData.json.tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("raw write failed");
            break;
        }
        if (syncFolder) SyncFolder(folder.path);
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(RawWriteFsyncRename)->ArgName("syncFolder")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
