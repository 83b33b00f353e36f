// The save backup of the title's cloud pop-up: export, import back with its
// confirmation, and every kind of bad file refused with its reason and nothing
// changed.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/app_context.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "frontend/save_backup.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"

namespace {

namespace fs = std::filesystem;
using namespace bs;

// The cloud pop-up tests advance this plus 0.5, so 4.3 in all, before they touch the patch notes.
// Raise it if the title's opening gets longer.
constexpr float kIntro = 3.8f;

// The harness starts on the title scene, and googletest builds a new fixture for each test. A test
// therefore begins with nothing saved, and each one that needs a wallet has to call Play first.
class Backup : public ::testing::Test {
protected:
    // TitleOptions is static because it runs in the initializer list, before h exists.
    Backup() : h(TitleOptions()) {}
    static test::Harness::Options TitleOptions() {
        test::Harness::Options o;
        o.scene = "TitleScene";
        return o;
    }
    /// Plays on the main scene, then comes back to the title.
    void Play(const std::function<void(GameManager&)>& what) {
        // The callback gets the live GameManager of the main scene. By the time the title is
        // loaded again the wallet is in playerData.json, which is what Export and the tests read.
        // Preferences a callback sets are saved by the callback itself with Prefs().Save().
        h.Engine().LoadScene("GameScene");
        h.Frames(2);
        what(test::Game(h));
        h.Engine().LoadScene("TitleScene");
        h.Frame();
    }
    // Looked up through the context at each call instead of being kept, so no pointer is held
    // across the scene changes Play makes.
    eng::IPrefs& Prefs() { return *h.Context().Services().prefs; }
    fs::path Data(const std::string& name) { return h.DataDir() / name; }
    /// The copies imports kept of the progress they replaced, oldest first.
    std::vector<fs::path> KeptCopies() {
        // Pairs sort by write time first and by path second, so two copies with the same time
        // still come out in a fixed order. The rfind with position 0 is a starts-with test: it
        // matches only names that begin with the prefix.
        std::vector<std::pair<fs::file_time_type, fs::path>> found;
        for (const auto& e : fs::directory_iterator(h.DataDir()))
            if (e.path().filename().string().rfind(backup::kBeforeImportPrefix, 0) == 0)
                found.emplace_back(e.last_write_time(), e.path());
        std::sort(found.begin(), found.end());
        std::vector<fs::path> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    // A kept copy has the same form as an exported backup, so Read can open it. One that can't be
    // read records a failure and gives -1, an amount no test expects, instead of dereferencing an
    // empty result.
    int KeptGold(const fs::path& copy) {
        std::string why;
        auto kept = backup::Read(copy, &why);
        EXPECT_TRUE(kept) << why;
        return kept ? kept->summary.gold : -1;
    }
    // Binary mode keeps line ends as they are, so comparing two results compares the files byte
    // for byte. A file that can't be opened reads as an empty string.
    std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::Harness h;
};

// Two states are played: the first is exported, the second is what the import replaces. Each value
// checked afterwards differs between the two, so a mix of old and new would show.
TEST_F(Backup, AnExportedSaveComesBackWholeAndTheReplacedOneIsKept) {
    Play([this](GameManager& gm) {
        // A new wallet holds 1,000 gold and 30 gems, so the export has 1000 + 234 = 1,234 gold and
        // 30 + 5 = 35 gems.
        gm.AddGold(234);
        gm.AddGems(5);
        Prefs().SetInt(PrefKey::OpenDay, 5);
        Prefs().Save();
    });
    // An empty path resolves to the default name in the data folder, as the message below
    // confirms.
    backup::Outcome out = backup::Export(backup::ResolvePath(""));
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.message, "내보냈습니다: " + Data(backup::kDefaultName).string());

