// The record files: round trips, the file layout, tolerant readers, the fallback
// for unreadable files and saves that fail without touching the previous file.

#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "core_fixture.h"

namespace bs {
namespace {

using testing::CoreFixture;
using SaveLoad = CoreFixture;

// One row per record: save something that differs from the new record in every
// member and read it back, so a member the file leaves out is lost here.
TEST_F(SaveLoad, EveryRecordRoundTripsThroughItsFile) {
    PlayerData p;
    // A negative balance is a legal value: debt has to survive the file with its sign.
    p.gold = -1234;
    p.gem = 56;
    p.mileage = 7;
    p.goldTicket = 1;
    p.gemTicket = 2;
    p.lotTicket = 3;
    // The file spells this member loyalGold and the next array loyalBuyArr, as the tests below
    // show. Changing those names would make the reader skip the values in existing files as
    // unknown members.
    p.royalGold = 40;
    p.royalBuyArr = {1, 0, 1, 0, 0, 1};
    p.freeCount = 1;
    p.lottoCard = 2;
    ASSERT_TRUE(SaveLoadManager::SavePlayerDataToJson(p));
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson(), p);

    FillingData b;
    b.fillingArr[3] = true;
    b.fillingLvArr[3] = 4;
    ASSERT_TRUE(SaveLoadManager::SaveFillingDataToJson(b));
    EXPECT_EQ(SaveLoadManager::LoadFillingDataToJson(), b);

    GuestData g;
    // Values such as 0.1, 0.015 and 33.333 have no exact binary form, so the decimal text written
    // must lead back to floats that compare equal.
    g.likeArr = {0.1f, 12.5f, 100.f, 0.015f, 0, 0, 0, 0, 0, 0, 0, 33.333f};
    // Dates are whole numbers of year, month and day. This one is 29 February 2024, a leap day,
    // which the reader's calendar check has to let through.
    g.heartDateArr[2] = 20240229;
    ASSERT_TRUE(SaveLoadManager::SaveGuestDataToJson(g));
    EXPECT_EQ(SaveLoadManager::LoadDataGuestToJson(), g);

    TreasureData t;
    t.getArr[11] = true;
    t.lvArr[11] = 3;
    t.piecesArr[0] = 9;
    ASSERT_TRUE(SaveLoadManager::SaveTreasureDataToJson(t));
    EXPECT_EQ(SaveLoadManager::LoadDataTreasureToJson(), t);

    DayData d;
    // Three entries stay three: the list is cut when it is longer than a week, but not padded when
    // it is shorter.
    d.dayGoldList = {100, -50, 3000};
    ASSERT_TRUE(SaveLoadManager::SaveDayGoldDataToJson(d));
    EXPECT_EQ(SaveLoadManager::LoadDayGoldDataToJson(), d);

    SkillData s;
    s.sp = 5;
    s.mileSp = 3;
    s.goldSp = 4;
    s.gemSP = 2;
    s.getSPArr = {1, 0, 0, 0, 3};
    ASSERT_TRUE(SaveLoadManager::SaveSPDataToJson(s));
    EXPECT_EQ(SaveLoadManager::LoadSPDataToJson(), s);

    BankData k;
    k.bankGold = 500;
    k.inout_Rate = 0.05f;
    k.loanGold = 10;
    k.loan_Rate = 1.5f;
    ASSERT_TRUE(SaveLoadManager::SaveBankDataToJson(k));
    EXPECT_EQ(SaveLoadManager::LoadBankDataToJson(), k);

