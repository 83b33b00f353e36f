/*
 * Turns a simulation run into console text: a block redrawn as days are finished, and a summary
 * once the run is over. Progress hands the simulator two callbacks that both end in Draw, which
 * has Block rebuild the text from the results so far. Draw then either repaints in place on a
 * terminal or writes a few plain lines to a file or pipe. Between calls only the drawing position
 * is remembered, in drawnLines_ and lastTenth_. The callbacks hold a pointer to the console, so it
 * must outlive the run that uses them.
 */
#include "app/sim/sim_console.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "core/ui_manager.h"

namespace app {

namespace {

std::string Amount(int v) { return bs::UIManager::GetThousandCommaText(v); }
// Zero gets no plus, and a negative amount's sign is left to Amount.
std::string Signed(int v) { return (v > 0 ? "+" : "") + Amount(v); }

/// A part's cell as a number; nothing when it is empty or missing.
std::optional<long long> Number(const SimResult& r, const SimDay& d, std::string_view column) {
    const auto cell = r.PartCell(d, column);
    if (!cell || cell->empty()) return std::nullopt;
    // Suits whole-number columns only: a cell such as "0.050" would read as 0, and text that does
    // not start with a number throws.
    return std::stoll(*cell);
}

/// The first day whose row passes `holds`, as the summary says it.
std::string FirstDay(const SimResult& r, const std::function<bool(const SimDay&)>& holds) {
    for (const SimDay& d : r.days)
        if (holds(d)) return fmt::format("day {}", d.day);
    return "never";
}

/// The first day a part's column reaches `at_least`.
std::string Reached(const SimResult& r, std::string_view column, long long atLeast) {
    // A missing or empty cell counts as 0, so a column nobody filled gives "never" as long as
    // atLeast is above 0.
    return FirstDay(r, [&](const SimDay& d) { return Number(r, d, column).value_or(0) >= atLeast; });
}

/// The highest filling level on a day.
long long TopLevel(const SimResult& r, const SimDay& d) {
    long long top = 0;
    // Reads filling0_level to filling11_level; a cell that is missing adds nothing, so the result
    // is never below 0.
    for (int k = 0; k < 12; ++k) top = std::max(top, Number(r, d, fmt::format("filling{}_level", k)).value_or(0));
    return top;
}

}  // namespace

std::string SimConsole::Bar(int done, int total, int width) {
    // Integer division rounds down: 7 of 30 days at width 20 is 140 / 30, so 4 '#' and 16 '-'. The
    // clamp keeps width - filled from going negative, which as a size_t would ask for an enormous
    // string. A total of 0 draws an empty bar.
    int filled = total > 0 ? std::clamp(done * width / total, 0, width) : 0;
    return "[" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(width - filled), '-') + "]";
}

std::string SimConsole::Block(const SimConfig& c, const SimResult& r, double wall) {
    int done = static_cast<int>(r.days.size());
    double speed = wall > 0 ? r.gameSeconds / wall : 0;
    std::string s = fmt::format("bungeo-stall balance simulation: {} player, seed {}, {} days\n", c.player, c.seed, c.days);
    s += fmt::format("{} {:>5}/{} days  {:6.1f} s  {:>7.0f}x real time\n", Bar(done, c.days), done, c.days, wall, speed);
    // Three blank lines stand in for the three day lines below, so the block is five lines high
    // from the first draw and does not jump when day 1 arrives.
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
        const auto c = r.PartCell(d, column);
        return c && !c->empty() ? *c : std::string("-");
    };
    s += fmt::format("          fillings {} of 12  treasures {}  skill points {}\n", cell("fillings_owned"),
                     cell("treasures_owned"), cell("skill_points"));
    return s;
}

