// The filling list, the upgrade pop-up and its result pop-up.

#include "upgrades/upgrades_screen.h"

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/vertical_layout_group.h"
#include "upgrades/buy_filling_btn.h"
#include "upgrades/buy_filling_btn_manager.h"
#include "upgrades/filling_upgrade_manager.h"

namespace bs {

namespace {

const eng::Color kGreen = eng::Color::FromBytes(0x3C, 0x8A, 0x2E);
const eng::Color kPriceInk = eng::Color::FromBytes(0xC2, 0x77, 0x3D);

eng::Label* LabelIn(eng::Node* parent, std::string name, float x, float y, float w, float h, std::string_view text,
                    int size, eng::Color color = ui::kInk, eng::TextAnchor anchor = eng::TextAnchor::MiddleLeft) {
    return ui::AddLabel(ui::Place(parent, std::move(name), x, y, w, h), text, size, color, anchor);
}

// A picture is decoration: with raycastTarget off it does not take a touch meant for the button,
// toggle or list it lies on.
eng::Image* Picture(eng::Node* parent, std::string name, float x, float y, float w, float h, std::string sprite) {
    eng::Image* img = ui::AddImage(ui::Place(parent, std::move(name), x, y, w, h), std::move(sprite));
    img->raycastTarget = false;
    return img;
}

// ---- the list ---------------------------------------------------------------------------------

// One card, laid out as a filling not owned; BuyFillingInit gives it its look.
BuyFillingBtn* BuildCard(eng::Node* list, int k) {
    eng::Node* card = list->AddChild(fmt::format("BuyMatBtn{}", k));
    card->sizeDelta = {860, 210};
    // The card's picture does not take touches: its "HitBox" does, until the filling
    // is at its highest level, and a touch elsewhere scrolls the list.
    ui::AddImage(card, "Sprite/Upgrade/mat_card.svg")->raycastTarget = false;

    // Children are drawn in the order they are added, so the shadow comes before the filling's
    // picture and the lock after it. The lock shares the picture's centre: 41 + 130 / 2 and 66 +
    // 80 / 2 are both 106 across, 40 + 65 and 57 + 48 both 105 down.
    Picture(card, "Shadow", 46, 146, 130, 36, "Sprite/Upgrade/mat_shadow.svg");
    eng::Image* pic = Picture(card, "MatImage", 41, 40, 130, 130, "");
    pic->preserveAspect = true;
    Picture(card, "Lock", 66, 57, 80, 96, "Sprite/UI/lock.svg");

    eng::Node* name = ui::Place(card, "NameText", 212, 20, 380, 64);
    ui::AddLabel(name, "", 44, ui::kInk, eng::TextAnchor::MiddleLeft)->bold = true;
    eng::Image* line = Picture(card, "Line", 212, 90, 370, 4, "");
    line->GetNode()->color = kPriceInk;

    eng::Node* bar = ui::Place(card, "LvBar", 212, 116, 370, 44);
    ui::AddImage(bar, "Sprite/Upgrade/level_bar_bg.svg")->raycastTarget = false;
    eng::Image* fill = Picture(bar, "Fill", 0, 0, 370, 44, "Sprite/Upgrade/level_bar_fill.svg");
    // The level shows as the part of the sprite that fillAmount uncovers from the side, so the
    // node keeps its full 370 width at each level. Zero is the empty bar of a filling not owned.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    eng::Label* lv = ui::AddLabel(ui::Stretched(bar, "MatText"), "", 30, eng::Color::White());
    lv->bold = true;
    lv->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});

    // This text takes the same place as the level bar (both start at x 212, and y 110 to 166
    // covers 116 to 160), so a card can show one or the other, not both legibly.
    eng::Label* days = LabelIn(card, "DayText", 212, 110, 380, 56, "", 34, kGreen);
    days->bold = true;

