// bs_soak: the real game, headless, played by a seeded random player for many
// business days, with the game's invariants checked after every day.
//
//   bs_soak [--days 20] [--seed 1]
//
// The player taps, drags and swipes over whatever nodes are shown (anywhere on
// their rectangles), presses the back key (sometimes twice, which opens the quit
// pop-up, and a "예" there quits: the soak then starts the game again on the same
// data folder, as a player would), types text and editing keys, and waits. When a
// day makes no progress for a long stretch of random input (a paused game, a
// pop-up left open), it presses the shown close, resume or start buttons, and in
// between taps what lies on top (a show that wants its box tapped), until the day
// moves on, so every soak day is a whole business day.
//
// After every day (at the association screen that opens the next one):
//   - no filling's stock count is negative, and each equals its queue;
//   - the wallet equals the sum of its movements (every wallet operation since the
//     first start, across restarts: GameManager::moved), and so do playerData.json
//     and the top bar;
//   - every save record and prefs.json, and their backups, read with the game's own
//     readers, and nothing was set aside as unreadable;
//   - the scene holds as many nodes as at the day's start (pastry objects the pool
//     made during the day excepted: the pool keeps them for the next day).
// The first failure stops the soak with exit code 1 and a description; sanitizer
// findings stop it by themselves.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app_context.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/save_records.h"
#include "core/ui_manager.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "grill/pastry_box_controller.h"
#include "grill/pastry_manager.h"
#include "grill/stock_bag_controller.h"
#include "platform/ui/label.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/text_source.h"
#include "platform/ui/graphic.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kAssociationPopUp = "AssoCanvas/PopUpParent/AssoPopUp";
constexpr const char* kStartButton = "AssoCanvas/PopUpParent/AssoPopUp/ExitBtn";
constexpr float kCanvasW = 1080, kCanvasH = 1920;

struct Options {
    int days = 20;
    unsigned seed = 1;
};

struct Failure {
    std::string what;
};