    Play([this](GameManager& gm) {
        // The progress to be replaced: 1234 + 5000 = 6,234 gold, day 9, and a FirstLike key the
        // export doesn't have.
        gm.AddGold(5000);
        Prefs().SetInt(PrefKey::OpenDay, 9);
        Prefs().SetInt(PrefKey::FirstLike, 1);
        Prefs().Save();
    });
    // A record the exported save did not have yet (its first settlement came after).
    h.WriteDataFile("guestData.json", R"({"likeArr": [7]})");
    h.WriteDataFile("guestData.json.bak", R"({"likeArr": [6]})");

    std::string why;
    auto b = backup::Read(Data(backup::kDefaultName), &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->summary.day, 5);
    EXPECT_EQ(b->summary.gold, 1234);
    EXPECT_EQ(b->summary.gem, 35);
    std::string described = backup::Describe(b->summary);
    // Describe puts day, gold and gems on its first line and the backup's date on the second. Only
    // the part before the line break is compared here.
    EXPECT_EQ(described.substr(0, described.find('\n')), "5일째 · 1,234 골드 · 보석 35");
    // Import takes what Read returned, not a path, so the file has been checked before anything is
    // replaced.
    out = backup::Import(*b);
    ASSERT_TRUE(out.ok) << out.message;

    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 1234);
    EXPECT_EQ(Prefs().GetInt(PrefKey::OpenDay), 5);
    // HasKey, not GetInt: the import replaces the whole set of preferences, so a key missing from
    // the backup must be gone and not merely reset to 0.
    EXPECT_FALSE(Prefs().HasKey(PrefKey::FirstLike));
    EXPECT_FALSE(fs::exists(Data("guestData.json"))) << "a record the backup lacks is not left to be loaded";
    EXPECT_FALSE(fs::exists(Data("guestData.json.bak"))) << "nor its backup, to be brought back";
    // ASSERT, because the lines below index the first copy.
    ASSERT_EQ(KeptCopies().size(), 1u);
    EXPECT_NE(out.message.find("이전 진행은 " + KeptCopies()[0].filename().string() + " 에 보관했습니다"), std::string::npos)
        << out.message;
    auto kept = backup::Read(KeptCopies()[0], &why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->summary.gold, 6234) << "the replaced progress is kept";
    EXPECT_EQ(kept->summary.day, 9);

    // The game starts on the imported save.
    h.Engine().LoadScene("GameScene");
    h.Frames(2);
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "1,234");
    EXPECT_EQ(h.Text("UserCanvas/TopBar/DayText"), "5 일");
    EXPECT_FALSE(Prefs().HasKey(PrefKey::FirstLike)) << "the start found no affinity record to answer for";
}

