// The draw screen on the real main screen: prices and their tickets, the confirm
// pop-up's Yes, what a draw does to the collection and the wallet, the ten-draw's
// mileage, the free ad draw with its stored day, and the odds.

#include "harness/managers.h"
#include "harness/treasures.h"
#include "core/ads_manager.h"
#include "core/pref_keys.h"
#include "platform/services/ads.h"
#include "platform/services/prefs.h"
#include "platform/ui/button.h"
#include "harness/treasure_screens.h"

namespace bs::testing {
namespace {

using DrawTest = TreasureTest;

// Plays the draw screen through its buttons: choose a count, buy, confirm with Yes, then open the
// box of the show. EveryDrawGives fixes the result where a test needs a certain treasure, while
// the last test leaves it to chance and measures the odds. Payment, treasures and mileage are
// settled at the Yes, before the show, so most checks follow that tap directly. A ten-draw must
// have its show closed before the next purchase. Tests that restart the game fetch managers and
// screens anew afterwards.
TEST_F(DrawTest, TheAssociationsFirstFacilityOpensTheDrawScreenAtOneDraw) {
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1");
    h.Advance(1);
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/BtnImage/Gamble");
    ASSERT_TRUE(h.Visible(kDrawPop));
    EXPECT_EQ(h.Text(kGoldPrice), "5,000");
    EXPECT_EQ(h.Text(kGemPrice), "30");
    EXPECT_EQ(Draws().GoldDrawCount(), 1);
    h.Tap("PopUpCanvas/PopUpParent2/GamblePopUp/CloseBtn");
    EXPECT_FALSE(h.Visible(kDrawPop));
}

TEST_F(DrawTest, PricesFollowTheCountTheTicketsAndTheGoldenMould) {
    OpenDraws();
    // Ten draws cost 45,000, the price of nine. Tickets count only when they cover the whole
    // batch: 9 tickets for ten draws still show the gold price, 10 show "10", and 5 tickets for
    // two draws show "2".
    struct Case { int count, goldTickets; std::string price; };
    for (Case c : {Case{1, 0, "5,000"}, Case{3, 0, "15,000"}, Case{10, 0, "45,000"}, Case{10, 9, "45,000"},
                   Case{10, 10, "10"}, Case{2, 5, "2"}}) {
        SCOPED_TRACE(::testing::Message() << c.count << " draws, " << c.goldTickets << " tickets");
        // AddGoldTickets takes a change, not a total, so the difference to the wanted number is
        // passed; it may be negative.
        Game().AddGoldTickets(c.goldTickets - Game().playerData.goldTicket);
        Draws().SetDrawPop();  // as the screen is opened again
        SelectGoldCount(c.count);
        EXPECT_EQ(h.Text(kGoldPrice), c.price);
        // The icon follows the same rule as the price: entry 4 when tickets pay, entry 0 when gold
        // does.
        EXPECT_EQ(Draws().goldIcon->Sprite(),
                  UIManager::iconArr[c.goldTickets >= c.count ? 4 : 0]);
    }
    // The last case leaves five tickets, which would cover one draw and hide the gold price under
    // test.
    Game().AddGoldTickets(-Game().playerData.goldTicket);
    // The mould's discount at its level: 0.6 % at level 1 of the table.
    test::SetTreasureLevel(treasure::kGoldenPan, 1);
    SelectGoldCount(1);
    // 5,000 x 0.994 = 4,970. For ten draws the discount comes on top of the batch price: 45,000 x
    // 0.994 = 44,730.
    EXPECT_EQ(h.Text(kGoldPrice), "4,970");
    SelectGoldCount(10);
    EXPECT_EQ(h.Text(kGoldPrice), "44,730");
    EXPECT_EQ(h.Text(kGemPrice), "30") << "gems are never discounted";
}

TEST_F(DrawTest, NineTicketsForTenDrawsPayInGoldAndTenTicketsPayInTickets) {
    // Treasure 3 starts unowned and stays far below the top level, so no grade mileage mixes with
    // the ten-draw's own 10.
    EveryDrawGives(3);
    OpenDraws();
    SetGold(50000);
    Game().AddGoldTickets(9);
    SelectGoldCount(10);
    h.Tap(kGoldBuy);
    EXPECT_EQ(h.Text(kJudge + std::string("/GambleArea/NameText")), "골드 뽑기 10회");
    EXPECT_EQ(h.Text(kJudge + std::string("/GambleArea/PriceText")), "45,000 소모");
    h.Tap(kJudgeYes);
    // 50,000 - 45,000 = 5,000. The nine tickets stay whole, as a batch is never paid partly in
    // tickets and partly in gold.
    EXPECT_EQ(Game().goldP(), 5000);
    EXPECT_EQ(Game().playerData.goldTicket, 9);
    EXPECT_EQ(Game().mileP(), 10) << "a ten-draw adds 10 mileage";
    ASSERT_TRUE(OpenTheBox());
    // The show has to be closed before the buy button can be used again.
    h.Tap(kMovieOk);

    Game().AddGoldTickets(1);
    SelectGoldCount(10);
    h.Tap(kGoldBuy);
    EXPECT_EQ(h.Text(kJudge + std::string("/GambleArea/PriceText")), "10 소모");
    h.Tap(kJudgeYes);
    EXPECT_EQ(Game().goldP(), 5000) << "tickets pay, no gold";
    EXPECT_EQ(Game().playerData.goldTicket, 0);
    EXPECT_EQ(Game().mileP(), 20) << "a ten-draw paid with tickets still adds 10 mileage";
    EXPECT_EQ(h.ReadJson("playerData.json")["mileage"], 20);
}

TEST_F(DrawTest, TheSameTreasureTwiceInABatchIsFirstOwnedThenAPiece) {
    EveryDrawGives(4);
    OpenDraws();
    // Two gem draws at 30 each, so the balance ends at exactly 0.
    SetGem(60);
    SelectGemCount(2);
    h.Tap(kGemBuy);
    h.Tap(kJudgeYes);
    EXPECT_EQ(Game().gemP(), 0);
    // The first copy makes the treasure owned at level 1, and the second counts as one piece
    // towards the next level. Handling both against the collection as it was before the batch
    // would lose the piece.
    EXPECT_EQ(Tm().Level(4), 1);
    EXPECT_EQ(Tm().Pieces(4), 1);
    EXPECT_TRUE(h.Visible(kMovie)) << "the results were applied before the show";
    // The file is read while the show is still on screen: a quit during the show loses nothing.
    nlohmann::json saved = h.ReadJson("treasureData.json");
    EXPECT_EQ(saved["lvArr"][4], 1);
    EXPECT_EQ(saved["piecesArr"][4], 1);
    EXPECT_TRUE(saved["getArr"][4].get<bool>());
}

TEST_F(DrawTest, ADrawAtTheTopLevelChangesNothingButPaysItsGradesMileage) {
    // Treasure 2 is of grade 3: it pays 3 mileage.
    EveryDrawGives(2);
    test::SetTreasureLevel(2, treasure::kMaxLevel);
    OpenDraws();
    SetGold(5000);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    EXPECT_EQ(Tm().Level(2), treasure::kMaxLevel);
    // At the top level a copy has no use as a piece, so mileage is paid in its place.
    EXPECT_EQ(Tm().Pieces(2), 0);
    EXPECT_EQ(Game().mileP(), 3) << "paid with the draw, before its box is opened";
    ASSERT_TRUE(OpenTheBox());
    EXPECT_EQ(Game().mileP(), 3) << "the show only tells it";
}

TEST_F(DrawTest, NotEnoughGoldIsRefusedWithTheNoticeAndNothingIsDrawn) {
    OpenDraws();
    // One gold short of the price, the nearest balance that must fail.
    SetGold(4999);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    EXPECT_EQ(h.Text(kNoticeText), "재화가 부족합니다.");
    EXPECT_EQ(Game().goldP(), 4999);
    EXPECT_FALSE(h.Visible(kMovie));
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) EXPECT_FALSE(Tm().IsOwned(k));
    // Called without the Yes step's check, the draw still takes nothing for free.
    Draws().DrawToGold();
    EXPECT_EQ(Game().goldP(), 4999);
    EXPECT_FALSE(h.Visible(kMovie));
}

TEST_F(DrawTest, NoOnTheConfirmPopUpDrawsNothing) {
    OpenDraws();
    SetGold(5000);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeNo);
    EXPECT_EQ(Game().goldP(), 5000);
    EXPECT_FALSE(h.Visible(kMovie));
    EXPECT_EQ(Shell().PendingConfirmation(), UIManager::Pending::None) << "the pending draw is forgotten";
}

