// The encyclopedia's frame on the real main screen: the top bar's button opens it
// on the guest page, the tabs switch pages with their looks, the game clock stands
// still while it is open, and closing gives the filling row back.

#include "core/links/links.h"
#include "day/association.h"
#include "guests/encyclopedia.h"
#include "harness/managers.h"
#include "harness/stall.h"
#include "harness/settlement.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs::testing {
namespace {

constexpr const char* kPop = "DicCanvas/PopUpParent/DicPopUp";

class EncyclopediaTest : public StallTest {
protected:
    std::string Page(int t) { return std::string(kPop) + "/SafeArea/" + EncyclopediaManager::kPageNames[t]; }
    std::string Tab(const char* name) { return std::string(kPop) + "/TabGroup/" + name; }
    EncyclopediaManager& Dic() { return *h.Node("Managers/EncyclopediaManager")->GetComponent<EncyclopediaManager>(); }
};

TEST_F(EncyclopediaTest, TheTopBarOpensItOnTheGuestPageAndTheTabsSwitchPages) {
    ASSERT_TRUE(Links::Screens(Screen::Encyclopedia).Present());
    h.Tap("UserCanvas/TopBar/DicBtn");
    ASSERT_TRUE(h.Visible(kPop));
    EXPECT_TRUE(h.Visible("DicCanvas/PopUpParent/DicBack"));
    EXPECT_FALSE(h.Visible("MatCanvas"));
    EXPECT_EQ(Dic().SelectedTab(), EncyclopediaManager::kGuestTab);
    struct Case { const char* tab; int page; };
    for (Case c : {Case{"TreasureTab", 1}, Case{"HeartTab", 2}, Case{"GuestTab", 0}}) {
        SCOPED_TRACE(c.tab);
        h.Tap(Tab(c.tab));
        for (int t = 0; t < EncyclopediaManager::kTabCount; ++t) EXPECT_EQ(h.Visible(Page(t)), t == c.page);
        for (int t = 0; t < EncyclopediaManager::kTabCount; ++t) {
            const bool on = t == c.page;
            EXPECT_EQ(Dic().tabImageArr[t]->Sprite(), Dic().dic_BtnSprite[on ? 1 : 0]);
            EXPECT_EQ(Dic().tabTextArr[t]->GetNode()->color,
                      on ? eng::Color::FromBytes(255, 214, 148) : eng::Color::FromBytes(204, 154, 103));
        }
    }
    // Opened again, it starts on the guest page whatever was chosen last.
    h.Tap(Tab("HeartTab"));
    h.Tap(std::string(kPop) + "/CloseBtn");
    EXPECT_FALSE(h.Visible(kPop));
    EXPECT_TRUE(h.Visible("MatCanvas")) << "the filling row is back on the main screen";
    h.Tap("UserCanvas/TopBar/DicBtn");
    EXPECT_EQ(Dic().SelectedTab(), EncyclopediaManager::kGuestTab);
}

TEST_F(EncyclopediaTest, ItDoesNotOpenUnseenUnderTheAssociationScreen) {
    test::Association(h.Scene())->OpenAssociationPopUp();
    Links::Screens(Screen::Encyclopedia).Open();
    EXPECT_FALSE(h.Visible(kPop));
}

TEST_F(EncyclopediaTest, TheGameClockStandsStillWhileItIsOpen) {
    h.Tap("UserCanvas/TopBar/DicBtn");
    EXPECT_TRUE(test::Game(h).Clock().Stopped());
    float before = Day().time;
    h.Advance(2);
    EXPECT_FLOAT_EQ(Day().time, before);
    h.Tap(std::string(kPop) + "/CloseBtn");
    EXPECT_FALSE(test::Game(h).Clock().Stopped());
}

}  // namespace
}  // namespace bs::testing
