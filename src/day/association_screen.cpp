// The association screen's layout: a book on the association canvas with three
// pages, bookmark tabs at its right edge, the day's name on a ribbon and the start
// button at its foot.

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/links/links.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "day/day_graph.h"
#include "grill/pastry_manager.h"
#include "grill/select_filling_num_controller.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask.h"

namespace bs {

namespace {

// The book is drawn at 86 % of its picture so the tabs fit beside it.
constexpr float kBookW = 860, kBookH = 1221;
// Offsets from the canvas centre, with y upwards: the book's middle sits 60 to the left and 20
// down, so its right edge is at -60 + 430 = 370 and the tabs have room beyond it.
constexpr float kBookX = -60, kBookY = -20;
constexpr float kPageW = 774, kPageH = 1118;

const eng::Color kTitle = eng::Color::FromBytes(0x54, 0x34, 0x30);
const eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);

eng::Label* Text(eng::Node* parent, const std::string& name, std::string_view text, float w, float h, float dx,
                 float dy, int size, eng::Color color = ui::kInk) {
    return ui::AddLabel(ui::Centered(parent, name, w, h, dx, dy), text, size, color);
}

// Makes a titled page without its own content. The caller then fills it, adds DelayHit and appends
// its AssociationPage to the page manager, in that order.
eng::Node* Page(eng::Node* book, const std::string& name, const std::string& title) {
    // Pages turn about their left edge, the book's spine.
    eng::Node* page = book->AddChild(name);
    page->SetAnchor({0.5f, 0.5f});
    page->pivot = {0, 0.5f};
    page->sizeDelta = {kPageW, kPageH};
    // The pivot is the left edge, so x places the spine and not the middle: -387 - 4 = -391, which
    // spreads the page from -391 to 383 around the holder's centre.
    page->anchoredPosition = {-kPageW * 0.5f - 4, -4};
    ui::AddImage(page, "Sprite/Asso/page.svg");
    page->AddComponent<AssociationPage>();
    Text(page, "Title", title, 600, 90, 0, 480, 54, kTitle)->bold = true;
    return page;
}

// Touches on a turning page are caught here; added last so it lies over the page.
void DelayHit(eng::Node* page) {
    // Covers the whole page but starts inactive, because an active one would take the touches
    // meant for the page's own buttons.
    eng::Node* hit = ui::Stretched(page, "DelayHit");
    hit->color = eng::Color::Clear();
    ui::AddImage(hit, "");
    hit->SetActive(false);
}

// Fills the first page and hands the controller the selector and the two arrow buttons.
// ctrl.pastryMgr has to be set before the call, because the pointer is copied into the selector
// here and a later change would not reach it.
void BuildFirstPage(eng::Node* page, AssociationPopUpController& ctrl, const std::shared_ptr<model::Stall>& stall) {
    // The association's notice board.
    eng::Node* notice = ui::Centered(page, "Notice", 680, 340, 0, 230);
    ui::AddImage(notice, "Sprite/UI/panel_inner.svg");
    auto* board = notice->AddComponent<AssociationNoticeBoard>();
    board->stall = stall;
    board->head = Text(notice, "Head", AssociationNoticeBoard::kHead, 600, 70, 0, 118, 42, kTitle);
    board->head->bold = true;
    board->body = Text(notice, "Body", AssociationNoticeBoard::kBody, 620, 220, 0, -40, 34, kSoft);
    board->seal = ui::Centered(notice, "HardSeal", 96, 96, -250, 118);
    ui::AddImage(board->seal, "Sprite/Skill/hard_seal.svg");
    board->seal->SetActive(false);

    // The day's filling-count choice.
    eng::Node* select = ui::Centered(page, "MatSelect", 700, 420, 0, -170);
    eng::Node* group = ui::Stretched(select, "MatSelectGroup");
    Text(group, "Head", "오늘 판매할 재료 수", 600, 70, 0, 170, 42, kTitle)->bold = true;
    eng::Node* box = ui::Centered(group, "Box", 200, 110, 0, 60);
    ui::AddImage(box, "Sprite/UI/num_plate.svg");
    Text(box, "NumText", "3", 180, 100, 0, 0, 60, eng::Color::White())->bold = true;
    auto* selector = select->AddComponent<SelectFillingNumController>();
    selector->pastryMgr = ctrl.pastryMgr;
    ctrl.selectFillingNumCtrl = selector;
    // The link runs both ways: the selector knows the manager and the manager the selector.
    // Without a manager the selector's own pointer simply stays null.
    if (ctrl.pastryMgr) ctrl.pastryMgr->SetCountChoice(selector);
    eng::Node* left = ui::Centered(group, "LeftBtn", 96, 96, -190, 60);
    ctrl.fillingCountArrows[0] = ui::AddButton(left, "Sprite/UI/arrow_left.svg");
    ctrl.fillingCountArrows[0]->onClick.AddListener([selector] {
        Sfx("UIButton");
        selector->LeftBtnDown();
    });
    eng::Node* right = ui::Centered(group, "RightBtn", 96, 96, 190, 60);
    ctrl.fillingCountArrows[1] = ui::AddButton(right, "Sprite/UI/arrow_right.svg");
    ctrl.fillingCountArrows[1]->onClick.AddListener([selector] {
        Sfx("UIButton");
        selector->RightBtnDown();
    });
    Text(group, "BonusText", "순수익 골드 -20%", 600, 70, 0, -50, 42, eng::Color::FromBytes(0x3C, 0x8A, 0x2C))->bold =
        true;
    // Mode covers the place of BonusText: it spans -165 to -15 and BonusText -85 to -15. Both are
    // switched off below, so neither shows at first.
    eng::Node* mode = ui::Centered(group, "Mode", 640, 150, 0, -90);
    Text(mode, "MatNumText", "재료를 다섯 가지 모으면\n판매할 재료 수를 고를 수 있어요!", 640, 140, 0, 0, 34, kSoft);
    Text(mode, "HardCoreText", "하드코어 모드에서는\n판매할 재료 수를 고를 수 없어요!", 640, 140, 0, 0, 34,
         eng::Color::FromBytes(0xC0, 0x3A, 0x30));
    // The two explanations lie on the same spot. Only this one is switched off itself, so
    // activating Mode alone brings up the text about collecting ingredients.
    mode->Find("HardCoreText")->SetActive(false);
    mode->SetActive(false);
    group->Find("BonusText")->SetActive(false);

    Text(page, "Hint", "준비가 되면 아래의 영업 시작을 눌러 주세요.", 680, 60, 0, -470, 30, kSoft);
}

struct Facility {
    const char* hitName;
    const char* picName;
    const char* sprite;
    const char* label;
};
// A row's position is the facility's index in kFacilityScreens, in the BtnHitBox and pictures
// arrays and in the two tests for i == 3 that pick out the lottery. Moving a row means changing
// those as well.
constexpr Facility kFacilities[Page2Manager::SIZE] = {
    {"Gamble", "GambleBtn", "Sprite/Asso/facility0.svg", "뽑기"},
    {"Shop", "ShopBtn", "Sprite/Asso/facility1.svg", "상점"},
    {"Info", "InfoBtn", "Sprite/Asso/facility2.svg", "정보"},
    {"Lotto", "LottoBtn", "Sprite/Lotto/asso_btn_on.svg", "복권"},
    {"Bank", "BankBtn", "Sprite/Asso/facility4.svg", "은행"},
};

// What each facility of the carousel opens, in carousel order. A screen that is not
// built opens nothing. The information booth is where the stall learns its skills;
// the encyclopedia opens from the top bar.
constexpr Screen kFacilityScreens[Page2Manager::SIZE] = {Screen::Draw, Screen::Shop, Screen::Skills,
                                                         Screen::Lottery, Screen::Bank};

// Fills the second page with two layers that share one index: fixed touch areas on the backdrop
// and, above them, a strip of pictures. Every facility's touch area lies in the middle, so the
// active one has to match the picture standing there; at the start both are facility 0.
void BuildSecondPage(eng::Node* page, AssociationPopUpController& ctrl) {
    auto* p2 = page->AddComponent<Page2Manager>();
    ctrl.carousel = p2;

    // The cat and what it says about the facility in the middle.
    eng::Node* cat = ui::Centered(page, "Cat", 300, 323, -210, 300);
    ui::AddImage(cat, "Sprite/Asso/Cat.svg")->preserveAspect = true;
    eng::Node* bubble = ui::Centered(page, "SpeechBubble", 420, 220, 150, 320);
    ui::AddImage(bubble, "Sprite/UI/speech_bubble_small.svg");
    p2->speechText = Text(bubble, "Text", Page2Manager::kLines[0], 370, 150, 0, 20, 32);

    // The carousel: the backdrop with one touch area per facility, and over it the
    // strip of facility pictures seen through a window.
    const float viewW = 700, viewH = 300, slotW = 220;
    // (700 - 220) / 2 = 240 of empty strip at each end lets the first and the last picture reach
    // the middle of the window.
    const float pad = (viewW - slotW) * 0.5f;
    eng::Node* back = ui::Centered(page, "BtnImage", 720, 317, 0, -80);
    p2->BtnImage = ui::AddImage(back, "Sprite/Asso/carousel_bg.svg");
    p2->BtnRect = back;
    for (int i = 0; i < Page2Manager::SIZE; ++i) {
        // All the facilities' touch areas are centred on one spot with the size of one slot, 220
        // by 300, so only one should be active at a time.
        eng::Node* hit = ui::Centered(back, kFacilities[i].hitName, slotW, viewH);
        ui::AddHitBox(hit)->onClick.AddListener([i] {
            Sfx("UIButton");
            Links::Screens(kFacilityScreens[i]).Open();
        });
        hit->SetActive(i == 0);
        p2->BtnHitBox[static_cast<size_t>(i)] = hit;
        if (i == 3) ctrl.lottoHitBox = hit->GetComponent<eng::Button>();
    }

    // The neighbours beside the middle one: a tap brings one to the middle.
    for (int side : {-1, 1}) {
        // Each side area is 240 wide and centred 230 from the middle, so it runs from 110, the
        // edge of the middle touch area, to 350, the edge of the window, without overlap.
        eng::Node* hit = ui::Centered(back, side < 0 ? "PrevHitBox" : "NextHitBox", (viewW - slotW) * 0.5f, viewH,
                                      static_cast<float>(side) * (slotW + (viewW - slotW) * 0.5f) * 0.5f);
        ui::AddHitBox(hit)->onClick.AddListener([p2, side] { p2->TapSide(side); });
        (side < 0 ? p2->prevHitBox : p2->nextHitBox) = hit;
    }

    eng::Node* scroll = ui::Centered(page, "Scroll", viewW, viewH, 0, -80);
    eng::Node* panel = ui::Stretched(scroll, "ScrollPanel");
    panel->AddComponent<eng::RectMask>();
    eng::Node* strip = panel->AddChild("LayOutGroup");
    // Anchored and pivoted at the window's left edge, the strip shows picture 0 in the middle at x
    // = 0, and picture i at x = -220 * i.
    strip->SetAnchor({0, 0.5f});
    strip->pivot = {0, 0.5f};
    strip->sizeDelta = {pad * 2 + slotW * Page2Manager::SIZE, viewH};
    strip->anchoredPosition = {0, 0};
    p2->content = strip;
    // The travel from the first picture to the last: 220 * 4 = 880, which equals the strip's width
    // of 1580 less the window's 700.
    p2->contentRange = slotW * (Page2Manager::SIZE - 1);
    for (int i = 0; i < Page2Manager::SIZE; ++i) {
        eng::Node* pic = strip->AddChild(kFacilities[i].picName);
        pic->SetAnchor({0, 0.5f});
        pic->sizeDelta = {200, 200};
        // Picture 0 stands at 240 + 110 = 350, the middle of the window, and picture 4 at 1230,
        // which a shift of -880 brings to 350. The 20 upwards makes room for the name below.
        pic->anchoredPosition = {pad + slotW * (static_cast<float>(i) + 0.5f), 20};
        // The pictures let touches through to the touch areas under them.
        eng::Image* img = ui::AddImage(pic, kFacilities[i].sprite);
        img->raycastTarget = false;
        img->preserveAspect = true;
        eng::Node* name = ui::Centered(pic, "Name", 200, 50, 0, -125);
        eng::Node* plate = ui::Centered(name, "Plate", 150, 50, 0, 0);
        ui::AddImage(plate, "Sprite/UI/name_plate.svg")->raycastTarget = false;
        ui::AddLabel(ui::Stretched(name, "Text"), kFacilities[i].label, 32, eng::Color::White())->bold = true;
        p2->pictures[static_cast<size_t>(i)] = pic;
        if (i == 3) {
            ctrl.lottoImage = img;
            eng::Node* sold = ui::Centered(pic, "SoldOutText", 200, 80, 0, 0);
            ui::AddImage(sold, "Sprite/UI/soldout_stamp.svg")->raycastTarget = false;
            ui::AddLabel(ui::Stretched(sold, "Text"), "매진", 36, eng::Color::FromBytes(0xC0, 0x3A, 0x30))->bold = true;
            sold->SetActive(false);
            ctrl.lottoSoldOut = sold;
        }
    }

    eng::Scrollbar* sb = ui::AddScrollbar(ui::Centered(page, "Scrollbar", 600, 24, 0, -275), "Sprite/UI/bar_bg.svg",
                                          "Sprite/UI/bar_fill.svg", eng::SlideDirection::LeftToRight);
    // The bar only shows a position: it takes no input, and without a transition it gets no
    // disabled look either. Its handle covers 1 / 5 of the length.
    sb->transition = eng::Selectable::Transition::None;
    sb->SetSize(1.f / Page2Manager::SIZE);
    sb->SetInteractable(false);
    p2->scrollbar = sb;

    Text(page, "Hint", "좌우로 밀어서 시설을 골라 보세요", 680, 60, 0, -350, 32, kSoft);
}

void BuildThirdPage(eng::Node* page, DayGraph* graph) {
    auto* ledger = page->AddComponent<AssociationLedgerPage>();
    ledger->graph = graph;
    Text(page, "Head", "최근 일주일의 순수익", 680, 60, 0, 380, 36, kSoft);
    for (int k = 0; k < 7; ++k) {
        eng::Node* row = ui::Centered(page, fmt::format("Row{}", k), 640, 90, 0, 270.f - 100.f * static_cast<float>(k));
        eng::Node* plate = ui::Stretched(row, "Plate");
        ui::AddImage(plate, "Sprite/UI/panel_inner.svg");
        eng::Label* l = ui::AddLabel(ui::Stretched(row, "Text"), "", 38, kTitle);
        l->bold = true;
        ledger->rows[static_cast<size_t>(k)] = l;
        // Rows start hidden while emptyText stays active, so the page reads as having no record
        // until it is filled.
        row->SetActive(false);
    }
    ledger->emptyText = Text(page, "EmptyText", "아직 기록이 없어요.\n첫 영업을 마치면 여기에 적혀요!", 640, 160, 0,
                             100, 36, kSoft);
}

// One bookmark tab more, under the last one, turning to the page of its place.
void AddTab(eng::Node* pop, const std::string& label) {
    // The pop-up must already carry both managers and the child TapGroup, since all three are used
    // right away.
    auto* association = pop->GetComponent<AssociationManager>();
    auto* tabs = pop->GetComponent<AssociationTapBtnManager>();
    eng::Node* tabGroup = pop->Find("TapGroup");
    // The count before adding gives both name and place: the third tab is TapBtn2 at y = -340. Tab
    // i belongs to page i because pages and tabs are appended in the same order.
    const int i = static_cast<int>(tabs->association_tapBtnArr.size());
    eng::Node* tab = tabGroup->AddChild(fmt::format("TapBtn{}", i));
    tab->SetAnchor({0, 1});
    tab->pivot = {0, 1};
    tab->sizeDelta = {137, 153};
    tab->anchoredPosition = {0, -170.f * static_cast<float>(i)};
    eng::Button* btn = ui::AddButton(tab, "Sprite/Asso/tab_off.svg");
    btn->transition = eng::Selectable::Transition::None;
    eng::Node* text = ui::Stretched(tab, "Text");
    text->Stretch(14, 0, 0, 0);
    ui::AddLabel(text, label, 50, kSoft)->SetContext("bookmark");  // a word short enough for the tab
    text->GetComponent<eng::Label>()->bold = true;
    text->AddComponent<eng::Outline>(eng::Color::White(), eng::Vec2{2, 2});
    text->AddComponent<eng::Outline>(eng::Color::FromBytes(0xF3, 0xDF, 0xBE), eng::Vec2{4, 4});
    auto* tb = tab->AddComponent<AssociationTapBtn>();
    tabs->association_tapBtnArr.push_back(tb);
    btn->onClick.AddListener([tb, association] { tb->TapBtnEvent(association); });
}

}  // namespace

