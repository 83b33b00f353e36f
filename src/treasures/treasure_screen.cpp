/*
 * Builds the treasure screens at scene set-up and connects them to one TreasureManager. The
 * manager is made first, because the page, the pop-up and the upgrade page are given a reference
 * to it and store their nodes or callbacks against it. The picture paths are loaded before the
 * tiles that use them. The draw screen and the movie come next and are linked to the manager and
 * to each other, and the upgrade page is last because it is handed the draw manager.
 */
#include "treasures/treasure_screen.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/ui_util.h"
#include "guests/encyclopedia.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "treasures/draw_manager.h"
#include "treasures/movie_controller.h"
#include "treasures/screen_parts.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_upgrade.h"

namespace bs {

namespace {

using treasure_ui::kSoft;

/// The treasure page's heading: how many of the twelve are owned, each time it is shown.
class TreasurePageCount : public eng::Component {
public:
    eng::Label* text = nullptr;
    const TreasureManager* tm = nullptr;
    void OnEnable() override {
        // Both pointers are set after AddComponent returns, so a call that comes before that finds
        // them null and writes nothing.
        if (!text || !tm) return;
        int owned = 0;
        // Counts from the collection on each showing instead of keeping a total that the draws
        // would have to update.
        for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) owned += tm->IsOwned(k) ? 1 : 0;
        text->SetText(fmt::format("모은 보물 {} / {}", owned, DataBaseManager::kTreasureCount));
    }
};

void BuildTreasurePage(eng::Node* page, TreasureManager& tm) {
    // Without a page no tiles are made and treasureBox stays empty; the manager's Tile then
    // answers null for every index.
    if (!page) return;
    auto* count = page->AddComponent<TreasurePageCount>();
    count->tm = &tm;
    count->text = ui::AddLabel(ui::Place(page, "CountText", 0, 0, 920, 70), "", 38, kSoft);
    count->text->bold = true;

    eng::Node* grid = ui::Place(page, "Grid", 0, 80, 920, 1200);
    // Three tiles across take 3 x 220 + 2 x 50 = 760 of the 920 width, and twelve in four rows
    // take 4 x 250 + 3 x 38 = 1114 of the 1200 height.
    ui::AddGridLayout(grid, {220, 250}, {50, 38}, 3);
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) {
        eng::Node* tile = grid->AddChild(fmt::format("Tile{}", k));
        tile->sizeDelta = {220, 250};
        // Unowned until the collection says otherwise: the tile starts dark.
        tile->color = GameManager::hexToColor("2A2A2A");
        // The button's picture sits on the tile node itself, where TreasureController::Bind looks
        // for the background whose colour marks the look.
        eng::Button* btn = ui::AddButton(tile, "Sprite/Treasure/tile.svg");
        // The names "TreasureImg", "NameText" and "Lock" are the ones Bind searches for; a child
        // renamed here would not be found there.
        eng::Image* pic = ui::AddImage(ui::Centered(tile, "TreasureImg", 150, 150, 0, 35), tm.treasureSpriteArr[k]);
        // The picture lies over the button, so it lets touches through to it.
        pic->raycastTarget = false;
        pic->preserveAspect = true;
        pic->GetNode()->color = eng::Color::Black();
        eng::Label* name = ui::AddLabel(ui::Centered(tile, "NameText", 200, 76, 0, -78), "???", 28,
                                         eng::Color::FromBytes(0xB9, 0xAF, 0xA6));
        name->bold = true;
        eng::Node* lock = ui::Centered(tile, "Lock", 66, 80, 0, 35);
        ui::AddImage(lock, "Sprite/UI/lock.svg")->raycastTarget = false;
        // Added after the children, so that Bind can find them whenever it runs.
        auto* ctrl = tile->AddComponent<TreasureController>();
        ctrl->treasureMgr = &tm;
        btn->onClick.AddListener([ctrl] { ctrl->TileBtnDown(); });
        // Added in loop order, which is what makes a tile's position in treasureBox equal to its
        // treasure index.
        tm.treasureBox.push_back(ctrl);
    }
}