    for (const char* name : {"playerData.json", "burnData.json", "guestData.json", "treasureData.json",
                             "daygoldData.json", "skillData.json", "bankData.json"})
        EXPECT_TRUE(HasFile(name)) << name;
    // Neither a good save nor a good load writes to the log, so any line there means trouble.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveLoad, FilesListMembersInFieldOrderOnePerLine) {
    BankData k;
    // Widened to double, 0.1f is about 0.100000001; the file must still say 0.1, so the number has
    // to be written with a float's precision.
    k.inout_Rate = 0.1f;
    ASSERT_TRUE(SaveLoadManager::SaveBankDataToJson(k));
    // The whole text is compared, so indentation, the final newline and the form of numbers count
    // too: a whole float is written 0.0, an integer 0.
    EXPECT_EQ(ReadFile("bankData.json"),
              "{\n    \"bankGold\": 0,\n    \"inout_Rate\": 0.1,\n    \"loanGold\": 0,\n    \"loan_Rate\": 0.0\n}\n");
    ASSERT_TRUE(SaveLoadManager::SavePlayerDataToJson(PlayerData{}));
    std::string text = ReadFile("playerData.json");
    std::size_t last = 0;
    for (const char* member : {"\"gold\"", "\"gem\"", "\"mileage\"", "\"goldTicket\"", "\"gemTicket\"",
                               "\"lotTicket\"", "\"loyalGold\"", "\"loyalBuyArr\": [\n        0,", "\"freeCount\": 3",
                               "\"lottoCard\": -1"}) {
        // The search starts at the top for every member, and its position must lie beyond the
        // previous one. Starting from 0 works for the first member as well, since the opening
        // brace comes before it.
        std::size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_GT(at, last) << member;
        last = at;
    }
}

TEST_F(SaveLoad, ReadersKeepNewValuesForMissingMembersAndIgnoreUnknownOnes) {
    // A short array fills only its first places: [1, 1] gives 1, 1, 0, 0, 0, 0.
    WriteFile("playerData.json", R"({"gem": 9, "future": {"x": 1}, "loyalBuyArr": [1, 1]})");
    PlayerData p = SaveLoadManager::LoadDataPlayerToJson();
    EXPECT_EQ(p.gem, 9);
    EXPECT_EQ(p.gold, 0);
    // The new record's value here is 3, not 0, which tells a kept default from a member that was
    // merely zeroed.
    EXPECT_EQ(p.freeCount, 3);
    EXPECT_EQ(p.royalBuyArr, (std::array<int, 6>{1, 1, 0, 0, 0, 0}));

    WriteFile("burnData.json", R"({"matArr": [true, true, false, false, false, false, false, false, false, false,
                                            false, false, true, true]})");
    FillingData b = SaveLoadManager::LoadFillingDataToJson();
    EXPECT_TRUE(b.fillingArr[1]);
    // The file marks fillings as owned under matArr but has no levels. The plain load leaves the
    // levels at their defaults; matching them to ownership is left to LoadFillingDataAtStart.
    EXPECT_EQ(b.fillingLvArr, FillingData{}.fillingLvArr);

    // The graph never holds more than a week.
    WriteFile("daygoldData.json", R"({"dayGoldList": [1, 2, 3, 4, 5, 6, 7, 8, 9]})");
    // Nine days are cut from the front: 1 and 2 go, and the latest seven stay in order.
    EXPECT_EQ(SaveLoadManager::LoadDayGoldDataToJson().dayGoldList, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(logLines.empty());
    EXPECT_FALSE(HasFile("playerData.json.corrupt"));
}

TEST_F(SaveLoad, AnUnreadableFileIsKeptAsideAndANewRecordStarts) {
    struct Case { const char* content; const char* reason; };
    // The cases fail at successive stages: parsing, the kind of the root, a member's type, its
    // range, an element's type. 1e12 is a valid JSON number but lies beyond the int limit of
    // 2147483647. The empty file comes last because the check after the loop expects its copy to
    // be the one kept aside.
    for (Case c : {Case{"{\"gold\": 5", "not valid JSON"},
                   {"[1, 2, 3]", "does not hold a JSON object"},
                   {"{\"gold\": \"lots\"}", "member \"gold\" is not a number"},
                   {"{\"gold\": 1e12}", "member \"gold\" is out of range"},
                   {"{\"loyalBuyArr\": [0, \"x\"]}", "member \"loyalBuyArr[1]\" is not a number"},
                   {"", "not valid JSON"}}) {
        SCOPED_TRACE(c.content);
        logLines.clear();
        // A copy left from the previous case would send this one to the next free name,
        // playerData.json.corrupt.2, and the comparison below would read the wrong content.
        std::filesystem::remove(Data("playerData.json.corrupt"));
        WriteFile("playerData.json", c.content);
        // One bad member costs the whole record: nothing is salvaged from a file that fails
        // anywhere.
        EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson(), PlayerData{});
        // The file is moved rather than copied, so the next load finds it missing instead of
        // failing on it again.
        EXPECT_FALSE(HasFile("playerData.json"));
        EXPECT_EQ(ReadFile("playerData.json.corrupt"), c.content);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("playerData.json"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find("playerData.json.corrupt"), std::string::npos) << logLines[0];
    }
    // A second bad file does not overwrite the first one kept aside.
    WriteFile("playerData.json", "again bad");
    SaveLoadManager::LoadDataPlayerToJson();
    EXPECT_EQ(ReadFile("playerData.json.corrupt"), "");
    EXPECT_EQ(ReadFile("playerData.json.corrupt.2"), "again bad");
}

