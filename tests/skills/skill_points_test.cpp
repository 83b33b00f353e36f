// Skill points on the real skill screen: the pool and its cap, the ten points of a
// skill, taking points back, the rows' texts and marks, the saved record, and the
// association's information booth that opens the screen.

#include "harness/skills.h"

#include "day/association.h"
#include "platform/ui/image.h"

namespace bs::testing {
namespace {

using SkillPointsTest = SkillTest;

// Counts the marks whose first child is switched on. It gives the number only and does not tell
// which marks are lit.
int LitMarks(SkillController& row) {
    int lit = 0;
    for (eng::Node* mark : row.pointGroup) lit += mark->GetChild(0)->ActiveSelf() ? 1 : 0;
    return lit;
}

TEST_F(SkillPointsTest, AFirstStartWritesAnEmptyRecordAndStoresItsKey) {
    EXPECT_TRUE(Prefs().HasKey(PrefKey::GetSP));
    // Nothing has been bought or spent yet, so the start itself has to write this file.
    nlohmann::json saved = h.ReadJson("skillData.json");
    EXPECT_EQ(saved["sp"], 0);
    EXPECT_EQ(saved["mileSp"], 0);
    EXPECT_EQ(saved["goldSp"], 0);
    // The keys are case-sensitive and not spelled alike: goldSp, but gemSP.
    EXPECT_EQ(saved["gemSP"], 0);
    EXPECT_EQ(saved["getSPArr"], nlohmann::json::array({0, 0, 0, 0, 0}));
    EXPECT_EQ(Mgr().skillPointText->Text(), "SP 0");
    for (int k = 0; k < SkillManager::kSkillCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Row(k).index, k);
        EXPECT_EQ(Row(k).nameText->Text(), DataBaseManager::Skills()[static_cast<size_t>(k)].name_ko);
        EXPECT_EQ(LitMarks(Row(k)), 0);
        EXPECT_EQ(Mgr().Skills().Points(k), 0);
    }
    // At 0 points the row shows a power of 0, not what a first point would give.
    EXPECT_EQ(Row(1).powerText->Text(), "손님 방문 대기 시간 -0초");
}

TEST_F(SkillPointsTest, UpSpendsFromThePoolUpToTenPointsAndNeverFromAnEmptyPool) {
    OpenSkills();
    // Ten points fill one skill and two are left over, so the eleventh press below is stopped by
    // the skill's limit and not by an empty pool.
    Mgr().AddToPool(12);
    for (int i = 0; i < 11; ++i) h.Tap(RowPath(0) + "/UpBtn");
    EXPECT_EQ(Row(0).Points(), 10) << "the eleventh press is ignored";
    EXPECT_EQ(Mgr().Pool(), 2);
    EXPECT_EQ(LitMarks(Row(0)), 10);
    EXPECT_EQ(h.ReadJson("skillData.json")["getSPArr"][0], 10);
    EXPECT_EQ(h.ReadJson("skillData.json")["sp"], 2);
    EXPECT_EQ(Mgr().skillPointText->Text(), "SP 2");
    EXPECT_EQ(Mgr().Skills().Points(0), 10);
    // The first point gives 3 and each of the nine after it 1.5, which makes 16.5.
    EXPECT_FLOAT_EQ(Links::Skills().Power(0, Mgr().Skills().Points(0)), 3 + 1.5f * 9) << "S(0) from the table's record";
    EXPECT_NE(Row(0).iconImage->Sprite().find("skill0_on"), std::string::npos);

    h.Tap(RowPath(1) + "/UpBtn");
    h.Tap(RowPath(1) + "/UpBtn");
    h.Tap(RowPath(1) + "/UpBtn");
    EXPECT_EQ(Row(1).Points(), 2) << "the pool ran dry after two";
    EXPECT_EQ(Mgr().Pool(), 0);
    EXPECT_NE(Row(2).iconImage->Sprite().find("skill2_off"), std::string::npos);
}

TEST_F(SkillPointsTest, TakenBackPointsReturnToThePool) {
    OpenSkills();
    // These calls must leave the pool empty with nine points in the skills, since the pool counts
    // below start from 0.
    GivePoints(0, 3);
    GivePoints(2, 2);
    GivePoints(4, 4);

    h.Tap(RowPath(0) + "/DownBtn");
    EXPECT_EQ(Row(0).Points(), 2);
    EXPECT_EQ(Mgr().Pool(), 1);
    EXPECT_EQ(LitMarks(Row(0)), 2) << "the last lit mark goes out";

    h.Tap(RowPath(4) + "/ResetBtn");
    EXPECT_EQ(Row(4).Points(), 0);
    // The one point already back and the four from skill 4 make five.
    EXPECT_EQ(Mgr().Pool(), 5);
    EXPECT_EQ(Row(4).powerText->Text(), "손님을 한 명도 놓치지 않은 날 보석 0개\n한 명이라도 놓친 날 순수익 -0%");

    h.Tap(RowPath(4) + "/DownBtn");  // nothing at 0 points
    h.Tap(RowPath(4) + "/ResetBtn");
    EXPECT_EQ(Mgr().Pool(), 5);

    // The pool bar's button empties every skill at once: two points each from skills 0 and 2 join
    // the five in the pool.
    h.Tap(std::string(skillpath::kSkillPopUp) + "/PoolBar/ResetBtn");
    EXPECT_EQ(Mgr().Pool(), 9);
    for (int k = 0; k < SkillManager::kSkillCount; ++k) {
        EXPECT_EQ(Row(k).Points(), 0) << k;
        EXPECT_EQ(LitMarks(Row(k)), 0) << k;
    }
    EXPECT_EQ(h.ReadJson("skillData.json")["getSPArr"], nlohmann::json::array({0, 0, 0, 0, 0}));
    EXPECT_EQ(h.ReadJson("skillData.json")["sp"], 9);
}

TEST_F(SkillPointsTest, ThePoolHoldsTwentyFiveAndATakeBackThatWouldNotFitIsRefused) {
    OpenSkills();
    Mgr().AddToPool(30);
    EXPECT_EQ(Mgr().Pool(), 25) << "points beyond the cap are not kept";

    // Three points in skill 3, and the pool full again.
    for (int i = 0; i < 3; ++i) h.Tap(RowPath(3) + "/UpBtn");
    // Spending three left 22, and three more fill the pool, so not even a single point would fit
    // back.
    Mgr().AddToPool(3);
    ASSERT_EQ(Mgr().Pool(), 25);

    struct Case {
        const char* button;
    };
    for (Case c : {Case{"/DownBtn"}, Case{"/ResetBtn"}}) {
        SCOPED_TRACE(c.button);
        // Down would bring the pool to 26 and Reset to 28. Both are refused outright, with no part
        // of the points moved.
        h.Tap(RowPath(3) + c.button);
        EXPECT_EQ(Row(3).Points(), 3) << "the points stay in the skill rather than being lost";
        EXPECT_EQ(Mgr().Pool(), 25);
        EXPECT_TRUE(GameNoticeShown());
        EXPECT_EQ(Shell().noticeText->Text(), SkillManager::kPoolFullText);
        // The notice has to be gone before the next press, or the next check would see the old
        // one.
        h.Advance(1.2f);
    }
    // The reset of all skills keeps to the same cap and leaves the points where they are.
    h.Tap(std::string(skillpath::kSkillPopUp) + "/PoolBar/ResetBtn");
    EXPECT_EQ(Row(3).Points(), 3);
    EXPECT_TRUE(GameNoticeShown());
    h.Advance(1.2f);

    // With room for all of them, they come back.
    h.Tap(RowPath(0) + "/UpBtn");
    h.Tap(RowPath(0) + "/UpBtn");
    h.Tap(RowPath(0) + "/UpBtn");
    ASSERT_EQ(Mgr().Pool(), 22);
    // 22 and 3 make exactly 25: a take-back that just reaches the cap is accepted.
    h.Tap(RowPath(3) + "/ResetBtn");
    EXPECT_EQ(Row(3).Points(), 0);
    EXPECT_EQ(Mgr().Pool(), 25);
    EXPECT_EQ(h.ReadJson("skillData.json")["getSPArr"], nlohmann::json::array({3, 0, 0, 0, 0}));
}

TEST_F(SkillPointsTest, PowerTextsShowThePowerOfThePointsSpent) {
    // A copy with round numbers keeps the expected texts independent of the table: two points give
    // 10 + 5 = 15.
    Skill hardCore = DataBaseManager::Skills()[4];
    hardCore.skillPower = 10;
    hardCore.skillPowerAdd = 5;
    hardCore.hardCorePower = 10;
    hardCore.hardCorePowerAdd = 5;
    const auto& table = DataBaseManager::Skills();
    struct Case {
        Skill record;
        int k, points;
        std::string text;
    };
    // Zero points must give 0 and not the first power less one step, which would be 10 - 5 = 5.
    // Whole results such as +5% are written without decimals.
    const Case cases[] = {
        {hardCore, 4, 2, "손님을 한 명도 놓치지 않은 날 보석 15개\n한 명이라도 놓친 날 순수익 -15%"},
        {hardCore, 4, 0, "손님을 한 명도 놓치지 않은 날 보석 0개\n한 명이라도 놓친 날 순수익 -0%"},
        {table[1], 1, 3, "손님 방문 대기 시간 -0.75초"},
        {table[0], 0, 10, "순수익 보너스 +16.5%"},
        {table[3], 3, 1, "보통 팬 기준 굽는 속도 +5%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillController::PowerText(c.record, c.k, c.points), c.text) << c.k << " at " << c.points;

    // The row shows the same as its points change.
    GivePoints(2, 3);
    EXPECT_EQ(Row(2).powerText->Text(), "남은 붕어빵 1개당 7골드");
    EXPECT_EQ(Row(2).strText->Text(), table[2].skillStr_ko);
}

TEST_F(SkillPointsTest, PointsComeBackAfterARestartAndAnEditedFileIsBroughtIntoRange) {
    GivePoints(1, 4);
    Mgr().AddToPool(6);
    h.Restart();
    // Set again after each restart. The checks read nodes and files, so they need no drawn
    // picture.
    h.Engine().SetDrawEveryFrame(false);
    EXPECT_EQ(Row(1).Points(), 4);
    EXPECT_EQ(Mgr().Pool(), 6);
    EXPECT_EQ(LitMarks(Row(1)), 4);
    EXPECT_EQ(Mgr().skillPointText->Text(), "SP 6");

    // Values above and below their ranges, beside one valid entry, the 2, that must come through
    // unchanged.
    h.WriteDataFile("skillData.json",
                    R"({"sp": 99, "mileSp": 0, "goldSp": 500, "gemSP": -4, "getSPArr": [12, -3, 2, 0, 0]})");
    h.Restart();
    h.Engine().SetDrawEveryFrame(false);
    // Each value is brought to its own nearest limit: 99 to 25, 12 to 10, -3 to 0. The two points
    // cut from skill 0 are not paid into the pool.
    EXPECT_EQ(Mgr().Pool(), 25);
    EXPECT_EQ(Row(0).Points(), 10);
    EXPECT_EQ(Row(1).Points(), 0);
    EXPECT_EQ(Row(2).Points(), 2);
    EXPECT_EQ(LitMarks(Row(0)), 10);
    EXPECT_EQ(Box(TradeBoxController::Type::GOLD).spCur, Box(TradeBoxController::Type::GOLD).spMax);
    EXPECT_EQ(Box(TradeBoxController::Type::GEM).spCur, 0);
    EXPECT_EQ(Box(TradeBoxController::Type::GOLD).priceText->Text(), "MAX");
    // The start writes the record back as it was brought into range.
    nlohmann::json saved = h.ReadJson("skillData.json");
    EXPECT_EQ(saved["sp"], 25);
    EXPECT_EQ(saved["goldSp"], Box(TradeBoxController::Type::GOLD).spMax);
    EXPECT_EQ(saved["gemSP"], 0);
    EXPECT_EQ(saved["getSPArr"], nlohmann::json::array({10, 0, 2, 0, 0}));
}

TEST_F(SkillPointsTest, TheAssociationsInformationBoothOpensTheSkillScreen) {
    const std::string pages = "AssoCanvas/PopUpParent/AssoPopUp/Pages/";
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1");
    // Time for the second page to come up before its carousel is used.
    h.Advance(1);
    auto* carousel = h.Node(pages + "SecondPage")->GetComponent<Page2Manager>();
    // Turns the carousel by a direct call, as this test is about the booth's button and not about
    // dragging.
    carousel->Select(2);
    h.Advance(2);
    h.Tap(pages + "SecondPage/BtnImage/Info");
    EXPECT_TRUE(h.Visible(skillpath::kSkillPopUp));
    EXPECT_TRUE(h.Visible("PopUpCanvas/PopUpParent2/PopBackGround2"));

    h.Tap(std::string(skillpath::kSkillPopUp) + "/CloseBtn");
    // Looks at the node's own switch, so the screen must itself be turned off and not merely be
    // hidden by a parent.
    EXPECT_FALSE(h.Node(skillpath::kSkillPopUp)->ActiveSelf());
    EXPECT_FALSE(h.Node("PopUpCanvas/PopUpParent2/PopBackGround2")->ActiveSelf());
    EXPECT_TRUE(h.Visible("AssoCanvas/PopUpParent/AssoPopUp"));
    EXPECT_FALSE(h.Node("MatCanvas")->ActiveSelf()) << "the filling row stays under the association";
}

}  // namespace
}  // namespace bs::testing
