/*
 * Plays business days on the real game from a fresh data folder and turns what each day leaves
 * behind into a table row, a CSV text and a chart. RunSimulation checks the request, starts the
 * game and has a DayRunner work the screens through SimStall until a SimDay is filled. Header and
 * rows share one column order: the core columns, the parts' columns in the order of the parts
 * list, then the gains. A stall ends the days but not the run: the game is still quit and the rows
 * so far are still written.
 */
#include "app/sim/simulator.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "app/app_context.h"
#include "app/sim/progress_chart.h"
#include "core/language.h"
#include "app/sim/sim_players.h"
#include "app/sim/sim_stall.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "day/association.h"
#include "day/day_manager.h"
#include "day/day_rules.h"
#include "day/settle_screen.h"
#include "platform/engine.h"
#include "platform/fs/atomic_file.h"
#include "platform/node.h"
#include "platform/services/data_dir.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

namespace app {

namespace fs = std::filesystem;

namespace {

/// Longest a stage may take before the run counts as stalled, in game seconds.
constexpr double kScreenSeconds = 120;
constexpr double kDaySeconds = 3600;

// SimCsv lists its values by hand in this same order. A column added, dropped or moved here needs
// the same change there, or the rows no longer line up with the header.
const std::vector<std::string>& CoreColumns() {
    static const std::vector<std::string> c{"day",  "gold",   "gems", "royal_gold", "mileage",
                                            "net",  "guests", "sold", "takings",    "purchases",
                                            "paid", "range_bonus", "skill_bonus", "date"};
    return c;
}

/// A cell as CSV needs it: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        // A quote inside a quoted cell is doubled: a"b comes out as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

/// The data folder of the run: the one asked for (empty or missing), or a new
/// temporary one that goes away with this object.
class RunFolder {
public:
    bool Prepare(const fs::path& asked, std::string* error) {
        std::error_code ec;
        if (!asked.empty()) {
            // A missing folder passes and is made below. One whose content cannot be listed is
            // refused too, because is_empty gives false on an error.
            if (fs::exists(asked, ec) && !fs::is_empty(asked, ec)) {
                *error = fmt::format("the simulation starts a new game: the data folder '{}' must be empty", asked.string());
                return false;
            }
            // temporary_ stays false on this path, so the destructor leaves the caller's folder
            // and its saves in place.
            path_ = asked;
            return eng::EnsureDir(path_, error);
        }
        std::string tmpl = (fs::temp_directory_path(ec) / "bungeo-sim-XXXXXX").string();
        // mkdtemp makes the folder and writes its real name over the X's in tmpl, so tmpl is the
        // path to keep afterwards.
        if (ec || !mkdtemp(tmpl.data())) {
            *error = "cannot make a temporary data folder for the simulation";
            return false;
        }
        path_ = tmpl;
        temporary_ = true;
        return true;
    }
    ~RunFolder() {
        std::error_code ec;
        if (temporary_) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    bool temporary_ = false;
};

/// The game's calendar date now, as days.csv shows it.
std::string DateOf() {
    const eng::IClock* clock = eng::GetServices().clock;
    if (!clock) return "";
    const eng::LocalDateTime t = clock->Now();
    return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

/// While it lives, the game's saves are written unsynced (eng::SetSyncedWrites): the
/// days' saves of a simulation need not survive a power cut, and syncing them was a
/// good part of a simulated day. The files written are the same.
class UnsyncedSaves {
public:
    // The setting found is remembered and put back, rather than simply switched on again, so a
    // caller that already ran unsynced stays that way.
    UnsyncedSaves() : was_(eng::SyncedWrites()) { eng::SetSyncedWrites(false); }
    ~UnsyncedSaves() { eng::SetSyncedWrites(was_); }
    UnsyncedSaves(const UnsyncedSaves&) = delete;
    UnsyncedSaves& operator=(const UnsyncedSaves&) = delete;

private:
    bool was_;
};

/// Moves the fixed clock on to the next calendar day at `start`'s time of day.
void NextCalendarDay(eng::FixedClock& clock, const eng::LocalDateTime& start) {
    const eng::LocalDateTime now = clock.Now();
    // Goes to the coming midnight and from there to the starting time of day. With a 9:00 start
    // and the clock at 10:30: 86400 - 37800 + 32400 = 81000 seconds, which lands on 9:00 the next
    // day.
    clock.Advance(86400 - now.SecondsOfDay() + start.SecondsOfDay());
}

// Drives one day at a time as a chain of waits and taps. PlayDay begins by waiting for the
// association screen and ends its screen work with that screen open again, so calls can follow one
// another directly. The stall, player and parts are only referenced and must outlive the runner.
class DayRunner {
public:
    DayRunner(SimStall& stall, SimPlayer& player, std::vector<std::unique_ptr<SimPart>>& parts)
        : stall_(stall), player_(player), parts_(parts) {}

    /// Plays one business day and what comes after it, up to the next day's start.
    bool PlayDay(int number, SimDay* out, std::string* why) {
        using bs::AssociationPopUpController;
        using bs::DayManager;
        using bs::SettleManager;
        // The simulated player looks at the screen the way a player does: is the
        // association's book up?
        eng::Node* associationNode = stall_.Find("Managers/AssoPopUpController");
        // With no such node or component the pointer is null and the check below stays false, so
        // the wait runs out and is reported as a stall instead of a null being used.
        AssociationPopUpController* association = associationNode ? associationNode->GetComponent<AssociationPopUpController>() : nullptr;
        auto associationOpen = [association] { return association && association->IsOpen(); };
        if (!stall_.RunUntil(associationOpen, kScreenSeconds)) return Stalled(why, "the association screen did not open");
        if (!association->association_ExitBtn || !stall_.Tap(association->association_ExitBtn->GetNode()))
            return Stalled(why, "the association screen's start button could not be pressed");
        DayManager* day = stall_.Manager<DayManager>("DayManager");
        // A day that is already closed passes as well, so one that ends before it is seen open is
        // not taken for a stall.
        if (!day || !stall_.RunUntil([day] { return day->IsOpen() || day->isClosed; }, kScreenSeconds))
            return Stalled(why, "the business day did not open");

        // The limit counts frames, at 60 to a game second: 3600 * 60 = 216000 frames from here.
        long limit = stall_.FramesRun() + static_cast<long>(kDaySeconds * 60);
        while (!day->isClosed) {
            if (stall_.FramesRun() > limit) return Stalled(why, "the business day did not end within an hour of play");
            // Nothing else in this loop runs a frame, so DayMove has to run at least one. A player
            // whose move ran none would neither end the day nor reach the limit.
            player_.DayMove(stall_);
        }
        auto waiting = [day] { return day->settleManager && day->settleManager->IsWaitingForButton(); };
        if (!stall_.RunUntil(waiting, kScreenSeconds)) return Stalled(why, "the settlement did not finish");
        const auto values = day->settleValueArr;
        SettleManager* settle = day->settleManager;
        // Taken while the settlement still waits for its button, because the tap below closes it
        // and play moves on. Without a settled payout a default one stands in.
        const bs::model::Payout pay = settle->Settled() ? *settle->Settled() : bs::model::Payout{};
        eng::Node* close = settle->settle_Btn ? settle->settle_Btn->GetNode() : nullptr;
        if (!stall_.Tap(close)) return Stalled(why, "the settlement's close button could not be pressed");
        if (!stall_.RunUntil(associationOpen, kScreenSeconds)) return Stalled(why, "the association screen did not open after the settlement");

        SimDay d;
        d.day = number;
        // Buying comes before the balances are read, so gold, gems, royal gold and mileage are
        // what is left after it. Guests, sales, takings and net still come from the settlement, so
        // after a purchase the gold does not simply grow by what was paid.
        d.purchases = player_.BetweenDays(stall_, parts_);
        bs::GameManager* gm = stall_.Manager<bs::GameManager>("GameManager");
        d.gold = gm->goldP();
        d.gems = gm->gemP();
        d.royalGold = gm->royalP();
        d.mileage = gm->mileP();
        d.guests = values[bs::day::kGuests];
        d.sold = values[bs::day::kSold];
        d.takings = values[bs::day::kTakings];
        d.net = values[bs::day::kNet];
        d.paid = pay.total;
        d.rangeBonus = pay.range;
        d.skillBonus = pay.profit + pay.leftover;
        d.date = DateOf();
        std::vector<std::string> cells;
        // The parts append in list order, the order in which RunSimulation took their column
        // names. A part has to add as many cells as it has columns, or the cells of the parts
        // after it shift.
        for (auto& part : parts_) {
            part->AppendCells(stall_, cells);
            part->AppendGains(stall_, d.gains);
        }
        // Kept for every day of the run: no room to spare in each.
        d.partCells = SimCells(cells);
        d.gains.shrink_to_fit();
        *out = std::move(d);
        return true;
    }

private:
    // Gives false so that a failed step can end PlayDay in one return. *out is filled only at the
    // very end, so a stalled day leaves no half-made row.
    bool Stalled(std::string* why, const char* what) {
        *why = fmt::format("{} ({:.0f} s into the run)", what, stall_.GameSeconds());
        return false;
    }

    SimStall& stall_;
    SimPlayer& player_;
    std::vector<std::unique_ptr<SimPart>>& parts_;
};

// An empty outDir counts as success with nothing written. The CSV goes first: if the chart then
// fails, days.csv is already on disk and csvFile is set.
bool WriteOutputs(const SimConfig& config, eng::Engine& engine, SimResult* result, std::string* error) {
    if (config.outDir.empty()) return true;
    fs::path csv = config.outDir / "days.csv";
    std::string why;
    if (!eng::WriteFileAtomic(csv, SimCsv(*result), &why)) {
        *error = fmt::format("cannot write '{}': {}", csv.string(), why);
        return false;
    }
    result->csvFile = csv;
    fs::path chart = config.outDir / "progress.png";
    // Switched only once the days are played and the CSV is written, so the choice reaches the
    // chart alone.
    if (!config.language.empty()) bs::language::Use(config.language);
    if (!DrawProgressChart(engine, config, *result, chart, &why)) {
        *error = fmt::format("cannot write '{}': {}", chart.string(), why);
        return false;
    }
    result->chartFile = chart;
    return true;
}

}  // namespace

// A DayTime of 180 gives 3600 / 180 = 20 days. One of 5000 gives 0.72, cut to 0 and raised to 1.
// Zero or less gives 1 without dividing.
int DefaultDaysPerCalendarDay() {
    const double day = bs::DataBaseManager::Values().DayTime;
    return day > 0 ? std::max(1, static_cast<int>(kEveningSeconds / day)) : 1;
}

// Each cell costs its length plus one for the NUL, so a single reservation holds them all: "a", ""
// and "bc" take 2 + 1 + 3 = 6 bytes. Empty cells keep their place. A cell must not contain a NUL
// itself, or it would read back as two.
SimCells::SimCells(const std::vector<std::string>& cells) : count_(cells.size()) {
    size_t length = 0;
    for (const std::string& c : cells) length += c.size() + 1;
    packed_.reserve(length);
    for (const std::string& c : cells) {
        packed_ += c;
        packed_ += '\0';
    }
}

// Walks from the front, past one NUL for each cell skipped: for "a", "", "bc" and i = 2, begin
// goes 0, 2, 3 and the view is "bc". The view points into packed_, so it must not outlive this
// object.
std::optional<std::string_view> SimCells::At(size_t i) const {
    if (i >= count_) return std::nullopt;
    size_t begin = 0;
    for (; i > 0; --i) begin = packed_.find('\0', begin) + 1;
    return std::string_view(packed_).substr(begin, packed_.find('\0', begin) - begin);
}

// Reads all cells in one pass, where calling At for each would start from the front every time.
std::vector<std::string> SimCells::Unpacked() const {
    std::vector<std::string> out;
    out.reserve(count_);
    size_t begin = 0;
    for (size_t i = 0; i < count_; ++i) {
        size_t end = packed_.find('\0', begin);
        out.emplace_back(packed_, begin, end - begin);
        begin = end + 1;
    }
    return out;
}

// Only the parts' columns are answered. A core column lies before firstPartColumn and "gained"
// lies past the last part cell, so both give nothing although they are in the header. With 14 core
// columns, column 16 is part cell 2.
std::optional<std::string> SimResult::PartCell(const SimDay& day, std::string_view column) const {
    auto it = std::find(columns.begin(), columns.end(), column);
    if (it == columns.end()) return std::nullopt;
    auto i = static_cast<size_t>(it - columns.begin());
    if (i < firstPartColumn) return std::nullopt;
    std::optional<std::string_view> cell = day.partCells.At(i - firstPartColumn);
    if (!cell) return std::nullopt;
    return std::string(*cell);
}

std::string SimCsv(const SimResult& result) {
    std::string out;
    for (size_t i = 0; i < result.columns.size(); ++i) out += (i ? "," : "") + CsvCell(result.columns[i]);
    out += '\n';
    for (const SimDay& d : result.days) {
        std::vector<std::string> cells{std::to_string(d.day),    std::to_string(d.gold),   std::to_string(d.gems),
                                       std::to_string(d.royalGold), std::to_string(d.mileage), std::to_string(d.net),
                                       std::to_string(d.guests), std::to_string(d.sold),   std::to_string(d.takings),
                                       std::to_string(d.purchases), std::to_string(d.paid),
                                       std::to_string(d.rangeBonus), std::to_string(d.skillBonus), d.date};
        for (std::string& c : d.partCells.Unpacked()) cells.push_back(std::move(c));
        std::string gained;
        // Names are joined with a plus, as in a+b; a day without gains gets an empty cell, so the
        // row keeps its full width.
        for (const SimGain& g : d.gains) gained += (gained.empty() ? "" : "+") + g.name;
        cells.push_back(gained);
        for (size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + CsvCell(cells[i]);
        out += '\n';
    }
    return out;
}

// result must not be null, while error may be. A failure before the days begin leaves *result as
// the caller had it, since it is reset only after the scene is loaded.
bool RunSimulation(const SimConfig& config, const SimProgress& progress, SimResult* result, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    std::unique_ptr<SimPlayer> player = MakeSimPlayer(config.player);
    if (!player) return fail(fmt::format("there is no player named '{}' (casual, greedy, ahead, early or idle)", config.player));
    if (config.days < 1) return fail("the simulation needs at least one day");
    // Declared before the context so that it is destroyed after it: a temporary folder is removed
    // only once the game that saves into it is gone.
    RunFolder folder;
    if (!folder.Prepare(config.dataDir, &why)) return fail(why);
    if (!config.outDir.empty() && !eng::EnsureDir(config.outDir, &why)) return fail(why);

    AppContext ctx;
    ContextConfig cfg;
    cfg.assetsDir = config.assetsDir;
    cfg.dataDir = folder.Path();
    cfg.headless = true;
    cfg.seed = config.seed;
    cfg.fixedClock = config.clock;
    // No network, no browser, ads that end at once; the game's default settings, so
    // a player's own settings file cannot change the figures.
    cfg.fakeOutsideWorld = true;
    cfg.logToStderr = false;
    // The new game starts past the tutorial, at the association screen: the tutorial
    // is one scripted guest in front of the first day, and the figures measure the
    // economy of the days themselves.
    cfg.pastTutorial = true;
    if (!ctx.Init(cfg, &why)) return fail(why);
    eng::Engine& engine = ctx.Engine();
    engine.SetDrawEveryFrame(false);
    if (!engine.LoadScene("GameScene")) return fail("the game has no main scene");

    // Held by pointer so that it can be ended before the game quits; an early return ends it just
    // the same.
    auto unsynced = std::make_unique<UnsyncedSaves>();
    SimStall stall(ctx);
    stall.Frame();
    std::vector<std::unique_ptr<SimPart>> parts = config.makeParts ? config.makeParts() : MakeSimParts();
    *result = SimResult{};
    result->columns = CoreColumns();
    // Taken before the parts add their names, so it equals the number of core columns. PartCell
    // subtracts it to get from a header position to a part cell.
    result->firstPartColumn = result->columns.size();
    for (auto& part : parts) {
        for (std::string& c : part->Columns()) result->columns.push_back(std::move(c));
        std::vector<SimGain> owned;
        part->AppendGains(stall, owned);  // what a new game owns is no gain
    }
    result->columns.push_back("gained");
    const bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
    result->startGold = gm ? gm->goldP() : 0;
    if (progress.started) progress.started(config);

    const int perCalendarDay = config.daysPerCalendarDay > 0 ? config.daysPerCalendarDay : DefaultDaysPerCalendarDay();
    DayRunner run(stall, *player, parts);
    auto t0 = std::chrono::steady_clock::now();
    // Frames already run while setting up are subtracted later, so gameSeconds covers the days
    // alone.
    long frames0 = stall.FramesRun();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    bool ok = true;
    for (int d = 1; d <= config.days && ok; ++d) {
        SimDay day;
        if (!run.PlayDay(d, &day, &why)) {
            // The stalled day gets no row. Leaving the loop instead of returning lets the quit and
            // the outputs below still happen.
            ok = fail(fmt::format("the simulation stalled on day {}: {}", d, why));
            break;
        }
        result->days.push_back(std::move(day));
        // Comes after the row is stored, so the jump first shows in the next day's date. With 20
        // days to a calendar day the clock jumps after days 20, 40 and so on.
        if (d % perCalendarDay == 0)
            if (eng::FixedClock* clock = ctx.FixedClock()) NextCalendarDay(*clock, config.clock);
        result->wallSeconds = elapsed();
        result->gameSeconds = static_cast<double>(stall.FramesRun() - frames0) / 60.0;
        if (progress.dayDone) progress.dayDone(*result, result->wallSeconds);
    }
    // Quit as a player does: the game saves in its quit notification, and these last
    // saves and the outputs go to the disk synced.
    unsynced.reset();
    engine.Quit();
    stall.Frame();
    std::string outputError;
    // After a stall *error already says which day stopped and why, so a failed write is reported
    // only when the days themselves went well.
    if (!WriteOutputs(config, engine, result, &outputError) && ok) return fail(outputError);
    return ok;
}

}  // namespace app
