// The English texts against the real screens: every Korean text a screen shows has
// an English entry, every English text stays inside the box its Korean one fits at
// both text sizes, and every entry of the catalogue is a text the game has. Also the
// language row of the options and a broken catalogue.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "core/comfort.h"
#include "core/csv_reader.h"
#include "core/language.h"
#include "core/pref_keys.h"
#include "harness/harness.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/language.h"
#include "platform/services/json_store.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

bool HasHangul(std::string_view s) {
    // Hangul syllables are U+AC00..U+D7A3: lead bytes 0xEA..0xED.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0xEA && static_cast<unsigned char>(c) <= 0xED) return true;
    return false;
}

void AllLabels(eng::Node* n, std::vector<eng::Label*>& out) {
    if (auto* l = n->GetComponent<eng::Label>()) out.push_back(l);
    for (int i = 0; i < n->ChildCount(); ++i) AllLabels(n->GetChild(i), out);
}

/// Korean back in use after each test, whatever it did.
struct KoreanAfter {
    ~KoreanAfter() {
        eng::language::Use(eng::language::kKorean, nullptr);
        eng::Label::SetTextScale(1);
    }
};

test::Harness::Options English(std::string scene = "GameScene", bool firstStart = false) {
    test::Harness::Options o;
    o.scene = std::move(scene);
    o.firstStart = firstStart;
    o.prepare = [](app::AppContext&) { ASSERT_TRUE(language::Use("en")); };
    return o;
}

// Whether a label's text sits inside its box: no line wider, the lines not taller,
// and no word broken between two letters.
bool Inside(eng::Label* l) {
    const eng::Vec2 box = l->GetNode()->Size(), text = l->TextExtent();
    if (text.x > box.x + 0.5f || text.y > box.y + 0.5f) return false;
    const std::string& s = l->PlainText();
    const auto& pieces = l->Pieces();
    for (size_t i = 1; i < pieces.size(); ++i) {
        const auto& a = pieces[i - 1];
        const auto& b = pieces[i];
        if (b.position.y == a.position.y || b.begin != a.begin + a.length || b.begin == 0) continue;
        const char before = s[b.begin - 1], after = s[b.begin];
        if (std::isalnum(static_cast<unsigned char>(before)) && std::isalnum(static_cast<unsigned char>(after)))
            return false;
    }
    return true;
}

struct Checked {
    std::vector<std::string> missing;   ///< Korean texts with no entry
    std::vector<std::string> spilled;   ///< English texts out of a box their Korean fits
    std::set<size_t> used;              ///< entries the screens took
};

void Check(eng::Scene& scene, const eng::Catalogue& cat, Checked& out) {
    std::vector<eng::Label*> labels;
    AllLabels(scene.Root(), labels);
    std::vector<eng::Label*> sized;
    for (eng::Label* l : labels) {
        const std::string& ko = l->Source();
        if (!HasHangul(ko)) continue;
        std::vector<size_t> used;
        if (!cat.Find(l->Context(), ko, &used)) out.missing.push_back(l->GetNode()->Path() + " \"" + ko + "\"");
        out.used.insert(used.begin(), used.end());
        const eng::Vec2 box = l->GetNode()->Size();
        if (box.x > 0 && box.y > 0) sized.push_back(l);
    }
    auto catalogue = std::make_shared<eng::Catalogue>(cat);
    for (float scale : {1.f, comfort::kLargeTextScale}) {
        eng::Label::SetTextScale(scale);
        eng::language::Use(eng::language::kKorean, nullptr);
        std::vector<bool> fitsKorean;
        for (eng::Label* l : sized) fitsKorean.push_back(Inside(l));
        eng::language::Use("en", catalogue);
        for (size_t i = 0; i < sized.size(); ++i) {
            eng::Label* l = sized[i];
            if (!fitsKorean[i] || Inside(l)) continue;
            const eng::Vec2 box = l->GetNode()->Size(), text = l->TextExtent();
            out.spilled.push_back(fmt::format("{} at {}: \"{}\" {:.0f}x{:.0f} in {:.0f}x{:.0f}", l->GetNode()->Path(),
                                              scale, l->PlainText(), text.x, text.y, box.x, box.y));
        }
    }
    eng::Label::SetTextScale(1);
}