    eng::Node* back = ui::Place(card, "PriceBack", 608, 57, 220, 96);
    ui::AddImage(back, "Sprite/UI/btn_orange_small.svg")->raycastTarget = false;
    Picture(back, "icon", 16, 24, 48, 48, "Sprite/Icon/gold.svg")->preserveAspect = true;
    eng::Label* price = ui::AddLabel(ui::Stretched(back, "PriceText"), "", 38, eng::Color::White());
    price->bold = true;
    // Stretched over the same plate as the price. It starts hidden, and whoever shows it has to
    // hide PriceText, or the two are drawn on top of each other.
    eng::Label* max = ui::AddLabel(ui::Stretched(back, "SoldText"), "MAX", 42, eng::Color::White());
    max->bold = true;
    max->GetNode()->SetActive(false);

    // Drawn over everything, clear: the card's touch area.
    eng::Node* hit = ui::Stretched(card, "HitBox");
    // The one image on the card whose raycastTarget is not switched off. It is made invisible by
    // its colour rather than by deactivating the node, because an inactive node would take no
    // touches either.
    ui::AddImage(hit, "");
    hit->color = eng::Color::Clear();

    return card->AddComponent<BuyFillingBtn>();
}

void BuildList(eng::Node* tab, BuyFillingBtnManager& mgr) {
    eng::ScrollRect* scroll =
        ui::AddScrollView(ui::Stretched(tab, "Scroll"), /*vertical=*/true, "", "ScrollPanel", "LayOutGroup");
    eng::Node* list = scroll->content;
    ui::AddVerticalLayout(list, 14, eng::Padding(10, 30, 14, 14), eng::TextAnchor::UpperCenter);
    for (int k = 0; k < kFillingCount; ++k) {
        mgr.buyFillingBtnArr[k] = BuildCard(list, k);
        // Copied from the list's manager, so BuildUpgrades has to set that manager's gameMgr
        // before it calls BuildList. The cards' other references are filled in by the loop in
        // BuildUpgrades.
        mgr.buyFillingBtnArr[k]->gameMgr = mgr.gameMgr;
    }
    ui::AddScrollbar(scroll, "Sprite/UI/scroll_track.svg", "Sprite/UI/scroll_handle.svg", 24);
}

// ---- the upgrade pop-up ---------------------------------------------------------------------------

// A currency switch: the plate with its empty box, the tick over the box, the
// currency's icon and name.
eng::Toggle* CurrencyToggle(eng::Node* row, std::string name, std::string icon, std::string_view text) {
    // Only a size is set, no position: the row's horizontal layout places its children. PriceBox
    // relies on the same arrangement.
    eng::Node* n = row->AddChild(std::move(name));
    n->sizeDelta = {270, 84};
    eng::Toggle* t = ui::AddToggle(n, "Sprite/Upgrade/toggle_plate.svg", "Sprite/UI/toggle_on.svg");
    if (eng::Node* check = n->Find("Checkmark")) {
        // Anchored to the plate's top left corner with the pivot in the tick's middle, so the
        // position is the tick's centre: 44 right and 40 down. At 60 x 60 it covers 14 to 74
        // across and ends just short of the icon at 78.
        check->SetAnchor({0, 1});
        check->pivot = {0.5f, 0.5f};
        check->sizeDelta = {60, 60};
        check->anchoredPosition = {44, -40};
    }
    Picture(n, "Icon", 78, 20, 44, 44, std::move(icon))->preserveAspect = true;
    LabelIn(n, "Label", 126, 8, 140, 66, text, 28)->bold = true;
    return t;
}

// Returns the box, for showing and hiding it, and hands back its amount label through `text`,
// which the caller binds straight to a field of the manager. The box starts hidden, with "0" in
// it.
eng::Node* PriceBox(eng::Node* row, std::string name, std::string icon, eng::Label*& text) {
    eng::Node* box = row->AddChild(std::move(name));
    box->sizeDelta = {250, 80};
    ui::AddImage(box, "Sprite/Upgrade/price_box.svg")->raycastTarget = false;
    Picture(box, "Icon", 18, 14, 52, 52, std::move(icon))->preserveAspect = true;
    text = LabelIn(box, "Text", 76, 6, 156, 66, "0", 38, ui::kInk, eng::TextAnchor::MiddleRight);
    text->bold = true;
    box->SetActive(false);
    return box;
}

