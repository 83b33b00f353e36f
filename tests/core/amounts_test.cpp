// Values the readers let through and the sums built from them: levels and day
// numbers out of range are refused when read, and money at the edge of an int
// stops there instead of wrapping (a fortune never turns into a debt).

#include <limits>

#include <gtest/gtest.h>

#include "core/amounts.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core_fixture.h"

namespace bs {
namespace {

using testing::CoreFixture;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Amounts, SumsStopAtTheEdgeOfAnInt) {
    struct Case {
        int total;
        long long delta;
        int result;
    };
    // The delta is a long long, so a step wider than an int reaches AddAmount whole. Only the
    // final total is held to the int range: kIntMax + kIntMin is 2147483647 - 2147483648 = -1,
    // which fits and comes back exact, while 0 + 2^62 stops at kIntMax.
    for (Case c : {Case{5, 7, 12}, {kIntMax - 5, 10, kIntMax}, {kIntMin + 5, -10, kIntMin}, {kIntMax, kIntMin, -1},
                   {0, 1LL << 62, kIntMax}, {0, -(1LL << 62), kIntMin}, {-3, 3, 0}})
        EXPECT_EQ(AddAmount(c.total, c.delta, "test"), c.result) << c.total << " + " << c.delta;
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Converting a double that is NaN
    // or beyond the int range is undefined in C++, so WholeAmount has to settle those cases before
    // any cast.
    for (auto [v, whole] : {std::pair{2.9, 2}, {-2.9, -2}, {1e30, kIntMax}, {-1e30, kIntMin},
                            {std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(WholeAmount(v), whole) << v;
}

using AmountsInGame = CoreFixture;

TEST_F(AmountsInGame, AWalletAtTheEdgeStaysThereWithOneLogLine) {
    PlayerData rich;
    rich.gold = kIntMax - 10;
    rich.gem = kIntMin + 10;
    ASSERT_TRUE(SaveLoadManager::SavePlayerDataToJson(rich));
    // With FirstPlaying set, the start reads the record saved above instead of handing out the
    // starting amounts.
    prefs->SetInt(PrefKey::FirstPlaying, 1);
    BuildScene();
    logLines.clear();
    GameManager& gm = *Game();

    gm.AddGold(100);
    gm.AddGems(-100);

    EXPECT_EQ(gm.playerData.gold, kIntMax) << "not wrapped into a debt";
    EXPECT_EQ(gm.playerData.gem, kIntMin);
    EXPECT_EQ(Text("UserCanvas/TopBar/GoldText"), "2,147,483,647");
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().gold, kIntMax);
    // One line for each add that hit an edge: gold had room for 10 of the 100, gems for 10 of the
    // -100. The log was cleared after the scene was built, so nothing from the start is counted.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("would go past 2147483647"), std::string::npos) << logLines[0];
}

using Records = CoreFixture;

TEST_F(Records, LevelsOutsideZeroTo120MakeTheRecordUnreadable) {
    struct Case {
        const char* file;
        const char* text;
        const char* reason;
    };
    for (Case c : {Case{"burnData.json", R"({"matArr": [true], "matLvArr": [2147483647]})",
                        "member \"matLvArr[0]\" is out of range (0 to 120)"},
                   {"burnData.json", R"({"matLvArr": [1, -1]})", "member \"matLvArr[1]\" is out of range"},
                   {"treasureData.json", R"({"lvArr": [0, 0, 121]})", "member \"lvArr[2]\" is out of range"}}) {
        SCOPED_TRACE(c.text);
        logLines.clear();
        std::error_code ec;
        // burnData.json comes up twice, so each case begins without a .corrupt copy from the one
        // before.
        std::filesystem::remove(Data(std::string(c.file) + ".corrupt"), ec);
        WriteFile(c.file, c.text);
        // One bad level refuses the whole record: the valid entries beside it are dropped too, and
        // the reader returns a default record.
        if (std::string(c.file) == "burnData.json") EXPECT_EQ(SaveLoadManager::LoadFillingDataToJson(), FillingData{});
        else EXPECT_EQ(SaveLoadManager::LoadDataTreasureToJson(), TreasureData{});
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
    }
    // The edges themselves are levels.
    WriteFile("burnData.json", R"({"matArr": [true], "matLvArr": [120, 0]})");
    EXPECT_EQ(SaveLoadManager::LoadFillingDataToJson().fillingLvArr[0], 120);
}

TEST_F(Records, AStoredDayNumberOutOfRangeCountsAsDayOne) {
    struct Case {
        int stored;
        std::optional<int> read;
    };
    // Day 0 and day 1,000,000 are the last values accepted at either end. Anything beyond reads as
    // nullopt, the same answer as for a missing key.
    for (Case c : {Case{5, 5}, {0, 0}, {1'000'000, 1'000'000}, {1'000'001, std::nullopt}, {kIntMax, std::nullopt},
                   {-1, std::nullopt}, {kIntMin, std::nullopt}}) {
        prefs->SetInt(PrefKey::OpenDay, c.stored);
        EXPECT_EQ(SaveLoadManager::StoredOpenDay(), c.read) << c.stored;
    }
    prefs->DeleteKey(PrefKey::OpenDay);
    EXPECT_EQ(SaveLoadManager::StoredOpenDay(), std::nullopt);

    // The shell shows day 1 for such a value.
    logLines.clear();
    // The value goes in before the scene is built, because the start is what reads it.
    prefs->SetInt(PrefKey::OpenDay, kIntMax);
    BuildScene();
    EXPECT_EQ(Text("UserCanvas/TopBar/DayText"), "1 일");
    EXPECT_EQ(logLines.size(), 1u) << "said once however often it is read";
}

}  // namespace
}  // namespace bs
