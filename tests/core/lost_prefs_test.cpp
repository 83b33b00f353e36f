// A damaged or missing prefs.json on a folder full of progress: the record files
// that are there answer their first-run keys, so the whole game loads them and
// writes nothing new over them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "harness/managers.h"
#include "harness/settle.h"
#include "grill/pastry_manager.h"
#include "guests/guest_manager.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs::testing {
namespace {

// Ten days of progress as the records keep them.
constexpr const char* kPlayer = R"({"gold": 54321, "gem": 17, "mileage": 40, "goldTicket": 2, "gemTicket": 1,
    "lotTicket": 3, "loyalGold": 5, "loyalBuyArr": [0, 0, 0, 0, 0, 0], "freeCount": 1})";
constexpr const char* kPastry = R"({"matArr": [true, true, true, false, false, false, false, false, false, false, false, false],
    "matLvArr": [4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0]})";
constexpr const char* kGuest = R"({"likeArr": [12.5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})";
constexpr const char* kDays = R"({"dayGoldList": [300, 410, 520]})";

class LostPrefs : public ::testing::Test {
protected:
    LostPrefs() : h(Opts()) {}
    static test::Harness::Options Opts() {
        test::Harness::Options o;
        o.start = false;
        return o;
    }
    void WriteProgress() {
        h.WriteDataFile("playerData.json", kPlayer);
        h.WriteDataFile("burnData.json", kPastry);
        h.WriteDataFile("guestData.json", kGuest);
        h.WriteDataFile("daygoldData.json", kDays);
    }
    void StartGame() {
        h.Start();
        h.Engine().SetDrawEveryFrame(false);
        h.Frames(2);
    }
    eng::IPrefs& Prefs() { return *eng::GetServices().prefs; }

    test::Harness h;
};

// The prefs file unreadable (kept aside) or gone altogether: the same start.
TEST_F(LostPrefs, TheRecordsOnDiskAreLoadedAndTheKeysRebuilt) {
    struct Case {
        const char* name;
        std::optional<std::string> prefsBytes;
    };
    for (const Case& c : {Case{"unreadable", std::string("{\"ints\": {\"FirstPlaying\": 1,")},
                          Case{"missing", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        WriteProgress();
        if (c.prefsBytes) h.WriteDataFile("prefs.json", *c.prefsBytes);
        StartGame();

        GameManager& gm = test::Game(h);
        EXPECT_EQ(gm.goldP(), 54321) << "no starting wallet over the saved one";
        EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "54,321");
        EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 54321);
        EXPECT_EQ(h.ReadJson("playerData.json")["freeCount"], 1);

        PastryManager& pastry = *::test::PastryMgr();
        EXPECT_TRUE(pastry.Fillings().Owned(1) && pastry.Fillings().Owned(2)) << "the fillings bought stay bought";
        EXPECT_EQ(h.ReadJson("burnData.json")["matLvArr"][0], 4);
        EXPECT_FLOAT_EQ(::test::GuestMgr()->Book().Affinity(0), 12.5f);
        EXPECT_EQ(h.ReadJson("daygoldData.json")["dayGoldList"].get<std::vector<int>>(),
                  (std::vector<int>{300, 410, 520}));

        // The keys are back, on disk too, and the day goes on after the graph's last.
        for (auto key : {PrefKey::FirstPlaying, PrefKey::FirstFilling, PrefKey::FirstLike, PrefKey::DayPlaying,
                         PrefKey::TutorialEnd})
            EXPECT_TRUE(Prefs().HasKey(key)) << key;
        EXPECT_EQ(Prefs().GetInt(PrefKey::OpenDay), 4);
        EXPECT_EQ(h.Text(kAssociationDayText), "D + 4");
        EXPECT_EQ(h.ReadJson("prefs.json")["ints"]["FirstPlaying"], 1);
        if (c.prefsBytes) {
            EXPECT_TRUE(h.ReadDataFile("prefs.json.corrupt").has_value()) << "the bad file is kept";
        }

        h.Stop();
        std::filesystem::remove(h.DataDir() / "prefs.json");
        std::filesystem::remove(h.DataDir() / "prefs.json.corrupt");
    }
}

// A record that cannot be read while its key is gone is kept aside before the
// start writes a new one; the readable ones still load.
TEST_F(LostPrefs, AnUnreadableRecordWithoutItsKeyIsKeptAsideNotOverwritten) {
    WriteProgress();
    h.WriteDataFile("playerData.json", "{\"gold\": 54");
    StartGame();
    EXPECT_EQ(h.ReadDataFile("playerData.json.corrupt"), std::optional<std::string>("{\"gold\": 54"));
    EXPECT_TRUE(::test::PastryMgr()->Fillings().Owned(2));
    EXPECT_EQ(h.ReadJson("burnData.json")["matLvArr"][0], 4);
}

// With the backups every save keeps, a damaged prefs.json and a damaged wallet both
// come back whole, and the player is told on the first screen.
TEST_F(LostPrefs, WithBackupsTheKeysAndADamagedRecordComeBackWithTheNotice) {
    WriteProgress();
    StartGame();
    h.Stop();  // the start and the quit saved: every file has its backup now
    ASSERT_TRUE(h.ReadDataFile("prefs.json.bak") && h.ReadDataFile("playerData.json.bak"));
    h.WriteDataFile("prefs.json", "{\"ints\": {");
    h.WriteDataFile("playerData.json", "{\"gold\": 54");
    StartGame();

    EXPECT_EQ(test::Game(h).goldP(), 54321);
    EXPECT_EQ(Prefs().GetInt(PrefKey::OpenDay), 4) << "from the preferences' backup";
    EXPECT_TRUE(h.ReadDataFile("prefs.json.corrupt") && h.ReadDataFile("playerData.json.corrupt"));
    EXPECT_TRUE(h.Visible("PopUpCanvas/PopUpParent4/NoticePopUp"));
    EXPECT_EQ(h.Text("PopUpCanvas/PopUpParent4/NoticePopUp/Text"), "저장 파일이 손상되어 백업에서 복구했습니다.");
}

// With the keys all there nothing is rebuilt: a new game quit during its tutorial
// starts the same way again.
TEST(LostPrefsIntact, AnIntactFolderIsLeftAsItIs) {
    test::Harness::Options o;
    o.firstStart = true;
    test::Harness h(o);
    h.Frames(2);
    h.Restart();
    h.Frames(2);
    eng::IPrefs& prefs = *eng::GetServices().prefs;
    EXPECT_FALSE(prefs.HasKey(PrefKey::FirstFilling)) << "no filling was bought, given or upgraded";
    EXPECT_FALSE(prefs.HasKey(PrefKey::OpenDay));
    EXPECT_FALSE(prefs.HasKey(PrefKey::TutorialEnd));
    EXPECT_TRUE(h.Visible("TutorialCanvas/TextBox")) << "the tutorial runs again";
}

}  // namespace
}  // namespace bs::testing
