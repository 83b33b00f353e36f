// What the association screen points at once: the filling-count selector's arrows
// the first time the choice is in force, and, after the tutorial, the 시설 tab and
// the shop facility. Played on the real screens; each pointer must sit on what it
// names, be pressable there, and come back neither on the next screen nor after a
// restart once it was seen.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "day/association.h"
#include "frontend/association_guides.h"
#include "grill/pastry_manager.h"
#include "grill/select_filling_num_controller.h"
#include "harness/managers.h"
#include "harness/settlement.h"
#include "harness/scene_test.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/focus_navigator.h"
#include "skills/skill_manager.h"

namespace bs {
namespace {

using namespace test::path;

constexpr const char* kGuides = "AssoCanvas/PopUpParent/Guides/";
constexpr const char* kRightArrow = "AssoCanvas/PopUpParent/AssoPopUp/Pages/FirstPage/MatSelect/MatSelectGroup/RightBtn";
constexpr const char* kNumText = "AssoCanvas/PopUpParent/AssoPopUp/Pages/FirstPage/MatSelect/MatSelectGroup/Box/NumText";
constexpr const char* kTab1 = "AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1";
constexpr const char* kCarousel = "AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/BtnImage/";
constexpr const char* kShopPicture =
    "AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/ShopBtn";

std::string Guide(const std::string& part) { return std::string(kGuides) + part; }

class GuidesTest : public test::SceneTest {
protected:
    GuidesTest() { h.Engine().SetDrawEveryFrame(false); }