TEST_F(DrawTest, TheFirstTreasureSetsItsKeyAndIsLoadedAtTheNextStart) {
    // The file's absence is checked first, so that finding it later proves the draw wrote it.
    ASSERT_FALSE(h.ReadDataFile("treasureData.json").has_value()) << "a new player saves no collection";
    EveryDrawGives(7);
    OpenDraws();
    SetGold(5000);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    ASSERT_TRUE(h.ReadDataFile("treasureData.json").has_value());
    EXPECT_EQ(h.ReadJson("prefs.json")["ints"][std::string(PrefKey::FirstTreasure)], 1);
    h.Restart();
    h.Engine().SetDrawEveryFrame(false);
    // Read through the port after the restart, the level comes from the file and not from memory.
    EXPECT_EQ(Links::Treasures().Level(7), 1);
    EXPECT_TRUE(Links::Treasures().Power(7).has_value());
}

TEST_F(DrawTest, TheFreeAdDrawIsOnceADayAndItsDayIsStoredWithTheYear) {
    EveryDrawGives(1);
    OpenDraws();
    h.Tap(kAdBuy);
    EXPECT_TRUE(h.Visible(kJudge + std::string("/ADArea")));
    h.Tap(kJudgeYes);
    // The simulated video plays over the game; its reward starts the draw.
    ASSERT_TRUE(RunUntil([&] { return h.Visible(kMovie); }, 40)) << "the video's reward did not come";
    EXPECT_EQ(Tm().Level(1), 1);
    EXPECT_TRUE(Draws().IsAdDrawUsed());
    // A reward flag left standing could start another draw without a video.
    EXPECT_FALSE(test::ManagerOf<AdsManager>(h, "AdsManager").isReward) << "the reward is taken";
    EXPECT_FALSE(Draws().ADBtn->Interactable());
    eng::IPrefs& prefs = *eng::GetServices().prefs;
    EXPECT_EQ(prefs.GetInt(PrefKey::Mon), 12);
    EXPECT_EQ(prefs.GetInt(PrefKey::Day), 24);
    // The stored number is year x 10,000 + month x 100 + day: 2026, 12 and 24 give 20261224.
    EXPECT_EQ(prefs.GetInt(PrefKey::AdDrawDate), 20261224);
    ASSERT_TRUE(OpenTheBox());
    h.Tap(kMovieOk);

    // Asking again the same day does nothing, also after a restart.
    h.Tap(kAdBuy);
    EXPECT_FALSE(h.Visible(kJudge));
    h.Restart();
    h.Engine().SetDrawEveryFrame(false);
    OpenDraws();
    EXPECT_TRUE(Draws().IsAdDrawUsed()) << "the stored day of use counts on the same date";

    // The day rollover gives it back.
    test::Game(h).OnTimePass();
    // The button has to follow the flag at once, without the screen being opened again.
    EXPECT_FALSE(Draws().IsAdDrawUsed());
    EXPECT_TRUE(Draws().ADBtn->Interactable());
    EXPECT_FALSE(eng::GetServices().prefs->HasKey(PrefKey::Mon)) << "a given-back draw leaves no day behind";
}