// Every case goes through Read alone. The wallet and preferences are compared once at the end, so
// a change made by any of the refusals would show there.
TEST_F(Backup, ABadFileIsRefusedWithItsReasonAndChangesNothing) {
    Play([](GameManager& gm) { gm.AddGold(1); });
    ASSERT_TRUE(backup::Export(Data("good.json")).ok);
    const std::string good = Bytes(Data("good.json"));
    // Replaces the first occurrence of a piece of the good export. If the piece isn't found the
    // test fails, since the case would otherwise hand Read an unchanged, valid file. The gold
    // searched for below is 1001: the starting 1,000 plus the 1 added above.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    // The brackets balance, so the text is valid JSON and only its depth of 100,000 levels gives a
    // reason to refuse it.
    std::string deep = "{\"format\": \"bungeo-stall-backup\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    // Each row pairs the bytes with a piece of the expected message. 99999999999 and
    // 18446744073709551615 are whole numbers that parse as JSON but exceed a 32-bit int, whose
    // largest value is 2147483647. Renaming the playerData.json key leaves a backup without its
    // wallet record. The last row is one byte over the limit.
    const std::vector<Case> cases = {
        {"not json", "{\"format\": \"bungeo-stall-backup\", ", "JSON 형식이 아닙니다"},
        {"another file", R"({"name": "my notes"})", "이 게임의 백업 파일이 아닙니다"},
        {"a format that is not a text", R"({"format": 1, "formatVersion": 1})", "이 게임의 백업 파일이 아닙니다"},
        {"a later format", edited("\"formatVersion\": 1", "\"formatVersion\": 2"), "더 새로운 버전"},
        {"a bad record", edited("\"gold\": 1001", "\"gold\": \"lots\""), "playerData.json"},
        {"a gold beyond int", edited("\"gold\": 1001", "\"gold\": 99999999999"), "playerData.json"},
        {"no wallet", edited("\"playerData.json\"", "\"playerData.txt\""), "들어 있지 않은"},
        {"a bad preference", edited("\"FirstPlaying\": 1", "\"FirstPlaying\": \"yes\""), "FirstPlaying"},
        {"a preference beyond int", edited("\"FirstPlaying\": 1", "\"FirstPlaying\": 18446744073709551615"), "FirstPlaying"},
        {"nested without end", deep, "손상되었습니다"},
        {"too large", std::string(backup::kMaxBytes + 1, ' '), "너무 큰"},
    };
    // Taken after the export and before the first refusal, as the reference for the comparisons at
    // the end.
    const std::string wallet = Bytes(Data("playerData.json"));
    const std::string prefs = Bytes(Data("prefs.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.WriteDataFile("bad.json", c.bytes);
        // A new string for each case, so a message left by the case before can't satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(backup::Read(Data("bad.json"), &why));
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    std::string why;
    EXPECT_FALSE(backup::Read(Data("nowhere.json"), &why));
    EXPECT_NE(why.find("파일이 없습니다"), std::string::npos);
    EXPECT_FALSE(backup::Read(h.DataDir(), &why)) << "a folder";
    EXPECT_NE(why.find("읽을 수 있는 파일이 아닙니다"), std::string::npos);
    EXPECT_EQ(Bytes(Data("playerData.json")), wallet);
    EXPECT_EQ(Bytes(Data("prefs.json")), prefs);
    // A refused file must not leave a keep-copy either, since no progress was replaced.
    EXPECT_TRUE(KeptCopies().empty());
}

TEST_F(Backup, TextsOfTheWrongKindInTheHeaderReadAsNone) {
    // Only shown in the confirmation: a number there is no reason to refuse the save.
    Play([](GameManager& gm) { gm.AddGold(1); });
    ASSERT_TRUE(backup::Export(Data("good.json")).ok);
    nlohmann::json j = nlohmann::json::parse(Bytes(Data("good.json")));
    // Neither value is a string, and nlohmann::json throws when asked to convert a number or an
    // array to one. Read has to come back with empty texts instead.
    j["gameVersion"] = 5;
    j["exportedAt"] = nlohmann::json::array();
    h.WriteDataFile("odd.json", j.dump());
    std::string why;
    auto b = backup::Read(Data("odd.json"), &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->summary.gameVersion, "");
    EXPECT_EQ(b->summary.exportedAt, "");
}

TEST_F(Backup, AnExportNeverWritesOverAnotherFileNorSavesAGapInTheRecords) {
    std::string why;
    // This must come before the first Play: the data folder has no wallet yet, so there is nothing
    // to export.
    backup::Outcome none = backup::Export(Data("early.json"));
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.message.find("아직 저장된 진행이 없습니다"), std::string::npos) << none.message;

    // An empty callback is enough: entering the main scene and leaving it writes the records an
    // export needs.
    Play([](GameManager&) {});
    h.WriteDataFile("diary.txt", "dear diary");
    struct Case {
        fs::path file;
        const char* says;
    };
    // Three targets that must be refused: an existing file that isn't a backup, a folder, and a
    // path whose parent folder doesn't exist.
    for (const Case& c : {Case{Data("diary.txt"), "덮어쓰지 않습니다"}, Case{h.DataDir(), "파일 이름을 적어 주세요"},
                          Case{Data("no/such/folder/b.json"), "그 폴더가 없습니다"}}) {
        SCOPED_TRACE(c.file.string());
        backup::Outcome out = backup::Export(c.file);
        EXPECT_FALSE(out.ok);
        EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
    }
    EXPECT_EQ(Bytes(Data("diary.txt")), "dear diary");
    // The first export creates mine.json and the second finds it there. Unlike diary.txt it is
    // recognised as a backup, so it may be overwritten.
    EXPECT_TRUE(backup::Export(Data("mine.json")).ok);
    EXPECT_TRUE(backup::Export(Data("mine.json")).ok) << "our own backup may be renewed";

    // With no .bak to fall back on, one damaged record refuses the whole export. Leaving the
    // record out would give a backup that, once imported, removes it from the game.
    h.WriteDataFile("guestData.json", "{ broken");
    backup::Outcome out = backup::Export(Data("mine2.json"));
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.message.find("guestData.json"), std::string::npos);
    EXPECT_FALSE(fs::exists(Data("mine2.json")));
    EXPECT_EQ(Bytes(Data("guestData.json")), "{ broken") << "the damaged file is left where the game will find it";

    // With a good backup beside it, the backup is what the next start loads: exported.
    h.WriteDataFile("guestData.json.bak", R"({"likeArr": [2.5]})");
    out = backup::Export(Data("mine2.json"));
    ASSERT_TRUE(out.ok) << out.message;
    auto b = backup::Read(Data("mine2.json"), &why);
    ASSERT_TRUE(b) << why;
    // 2.5 stands only in the .bak file, so it proves which of the two files was exported.
    EXPECT_EQ(b->records["guestData.json"]["likeArr"][0], 2.5);
}

