/*
 * Turns the argument list into an AppOptions in two stages: a loop that handles one option at a
 * time, then rules about options that exclude or need each other. The first problem ends the parse
 * with a message, and the half-filled options are dropped. Numbers go through strict helpers that
 * must consume the whole text, while dates, scene names and paths are stored as typed and left to
 * the caller.
 */
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/app_options.h"
#include "core/language.h"

namespace app {

namespace {

// The whole string must be one finite number: "1.5" and "1e3" pass, "5s" stops before the end, and
// "" or " 5" has no number at its start. On false, *out may already hold the part that was read,
// such as 5 from "5s".
bool ParseFloat(const std::string& s, float* out) {
    // from_chars for float is available in libstdc++ 12; it ignores the locale.
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, *out);
    // from_chars also accepts "inf" and "nan". A NaN would slip through the caller's range check,
    // as both o.after < 0 and o.after > 36000 are false for it.
    return r.ec == std::errc{} && r.ptr == end && std::isfinite(*out);
}

// Takes base ten with an optional minus sign; a leading plus or space, a fraction or a value
// beyond int returns false. Zero and negatives pass, so callers check their own range.
bool ParseInt(const std::string& s, int* out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, *out);
    return r.ec == std::errc{} && r.ptr == end;
}

// Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" fails rather than
// wrapping round. 4294967295 still fits; 4294967296 is out of range.
bool ParseSeed(const std::string& s, uint32_t* out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, *out);
    return r.ec == std::errc{} && r.ptr == end;
}

}  // namespace

