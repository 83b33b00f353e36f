// The ports to the later parts: the null twins that stand in until a part is
// built, the scoped fakes tests put in, and the treasure and skill formulas run
// through a fake collection on the game's own tables.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/data_base_manager.h"
#include "core/links/links.h"
#include "core_fixture.h"
#include "harness/fake_links.h"

namespace bs {
namespace {

using LinksTest = testing::CoreFixture;

TEST_F(LinksTest, WithNoPartBuiltEveryPortAnswersAsAbsent) {
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) {
        EXPECT_FALSE(Links::Treasures().Owned(k));
        EXPECT_FALSE(Links::Treasures().Power(k).has_value());
    }
    EXPECT_FALSE(Links::Skills().Present());
    EXPECT_FALSE(Links::Tutorial().IsRunning());
    EXPECT_FALSE(Links::Day().IsClosed());
    EXPECT_EQ(Links::Bank().LoanRoom(), 0);
    EXPECT_FALSE(Links::Lottery().IsConfirming());
    EXPECT_FALSE(Links::Draws().IsAdDrawUsed());
    for (Screen s : {Screen::Draw, Screen::Shop, Screen::Encyclopedia, Screen::Lottery, Screen::Bank, Screen::Options,
                     Screen::Skills})
        EXPECT_FALSE(Links::Screens(s).Present());
    // Asking for what is not there does nothing rather than crash.
    Links::Tutorial().Hook(3);
    Links::Day().AddSettleValue(day::kTakings, 100);
    Links::Screens(Screen::Bank).Open();
    Links::Screens(static_cast<Screen>(99)).Open();
}

TEST_F(LinksTest, AFakeLastsItsScopeAndARealPartTakesItselfOutWhenDestroyed) {
    {
        ScopedLinks links;
        fakes::FakeTutorial tutorial;
        tutorial.running = true;
        links.Set<TutorialPort>(tutorial);
        EXPECT_TRUE(Links::Tutorial().IsRunning());
    }
    EXPECT_FALSE(Links::Tutorial().Present());

    BuildScene();
    EXPECT_TRUE(Links::Screens(Screen::Shop).Present()) << "the shell is the shop screen";
    scene.reset();
    EXPECT_FALSE(Links::Screens(Screen::Shop).Present());
}

TEST_F(LinksTest, TreasurePowersComeFromTheTableAndTheLevel) {
    ASSERT_FALSE(DataBaseManager::Load().has_value());
    ScopedLinks links;
    fakes::FakeTreasures owned;
    links.Set<TreasurePort>(owned);
    // Treasure 0 (30, +2.5), treasure 5 (5, +0.375) and treasure 7 (2, +0.2) of the table.
    struct Case { int k, level; std::optional<float> power; };
    for (Case c : {Case{0, 0, std::nullopt}, Case{0, 1, 30.f}, Case{0, 2, 35.f}, Case{0, 4, 40.f},
                   Case{5, 1, 5.f}, Case{5, 3, 6.125f}, Case{7, 3, 2.6f}, Case{12, 3, std::nullopt}}) {
        SCOPED_TRACE(::testing::Message() << "treasure " << c.k << " level " << c.level);
        owned.Clear();
        owned.Own(c.k, c.level);
        std::optional<float> p = Links::Treasures().Power(c.k);
        ASSERT_EQ(p.has_value(), c.power.has_value());
        if (p) {
            EXPECT_FLOAT_EQ(*p, *c.power);
        }
    }
}

TEST_F(LinksTest, SkillPowersComeFromTheTableAndThePoints) {
    ASSERT_FALSE(DataBaseManager::Load().has_value());
    // Skill 0 (3, +1.5 per point after the first) and skill 4 (10, +2); with the
    // skill part not built, its port still hands out the table's records.
    struct Case { int k, points; float power; };
    for (Case c : {Case{0, 0, 0}, Case{0, 1, 3}, Case{0, 3, 6}, Case{4, 1, 10}, Case{4, 5, 18}, Case{7, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << "skill " << c.k << " points " << c.points);
        EXPECT_FLOAT_EQ(Links::Skills().Power(c.k, c.points), c.power);
    }
}

}  // namespace
}  // namespace bs