TEST_F(Backup, ImportingAgainNeverLosesTheProgressFromBeforeTheFirstImport) {
    Play([](GameManager& gm) { gm.AddGold(100); });  // 1,100: the backup B
    ASSERT_TRUE(backup::Export(Data("b.json")).ok);
    Play([](GameManager& gm) { gm.AddGold(900); });  // 2,000: the progress A
    std::string why;
    auto b = backup::Read(Data("b.json"), &why);
    ASSERT_TRUE(b) << why;
    // Both imports use the same b. The first replaces 2,000 gold and keeps a copy of it; the
    // wallet is then at 1,100, which is what the second import keeps.
    ASSERT_TRUE(backup::Import(*b).ok);
    backup::Outcome again = backup::Import(*b);
    ASSERT_TRUE(again.ok) << again.message;

    std::vector<fs::path> kept = KeptCopies();
    ASSERT_EQ(kept.size(), 2u);
    // KeptCopies is sorted oldest first, so index 0 belongs to the first import and index 1 to the
    // second.
    EXPECT_EQ(KeptGold(kept[0]), 2000) << "A, kept by the first import, is still there";
    EXPECT_EQ(KeptGold(kept[1]), 1100);
    EXPECT_NE(again.message.find(kept[1].filename().string()), std::string::npos) << "the message names the newest copy";
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 1100);

    // The copies are bounded: the newest ones stay, the oldest goes.
    for (int i = 0; i < backup::kBeforeImportKept + 2; ++i) ASSERT_TRUE(backup::Import(*b).ok);
    // With the two imports above, kBeforeImportKept + 4 copies have been made. Only the newest
    // kBeforeImportKept stay, and the copy with 2,000 gold, being the oldest, is among those
    // dropped. All that remain hold 1,100.
    kept = KeptCopies();
    EXPECT_EQ(kept.size(), static_cast<size_t>(backup::kBeforeImportKept));
    for (const fs::path& copy : kept) EXPECT_EQ(KeptGold(copy), 1100) << copy;
}