    /// Which pointers and lines show: "count", "tab", "shop" or "" for none.
    std::string Showing() {
        std::string shown;
        for (const char* g : {"Count", "Tab", "Shop"}) {
            const bool fx = h.Visible(Guide(std::string(g) + "Effect"));
            const bool line = h.Visible(Guide(std::string(g) + "Line"));
            EXPECT_EQ(fx, line) << g << ": the pointer and its line go together";
            if (fx) shown += (shown.empty() ? "" : "+") + std::string(g);
        }
        return shown;
    }
    /// The pointer's ring is centred on the node and a tap there reaches it.
    void ExpectPointsAt(const std::string& effect, const std::string& target, const std::string& pressed) {
        const eng::Vec2 a = h.Node(Guide(effect))->WorldBounds().Center();
        const eng::Vec2 b = h.Node(target)->WorldBounds().Center();
        EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 4.f) << effect << " on " << target;
        EXPECT_TRUE(h.Scene().GetSystem<eng::InputSystem>().Reaches(h.Node(pressed))) << pressed << " can be pressed";
    }
    /// The first n fillings owned, and saved as a purchase saves them.
    void OwnFillings(int n) {
        PastryManager& fillings = *::test::PastryMgr();
        for (int k = 0; k < n; ++k) fillings.Fillings().SetOwned(k, true);
        SaveLoadManager::SaveFillingDataToJson(fillings.FillingRecord());
        SaveLoadManager::SetFirstRunKey(PrefKey::FirstFilling);
    }
    /// Today's day is played out and settled: the association screen opens again.
    void NextScreen() {
        StartDay();
        EndDay();
        h.Advance(0.5f);
    }
    void Restart() {
        h.Restart();
        h.Engine().SetDrawEveryFrame(false);
        h.Advance(0.3f);
    }
};

// The selector's arrows are pointed at once the first five fillings are owned, not
// before, not in hard mode (the selector offers nothing then) and not once seen.
TEST(Guides, TheCountSelectorIsPointedAtWhenItsChoiceIsInForce) {
    struct Case {
        const char* what;
        int owned;
        bool hardSkill;
        bool seenBefore;
        bool pointed;
    };
    const Case cases[] = {
        {"four fillings: the selector still says what it needs", 4, false, false, false},
        {"five fillings: the choice is in force", 5, false, false, true},
        {"five fillings on a hard-mode day", 5, true, false, false},
        {"five fillings, already shown in an earlier run", 5, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness::Options o;
        o.prepare = [&c](app::AppContext&) {
            if (c.seenBefore) eng::GetServices().prefs->SetInt(PrefKey::FillingCountGuide, 1);
        };
        test::Harness run(o);
        run.Engine().SetDrawEveryFrame(false);
        run.Tap(kAssociationExit);
        for (int k = 0; k < c.owned; ++k) ::test::PastryMgr()->Fillings().SetOwned(k, true);
        if (c.hardSkill) {
            SkillManager& skills = test::ManagerOf<SkillManager>(run, "SkillManager");
            skills.AddToPool(1);
            skills.skillCtrlArr[SkillManager::kHardCoreSkill]->UpBtnDown(&skills);
        }
        ::test::DayMgr()->CloseDay();
        for (int i = 0; i < 900 && !test::Settlement(run.Scene())->IsWaitingForButton(); ++i) run.Frame();
        run.Tap(kSettleClose);
        run.Advance(0.5f);
        ASSERT_TRUE(run.Visible(kAssociation));
        EXPECT_EQ(run.Visible(Guide("CountEffect")), c.pointed);
        EXPECT_EQ(run.Visible(Guide("CountLine")), c.pointed);
    }
}

TEST_F(GuidesTest, TheCountPointerSitsOnTheArrowsUntilOneIsPressedAndNeverComesBack) {
    StartDay();
    OwnFillings(5);
    EndDay();
    h.Advance(0.5f);
    ASSERT_EQ(Showing(), "Count");
    ExpectPointsAt("CountEffect", kRightArrow, kRightArrow);
    EXPECT_EQ(h.Text(Guide("CountLine/Text")), AssociationGuides::kCountLine);

    // Turning to another page and back: the arrows are still to be found.
    h.Tap(std::string(kTab1));
    h.Advance(1);
    EXPECT_EQ(Showing(), "");
    h.Tap("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn0");
    h.Advance(0.3f);
    EXPECT_EQ(Showing(), "") << "nothing while the page turns back";
    h.Advance(1);
    ASSERT_EQ(Showing(), "Count");

    // A quit while it shows: it shows again at the next start.
    Restart();
    ASSERT_EQ(Showing(), "Count");
    EXPECT_FALSE(Prefs().HasKey(PrefKey::FillingCountGuide));

    // The arrow does its own work, and the pointer goes for good.
    h.Tap(kRightArrow);
    EXPECT_EQ(h.Text(kNumText), "4");
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Prefs().GetInt(PrefKey::FillingCountGuide), 1);
    NextScreen();
    EXPECT_EQ(Showing(), "");
    Restart();
    EXPECT_EQ(Showing(), "");
}

TEST_F(GuidesTest, TheCountPointerSeenAndTheScreenClosedCountsAsShown) {
    StartDay();
    OwnFillings(5);
    EndDay();
    h.Advance(0.5f);
    ASSERT_EQ(Showing(), "Count");
    StartDay();
    EXPECT_EQ(Showing(), "") << "nothing over the stall";
    EXPECT_EQ(Prefs().GetInt(PrefKey::FillingCountGuide), 1);
    EndDay();
    h.Advance(0.5f);
    EXPECT_EQ(Showing(), "");
}

// A game begun before the shop's pointer existed, or started past the tutorial,
// has found the shop: nothing is pointed at.
TEST_F(GuidesTest, NoShopPointerWithoutTheTutorialsEnd) {
    ASSERT_FALSE(Prefs().HasKey(PrefKey::ShopGuide));
    EXPECT_EQ(Showing(), "");
    NextScreen();
    EXPECT_EQ(Showing(), "");
}

class ShopGuideTest : public GuidesTest {
protected:
    ShopGuideTest() {
        // The state the tutorial's end leaves.
        Prefs().SetInt(PrefKey::ShopGuide, 0);
        Restart();
    }
};

TEST_F(ShopGuideTest, TheTabThenTheShopArePointedAtUntilTheShopOpens) {
    ASSERT_EQ(Showing(), "Tab");
    ExpectPointsAt("TabEffect", kTab1, kTab1);
    EXPECT_EQ(h.Text(Guide("TabLine/Text")), AssociationGuides::kTabLine);

    // Under a pop-up the pointer waits: what it points at cannot be pressed.
    Links::Screens(Screen::Shop).Open();
    h.Frame();
    ASSERT_TRUE(h.Visible(kShop));
    EXPECT_EQ(Showing(), "");
    h.Tap(std::string(kShop) + "/CloseBtn");
    h.Advance(0.3f);
    ASSERT_EQ(Showing(), "Tab") << "the shop opened by another way is not the carousel's";

    h.Tap(kTab1);
    h.Advance(0.3f);
    EXPECT_EQ(Showing(), "") << "nothing while the page turns";
    h.Advance(1);
    // The shop beside the draws in the middle: the tap on its side brings it in.
    ASSERT_EQ(Showing(), "Shop");
    ExpectPointsAt("ShopEffect", kShopPicture, std::string(kCarousel) + "NextHitBox");
    EXPECT_EQ(h.Text(Guide("ShopLine/Text")), AssociationGuides::kShopLine);
    h.Tap(std::string(kCarousel) + "NextHitBox");
    h.Advance(1.5f);
    ASSERT_EQ(Showing(), "Shop");
    ExpectPointsAt("ShopEffect", kShopPicture, std::string(kCarousel) + "Shop");

    h.Tap(std::string(kCarousel) + "Shop");
    h.Advance(0.5f);
    ASSERT_TRUE(h.Visible(kShop));
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Prefs().GetInt(PrefKey::ShopGuide), 1);
    h.Tap(std::string(kShop) + "/CloseBtn");
    h.Advance(0.3f);
    EXPECT_EQ(Showing(), "");
    NextScreen();
    EXPECT_EQ(Showing(), "");
}

