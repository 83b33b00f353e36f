// The treasure upgrade on "GameScene": the association book's fourth page with the
// list of the twelve treasures, and the upgrade pop-up with its result over the
// book. Positions are measured with y up from each parent's centre.

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/toggle.h"
#include "treasures/draw_manager.h"
#include "treasures/screen_parts.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_upgrade.h"

namespace bs {

namespace {

using treasure_ui::kSoft;
using treasure_ui::kTitle;
using treasure_ui::Picture;
using treasure_ui::Text;

// Shared by the next-level heading and its power text, so the two stay the same green when it
// changes.
constexpr eng::Color kNext = eng::Color::FromBytes(0x3C, 0x8A, 0x2C);


// Stacks a Filled image over a background plate and returns the fill, not the bar node. The holder
// shows progress through fillAmount and never resizes anything. A caller that needs the bar node
// itself has to find it by name, as BuildPopUp does for the piece count. Both images ignore
// raycasts, so a bar never takes a touch.
eng::Image* Bar(eng::Node* parent, const std::string& name, float w, float h, float dx, float dy) {
    eng::Node* bar = ui::Centered(parent, name, w, h, dx, dy);
    ui::AddImage(bar, "Sprite/UI/bar_bg.svg")->raycastTarget = false;
    eng::Image* fill = ui::AddImage(ui::Stretched(bar, "Fill"), "Sprite/UI/bar_fill.svg");
    fill->type = eng::Image::Type::Filled;
    fill->raycastTarget = false;
    return fill;
}

// Fills the page with one box per treasure and the button below them, and links the manager, the
// box list and the boxes to each other. Each box keeps a plain pointer to mgr, so the manager has
// to live as long as the page.
void BuildList(eng::Node* page, TreasureUpgradeManager& mgr, TreasureManager& tm) {
    auto* boxes = page->AddComponent<TreasureUpBoxManager>();
    mgr.treasureUpBoxMgr = boxes;
    mgr.treasureMgr = &tm;
    // The size follows from the cells: three columns of 220 with two gaps of 20 make 700, and four
    // rows of 180 with three gaps of 16 make 768, just inside 770. A change to the cell size or
    // the treasure count needs a new grid size too.
    eng::Node* grid = ui::Centered(page, "Grid", 700, 770, 0, 25);
    ui::AddGridLayout(grid, {220, 180}, {20, 16}, 3);
    for (int k = 0; k < DataBaseManager::kTreasureCount; ++k) {
        // The grid gets nothing but these boxes, in treasure order. Another child placed before or
        // between them would shift the sibling index, and with it the treasure, of each box after
        // it.
        eng::Node* box = grid->AddChild(fmt::format("UpBox{}", k));
        box->sizeDelta = {220, 180};
        eng::Node* back = ui::Stretched(box, "Back");
        ui::AddButton(back, "Sprite/Treasure/up_box.svg");
        ui::AddImage(ui::Stretched(back, "Line"), "Sprite/Treasure/up_select.svg")->raycastTarget = false;
        back->Find("Line")->SetActive(false);
        // The black tint makes the picture a silhouette. Together with the Lock picture, which is
        // left active, the box starts out looking locked until TreasureBoxInit gives it its real
        // state.
        eng::Image* pic = Picture(box, "Treasure", tm.treasureSpriteArr[k], 92, 92, 0, 34);
        pic->GetNode()->color = eng::Color::Black();
        Text(box, "NameText", DataBaseManager::Treasures()[static_cast<size_t>(k)].name_ko, 210, 36, 0, -30, 24, kTitle)->bold = true;
        eng::Node* line = ui::Centered(box, "Line", 170, 3, 0, -49);
        line->color = eng::Color::FromBytes(0xD9, 0xB9, 0x8A);
        ui::AddImage(line, "")->raycastTarget = false;
        eng::Node* bar = ui::Centered(box, "LvBar", 190, 28, 0, -67);
        ui::AddImage(bar, "Sprite/UI/bar_bg.svg")->raycastTarget = false;
        eng::Image* fill = ui::AddImage(ui::Stretched(bar, "Fill"), "Sprite/UI/bar_fill.svg");
        fill->type = eng::Image::Type::Filled;
        fill->raycastTarget = false;
        eng::Label* lv = ui::AddLabel(ui::Stretched(bar, "LvText"), "", 20, eng::Color::White());
        lv->bold = true;
        lv->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{1.5f, 1.5f});
        // The arrow bobs in its holder at the box's upper right.
        eng::Node* holder = ui::Centered(box, "UpHolder", 48, 56, 80, 52);
        // Only the picture is switched off. The holder stays active and fixes the resting place,
        // so the arrow can move against it without disturbing the box.
        Picture(holder, "upIcon", "Sprite/Treasure/up_arrow.svg", 48, 56, 0, -5)->GetNode()->SetActive(false);
        Picture(box, "Lock", "Sprite/UI/lock.svg", 60, 72, 0, 30);
        // Added once the children exist, because OnEnable goes straight into Init and
        // TreasureBoxInit, which work on those parts.
        auto* up = box->AddComponent<TreasureUpBox>();
        up->treasureUpMgr = &mgr;
        // Pushed in loop order, so entry k of the array is the box of treasure k.
        boxes->treasureUpBoxArr.push_back(up);
    }
    // The grid's lower edge is at 25 - 385 = -360 and the button's upper edge at -425 + 50 = -375,
    // which leaves a gap of 15.
    eng::Node* upBtn = ui::Centered(page, "UpBtn", 330, 100, 0, -425);
    mgr.upBtn = ui::AddTextButton(upBtn, "Sprite/UI/btn_orange.svg", "강화하기", 46);
}

// Builds the pop-up hidden and with empty texts, and leaves pointers in the manager for whatever
// changes with the chosen treasure. Only the exit button gets its listener here; the yes button
// and the toggles are just stored.
void BuildPopUp(eng::Node* parent, TreasureUpgradeManager& mgr, DrawManager* draw) {
    // The dimmer is a sibling of the pop-up, not its parent. Each has its own active flag, so both
    // must be switched together.
    mgr.back = ui::Dimmer(parent, "TreasureUpBack");
    mgr.back->SetActive(false);
    eng::Node* pop = ui::Centered(parent, "TreasureUpPopUp", 960, 1320, 0, -30);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    mgr.upgradePopUp = pop;
    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, 630), "Sprite/UI/popup_header.svg");
    Text(pop, "Title", "보물 강화", 600, 110, 0, 635, 56, eng::Color::White())->bold = true;
    // mgr is a reference parameter, so the capture refers to the component itself and stays valid
    // after this function returns, for as long as the component lives.
    ui::AddButton(ui::Centered(pop, "ExitBtn", 96, 96, 420, 620), "Sprite/UI/close.svg")
        ->onClick.AddListener([&mgr] { mgr.ExitBtnDown(); });

    eng::Node* frame = ui::Centered(pop, "TreasureBox", 270, 270, -270, 400);
    mgr.popGradeFrame = ui::AddImage(frame, "Sprite/Treasure/Grade/grade4.svg");
    mgr.popTreasureImg = Picture(frame, "TreasureImg", "", 240, 240, 0, 0);
    mgr.popNameText = Text(pop, "NameText", "", 540, 80, 140, 470, 48, eng::Color::White());
    mgr.popNameText->bold = true;
    // Two outlines, the 3 wide one first and the 5 wide one second. Both start clear, so the name
    // has no visible edge until they are given a colour. They are appended, so building twice into
    // one manager would leave four entries.
    mgr.treasureNameLineArr.push_back(
        mgr.popNameText->GetNode()->AddComponent<eng::Outline>(eng::Color::Clear(), eng::Vec2{3, 3}));
    mgr.treasureNameLineArr.push_back(
        mgr.popNameText->GetNode()->AddComponent<eng::Outline>(eng::Color::Clear(), eng::Vec2{5, 5}));
    // Both level plates come from here, so they differ only in name, place and colour. The arrow
    // at 150 is midway between their centres at 20 and 280.
    auto lvBox = [&](const char* name, float dx, eng::Color color) {
        eng::Node* box = ui::Centered(pop, name, 210, 80, dx, 360);
        ui::AddImage(box, "Sprite/UI/num_plate.svg");
        eng::Label* l = Text(box, "LvText", "", 200, 70, 0, 0, 40, color);
        l->bold = true;
        return l;
    };
    mgr.nowLvText = lvBox("NowLvBox", 20, eng::Color::White());
    Text(pop, "LvArrow", "▶", 60, 70, 150, 360, 40, kTitle);
    mgr.afterLvText = lvBox("AfterLvBox", 280, eng::Color::FromBytes(0xA8, 0xE0, 0x7A));

    eng::Node* power = ui::Centered(pop, "PowerPanel", 860, 290, 0, 110);
    ui::AddImage(power, "Sprite/UI/panel_inner.svg");
    Text(power, "P1Head", "지금", 150, 50, -340, 70, 34, kSoft)->bold = true;
    Text(power, "P2Head", "다음 레벨", 150, 50, -340, -70, 34, kNext)->bold = true;
    // These two texts hang on the pop-up, while their headings hang on the panel. The panel's own
    // 110 is therefore added by hand: 110 + 70 = 180 lines up with the heading at 70 inside the
    // panel. Moving the panel means changing these offsets as well.
    mgr.p1Text = Text(pop, "P1Text", "", 640, 120, 90, 110 + 70, 32, kTitle);
    mgr.p2Text = Text(pop, "P2Text", "", 640, 120, 90, 110 - 70, 32, kNext);
    mgr.p2Text->bold = true;

    eng::Node* pocket = ui::Centered(pop, "PoketGroup", 860, 70, 0, -90);
    Text(pocket, "Head", "보물 조각", 200, 60, -320, 0, 36, kTitle)->bold = true;
    mgr.pieceBarFill = Bar(pocket, "PieceBar", 460, 44, 80, 0);
    eng::Label* pieces = Text(pocket->Find("PieceBar"), "PieceText", "", 440, 44, 0, 0, 30, eng::Color::White());
    pieces->bold = true;
    pieces->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
    mgr.pieceText = pieces;

    eng::Node* goods = ui::Centered(pop, "GoodsLayer", 900, 160, 0, -220);
    Text(goods, "Head", "무엇으로 강화할까요?", 600, 50, 0, 55, 32, kSoft);
    eng::Node* row = ui::Centered(goods, "Box", 900, 90, 0, -20);
    // The three arrays run in the order of the Currency enum: gold 0, royal 1, mileage 2.
    // toggleArr and priceBoxArr are filled with the same index, so a reordering has to cover all
    // of them.
    const char* names[3] = {"GoldToggle", "LoyalToggle", "MileToggle"};
    const char* labels[3] = {"골드", "로열 골드", "마일리지"};
    const char* icons[3] = {"Sprite/Icon/gold.svg", "Sprite/Icon/royal.svg", "Sprite/Icon/mileage.svg"};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -290, 0 and 290. With a width of 270 that leaves gaps of 20 and a
        // row of 850 within the 900 of its parent.
        eng::Node* t = ui::Centered(row, names[i], 270, 90, -290.f + 290.f * static_cast<float>(i), 0);
        eng::Toggle* toggle = ui::AddToggle(t, "Sprite/Treasure/currency_off.svg", "Sprite/Treasure/currency_on.svg");
        toggle->transition = eng::Selectable::Transition::ColorTint;
        Picture(t, "Icon", icons[i], 46, 46, -40, 0);
        Text(t, "Label", labels[i], 170, 60, 45, 0, 30, kTitle)->bold = true;
        mgr.toggleArr[static_cast<size_t>(i)] = toggle;
    }

    eng::Node* prices = ui::Centered(pop, "PriceGroup", 700, 90, 0, -350);
    eng::Node* layer = ui::Stretched(prices, "PriceLayer");
    const char* boxes[3] = {"GoldBox", "LoyalBox", "MileBox"};
    for (int i = 0; i < 3; ++i) {
        // All three price boxes share one spot and start hidden, so at most one may be active at a
        // time or they overlap.
        eng::Node* b = ui::Centered(layer, boxes[i], 360, 84, 0, 0);
        ui::AddImage(b, "Sprite/UI/counter_plate.svg");
        Picture(b, "Icon", icons[i], 56, 56, -130, 0);
        eng::Label* t = Text(b, "Text", "", 240, 70, 30, 0, 40, eng::Color::White());
        t->bold = true;
        b->SetActive(false);
        mgr.priceBoxArr[static_cast<size_t>(i)] = b;
    }

    eng::Node* mile = ui::Centered(pop, "MileGroup", 420, 60, 0, -440);
    Picture(mile, "Icon", "Sprite/Icon/mileage.svg", 44, 44, -150, 0);
    Text(mile, "Head", "보유 마일리지", 220, 50, -30, 0, 28, kSoft);
    eng::Label* mileText = Text(mile, "MileText", "0", 140, 50, 130, 0, 30, kTitle, eng::TextAnchor::MiddleLeft);
    mileText->bold = true;
    // The manager gets no pointer to this label; it is reached through the draw manager's list.
    // With no draw manager, nothing here registers it for updates.
    if (draw) draw->mileTexts.push_back(mileText);

    eng::Node* yes = ui::Centered(pop, "YesBtn", 360, 120, 0, -550);
    mgr.yesBtn = ui::AddTextButton(yes, "Sprite/UI/btn_green.svg", "강화", 48);
    pop->SetActive(false);
}