// Builds the screen from the parts already in refs, so the canvas, stall and managers must be set
// there first. The controller is made before the pages because their builders write into it. The
// controller, pop-up parent and book go back into refs, the book for AddAssociationPage to find.
void BuildAssociationScreen(GameSceneRefs& refs, DayGraph* graph) {
    auto* ctrl = refs.managers->AddChild("AssoPopUpController")->AddComponent<AssociationPopUpController>(refs.stall);
    refs.association = ctrl;
    ctrl->fillingCanvas = refs.fillingCanvas;
    ctrl->dayMgr = refs.dayManager;
    ctrl->pastryMgr = refs.pastryManager;
    ctrl->guestMgr = refs.guestManager;

    eng::Node* parent = ui::Stretched(refs.associationCanvas, "PopUpParent");
    refs.associationPopUpParent = parent;
    // Added before the book, so the dimming lies behind it.
    eng::Node* back = ui::Dimmer(parent, "PopUpBackGround");
    back->SetActive(false);
    ctrl->association_Back = back;

    // The pop-up is the book; its children draw in order, pages first.
    eng::Node* pop = ui::Centered(parent, "AssoPopUp", kBookW, kBookH, kBookX, kBookY);
    refs.associationBook = pop;
    ui::AddImage(pop, "Sprite/Asso/book.svg");
    auto* pages = pop->AddComponent<AssociationPageManager>();
    auto* tabs = pop->AddComponent<AssociationTapBtnManager>();
    auto* association = pop->AddComponent<AssociationManager>();
    association->associationPageMgr = pages;
    association->dayMgr = refs.dayManager;
    association->associationTapBtnMgr = tabs;
    ctrl->association_PopUp = pop;
    ctrl->pages = pages;
    ctrl->tabs = tabs;
    // The shell learns of the screen before anything starts, so the day clock waits
    // for this screen to open the first day.
    if (refs.uiManager) refs.uiManager->SetAssociationPopUp(pop);

    // The pages share one holder, so a turning page can be laid on top of the others
    // without covering the tabs.
    eng::Node* holder = ui::Stretched(pop, "Pages");
    eng::Node* first = Page(holder, "FirstPage", "영업 준비");
    BuildFirstPage(first, *ctrl, refs.stall);
    eng::Node* second = Page(holder, "SecondPage", "협회 시설");
    BuildSecondPage(second, *ctrl);
    eng::Node* third = Page(holder, "ThirdPage", "영업 장부");
    BuildThirdPage(third, graph);
    for (eng::Node* page : {first, second, third}) {
        DelayHit(page);
        pages->association_pageArr.push_back(page->GetComponent<AssociationPage>());
    }
    pages->AssociationPagesInit();

    // Bookmark tabs on the right edge; they grow outwards when active.
    ui::Centered(pop, "TapGroup", 160, 600, kBookW * 0.5f - 14, 300);
    const char* tabNames[3] = {"영업", "시설", "장부"};
    // Same order as the pages above: tab 0 goes with the first page and tab 2 with the ledger.
    // TapGroup has to exist by now, as AddTab finds it by name.
    for (int i = 0; i < 3; ++i) AddTab(pop, tabNames[i]);
    tabs->AssociationTapBtnsInit();

    // The coming day on a ribbon across the top of the book.
    eng::Node* ribbon = ui::Centered(pop, "DayRibbon", 560, 114, 0, kBookH * 0.5f + 10);
    ui::AddImage(ribbon, "Sprite/UI/popup_header.svg");
    association->dayText = Text(ribbon, "DayText", "D + 1", 500, 100, 0, 4, 60, eng::Color::White());
    association->dayText->bold = true;
    association->dayText->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});

    eng::Node* exit = ui::Centered(pop, "ExitBtn", 400, 130, 0, -kBookH * 0.5f + 10);
    ctrl->association_ExitBtn = ui::AddTextButton(exit, "Sprite/UI/btn_orange.svg", "영업 시작!", 52);

    pop->SetActive(false);
}

