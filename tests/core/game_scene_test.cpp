// The "GameScene" builder: its canvases and top bar, the steps that follow the
// shell, the top bar's screens, and the full-screen message when a data table is broken.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "core_fixture.h"
#include "harness/fake_links.h"
#include "platform/render/canvas.h"
#include "platform/ui/button.h"

namespace bs {
namespace {

using testing::CoreFixture;
using GameSceneTest = CoreFixture;

// Compares sort orders, then geometry, then visibility on a freshly built scene with nothing
// tapped, so it pins the state that every later tap starts from.
TEST_F(GameSceneTest, TheCanvasesStackWithPopUpsOverTheScreensAndPauseOnTop) {
    BuildScene();
    std::vector<std::string> order{"GuestCanvas", "BurnCanvas",  "MatCanvas",      "UserCanvas",  "DicCanvas",
                                   "AssoCanvas",  "PopUpCanvas", "TutorialCanvas", "SystemCanvas"};
    // Checking neighbours is enough: eight strict comparisons over nine names, listed bottom to
    // top, fix the whole stack. Two canvases sharing an order fail as well.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(eng::Canvas::OrderOf(Find(order[i - 1])), eng::Canvas::OrderOf(Find(order[i]))) << order[i];
    for (const char* path : {"UserCanvas/TopBar/GoldText", "UserCanvas/TopBar/GemText", "UserCanvas/TopBar/LoyalText",
                             "UserCanvas/TopBar/GoldTicketText", "UserCanvas/TopBar/GemTicketText",
                             "UserCanvas/TopBar/LotTicketText", "UserCanvas/TopBar/DayText",
                             "UserCanvas/TopBar/TimeText"})
        EXPECT_TRUE(Visible(path)) << path;
    // The four buttons sit inside the bar, none over another.
    std::vector<eng::Rect> boxes;
    for (const char* b : {"PauseBtn", "OptionBtn", "DicBtn", "ShopBtn"}) {
        eng::Node* n = Find(std::string("UserCanvas/TopBar/") + b);
        ASSERT_NE(n->GetComponent<eng::Button>(), nullptr) << b;
        eng::Rect r = n->WorldBounds();
        // Canvas y runs upwards, so r.y is a button's lower edge. The bar takes the top 150 of
        // 1920 units, which puts the limit at 1770, less half a unit for rounding.
        EXPECT_GE(r.y, 1920 - 150 - 0.5f) << b;
        EXPECT_LE(r.xMax(), 1080.5f) << b;
        // Each box is compared with the ones before it, six pairs for four buttons. The overlap is
        // measured as an area, so boxes that merely share an edge pass.
        for (const eng::Rect& o : boxes) EXPECT_EQ(r.Intersect(o).w * r.Intersect(o).h, 0) << b;
        boxes.push_back(r);
    }
    // Pop-ups start closed.
    for (const char* path : {"PopUpCanvas/PopUpParent3/JudgePopUp", "PopUpCanvas/PopUpParent4/NoticePopUp",
                             "PopUpCanvas/PopUpParent2/ShopPopUp", "PopUpCanvas/PricePop",
                             "SystemCanvas/PausePopUp", "SystemCanvas/QuitPopUp"})
        EXPECT_FALSE(Visible(path)) << path;
}

// One scene serves the whole sequence, so every pop-up is closed again before the next is tried.
TEST_F(GameSceneTest, TheShellsButtonsAnswerTaps) {
    BuildScene();
    Tap("UserCanvas/TopBar/ShopBtn");
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent2/ShopPopUp"));
    Tap("PopUpCanvas/PopUpParent2/ShopPopUp/CloseBtn");
    EXPECT_FALSE(Visible("PopUpCanvas/PopUpParent2/ShopPopUp"));

    Tap("UserCanvas/TopBar/PauseBtn");
    EXPECT_EQ(scene->TimeScale(), 0);
    // The pause pop-up's backdrop keeps the top bar from being pressed.
    Tap("UserCanvas/TopBar/ShopBtn");
    EXPECT_FALSE(Visible("PopUpCanvas/PopUpParent2/ShopPopUp"));
    Tap("SystemCanvas/PausePopUp/Panel/ResumeBtn");
    EXPECT_EQ(scene->TimeScale(), 1);

    UIManager* ui = SceneShell();
    ASSERT_TRUE(ui);
    // No button leads here; the question is opened directly with a price of 500. Hiding the pop-up
    // is not enough: the pending confirmation must go back to None too, or a refused draw would
    // still count as waiting for its answer.
    ui->AskToDraw(true, "골드 뽑기 1회", "500", 500);
    Tap("PopUpCanvas/PopUpParent3/JudgePopUp/NoBtn");
    EXPECT_FALSE(Visible("PopUpCanvas/PopUpParent3/JudgePopUp"));
    EXPECT_EQ(ui->PendingConfirmation(), UIManager::Pending::None);

    Game()->OpenQuitPopUp();
    Tap("SystemCanvas/QuitPopUp/Panel/NoBtn");
    EXPECT_FALSE(Visible("SystemCanvas/QuitPopUp"));
    EXPECT_EQ(scene->TimeScale(), 1);
}

TEST_F(GameSceneTest, StepsRunInTheirListOrderOnWhatTheShellBuilt) {
    std::vector<std::string> ran;
    // The real builders run first because the two lambdas depend on what they leave in refs.
    std::vector<GameSceneStep> list{BuildTables, BuildCanvases, BuildShell,
                                    [&](eng::Scene&, GameSceneRefs& refs) {
                                        // Records a text instead of asserting, so the one
                                        // comparison of ran below covers both the order of the
                                        // steps and whether the shell's references were filled in
                                        // time.
                                        ran.push_back(refs.uiManager && refs.topBar && refs.popUpParent[0]
                                                          ? "grill after the shell"
                                                          : "grill too early");
                                        refs.pastryCanvas->AddChild("Grill");
                                    },
                                    [&](eng::Scene&, GameSceneRefs&) { ran.push_back("day"); }};
    scene = std::make_unique<eng::Scene>("GameScene");
    // The wrapped steps take only the scene, yet the first lambda sees what BuildShell stored, so
    // one GameSceneRefs has to reach them all.
    for (auto& step : GameSceneSteps(std::move(list))) step(*scene);
    EXPECT_EQ(ran, (std::vector<std::string>{"grill after the shell", "day"}));
    EXPECT_NE(scene->Find("BurnCanvas/Grill"), nullptr);
}

TEST_F(GameSceneTest, TheTopBarOpensTheScreensInstalledForIt) {
    ScopedLinks links;
    fakes::FakeScreen encyclopedia, options;
    links.Set(Screen::Encyclopedia, encyclopedia);
    links.Set(Screen::Options, options);
    BuildScene();
    Tap("UserCanvas/TopBar/DicBtn");
    Tap("UserCanvas/TopBar/OptionBtn");
    // The second tap makes the counts differ: with the two links crossed, the result would be 2
    // and 1 instead of 1 and 2.
    Tap("UserCanvas/TopBar/OptionBtn");
    EXPECT_EQ(encyclopedia.opened, 1);
    EXPECT_EQ(options.opened, 2);
    // The shell is the shop screen itself.
    Links::Screens(Screen::Shop).Open();
    EXPECT_TRUE(Visible("PopUpCanvas/PopUpParent2/ShopPopUp"));
}

TEST_F(GameSceneTest, ABrokenTableShowsItsMessageAndBuildsNothingElse) {
    namespace fs = std::filesystem;
    // The parent folder must exist first, as the recursive copy creates only the last level of its
    // target.
    fs::create_directories(Data("assets"));
    fs::copy(fs::path(BS_SOURCE_ASSETS_DIR) / "Csv", Data("assets/Csv"), fs::copy_options::recursive);
    {
        // The inner block closes the stream, so the text is on disk before the scene reads it.
        // What remains is a header and one row of values, hence "has 1 row" in the message
        // expected below.
        std::ofstream out(Data("assets/Csv/Skill/Skill_data.csv"), std::ios::trunc);
        out << "1000,1001\n장사 수완,입소문\n";
    }
    eng::Resources broken(Data("assets"));
    eng::Services s = eng::GetServices();
    // Only the resources are swapped; the other services stay as the fixture set them.
    s.resources = &broken;
    eng::ScopedServices scoped(s);
    BuildScene();
    EXPECT_TRUE(Visible("ErrorCanvas/Message"));
    std::string text = Text("ErrorCanvas/Message");
    EXPECT_NE(text.find("Csv/Skill/Skill_data"), std::string::npos) << text;
    EXPECT_NE(text.find("column \"1000\" has 1 row, 7 are needed"), std::string::npos) << text;
    EXPECT_EQ(scene->Find("UserCanvas"), nullptr);
    EXPECT_EQ(scene->Find("Managers/GameManager"), nullptr);
    // Asserted rather than expected, since the next line reads the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Csv/Skill/Skill_data"), std::string::npos);
    EXPECT_FALSE(HasFile("playerData.json"));
    Tick(10);  // and it keeps running without a manager
    // The scene belongs to the fixture and would outlive this body, so it is destroyed while the
    // local resources it was built with still exist.
    scene.reset();
}

}  // namespace
}  // namespace bs