TEST(EnglishTexts, EveryScreenHasItsEnglishAndItFitsTheKoreanBox) {
    KoreanAfter after;
    Checked all;
    struct Visit {
        const char* name;
        test::Harness::Options options;
    };
    const Visit visits[] = {
        {"the title", English("TitleScene")},
        {"the first start's tutorial", English("GameScene", true)},
        {"the association and every pop-up built with the stall", English()},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        test::Harness h(v.options);
        h.Frames(30);
        std::string error;
        auto cat = language::LoadCatalogue("en", &error);
        ASSERT_TRUE(cat) << error;
        Check(h.Scene(), *cat, all);
    }
    {
        // A day played: the guests' orders, the stock, then the settlement's lines.
        test::Harness h(English());
        h.Frames(30);
        h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
        auto cat = language::LoadCatalogue("en", nullptr);
        ASSERT_TRUE(cat);
        for (int i = 0; i < 30; ++i) {
            h.Advance(6);
            Check(h.Scene(), *cat, all);
        }
    }
    EXPECT_TRUE(all.missing.empty()) << all.missing.size() << " texts have no English:\n"
                                     << fmt::format("{}", fmt::join(all.missing, "\n"));
    EXPECT_TRUE(all.spilled.empty()) << all.spilled.size() << " English texts out of their box:\n"
                                     << fmt::format("{}", fmt::join(all.spilled, "\n"));
}

// The texts a screen shows only on a player's move or a file's trouble: every
// version's patch notes and update list, the save backup's answers and questions,
// and the notices of a save file restored, started afresh or not written.
TEST(EnglishTexts, TheNotesTheBackupAndTheFileNoticesHaveTheirEnglishAndItFits) {
    KoreanAfter after;
    Checked all;
    {
        test::Harness h(English("TitleScene"));
        auto cat = language::LoadCatalogue("en", nullptr);
        ASSERT_TRUE(cat);
        h.Advance(4.3f);
        const std::string patch = "SecondCanvas/PatchPopUp", update = "SecondCanvas/UpdatePopUp";
        ASSERT_TRUE(h.Visible(patch));
        auto everyVersion = [&](const std::string& pop) {
            auto* dd = h.Node(pop + "/Dropdown")->GetComponent<eng::Dropdown>();
            ASSERT_GT(dd->options.size(), 5u);
            for (int v = 0; v < static_cast<int>(dd->options.size()); ++v) {
                SCOPED_TRACE(pop + " " + dd->options[static_cast<size_t>(v)]);
                dd->SetValue(v);
                h.Frames(3);
                Check(h.Scene(), *cat, all);
            }
            h.Node(pop + "/Scroll")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0);
            h.Advance(0.5f);
            h.Tap(pop + "/OkBtn");
        };
        everyVersion(patch);
        EXPECT_NE(h.Text(patch + "/Scroll/Viewport/Content/PatchText").find("-New-"), std::string::npos)
            << h.Text(patch + "/Scroll/Viewport/Content/PatchText");
        h.Tap("TitleCanvas/BtnGroup/UpdateBtn");
        everyVersion(update);

        const std::string cloud = "TitleCanvas/CloudPopUp";
        h.Tap("TitleCanvas/BtnGroup/CloudBtn");
        h.Advance(0.4f);
        ASSERT_TRUE(h.Visible(cloud));
        auto path = [&](const std::string& name) {
            h.Node(cloud + "/PathField")->GetComponent<eng::InputField>()->SetText((h.DataDir() / name).string());
        };
        std::ofstream(h.DataDir() / "broken.json") << "{ not a backup";
        const struct {
            const char* file;
            const char* button;
        } moves[] = {
            {"backup.json", "/Actions/ExportBtn"},  // exported
            {"backup.json", "/Actions/ImportBtn"},  // the question before replacing
            {"backup.json", "/ConfirmArea/YesBtn"}, // imported, the earlier progress kept
            {"nowhere.json", "/Actions/ImportBtn"}, // no such file
            {"broken.json", "/Actions/ImportBtn"},  // not a backup
        };
        for (const auto& m : moves) {
            SCOPED_TRACE(std::string(m.file) + m.button);
            if (std::string(m.button).find("Actions") != std::string::npos) path(m.file);
            // A folder with nothing saved has nothing to replace: no question then.
            if (h.Visible(cloud + m.button)) h.Tap(cloud + m.button);
            h.Frames(2);
            Check(h.Scene(), *cat, all);
        }
    }
    {
        test::Harness h(English());
        auto cat = language::LoadCatalogue("en", nullptr);
        ASSERT_TRUE(cat);
        h.Frames(30);
        eng::FileNotices& notices = eng::GetServices().files->Notices();
        notices.Add(eng::FileNotice::Kind::RestoredFromBackup, "playerData.json");
        notices.Add(eng::FileNotice::Kind::StartedAfresh, "playerData.json");
        notices.Add(eng::FileNotice::Kind::StartedAfresh, "prefs.json");
        notices.Add(eng::FileNotice::Kind::SaveFailed, "playerData.json");
        for (int shown = 0; shown < 4; ++shown) {
            h.Advance(0.5f);
            Check(h.Scene(), *cat, all);
            h.Advance(2.2f);
        }
    }
    EXPECT_TRUE(all.missing.empty()) << all.missing.size() << " texts have no English:\n"
                                     << fmt::format("{}", fmt::join(all.missing, "\n"));
    EXPECT_TRUE(all.spilled.empty()) << all.spilled.size() << " English texts out of their box:\n"
                                     << fmt::format("{}", fmt::join(all.spilled, "\n"));
}