void BuildUpgradePopUp(GameSceneRefs& refs, FillingUpgradeManager& up) {
    // The dimmer is a sibling of the pop-up, added first so that it lies behind it. Each has its
    // own active flag, so opening or closing the pop-up means switching both.
    up.back = ui::Dimmer(refs.popUpParent[1], "UpgradeBack");
    up.back->SetActive(false);
    eng::Node* pop = ui::Centered(refs.popUpParent[1], "UpgradePopUp", 920, 1080, 0, -40);
    ui::AddImage(pop, "Sprite/UI/popup_medium.svg");
    pop->SetActive(false);
    up.upgradePopUp = pop;

    // Centered measures from the parent's middle with y upwards, while Place measures from the top
    // left corner with y downwards. The pop-up's top edge is at 1080 / 2 = 540, and the header
    // spans 510 - 65 = 445 to 510 + 65 = 575, so it stands 35 above the edge.
    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, 510), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(pop, "Title", 600, 110, 0, 515), "붕어빵 강화", 54, eng::Color::White())->bold = true;

    up.fillingImage = Picture(pop, "MatImage", 92, 126, 195, 195, "");
    up.fillingImage->preserveAspect = true;
    up.fillingNameText = LabelIn(pop, "MatNameText", 320, 116, 560, 76, "", 50);
    up.fillingNameText->bold = true;
    up.fillingNowLvText = LabelIn(pop, "MatNowLvText", 320, 206, 190, 70, "", 44);
    up.fillingNowLvText->bold = true;
    Picture(pop, "Arrow", 514, 214, 54, 54, "Sprite/UI/arrow_right.svg")->preserveAspect = true;
    up.fillingAfterLvText = LabelIn(pop, "MatAfterLvText", 590, 206, 260, 70, "", 44, kGreen);
    up.fillingAfterLvText->bold = true;

    // The first pass builds the box for the present level and stores its text in p1Text, the
    // second the box for the level after the upgrade, stored in p2Text.
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? 50.f : 480.f;
        eng::Node* box = ui::Place(pop, i == 0 ? "NowBox" : "AfterBox", x, 340, 390, 156);
        ui::AddImage(box, "Sprite/UI/panel_inner.svg")->raycastTarget = false;
        LabelIn(box, "Caption", 20, 8, 350, 44, i == 0 ? "지금" : "강화 후", 30, i == 0 ? ui::kInk : kGreen)->bold = true;
        eng::Label* text = LabelIn(box, "Text", 20, 50, 350, 96, "", 32, kPriceInk);
        (i == 0 ? up.p1Text : up.p2Text) = text;
    }

    eng::Node* toggles = ui::Place(pop, "ToggleGroup", 40, 524, 840, 84);
    ui::AddHorizontalLayout(toggles, 15, {}, eng::TextAnchor::MiddleCenter);
    up.goldToggle = CurrencyToggle(toggles, "GoldToggle", "Sprite/Icon/gold.svg", "골드");
    up.royalToggle = CurrencyToggle(toggles, "LoyalToggle", "Sprite/Icon/royal.svg", "로얄 골드");
    up.gemToggle = CurrencyToggle(toggles, "GemToggle", "Sprite/Icon/gem.svg", "보석 5개");
    // All three switches report to one handler, which is told which toggle changed and not its new
    // value. `t` is captured by value because the loop variable is gone by the time a toggle
    // fires; `up` refers to the manager component itself, which therefore has to live as long as
    // the toggles.
    for (eng::Toggle* t : {up.goldToggle, up.royalToggle, up.gemToggle})
        t->onValueChanged.AddListener([&up, t](bool) { up.SetToggleCheck(t); });

    LabelIn(pop, "ChanceCaption", 70, 626, 300, 64, "성공 확률", 38)->bold = true;
    up.fillingNowText = LabelIn(pop, "MatNowText", 430, 616, 240, 84, "0", 60, kGreen, eng::TextAnchor::MiddleRight);
    up.fillingNowText->bold = true;
    LabelIn(pop, "Percent", 672, 626, 50, 70, "%", 44, kGreen)->bold = true;
    // The figure in this text is written out and equals kGemBonus. Changing the constant means
    // changing the text too.
    up.fillingAddTextObj = LabelIn(pop, "MatAddText", 722, 630, 170, 60, "보석 +10", 30, kGreen)->GetNode();
    up.fillingAddTextObj->SetActive(false);

    eng::Node* barNode = ui::Place(pop, "MatPersentExpBar", 80, 712, 760, 40);
    eng::Slider* bar = ui::AddSlider(barNode, "Sprite/Upgrade/slider_bg.svg", "Sprite/Upgrade/slider_fill.svg",
                                     "Sprite/Upgrade/slider_handle.svg", {72, 72});
    // Steps of 1 %: the cost and the chance are whole, predictable figures, and the
    // arrow keys move it one step when it has the focus.
    bar->stepSize = 0.01f;
    // The slider is passed along, so the handler reads the share from it. The pointer is captured
    // by value, since `bar` is a local of this function.
    bar->onValueChanged.AddListener([&up, bar](float) { up.SetPercentExpBar(bar); });
    ui::AddLabel(ui::Place(barNode, "Label", 0, 46, 760, 40), "가격의 0%", 28, ui::kInk);
    up.fillingPercentExpBar = bar;

    eng::Node* prices = ui::Place(pop, "PriceGroup", 40, 818, 840, 80);
    ui::AddHorizontalLayout(prices, 20, {}, eng::TextAnchor::MiddleCenter);
    up.goldBox = PriceBox(prices, "GoldBox", "Sprite/Icon/gold.svg", up.goldText);
    up.royalBox = PriceBox(prices, "LoyalBox", "Sprite/Icon/royal.svg", up.royalText);
    up.gemBox = PriceBox(prices, "GemBox", "Sprite/Icon/gem.svg", up.gemText);
    // Fixed text, equal to kGemPrice, as is the count in the gem toggle's label above. The gold
    // and royal amounts keep their "0" until the manager writes them.
    up.gemText->SetText("5");

    up.yesBtn = ui::AddTextButton(ui::Place(pop, "YesBtn", 120, 930, 320, 100), "Sprite/UI/btn_green.svg", "강화하기");
    up.yesBtn->onClick.AddListener([&up] { up.YesBtnDown(); });
    ui::AddTextButton(ui::Place(pop, "NoBtn", 480, 930, 320, 100), "Sprite/UI/btn_red.svg", "닫기")
        ->onClick.AddListener([&up] { up.NoBtnDown(); });
}

