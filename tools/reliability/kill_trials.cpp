// bs_kill_trials: kills the real game with SIGKILL at random moments of a scripted
// run with saves, then checks that nothing was lost.
//
//   bs_kill_trials --game build/bungeo-stall --trace-lib build/libbs_save_trace.so
//                  [--trials 200] [--jobs 2] [--seed 1] [--days 2] [--keep DIR]
//                  [--fault in-place] [--aim close]
//
// Each trial starts the game on a data folder (a new one, or one left by an earlier
// full run) with a script of business days in which the player bakes on every pan
// and closes the settlement, so the wallet changes every day and every record is
// saved. Most kills wait for a save to begin (a temporary file appearing in the data
// folder) and strike a random number of microseconds later; the rest strike at a
// random moment of the whole run. Then:
//   - every file in the data folder holds exactly what the last complete save put
//     there, or what it held before that save (the trace preloaded into the game
//     records what each rename installs): never a mix, never a lost file;
//   - every save record and prefs.json reads with the game's own readers;
//   - the game starts again on the folder, exits cleanly, shows the wallet the
//     files hold and keeps it, and sets nothing aside as unreadable.
// Exits 0 when every trial passed; prints one line per failed trial and a summary.
//   - the wallet holds the starting gold plus what the recorded days paid (the days
//     in the gold graph), and the day number follows the recorded days: a day is
//     paid exactly when it is recorded, never lost, never twice.
// A day's close is saved through a journal ("dayclose.journal"): a kill that finds
// one whole is finished by the restart, so what the restart must show is the folder
// with the journal's files put in.
// --aim close aims every kill at a day's close: from its first save (its journal, or
// the graph's record) to a few seconds later, through the settlement's typing, its
// buttons and the association.
// --fault in-place makes the preloaded library save in place instead of renaming,
// so the trials' own test can show that they catch a save that is not atomic: then
// the exit code is 0 only when the uninterrupted run passed and some trial failed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/save_records.h"
#include "core/ui_manager.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;  // file name -> bytes

struct Options {
    fs::path game;
    fs::path traceLib;
    int trials = 200;
    int jobs = 2;
    unsigned seed = 1;
    int days = 2;
    int maxDelayUs = 500;   // after a save starts
    fs::path keep;          // where failed trials are kept; empty: a temporary folder
    std::string fault;      // passed to the preloaded library of the killed runs
    bool aimClose = false;  // every kill around a day's close
};

constexpr const char* kJournal = bs::SaveLoadManager::kCloseJournal;

// ---- files -------------------------------------------------------------------------------

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool IsTemporary(const std::string& name) { return name.find(".tmp-") != std::string::npos; }
bool IsLog(const std::string& name) { return name.rfind("log.txt", 0) == 0; }

// The folder's files that saves own: everything but the log and half-written
// temporary files (counted apart).
// The close's journal is apart: its removal is no rename the trace could show.
Files Snapshot(const fs::path& dir, std::vector<std::string>* temporaries = nullptr,
               std::optional<std::string>* journal = nullptr) {
    Files files;
    if (temporaries) temporaries->clear();
    if (journal) journal->reset();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (IsLog(name)) continue;
        if (name == kJournal) {
            if (journal) *journal = ReadBytes(e.path());
            continue;
        }
        if (IsTemporary(name)) {
            if (temporaries) temporaries->push_back(name);
            continue;
        }
        files[name] = ReadBytes(e.path());
    }
    return files;
}

// ---- the trace the preloaded library writes ---------------------------------------------------

struct Rename {
    std::string from, to, bytes;
};

// The whole entries of the trace; a cut last entry (the kill landed in its write)
// is dropped: its rename never ran.
std::vector<Rename> ReadTrace(const fs::path& file) {
    const std::string t = ReadBytes(file);
    std::vector<Rename> out;
    std::size_t pos = 0;
    while (pos < t.size()) {
        const std::size_t eol = t.find('\n', pos);
        if (eol == std::string::npos) break;
        std::istringstream head(t.substr(pos, eol - pos));
        std::string tag, from, to, size;
        if (!std::getline(head, tag, '\t') || tag != "rename" || !std::getline(head, from, '\t') ||
            !std::getline(head, to, '\t') || !std::getline(head, size))
            break;
        const std::size_t n = std::stoul(size);
        const std::size_t body = eol + 1;
        if (body + n + 5 > t.size() || t.compare(body + n, 5, "\nend\n") != 0) break;
        out.push_back({from, to, t.substr(body, n)});
        pos = body + n + 5;
    }
    return out;
}