TEST_F(Backup, AnImportThatWouldWriteMoreThanTheGameReadsBackIsRefusedBeforeAnything) {
    Play([](GameManager& gm) { gm.AddGold(1); });
    ASSERT_TRUE(backup::Export(Data("good.json")).ok);
    nlohmann::json j = nlohmann::json::parse(Bytes(Data("good.json")));
    // 45,000 short preferences: a backup well under its own limit, written compactly,
    // whose prefs.json would pass the 1 MiB a start reads.
    for (int i = 0; i < 45'000; ++i) j["prefs"]["strings"][fmt::format("pref{:05}", i)] = "";
    // Without spaces an entry such as "pref00000":"" with its comma takes 15 bytes, so 45,000 of
    // them make 675,000, below the 1,048,576 of 1 MiB. The same entries take more room in the
    // layout prefs.json is written in, and that size is what Read has to judge.
    const std::string crafted = j.dump();
    ASSERT_LT(crafted.size(), 1024u * 1024u);
    h.WriteDataFile("crafted.json", crafted);
    const std::string wallet = Bytes(Data("playerData.json")), prefs = Bytes(Data("prefs.json"));

    std::string why;
    EXPECT_FALSE(backup::Read(Data("crafted.json"), &why));
    EXPECT_NE(why.find("prefs.json 이(가) 1 MiB 를 넘게 되어 다시 읽을 수 없습니다"), std::string::npos) << why;
    // Nor does an import of such preferences write anything, however it was made.
    backup::Backup forced;
    // Filled by hand from the JSON, so Read's check is bypassed and Import has to make its own
    // before it writes the first file.
    forced.records = j["records"];
    forced.prefs = j["prefs"];
    backup::Outcome out = backup::Import(forced);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.message.find("prefs.json"), std::string::npos) << out.message;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(Bytes(Data("playerData.json")) == wallet);
    EXPECT_TRUE(Bytes(Data("prefs.json")) == prefs) << "prefs.json is left as it was";
    EXPECT_TRUE(KeptCopies().empty());

    // The preferences store itself never writes a file it could not read back.
    auto& store = dynamic_cast<eng::FilePrefs&>(Prefs());
    for (int i = 0; i < 45'000; ++i) store.SetString(fmt::format("pref{:05}", i), "");
    // The new values are in the store's memory, but Save reports false and the file on disk keeps
    // its earlier content.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Bytes(Data("prefs.json")) == prefs) << "prefs.json is left as it was";
}

TEST_F(Backup, AnImportRescuesASaveWhoseWalletAndItsBackupAreBothDamaged) {
    Play([](GameManager& gm) { gm.AddGold(100); });
    ASSERT_TRUE(backup::Export(Data("b.json")).ok);
    // Neither file can serve as a wallet: the first isn't JSON, and the second is valid JSON but
    // an array where a record is expected.
    h.WriteDataFile("playerData.json", "{ broken");
    h.WriteDataFile("playerData.json.bak", "[\"also broken\"]");
    std::string why;
    auto b = backup::Read(Data("b.json"), &why);
    ASSERT_TRUE(b) << why;
    backup::Outcome out = backup::Import(*b);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_NE(out.message.find("손상된 playerData.json 은(는) .corrupt 로 옮겨 두었습니다"), std::string::npos) << out.message;
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 1100);
    EXPECT_EQ(Bytes(Data("playerData.json.corrupt")), "{ broken") << "set aside as the start does, not lost";
    EXPECT_EQ(Bytes(Data("playerData.json.bak.corrupt")), "[\"also broken\"]");
    // Export refuses when a record is damaged, but the copy made before an import must not, or
    // this save could never be rescued. It keeps the records that can still be read.
    ASSERT_EQ(KeptCopies().size(), 1u) << "what could be kept of the rest is kept";

    // The game starts on the imported wallet, with no word of a fresh start.
    h.Engine().LoadScene("GameScene");
    h.Frames(2);
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "1,100");
    // The damaged wallet was moved aside by the import, so the start finds only the good one and
    // has no loss to report.
    EXPECT_FALSE(h.Visible("PopUpCanvas/PopUpParent4/NoticePopUp"));
}