TEST_F(SaveLoad, AMementoDateThatIsNoDayMakesTheAffinitiesUnreadable) {
    struct Case { const char* date; const char* reason; };
    // Month 13 and 30 February do not exist; 31 December 1999 does, but is earlier than the reader
    // accepts. The quoted value fails on its type, before the date rule applies, hence its
    // different reason.
    for (Case c : {Case{"20261301", "is not 0 or a date"}, {"20260230", "is not 0 or a date"},
                   {"19991231", "is not 0 or a date"}, {"-1", "is not 0 or a date"},
                   {"\"x\"", "is not a number"}}) {
        SCOPED_TRACE(c.date);
        logLines.clear();
        std::filesystem::remove(Data("guestData.json.corrupt"));
        WriteFile("guestData.json", std::string(R"({"likeArr": [100], "heartDateArr": [)") + c.date + "]}");
        // The affinity of 100 in the same file is valid, yet it is dropped together with the bad
        // date.
        EXPECT_EQ(SaveLoadManager::LoadDataGuestToJson(), GuestData{});
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("heartDateArr[0]"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
    }
    // A record of before the dates reads with none.
    WriteFile("guestData.json", R"({"likeArr": [100, 5]})");
    GuestData g = SaveLoadManager::LoadDataGuestToJson();
    EXPECT_FLOAT_EQ(g.likeArr[0], 100);
    EXPECT_EQ(g.heartDateArr, GuestData{}.heartDateArr);
}

TEST_F(SaveLoad, AMissingFileGivesTheNewRecordWithOneLogLine) {
    EXPECT_EQ(SaveLoadManager::LoadSPDataToJson(), SkillData{});
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("skillData.json is missing"), std::string::npos);
    // Its key said it was saved: the player is told it starts afresh.
    std::vector<eng::FileNotice> notices = files.Notices().Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, eng::FileNotice::Kind::StartedAfresh);
}

TEST_F(SaveLoad, AFailedSaveKeepsThePreviousFileAndItsBackupAndSaysSoOnce) {
    PlayerData older, before;
    older.gold = 100;
    before.gold = 200;
    // Two saves are needed to set the scene: the first writes 100 gold, the second writes 200 and
    // turns the first file into the backup.
    ASSERT_TRUE(SaveLoadManager::SavePlayerDataToJson(older));
    ASSERT_TRUE(SaveLoadManager::SavePlayerDataToJson(before));
    const std::string file = ReadFile("playerData.json"), backup = ReadFile("playerData.json.bak");
    EXPECT_NE(backup.find("\"gold\": 100"), std::string::npos) << backup;
    PlayerData after = before;
    after.gold = 999;
    logLines.clear();
    // A full disk at the first byte, half-way, and a failure just before the rename.
    for (eng::WriteFault fault : {eng::WriteFault{0, false}, eng::WriteFault{10, false},
                                  eng::WriteFault{eng::WriteFault::kNever, true}}) {
        // The fault stays set until it is replaced or cleared, so it would also hit later saves in
        // this test.
        SaveLoadManager::SetWriteFaultForTesting(fault);
        EXPECT_FALSE(SaveLoadManager::SavePlayerDataToJson(after));
        EXPECT_EQ(ReadFile("playerData.json"), file);
        // The backup may be replaced only once the new file is complete. Rolling it earlier would
        // lose the 100-gold copy on a save that then fails.
        EXPECT_EQ(ReadFile("playerData.json.bak"), backup);
    }
    ASSERT_EQ(logLines.size(), 1u) << "said once, not on every save";
    EXPECT_NE(logLines[0].find("could not save playerData.json"), std::string::npos) << logLines[0];
    std::vector<eng::FileNotice> notices = files.Notices().Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, eng::FileNotice::Kind::SaveFailed);

    SaveLoadManager::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(SaveLoadManager::SavePlayerDataToJson(after));
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().gold, 999);
    // The backup now holds 200 gold: the last file that was written whole, not the 999 of the
    // failed attempts.
    EXPECT_EQ(ReadFile("playerData.json.bak"), file) << "the last good file became the backup";
    // Nothing but the record and its backup is left in the folder.
    for (auto& e : std::filesystem::directory_iterator(dir_))
        EXPECT_TRUE(e.path().filename() == "playerData.json" || e.path().filename() == "playerData.json.bak")
            << e.path();
}

TEST_F(SaveLoad, TheFillingRecordIsRepairedAndSavedAtStart) {
    // Without "FirstMat": the defaults, written out.
    FillingData fresh = SaveLoadManager::LoadFillingDataAtStart();
    EXPECT_EQ(fresh, FillingData{});
    EXPECT_TRUE(fresh.fillingArr[0]);
    EXPECT_EQ(fresh.fillingLvArr[0], 1);
    EXPECT_TRUE(HasFile("burnData.json"));

    // With it: an owned filling at level 0 comes back at level 1, and is saved so.
    prefs->SetInt(PrefKey::FirstFilling, 1);
    FillingData saved;
    saved.fillingArr[2] = true;
    saved.fillingLvArr[2] = 0;
    // Level 3 on a filling that is owned by default shows that the repair raises only what is too
    // low and does not reset the rest.
    saved.fillingLvArr[0] = 3;
    ASSERT_TRUE(SaveLoadManager::SaveFillingDataToJson(saved));
    FillingData repaired = SaveLoadManager::LoadFillingDataAtStart();
    EXPECT_EQ(repaired.fillingLvArr[2], 1);
    EXPECT_EQ(repaired.fillingLvArr[0], 3);
    // Reading the file again proves that the repair was written, not just returned.
    EXPECT_EQ(SaveLoadManager::LoadFillingDataToJson(), repaired);
}

}  // namespace
}  // namespace bs