// Builds the result layer with its root off. The light and the tip are also off on their own, so
// switching on the root brings up just the dimmer and the success panel; the other two need their
// own switch.
void BuildResult(eng::Node* parent, TreasureUpgradeManager& mgr) {
    eng::Node* result = ui::Stretched(parent, "TreasureUpResult");
    eng::Node* back = ui::Dimmer(result, "BackBtn");
    // The whole dimmer is the close button. The light and the panel image ignore raycasts, so a
    // tap on them still reaches it. Without a transition, a press leaves the dim colour unchanged.
    mgr.result_backBtn = back->AddComponent<eng::Button>();
    mgr.result_backBtn->transition = eng::Selectable::Transition::None;
    mgr.result_sucEffect = ui::Centered(result, "SucEffect", 820, 820, 0, 40);
    ui::AddImage(mgr.result_sucEffect, "Sprite/Treasure/Box/light.svg")->raycastTarget = false;
    mgr.result_sucGroup = ui::Centered(result, "SucGroup", 760, 300, 0, 40);
    ui::AddImage(mgr.result_sucGroup, "Sprite/UI/popup_small.svg")->raycastTarget = false;
    eng::Label* suc = Text(mgr.result_sucGroup, "Text", "강화 성공!", 700, 120, 0, 30, 72,
                           eng::Color::FromBytes(0xD9, 0x73, 0x1F));
    suc->bold = true;
    suc->GetNode()->AddComponent<eng::Outline>(eng::Color::White(), eng::Vec2{3, 3});
    Text(mgr.result_sucGroup, "Sub", "보물의 힘이 더 강해졌어요", 700, 60, 0, -60, 36, kSoft);
    // Treasure upgrades always succeed: the failure look is never shown.
    mgr.result_failGroup = ui::Centered(result, "FailGroup", 760, 300, 0, 40);
    mgr.result_failGroup->SetActive(false);
    mgr.result_tipText = ui::Centered(result, "TipText", 800, 60, 0, -200);
    ui::AddLabel(mgr.result_tipText, "화면을 누르면 닫혀요", 36, eng::Color::White())->bold = true;
    mgr.result_sucEffect->SetActive(false);
    mgr.result_tipText->SetActive(false);
    result->SetActive(false);
    mgr.resultPopUp = result;
}

}  // namespace

// Creates the manager first, because the builders store its address in what they make. The result
// is never null, but without a pop-up parent it comes back with only shell and gameMgr set:
// treasureMgr, the box list and the pop-up pointers stay null.
TreasureUpgradeManager* BuildTreasureUpgrade(GameSceneRefs& refs, TreasureManager& collection, DrawManager* draw) {
    eng::Node* parent = refs.associationPopUpParent;
    auto* mgr = refs.managers->AddChild("TreasureUpgradeManager")->AddComponent<TreasureUpgradeManager>();
    mgr->shell = refs.uiManager;
    mgr->gameMgr = refs.gameManager;
    if (!parent) return mgr;
    // The lambda captures the local mgr by reference, so it has to run during this call and must
    // not be kept for later.
    AddAssociationPage(refs, "TreasurePage", "보물 강화", "보물",
                       [&](eng::Node* page) { BuildList(page, *mgr, collection); });
    BuildPopUp(parent, *mgr, draw);
    BuildResult(parent, *mgr);
    return mgr;
}

}  // namespace bs
