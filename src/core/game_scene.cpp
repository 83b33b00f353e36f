/*
 * Builds the core of the main scene: canvases, managers, top bar, pan labels, shop, pop-ups and
 * the pause and quit screens. GameSceneSteps wraps a list of steps around one shared
 * GameSceneRefs, through which a step hands its nodes and managers to later ones. Order matters:
 * BuildShell hangs its nodes on what BuildCanvases made and reads values that BuildTables loaded.
 * When the tables cannot be loaded, an error screen is built, refs.error is set and the remaining
 * wrapped steps do nothing.
 */
#include "core/game_scene.h"

#include <memory>

#include <fmt/format.h>

#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/pause_game.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "core/shop_controller.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/helpers/text_animation.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/scene.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {

namespace {

// Sorting orders of the canvases: pop-ups over the encyclopedia and the association
// screen (both open pop-ups of their own), the tutorial over the pop-ups, pause and
// quit over everything so they can always be answered.
constexpr int kGuestOrder = 0, kPastryOrder = 10, kFillingOrder = 20, kUserOrder = 30, kDicOrder = 40,
              kAssociationOrder = 50, kPopUpOrder = 60, kTutorialOrder = 70, kSystemOrder = 100;

// ---- the data tables' error screen ------------------------------------------------------------

void BuildErrorScreen(eng::Scene& scene, const std::string& message) {
    // One above kSystemOrder, the highest of the scene's own canvases, so no other screen can
    // cover the message.
    eng::Node* canvas = eng::Canvas::Create(scene, "ErrorCanvas", kSystemOrder + 1);
    eng::Node* back = ui::Stretched(canvas, "Back");
    back->color = eng::Color::FromBytes(0x2B, 0x1A, 0x0C);
    ui::AddImage(back, "");
    eng::Node* title = ui::Centered(canvas, "Title", 960, 120, 0, 260);
    ui::AddLabel(title, "게임 데이터를 읽을 수 없습니다", 56, ui::kCream)->bold = true;
    eng::Node* text = ui::Centered(canvas, "Message", 960, 360, 0, 0);
    ui::AddLabel(text, message, 34, ui::kCream);
    eng::Node* hint = ui::Centered(canvas, "Hint", 960, 160, 0, -300);
    ui::AddLabel(hint, "게임을 다시 설치하거나 assets 폴더의 표를 고친 뒤 다시 시작해 주세요.", 32,
                 ui::kCream);
}

// ---- pieces of the shell ---------------------------------------------------------------------------

// A counter on the top bar: plate, icon at its left end, amount label. Returns the label.
eng::Label* Counter(eng::Node* bar, const std::string& name, const std::string& icon, float x, float y, float w,
                    float h, float iconW, float iconH, int fontSize) {
    eng::Node* plate = ui::Place(bar, name + "Plate", x, y, w, h);
    ui::AddImage(plate, "Sprite/UI/counter_plate.svg");
    // Centres the icon in the plate's height. For the gold counter (y 8, height 64, icon 56) that
    // gives 8 + 4 = 12.
    eng::Node* ic = ui::Place(bar, name + "Icon", x + 4, y + (h - iconH) * 0.5f, iconW, iconH);
    ui::AddImage(ic, icon)->preserveAspect = true;
    // The text starts 8 after the icon's width and ends 14 short of the plate's right end. For
    // gold (x 12, width 260, icon 56) it runs from 76 to 258 on a plate that ends at 272, so the
    // right-aligned digits keep clear of the rim.
    eng::Node* text = ui::Place(bar, name + "Text", x + iconW + 8, y, w - iconW - 22, h);
    // The 0 stands until the game manager loads the wallet and sends the real amounts through the
    // shell.
    eng::Label* l = ui::AddLabel(text, "0", fontSize, eng::Color::White(), eng::TextAnchor::MiddleRight);
    l->bold = true;
    return l;
}

eng::Button* RoundButton(eng::Node* bar, const std::string& name, const std::string& sprite, float x, float y) {
    eng::Node* n = ui::Place(bar, name, x, y, 70, 70);
    return ui::AddButton(n, sprite);
}

eng::Node* Panel(eng::Node* parent, const std::string& name, const std::string& frame, float w, float h,
                 float dy = 0) {
    eng::Node* n = ui::Centered(parent, name, w, h, 0, dy);
    ui::AddImage(n, frame);
    // Panels start hidden, and the builders fill them in that state, so nothing flashes up while
    // the scene is put together.
    n->SetActive(false);
    return n;
}

eng::Label* TextAt(eng::Node* parent, const std::string& name, std::string_view text, float w, float h, float dx,
                   float dy, int size, eng::Color color = ui::kInk) {
    return ui::AddLabel(ui::Centered(parent, name, w, h, dx, dy), text, size, color);
}

eng::Button* TextButtonAt(eng::Node* parent, const std::string& name, const std::string& sprite,
                          std::string_view text, float w, float h, float dx, float dy) {
    return ui::AddTextButton(ui::Centered(parent, name, w, h, dx, dy), sprite, text);
}

// A full-size layer inside a pop-up, hidden at first. The layers of one pop-up cover the same
// space, so whoever opens it has to switch on the one that is wanted.
eng::Node* Area(eng::Node* popUp, const std::string& name) {
    eng::Node* a = ui::Stretched(popUp, name);
    a->SetActive(false);
    return a;
}

void BuildTopBar(GameSceneRefs& refs, UIManager& ui) {
    eng::Node* bar = ui::Place(refs.userCanvas, "TopBar", 0, 0, 1080, 150);
    refs.topBar = bar;
    ui::AddImage(bar, "Sprite/UI/topbar.svg");
    // Its counters change now and then, the clock once a second: kept composed between.
    bar->backdrop = eng::Node::Backdrop::WithChildren;

    // Row one: the three currencies.
    ui.goldText = Counter(bar, "Gold", "Sprite/Icon/gold.svg", 12, 8, 260, 64, 56, 56, 38);
    // Gold keeps its brown (red in debt); a light rim makes it read on the dark plate.
    ui.goldText->GetNode()->AddComponent<eng::Outline>(ui::kCream, eng::Vec2{2, 2});
    ui.gemText = Counter(bar, "Gem", "Sprite/Icon/gem.svg", 282, 8, 220, 64, 45, 56, 38);
    // Nodes are named after the string, so a search by name needs "LoyalText", although the field
    // is royalText.
    ui.royalText = Counter(bar, "Loyal", "Sprite/Icon/royal.svg", 512, 8, 220, 64, 56, 56, 38);
    // Row two: the tickets, the day and the clock.
    ui.goldTicketText = Counter(bar, "GoldTicket", "Sprite/Icon/ticket_gold.svg", 12, 80, 150, 62, 60, 40, 32);
    ui.gemTicketText = Counter(bar, "GemTicket", "Sprite/Icon/ticket_gem.svg", 170, 80, 150, 62, 60, 40, 32);
    ui.lotTicketText = Counter(bar, "LotTicket", "Sprite/Icon/ticket_lottery.svg", 328, 80, 150, 62, 60, 40, 32);

    ui::AddImage(ui::Place(bar, "DayIcon", 490, 85, 52, 52), "Sprite/Icon/day.svg");
    // Day 1 is shown when no open day is stored. BuildShell has finished an interrupted close
    // before this point, so the stored day is already up to date.
    const int day = SaveLoadManager::StoredOpenDay().value_or(1);
    refs.topBarDay = ui::AddLabel(ui::Place(bar, "DayText", 546, 80, 96, 62), fmt::format("{} 일", day), 36,
                                  ui::kCream, eng::TextAnchor::MiddleLeft);
    refs.topBarDay->bold = true;
    ui::AddImage(ui::Place(bar, "ClockIcon", 646, 85, 52, 52), "Sprite/Icon/clock.svg");
    ui.timeText = ui::AddLabel(ui::Place(bar, "TimeText", 702, 80, 120, 62), "", 38, ui::kCream,
                               eng::TextAnchor::MiddleLeft);
    ui.timeText->bold = true;

    // The round buttons at the right end, two rows of two.
    refs.dicBtn = RoundButton(bar, "DicBtn", "Sprite/UI/btn_dic.svg", 914, 4);
    refs.shopBtn = RoundButton(bar, "ShopBtn", "Sprite/UI/btn_shop.svg", 994, 4);
    // Gets its listener in BuildPauseAndQuit, as the shop button does in BuildShopPopUp, because
    // the pop-ups they open are not built yet.
    refs.pauseBtn = RoundButton(bar, "PauseBtn", "Sprite/UI/btn_pause.svg", 914, 76);
    refs.optionBtn = RoundButton(bar, "OptionBtn", "Sprite/UI/btn_options.svg", 994, 76);
    // The screen is looked up when the button is pressed, not now, so it may be built by a later
    // step.
    refs.dicBtn->onClick.AddListener([] { Links::Screens(Screen::Encyclopedia).Open(); });
    refs.optionBtn->onClick.AddListener([] { Links::Screens(Screen::Options).Open(); });
    ui.shop_Btn = refs.shopBtn;
    // The pause button is left out, so whatever is done to the group as a whole does not touch it.
    for (eng::Button* b : {refs.dicBtn, refs.shopBtn, refs.optionBtn}) refs.btnGroup.push_back(b->GetNode());
}

void BuildEffectLabels(GameSceneRefs& refs, UIManager& ui) {
    eng::Node* area = ui::Stretched(refs.safeArea, "TextEffectArea");
    eng::Node* protin = ui::Stretched(area, "ProtinArea");
    eng::Node* dbl = ui::Stretched(area, "DoubleArea");
    // One label per pan, over the pan's place on the grill (three rows of four).
    for (int i = 0; i < 12; ++i) {
        // Column is i % 4 and row is i / 4. Pan 6 stands in column 2, row 1: cx = 40 + 504 + 120 =
        // 664 and cy = 1030 + 296 + 145 = 1471.
        float cx = 40 + 252.f * static_cast<float>(i % 4) + 120, cy = 1030 + 296.f * static_cast<float>(i / 4) + 145;
        // Half the label's width of 240 is taken off cx to centre it on the pan. This label starts
        // 110 above the middle and the second one 40 above, so the two, each 60 high, can show
        // together without overlapping.
        eng::Node* p = ui::Place(protin, fmt::format("ProtinText{}", i), cx - 120, cy - 110, 240, 60);
        ui.textProtinArr[i] = ui::AddLabel(p, "", 40, eng::Color::FromBytes(0xE8, 0x6A, 0x1A));
        ui.textProtinArr[i]->bold = true;
        p->AddComponent<eng::TextAnimation>();
        p->SetActive(false);
        eng::Node* d = ui::Place(dbl, fmt::format("DoubleText{}", i), cx - 120, cy - 40, 240, 60);
        ui.textDoubleArr[i] = ui::AddLabel(d, "", 40, eng::Color::FromBytes(0x3C, 0x9A, 0x3C));
        ui.textDoubleArr[i]->bold = true;
        d->AddComponent<eng::TextAnimation>();
        d->SetActive(false);
    }
}

void BuildTiers(GameSceneRefs& refs, UIManager& ui) {
    // The order of creation is the stacking order: the shop goes into the second tier, the confirm
    // pop-up into the third and the notice into the fourth, so each can open over the one before.
    // BuildPricePopUp relies on these being the canvas's first four children.
    const char* names[4] = {"PopUpParent", "PopUpParent2", "PopUpParent3", "PopUpParent4"};
    const char* backs[4] = {"PopBackGround", "PopBackGround2", "PopBackGround3", "PopBackGround4"};
    eng::Node* tiers[4];
    for (int i = 0; i < 4; ++i) {
        refs.popUpParent[i] = ui::Stretched(refs.popUpCanvas, names[i]);
        // Each tier has a dimmer of its own, made before any pop-up in that tier, so it lies
        // behind them and over the lower tiers.
        tiers[i] = ui::Dimmer(refs.popUpParent[i], backs[i]);
        tiers[i]->SetActive(false);
    }
    // Tier 1 closes the bags when tapped.
    tiers[0]->AddComponent<eng::Button>()->transition = eng::Selectable::Transition::None;
    // The fields count tiers from 1 while the arrays count from 0, so popBackGround2 belongs to
    // popUpParent[1].
    ui.popBackGround = tiers[0];
    ui.popBackGround2 = tiers[1];
    ui.popBackGround3 = tiers[2];
    ui.popBackGround4 = tiers[3];
}

// The shop: a title ribbon, the row of five tabs and under it the content panel
// (the cream box layer, or the royal-coin shop's purple box for the last tab) with
// one content area per tab. The parts fill their tabs in their own steps.
void BuildShopPopUp(GameSceneRefs& refs, UIManager& ui) {
    eng::Node* shop = ui::Centered(refs.popUpParent[1], "ShopPopUp", 960, 1440, 0, -60);
    shop->SetActive(false);
    // It covers the whole stall: the day waits while the player shops.
    shop->AddComponent<TimeCheck>(refs.stall, &ui);
    auto* tabs = shop->AddComponent<ShopController>();
    refs.shopController = tabs;

    tabs->boxLayer = ui::Place(shop, "BoxLayer", 0, 330, 960, 1100);
    ui::AddImage(tabs->boxLayer, "Sprite/Shop/box_layer.svg");
    // Takes exactly the same place as boxLayer, since the two are alternatives for one panel.
    tabs->royalBox = ui::Place(shop, "LoyalBox", 0, 330, 960, 1100);
    ui::AddImage(tabs->royalBox, "Sprite/Shop/loyal_box.svg");

    ui::AddImage(ui::Place(shop, "Header", 160, 0, 640, 130), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Place(shop, "Title", 180, 5, 600, 110), "상점", 56, eng::Color::White())->bold = true;
    eng::Node* close = ui::Place(shop, "CloseBtn", 850, 14, 96, 96);
    // Captures the UIManager by reference, as the other listeners here do, so it must live as long
    // as the buttons.
    ui::AddButton(close, "Sprite/UI/close.svg")->onClick.AddListener([&ui] { ui.CloseShopBtnDown(); });

    // The tabs stand on the panel's top edge; the selected one is the tallest.
    eng::Node* row = ui::Place(shop, "TabGroup", 0, 116, 960, 221);
    // Aligned to the bottom, so tabs of different heights share one base line. The row ends at 116
    // + 221 = 337, which is 7 below the panel's top edge at 330, so the tabs overlap the panel
    // slightly.
    ui::AddHorizontalLayout(row, 2, {}, eng::TextAnchor::LowerCenter);
    const char* icons[ShopController::kTabCount] = {"Sprite/Shop/tabicon_filling.svg", "Sprite/Shop/tabicon0_gold.svg",
                                                    "Sprite/Shop/tabicon1_gift.svg", "Sprite/Shop/tabicon2_ad.svg",
                                                    "Sprite/Shop/tabicon4_royal.svg"};
    // The full icon shows only on the selected tab, so every tab also carries its
    // name and a faded icon.
    const char* captions[ShopController::kTabCount] = {"붕어빵", "보석 환전", "출석 선물", "광고 선물", "로얄 상점"};
    // k is the index for icons, captions, buttons, content areas and refs.shopTabs alike, and
    // ShopController's tab constants count the same way. Moving a tab means changing all of them
    // together.
    for (int k = 0; k < ShopController::kTabCount; ++k) {
        eng::Node* tab = row->AddChild(fmt::format("TabBtn{}", k));
        tab->sizeDelta = tabs->notselectSize;
        eng::Button* btn = ui::AddButton(tab, tabs->tapSprite[0]);
        btn->transition = eng::Selectable::Transition::None;  // the tab's own looks show the press
        eng::Image* dim = ui::AddImage(ui::Centered(tab, "IconDim", 84, 84, 0, 20), icons[k]);
        // The pictures lie over the button, so they must not take the tap that is meant for it;
        // the same goes for the full icon below.
        dim->raycastTarget = false;
        dim->GetNode()->color = eng::Color{1, 1, 1, 0.45f};
        ui::AddImage(ui::Centered(tab, "icon", 120, 120, 0, 12), icons[k])->raycastTarget = false;
        // 30: still 28 or more on a tab drawn smaller than the selected one.
        ui::AddLabel(ui::Pinned(tab, "Caption", 184, 44, {0.5f, 0}, 0, 26), captions[k], 30)->bold = true;
        // k is captured by value: each button needs its own number, and a reference would refer to
        // a loop variable that is gone by the time of the tap.
        btn->onClick.AddListener([tabs, k] { tabs->TabBtnDown(k); });
        tabs->btnArr[k] = btn;

        // Leaves a margin of 20 on every side of the panel: 20 to 940 across its 960, and 350 to
        // 1410 between its edges at 330 and 1430.
        eng::Node* area = ui::Place(shop, fmt::format("Scroll{}", k), 20, 350, 920, 1060);
        tabs->scrollArr[k] = area;
        refs.shopTabs[k] = area;
    }
    // Comes after the loop, so every button and content area is registered when the first tab is
    // chosen.
    tabs->ShowTab(ShopController::kFillingTab);

    ui.shop_PopUp = shop;
    refs.shopBtn->onClick.AddListener([&ui] { ui.OpenShopBtnDown(); });
}

void BuildPricePopUp(GameSceneRefs& refs, UIManager& ui) {
    eng::Node* back = ui::Dimmer(refs.popUpCanvas, "TutBack");
    back->SetActive(false);
    eng::Node* pop = Panel(refs.popUpCanvas, "PricePop", "Sprite/UI/popup_small.svg", 800, 640);
    // Read before business day 1 begins: its clock waits.
    pop->AddComponent<TimeCheck>(refs.stall, &ui);
    TextAt(pop, "Title", "붕어빵 가격", 700, 90, 0, 240, 50)->bold = true;
    // Read once while the scene is built, so the tables must be loaded by then. The text uses
    // entries 0 to 2, from the worst baking to the best; the line for the unchanged price has no
    // entry here.
    const auto& f = DataBaseManager::Values().PastryPrice;
    // The g format drops trailing zeros, so 1.5 reads "1.5" and 2.0 reads "2".
    auto factor = [](float v) { return fmt::format("{:g}", v); };
    TextAt(pop, "Text",
           "잘 구울수록 비싸게 팔려요!\n\n황금빛으로 완벽하게: 값의 ×" + factor(f[2]) + "\n알맞게 노릇하게: 값 그대로\n조금 덜 익거나 조금 타면: ×" +
               factor(f[1]) + "\n많이 덜 익거나 새까맣게 타면: ×" + factor(f[0]),
           720, 330, 0, 10, 36);
    TextButtonAt(pop, "CloseBtn", "Sprite/UI/btn_green.svg", "확인", 360, 120, 0, -230)
        ->onClick.AddListener([&ui] { ui.ClosePricePop(); });
    // Under the confirm and notice groups, so a notice still shows over the price pop-up.
    back->SetSiblingIndex(2);
    // The children now run: tier 1, tier 2, dimmer, price pop-up, tier 3, tier 4. The dimmer has
    // to be moved first; done the other way round, its insertion at 2 would push the pop-up to 4,
    // over the confirm group.
    pop->SetSiblingIndex(3);
    ui.tutBack = back;
    ui.pricePop = pop;
}

void BuildJudgePopUp(GameSceneRefs& refs, UIManager& ui) {
    // One confirm pop-up serves several questions: each has its own area, while the frame and the
    // two buttons are shared.
    eng::Node* pop = Panel(refs.popUpParent[2], "JudgePopUp", "Sprite/UI/popup_small.svg", 800, 560);
    ui.judgePopUp = pop;

    eng::Node* filling = Area(pop, "MatArea");
    TextAt(filling, "NameText", "", 700, 80, 0, 170, 46)->bold = true;
    TextAt(filling, "PriceText", "", 500, 70, 0, 90, 40);
    TextAt(filling, "QuestionText", "구매하시겠습니까?", 700, 70, 0, 0, 40);
    // Hidden on its own as well, so switching the area on does not bring it up; it has to be
    // activated separately when it is wanted.
    TextAt(filling, "PriceChangeText", "", 700, 60, 0, 40, 32)->GetNode()->SetActive(false);
    ui.judge_fillingArea = filling;

    eng::Node* draw = Area(pop, "GambleArea");
    TextAt(draw, "NameText", "", 700, 80, 0, 170, 46)->bold = true;
    // Entry 0 of iconArr is used as the gold picture and entry 1 as the gem picture, so the array
    // must be filled in that order before this runs.
    ui::AddImage(ui::Centered(draw, "Icon", 65, 73, -170, 90), ui.iconArr[0])->preserveAspect = true;
    TextAt(draw, "PriceText", "", 420, 70, 30, 90, 40);
    TextAt(draw, "QuestionText", "진행하시겠습니까?", 700, 70, 0, 0, 40);
    ui.judge_drawArea = draw;

    eng::Node* ad = Area(pop, "ADArea");
    TextAt(ad, "Text", "광고를 보고 무료로\n뽑기를 하시겠습니까?", 700, 200, 0, 100, 42);
    ui.judge_ADArea = ad;

    eng::Node* shop = Area(pop, "ShopArea");
    ui::AddImage(ui::Centered(shop, "GemIcon", 45, 56, -250, 130), ui.iconArr[1]);
    TextAt(shop, "GemText", "", 200, 70, -120, 130, 42);
    TextAt(shop, "Arrow", "→", 60, 70, 0, 130, 42);
    ui::AddImage(ui::Centered(shop, "GoldIcon", 56, 56, 80, 130), ui.iconArr[0]);
    TextAt(shop, "GoldText", "", 220, 70, 220, 130, 42);
    TextAt(shop, "QuestionText", "교환하시겠습니까?", 700, 70, 0, 20, 40);
    ui.judge_shopArea = shop;

    ui.judge_LottoArea = Area(pop, "LottoArea");

    // No listener is added here, since what "yes" means depends on the question being asked. The
    // button is handed to the UIManager instead, while "no" has a single meaning and is wired at
    // once.
    ui.judge_OkBtn = TextButtonAt(pop, "YesBtn", "Sprite/UI/btn_green_small.svg", "예", 220, 96, -140, -190);
    TextButtonAt(pop, "NoBtn", "Sprite/UI/btn_red_small.svg", "아니오", 220, 96, 140, -190)
        ->onClick.AddListener([&ui] { ui.CloseJudgePopUp(); });
}

void BuildNotice(GameSceneRefs& refs, UIManager& ui) {
    // In the last tier, so a notice can appear over an open shop or confirm pop-up.
    eng::Node* pop = Panel(refs.popUpParent[3], "NoticePopUp", "Sprite/UI/popup_notice.svg", 760, 220);
    ui.noticeText = TextAt(pop, "Text", "", 700, 180, 0, 0, 42);
    ui.noticePopUp = pop;
}

void BuildPauseAndQuit(GameSceneRefs& refs, GameManager& gm) {
    eng::Node* pause = ui::Stretched(refs.systemCanvas, "PausePopUp");
    // Made before the panel, so it darkens the game behind without covering the panel.
    ui::Dimmer(pause, "Back");
    eng::Node* panel = ui::Centered(pause, "Panel", 800, 560);
    ui::AddImage(panel, "Sprite/UI/popup_small.svg");
    TextAt(panel, "Title", "일시 정지", 700, 100, 0, 150, 56)->bold = true;
    eng::Button* resume = TextButtonAt(panel, "ResumeBtn", "Sprite/UI/btn_green.svg", "계속하기", 360, 120, 0, -120);
    pause->SetActive(false);
    refs.resumeBtn = resume->GetNode();

    // Sits on the pause button's node and not on the pop-up, which is inactive except during a
    // pause.
    auto* pg = refs.pauseBtn->GetNode()->AddComponent<PauseGame>();
    pg->popUp = pause;
    // A plain pointer into the stall, so the stall must outlive this component. It is the same
    // clock that GameManager::Clock() returns.
    pg->clock = &refs.stall->clock;
    pg->fillingCanvas = refs.fillingCanvas;
    refs.pauseGame = pg;
    refs.pauseBtn->onClick.AddListener([pg] { pg->PauseToGame(); });
    resume->onClick.AddListener([pg] { pg->ResumeToGame(); });

    // Created after the pause pop-up on the same canvas, so it lies above it when the back key is
    // pressed twice during a pause.
    eng::Node* quit = ui::Stretched(refs.systemCanvas, "QuitPopUp");
    ui::Dimmer(quit, "Back");
    eng::Node* q = ui::Centered(quit, "Panel", 800, 560);
    ui::AddImage(q, "Sprite/UI/popup_small.svg");
    TextAt(q, "Text", "게임을 종료하시겠습니까?", 700, 200, 0, 80, 46);
    TextButtonAt(q, "YesBtn", "Sprite/UI/btn_green_small.svg", "예", 220, 96, -140, -160)
        ->onClick.AddListener([&gm] { gm.YesBtnDown(); });
    TextButtonAt(q, "NoBtn", "Sprite/UI/btn_red_small.svg", "아니오", 220, 96, 140, -160)
        ->onClick.AddListener([&gm] { gm.NoBtnDown(); });
    quit->SetActive(false);
    // Handed over hidden: Update ignores the back key while this node is active, so an active one
    // would block the double press from the start.
    gm.quitPopUp = quit;
}

}  // namespace

