// The draw screen and the box-opening show on "GameScene", both in the second
// pop-up tier: the show lies over the draw screen. Positions are measured on the
// 1080 x 1920 reference with y up from each parent's centre.

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "treasures/draw_manager.h"
#include "treasures/movie_controller.h"
#include "treasures/screen_parts.h"

namespace bs {

namespace {

using treasure_ui::kSoft;
using treasure_ui::kTitle;
using treasure_ui::Picture;
using treasure_ui::Text;

// The entry at index i reads i + 1 draws, so the first is 1회 and the last 10회. DropCount turns the
// selected index back into a count by adding one, so the list must start at one and have no gaps.
std::vector<std::string> CountOptions() {
    std::vector<std::string> out;
    for (int n = 1; n <= DrawManager::kMaxDraws; ++n) out.push_back(fmt::format("{}회", n));
    return out;
}

/// A paid draw's card: box picture, title and line, the count selector and the price button.
void PaidRow(eng::Node* layer, DrawManager& g, bool gold, float dy) {
    // The node called GoldBtn or GemBtn is the whole card. The button that can be clicked sits on
    // its child BtnImage, and that is what the manager's field of the same name holds.
    eng::Node* row = ui::Centered(layer, gold ? "GoldBtn" : "GemBtn", 860, 290, 0, dy);
    ui::AddImage(row, gold ? "Sprite/Treasure/Draw/card_gold.svg" : "Sprite/Treasure/Draw/card_gem.svg");
    Picture(row, "BoxPic", gold ? "Sprite/Treasure/Box/big_closed_g1.svg" : "Sprite/Treasure/Box/big_closed_g3.svg",
            210, 177, -287, 5);
    Text(row, "Title", gold ? "골드 뽑기" : "보석 뽑기", 520, 70, 150, 80, 48, kTitle, eng::TextAnchor::MiddleLeft)
        ->bold = true;
    Text(row, "Sub", gold ? "골드로 보물 상자를 열어요" : "보석으로 더 좋은 상자를 열어요", 520, 50, 150, 28, 30, kSoft,
         eng::TextAnchor::MiddleLeft);
    eng::Dropdown* drop =
        ui::AddDropdown(ui::Centered(row, "Dropdown", 220, 86, -10, -70), "Sprite/UI/dropdown.svg", CountOptions(), 38);
    // All ten counts at once, no scrolling.
    drop->itemHeight = 78;
    // Ten rows of 78 make 780, and the 20 on top is spare room, so the list may grow to 800. A
    // change of itemHeight has to be made here as well.
    drop->listMaxHeight = 78 * DrawManager::kMaxDraws + 20;
    eng::Node* btnNode = ui::Centered(row, "BtnImage", 300, 110, 262, -70);
    eng::Button* btn = ui::AddButton(btnNode, gold ? "Sprite/UI/btn_yellow.svg" : "Sprite/UI/btn_blue.svg");
    // The picture stays empty here, because it depends on what pays: the price refresh sets the
    // currency or the ticket. It takes no touches, so a tap on it still counts for the button
    // under it.
    eng::Image* icon = ui::AddImage(ui::Centered(btnNode, "icon", 50, 50, -100, 4), "");
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    eng::Label* price =
        Text(btnNode, gold ? "GoldText" : "GemText", "", 200, 90, 30, 4, 40, eng::Color::White(), eng::TextAnchor::MiddleCenter);
    price->bold = true;
    price->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
    // Only pointers are handed over, and no listener is attached in this function. The manager
    // wires the controls in its Start, so these fields have to be filled before that runs.
    if (gold) {
        g.goldDrop = drop;
        g.GoldBtn = btn;
        g.goldIcon = icon;
        g.goldText = price;
    } else {
        g.gemDrop = drop;
        g.GemBtn = btn;
        g.gemIcon = icon;
        g.gemText = price;
    }
}

void AdRow(eng::Node* layer, DrawManager& g, float dy) {
    eng::Node* row = ui::Centered(layer, "ADBtn", 860, 240, 0, dy);
    ui::AddImage(row, "Sprite/Treasure/Draw/card_ad.svg");
    Picture(row, "BoxPic", "Sprite/Shop/ad_tv.svg", 170, 150, -287, 0);
    Text(row, "Title", "무료 뽑기", 520, 70, 150, 60, 48, kTitle, eng::TextAnchor::MiddleLeft)->bold = true;
    Text(row, "Sub", "광고 보고 하루 한 번!", 520, 50, 150, 12, 30, kSoft, eng::TextAnchor::MiddleLeft);
    // As on the paid cards, the button is this child and not the node named ADBtn, so switching it
    // off leaves the card and its texts as they are.
    eng::Node* btnNode = ui::Centered(row, "BtnImage", 300, 110, 262, -60);
    g.ADBtn = ui::AddButton(btnNode, "Sprite/UI/btn_green.svg");
    eng::Label* t = Text(btnNode, "Text", "광고 보기", 280, 90, 0, 4, 40, eng::Color::White());
    t->bold = true;
    t->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
    // This line belongs to the card and not to the button, so it can be shown while the button is
    // disabled. It starts hidden, and RefreshAdButton then decides from the stored day whether it
    // appears.
    eng::Label* used = Text(row, "UsedText", "오늘은 끝! 내일 또 만나요", 340, 50, -20, -62, 30,
                            eng::Color::FromBytes(0xC0, 0x3A, 0x30));
    used->bold = true;
    g.adUsedText = used->GetNode();
    g.adUsedText->SetActive(false);
}

void OddsPopUp(eng::Node* pop, DrawManager& g) {
    eng::Node* odds = ui::Centered(pop, "PersentPopUp", 700, 820, 0, 40);
    ui::AddImage(odds, "Sprite/UI/panel_inner.svg");
    // Tapping the table closes it as the button does.
    odds->AddComponent<eng::Button>()->onClick.AddListener([&g] { g.GetPercentBtnDown(); });
    for (int i = 0; i < 8; ++i) {
        // Lines step down by 70 in two blocks of four: 270, 200, 130, 60 for gold and -130, -200,
        // -270, -340 for gem. Slot order matters, because the text is written to j for gold and to
        // 4 + j for gem.
        float y = i < 4 ? 270.f - 70.f * static_cast<float>(i) : -130.f - 70.f * static_cast<float>(i - 4);
        g.percentTextArr[static_cast<size_t>(i)] =
            Text(odds, fmt::format("Line{}", i), "", 560, 64, 0, y, 38, kTitle);
    }
    // The table and its two headings are separate nodes under the pop-up, so hiding the table does
    // not hide the headings. Whatever opens or closes the table has to switch all three.
    odds->SetActive(false);
    // The two headings belong to the table but are drawn over it.
    eng::Node* goldHead = ui::Centered(pop, "GoldHead", 600, 70, 0, 390);
    ui::AddLabel(goldHead, "골드 뽑기 확률", 42, eng::Color::FromBytes(0xD9, 0x73, 0x1F))->bold = true;
    eng::Node* gemHead = ui::Centered(pop, "GemHead", 600, 70, 0, -10);
    ui::AddLabel(gemHead, "보석 · 무료 뽑기 확률", 42, eng::Color::FromBytes(0x3F, 0x86, 0xC4))->bold = true;
    goldHead->SetActive(false);
    gemHead->SetActive(false);
    g.percentPopUp = odds;
    g.percentPopUpTextArr = {goldHead, gemHead};
}

}  // namespace

DrawManager* BuildDrawScreen(GameSceneRefs& refs) {
    // The manager lives under the managers node and not inside the pop-up, so hiding the pop-up at
    // the end does not deactivate it. It shares the scene's stall, which holds whether the ad draw
    // is used.
    auto* g = refs.managers->AddChild("GambleManager")->AddComponent<DrawManager>(refs.stall);
    g->shell = refs.uiManager;
    g->gameMgr = refs.gameManager;

    eng::Node* pop = ui::Centered(refs.popUpParent[1], "GamblePopUp", 960, 1440, 0, -60);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    g->gameble_PopUp = pop;
    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, 690), "Sprite/UI/popup_header.svg");
    Text(pop, "Title", "보물 뽑기", 600, 110, 0, 695, 56, eng::Color::White())->bold = true;
    // The listener keeps a plain pointer to the manager, so the manager has to live as long as
    // this button can be clicked.
    ui::AddButton(ui::Centered(pop, "CloseBtn", 96, 96, 420, 680), "Sprite/UI/close.svg")
        ->onClick.AddListener([g] { g->CloseDrawBtnDown(); });

    // The mileage total, the machine, the odds button.
    eng::Node* mile = ui::Centered(pop, "MileGroup", 300, 70, -290, 570);
    ui::AddImage(mile, "Sprite/UI/counter_plate.svg");
    Picture(mile, "Icon", "Sprite/Icon/mileage.svg", 56, 56, -110, 0);
    eng::Label* mileText = Text(mile, "MileText", "0", 200, 64, 20, 0, 36, eng::Color::White(), eng::TextAnchor::MiddleRight);
    mileText->bold = true;
    // Added to the list instead of replacing it, because labels on other screens show the same
    // total and SetMileText writes to each entry.
    g->mileTexts.push_back(mileText);
    Picture(pop, "Machine", "Sprite/Asso/facility0.svg", 260, 260, 0, 455);
    eng::Node* odds = ui::Centered(pop, "PersentBtn", 110, 110, 370, 570);
    g->percentBtn = ui::AddButton(odds, "Sprite/UI/btn_info.svg");
    Text(pop, "PersentLabel", "확률", 140, 44, 370, 496, 30, kTitle)->bold = true;

    eng::Node* layer = ui::Stretched(pop, "BtnLayer");
    // Each card is placed by its last argument, not by the order of these calls. Gold covers 15 to
    // 305, gem -295 to -5 and the ad card -560 to -320, which leaves gaps of 20 and 25. A taller
    // card would need the others moved.
    PaidRow(layer, *g, true, 160);
    AdRow(layer, *g, -440);
    PaidRow(layer, *g, false, -150);
    // The numbers are typed into the sentence, so a change of kTenDrawMileage or of the batch
    // price has to be repeated here.
    Text(pop, "Hint", "10회 뽑기는 9회 가격! 마일리지 10도 쌓여요", 860, 60, 0, -635, 32, kSoft);

    // Built after the cards so that the table and its headings are drawn over them.
    OddsPopUp(pop, *g);
    pop->SetActive(false);
    return g;
}