TEST(BackupSummary, TheDateInTheConfirmationIsNeverCutInsideACharacter) {
    // The date is cut after ten characters, not ten bytes. "2026-12-24T09:00:00" gives
    // "2026-12-24", and the Korean date gives 2026, 년, 12, 월, 24: ten characters but 14 bytes in
    // UTF-8. A cut at byte 10 would fall inside 월, which takes bytes 10 to 12. The last text has
    // two characters and is shown whole.
    for (auto [exportedAt, shown] : {std::pair{"2026-12-24T09:00:00", "(2026-12-24 에 만든 백업)"},
                                     {"2026년12월24일 오전", "(2026년12월24 에 만든 백업)"},
                                     {"어제", "(어제 에 만든 백업)"}}) {
        backup::Summary s;
        s.exportedAt = exportedAt;
        const std::string d = backup::Describe(s);
        // Takes what follows the line break, so the day and wallet line plays no part here.
        EXPECT_EQ(d.substr(d.find('\n') + 1), shown) << exportedAt;
    }
}

TEST_F(Backup, TheCloudPopUpAsksBeforeItReplacesAndSaysWhatHappened) {
    const std::string pop = "TitleCanvas/CloudPopUp";
    // Needed after each Play, because Play ends by loading the title again and the patch notes are
    // then back in front of the cloud button.
    auto openCloud = [&] {
        h.Advance(kIntro + 0.5f);
        // The patch notes come first: read them to the end and close them.
        h.Node("SecondCanvas/PatchPopUp/Scroll")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0);
        h.Frame();
        h.Tap("SecondCanvas/PatchPopUp/OkBtn");
        h.Tap("TitleCanvas/BtnGroup/CloudBtn");
        h.Advance(0.4f);
    };
    Play([](GameManager& gm) { gm.AddGold(500); });
    openCloud();
    // The field starts with the full path of the default file, so a player can export without
    // typing.
    EXPECT_EQ(h.Node(pop + "/PathField")->GetComponent<eng::InputField>()->Text(), Data(backup::kDefaultName).string());
    h.Tap(pop + "/Actions/ExportBtn");
    EXPECT_EQ(h.Text(pop + "/StatusText"), "내보냈습니다: " + Data(backup::kDefaultName).string());

    // The backup has 1,500 gold and the wallet now 1,600, so the amount in the question shows that
    // it describes the file and not the current game.
    Play([](GameManager& gm) { gm.AddGold(100); });  // 1,600 now
    openCloud();
    // This tap only reads the file and asks. The action buttons give way to the question, and
    // nothing is replaced until YesBtn.
    h.Tap(pop + "/Actions/ImportBtn");
    EXPECT_TRUE(h.Visible(pop + "/ConfirmArea"));
    EXPECT_FALSE(h.Visible(pop + "/Actions"));
    EXPECT_NE(h.Text(pop + "/ConfirmArea/Text").find("1,500 골드"), std::string::npos);
    h.Tap("TitleCanvas/BackGround");
    EXPECT_TRUE(h.Visible(pop)) << "a stray tap does not drop the question";
    h.Tap(pop + "/ConfirmArea/NoBtn");
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 1600);

    // The action buttons are back after the No, so the import can be asked for a second time.
    h.Tap(pop + "/Actions/ImportBtn");
    h.Tap(pop + "/ConfirmArea/YesBtn");
    ASSERT_EQ(KeptCopies().size(), 1u);
    EXPECT_EQ(h.Text(pop + "/StatusText"), "백업을 가져왔습니다. 게임 시작을 누르면 이어서 할 수 있어요.\n이전 진행은 " +
                                               KeptCopies()[0].filename().string() + " 에 보관했습니다.");
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 1500);

    // A file that can't be read never reaches the question: the reason goes straight to the status
    // text.
    h.Node(pop + "/PathField")->GetComponent<eng::InputField>()->SetText("nowhere.json");
    h.Tap(pop + "/Actions/ImportBtn");
    EXPECT_FALSE(h.Visible(pop + "/ConfirmArea"));
    EXPECT_EQ(h.Text(pop + "/StatusText"), "파일이 없습니다: " + Data("nowhere.json").string())
        << "a name without a folder is in the data folder";
}