// ---- the result pop-up ---------------------------------------------------------------------------

eng::Node* ResultGroup(eng::Node* result, std::string name, std::string picture, std::string_view title,
                       std::string_view line, eng::Label** lineLabel) {
    // Builds one outcome of the result pop-up. `lineLabel` may be null, for an outcome whose
    // second line is never rewritten; otherwise it receives that line's label.
    eng::Node* group = ui::Centered(result, std::move(name), 760, 720, 0, 80);
    Picture(group, "Picture", 170, 60, 420, 360, std::move(picture));
    eng::Label* t = LabelIn(group, "Title", 0, 440, 760, 100, title, 72, ui::kCream, eng::TextAnchor::MiddleCenter);
    t->bold = true;
    t->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{3, 3});
    eng::Label* l = LabelIn(group, "LevelText", 0, 550, 760, 70, line, 44, ui::kCream, eng::TextAnchor::MiddleCenter);
    l->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{2, 2});
    if (lineLabel) *lineLabel = l;
    // The group is folded to zero width as well as inactive, so activating it shows nothing until
    // its x scale is raised to 1.
    group->localScale = {0, 1, 1};
    group->SetActive(false);
    return group;
}

void BuildResultPopUp(GameSceneRefs& refs, FillingUpgradeManager& up) {
    eng::Node* result = ui::Stretched(refs.popUpParent[1], "UpgradeResultPopUp");
    result->SetActive(false);
    up.resultPopUp = result;
    // The whole screen is the back button, once the result has been shown.
    eng::Node* backBtn = ui::Dimmer(result, "BackBtn");
    up.result_backBtn = backBtn->AddComponent<eng::Button>();
    // With no transition, switching the button between its states leaves the dimmer's look alone.
    // It starts out not interactable, so a touch cannot close the pop-up before the result has
    // been seen.
    up.result_backBtn->transition = eng::Selectable::Transition::None;
    up.result_backBtn->SetInteractable(false);
    up.result_backBtn->onClick.AddListener([&up] { up.CloseResultPopUp(); });

    // The success line starts blank and is written later through result_levelText, since it
    // depends on the upgrade. The failure line below is constant, so that call passes nullptr.
    up.result_sucGroup = ResultGroup(result, "SucGroup", "Sprite/Upgrade/result_success.svg", "강화 성공!", "",
                                     &up.result_levelText);
    // As a child of the success group, the effect is scaled and hidden with it, and has its own
    // active flag besides: both have to be on for it to show. Its image lets touches through to
    // the back button.
    eng::Node* effect = ui::Place(up.result_sucGroup, "SucEffect", 30, 0, 700, 560);
    ui::AddImage(effect, "Sprite/Upgrade/result_effect.svg")->raycastTarget = false;
    effect->SetAsFirstSibling();  // behind the picture
    effect->SetActive(false);
    up.result_sucEffect = effect;
    up.result_failGroup = ResultGroup(result, "FailGroup", "Sprite/Upgrade/result_fail.svg", "강화 실패...",
                                      "사용한 재화는 돌아오지 않아요", nullptr);

    eng::Node* tip = ui::Centered(result, "TipText", 900, 70, 0, -420);
    ui::AddLabel(tip, "화면을 누르면 닫혀요", 40, eng::Color::White())->bold = true;
    tip->SetActive(false);
    up.result_tipText = tip;
}

}  // namespace

