// A day's close is one commit: quitting at any moment after it (the settlement
// typing, its buttons, the association) finds the day paid, recorded and numbered,
// and the day is never paid or numbered twice. A close cut short by a kill is
// finished by the next start from its journal.

#include <fstream>
#include <sstream>

#include "harness/managers.h"
#include "harness/settle.h"
#include "harness/settlement.h"

#include "app/script_runner.h"
#include "core/save_load_manager.h"
#include "frontend/tutorial_manager.h"
#include "platform/ui/label.h"

namespace bs::testing {
namespace {

class DayCloseTest : public SettleTest {
protected:
    void Restart() {
        h.Restart();
        h.Engine().SetDrawEveryFrame(false);
    }
    std::vector<int> Graph() { return h.ReadJson("daygoldData.json")["dayGoldList"].get<std::vector<int>>(); }
    int SavedGold() { return h.ReadJson("playerData.json")["gold"].get<int>(); }
    std::string FileBytes(const std::string& name) {
        std::ifstream in(h.DataDir() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(DayCloseTest, QuittingWhileTheSettlementIsUpLosesNoPayAndPaysNothingTwice) {
    struct Moment {
        const char* what;
        bool waitForButtons;
        int takings, cost, net;
    };
    const int start = Game().goldP();
    int paid = 0;
    std::vector<int> days;
    int day = 1;
    for (const Moment& m : {Moment{"while its lines are typed", false, 1000, 240, 625},
                            Moment{"at its buttons", true, 462, 0, 400}}) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(Day().IsOpen());
        Day().settleValueArr = {3, 5, m.takings, m.cost, 0, 0};
        Day().CloseDay();
        if (m.waitForButtons) ASSERT_TRUE(RunUntil([&] { return Settle().IsWaitingForButton(); }, 8));
        else h.Frames(40);
        ASSERT_TRUE(h.Visible(kSettlePopUp));
        paid += m.net;
        days.push_back(m.net);

        Restart();
        EXPECT_EQ(Game().goldP(), start + paid) << "the day's pay is in the wallet";
        EXPECT_EQ(SavedGold(), start + paid);
        EXPECT_EQ(Graph(), days) << "the day is in the graph once";
        ++day;
        EXPECT_EQ(h.Text(kAssociationDayText), "D + " + std::to_string(day)) << "the next day, not the settled one";
        StartDay();
        EXPECT_EQ(h.Text(kTopBarDay), std::to_string(day) + " 일");
        EXPECT_EQ(Game().goldP(), start + paid) << "starting the next day pays nothing";
    }

    // A day closed to the end afterwards pays only itself.
    CloseWith(2, 2, 200, 0);  // fee 27
    TapClose();
    EXPECT_EQ(Game().goldP(), start + paid + 173);
    EXPECT_EQ(SavedGold(), start + paid + 173);
}

TEST_F(DayCloseTest, TheNextStartFinishesACloseWhoseJournalIsWholeAndDropsOneThatIsNot) {
    const int start = Game().goldP();
    // What a kill leaves right after the journal was written: the journal, the old files.
    nlohmann::json player = h.ReadJson("playerData.json");
    player["gold"] = start + 777;
    nlohmann::json journal{{"files",
                            {{"playerData.json", player.dump(4) + "\n"},
                             {"daygoldData.json", nlohmann::json{{"dayGoldList", {777}}}.dump(4) + "\n"}}},
                           {"ints", {{"OpenDay", 2}, {"DayPlaying", 1}}}};
    h.WriteDataFile(SaveLoadManager::kCloseJournal, journal.dump());
    Restart();
    EXPECT_EQ(Game().goldP(), start + 777);
    EXPECT_EQ(SavedGold(), start + 777);
    EXPECT_EQ(Graph(), std::vector<int>{777});
    EXPECT_EQ(OpenDay(), 2);
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 2");
    EXPECT_FALSE(std::filesystem::exists(h.DataDir() / SaveLoadManager::kCloseJournal)) << "done with";

    // A journal that is not whole is never half-applied: kept aside, nothing changed.
    struct Bad {
        const char* what;
        std::string bytes;
    };
    for (const Bad& b : {Bad{"cut off", journal.dump().substr(0, 40)},
                         Bad{"a file that is not a record", R"({"files": {"../prefs.json": "{}"}, "ints": {}})"},
                         Bad{"a record that is not JSON", R"({"files": {"playerData.json": "{\"gold"}, "ints": {}})"}}) {
        SCOPED_TRACE(b.what);
        const std::string before = FileBytes("playerData.json");
        h.WriteDataFile(SaveLoadManager::kCloseJournal, b.bytes);
        Restart();
        EXPECT_EQ(FileBytes("playerData.json"), before);
        EXPECT_EQ(Game().goldP(), start + 777);
        EXPECT_FALSE(std::filesystem::exists(h.DataDir() / SaveLoadManager::kCloseJournal));
        std::filesystem::remove(h.DataDir() / (std::string(SaveLoadManager::kCloseJournal) + ".corrupt"));
    }
}

TEST_F(DayCloseTest, TheCloseWritesEveryChangedFileOnceAndLeavesNoJournal) {
    AddStock(0, {100, 120});
    Mgr().SetGuestLike(2, 7.5f);
    const int start = Game().goldP();
    Day().settleValueArr = {1, 1, 1000, 240, 0, 0};
    Day().CloseDay();
    // Right after the close, before the settlement has typed a line, everything is on disk.
    EXPECT_EQ(SavedGold(), start + 625);
    EXPECT_EQ(Graph(), std::vector<int>{625});
    EXPECT_FLOAT_EQ(h.ReadJson("guestData.json")["likeArr"][2].get<float>(), 7.5f);
    EXPECT_EQ(OpenDay(), 2);
    EXPECT_TRUE(Prefs().HasKey(PrefKey::DayPlaying));
    EXPECT_TRUE(Prefs().HasKey(PrefKey::FirstLike));
    EXPECT_EQ(Stock(0), 0) << "the unsold pastries went with the close";
    EXPECT_FALSE(std::filesystem::exists(h.DataDir() / SaveLoadManager::kCloseJournal));

    // The settlement only shows: its lines and its buttons change no file.
    const std::string player = FileBytes("playerData.json"), graph = FileBytes("daygoldData.json");
    ASSERT_TRUE(RunUntil([&] { return Settle().IsWaitingForButton(); }, 8));
    EXPECT_EQ(Line(5), "+ 625");
    EXPECT_EQ(FileBytes("daygoldData.json"), graph);
    TapClose();
    EXPECT_EQ(FileBytes("playerData.json"), player);
    EXPECT_EQ(Game().goldP(), start + 625);
}

/// Runs a script file of docs/ against the harness's game.
int RunScript(test::Harness& h, const std::string& file, std::string* error) {
    std::ifstream in(std::string(BS_SOURCE_ASSETS_DIR) + "/../" + file);
    if (!in) {
        *error = "no " + file;
        return -1;
    }
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptRunner r;
    if (!r.Parse(text.str(), file, error)) return -1;
    std::ostringstream out;
    return r.Run(h.Engine(), [&](float dt) { h.Frame(dt); }, out, error);
}

// After the tutorial's day 1 is settled, quitting at the association must not play
// day 1 again, and the graph never numbers a bar 0.
TEST(DayCloseAfterTheTutorial, AQuitAtTheAssociationMovesOnToDayTwo) {
    test::Harness::Options o;
    o.firstStart = true;
    test::Harness h(o);
    h.Engine().SetDrawEveryFrame(false);
    std::string error;
    ASSERT_EQ(RunScript(h, "docs/scripts/tutorial.txt", &error), 0) << error;
    ASSERT_TRUE(::test::DayMgr()->IsOpen());
    auto endDay = [&] {
        ::test::DayMgr()->CloseDay();
        for (int i = 0; i < 900 && !test::Settlement(h.Scene())->IsWaitingForButton(); ++i) h.Frame();
        ASSERT_TRUE(test::Settlement(h.Scene())->IsWaitingForButton());
    };
    auto label = [&](int i) {
        return test::Settlement(h.Scene())->dayGraph->labelTemplateX[static_cast<size_t>(i)]->GetComponent<eng::Label>()->Text();
    };
    endDay();
    EXPECT_EQ(label(0), "1일");
    h.Tap(kSettleClose);
    for (int i = 0; i < 600 && !h.Visible(kAssociation); ++i) h.Frame();
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 2");

    h.Restart();
    h.Engine().SetDrawEveryFrame(false);
    EXPECT_FALSE(test::ManagerOf<TutorialManager>(h, "TutorialManager").IsRunning());
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 2") << "day 1 was settled: it is not played again";
    h.Tap(std::string(kAssociation) + "/ExitBtn");
    EXPECT_EQ(h.Text(kTopBarDay), "2 일");
    endDay();
    EXPECT_EQ(label(0), "1일");
    EXPECT_EQ(label(1), "2일");
}

}  // namespace
}  // namespace bs::testing
