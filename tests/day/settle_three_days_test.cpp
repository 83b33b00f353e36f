// Three business days from a fresh data folder, played as a player would: the
// association screen opens, its button starts the day, a scripted player bakes on
// every pan and serves every guest it can, the settlement is closed and pays. The
// program restarts between the second and the third day. Afterwards the wallet
// holds exactly what the settlements paid, and every save file what it should.

#include <fmt/format.h>

#include "harness/managers.h"
#include "harness/settle.h"
#include "harness/settlement.h"
#include "harness/managers.h"

#include "core/data_base_manager.h"
#include "guests/guest_rules.h"

namespace bs::testing {
namespace {

class ThreeDays : public ::testing::Test {
protected:
    ThreeDays() { h.Engine().SetDrawEveryFrame(false); }

    GuestController& Guest() { return *::test::GuestMgr()->guestCtrl; }
    bool GuestShown() { return Guest().guest->ActiveSelf(); }
    PanController& Pan(int p) { return *::test::PanMgr()->Pan(p); }
    PastryManager& Filling() { return *::test::PastryMgr(); }

    /// One move of the player: serve when the stock covers the order, else work the
    /// next pan that needs a touch, else let a frame pass.
    void Move() {
        GuestController& g = Guest();
        if (GuestShown() && g.guestName != GuestName::NONE && g.isTextEnd && !g.IsServing() && !g.HasGivenUp()) {
            std::vector<int> stock = g.Stocks();
            guest::Order order = g.CurrentOrder();
            if (g.guestName == GuestName::OZ) order.fillings[0] = guest::LargestStock(stock);
            if (guest::ServeLine(order, stock) >= 0) {
                h.Tap(kGuestHitBox);
                return;
            }
        }
        for (int p = 0; p < 12; ++p) {
            PanController& pan = Pan(p);
            if (pan.Model().Turning() || pan.Model().Broken()) continue;
            bool takeOff = pan.Model().Turned() && pan.pastryCtrl && Filling().doneness.Window(pan.Model().Progress()) >= 2;
            bool prepare = !pan.Model().Turned() && (pan.Model().HasPastry() || Filling().Stock().Count(0) < 15);
            if (takeOff || prepare) {
                h.Tap(fmt::format("BurnCanvas/Grill/PenParent/Pen{}", p));
                return;
            }
        }
        h.Frame();
    }

    /// Plays the open day to its end and closes the settlement; returns what it paid.
    int PlayDay() {
        DayManager& day = *::test::DayMgr();
        EXPECT_TRUE(day.IsOpen());
        const int before = test::Game(h).goldP();
        for (int i = 0; i < 200000 && !day.isClosed; ++i) Move();
        EXPECT_TRUE(day.isClosed);
        for (int i = 0; i < 600 && !test::Settlement(h.Scene())->IsWaitingForButton(); ++i) h.Frame();
        EXPECT_TRUE(test::Settlement(h.Scene())->IsWaitingForButton());
        // No skills, no count choice yet: the net result is what the day pays.
        const int net = day.settleValueArr[5];
        EXPECT_EQ(net, day.settleValueArr[2] - day.settleValueArr[3] - day.settleValueArr[4]);
        EXPECT_GT(day.settleValueArr[1], 0) << "the player sold pastries";
        EXPECT_EQ(test::Game(h).goldP() - before, net) << "the close paid the day";
        h.Tap(kSettleClose);
        EXPECT_EQ(test::Game(h).goldP() - before, net) << "the button pays nothing more";
        return net;
    }

    test::Harness h;
};

TEST_F(ThreeDays, TheWalletHoldsWhatTheSettlementsPaidAndTheFilesAgree) {
    const std::array<int, 3> starting = DataBaseManager::Values().Starting;
    const int startGold = starting[0];
    ASSERT_EQ(test::Game(h).goldP(), startGold);
    std::vector<int> paid;

    for (int d = 0; d < 3; ++d) {
        if (d == 2) {
            h.Restart();
            h.Engine().SetDrawEveryFrame(false);
            EXPECT_EQ(h.Text(kAssociationDayText), "D + 3") << "the number stored before the restart comes back";
        }
        ASSERT_TRUE(h.Visible(kAssociation));
        h.Tap(std::string(kAssociation) + "/ExitBtn");
        paid.push_back(PlayDay());

        EXPECT_EQ(h.ReadJson("daygoldData.json")["dayGoldList"].get<std::vector<int>>(), paid);
        EXPECT_EQ(h.ReadJson("guestData.json")["likeArr"].get<std::vector<float>>(),
                  std::vector<float>(::test::GuestMgr()->Book().Affinities().begin(),
                                     ::test::GuestMgr()->Book().Affinities().end()))
            << "the day's affinities are saved with its settlement";
        EXPECT_TRUE(h.Visible(kAssociation)) << "the association names the next day";
    }

    // The day numbers: 1 and 2, then 3 after the restart (a settled day is never
    // numbered again).
    EXPECT_EQ(h.Text(kTopBarDay), "3 일");
    EXPECT_EQ(h.Text(kAssociationDayText), "D + 4");

    int sum = 0;
    for (int p : paid) sum += p;
    EXPECT_EQ(test::Game(h).goldP(), startGold + sum);

    nlohmann::json player = h.ReadJson("playerData.json");
    EXPECT_EQ(player["gold"], startGold + sum);
    EXPECT_EQ(player["gem"], starting[1]);
    EXPECT_EQ(player["mileage"], starting[2]);
    EXPECT_EQ(player["freeCount"], 3);
    nlohmann::json pastry = h.ReadJson("burnData.json");
    EXPECT_EQ(pastry["matArr"][0], true);
    EXPECT_EQ(pastry["matLvArr"][0], 1);
    EXPECT_EQ(h.ReadJson("daygoldData.json")["dayGoldList"].size(), 3u);
    EXPECT_FALSE(h.ReadDataFile("treasureData.json").has_value()) << "no treasure was drawn";

    nlohmann::json prefs = h.ReadJson("prefs.json")["ints"];
    EXPECT_EQ(prefs["OpenDay"], 4) << "the third day's close stored the day after it";
    for (const char* key : {"FirstPlaying", "FirstLike", "DayPlaying"}) EXPECT_EQ(prefs[key], 1) << key;
}

}  // namespace
}  // namespace bs::testing
