// The collection on the real main screen: a new player's empty page, the tiles and
// the detail pop-up of owned treasures, a saved record read back (also a damaged
// one), and the golden pans of the golden pan mould.

#include "core/pref_keys.h"
#include "day/association.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "platform/services/prefs.h"
#include "guests/encyclopedia.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "harness/treasure_screens.h"
#include "harness/settlement.h"
#include "harness/managers.h"

namespace bs::testing {
namespace {

// Checks the treasure page and its detail pop-up through the taps a player makes, and how a saved
// collection is read at the start. State is prepared in one of two ways: by setting a treasure's
// level in the running game, or by stopping it, writing the data files and starting again. The
// golden pan tests then follow one treasure into the grill, where owning it changes the border and
// the picture of each pan. Level and ownership must agree throughout: an owned treasure has at
// least level 1, and one not owned has level 0.
constexpr const char* kPage = "DicCanvas/PopUpParent/DicPopUp/SafeArea/TreasureGroup";
constexpr const char* kDetail = "PopUpCanvas/PopUpParent2/TreasurePopUp";

// Adds the way to the treasure page to the shared fixture. A test that needs an owned treasure
// sets it before OpenTreasurePage, so that the page opens with it.
class CollectionTest : public TreasureTest {
protected:
    /// As a player does: the day opened, the top bar's encyclopedia button, the treasure tab.
    void OpenTreasurePage() {
        // The association screen may still be open at the start and is closed first, so that the
        // top bar can be tapped. When it is already closed this does nothing, which lets a test
        // call the helper at another time.
        if (AssociationPopUpController* association = test::Association(h.Scene()); association && association->IsOpen()) association->CloseAssociationPopUp();
        h.Frame();
        h.Tap("UserCanvas/TopBar/DicBtn");
        h.Tap("DicCanvas/PopUpParent/DicPopUp/TabGroup/TreasureTab");
    }
    std::string Tile(int k) { return std::string(kPage) + "/Grid/Tile" + std::to_string(k); }
};

TEST_F(CollectionTest, ANewPlayerSeesTwelveLockedTilesThatOpenNothing) {
    OpenTreasurePage();
    ASSERT_TRUE(h.Visible(kPage));
    EXPECT_EQ(h.Text(std::string(kPage) + "/CountText"), "모은 보물 0 / 12");
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(h.Text(Tile(k) + "/NameText"), "???");
        EXPECT_TRUE(h.Visible(Tile(k) + "/Lock"));
        // The port that other parts of the game use must agree with the tiles: a locked treasure
        // has no power at all, not a power of zero.
        EXPECT_FALSE(Links::Treasures().Owned(k));
        EXPECT_FALSE(Links::Treasures().Power(k).has_value());
    }
    h.Tap(Tile(0));
    EXPECT_FALSE(h.Visible(kDetail));
    // Tapping a locked tile must not count as having a first treasure.
    EXPECT_FALSE(eng::GetServices().prefs->HasKey(PrefKey::FirstTreasure));
}

TEST_F(CollectionTest, AnOwnedTileShowsItsNameOnTwoLinesAndOpensItsDetail) {
    // 120 is the top level, so the bar's fill is 120 / 120 = 1.
    test::SetTreasureLevel(0, 120);
    OpenTreasurePage();
    EXPECT_EQ(h.Text(Tile(0) + "/NameText"), "행운의\n복주머니");
    EXPECT_FALSE(h.Visible(Tile(0) + "/Lock"));
    EXPECT_EQ(h.Node(Tile(0))->color, eng::Color::White());
    EXPECT_EQ(h.Text(std::string(kPage) + "/CountText"), "모은 보물 1 / 12");
    h.Tap(Tile(0));
    ASSERT_TRUE(h.Visible(kDetail));
    EXPECT_TRUE(h.Visible("PopUpCanvas/PopUpParent2/PopBackGround2"));
    EXPECT_EQ(h.Text(std::string(kDetail) + "/NameText"), "행운의 복주머니") << "one line in the pop-up";
    EXPECT_EQ(h.Text(std::string(kDetail) + "/LvBar/LvText"), "Lv.120 / Lv.120");
    EXPECT_FLOAT_EQ(h.Node(std::string(kDetail) + "/LvBar/Fill")->GetComponent<eng::Image>()->fillAmount, 1.f);
    // 30 + 2.5 x 120 = 330 gold more an order.
    EXPECT_EQ(h.Text(std::string(kDetail) + "/PowerPanel/PowerText"), "주문 1건마다 골드 +330");
    // The name's outline consists of several components, and each must take the colour; one left
    // out would show as a differently coloured edge.
    for (eng::Outline* o : Tm().nameCustomOutLine)
        EXPECT_EQ(o->effectColor, GameManager::hexToColor("6427B4")) << "the name takes its grade's colour (인연)";
    h.Tap(std::string(kDetail) + "/ExitBtn");
    EXPECT_FALSE(h.Visible(kDetail));
    EXPECT_TRUE(h.Visible("DicCanvas/PopUpParent/DicPopUp")) << "the encyclopedia stays open";
    EXPECT_FALSE(h.Visible("MatCanvas")) << "and keeps the filling row hidden";
}

TEST_F(CollectionTest, TheMouldsDetailShowsBothItsValuesAtItsLevel) {
    // Level 1 is the lowest owned level, so both values are the table's starting ones. The two
    // powers share one label, split by a line break.
    test::SetTreasureLevel(treasure::kGoldenPan, 1);
    OpenTreasurePage();
    h.Tap(Tile(treasure::kGoldenPan));
    EXPECT_EQ(h.Text(std::string(kDetail) + "/PowerPanel/PowerText"), "모든 붕어빵 가격 +6%\n골드 뽑기 가격 -0.6%");
    EXPECT_EQ(h.Text(std::string(kDetail) + "/LvBar/LvText"), "Lv.1 / Lv.120");
}

TEST_F(CollectionTest, ARecordAtOddsWithItselfIsReadAsTheNearestCollectionThatCanExist) {
    // The files are replaced while the game is stopped, because the collection is read at the
    // start.
    h.Stop();
    // Treasure 0 owned at level 0, treasure 1 at a level but not marked owned, negative pieces.
    h.WriteDataFile("treasureData.json", R"({
        "getArr": [true, false, false, false, false, false, false, false, false, false, false, false],
        "lvArr": [0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        "piecesArr": [3, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
    // The key goes with the record, as a first draw would have left it.
    h.WriteDataFile("prefs.json", R"({"ints": {"FirstTreasure": 1}})");
    h.Start();
    EXPECT_EQ(Tm().Level(0), 1) << "owned is at least level 1";
    EXPECT_EQ(Tm().Pieces(0), 3);
    EXPECT_EQ(Tm().Level(1), 7) << "a level means it is owned";
    EXPECT_EQ(Tm().Pieces(1), 0) << "no negative pieces";
    // Repairing the first two entries must not spill over to a treasure that was consistent.
    EXPECT_EQ(Tm().Level(2), 0);
}

TEST_F(CollectionTest, AnUnreadableRecordStartsAfreshAndIsKeptAside) {
    h.Stop();
    h.WriteDataFile("treasureData.json", "{ not json");
    h.WriteDataFile("prefs.json", R"({"ints": {"FirstTreasure": 1}})");
    h.Start();
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) EXPECT_FALSE(Tm().IsOwned(k));
    // The damaged text is kept under a second name, so starting afresh does not destroy it.
    EXPECT_TRUE(h.ReadDataFile("treasureData.json.corrupt").has_value());
}

// Reads the pans by index. In panSpriteArr the tests expect entry 3 for a turned golden pan, 4 for
// an empty one and 5 for a broken one; entries 0 and 2 are the plain pictures set for turned and
// broken pans.
class GoldenPansTest : public TreasureTest {
protected:
    PanController& Pan(int p) { return *::test::PanMgr()->Pan(p); }
    std::string Sprite(int p) { return Pan(p).panImage->Sprite(); }
    const std::string& Pic(int i) { return ::test::PanMgr()->panSpriteArr[static_cast<size_t>(i)]; }
};

TEST_F(GoldenPansTest, TheMouldOwnedAtStartMakesEveryPanGolden) {
    h.Stop();
    // Only the last of the twelve entries, index 11, is owned, and at level 1, so the record needs
    // no repair.
    h.WriteDataFile("treasureData.json", R"({"getArr": [false, false, false, false, false, false, false, false, false,
        false, false, true], "lvArr": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1], "piecesArr": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
    h.WriteDataFile("prefs.json", R"({"ints": {"FirstTreasure": 1}})");
    h.Start();
    EXPECT_EQ(::test::PanMgr()->panBorder->Sprite(), ::test::PanMgr()->goldBorderSprite);
    for (int p = 0; p < 12; ++p) EXPECT_EQ(Sprite(p), Pic(4)) << "pan " << p;
}

TEST_F(GoldenPansTest, DrawingTheMouldTurnsThePansGoldenAtOnceWhateverTheyHold) {
    // Pan 0 empty, 1 broken, 2 turned and cooking, 3 in the middle of its turn. A
    // broken pan has lost its pastry, so none is both turned and broken.
    Pan(1).Model().Break();
    // The model is changed directly here, so the test sets the matching plain picture itself.
    Pan(1).panImage->SetSprite(Pic(2));
    for (int p : {2, 3}) {
        model::Pan& pan = Pan(p).Model();
        // The steps must come in this order, and each reports success; a refused step ends the
        // test here instead of leaving a pan in the wrong state.
        ASSERT_TRUE(pan.Pour() && pan.Fill(0) && pan.Turn());
        Pan(p).panImage->SetSprite(Pic(0));
    }
    // Only pan 2 finishes its turn. Pan 3 stays halfway, the case in which a picture could be
    // missed.
    Pan(2).Model().EndTurn();
    EveryDrawGives(treasure::kGoldenPan);
    OpenDraws();
    // 5,000 gold pays for exactly one draw.
    SetGold(5000);
    h.Tap(kGoldBuy);
    h.Tap(kJudgeYes);
    ASSERT_TRUE(Tm().IsOwned(treasure::kGoldenPan));
    EXPECT_EQ(::test::PanMgr()->panBorder->Sprite(), ::test::PanMgr()->goldBorderSprite);
    EXPECT_EQ(Sprite(0), Pic(4));
    EXPECT_EQ(Sprite(1), Pic(5));
    EXPECT_EQ(Sprite(2), Pic(3));
    EXPECT_EQ(Sprite(3), Pic(3)) << "turning: its cooking side turns golden too";
    // The grill's model must know it too, not only the pictures.
    EXPECT_TRUE(::test::PanMgr()->Model().Golden());
}

}  // namespace
}  // namespace bs::testing