// Every text the game has, as the catalogue writes it: the Korean string literals of
// the sources ("{}" and "{:02}" as numbered places) and the tables' cells (their "N"
// and "B" as places).
std::vector<std::string> GameTexts() {
    std::vector<std::string> texts;
    const fs::path root = fs::path(BS_SOURCE_ASSETS_DIR).parent_path();
    // Adjacent literals ("..." "...") are one text, as the compiler joins them.
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)"(?:\s*"((?:[^"\\\n]|\\.)*)")*)re");
    for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string src = ss.str();
        for (std::sregex_iterator it(src.begin(), src.end(), literal), end; it != end; ++it) {
            std::string whole = (*it)[0].str(), text;
            const std::string raw =
                std::regex_replace(whole.substr(1, whole.size() - 2), std::regex(R"re("\s*")re"), "");
            if (!HasHangul(raw)) continue;
            int place = 0;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '\\' && i + 1 < raw.size()) {
                    char c = raw[++i];
                    text += c == 'n' ? '\n' : c;
                } else if (raw[i] == '{' && raw.find('}', i) != std::string::npos) {
                    text += "{" + std::to_string(place++) + "}";
                    i = raw.find('}', i);
                } else {
                    text += raw[i];
                }
            }
            texts.push_back(text);
        }
    }
    for (const auto& e : fs::recursive_directory_iterator(root / "assets" / "Csv")) {
        if (e.path().extension() != ".csv") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        for (const CsvRow& row : CSVReader::Parse(ss.str()))
            for (const auto& [column, value] : row) {
                const std::string cell = CSVReader::CellText(value);
                if (!HasHangul(cell)) continue;
                std::string text;
                int place = 0;
                for (size_t i = 0; i < cell.size(); ++i) {
                    const bool letter = (cell[i] == 'N' || cell[i] == 'B') &&
                                        (i == 0 || !std::isalpha(static_cast<unsigned char>(cell[i - 1]))) &&
                                        (i + 1 == cell.size() || !std::isalpha(static_cast<unsigned char>(cell[i + 1])));
                    if (letter) text += "{" + std::to_string(place++) + "}";
                    else if (cell.compare(i, 2, "\\n") == 0) text += '\n', ++i;
                    else text += cell[i];
                }
                texts.push_back(text);
            }
    }
    return texts;
}

TEST(EnglishTexts, EveryEntryIsATextTheGameHas) {
    KoreanAfter after;
    test::Harness h(English());
    auto cat = language::LoadCatalogue("en", nullptr);
    ASSERT_TRUE(cat);
    const std::vector<std::string> texts = GameTexts();
    ASSERT_GT(texts.size(), 300u) << "the sources and the tables were read";
    std::vector<std::string> unused;
    for (const eng::Catalogue::Entry& e : cat->Entries()) {
        if (e.id.empty()) continue;  // the header
        // A text built of pieces (a name and " 붕어빵") is used when each of its
        // literal pieces is in one text of the game.
        bool found = false;
        std::vector<std::string> pieces;
        std::string piece;
        for (size_t i = 0; i < e.id.size(); ++i) {
            if (e.id[i] == '{' && i + 2 < e.id.size() && e.id[i + 2] == '}') {
                pieces.push_back(piece);
                piece.clear();
                i += 2;
            } else {
                piece += e.id[i];
            }
        }
        pieces.push_back(piece);
        for (const std::string& t : texts) {
            if (t == e.id) found = true;
        }
        auto inSome = [&](std::string_view p) {
            for (const std::string& t : texts)
                if (t.find(p) != std::string::npos) return true;
            return false;
        };
        if (!found) {
            // Each literal piece is in a text of the game, or is two such texts put
            // together (a name's placeholder and the line after it). An entry with
            // no Korean of its own ("{0} ({1}%)") is there to carry the names it
            // catches, which their own entries translate.
            found = true;
            for (const std::string& p : pieces) {
                if (p.empty() || !HasHangul(p) || inSome(p)) continue;
                bool split = false;
                for (size_t at = 1; at < p.size() && !split; ++at)
                    split = (static_cast<unsigned char>(p[at]) & 0xC0) != 0x80 && inSome(std::string_view(p).substr(0, at)) &&
                            inSome(std::string_view(p).substr(at));
                found = found && split;
            }
        }
        if (!found) unused.push_back(fmt::format("line {}: \"{}\"", e.line, e.id));
    }
    EXPECT_TRUE(unused.empty()) << "entries no screen uses:\n" << fmt::format("{}", fmt::join(unused, "\n"));
}