// On a folder with nothing saved: the suggested name is selected by the first tap,
// so a typed name replaces it; the confirmation promises no keep-copy when there is
// nothing to keep, shows no day that no game reaches, and a damaged record is named
// in Korean (the reader's details go to the log).
TEST_F(Backup, ATypedNameReplacesTheSuggestionAndTheQuestionSaysOnlyWhatIsTrue) {
    const std::string pop = "TitleCanvas/CloudPopUp";
    Play([](GameManager& gm) { gm.AddGold(500); });
    h.Advance(kIntro + 0.5f);
    h.Node("SecondCanvas/PatchPopUp/Scroll")->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0);
    h.Frame();
    h.Tap("SecondCanvas/PatchPopUp/OkBtn");
    h.Tap("TitleCanvas/BtnGroup/CloudBtn");
    h.Advance(0.4f);
    auto* field = h.Node(pop + "/PathField")->GetComponent<eng::InputField>();
    ASSERT_FALSE(field->Text().empty()) << "a name is suggested";
    h.Tap(pop + "/PathField");
    // Injected text reaches the field in the next frame, so the frame below has to pass before
    // Text() is read.
    h.Engine().Input().InjectText("my.json");
    h.Frame();
    EXPECT_EQ(field->Text(), "my.json");
    h.Tap(pop + "/Actions/ExportBtn");
    ASSERT_TRUE(fs::exists(Data("my.json"))) << h.Text(pop + "/StatusText");
    // Held in memory as the unchanged original: each step below edits a copy of it, so one changed
    // value doesn't carry over to the next.
    const nlohmann::json exported = nlohmann::json::parse(Bytes(Data("my.json")));
    // Nothing saved any more, as on a new computer.
    for (const auto& e : fs::directory_iterator(h.DataDir()))
        if (e.path().filename() != "my.json" && e.path().extension() == ".json" &&
            e.path().filename() != eng::FilePrefs::kFileName)
            fs::remove(e.path());

    // Only 5 is a day a game can reach. The other two must still be accepted as backups, since the
    // day is merely left out of the question.
    for (int day : {-7, 2000000000, 5}) {
        SCOPED_TRACE(day);
        nlohmann::json b = exported;
        b["prefs"]["ints"]["OpenDay"] = day;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the import button is tapped.
        std::ofstream(Data("my.json"), std::ios::trunc) << b.dump();
        h.Tap(pop + "/Actions/ImportBtn");
        ASSERT_TRUE(h.Visible(pop + "/ConfirmArea")) << h.Text(pop + "/StatusText");
        const std::string asked = h.Text(pop + "/ConfirmArea/Text");
        EXPECT_EQ(asked.find("보관됩니다"), std::string::npos) << "nothing to keep: " << asked;
        // Both sides are true or false: the day text must be present for 5 and absent for -7 and
        // 2000000000.
        EXPECT_EQ(asked.find(std::to_string(day) + "일째") != std::string::npos, day == 5) << asked;
        // Answering No brings the import button back for the next day in the loop.
        h.Tap(pop + "/ConfirmArea/NoBtn");
    }

    nlohmann::json bad = exported;
    // Still valid JSON, but the gold is a text, so the fault lies in one record and the message
    // can name it.
    bad["records"]["playerData.json"]["gold"] = "many";
    std::ofstream(Data("my.json"), std::ios::trunc) << bad.dump();
    h.Tap(pop + "/Actions/ImportBtn");
    // Compared as a whole, so any technical detail added to the sentence would fail here.
    EXPECT_EQ(h.Text(pop + "/StatusText"), "백업 안의 playerData.json 이(가) 올바르지 않습니다.");
}

}  // namespace