// ---- the show --------------------------------------------------------------------------------------

MovieController* BuildMovie(GameSceneRefs& refs) {
    // The show has the same parent as the draw screen, so it has to be built after it to lie on
    // top. DrawManager's movie and moviePopUp are not set here; that link is made with the
    // returned controller.
    eng::Node* show = ui::Stretched(refs.popUpParent[1], "MoviePopUp");
    auto* m = show->AddComponent<MovieController>();
    m->guestMgr = refs.guestManager;
    eng::Node* back = ui::Stretched(show, "Back");
    back->color = eng::Color::FromBytes(0x2B, 0x1A, 0x0C);
    ui::AddImage(back, "");  // a plain fill that also catches every touch under the show

    m->skyObj = ui::Place(show, "Sky", 0, 140, 1080, 700);
    ui::AddImage(m->skyObj, "Sprite/Sky/sky_day.svg");
    ui::AddImage(ui::Place(m->skyObj, "Shops", 0, 260, 1080, 440), "Sprite/Sky/shops_day.svg");
    m->roofObj = ui::Place(show, "Roof", 0, 140, 1080, 260);
    ui::AddImage(m->roofObj, "Sprite/Main/stall_roof.svg");

    // The guest walks in from the right to the middle.
    m->guestObj = ui::Centered(show, "GuestGroup", 572, 616, 900, 40);
    m->guestRenderer = Picture(m->guestObj, "Guest", "", 572, 616, 0, 0);
    m->counterObj = ui::Place(show, "Counter", 0, 1190, 1080, 220);
    ui::AddImage(m->counterObj, "Sprite/Main/counter.svg");

    m->boxLightObj = ui::Centered(show, "BoxLight", 900, 900, 0, -195);
    ui::AddImage(m->boxLightObj, "Sprite/Treasure/Box/light.svg")->raycastTarget = false;

    // The big box starts small in the guest's paws, grows and hops onto the counter.
    m->boxGroup = ui::Centered(show, "BoxGroup", 360, 303, 0, -60);
    // At this scale the 360 x 303 box shows as about 108 x 91.
    m->boxGroup->localScale = {0.3f, 0.3f, 1};
    // Base and lid together fill the group's height of 303 exactly: the base runs from -151.5 to
    // 28.5 and the lid from 22.5 to 151.5, so they overlap by 6 and no gap shows when closed.
    Picture(m->boxGroup, "Base", "Sprite/Treasure/Box/big_base_g4.svg", 360, 180, 0, -61.5f);
    Picture(m->boxGroup, "Lid", "Sprite/Treasure/Box/big_lid_g4.svg", 360, 129, 0, 87);
    eng::Node* hit = ui::Stretched(m->boxGroup, "HitRange");
    m->boxHitBtn = ui::AddHitBox(hit);
    // Taps on the box do nothing until this is switched on again, so the box cannot be opened
    // while it is still being carried in.
    m->boxHitBtn->SetInteractable(false);

    m->touchGroup = ui::Centered(show, "TouchGroup", 600, 200, 0, -430);
    Picture(m->touchGroup, "Finger", "Sprite/Tutorial/finger.svg", 110, 138, 0, 20);
    eng::Label* touch = Text(m->touchGroup, "Text", "상자를 눌러 열어 보세요!", 600, 60, 0, -75, 40, eng::Color::White());
    touch->bold = true;
    touch->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});

    // The single result.
    m->box_underObj = Picture(show, "BoxUnder", "Sprite/Treasure/Box/big_base_g4.svg", 360, 180, 0, -300);
    m->treasureLightObj = ui::Centered(show, "TreasureLight", 520, 520, 0, -60);
    ui::AddImage(m->treasureLightObj, "Sprite/Treasure/Box/treasure_light.svg")->raycastTarget = false;
    // The treasure is a child of its light, so the two are shown, hidden and moved as one.
    m->treasureRenderer = Picture(m->treasureLightObj, "Treasure", "", 300, 300, 0, 0);
    m->newLightObj = ui::Centered(show, "NewLight", 200, 200, 220, 120);
    ui::AddImage(m->newLightObj, "Sprite/Treasure/Box/new_badge.svg")->raycastTarget = false;
    eng::Label* newText = Text(m->newLightObj, "Text", "NEW", 180, 80, 0, 0, 44, eng::Color::White());
    newText->bold = true;
    newText->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});
    auto outlined = [&](const char* name, float w, float h, float dy, int size, eng::Color color) {
        eng::Label* l = Text(show, name, "", w, h, 0, dy, size, color);
        l->bold = true;
        l->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});
        return l;
    };
    m->gradeText = outlined("GradeText", 600, 90, 430, 56, eng::Color::White());
    m->nameText = outlined("NameText", 900, 90, 330, 60, eng::Color::White());
    m->stringText = outlined("StringText", 960, 200, -470, 44, eng::Color::FromBytes(0xFF, 0xE5, 0x8A));
    m->addText = outlined("AddText", 900, 70, -590, 40, eng::Color::White());

    // The batch: ten small boxes in two rows of five.
    eng::Node* boxes = ui::Stretched(show, "Boxes");
    // Draws of two to ten land in these boxes, while one draw uses the single result above. Box 7
    // is in column 2 of the second row, at x = 0 and y = -60. The outer columns reach 475 to each
    // side, inside the screen's 540.
    for (int i = 0; i < MovieController::kBoxes; ++i) {
        float x = -400.f + 200.f * static_cast<float>(i % 5);
        float y = i < 5 ? 330.f : -60.f;
        eng::Node* b = ui::Centered(boxes, fmt::format("Box{}", i), 150, 123, x, y);
        Picture(b, "Lid", "Sprite/Treasure/Box/small_lid_g4.svg", 150, 54, 0, 34.5f);
        Picture(b, "Base", "Sprite/Treasure/Box/small_base_g4.svg", 150, 75, 0, -24);
        Picture(b, "Upper", "Sprite/Treasure/Box/small_upper.svg", 150, 54, 0, 34.5f);
        eng::Node* light = ui::Centered(b, "TreasureLight", 190, 190, 0, 60);
        ui::AddImage(light, "Sprite/Treasure/Box/treasure_light.svg")->raycastTarget = false;
        Picture(light, "Treasure", "", 120, 120, 0, 0);
        // The text starts just under the box, whose bottom is at -61.5, and ends at -162. For the
        // upper row that is 330 - 162 = 168, still clear of the lower row's lights, which reach up
        // to 95.
        eng::Label* str = Text(b, "StrText", "", 200, 100, 0, -112, 30, eng::Color::White());
        str->bold = true;
        str->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
        b->localScale = {0.3f, 0.3f, 1};
        // Hidden one by one, since a batch may need fewer than ten boxes.
        b->SetActive(false);
        // Just the box's root is kept, so its parts are reached through the node tree. Renaming or
        // reordering the children above can break that.
        m->boxGroupArr[static_cast<size_t>(i)] = b;
    }

    eng::Node* ok = ui::Centered(show, "OkBtn", 360, 120, 0, -760);
    m->okBtn = ui::AddTextButton(ok, "Sprite/UI/btn_green.svg", "확인", 48);
    // Hidden last, once everything is in place. A draw shows it again after its results have been
    // handed to the controller.
    show->SetActive(false);
    return m;
}

}  // namespace bs