TEST(EnglishTexts, TheOptionsSwitchTheShownScreenAtOnceAndKeepTheChoice) {
    KoreanAfter after;
    test::Harness h;
    h.Frames(30);
    const std::string title = "PopUpCanvas/PopUpParent/OptionPopUp/Title";
    const std::string row = "PopUpCanvas/PopUpParent/OptionPopUp/Pages/SoundLayer/LanguageRow/";
    const std::string news = "AssoCanvas/PopUpParent/AssoPopUp/ExitBtn/Text";
    EXPECT_EQ(h.Text(title), "설정");
    EXPECT_FALSE(eng::GetServices().prefs->HasKey(PrefKey::Language)) << "nothing stored until the player chooses";
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
    h.Frames(60);
    h.Tap("UserCanvas/TopBar/OptionBtn");
    h.Frames(30);
    h.Tap(row + "EnBtn");
    h.Frames(2);
    EXPECT_EQ(h.Text(title), "Settings") << "the open pop-up changes at once";
    EXPECT_EQ(h.Text(news), "Open Shop!") << "and so does a screen built long before";
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), "D1");
    EXPECT_EQ(eng::GetServices().prefs->GetString(PrefKey::Language), "en");
    h.Restart();
    h.Frames(30);
    EXPECT_EQ(h.Text("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn/Text"), "Open Shop!") << "the choice is kept";
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn");
    h.Frames(60);
    h.Tap("UserCanvas/TopBar/OptionBtn");
    h.Frames(30);
    h.Tap(row + "KoBtn");
    h.Frames(2);
    EXPECT_EQ(h.Text(title), "설정");
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), "1 일");
}

// docs/scripts/english_days.txt: the tutorial and three days with every check of a
// shown text in English.
TEST(EnglishTexts, TheTutorialAndThreeDaysPlayInEnglish) {
    KoreanAfter after;
    test::Harness h(English("GameScene", true));
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../docs/scripts/english_days.txt");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.Parse(text.str(), "english_days.txt", &error)) << error;
    std::ostringstream out;
    EXPECT_EQ(r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, &error), 0) << error;
}

TEST(EnglishTexts, ABrokenCatalogueIsLoggedAndTheGameStaysKorean) {
    KoreanAfter after;
    const struct {
        const char* name;
        const char* po;  ///< nullptr: no file at all
        const char* logged;
    } cases[] = {
        {"a broken entry", "msgid \"설정\"\nmsgstr \"Settings\n", "Lang/en.po line 2: the closing quote is missing"},
        {"a missing file", nullptr, "Lang/en.po: the file is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        test::Harness::Options o;
        o.prepare = [&](app::AppContext&) {
            // The language is asked for from a folder whose catalogue is broken or
            // missing; the game's own assets are back before the scene loads.
            const fs::path folder = fs::temp_directory_path() / fmt::format("bs-lang-{}", ::getpid());
            fs::remove_all(folder);
            fs::create_directories(folder / "Lang");
            if (c.po) std::ofstream(folder / "Lang" / "en.po") << c.po;
            eng::Resources& res = *eng::GetServices().resources;
            const eng::Resources game = res;
            res = eng::Resources(folder);
            eng::GetServices().log->SetSink([&](std::string_view l) { lines.emplace_back(l); });
            EXPECT_FALSE(language::Use("en"));
            res = game;
            fs::remove_all(folder);
        };
        test::Harness h(o);
        h.Frames(10);
        EXPECT_EQ(h.Text("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn/Text"), "영업 시작!");
        EXPECT_TRUE(eng::language::Korean());
        bool said = false;
        for (const std::string& l : lines) said = said || l.find(c.logged) != std::string::npos;
        EXPECT_TRUE(said) << ::testing::PrintToString(lines);
        eng::GetServices().log->SetSink({});
    }
}

}  // namespace
}  // namespace bs