// The clock stands at 1 January 2027 in both cases. A draw stored for 31 December 2026 is from an
// earlier day and the button is free again; one stored for 1 January 2027 is today's and stays
// used.
TEST(AdDrawDay, OneUsedOnNewYearsEveIsBackOnNewYearsDay) {
    struct Case { const char* prefs; bool used; };
    for (Case c : {Case{R"({"ints": {"Mon": 12, "Day": 31, "AdDrawDate": 20261231}})", false},
                   Case{R"({"ints": {"Mon": 1, "Day": 1, "AdDrawDate": 20270101}})", true}}) {
        SCOPED_TRACE(c.prefs);
        test::Harness::Options o;
        o.clock = {2027, 1, 1, 10, 0, 0};
        // The harness must not start by itself, since the prefs have to be on disk before the game
        // reads them.
        o.start = false;
        test::Harness h(o);
        h.WriteDataFile("prefs.json", c.prefs);
        h.Start();
        h.Engine().SetDrawEveryFrame(false);
        Links::Screens(Screen::Draw).Open();
        h.Frame();
        const DrawManager& draws = test::ManagerOf<DrawManager>(h, "GambleManager");
        EXPECT_EQ(draws.IsAdDrawUsed(), c.used);
        EXPECT_EQ(draws.ADBtn->Interactable(), !c.used);
    }
}