// What the folder holds after the given renames, from what it held at the start.
Files Apply(Files files, const fs::path& dir, const std::vector<Rename>& renames, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Rename& r = renames[i];
        const fs::path from(r.from), to(r.to);
        if (from.parent_path() == dir && !IsTemporary(from.filename().string()))
            files.erase(from.filename().string());
        if (to.parent_path() == dir && to.filename() != kJournal) files[to.filename().string()] = r.bytes;
    }
    return files;
}

// The folder as the next start leaves it after finishing a close's journal: the
// journal's files in place (their backups are the files they replace). The
// preferences' part is checked through what the restart shows.
Files WithJournal(Files files, const std::optional<std::string>& journal) {
    if (!journal) return files;
    nlohmann::json j = nlohmann::json::parse(*journal, nullptr, false);
    if (j.is_discarded() || !j.contains("files") || !j["files"].is_object()) return files;
    for (const auto& [name, text] : j["files"].items())
        if (text.is_string()) files[name] = text.get<std::string>();
    return files;
}

// The gold graph's days and their sum.
std::vector<int> RecordedDays(const Files& files) {
    auto it = files.find(bs::SaveLoadManager::kDayGoldFile);
    if (it == files.end()) return {};
    nlohmann::json j = nlohmann::json::parse(it->second, nullptr, false);
    if (j.is_discarded()) return {};
    std::optional<bs::DayData> d = bs::DayDataFromJson(j, nullptr);
    return d ? d->dayGoldList : std::vector<int>{};
}

long long Sum(const std::vector<int>& v) {
    long long s = 0;
    for (int x : v) s += x;
    return s;
}

// The stored day number (1 when none is stored), read as the game reads it.
int StoredDay(const Files& files, const fs::path& scratch) {
    auto it = files.find(eng::FilePrefs::kFileName);
    if (it == files.end()) return 1;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    WriteBytes(scratch / eng::FilePrefs::kFileName, it->second);
    eng::FilePrefs prefs(scratch);
    return prefs.HasKey(bs::PrefKey::OpenDay) ? prefs.GetInt(bs::PrefKey::OpenDay) : 1;
}

std::string Describe(const Files& want, const Files& got) {
    std::string out;
    for (const auto& [name, bytes] : want) {
        auto it = got.find(name);
        if (it == got.end()) out += fmt::format(" {} is missing;", name);
        else if (it->second != bytes) out += fmt::format(" {} holds other bytes;", name);
    }
    for (const auto& [name, bytes] : got)
        if (!want.count(name)) out += fmt::format(" {} should not exist;", name);
    return out;
}

// ---- reading the files as the game does -------------------------------------------------------

using RecordCheck = std::function<bool(const nlohmann::json&, std::string*)>;

template <class T>
RecordCheck Reader(std::optional<T> (*read)(const nlohmann::json&, std::string*)) {
    return [read](const nlohmann::json& j, std::string* e) { return read(j, e).has_value(); };
}

const std::map<std::string, RecordCheck>& RecordReaders() {
    static const std::map<std::string, RecordCheck> readers = {
        {bs::SaveLoadManager::kPlayerFile, Reader(&bs::PlayerDataFromJson)},
        {bs::SaveLoadManager::kFillingFile, Reader(&bs::FillingDataFromJson)},
        {bs::SaveLoadManager::kGuestFile, Reader(&bs::GuestDataFromJson)},
        {bs::SaveLoadManager::kTreasureFile, Reader(&bs::TreasureDataFromJson)},
        {bs::SaveLoadManager::kDayGoldFile, Reader(&bs::DayDataFromJson)},
        {bs::SaveLoadManager::kSkillFile, Reader(&bs::SkillDataFromJson)},
        {bs::SaveLoadManager::kBankFile, Reader(&bs::BankDataFromJson)},
    };
    return readers;
}

