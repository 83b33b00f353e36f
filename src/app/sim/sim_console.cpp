/*
 * Turns simulation results into console text, while a run is going and after it. Progress hands
 * out hooks that call Draw at the start and after each day; Draw formats the state with Block and
 * either redraws it in place or prints selected lines of it. Finish prints Summary once the run is
 * over. Draw remembers between calls what it has printed in drawnLines_ and lastTenth_, so one
 * console object serves one run.
 */
#include "app/sim/sim_console.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "core/ui_manager.h"

namespace app {

namespace {

std::string Amount(int v) { return bs::UIManager::GetThousandCommaText(v); }
// Adds a plus to gains; zero stays bare, and a minus sign is left to the formatter.
std::string Signed(int v) { return (v > 0 ? "+" : "") + Amount(v); }

/// The first day on which at least `count` fillings were owned.
int DayOwning(const SimResult& r, int count) {
    // The days are searched in order, so the first match is the earliest. An absent or empty cell
    // is passed over, since stoi throws on empty text.
    for (const SimDay& d : r.days) {
        const std::string* cell = r.PartCell(d, "fillings_owned");
        if (cell && !cell->empty() && std::stoi(*cell) >= count) return d.day;
    }
    // Zero means the count was not reached, which Reached tells apart by testing for a positive
    // day.
    return 0;
}

std::string Reached(const SimResult& r, int count) {
    int d = DayOwning(r, count);
    return d > 0 ? fmt::format("day {}", d) : fmt::format("not within {} days", r.days.size());
}

}  // namespace

std::string SimConsole::Bar(int done, int total, int width) {
    // Integer division rounds down, so 10 of 40 days at width 30 fills 7 cells, not 7.5. The clamp
    // keeps both string lengths from going negative, and a total of zero gives an empty bar.
    int filled = total > 0 ? std::clamp(done * width / total, 0, width) : 0;
    return "[" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(width - filled), '-') + "]";
}

std::string SimConsole::Block(const SimConfig& c, const SimResult& r, double wall) {
    int done = static_cast<int>(r.days.size());
    // The starting draw passes a wall time of 0, which must not be divided by.
    double speed = wall > 0 ? r.gameSeconds / wall : 0;
    std::string s = fmt::format("bungeo-stall balance simulation: {} player, seed {}, {} days\n", c.player, c.seed, c.days);
    s += fmt::format("{} {:>5}/{} days  {:6.1f} s  {:>7.0f}x real time\n", Bar(done, c.days), done, c.days, wall, speed);
    // Three blank lines stand in for the three lines of day figures, so the block is five lines
    // high from the first draw on.
    if (r.days.empty()) return s + "\n\n\n";
    const SimDay& d = r.days.back();
    s += fmt::format("day {:<5} gold {:>12}  gems {:>6}  royal gold {:>6}  mileage {:>6}\n", d.day, Amount(d.gold),
                     Amount(d.gems), Amount(d.royalGold), Amount(d.mileage));
    s += fmt::format("          net {:>13}  guests {:>4}  sold {:>5}  bought {:>3}{}\n", Signed(d.net), d.guests, d.sold,
                     d.purchases, d.gains.empty() ? "" : "  gained " + [&] {
                         std::string g;
                         for (const SimGain& x : d.gains) g += (g.empty() ? "" : ", ") + x.name;
                         return g;
                     }());
    // The parts' headline cells; "-" for a part the simulator does not measure yet.
    auto cell = [&](std::string_view column) {
        // This c is the cell and hides the config of the same name inside the lambda.
        const std::string* c = r.PartCell(d, column);
        return c && !c->empty() ? *c : std::string("-");
    };
    s += fmt::format("          fillings {} of 12  treasures {}  skill points {}\n", cell("fillings_owned"),
                     cell("treasures_owned"), cell("skill_points"));
    return s;
}