void BuildDetailPopUp(GameSceneRefs& refs, TreasureManager& tm) {
    eng::Node* pop = ui::Centered(refs.popUpParent[1], "TreasurePopUp", 920, 1000, 0, -40);
    ui::AddImage(pop, "Sprite/UI/popup_medium.svg");
    tm.treasure_popUp = pop;

    eng::Node* frame = ui::Centered(pop, "TreasureBox", 300, 300, 0, 260);
    // The frame and the texts are placeholders until SetPopUpInit fills them for a treasure.
    tm.pop_gradeFrame = ui::AddImage(frame, "Sprite/Treasure/Grade/grade4.svg");
    tm.pop_treasureImg = ui::AddImage(ui::Centered(frame, "TreasureImg", 260, 260), "");
    tm.pop_treasureImg->preserveAspect = true;

    tm.pop_nameText = ui::AddLabel(ui::Centered(pop, "NameText", 800, 80, 0, 60), "", 52, eng::Color::White());
    tm.pop_nameText->bold = true;
    // Two rims in the grade's colour, inner and outer.
    tm.nameCustomOutLine.push_back(
        tm.pop_nameText->GetNode()->AddComponent<eng::Outline>(eng::Color::Clear(), eng::Vec2{3, 3}));
    // Both rims go into nameCustomOutLine so that SetPopUpInit recolours them together; they stay
    // clear until then.
    tm.nameCustomOutLine.push_back(
        tm.pop_nameText->GetNode()->AddComponent<eng::Outline>(eng::Color::Clear(), eng::Vec2{5, 5}));

    eng::Node* bar = ui::Centered(pop, "LvBar", 520, 46, 0, -20);
    ui::AddImage(bar, "Sprite/UI/bar_bg.svg");
    tm.pop_lvBar = ui::AddImage(ui::Stretched(bar, "Fill"), "Sprite/UI/bar_fill.svg");
    // SetPopUpInit shows the level through fillAmount, which needs the Filled type.
    tm.pop_lvBar->type = eng::Image::Type::Filled;
    tm.pop_lvBar->raycastTarget = false;
    tm.pop_lvText = ui::AddLabel(ui::Stretched(bar, "LvText"), "", 30, eng::Color::White());
    tm.pop_lvText->bold = true;
    // Not added to nameCustomOutLine, so this rim keeps its ink colour for all grades.
    tm.pop_lvText->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});

    eng::Node* panel = ui::Centered(pop, "PowerPanel", 800, 330, 0, -235);
    ui::AddImage(panel, "Sprite/UI/panel_inner.svg");
    tm.pop_powerText = ui::AddLabel(ui::Centered(panel, "PowerText", 740, 130, 0, 80), "", 38,
                                    eng::Color::FromBytes(0xD9, 0x73, 0x1F));
    tm.pop_powerText->bold = true;
    tm.pop_treasureText = ui::AddLabel(ui::Centered(panel, "TreasureText", 740, 170, 0, -70), "", 32, kSoft);

    // Half of 96 is 48, so the button reaches 448 and 488 from the centre and stays inside the
    // pop-up's half size of 460 x 500.
    eng::Node* exit = ui::Centered(pop, "ExitBtn", 96, 96, 400, 440);
    // The callback holds a reference to the manager, which therefore has to live as long as the
    // button.
    ui::AddButton(exit, "Sprite/UI/close.svg")->onClick.AddListener([&tm] { tm.CloseTreasurePopUp(); });
    // Starts closed, in agreement with the manager's popUpIndex of -1.
    pop->SetActive(false);
}

}  // namespace

void BuildTreasures(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* tm = refs.managers->AddChild("TreasureManager")->AddComponent<TreasureManager>(refs.stall);
    tm->shell = refs.uiManager;
    tm->panMgr = refs.panManager;
    refs.treasureManager = tm;
    // Has to run before the page is built, because the tiles take their pictures from
    // treasureSpriteArr as they are made.
    tm->LoadSprites();
    BuildTreasurePage(EncyclopediaPage(refs, EncyclopediaManager::kTreasureTab), *tm);
    BuildDetailPopUp(refs, *tm);

    DrawManager* draw = BuildDrawScreen(refs);
    MovieController* movie = BuildMovie(refs);
    if (draw) draw->treasureMgr = tm;
    if (movie) movie->treasureMgr = tm;
    // The draw screen and the movie point at each other, so they are linked when both were built;
    // either one alone still gets the manager above.
    if (draw && movie) {
        draw->movie = movie;
        draw->moviePopUp = movie->GetNode();
        movie->drawMgr = draw;
    }
    BuildTreasureUpgrade(refs, *tm, draw);
}

}  // namespace bs