// Creates the two managers, wires them, then builds the views, which store their nodes in the
// managers' fields. The managers' node, the stall and popUpParent[1] have to exist in `refs`
// already; the filling tab may be null.
void BuildUpgrades(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* list = refs.managers->AddChild("BuyMatBtnManager")->AddComponent<BuyFillingBtnManager>();
    auto* up = refs.managers->AddChild("MatUpgradeManager")->AddComponent<FillingUpgradeManager>();
    list->gameMgr = refs.gameManager;
    // A pointer into the stall, not a copy: the manager works on the stall's own wallet, and the
    // stall has to outlive it.
    up->wallet = &refs.stall->wallet;
    up->buyFillingBtnMgr = list;
    up->shell = refs.uiManager;
    list->pastryMgr = up->pastryMgr = refs.pastryManager;
    if (eng::Node* tab = refs.shopTabs[ShopController::kFillingTab]) BuildList(tab, *list);
    for (BuyFillingBtn* b : list->buyFillingBtnArr) {
        // Without a filling tab BuildList does not run and no card is made, so the empty slots are
        // passed over.
        if (!b) continue;
        b->fillingUpMgr = up;
        b->shell = refs.uiManager;
        b->pastryMgr = refs.pastryManager;
    }
    BuildUpgradePopUp(refs, *up);
    // Built after the upgrade pop-up in the same parent, so the result is drawn over it.
    BuildResultPopUp(refs, *up);
}

}  // namespace bs