// The name of a record (or "prefs.json") with a backup or other suffix taken off.
std::string BaseName(const std::string& name) {
    const std::size_t json = name.find(".json");
    return json == std::string::npos ? name : name.substr(0, json + 5);
}

// Every record file and prefs.json (backups included) reads; "" or the problems.
std::string CheckReadable(const Files& files, const fs::path& scratch) {
    std::string problems;
    for (const auto& [name, bytes] : files) {
        if (name.find(".corrupt") != std::string::npos) {
            problems += fmt::format(" {} was set aside as unreadable;", name);
            continue;
        }
        const std::string base = BaseName(name);
        if (base == eng::FilePrefs::kFileName) {
            // FilePrefs sets an unreadable file aside: read a copy.
            std::error_code ec;
            fs::remove_all(scratch, ec);
            fs::create_directories(scratch, ec);
            WriteBytes(scratch / eng::FilePrefs::kFileName, bytes);
            eng::FilePrefs prefs(scratch);
            if (fs::exists(scratch / (std::string(eng::FilePrefs::kFileName) + ".corrupt")))
                problems += fmt::format(" {} does not read as preferences;", name);
            continue;
        }
        auto reader = RecordReaders().find(base);
        if (reader == RecordReaders().end()) continue;
        nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
        std::string why;
        if (j.is_discarded()) problems += fmt::format(" {} is not JSON;", name);
        else if (!reader->second(j, &why)) problems += fmt::format(" {} does not read: {};", name, why);
    }
    return problems;
}

