// The treasure upgrades on the association book's fourth page: the list's boxes and
// arrows, choosing a treasure and a currency, what an upgrade costs at the band
// edges, refusals, and the top level.

#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "harness/treasure_screens.h"

namespace bs::testing {
namespace {

// Plays treasure upgrades through the association book's screens and checks what they leave in the
// labels, the balances and the save. A test first gives a treasure its level and pieces and sets
// the balances, then shows the list, because the boxes take their look when the page is shown. It
// then selects a box, opens the pop-up, chooses a currency and confirms. Results are read from the
// model as well as from the screen, so a label that lags behind the data is caught.
constexpr const char* kPage = "AssoCanvas/PopUpParent/AssoPopUp/Pages/TreasurePage";
constexpr const char* kPop = "AssoCanvas/PopUpParent/TreasureUpPopUp";
constexpr const char* kResult = "AssoCanvas/PopUpParent/TreasureUpResult";

class UpgradeTest : public TreasureTest {
protected:
    TreasureUpgradeManager& Up() {
        return *h.Scene().Find("Managers/TreasureUpgradeManager")->GetComponent<TreasureUpgradeManager>();
    }
    std::string Box(int k) { return std::string(kPage) + "/Grid/UpBox" + std::to_string(k); }
    std::string Pop(const std::string& child) { return std::string(kPop) + "/" + child; }
    // The index means the same currency here and in PriceBox: 0 gold, 1 royal gold, 2 mileage, and
    // no other value is valid. The two name arrays must keep the same order, or a test would tap
    // one currency and read the price of another.
    std::string Toggle(int i) {
        const char* names[3] = {"GoldToggle", "LoyalToggle", "MileToggle"};
        return Pop(std::string("GoodsLayer/Box/") + names[i]);
    }
    std::string PriceBox(int i) {
        const char* names[3] = {"GoldBox", "LoyalBox", "MileBox"};
        return Pop(std::string("PriceGroup/PriceLayer/") + names[i]);
    }
    /// Treasure k at a level with pieces, and the list shown afresh.
    void Own(int k, int level, int pieces) {
        // Only the treasure is set here. Every test calls ShowList itself afterwards, once the
        // balances are set too, because the arrow depends on both.
        test::SetTreasure(k, level, pieces);
    }
    void ShowList() {
        if (h.Visible(kPage)) {  // shown again: every box takes its look anew
            h.Node(kPage)->SetActive(false);
            h.Node(kPage)->SetActive(true);
            return;
        }
        // The first showing goes through the tab, as a player would, so the book has to be open
        // already.
        h.Tap("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn3");
        h.Advance(1);
        ASSERT_TRUE(h.Visible(kPage));
    }
    bool Arrow(int k) { return h.Visible(Box(k) + "/UpHolder/upIcon"); }
    // A tap on a box works as a switch, so the box must not be selected yet: a second tap would
    // drop the selection before the page's upgrade button is pressed.
    void OpenUpgrade(int k) {
        h.Tap(Box(k) + "/Back");
        h.Tap(std::string(kPage) + "/UpBtn");
        ASSERT_TRUE(h.Visible(kPop));
    }
    // The balance is set by adding the difference, so what an earlier case left does not matter:
    // from 100, SetRoyal(33) adds -67.
    void SetRoyal(int v) { Game().AddRoyalGold(v - Game().royalP()); }
    void SetMile(int v) { Game().AddMileage(v - Game().mileP()); }
};

TEST_F(UpgradeTest, TheBookHasATreasurePageWhoseBoxesFollowTheCollection) {
    Own(0, 30, 1);
    Own(1, 120, 0);
    SetGold(750);
    ShowList();
    EXPECT_EQ(h.Text("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn3/Text"), "보물");
    EXPECT_TRUE(h.Visible(Box(2) + "/Lock")) << "not owned";
    EXPECT_FALSE(h.Visible(Box(2) + "/LvBar"));
    EXPECT_FALSE(h.Node(Box(2) + "/Back")->GetComponent<eng::Button>()->Interactable());
    EXPECT_EQ(h.Text(Box(0) + "/LvBar/LvText"), "Lv.30 / Lv.120");
    EXPECT_TRUE(Arrow(0)) << "750 gold and a piece pay for level 31";
    // At level 120 an owned treasure takes no touches, like a locked one; the full bar (120 / 120
    // = 1) shows which of the two it is.
    EXPECT_FALSE(h.Node(Box(1) + "/Back")->GetComponent<eng::Button>()->Interactable()) << "at the top";
    EXPECT_FALSE(Arrow(1));
    EXPECT_FLOAT_EQ(h.Node(Box(1) + "/LvBar/Fill")->GetComponent<eng::Image>()->fillAmount, 1.f);

    // A treasure drawn after the list was first shown is unlocked the next time.
    Own(2, 1, 0);
    // The page is still visible, so this call switches it off and on instead of tapping the tab.
    ShowList();
    EXPECT_FALSE(h.Visible(Box(2) + "/Lock"));
    EXPECT_TRUE(h.Node(Box(2) + "/Back")->GetComponent<eng::Button>()->Interactable());
    // The 750 gold from above is far more than the 25 that level 1 costs, so the missing piece
    // alone keeps the arrow away.
    EXPECT_FALSE(Arrow(2)) << "gold but no piece: no arrow";
}

TEST_F(UpgradeTest, TheArrowReadsTheBandsCurrencyAndThePieces) {
    struct Case { int level, pieces, gold, royal, mile; bool arrow; const char* why; };
    // The cases sit on the prices or just beside them. Level 30 costs 750 gold, so 749 fails.
    // Level 91 can be paid with 25 royal gold or 254 mileage, so 24 and 253 miss both by one.
    for (Case c : {Case{30, 1, 749, 0, 0, false, "one gold short"},
                   Case{31, 2, 806, 0, 0, true, "806 gold and 2 pieces"},
                   Case{31, 1, 806, 0, 0, false, "a piece short"},
                   Case{61, 3, 999999, 15, 0, false, "gold does not pay royal levels"},
                   Case{61, 3, 0, 16, 0, true, "16 royal gold"},
                   Case{91, 4, 0, 0, 254, true, "mileage alone pays from level 91"},
                   Case{91, 4, 0, 24, 253, false, "neither covers its price"}}) {
        SCOPED_TRACE(c.why);
        // Treasure 5 serves all the cases, so each pass sets its level, its pieces and all three
        // balances; a balance left out would carry over from the case before.
        Own(5, c.level, c.pieces);
        SetGold(c.gold);
        SetRoyal(c.royal);
        SetMile(c.mile);
        ShowList();
        EXPECT_EQ(Arrow(5), c.arrow);
    }
}

// One whole upgrade from level 1, which costs 25 gold and one piece: 1000 gold becomes 975 and the
// only piece is used up.
TEST_F(UpgradeTest, AGoldLevelIsPaidWithGoldAndAPieceAndShowsTheNextLevel) {
    Own(0, 1, 1);
    SetGold(1000);
    ShowList();
    OpenUpgrade(0);
    EXPECT_EQ(h.Text(Pop("NowLvBox/LvText")), "Lv. 1");
    EXPECT_EQ(h.Text(Pop("AfterLvBox/LvText")), "Lv. 2");
    EXPECT_EQ(h.Text(Pop("P1Text")), "주문 1건마다 골드 +30");
    EXPECT_EQ(h.Text(Pop("P2Text")), "주문 1건마다 골드 +35") << "V(2) = 30 + 2 x 2.5";
    EXPECT_EQ(h.Text(Pop("PoketGroup/PieceBar/PieceText")), "1 / 1");
    EXPECT_TRUE(h.Node(Toggle(0))->GetComponent<eng::Toggle>()->Interactable());
    EXPECT_FALSE(h.Node(Toggle(1))->GetComponent<eng::Toggle>()->Interactable());
    EXPECT_FALSE(h.Node(Toggle(2))->GetComponent<eng::Toggle>()->Interactable());
    EXPECT_FALSE(Up().yesBtn->Interactable()) << "no currency chosen yet";
    h.Tap(Toggle(0));
    ASSERT_TRUE(h.Visible(PriceBox(0)));
    EXPECT_EQ(h.Text(PriceBox(0) + "/Text"), "25");
    h.Tap(Pop("YesBtn"));
    EXPECT_EQ(Game().goldP(), 975);
    EXPECT_EQ(Tm().Level(0), 2);
    EXPECT_EQ(Tm().Pieces(0), 0);
    // The file is read straight after the tap with no time advanced, so the upgrade has to save at
    // once.
    EXPECT_EQ(h.ReadJson("treasureData.json")["lvArr"][0], 2);
    EXPECT_TRUE(h.Visible(kResult)) << "the success pop-up";
    EXPECT_EQ(h.Text(Pop("NowLvBox/LvText")), "Lv. 2") << "the pop-up shows the new level";
    EXPECT_FALSE(h.Node(Toggle(0))->GetComponent<eng::Toggle>()->IsOn()) << "the choice is cleared";
    h.Advance(0.5f);
    h.Tap(std::string(kResult) + "/BackBtn");
    EXPECT_FALSE(h.Visible(kResult));
    h.Tap(Pop("ExitBtn"));
    EXPECT_FALSE(h.Visible(kPop));
    // There is no ShowList before this check: the box must show level 2 without the page being
    // shown again.
    EXPECT_EQ(h.Text(Box(0) + "/LvBar/LvText"), "Lv.2 / Lv.120");
}

TEST_F(UpgradeTest, TooFewPiecesOrTooLittleOfTheCurrencyIsRefusedAndNothingIsSpent) {
    struct Case { int level, pieces, gold, royal; int currency; };
    // Each case lacks one thing: a piece, although there is plenty of gold; then one gold of the 5
    // x 25 = 125 that level 5 costs; then royal gold at level 70. The last field is the index
    // given to Toggle.
    for (Case c : {Case{5, 0, 9999, 0, 0}, Case{5, 1, 124, 0, 0}, Case{70, 3, 0, 17, 1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        Own(6, c.level, c.pieces);
        SetGold(c.gold);
        SetRoyal(c.royal);
        ShowList();
        OpenUpgrade(6);
        // A currency can be chosen without enough of it. The refusal comes only when YesBtn is
        // tapped, as a notice.
        h.Tap(Toggle(c.currency));
        h.Tap(Pop("YesBtn"));
        EXPECT_EQ(h.Text(kNoticeText), "재화가 부족합니다.");
        EXPECT_EQ(Tm().Level(6), c.level);
        EXPECT_EQ(Tm().Pieces(6), c.pieces);
        EXPECT_EQ(Game().goldP(), c.gold);
        EXPECT_EQ(Game().royalP(), c.royal);
        h.Tap(Pop("ExitBtn"));
        h.Tap(Box(6) + "/Back");  // unselect for the next case
    }
}

TEST_F(UpgradeTest, RoyalGoldAndMileageAreTheTwoWaysOfTheTopBand) {
    // Eight pieces are just enough for two upgrades at 4 each: 91 to 92 with mileage, then 92 to
    // 93 with royal gold.
    Own(7, 91, 8);
    SetRoyal(100);
    SetMile(300);
    ShowList();
    OpenUpgrade(7);
    EXPECT_FALSE(h.Node(Toggle(0))->GetComponent<eng::Toggle>()->Interactable());
    h.Tap(Toggle(1));
    EXPECT_TRUE(h.Visible(PriceBox(1)));
    EXPECT_EQ(h.Text(PriceBox(1) + "/Text"), "25");
    h.Tap(Toggle(2));
    EXPECT_TRUE(h.Visible(PriceBox(2)));
    EXPECT_EQ(h.Text(PriceBox(2) + "/Text"), "254");
    EXPECT_FALSE(h.Visible(PriceBox(1))) << "mileage gives royal gold up";
    EXPECT_FALSE(h.Node(Toggle(1))->GetComponent<eng::Toggle>()->IsOn());
    h.Tap(Pop("YesBtn"));
    // 300 - 254 = 46. The royal gold chosen first stays at 100, since choosing a currency spends
    // nothing.
    EXPECT_EQ(Game().mileP(), 46);
    EXPECT_EQ(Game().royalP(), 100);
    EXPECT_EQ(Tm().Level(7), 92);
    EXPECT_EQ(Tm().Pieces(7), 4);
    h.Advance(0.5f);
    h.Tap(std::string(kResult) + "/BackBtn");
    // The 46 mileage left would not pay; it is tapped only so that royal gold can take its place.
    h.Tap(Toggle(2));
    h.Tap(Toggle(1));
    EXPECT_FALSE(h.Visible(PriceBox(2))) << "and royal gold gives mileage up";
    h.Tap(Pop("YesBtn"));
    // Integer division drops the fraction: 92 x 28 / 100 is 25, not 25.76, which leaves 75.
    EXPECT_EQ(Game().royalP(), 100 - 92 * 28 / 100);
    EXPECT_EQ(Tm().Level(7), 93);
}

TEST_F(UpgradeTest, ReachingTheTopEmptiesTheNextLevelAndTheBoxTakesNoMoreTouches) {
    Own(8, 119, 4);
    // Exactly the price at level 119: 119 x 28 / 100 = 33.32, cut to 33.
    SetRoyal(33);
    ShowList();
    OpenUpgrade(8);
    h.Tap(Toggle(1));
    EXPECT_EQ(h.Text(PriceBox(1) + "/Text"), "33");
    h.Tap(Pop("YesBtn"));
    EXPECT_EQ(Tm().Level(8), 120);
    EXPECT_TRUE(Tm().IsMax(8));
    // The pop-up stays open after the last upgrade, so the preview of level 120 has to be cleared
    // from it.
    EXPECT_EQ(h.Text(Pop("AfterLvBox/LvText")), "");
    EXPECT_EQ(h.Text(Pop("P2Text")), "");
    h.Advance(0.5f);
    h.Tap(std::string(kResult) + "/BackBtn");
    h.Tap(Pop("ExitBtn"));
    EXPECT_FALSE(h.Node(Box(8) + "/Back")->GetComponent<eng::Button>()->Interactable());
    EXPECT_FALSE(Up().upBtn->Interactable()) << "the selection went with it";
    // This call goes past the disabled box and button, so the refusal has to come from the model
    // itself.
    EXPECT_FALSE(Tm().RaiseLevel(8)) << "no level past the top";
}

}  // namespace
}  // namespace bs::testing