int CountNodes(const eng::Node* n) {
    int count = 1;
    for (int i = 0; i < n->ChildCount(); ++i) count += CountNodes(n->GetChild(i));
    return count;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Soak {
public:
    explicit Soak(const Options& o) : o_(o), rng_(o.seed) {
        std::string tmpl = (fs::temp_directory_path() / "bungeo-soak-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw Failure{"cannot make a data folder"};
        dataDir_ = tmpl;
        Start();
    }
    ~Soak() {
        ctx_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    void Run() {
        const auto t0 = std::chrono::steady_clock::now();
        WaitForAssociation("the first start");
        for (int day = 1; day <= o_.days; ++day) {
            // A quit during the day (the quit pop-up's "예") restarts the game, which
            // opens the association screen again: the day is played again from there.
            int baseline = 0;
            for (;;) {
                const int restartsBefore = restarts_;
                baseline = AdjustedNodeCount();
                PlayDay(day);
                if (restarts_ == restartsBefore) break;
                WaitForAssociation("a restart");
            }
            CheckInvariants(day);
            const int nodes = AdjustedNodeCount();
            if (nodes != baseline)
                throw Failure{fmt::format("day {}: the scene holds {} nodes after the day, {} at its start "
                                          "(pooled pastries excepted)",
                                          day, nodes, baseline)};
            // Days pass in the calendar too, so the daily allowances roll over.
            if (clock_) clock_->Advance(8 * 3600.0);
            if (day % 10 == 0 || day == o_.days)
                std::cout << fmt::format("soak: day {} of {}: gold {}, {} inputs, {} nudges, {} restarts, {:.0f} s\n",
                                         day, o_.days, Wallet().gold, inputs_, nudges_, restarts_,
                                         std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count())
                          << std::flush;
        }
        std::cout << fmt::format("soak: {} days passed their checks: {} random inputs, {} nudges, {} restarts\n",
                                 o_.days, inputs_, nudges_, restarts_);
    }

private:
    // ---- the game ----------------------------------------------------------------------------

    void Start() {
        ctx_ = std::make_unique<app::AppContext>();
        std::string error;
        auto assets = app::FindAssetsDir("", &error);
        if (!assets) throw Failure{error};
        app::ContextConfig cfg;
        cfg.assetsDir = *assets;
        cfg.dataDir = dataDir_;
        cfg.headless = true;
        cfg.seed = o_.seed + static_cast<unsigned>(restarts_);
        cfg.fixedClock = now_;
        cfg.fakeOutsideWorld = true;
        // The player the soak stands for has finished the tutorial: its checks are about days.
        cfg.pastTutorial = true;
        cfg.logToStderr = false;
        if (!ctx_->Init(cfg, &error)) throw Failure{"the game did not start: " + error};
        ctx_->Engine().SetDrawEveryFrame(false);
        // The main scene, where the days are played (the title only leads there).
        if (!ctx_->Engine().LoadScene("GameScene")) throw Failure{"no main scene"};
        clock_ = ctx_->FixedClock();
        Frame();
    }

    void Restart() {
        ++restarts_;
        if (clock_) now_ = clock_->Now();
        ctx_->Engine().Quit();
        ctx_->Frame(0);
        // The next scene loads the wallet from its file: it must come back as what
        // this scene's operations left.
        if (bs::GameManager* gm = Game())
            for (const auto& [member, sum] : Members(gm->Moved())) ledger_[member] += sum;
        ctx_.reset();
        Start();
    }

    eng::Engine& Engine() { return ctx_->Engine(); }
    eng::Scene& Scene() { return *Engine().CurrentScene(); }

    /// A part's manager on its node in the running scene (null while it has none).
    template <class T>
    T* ManagerAt(const char* path) {
        eng::Node* n = Scene().Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    bs::DayManager* Day() { return ManagerAt<bs::DayManager>("Managers/DayManager"); }
    bs::PastryManager* Pastries() { return ManagerAt<bs::PastryManager>("Managers/BurnManager"); }

    void Frame() {
        ctx_->Frame(kFrame);
        if (Engine().QuitRequested()) Restart();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    eng::Node* Shown(const char* path) {
        eng::Node* n = Scene().Find(path);
        return n && n->ActiveInHierarchy() ? n : nullptr;
    }

    /// The running scene's game manager (null when it has none).
    bs::GameManager* Game() const {
        eng::Scene* s = ctx_ ? ctx_->Engine().CurrentScene() : nullptr;
        eng::Node* n = s ? s->Find("Managers/GameManager") : nullptr;
        return n ? n->GetComponent<bs::GameManager>() : nullptr;
    }

    bs::PlayerData Wallet() const {
        const bs::GameManager* gm = Game();
        return gm ? gm->playerData : bs::PlayerData{};
    }

    // Nodes of the scene, less the pastry objects the pool has made so far (they
    // stay for the next day wherever they are).
    int AdjustedNodeCount() {
        int nodes = CountNodes(Scene().Root());
        bs::PastryManager* pastry = Pastries();
        if (!pastry) return nodes;
        const eng::Node* pool = pastry->pastryPool.Root();
        if (pool && pool->ChildCount() > 0) perPastry_ = CountNodes(pool->GetChild(0));
        return nodes - pastry->pastryPool.MadeCount() * perPastry_;
    }

    // ---- the random player ---------------------------------------------------------------------

    std::vector<eng::Node*> Targets() {
        std::vector<eng::Node*> out;
        Collect(Scene().Root(), out);
        return out;
    }
    void Collect(eng::Node* n, std::vector<eng::Node*>& out) {
        if (!n->ActiveSelf()) return;
        for (const auto& c : n->Components())
            if (auto* g = dynamic_cast<const eng::Graphic*>(c.get()); g && g->raycastTarget) {
                out.push_back(n);
                break;
            }
        for (int i = 0; i < n->ChildCount(); ++i) Collect(n->GetChild(i), out);
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A point on the node's rectangle, kept on the screen.
    eng::Vec2 PointOn(const eng::Node* n) {
        const eng::Rect r = n->WorldBounds();
        eng::Vec2 p{r.x + Uniform(0.1f, 0.9f) * r.w, r.y + Uniform(0.1f, 0.9f) * r.h};
        p.x = std::clamp(p.x, 0.f, kCanvasW);
        p.y = std::clamp(p.y, 0.f, kCanvasH);
        return p;
    }
    eng::Vec2 RandomPoint() { return {Uniform(0, kCanvasW), Uniform(0, kCanvasH)}; }

    void TapAt(eng::Vec2 p) {
        Engine().Input().InjectPointerMove(p);
        Engine().Input().InjectPointerDown(p);
        Frame();
        if (!ctx_) return;
        Engine().Input().InjectPointerUp(p);
        Frame();
    }

    void DragFromTo(eng::Vec2 a, eng::Vec2 b, int steps) {
        Engine().Input().InjectPointerMove(a);
        Engine().Input().InjectPointerDown(a);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Engine().Input().InjectPointerMove(eng::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Engine().Input().InjectPointerUp(b);
        Frame();
    }

    // `onTop`: only the last quarter of the targets in tree order, which are drawn
    // over the rest (a show or pop-up that wants a tap of its own).
    void RandomInput(bool onTop = false) {
        ++inputs_;
        const int roll = Between(0, 99);
        std::vector<eng::Node*> targets = Targets();
        if (onTop && targets.size() > 4) targets.erase(targets.begin(), targets.end() - static_cast<std::ptrdiff_t>(targets.size() / 4));
        auto pick = [&]() -> eng::Node* {
            return targets.empty() ? nullptr : targets[static_cast<std::size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
        };
        if (roll < 50) {  // a tap on something shown
            eng::Node* n = pick();
            TapAt(n ? PointOn(n) : RandomPoint());
        } else if (roll < 58) {  // a drag between two shown things (scroll lists, sliders)
            eng::Node* a = pick();
            eng::Node* b = pick();
            DragFromTo(a ? PointOn(a) : RandomPoint(), b ? PointOn(b) : RandomPoint(), Between(2, 16));
        } else if (roll < 63) {  // a swipe across the pans
            const int from = Between(0, 11), to = Between(0, 11);
            eng::Node* a = Scene().Find(fmt::format("BurnCanvas/Grill/PenParent/Pen{}", from));
            eng::Node* b = Scene().Find(fmt::format("BurnCanvas/Grill/PenParent/Pen{}", to));
            if (a && b) DragFromTo(a->WorldBounds().Center(), b->WorldBounds().Center(), 12);
            else Frame();
        } else if (roll < 67) {  // the back key; rarely twice in quick succession
            Engine().Input().InjectBackKey();
            Frame();
            if (Between(0, 99) == 0) {
                Engine().Input().InjectBackKey();
                Frame();
            } else {
                Frames(35);  // past the double press
            }
        } else if (roll < 70) {  // typing, in case an input field has the focus
            static const std::array<const char*, 5> texts = {"붕어빵", "BUNGEO2026", "12345", " ", "!@#$%^&*()"};
            Engine().Input().InjectText(texts[static_cast<std::size_t>(Between(0, 4))]);
            Frame();
        } else if (roll < 73) {
            static const std::array<eng::EditKey, 8> keys = {
                eng::EditKey::Backspace, eng::EditKey::Delete, eng::EditKey::Left,  eng::EditKey::Right,
                eng::EditKey::Home,      eng::EditKey::End,    eng::EditKey::Enter, eng::EditKey::Escape};
            Engine().Input().InjectEditKey(keys[static_cast<std::size_t>(Between(0, 7))]);
            Frame();
        } else if (roll < 97) {  // a pause of up to two seconds
            Frames(Between(1, 120));
        } else {  // a longer look at the screen
            Frames(Between(120, 900));
        }
    }

    // Presses the topmost shown button that closes, resumes or starts something.
    // False when there is none.
    bool Nudge() {
        ++nudges_;
        static const std::array<std::string_view, 5> names = {"NoBtn", "ResumeBtn", "CloseBtn", "ExitBtn", "OkBtn"};
        eng::Node* best = nullptr;
        for (eng::Node* n : Targets())
            if (std::find(names.begin(), names.end(), n->Name()) != names.end() && n->ActiveInHierarchy()) best = n;
        if (!best) {
            Engine().Input().InjectBackKey();
            Frames(40);  // past the double-press window: a lone back
            return false;
        }
        TapAt(best->WorldBounds().Center());
        if (ctx_) Frames(30);
        return true;
    }

    // ---- days --------------------------------------------------------------------------------

    bool AtAssociation() {
        bs::DayManager* day = Day();
        return Shown(kAssociationPopUp) && Shown(kStartButton) && day && !day->IsOpen();
    }

    void WaitForAssociation(const std::string& when) {
        for (int i = 0; i < 600 && !AtAssociation(); ++i) Frame();
        if (!AtAssociation()) throw Failure{"the association screen did not open after " + when};
    }

    // Random input until `done`, nudging once `patience` inputs went by without
    // `progress` changing; fails after `limit` inputs.
    template <class Done, class Progress>
    void Until(const std::string& what, Done done, Progress progress, int patience, int limit) {
        auto last = progress();
        int still = 0;
        for (int i = 0; i < limit; ++i) {
            if (done()) return;
            // Stuck: the shown way out, and in between taps on what lies on top.
            if (still >= patience && still % 2 == 0) Nudge();
            else RandomInput(still >= patience);
            auto now = progress();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        if (!done()) {
            const fs::path tree = fs::temp_directory_path() / "bungeo-soak-stuck.txt";
            std::ofstream(tree) << eng::DumpTree(Scene());
            throw Failure{fmt::format("{}: no way on after {} inputs (scene tree in {})", what, limit, tree.string())};
        }
    }

    // One business day from the association screen to the next one; returns early
    // when the game was restarted.
    void PlayDay(int day) {
        const int restartsBefore = restarts_;
        auto restarted = [&] { return restarts_ != restartsBefore; };
        auto open = [this] { return Day() && Day()->IsOpen(); };
        // Between days: look around the association screen, then open the day.
        Until(
            fmt::format("day {}: opening the day", day), [&] { return restarted() || open(); }, [] { return 0; },
            40, 3000);
        // The day, until its clock runs out.
        Until(
            fmt::format("day {}: the business day", day),
            [&] { return restarted() || (Day() && Day()->isClosed); },
            [this] { return Day() ? Day()->time : 0.f; }, 200, 200000);
        // The settlement and its button, then the next association screen.
        Until(
            fmt::format("day {}: the settlement", day), [&] { return restarted() || AtAssociation(); },
            [&] {
                eng::Node* n = Scene().Find("Managers/SettleManager");
                auto* settle = n ? n->GetComponent<bs::SettleManager>() : nullptr;
                return settle && settle->IsWaitingForButton();
            }, 60,
            20000);
    }

    // ---- checks ------------------------------------------------------------------------------

    static std::map<std::string, long long> Members(const bs::GameManager::Moves& m) {
        std::map<std::string, long long> out = {
            {"gold", m.gold},           {"gem", m.gem},           {"mileage", m.mileage},
            {"goldTicket", m.goldTicket}, {"gemTicket", m.gemTicket}, {"lotTicket", m.lotTicket},
            {"loyalGold", m.royalGold},
        };
        for (std::size_t i = 0; i < m.royalBuyArr.size(); ++i) out[fmt::format("loyalBuyArr[{}]", i)] = m.royalBuyArr[i];
        return out;
    }
    static std::map<std::string, long long> Members(const bs::PlayerData& w) {
        bs::GameManager::Moves m{w.gold, w.gem, w.mileage, w.goldTicket, w.gemTicket, w.lotTicket, w.royalGold, {}};
        std::copy(w.royalBuyArr.begin(), w.royalBuyArr.end(), m.royalBuyArr.begin());
        return Members(m);
    }

    void CheckInvariants(int day) {
        const std::string at = fmt::format("day {}", day);

        // Stock.
        if (bs::PastryManager* pastry = Pastries()) {
            const bs::model::Stock& stock = pastry->Stock();
            for (int k = 0; k < bs::kFillingCount; ++k) {
                const int count = stock.Count(k);
                const bs::PastryBoxController* box =
                    pastry->stockBag ? pastry->stockBag->Box(k) : nullptr;
                const std::string shown = box && box->numText ? box->numText->Text() : std::to_string(count);
                if (count < 0 || count > stock.Capacity() || shown != std::to_string(count))
                    throw Failure{fmt::format("{}: filling {} has {} in stock and its box shows {}", at, k, count, shown)};
            }
        }

        // The wallet against its movements, the file and the top bar.
        const bs::PlayerData w = Wallet();
        const bs::GameManager* gm = Game();
        if (!gm) throw Failure{at + ": no game manager"};
        const std::map<std::string, long long> moved = Members(gm->Moved());
        for (const auto& [member, value] : Members(w)) {
            // What earlier scenes left (the first start begins from nothing) plus
            // this scene's operations.
            const long long sum = (ledger_.count(member) ? ledger_.at(member) : 0) + moved.at(member);
            if (sum != value)
                throw Failure{fmt::format("{}: the wallet's {} is {}, its movements add up to {}", at, member, value, sum)};
        }
        const nlohmann::json saved = nlohmann::json::parse(ReadBytes(dataDir_ / bs::SaveLoadManager::kPlayerFile),
                                                           nullptr, false);
        std::string why;
        const std::optional<bs::PlayerData> file = saved.is_discarded() ? std::nullopt : bs::PlayerDataFromJson(saved, &why);
        if (!file || !(*file == w))
            throw Failure{fmt::format("{}: playerData.json does not hold the wallet ({})", at,
                                      file ? fmt::format("gold {} for {}", file->gold, w.gold) : "unreadable: " + why)};
        const std::array<std::pair<const char*, int>, 6> counters = {{
            {"UserCanvas/TopBar/GoldText", w.gold},
            {"UserCanvas/TopBar/GemText", w.gem},
            {"UserCanvas/TopBar/LoyalText", w.royalGold},
            {"UserCanvas/TopBar/GoldTicketText", w.goldTicket},
            {"UserCanvas/TopBar/GemTicketText", w.gemTicket},
            {"UserCanvas/TopBar/LotTicketText", w.lotTicket},
        }};
        for (const auto& [path, value] : counters) {
            const std::string shown = Text(path), want = bs::UIManager::GetThousandCommaText(value);
            if (shown != want) throw Failure{fmt::format("{}: {} shows \"{}\" for {}", at, path, shown, want)};
        }

        // Every file reads.
        CheckFiles(at);
    }

    std::string Text(const char* path) {
        eng::Node* n = Scene().Find(path);
        if (!n) return "(no node)";
        for (const auto& c : n->Components())
            if (auto* t = dynamic_cast<const eng::TextSource*>(c.get())) return t->GetText();
        return "(no text)";
    }

    template <class T>
    static bool Reads(std::optional<T> (*read)(const nlohmann::json&, std::string*), const std::string& bytes,
                      std::string* why) {
        const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
        if (j.is_discarded()) {
            *why = "not JSON";
            return false;
        }
        return read(j, why).has_value();
    }

    void CheckFiles(const std::string& at) {
        using SLM = bs::SaveLoadManager;
        for (const auto& e : fs::directory_iterator(dataDir_)) {
            const std::string name = e.path().filename().string();
            if (name.find(".corrupt") != std::string::npos)
                throw Failure{fmt::format("{}: {} was set aside as unreadable", at, name)};
            const std::string bytes = ReadBytes(e.path());
            // A backup must read like the file it backs up.
            const bool backup = name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0;
            const std::string base = backup ? name.substr(0, name.size() - 4) : name;
            std::string why;
            bool ok = true;
            if (base == SLM::kPlayerFile) ok = Reads(&bs::PlayerDataFromJson, bytes, &why);
            else if (base == SLM::kFillingFile) ok = Reads(&bs::FillingDataFromJson, bytes, &why);
            else if (base == SLM::kGuestFile) ok = Reads(&bs::GuestDataFromJson, bytes, &why);
            else if (base == SLM::kTreasureFile) ok = Reads(&bs::TreasureDataFromJson, bytes, &why);
            else if (base == SLM::kDayGoldFile) ok = Reads(&bs::DayDataFromJson, bytes, &why);
            else if (base == SLM::kSkillFile) ok = Reads(&bs::SkillDataFromJson, bytes, &why);
            else if (base == SLM::kBankFile) ok = Reads(&bs::BankDataFromJson, bytes, &why);
            else if (base == eng::FilePrefs::kFileName) {
                // Read a copy: FilePrefs sets an unreadable file aside.
                const fs::path scratch = dataDir_.string() + "-prefs";
                std::error_code ec;
                fs::remove_all(scratch, ec);
                fs::create_directories(scratch);
                fs::copy_file(e.path(), scratch / base);
                eng::FilePrefs prefs(scratch);
                // The backup may be from before the first start set its key.
                ok = !fs::exists(scratch / (base + ".corrupt")) && (backup || prefs.HasKey(bs::PrefKey::FirstPlaying));
                why = "it does not read as preferences with the first-start key";
                fs::remove_all(scratch, ec);
            }
            if (!ok) throw Failure{fmt::format("{}: {} does not read: {}", at, name, why)};
        }
    }

    Options o_;
    std::mt19937 rng_;
    fs::path dataDir_;
    std::unique_ptr<app::AppContext> ctx_;
    eng::FixedClock* clock_ = nullptr;
    eng::LocalDateTime now_{2026, 12, 24, 9, 0, 0};
    std::map<std::string, long long> ledger_;  // the wallet earlier scenes left
    long long inputs_ = 0, nudges_ = 0;
    int restarts_ = 0;
    int perPastry_ = 0;
};

Options ParseArgs(int argc, char** argv) {
    Options o;
    auto usage = [](const std::string& why) {
        std::cerr << "bs_soak: " << why << "\nusage: bs_soak [--days N] [--seed N]\n";
        std::exit(2);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) usage(a + " needs a value");
        const std::string v = argv[++i];
        int n = 0;
        try {
            n = std::stoi(v);
        } catch (const std::exception&) {
            usage(a + " needs a number, not " + v);
        }
        if (a == "--days" && n >= 1) o.days = n;
        else if (a == "--seed" && n >= 0) o.seed = static_cast<unsigned>(n);
        else usage("bad option " + a + " " + v);
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = ParseArgs(argc, argv);
    std::cout << fmt::format("soak: {} days, seed {}\n", o.days, o.seed) << std::flush;
    try {
        Soak soak(o);
        soak.Run();
    } catch (const Failure& f) {
        std::cout << "soak: FAILED: " << f.what << '\n';
        return 1;
    }
    return 0;
}