std::string SimConsole::Summary(const SimConfig& c, const SimResult& r) {
    int n = static_cast<int>(r.days.size());
    // Returning here protects front(), back() and the divisions by n below.
    if (n == 0) return "no day was played\n";
    // Totals over a long run can exceed an int even when each day's figure fits.
    long long net = 0, guests = 0, sold = 0;
    const SimDay* best = &r.days.front();
    const SimDay* worst = &r.days.front();
    for (const SimDay& d : r.days) {
        net += d.net;
        guests += d.guests;
        sold += d.sold;
        // Strict comparisons keep the earliest day when several tie for best or worst.
        if (d.net > best->net) best = &d;
        if (d.net < worst->net) worst = &d;
    }
    const SimDay& last = r.days.back();
    double speed = r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0;
    std::string s = fmt::format("{} days played by the {} player (seed {}) in {:.1f} s: {:.0f} minutes of play, {:.0f}x real time\n",
                                n, c.player, c.seed, r.wallSeconds, r.gameSeconds / 60, speed);
    s += fmt::format("gold {} -> {} ({}), gems {}, royal gold {}, mileage {}\n", Amount(r.startGold), Amount(last.gold),
                     Signed(last.gold - r.startGold), Amount(last.gems), Amount(last.royalGold), Amount(last.mileage));
    // The average is a whole number cut towards zero: a net of -7 over 2 days shows as -3.
    s += fmt::format("net per day {} on average, best {} (day {}), worst {} (day {})\n", Signed(static_cast<int>(net / n)),
                     Signed(best->net), best->day, Signed(worst->net), worst->day);
    s += fmt::format("guests {:.1f} and pastries sold {:.1f} a day\n", static_cast<double>(guests) / n,
                     static_cast<double>(sold) / n);
    s += fmt::format("second filling: {}; all twelve: {}\n", Reached(r, 2), Reached(r, 12));
    if (!r.csvFile.empty()) s += fmt::format("wrote {} and {}\n", r.csvFile.string(), r.chartFile.string());
    return s;
}

void SimConsole::Draw(const SimResult& r, double wall) {
    std::string block = Block(config_, r, wall);
    if (terminal_) {
        // Back to the block's first line, clear to the end, draw it again.
        if (drawnLines_ > 0) out_ << fmt::format("\x1b[{}F\x1b[J", drawnLines_);
        out_ << block << std::flush;
        // The cursor now rests just below the block, so its count of newlines is how far the next
        // draw has to move up.
        drawnLines_ = static_cast<int>(std::count(block.begin(), block.end(), '\n'));
        return;
    }
    // A file or a pipe: the header once, then the bar line at every tenth of the run.
    int done = static_cast<int>(r.days.size());
    // Of 120 days, day 11 still gives 0 and day 12 gives 1. As lastTenth_ starts at -1, the first
    // finished day prints a bar too.
    int tenth = config_.days > 0 ? done * 10 / config_.days : 10;
    // In this mode drawnLines_ merely records that the header is out.
    if (drawnLines_ == 0) {
        out_ << block.substr(0, block.find('\n') + 1);
        drawnLines_ = 1;
    }
    // The starting draw has no finished day and stops at the header.
    if (done > 0 && tenth != lastTenth_) {
        size_t b = block.find('\n') + 1;
        out_ << block.substr(b, block.find('\n', b) + 1 - b) << std::flush;
        lastTenth_ = tenth;
    }
}

SimProgress SimConsole::Progress() {
    SimProgress p;
    // Both hooks capture this, so the console has to outlive the SimProgress it returns.
    p.started = [this](const SimConfig&) { Draw(SimResult{}, 0); };
    p.dayDone = [this](const SimResult& r, double wall) { Draw(r, wall); };
    return p;
}

void SimConsole::Finish(const SimResult& result) {
    if (!result.days.empty()) out_ << Summary(config_, result) << std::flush;
}

}  // namespace app
