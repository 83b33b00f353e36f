// Choosing the filling: the quick buttons, the filling bag's list and its lock,
// and the day's filling-count selector with its bonus.

#include "harness/managers.h"
#include "harness/grill.h"
#include "harness/settlement.h"
#include "harness/managers.h"

#include "core/ui_util.h"
#include "grill/pastry_box_controller.h"
#include "grill/filling_bag_controller.h"
#include "grill/quick_filling_button.h"
#include "grill/material_select_button.h"
#include "grill/select_filling_num_controller.h"
#include "grill/stock_bag_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace bs::grilltest {
namespace {

TEST(SelectFillingNumBonus, TheTableAndItsLabelsRunFromMinusTwentyToPlusThirtyFive) {
    struct Case { int step; const char* label; };
    for (Case c : {Case{3, "순수익 골드 -20%"}, Case{4, "순수익 골드 -10%"}, Case{5, "순수익 골드 +0%"},
                   Case{6, "순수익 골드 +5%"}, Case{9, "순수익 골드 +20%"}, Case{12, "순수익 골드 +35%"}}) {
        ASSERT_TRUE(SelectFillingNumController::BonusFor(c.step));
        EXPECT_EQ(SelectFillingNumController::BonusLabel(*SelectFillingNumController::BonusFor(c.step)), c.label);
    }
    EXPECT_FALSE(SelectFillingNumController::BonusFor(2));
    EXPECT_FALSE(SelectFillingNumController::BonusFor(13));
}

class FillingChoiceTest : public GrillTest {
protected:
    /// The day's selector: the association screen's when it exists, otherwise one
    /// laid out the same way for the test.
    SelectFillingNumController* Selector() {
        if (SelectFillingNumController* s = Fillings().Selector()) return s;
        eng::Node* root = H().Scene().Find("PopUpCanvas")->AddChild("SelectorUnderTest");
        eng::Node* group = ui::Stretched(root, "MatSelectGroup");
        ui::AddLabel(ui::Stretched(group, "BonusText"), "", 30);
        ui::AddLabel(ui::Stretched(ui::Stretched(group, "Box"), "NumText"), "", 30);
        eng::Node* mode = ui::Stretched(group, "Mode");
        ui::Stretched(mode, "MatNumText");
        ui::Stretched(mode, "HardCoreText");
        auto* sel = root->AddComponent<SelectFillingNumController>();
        sel->pastryMgr = &Fillings();
        H().Frame();
        return sel;
    }
    /// What showing the selector does, with `count` fillings owned from the first.
    SelectFillingNumController* ShowSelector(int count) {
        Own(count);
        SelectFillingNumController* sel = Selector();
        sel->OnEnable();
        return sel;
    }
    void Own(int count) {
        for (int k = 0; k < kFillingCount; ++k) {
            Fillings().Fillings().SetOwned(k, k < count);
            Fillings().Fillings().SetLevel(k, k < count ? 1 : 0);
        }
    }
    static bool On(const eng::Node* n) { return n && n->ActiveSelf(); }

