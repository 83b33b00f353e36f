// The SP pop-up's trade boxes on the real scene: pending points and their rising
// prices, the one confirmation that pays them all or none, the pool's cap, and
// what closing the pop-up gives up.

#include "harness/skills.h"

namespace bs::testing {
namespace {

using Type = TradeBoxController::Type;

// Drives the trade boxes of the SP pop-up by taps on the real scene, then compares labels, wallet,
// pool and saved files. The constructor opens the pop-up, so each test body starts with the boxes
// ready. Plus and Minus only change a box's pending points; wallet and pool stay as they are until
// Yes settles all boxes together. The confirmation shows one row for each box with something
// pending, and Row, RowText and JudgeOpen read it. Boxes are fetched by call at each use, so a
// test can go on after h.Restart().
class TradeBoxTest : public SkillTest {
protected:
    TradeBoxTest() { OpenSp(); }

    void Plus(const char* box, int times = 1) {
        for (int i = 0; i < times; ++i) h.Tap(BoxPath(box) + "/PlusBtn");
    }
    void Minus(const char* box) { h.Tap(BoxPath(box) + "/ChaBtn"); }
    void Yes() { h.Tap(JudgePath("OkBtn")); }
    bool Row(const char* group) { return h.Node(JudgePath("Rows/") + group)->ActiveSelf(); }
    std::string RowText(const char* group, const char* label) { return h.Text(JudgePath("Rows/") + group + "/" + label); }
    bool JudgeOpen() { return Boxes().IsJudgeOpen(); }
};

TEST_F(TradeBoxTest, PendingPointsAddUpThePricesOfTheTable) {
    TradeBoxController& gold = Box(Type::GOLD);
    // A table of its own keeps the sums independent of the game's data: two points cost 100 + 200
    // = 300.
    gold.priceTableArr = {100, 200, 300, 400};
    gold.spMax = 4;
    // The fields are set directly, so the labels need this call to show the new table.
    gold.SetBoxText();
    EXPECT_EQ(gold.priceText->Text(), "100");
    EXPECT_EQ(gold.spText->Text(), "(0 / 4)");
    EXPECT_FALSE(JudgeOpen());

    Plus("GoldBox", 2);
    EXPECT_TRUE(JudgeOpen());
    EXPECT_TRUE(Row("GoldGroup"));
    EXPECT_FALSE(Row("GemGroup"));
    EXPECT_EQ(RowText("GoldGroup", "SpText"), "SP 2");
    EXPECT_EQ(RowText("GoldGroup", "PriceText"), "300");
    EXPECT_EQ(gold.priceText->Text(), "300") << "the next point's price";
    EXPECT_EQ(gold.spText->Text(), "(2 / 4)");

    Minus("GoldBox");
    EXPECT_EQ(RowText("GoldGroup", "SpText"), "SP 1");
    EXPECT_EQ(RowText("GoldGroup", "PriceText"), "100");

    // One point is still pending, so five more taps would make six. The box stops at spMax, 4, and
    // the total is 100 + 200 + 300 + 400.
    Plus("GoldBox", 5);
    EXPECT_EQ(gold.sp, 4) << "a box sells no more than its points";
    EXPECT_EQ(gold.priceText->Text(), "MAX");
    EXPECT_EQ(RowText("GoldGroup", "PriceText"), "1,000");

    // Lowering every pending point closes the confirmation.
    for (int i = 0; i < 4; ++i) Minus("GoldBox");
    EXPECT_FALSE(Row("GoldGroup"));
    EXPECT_FALSE(JudgeOpen());
    Minus("GoldBox");  // only while the confirmation is open
    // The extra minus does not take the count below zero.
    EXPECT_EQ(gold.sp, 0);
}

TEST_F(TradeBoxTest, YesPaysEveryBoxAndGrantsThePoints) {
    Wallet(5000, 100, 40);
    const auto& tables = DataBaseManager::TradeBoxes();
    Plus("MileBox", 2);
    Plus("GoldBox", 1);
    Plus("GemBox", 3);
    // Nothing was bought before, so a box with n pending points costs the first n entries of its
    // table.
    const int mile = tables[0].priceTableArr[0] + tables[0].priceTableArr[1];
    const int gold = tables[1].priceTableArr[0];
    const int gem = tables[2].priceTableArr[0] + tables[2].priceTableArr[1] + tables[2].priceTableArr[2];

    Yes();
    EXPECT_EQ(Game().mileP(), 40 - mile);
    EXPECT_EQ(Game().goldP(), 5000 - gold);
    EXPECT_EQ(Game().gemP(), 100 - gem);
    // 2 mileage, 1 gold and 3 gem points go into the one pool.
    EXPECT_EQ(Mgr().Pool(), 6);
    EXPECT_EQ(Message(), "SP 6 을 획득했습니다.");
    EXPECT_FALSE(JudgeOpen());
    EXPECT_FALSE(Row("MileGroup") || Row("GoldGroup") || Row("GemGroup"));
    EXPECT_EQ(Box(Type::GEM).spCur, 3);
    EXPECT_EQ(Box(Type::GEM).price, 0);
    // Three gem points are bought now, so the next price is the fourth entry, index 3.
    EXPECT_EQ(Box(Type::GEM).priceText->Text(), UIManager::GetThousandCommaText(tables[2].priceTableArr[3]));
    EXPECT_EQ(Mgr().spPopUpPointText->Text(), "보유 SP 6 / 25");

    // The files are read while the game still runs, so the purchase itself must have saved them,
    // not a quit.
    nlohmann::json saved = h.ReadJson("skillData.json");
    EXPECT_EQ(saved["sp"], 6);
    EXPECT_EQ(saved["mileSp"], 2);
    EXPECT_EQ(saved["goldSp"], 1);
    EXPECT_EQ(saved["gemSP"], 3);
    EXPECT_EQ(h.ReadJson("playerData.json")["gem"], 100 - gem);

    // The next purchase starts from the points already bought, also after a restart.
    h.Restart();
    h.Engine().SetDrawEveryFrame(false);
    EXPECT_EQ(Box(Type::MILE).spCur, 2);
    EXPECT_EQ(Box(Type::MILE).spText->Text(), "(2 / " + std::to_string(tables[0].spMax) + ")");
    EXPECT_EQ(Box(Type::MILE).priceText->Text(), std::to_string(tables[0].priceTableArr[2]));
}

TEST_F(TradeBoxTest, OneBoxThatCannotPayBlocksAllAndKeepsThePendingPoints) {
    const auto& tables = DataBaseManager::TradeBoxes();
    // Gold covers its one point exactly, gems only the first of two. The gold box could pay alone,
    // so its untouched balance shows that every box is checked before one is charged.
    Wallet(tables[1].priceTableArr[0], tables[2].priceTableArr[0], 0);
    Plus("GoldBox", 1);
    Plus("GemBox", 2);  // one gem point more than the gems cover

    Yes();
    EXPECT_EQ(Message(), "재화가 부족합니다.");
    EXPECT_EQ(Game().goldP(), tables[1].priceTableArr[0]) << "nothing is paid";
    EXPECT_EQ(Game().gemP(), tables[2].priceTableArr[0]);
    EXPECT_EQ(Mgr().Pool(), 0);
    EXPECT_TRUE(JudgeOpen());
    EXPECT_EQ(RowText("GemGroup", "SpText"), "SP 2") << "the pending points stay for another try";

    Yes();  // pressed while the message is shown: nothing
    EXPECT_EQ(Mgr().Pool(), 0);
    WaitMessageGone();

    // With one gem point left, both balances equal their prices. An exact match is enough, and
    // both end at 0.
    Minus("GemBox");
    Yes();
    EXPECT_EQ(Mgr().Pool(), 2);
    EXPECT_EQ(Game().goldP(), 0);
    EXPECT_EQ(Game().gemP(), 0);
}

TEST_F(TradeBoxTest, AConfirmationThatWouldOverfillThePoolIsRefused) {
    Wallet(1000000, 1000, 1000);
    // 23 + 3 = 26 is one over the cap of 25. The wallet is ample, so only the cap can cause the
    // refusal.
    Mgr().AddToPool(23);
    Plus("GemBox", 3);
    Yes();
    EXPECT_EQ(Message(), SkillManager::kPoolFullText);
    EXPECT_EQ(Game().gemP(), 1000) << "points that would be lost are not sold";
    EXPECT_EQ(Mgr().Pool(), 23);
    EXPECT_TRUE(JudgeOpen());
    WaitMessageGone();

    // 23 + 2 = 25 fills the pool exactly, which is allowed.
    Minus("GemBox");
    Yes();
    EXPECT_EQ(Mgr().Pool(), 25);
    EXPECT_EQ(Box(Type::GEM).spCur, 2);
}

TEST_F(TradeBoxTest, ClosingWithPendingPointsGivesThemUp) {
    Wallet(100000, 1000, 1000);
    Plus("GoldBox", 2);
    Plus("MileBox", 1);
    h.Tap(std::string(skillpath::kSpPopUp) + "/CloseBtn");
    EXPECT_FALSE(h.Node(skillpath::kSpPopUp)->ActiveSelf());
    EXPECT_FALSE(h.Node(skillpath::kSpBack)->ActiveSelf());
    EXPECT_EQ(Box(Type::GOLD).sp, 0);
    EXPECT_EQ(Box(Type::GOLD).price, 0);
    EXPECT_EQ(Box(Type::GOLD).spText->Text(), "(0 / " + std::to_string(Box(Type::GOLD).spMax) + ")");
    EXPECT_EQ(Game().goldP(), 100000);

    // No gives them up the same way and leaves the pop-up open.
    OpenSp();
    EXPECT_FALSE(JudgeOpen()) << "a reopened pop-up has nothing pending";
    Plus("GemBox", 2);
    h.Tap(JudgePath("NoBtn"));
    EXPECT_FALSE(JudgeOpen());
    EXPECT_FALSE(Row("GemGroup"));
    EXPECT_EQ(Box(Type::GEM).sp, 0);
    EXPECT_TRUE(h.Visible(skillpath::kSpPopUp));
    EXPECT_EQ(Mgr().Pool(), 0);
    // The points given up did not reach the save either.
    EXPECT_EQ(h.ReadJson("skillData.json")["gemSP"], 0);
}

}  // namespace
}  // namespace bs::testing