std::string SimConsole::Summary(const SimConfig& c, const SimResult& r) {
    int n = static_cast<int>(r.days.size());
    // Everything below relies on at least one day: front(), back() and the divisions by n.
    if (n == 0) return "no day was played\n";
    // Every figure below but the run's speed is worked out from days.csv's rows.
    long long paid = 0, net = 0, range = 0, skills = 0, guests = 0, sold = 0;
    const SimDay* best = &r.days.front();
    const SimDay* worst = &r.days.front();
    for (const SimDay& d : r.days) {
        paid += d.paid;
        net += d.net;
        range += d.rangeBonus;
        skills += d.skillBonus;
        guests += d.guests;
        sold += d.sold;
        // Strict comparisons, so among equal days the earliest is the one named.
        if (d.paid > best->paid) best = &d;
        if (d.paid < worst->paid) worst = &d;
    }
    const SimDay& last = r.days.back();
    // Rounds to the nearest whole amount, halves away from zero: 7 over 2 days gives 4, -7 gives
    // -4.
    const auto mean = [n](long long sum) { return static_cast<int>(std::llround(static_cast<double>(sum) / n)); };
    double speed = r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0;
    std::string s = fmt::format("{} days played by the {} player (seed {}) in {:.1f} s: {:.0f} minutes of play, {:.0f}x real time\n",
                                n, c.player, c.seed, r.wallSeconds, r.gameSeconds / 60, speed);
    s += fmt::format("gold {} -> {} ({}), gems {}, royal gold {}, mileage {}\n", Amount(r.startGold), Amount(last.gold),
                     Signed(last.gold - r.startGold), Amount(last.gems), Amount(last.royalGold), Amount(last.mileage));
    s += fmt::format("paid per day {} on average, best {} (day {}), worst {} (day {})\n", Signed(mean(paid)),
                     Signed(best->paid), best->day, Signed(worst->paid), worst->day);
    // Each mean is rounded by itself, so the printed parts can differ by a little from the average
    // above.
    s += fmt::format("  of which net {}, filling-count bonus {}, skills {} a day\n", Signed(mean(net)), Signed(mean(range)),
                     Signed(mean(skills)));
    s += fmt::format("guests {:.1f} and pastries sold {:.1f} a day\n", static_cast<double>(guests) / n,
                     static_cast<double>(sold) / n);
    s += fmt::format("second filling: {}; six: {}; all twelve: {}\n", Reached(r, "fillings_owned", 2),
                     Reached(r, "fillings_owned", 6), Reached(r, "fillings_owned", 12));
    s += fmt::format("a filling at level 50: {}; at level 100: {}; more than 3 fillings offered: {}\n",
                     FirstDay(r, [&](const SimDay& d) { return TopLevel(r, d) >= 50; }),
                     FirstDay(r, [&](const SimDay& d) { return TopLevel(r, d) >= 100; }), Reached(r, "range_step", 4));
    // Takes the last day's cell without adding up the days, so it fits only columns that hold a
    // running count.
    auto total = [&](std::string_view column) { return Amount(static_cast<int>(Number(r, last, column).value_or(0))); };
    s += fmt::format("draws: {} free, {} gem, {} gold (first gold draw: {}); first loan: {}; royal offers bought: {}\n",
                     total("draws_ad"), total("draws_gem"), total("draws_gold"), Reached(r, "draws_gold", 1),
                     Reached(r, "bank_debt", 1), total("royal_offers_bought"));
    if (!r.csvFile.empty()) s += fmt::format("wrote {} and {}\n", r.csvFile.string(), r.chartFile.string());
    return s;
}

void SimConsole::Draw(const SimResult& r, double wall) {
    std::string block = Block(config_, r, wall);
    if (terminal_) {
        // Back to the block's first line, clear to the end, draw it again.
        if (drawnLines_ > 0) out_ << fmt::format("\x1b[{}F\x1b[J", drawnLines_);
        out_ << block << std::flush;
        // The block ends in a newline, which leaves the cursor on the line beneath it; moving up
        // by the number of newlines therefore lands on the header. Other output to the same stream
        // between two draws would shift that.
        drawnLines_ = static_cast<int>(std::count(block.begin(), block.end(), '\n'));
        return;
    }
    // A file or a pipe: the header once, then the bar line at every tenth of the run.
    int done = static_cast<int>(r.days.size());
    // Rounds down: in a 30-day run days 3 to 5 give 1 and day 6 gives 2, so a bar line appears
    // when the value changes. Runs shorter than ten days skip some tenths.
    int tenth = config_.days > 0 ? done * 10 / config_.days : 10;
    // Here drawnLines_ serves only as a flag that the header is out.
    if (drawnLines_ == 0) {
        out_ << block.substr(0, block.find('\n') + 1);
        drawnLines_ = 1;
    }
    // The opening call has no finished day, so it writes the header alone.
    if (done > 0 && tenth != lastTenth_) {
        size_t b = block.find('\n') + 1;
        // Cuts out the block's second line, the bar, together with its newline.
        out_ << block.substr(b, block.find('\n', b) + 1 - b) << std::flush;
        lastTenth_ = tenth;
    }
}

SimProgress SimConsole::Progress() {
    SimProgress p;
    // An empty result makes Block take its short form, and a wall time of 0 shows as speed 0
    // instead of dividing by it.
    p.started = [this](const SimConfig&) { Draw(SimResult{}, 0); };
    p.dayDone = [this](const SimResult& r, double wall) { Draw(r, wall); };
    return p;
}

void SimConsole::Finish(const SimResult& result) {
    // A run that ended before its first day prints nothing here.
    if (!result.days.empty()) out_ << Summary(config_, result) << std::flush;
}

}  // namespace app