std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    // These record that an option was typed, which the value alone can't show: `--player casual`
    // leaves o.player equal to its default.
    bool sawPlayer = false, sawOut = false, sawCalendar = false;
    // error may be null; the nullopt is then the only sign of failure.
    auto fail = [&](std::string msg) -> std::optional<AppOptions> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    // Starts at 1 because args[0] is the program's name. A repeated option overwrites the earlier
    // value, and --help does not stop the loop, so a bad option after it still fails.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty value is refused like a missing one: `--data-dir ""` must not
        // quietly mean the player's own folder, nor `--screenshot ""` a window.
        auto value = [&](std::string* out) -> bool {
            // On success i moves onto the value, so the loop's own ++i lands on the next option:
            // with `--seed 7` at i = 1, the value is args[2] and the loop goes on at 3. On failure
            // neither i nor *out changes.
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            if (!value(&o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--assets") {
            if (!value(&o.assetsDir)) return fail("--assets needs a folder");
        } else if (a == "--seed") {
            uint32_t s = 0;
            if (!value(&v) || !ParseSeed(v, &s)) return fail("--seed needs a whole number from 0 to 4294967295");
            // The optional keeps `--seed 0` distinct from no seed at all.
            o.seed = s;
        } else if (a == "--clock") {
            if (!value(&o.clock)) return fail("--clock needs a date and time like 2026-12-24T09:00:00");
        } else if (a == "--screenshot") {
            if (!value(&o.screenshot)) return fail("--screenshot needs a file name");
        } else if (a == "--after") {
            if (!value(&v) || !ParseFloat(v, &o.after) || o.after < 0 || o.after > 36000)
                return fail("--after needs a number of seconds from 0 to 36000");
        } else if (a == "--script") {
            if (!value(&o.script)) return fail("--script needs a file name");
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--dump-tree") {
            o.dumpTree = true;
        } else if (a == "--contact-sheet") {
            if (!value(&o.contactSheet)) return fail("--contact-sheet needs a file name");
        } else if (a == "--scene") {
            if (!value(&o.scene)) return fail("--scene needs a scene name");
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (a == "--record") {
            if (!value(&o.record)) return fail("--record needs a file name");
        } else if (a == "--simulate") {
            // 0 is refused because simulateDays == 0 means that no simulation was asked for.
            int days = 0;
            if (!value(&v) || !ParseInt(v, &days) || days < 1 || days > kMaxSimulatedDays)
                return fail(fmt::format("--simulate needs a number of days from 1 to {}", kMaxSimulatedDays));
            o.simulateDays = days;
        } else if (a == "--player") {
            // The name itself is checked after the loop, and only with --simulate. The same five
            // names stand in that check, its message and the help text, so a new player has to be
            // added to each.
            if (!value(&o.player)) return fail("--player needs a name (casual, greedy, ahead, early or idle)");
            sawPlayer = true;
        } else if (a == "--days-per-calendar-day") {
            int n = 0;
            if (!value(&v) || !ParseInt(v, &n) || n < 1 || n > kMaxSimulatedDays)
                return fail(fmt::format("--days-per-calendar-day needs a number of days from 1 to {}", kMaxSimulatedDays));
            o.daysPerCalendarDay = n;
            sawCalendar = true;
        } else if (a == "--lang") {
            if (!value(&o.language) || !bs::language::Known(o.language))
                return fail("--lang needs a language: ko (Korean) or en (English)");
        } else if (a == "--out") {
            if (!value(&o.out)) return fail("--out needs a folder");
            sawOut = true;
        } else {
            // Plain words and the `--seed=7` form end up here too, as each argument is compared
            // whole.
            return fail(fmt::format("unknown option '{}' (try --help)", a));
        }
    }
    // Options that only make sense together, refused before anything runs.
    if (!o.record.empty() && (o.Headless() || !o.script.empty()))
        return fail("--record needs the window of a normal session: leave out --script, --screenshot, "
                    "--dump-tree, --contact-sheet and --simulate");
    // --record never reaches this together with --simulate, since Headless() is true for a
    // simulation. --seed, --clock, --assets, --data-dir and --lang stay allowed because the
    // simulation uses them.
    if (o.simulateDays > 0) {
        if (!o.script.empty() || o.window || !o.screenshot.empty() || o.dumpTree || !o.contactSheet.empty() ||
            !o.scene.empty() || o.fullscreen)
            return fail("--simulate runs on its own: leave out --script, --window, --screenshot, --dump-tree, "
                        "--contact-sheet, --scene and --fullscreen");
        if (o.player != "casual" && o.player != "greedy" && o.player != "ahead" && o.player != "early" && o.player != "idle")
            return fail(fmt::format("--player must be casual, greedy, ahead, early or idle, not '{}'", o.player));
        if (sawOut && o.out.empty()) return fail("--out needs a folder");
    } else if (sawPlayer || sawOut || sawCalendar) {
        return fail("--player, --out and --days-per-calendar-day go with --simulate DAYS");
    }
    if (o.out.empty()) o.out = "simulation";
    return o;
}

// Written by hand, so a change to an option, default or player name in the parser needs the same
// change here. The text ends with its own newline, and main prints it as it is.
std::string UsageText() {
    return R"(Usage: bungeo-stall [options]

A 붕어빵 street stall: bake on twelve pans, serve the cat guests, grow the stall.

Options:
  --help                 show this text and exit
  --version              print the version and exit
  --data-dir DIR         keep saves and preferences in DIR
                         (default: $XDG_DATA_HOME/bungeo-stall or ~/.local/share/bungeo-stall)
  --assets DIR           read the game's assets from DIR (found next to the program by default)
  --seed N               seed the random outcomes (same seed, same game)
  --clock DATE           fix the local date and time, e.g. 2026-12-24T09:00:00
  --screenshot FILE      headless: run, then save one frame as a PNG and exit
  --after SECONDS        game time to run before the screenshot (default 0)
  --script FILE          run a script of steps (headless unless --window)
  --window               show the window while a script runs
  --dump-tree            headless: print the scene tree and exit
  --contact-sheet FILE   headless: render every picture with its name into one PNG
  --scene NAME           start in the named scene: TitleScene (the default) or
                         GameScene (straight into the main scene)
  --fullscreen           start in fullscreen (F11 toggles it)
  --skip-tutorial        a data folder whose tutorial was never finished starts past it,
                         at the association screen (scripts that begin at the stall)
  --record FILE          play in the window and write every pointer and key event to FILE
                         as a script that replays the session (with the same --seed and --clock)
  --simulate DAYS        headless: a built-in player plays DAYS business days; writes
                         days.csv and progress.png and prints a summary as it goes
  --player NAME          the simulation's player: casual (bakes to the order in view and
                         serves), greedy (also spends on everything it can afford), or one
                         who loses money: ahead (keeps every pan baking), early (also
                         takes pastries off before they are done), idle (never serves)
  --out DIR              where the simulation writes (default: simulation)
  --days-per-calendar-day N
                         the simulation's business days in one calendar day: after N the
                         clock moves to the next day, so daily offers come back (default:
                         one evening's play, an hour of business days)
  --lang CODE            show the texts in ko (Korean, the default) or en (English) for this
                         run; the options' choice is kept as it is
)";
}

}  // namespace app