    QuickFillingButton* Quick(int k) {
        return H().Node(fmt::format("MatCanvas/MatRow/MatScroll/Viewport/Content/Mat{}", k))
            ->GetComponent<QuickFillingButton>();
    }
    static MaterialSelectButton* Entry(int k) { return ::test::PastryMgr()->fillingBag->entries[k]; }
    void ShowRow() {
        // The row is shown again when a pop-up closes; that is when it refreshes.
        eng::Node* row = H().Scene().Find("MatCanvas/MatRow");
        row->SetActive(false);
        row->SetActive(true);
    }
};

TEST_F(FillingChoiceTest, TheCountSelectorWrapsBetweenThreeAndTheOwnedFillings) {
    SelectFillingNumController* sel = ShowSelector(7);
    while (sel->GetStep() != 3) sel->LeftBtnDown();
    EXPECT_TRUE(sel->GetIsSelectActive());
    EXPECT_EQ(sel->stepMax, 7);
    EXPECT_TRUE(On(sel->bonusText->GetNode()));
    EXPECT_FALSE(On(sel->modeObj));
    EXPECT_EQ(sel->bonusText->Text(), "순수익 골드 -20%");

    for (int i = 0; i < 3; ++i) sel->RightBtnDown();
    EXPECT_EQ(sel->GetStep(), 6);
    EXPECT_EQ(sel->bonusText->Text(), "순수익 골드 +5%");
    EXPECT_EQ(sel->fillingNumText->Text(), "6");
    sel->RightBtnDown();
    sel->RightBtnDown();
    EXPECT_EQ(sel->GetStep(), 3) << "right from 7 wraps to 3";
    sel->LeftBtnDown();
    EXPECT_EQ(sel->GetStep(), 7) << "left from 3 wraps to 7";
    EXPECT_EQ(sel->fillingNumText->Text(), "7");
    EXPECT_FLOAT_EQ(sel->GetBonusPercent(), 10);
}

TEST_F(FillingChoiceTest, TheStepNeverLeavesTheChoosableRange) {
    // With two fillings a left press from 3 would give a step below 3, whose stale
    // bonus would then be paid once five fillings are owned.
    SelectFillingNumController* sel = ShowSelector(2);
    sel->LeftBtnDown();
    EXPECT_EQ(sel->GetStep(), 3);
    sel = ShowSelector(7);
    EXPECT_EQ(sel->GetStep(), 3);
    EXPECT_FLOAT_EQ(sel->GetBonusPercent(), -20);
}

TEST_F(FillingChoiceTest, WithFewerThanFiveFillingsTheSelectorShowsItsNotice) {
    SelectFillingNumController* sel = ShowSelector(4);
    EXPECT_FALSE(sel->GetIsSelectActive());
    EXPECT_FALSE(On(sel->bonusText->GetNode()));
    EXPECT_TRUE(On(sel->modeObj) && On(sel->fillingTextObj));
    EXPECT_FALSE(On(sel->hardTextObj));
    // Nothing is limited: every owned filling can be chosen.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Fillings().IsOffered(k));
    // With the fifth skill's points the hard-mode notice shows instead.
    sel->Show(7, /*hardSkill=*/true);
    EXPECT_TRUE(On(sel->hardTextObj));
    EXPECT_FALSE(On(sel->fillingTextObj));
    EXPECT_FALSE(sel->GetIsSelectActive()) << "hard mode keeps the earlier state";
}

TEST_F(FillingChoiceTest, FillingsBeyondTheDaysCountAreHiddenGreyedAndCannotBeChosen) {
    SelectFillingNumController* sel = ShowSelector(7);
    while (sel->GetStep() != 5) sel->RightBtnDown();
    // No re-show of the row: the choice itself refreshes it.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Quick(k)->fillingObj->ActiveSelf(), k < 5) << k;

    ::test::PastryMgr()->fillingBag->OpenFillingBtnDown();
    H().Frame();
    EXPECT_EQ(Entry(3)->buyText->Text().rfind("제작 비용 : ", 0), 0u);
    EXPECT_EQ(Entry(6)->buyText->Text(), "???");
    EXPECT_EQ(Entry(6)->sellText->Text(), "???");
    EXPECT_EQ(Entry(6)->materialText->Text(), "");
    EXPECT_TRUE(Entry(6)->locker->ActiveSelf());
    Entry(6)->FillingBtnDown();
    EXPECT_EQ(Fillings().Fillings().InHand(), 0);
    Entry(4)->FillingBtnDown();
    EXPECT_EQ(Fillings().Fillings().InHand(), 4);

    // In hard mode the choice is set aside: every owned filling can be chosen again.
    test::Game(H()).Clock().StartHardDay();
    Entry(6)->FillingBtnDown();
    EXPECT_EQ(Fillings().Fillings().InHand(), 6);
    ::test::PastryMgr()->fillingBag->CloseFillingBtnDown();
    H().Frame();
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(Quick(k)->fillingObj->ActiveSelf()) << k;
    EXPECT_FALSE(Quick(7)->fillingObj->ActiveSelf());
    // And its stock box shows what was made of it.
    PastryBoxController* box = ::test::PastryMgr()->stockBag->Box(6);
    box->CheckUnLockBox();
    EXPECT_FALSE(box->locker->ActiveSelf());
    test::Game(H()).Clock() = {};
    box->CheckUnLockBox();
    EXPECT_TRUE(box->locker->ActiveSelf()) << "outside hard mode it is greyed beyond the day's count";
}

#ifdef GRILL_TEST_HAS_ASSOCIATION
// The first day after a start, as a player meets it: the association opens over a
// row that is never hidden, the day's count is chosen there and the day opens. The
// row must follow the choice at once; and on the first hard-mode day, hard mode.
class FillingRowAtStart : public ::testing::Test {
protected:
    static test::Harness::Options Later() {
        test::Harness::Options o;
        o.start = false;
        return o;
    }
    FillingRowAtStart() : h(Later()) {
        // Seven fillings owned from the first, saved by an earlier run.
        nlohmann::json pastry;
        std::vector<bool> owned(kFillingCount, false);
        std::vector<int> levels(kFillingCount, 0);
        for (int k = 0; k < 7; ++k) owned[k] = true, levels[k] = 1;
        pastry["matArr"] = owned;
        pastry["matLvArr"] = levels;
        h.WriteDataFile("burnData.json", pastry.dump());
        h.WriteDataFile("prefs.json", R"({"ints": {"FirstMat": 1}})");
        h.Start();
        h.Engine().SetDrawEveryFrame(false);
        h.Frames(2);
    }
    bool IconShown(int k) {
        eng::Node* icon = h.Node(fmt::format("MatCanvas/MatRow/MatScroll/Viewport/Content/Mat{}/Icon", k));
        return icon && icon->ActiveSelf();
    }
    std::vector<int> Shown() {
        std::vector<int> v;
        for (int k = 0; k < kFillingCount; ++k)
            if (IconShown(k)) v.push_back(k);
        return v;
    }
    static constexpr const char* kSelect = "AssoCanvas/PopUpParent/AssoPopUp/Pages/FirstPage/MatSelect/MatSelectGroup/";
    test::Harness h;
};

TEST_F(FillingRowAtStart, TheRowFollowsTheDaysCountChosenOnTheAssociation) {
    ASSERT_TRUE(test::Association(h.Scene())->IsOpen());
    ASSERT_TRUE(h.Visible("MatCanvas/MatRow")) << "the row stays shown under the association";
    h.Tap(std::string(kSelect) + "RightBtn");
    h.Tap(std::string(kSelect) + "RightBtn");
    ASSERT_EQ(h.Text(std::string(kSelect) + "Box/NumText"), "5");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4})) << "while the choice is made";
    test::Association(h.Scene())->CloseAssociationPopUp();
    h.Frame();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4})) << "the day opens with today's fillings";
}