// ---- the core steps ---------------------------------------------------------------------------

bool LoadTablesOrShowError(eng::Scene& scene) {
    std::optional<std::string> error = DataBaseManager::Load();
    if (!error) return true;
    eng::Log("the game cannot start: {}", *error);
    // The message is kept on the scene as well as shown, which lets BuildTables pick it up through
    // StartError().
    scene.SetStartError(*error);
    BuildErrorScreen(scene, *error);
    return false;
}

void BuildTables(eng::Scene& scene, GameSceneRefs& refs) {
    // Setting refs.error is what stops the later steps; without it they would go on to read tables
    // that did not load.
    if (!LoadTablesOrShowError(scene)) refs.error = scene.StartError();
}

void BuildCanvases(eng::Scene& scene, GameSceneRefs& refs) {
    refs.guestCanvas = eng::Canvas::Create(scene, "GuestCanvas", kGuestOrder);
    refs.pastryCanvas = eng::Canvas::Create(scene, "BurnCanvas", kPastryOrder);
    refs.fillingCanvas = eng::Canvas::Create(scene, "MatCanvas", kFillingOrder);
    refs.userCanvas = eng::Canvas::Create(scene, "UserCanvas", kUserOrder);
    refs.dicCanvas = eng::Canvas::Create(scene, "DicCanvas", kDicOrder);
    refs.associationCanvas = eng::Canvas::Create(scene, "AssoCanvas", kAssociationOrder);
    refs.popUpCanvas = eng::Canvas::Create(scene, "PopUpCanvas", kPopUpOrder);
    refs.tutorialCanvas = eng::Canvas::Create(scene, "TutorialCanvas", kTutorialOrder);
    refs.systemCanvas = eng::Canvas::Create(scene, "SystemCanvas", kSystemOrder);
    // Part of the user canvas (order 30), so the pan labels placed in it show over the pastry
    // canvas (10) but under the encyclopedia and the pop-ups.
    refs.safeArea = ui::Stretched(refs.userCanvas, "SafeArea");
    // Hangs from the scene's root and not from a canvas, since the managers have nothing of their
    // own to draw.
    refs.managers = scene.Root()->AddChild("Managers");
}