std::optional<bs::PlayerData> Wallet(const Files& files) {
    auto it = files.find(bs::SaveLoadManager::kPlayerFile);
    if (it == files.end()) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(it->second, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return bs::PlayerDataFromJson(j, nullptr);
}

bool HasFirstPlaying(const Files& files, const fs::path& scratch) {
    auto it = files.find(eng::FilePrefs::kFileName);
    if (it == files.end()) return false;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    WriteBytes(scratch / eng::FilePrefs::kFileName, it->second);
    return eng::FilePrefs(scratch).HasKey(bs::PrefKey::FirstPlaying);
}

// The currencies, as the top bar shows them.
std::vector<std::string> Counters(const bs::PlayerData& w) {
    std::vector<std::string> out;
    for (int v : {w.gold, w.gem, w.royalGold, w.goldTicket, w.gemTicket, w.lotTicket})
        out.push_back(bs::UIManager::GetThousandCommaText(v));
    return out;
}

bool SameCurrencies(const bs::PlayerData& a, const bs::PlayerData& b) {
    return a.gold == b.gold && a.gem == b.gem && a.mileage == b.mileage && a.goldTicket == b.goldTicket &&
           a.gemTicket == b.gemTicket && a.lotTicket == b.lotTicket && a.royalGold == b.royalGold &&
           a.royalBuyArr == b.royalBuyArr;
}

// ---- the game ----------------------------------------------------------------------------------

constexpr const char* kCounterPaths[] = {
    "UserCanvas/TopBar/GoldText",       "UserCanvas/TopBar/GemText",       "UserCanvas/TopBar/LoyalText",
    "UserCanvas/TopBar/GoldTicketText", "UserCanvas/TopBar/GemTicketText", "UserCanvas/TopBar/LotTicketText",
};

std::string DayScript(int days) {
    std::string s = "# business days: bake on every pan, sell nothing, close the settlement\n";
    for (int d = 0; d < days; ++d) {
        s += "tap AssoCanvas/PopUpParent/AssoPopUp/ExitBtn\n";
        for (int round = 0; round < 12; ++round) {
            for (int p = 0; p < 12; ++p) s += fmt::format("tap BurnCanvas/Grill/PenParent/Pen{}\n", p);
            s += "wait 3\n";
        }
        s += "wait 160\n";
        s += "tap PopUpCanvas/PopUpParent/SettlePopUp/SettleGroup/CloseBtn\n";
        s += "wait 2\n";
    }
    return s;
}

std::string RestartScript() {
    std::string s;
    for (const char* p : kCounterPaths) s += fmt::format("print {}\n", p);
    s += "quit\n";
    return s;
}

pid_t Spawn(const Options& o, const fs::path& dataDir, const fs::path& script, const fs::path& outBase,
            const fs::path& trace) {
    // Straight into the main scene's business days, where the saves happen (the title
    // only leads there, and the tutorial's day saves nothing of the wallet).
    std::vector<std::string> args = {o.game.string(), "--data-dir", dataDir.string(), "--seed",
                                     "7",             "--clock",    "2026-12-24T09:00:00",
                                     "--scene",       "GameScene",  "--skip-tutorial",
                                     "--script",      script.string()};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        if (kv.rfind("LD_PRELOAD=", 0) == 0 || kv.rfind("BS_SAVE_TRACE", 0) == 0 ||
            kv.rfind("XDG_CONFIG_HOME=", 0) == 0 || kv.rfind("SDL_VIDEODRIVER=", 0) == 0 ||
            kv.rfind("SDL_AUDIODRIVER=", 0) == 0)
            continue;
        env.push_back(kv);
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // No player settings file from the machine running the trials.
    env.push_back("XDG_CONFIG_HOME=" + (outBase.parent_path() / "config").string());
    if (!trace.empty()) {
        env.push_back("LD_PRELOAD=" + o.traceLib.string());
        env.push_back("BS_SAVE_TRACE=" + trace.string());
        if (!o.fault.empty()) env.push_back("BS_SAVE_TRACE_FAULT=" + o.fault);
    }
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outBase.string() + ".out", err = outBase.string() + ".err";
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// ---- one trial ----------------------------------------------------------------------------------

enum class KillAt { AfterSaveStarts, Anywhere, AroundClose, Never };

struct Plan {
    KillAt at = KillAt::Never;
    int saveIndex = 0;  // AfterSaveStarts: the n-th temporary name (1-based); AroundClose: the n-th close
    long delayUs = 0;   // after that event, or after the start
    bool seasoned = false;  // start from the folder a full run left
};

struct Outcome {
    bool ok = true;
    std::string failure;
    bool killed = false;       // the game was still running when the kill came
    bool insideSave = false;   // a save was under way: its temporary file or rename left undone
    bool walletBefore = false; // the wallet file held the value from before its last save
    int savesSeen = 0;
    int renames = 0;  // whole entries of the trace
    int saves = 0;    // of them, renames onto a file that is not a backup
    double seconds = 0;
    Files folder;     // what the run left, before the restart
};

struct Reference {
    int temporaries = 0;    // temporary names a whole run makes from a new folder (kill anchors)
    int saves = 0;          // files it replaces (backups not counted)
    double seconds = 0;     // how long that run takes
    Files seasoned;         // the folder it leaves
};

class Trials {
public:
    // Set once the reference run has shown it.
    std::optional<long long> startGold;

    Trials(Options o, fs::path work) : o_(std::move(o)), work_(std::move(work)) {
        WriteBytes(work_ / "day.txt", DayScript(o_.days));
        WriteBytes(work_ / "restart.txt", RestartScript());
        fs::create_directories(work_ / "config");
    }

    Outcome RunTrial(const std::string& name, const Plan& plan, const Files& start) {
        Outcome r;
        const fs::path dir = work_ / name;
        const fs::path data = dir / "data";
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(data);
        for (const auto& [file, bytes] : start) WriteBytes(data / file, bytes);
        const fs::path trace = dir / "trace";

        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, data.c_str(), IN_CREATE);
        const auto t0 = Clock::now();
        const pid_t pid = Spawn(o_, data, work_ / "day.txt", dir / "run", trace);
        if (pid < 0) {
            ::close(watch);
            return Fail(r, "the game did not start");
        }

        int status = 0;
        bool exited = false;
        auto reap = [&] {
            if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
            return exited;
        };
        std::optional<Clock::time_point> killAt;
        if (plan.at == KillAt::Anywhere) killAt = t0 + std::chrono::microseconds(plan.delayUs);
        while (!reap()) {
            if (killAt && Clock::now() >= *killAt) break;
            if ((plan.at == KillAt::AfterSaveStarts || plan.at == KillAt::AroundClose) && !killAt) {
                pollfd p{watch, POLLIN, 0};
                if (poll(&p, 1, 2) > 0) {
                    alignas(inotify_event) char buf[4096];
                    const ssize_t n = read(watch, buf, sizeof buf);
                    for (ssize_t off = 0; off < n;) {
                        const auto* ev = reinterpret_cast<const inotify_event*>(buf + off);
                        if (ev->len && IsTemporary(ev->name) && plan.at == KillAt::AfterSaveStarts &&
                            ++r.savesSeen == plan.saveIndex)
                            killAt = Clock::now() + std::chrono::microseconds(plan.delayUs);
                        // A close's first save: its journal, or (saved one by one) the graph's record.
                        if (ev->len && IsTemporary(ev->name) && plan.at == KillAt::AroundClose && !killAt &&
                            (std::string(ev->name).rfind(std::string(kJournal) + ".tmp-", 0) == 0 ||
                             std::string(ev->name).rfind(std::string(bs::SaveLoadManager::kDayGoldFile) + ".tmp-", 0) == 0) &&
                            ++r.savesSeen == plan.saveIndex)
                            killAt = Clock::now() + std::chrono::microseconds(plan.delayUs);
                        off += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
                    }
                }
            } else if (killAt) {
                // The last stretch is spun, not slept: a sleep wakes tens of
                // microseconds late.
                if (*killAt - Clock::now() > std::chrono::milliseconds(2))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.killed = !(WIFEXITED(status));
        }
        ::close(watch);
        r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (plan.at == KillAt::Never && ExitCode(status) != 0)
            return Fail(r, fmt::format("the uninterrupted run exited with {}: {}", ExitCode(status),
                                       ReadBytes(dir / "run.err")));

        // What the folder holds against what the saves put there.
        std::vector<std::string> temporaries;
        std::optional<std::string> journal;
        const Files got = Snapshot(data, &temporaries, &journal);
        const std::vector<Rename> renames = ReadTrace(trace);
        const Files after = Apply(start, data, renames, renames.size());
        const Files before = renames.empty() ? after : Apply(start, data, renames, renames.size() - 1);
        if (got != after && got != before)
            return Fail(r, fmt::format("after {} saves the folder matches neither the last save nor the one "
                                       "before:{}",
                                       renames.size(), Describe(after, got)));
        r.insideSave = !temporaries.empty() || got != after;
        {
            // The wallet's save was under way: its temporary file is left, or its
            // rename had not happened.
            const std::string wallet = bs::SaveLoadManager::kPlayerFile;
            auto bytes = [&wallet](const Files& f) { return f.count(wallet) ? f.at(wallet) : std::string(); };
            r.walletBefore = (bytes(got) == bytes(before) && bytes(before) != bytes(after)) ||
                             std::any_of(temporaries.begin(), temporaries.end(), [&wallet](const std::string& t) {
                                 return t.rfind(wallet + ".tmp-", 0) == 0;
                             });
        }
        r.renames = static_cast<int>(renames.size());
        r.saves = static_cast<int>(std::count_if(renames.begin(), renames.end(), [](const Rename& x) {
            return x.to.size() < 4 || x.to.compare(x.to.size() - 4, 4, ".bak") != 0;
        }));
        r.folder = got;
        if (std::string p = CheckReadable(got, dir / "scratch"); !p.empty()) return Fail(r, "unreadable:" + p);

        // The game starts again on what is there (a close's journal finished) and keeps
        // the wallet.
        const Files settled = WithJournal(got, journal);
        const std::optional<bs::PlayerData> wallet = Wallet(settled);
        const bool loads = wallet && HasFirstPlaying(got, dir / "scratch");
        const pid_t again = Spawn(o_, data, work_ / "restart.txt", dir / "restart", {});
        if (again < 0) return Fail(r, "the game did not start again");
        int againStatus = 0;
        waitpid(again, &againStatus, 0);
        if (ExitCode(againStatus) != 0)
            return Fail(r, fmt::format("the restart exited with {}: {}", ExitCode(againStatus),
                                       ReadBytes(dir / "restart.err")));
        std::optional<std::string> leftJournal;
        const Files restarted = Snapshot(data, nullptr, &leftJournal);
        if (std::string p = CheckReadable(restarted, dir / "scratch"); !p.empty())
            return Fail(r, "after the restart:" + p);
        if (leftJournal) return Fail(r, "the restart left the close's journal in place");
        const std::optional<bs::PlayerData> kept = Wallet(restarted);
        if (!kept) return Fail(r, "the restart left no readable wallet");
        if (loads && !SameCurrencies(*wallet, *kept))
            return Fail(r, fmt::format("the restart changed the wallet: gold {} -> {}, gems {} -> {}", wallet->gold,
                                       kept->gold, wallet->gem, kept->gem));
        std::vector<std::string> shown;
        std::istringstream out(ReadBytes(dir / "restart.out"));
        for (std::string line; std::getline(out, line);) shown.push_back(line);
        if (shown != Counters(*kept))
            return Fail(r, fmt::format("the restart shows {} for a gold of {}", shown.empty() ? "nothing" : shown[0],
                                       kept->gold));
        // Every recorded day paid once, no day paid without being recorded, and the
        // day number past the recorded days.
        const std::vector<int> days = RecordedDays(restarted);
        const long long fromStart = kept->gold - Sum(days);
        if (!startGold) startGold = fromStart;
        else if (fromStart != *startGold)
            return Fail(r, fmt::format("the wallet holds {} gold after {} recorded days that paid {}: {} from the "
                                       "start, not the starting gold {}",
                                       kept->gold, days.size(), Sum(days), fromStart, *startGold));
        const int today = StoredDay(restarted, dir / "scratch");
        if (!days.empty() && today != static_cast<int>(days.size()) + 1)
            return Fail(r, fmt::format("after {} recorded days the next start names day {}", days.size(), today));
        fs::remove_all(dir, ec);
        return r;
    }

    Reference MakeReference() {
        Reference ref;
        const Outcome r = RunTrial("reference", Plan{}, {});
        if (!r.ok) {
            std::cerr << "bs_kill_trials: the uninterrupted run fails its own check: " << r.failure << '\n';
            std::exit(1);
        }
        ref.seconds = r.seconds;
        // Every rename in the trace is of a temporary name: a save's file, or the
        // link that becomes its backup.
        ref.temporaries = r.renames;
        ref.saves = r.saves;
        ref.seasoned = r.folder;
        return ref;
    }

    const fs::path& Work() const { return work_; }

private:
    static Outcome& Fail(Outcome& r, std::string why) {
        r.ok = false;
        r.failure = std::move(why);
        return r;
    }

    Options o_;
    fs::path work_;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "bs_kill_trials: " << problem << "\n"
              << "usage: bs_kill_trials --game PATH --trace-lib PATH [--trials N] [--jobs N] [--seed N] [--days N]\n"
                 "                      [--max-delay-us N] [--keep DIR] [--fault in-place] [--aim close]\n";
    std::exit(2);
}

Options ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(a + " needs a value");
            return argv[++i];
        };
        auto number = [&](int lo) {
            const std::string v = value();
            try {
                const int n = std::stoi(v);
                if (n < lo) Usage(a + " must be at least " + std::to_string(lo));
                return n;
            } catch (const std::exception&) {
                Usage(a + " needs a number, not " + v);
            }
        };
        if (a == "--game") o.game = value();
        else if (a == "--trace-lib") o.traceLib = value();
        else if (a == "--trials") o.trials = number(1);
        else if (a == "--jobs") o.jobs = number(1);
        else if (a == "--seed") o.seed = static_cast<unsigned>(number(0));
        else if (a == "--days") o.days = number(1);
        else if (a == "--max-delay-us") o.maxDelayUs = number(1);
        else if (a == "--keep") o.keep = value();
        else if (a == "--aim") {
            if (value() != "close") Usage("--aim takes close");
            o.aimClose = true;
        }
        else if (a == "--fault") {
            o.fault = value();
            if (o.fault != "in-place") Usage("--fault takes in-place");
        }
        else Usage("unknown option " + a);
    }
    if (o.game.empty() || o.traceLib.empty()) Usage("--game and --trace-lib are needed");
    std::error_code ec;
    o.game = fs::absolute(o.game, ec);
    o.traceLib = fs::absolute(o.traceLib, ec);
    if (!fs::exists(o.game)) Usage(o.game.string() + " does not exist");
    if (!fs::exists(o.traceLib)) Usage(o.traceLib.string() + " does not exist");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = ParseArgs(argc, argv);
    // The readers log what they set aside; the trials report it themselves.
    eng::Logger quiet{{}, false};
    eng::Services services;
    services.log = &quiet;
    eng::ScopedServices installed(services);

    fs::path work = o.keep;
    if (work.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "bungeo-kill-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) Usage("cannot make a work folder");
        work = tmpl;
    }
    fs::create_directories(work);
    Trials trials(o, work);
    const Reference ref = trials.MakeReference();
    std::cout << fmt::format("kill trials: an uninterrupted run of {} day(s) makes {} saves ({} renames with the "
                             "backups) in {:.2f} s\n",
                             o.days, ref.saves, ref.temporaries, ref.seconds);

    std::vector<Plan> plans(static_cast<std::size_t>(o.trials));
    std::mt19937 rng(o.seed);
    for (int i = 0; i < o.trials; ++i) {
        Plan& p = plans[static_cast<std::size_t>(i)];
        p.seasoned = i % 2 == 1;
        if (o.aimClose) {
            // One of the run's closes; half the kills inside its commit, half through
            // the settlement and the association that follow it.
            p.at = KillAt::AroundClose;
            p.saveIndex = 1 + static_cast<int>(rng() % static_cast<unsigned>(o.days));
            const long window = static_cast<long>(ref.seconds * 1e6 / o.days * 0.2);
            p.delayUs = static_cast<long>(rng() % static_cast<unsigned>((i / 2) % 2 ? window + 1 : o.maxDelayUs + 1));
            continue;
        }
        // Three kills in four wait for a save to begin; the fourth lands anywhere.
        if (rng() % 4 != 0 && ref.temporaries > 0) {
            p.at = KillAt::AfterSaveStarts;
            p.saveIndex = 1 + static_cast<int>(rng() % static_cast<unsigned>(ref.temporaries));
            p.delayUs = static_cast<long>(rng() % static_cast<unsigned>(o.maxDelayUs + 1));
        } else {
            p.at = KillAt::Anywhere;
            p.delayUs = static_cast<long>(rng() % static_cast<unsigned>(ref.seconds * 1e6 + 1));
        }
    }

    std::atomic<int> next{0};
    std::mutex lock;
    int passed = 0, failed = 0, killed = 0, inside = 0, before = 0, anywhere = 0;
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back([&] {
            for (int i; (i = next++) < o.trials;) {
                const Plan& p = plans[static_cast<std::size_t>(i)];
                const std::string name = fmt::format("trial-{:04}", i);
                const Outcome r = trials.RunTrial(name, p, p.seasoned ? ref.seasoned : Files{});
                std::lock_guard<std::mutex> g(lock);
                if (r.ok) ++passed;
                else {
                    ++failed;
                    std::cout << fmt::format("{}: FAILED ({}, {} {} us): {} [kept in {}]\n", name,
                                             p.seasoned ? "saved folder" : "new folder",
                                             p.at == KillAt::Anywhere      ? "after the start"
                                             : p.at == KillAt::AroundClose ? fmt::format("close {} +", p.saveIndex)
                                                                           : fmt::format("save {} +", p.saveIndex),
                                             p.delayUs, r.failure, (trials.Work() / name).string());
                }
                killed += r.killed;
                inside += r.insideSave;
                before += r.walletBefore;
                anywhere += p.at == KillAt::Anywhere;
            }
        });
    for (auto& w : workers) w.join();

    std::cout << fmt::format("kill trials: {} trials ({} timed from a save starting, {} from the start), {} killed "
                             "while running, {} inside a save ({} inside a wallet save)\n",
                             o.trials, o.trials - anywhere, anywhere, killed, inside, before);
    std::cout << fmt::format("kill trials: {} passed, {} failed (lost, mixed or unreadable saves, or a failed "
                             "restart)\n",
                             passed, failed);
    // A run against the fault keeps nothing: its failures are the expected result.
    if ((failed == 0 || !o.fault.empty()) && o.keep.empty()) {
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    if (!o.fault.empty()) {
        std::cout << (failed > 0 ? "kill trials: the fault was caught\n" : "kill trials: the fault went unnoticed\n");
        return failed > 0 ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