TEST_F(FillingRowAtStart, TheFirstHardModeDayOffersEveryOwnedFillingAgain) {
    h.Tap(std::string(kSelect) + "RightBtn");
    ASSERT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    // The hard-core skill got its point: closing the screen switches hard mode on.
    test::Association(h.Scene())->skillPoints = [](int k) { return k == 4 ? 1 : 0; };
    test::Association(h.Scene())->CloseAssociationPopUp();
    h.Frame();
    ASSERT_TRUE(test::Game(h).Clock().Hard());
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}
#endif

TEST_F(FillingChoiceTest, AQuickButtonSelectsItsFillingAndMovesTheOutline) {
    Own(3);
    ShowRow();
    H().Tap("MatCanvas/MatRow/MatScroll/Viewport/Content/Mat2/Icon");
    EXPECT_EQ(Fillings().Fillings().InHand(), 2);
    EXPECT_EQ(H().Text("BurnCanvas/Counter/BagInfo/NameText"), Fillings().fillingTable[2].name_ko + " 붕어빵");
    EXPECT_EQ(Quick(2)->customOutline->GetNode()->color.a, 1.f);
    EXPECT_EQ(Quick(0)->customOutline->GetNode()->color.a, 0.f);
    // A pastry made now gets that filling.
    Tap(0);
    Tap(0);
    EXPECT_EQ(Pan(0)->pastryCtrl->typeNum, 2);

    // Frozen game time (the quit pop-up) ignores the row.
    H().Scene().SetTimeScale(0);
    Quick(1)->FillingBtnDown();
    EXPECT_EQ(Fillings().Fillings().InHand(), 2);
    H().Scene().SetTimeScale(1);

    // The outline moves: only the last filling chosen keeps it.
    H().Tap("MatCanvas/MatRow/MatScroll/Viewport/Content/Mat1/Icon");
    EXPECT_EQ(Fillings().Fillings().InHand(), 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Quick(k)->customOutline->GetNode()->color.a, k == 1 ? 1.f : 0.f) << k;
}

TEST_F(FillingChoiceTest, PressingTheBagButtonTwiceInOneFrameOpensItOnce) {
    size_t sounds = HistorySize();
    ::test::PastryMgr()->fillingBag->OpenFillingBtnDown();
    ::test::PastryMgr()->fillingBag->OpenFillingBtnDown();
    EXPECT_FALSE(H().Visible("PopUpCanvas/PopUpParent/MatPopUp")) << "the bag opens on the next frame";
    H().Frame();
    EXPECT_TRUE(H().Visible("PopUpCanvas/PopUpParent/MatPopUp"));
    H().Frames(3);
    EXPECT_EQ(Played("OpenBag", sounds), 1);
    EXPECT_EQ(Entry(0)->customOutLine->GetNode()->color, eng::Color::FromBytes(0, 255, 0, 255));
    EXPECT_EQ(Entry(0)->materialText->Text(), "Lv.1 " + Fillings().fillingTable[0].name_ko);

    H().Tap("PopUpCanvas/PopUpParent/MatPopUp/CloseBtn");
    EXPECT_FALSE(H().Visible("PopUpCanvas/PopUpParent/MatPopUp"));
    EXPECT_EQ(Played("UIButton", sounds), 1);
}

TEST_F(FillingChoiceTest, ALockedBagIgnoresItsButtonForTwentySecondsEvenWithTheClockPaused) {
    FillingBagController* bag = ::test::PastryMgr()->fillingBag;
    bag->LockFillingBag();
    EXPECT_NE(bag->filling_Btn->GetNode()->color, eng::Color::White());
    SetTimeStop(true);  // the lock counts on regardless
    H().Advance(19.5f);
    H().Tap("BurnCanvas/Counter/MatBtn");
    H().Frame();
    EXPECT_FALSE(H().Visible("PopUpCanvas/PopUpParent/MatPopUp"));
    H().Advance(1);
    EXPECT_FALSE(bag->isClosedFilling);
    EXPECT_EQ(bag->filling_Btn->GetNode()->color, eng::Color::White());
    H().Tap("BurnCanvas/Counter/MatBtn");
    H().Frame();
    EXPECT_TRUE(H().Visible("PopUpCanvas/PopUpParent/MatPopUp"));
}

}  // namespace
}  // namespace bs::grilltest