TEST_F(DrawTest, TheOddsButtonShowsBothKindsOddsFromTheTable) {
    OpenDraws();
    const std::string odds = std::string(kDrawPop) + "/PersentPopUp";
    EXPECT_FALSE(h.Visible(odds));
    h.Tap(std::string(kDrawPop) + "/PersentBtn");
    ASSERT_TRUE(h.Visible(odds));
    EXPECT_TRUE(h.Visible(std::string(kDrawPop) + "/GoldHead"));
    EXPECT_EQ(h.Text(odds + "/Line0"), "운명 (2%)");
    EXPECT_EQ(h.Text(odds + "/Line3"), "시작 (60%)");
    EXPECT_EQ(h.Text(odds + "/Line4"), "운명 (5%)");
    EXPECT_EQ(h.Text(odds + "/Line7"), "시작 (45%)");
    // The same button opens and closes the odds, and the headings go with them.
    h.Tap(std::string(kDrawPop) + "/PersentBtn");
    EXPECT_FALSE(h.Visible(odds));
    EXPECT_FALSE(h.Visible(std::string(kDrawPop) + "/GemHead"));
}

TEST_F(DrawTest, DrawsFollowTheGradeOdds) {
    // Over many draws each grade comes about as often as its odds say.
    int byGrade[5] = {};
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        // The same two steps as a real draw, grade first and then a treasure of that grade, but
        // without payment or collection, so 2,000 rounds stay cheap.
        int k = Draws().SetDrawResult(GameManager::Choose(Draws().percentGoldArr));
        ASSERT_GE(k, 0);
        ++byGrade[Tm().Record(k).gradeNum];
    }
    // Of 2,000 draws about 40 should be of grade 1, and 10 to 70 pass. Each margin is more than
    // three standard deviations wide, so chance alone rarely fails the test.
    EXPECT_NEAR(byGrade[1] / static_cast<float>(n), 0.02f, 0.015f);
    EXPECT_NEAR(byGrade[2] / static_cast<float>(n), 0.08f, 0.025f);
    EXPECT_NEAR(byGrade[3] / static_cast<float>(n), 0.30f, 0.04f);
    EXPECT_NEAR(byGrade[4] / static_cast<float>(n), 0.60f, 0.04f);
}

}  // namespace
}  // namespace bs::testing