void BuildShell(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    // Before anything is read: a day's close cut short by a kill is finished first.
    SaveLoadManager::FinishInterruptedClose();
    // Before any manager reads its first-run key: lost preferences must not turn
    // saved progress into a new game.
    SaveLoadManager::RebuildKeysFromRecords();
    // Made before the GameManager, whose constructor takes it and whose Start applies the mute
    // choices and plays the music through it.
    refs.soundManager = refs.managers->AddChild("SoundManager")->AddComponent<SoundManager>();
    refs.gameManager = refs.managers->AddChild("GameManager")->AddComponent<GameManager>(refs.stall, refs.soundManager);
    refs.uiManager = refs.managers->AddChild("UIManager")->AddComponent<UIManager>();
    // Points at the wallet in the shared stall, the same one the GameManager listens to, so a
    // change made through either is shown and saved.
    refs.uiManager->wallet = &refs.stall->wallet;
    UIManager& ui = *refs.uiManager;
    // Must be set before the GameManager's Start: while the shell is null, Show skips the counters
    // and the loaded amounts would not appear.
    refs.gameManager->shell = &ui;
    ui.fillingCanvas = refs.fillingCanvas;

    // The top bar comes first because the shop and pause builders attach listeners to its buttons.
    // The tiers must exist before the shop, confirm and notice pop-ups, which are placed inside
    // them.
    BuildTopBar(refs, ui);
    BuildEffectLabels(refs, ui);
    BuildTiers(refs, ui);
    BuildShopPopUp(refs, ui);
    BuildPricePopUp(refs, ui);
    BuildJudgePopUp(refs, ui);
    BuildNotice(refs, ui);
    BuildPauseAndQuit(refs, *refs.gameManager);
}

// ---- the list ----------------------------------------------------------------------------------

std::vector<eng::SceneBuildStep> GameSceneSteps(std::vector<GameSceneStep> list) {
    // Every wrapped step holds a share of this one object, so it stays alive as long as any of the
    // steps does, and what one step writes the next can read.
    auto refs = std::make_shared<GameSceneRefs>();
    std::vector<eng::SceneBuildStep> steps;
    for (auto& step : list) {
        steps.push_back([refs, step = std::move(step)](eng::Scene& scene) {
            // Tested when the step runs, not when the list is made, because the error can only be
            // known once the table step has run.
            if (refs->error) return;
            step(scene, *refs);
        });
    }
    return steps;
}

}  // namespace bs
