// Each skill felt in the game with the real skill manager and the table's skill
// records: faster pans, quicker guests, the settlement's bonus lines, and hard
// mode switched on at the association's close with its gems and its cut.

#include "harness/managers.h"
#include "harness/settle.h"

#include "core/reward_popup.h"
#include "grill/select_filling_num_controller.h"
#include "platform/ui/label.h"
#include "skills/skill_manager.h"

namespace bs::testing {
namespace {

class SkillEffectTest : public SettleTest {
protected:
    SkillManager& Skills() { return test::ManagerOf<SkillManager>(h, "SkillManager"); }
    /// Spends `n` points on skill k, as the skill screen's Up button does.
    void Give(int k, int n) {
        Skills().AddToPool(n);
        for (int i = 0; i < n; ++i) Skills().skillCtrlArr[static_cast<size_t>(k)]->UpBtnDown(&Skills());
        ASSERT_EQ(Skills().Skills().Points(k), n);
    }
    void TakeBack(int k) { Skills().skillCtrlArr[static_cast<size_t>(k)]->ResetBtnDown(&Skills()); }
    const Skill& Table(int k) { return DataBaseManager::Skills()[static_cast<size_t>(k)]; }

    /// Progress per second of a pastry just turned on pan p (pour, fill, turn).
    float PanRate(int p) {
        const std::string path = "BurnCanvas/Grill/PenParent/Pen" + std::to_string(p);
        for (int i = 0; i < 3; ++i) h.Tap(path);
        EXPECT_TRUE(RunUntil([&] { return !Pan(p).Model().Turning() && Pan(p).pastryCtrl; }, 2));
        h.Frame();
        const float before = Pan(p).Model().Progress();
        h.Frames(30);
        const float rate = (Pan(p).Model().Progress() - before) / (30 * test::Harness::kFrame);
        h.Tap(path);  // off the pan again
        return rate;
    }
};

TEST_F(SkillEffectTest, SkillThreeAddsItsPowerToEveryPansHeat) {
    const float heat = ::test::PanMgr()->panValueArr[1];  // pan 1 burns at V1
    EXPECT_NEAR(PanRate(1), heat, 1e-3f);
    Give(3, 2);
    const float s3 = Table(3).skillPower + Table(3).skillPowerAdd;
    EXPECT_NEAR(PanRate(1), heat + s3 / 100.f, 1e-3f);
    Game().Clock().StartHardDay();
    EXPECT_NEAR(PanRate(1), heat + s3 / 100.f - 0.2f, 1e-3f) << "hard mode takes its 0.2 off the sum";
}

TEST_F(SkillEffectTest, SkillOneShortensTheWaitBeforeEachVisit) {
    Give(1, 4);
    const float s1 = Table(1).skillPower + 3 * Table(1).skillPowerAdd;
    ASSERT_GT(s1, 0.5f);
    // The countdown running since the day opened was drawn before the points; the
    // next one is shortened.
    Arrive(0);
    Ctrl().GuestOut();
    Ctrl().SetGuestActive(false);
    ASSERT_TRUE(RunUntil([&] { return Mgr().isVisitDelay; }, 2));
    EXPECT_NEAR(Mgr().visitTime, Mgr().visitTimeMax - s1, 2 * test::Harness::kFrame);
    h.Advance(Mgr().visitTimeMax - s1 - 0.2f);
    EXPECT_FALSE(GuestShown());
    h.Advance(0.4f);
    EXPECT_TRUE(GuestShown()) << "the guest comes " << s1 << " s sooner";
}

TEST_F(SkillEffectTest, SkillsZeroAndTwoAddTheirLinesToTheSettlement) {
    Give(0, 1);
    Give(2, 2);
    AddStock(0, {100, 100, 100, 100});
    const int gold = Game().goldP();
    CloseWith(3, 5, 1000, 240);  // net 625
    const int profit = static_cast<int>(Table(0).skillPower / 100.f * 625);
    const int leftover = 4 * static_cast<int>(Table(2).skillPower + Table(2).skillPowerAdd);
    EXPECT_EQ(Line(5), "+ 625\n(+ " + std::to_string(profit) + ")\n(+ " + std::to_string(leftover) + ")");
    EXPECT_TRUE(Settle().settle_skill_iconArr[0]->ActiveSelf());
    EXPECT_TRUE(Settle().settle_skill_iconArr[1]->ActiveSelf());
    EXPECT_FALSE(Settle().settle_skill_iconArr[2]->ActiveSelf());
    TapClose();
    EXPECT_EQ(Game().goldP(), gold + 625 + profit + leftover);
}

TEST_F(SkillEffectTest, HardModeBeginsAtTheAssociationsCloseAfterThePointIsSpent) {
    Give(4, 1);
    EXPECT_FALSE(Game().Clock().Hard()) << "the day already open stays a normal day";
    const int gem = Game().gemP();
    CloseWith(3, 5, 1000, 240);
    TapClose();
    EXPECT_EQ(Game().gemP(), gem) << "no gems for a day that was not played in hard mode";

    // The association says what the hard day brings, and the count choice is off.
    ASSERT_TRUE(h.Visible(kAssociation));
    const std::string notice = std::string(kAssociation) + "/Pages/FirstPage/Notice/";
    EXPECT_EQ(h.Text(notice + "Head"), "하드코어 영업");
    EXPECT_EQ(h.Text(notice + "Body"), AssociationNoticeBoard::HardBody(Table(4).hardCorePower, Table(4).skillPower));
    EXPECT_TRUE(h.Visible(notice + "HardSeal"));
    EXPECT_TRUE(h.Visible(std::string(kAssociation) + "/Pages/FirstPage/MatSelect/MatSelectGroup/Mode/HardCoreText"));

    StartDay();
    EXPECT_TRUE(Game().Clock().Hard());
    EXPECT_FALSE(Game().Clock().GuestLost());
    Arrive(0);
    EXPECT_NEAR(Ctrl().waitSecondMax, Record(0).waitSecond * 0.65f, 1e-4f) << "guests wait 35 % less";

    // Taking the point back does not end hard mode for this run.
    TakeBack(4);
    CloseWith(3, 5, 1000, 240);
    TapClose();
    EXPECT_EQ(h.Text(notice + "Head"), AssociationNoticeBoard::kHead) << "without points the board greets as usual";
    StartDay();
    EXPECT_TRUE(Game().Clock().Hard());
}

TEST_F(SkillEffectTest, AHardDayPaysGemsWithoutALostGuestAndCutsTheNetWithOne) {
    Give(4, 2);
    CloseWith(3, 5, 1000, 240);
    TapClose();
    StartDay();
    ASSERT_TRUE(Game().Clock().Hard());
    const int gems = Table(4).hardCorePower + Table(4).hardCorePowerAdd;

    // Nobody lost: the gems come with the second reward banner.
    int gem = Game().gemP();
    CloseWith(3, 5, 1000, 240);
    EXPECT_EQ(Line(5), "+ 625");
    TapClose();
    EXPECT_EQ(Game().gemP(), gem + gems);
    EXPECT_TRUE(h.Visible(GetRewardPopUp::kSecondPath));
    StartDay();

    // A guest runs out of patience: the net loses S(4) % and no gems come.
    Arrive(0);
    Ctrl().waitSecond = 0.05f;
    ASSERT_TRUE(RunUntil([&] { return Game().Clock().GuestLost(); }, 2));
    gem = Game().gemP();
    const int gold = Game().goldP();
    CloseWith(3, 5, 1000, 240);
    const float s4 = Table(4).skillPower + Table(4).skillPowerAdd;
    const int cut = 625 - static_cast<int>(s4 / 100.f * 625);
    EXPECT_EQ(Line(5), "+ " + std::to_string(cut));
    TapClose();
    EXPECT_EQ(Game().gemP(), gem);
    EXPECT_EQ(Game().goldP(), gold + cut);
}

}  // namespace
}  // namespace bs::testing