// Adds one more page and tab to a book that BuildAssociationScreen has built, and returns the
// page, or null when the book or one of its parts is not there. The first addition becomes page 3,
// with TapBtn3 at y = -510.
eng::Node* AddAssociationPage(GameSceneRefs& refs, const std::string& name, const std::string& title,
                              const std::string& tabLabel, const std::function<void(eng::Node*)>& fill) {
    eng::Node* pop = refs.associationBook;
    eng::Node* holder = pop ? pop->Find("Pages") : nullptr;
    auto* pages = pop ? pop->GetComponent<AssociationPageManager>() : nullptr;
    auto* tabs = pop ? pop->GetComponent<AssociationTapBtnManager>() : nullptr;
    // Tested before anything is created, so a failed call leaves the book as it was.
    if (!holder || !pages || !tabs) return nullptr;
    eng::Node* page = Page(holder, name, title);
    // fill runs before DelayHit, so that whatever it adds stays under the touch catcher. An empty
    // function leaves the page with its title only.
    if (fill) fill(page);
    DelayHit(page);
    pages->association_pageArr.push_back(page->GetComponent<AssociationPage>());
    // Both Init calls come after the append, so that they run with the new page and tab in the
    // arrays.
    pages->AssociationPagesInit();
    AddTab(pop, tabLabel);
    tabs->AssociationTapBtnsInit();
    return page;
}

}  // namespace bs