// A keyboard player is led the same way: the ring rests on what the finger points at,
// and Enter alone reaches the shop.
TEST_F(ShopGuideTest, TheRingRestsWhereTheFingerPointsSoEnterFollowsIt) {
    auto* ring = h.Node("FocusCanvas/Navigator")->GetComponent<eng::FocusNavigator>();
    ASSERT_NE(ring, nullptr);
    auto enter = [&] {
        h.Engine().PressKey(eng::Key::Enter);
        h.Advance(1.5f);
    };
    ASSERT_EQ(Showing(), "Tab");
    h.Frame();
    // The ring was off: the first key shows it on the tab, the next presses it.
    enter();
    ASSERT_EQ(ring->Focused(), h.Node(kTab1));
    enter();
    ASSERT_EQ(Showing(), "Shop");
    h.Frame();
    ASSERT_EQ(ring->Focused(), h.Node(std::string(kCarousel) + "NextHitBox"));
    enter();
    ASSERT_EQ(Showing(), "Shop");
    h.Frame();
    ASSERT_EQ(ring->Focused(), h.Node(std::string(kCarousel) + "Shop"));
    enter();
    EXPECT_TRUE(h.Visible(kShop));
    EXPECT_EQ(Prefs().GetInt(PrefKey::ShopGuide), 1);
}

// Facilities turned past the shop: the pointer leads back a facility at a time.
TEST_F(ShopGuideTest, FromAFacilityPastTheShopThePointerLeadsBackToIt) {
    h.Tap(kTab1);
    h.Advance(1.5f);
    Page2Manager& carousel = *test::Association(h.Scene())->carousel;
    carousel.Select(3);
    h.Advance(1.5f);
    ASSERT_EQ(Showing(), "Shop");
    ExpectPointsAt("ShopEffect", "AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/ScrollPanel/LayOutGroup/InfoBtn",
                   std::string(kCarousel) + "PrevHitBox");
    h.Tap(std::string(kCarousel) + "PrevHitBox");
    h.Advance(1.5f);
    ExpectPointsAt("ShopEffect", kShopPicture, std::string(kCarousel) + "PrevHitBox");
    h.Tap(std::string(kCarousel) + "PrevHitBox");
    h.Advance(1.5f);
    ExpectPointsAt("ShopEffect", kShopPicture, std::string(kCarousel) + "Shop");
}

TEST_F(ShopGuideTest, SeenAndTheScreenClosedItIsNotShownAgainButAQuitBringsItBack) {
    ASSERT_EQ(Showing(), "Tab");
    Restart();
    ASSERT_EQ(Showing(), "Tab") << "quit while it showed";
    StartDay();
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Prefs().GetInt(PrefKey::ShopGuide), 1);
    EndDay();
    h.Advance(0.5f);
    EXPECT_EQ(Showing(), "");
}

// Both due on one screen (a game that has five fillings when the shop's pointer is
// armed): the selector's first, then the tab.
TEST_F(ShopGuideTest, TheCountPointerComesFirstThenTheTab) {
    ASSERT_EQ(Showing(), "Tab");
    StartDay();
    Prefs().SetInt(PrefKey::ShopGuide, 0);  // armed again: the tab was seen on the first screen
    OwnFillings(5);
    EndDay();
    h.Advance(0.5f);
    ASSERT_EQ(Showing(), "Count");
    h.Tap(kRightArrow);
    h.Frame();
    EXPECT_EQ(Showing(), "Tab");
}

}  // namespace
}  // namespace bs
