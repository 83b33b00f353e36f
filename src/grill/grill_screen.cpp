/*
 * Builds the grill station's nodes and components and connects them to one another and to the
 * stall's model. BuildGrill creates the managers and bag controllers first, because the builders
 * it then calls store pointers to them in buttons and pans. Nodes and controllers needed by later
 * steps are left in GameSceneRefs. The pan position functions share the layout arithmetic that
 * places the pans and apply the grill's scale by hand, so that code working on the canvas can find
 * a pan as drawn.
 */
#include "grill/grill_screen.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/game_scene.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/doneness_cue.h"
#include "grill/filling_bag_controller.h"
#include "grill/illusion_controller.h"
#include "grill/quick_filling_button.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "grill/stock_bag_controller.h"
#include "grill/take_off_timing.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace bs {

namespace {

// The grill as built: 1060 x 940 with its top-left corner at (10, 1027) on the
// canvas; it is scaled about its centre, which puts its top edge just under the
// filling row and its bottom edge just above the screen's.
constexpr float kGrillX = 10, kGrillY = 1027, kGrillW = 1060, kGrillH = 940;
const eng::Color kFullRed = eng::Color::FromBytes(0xB0, 0x2A, 0x1E);

// Entry p belongs to pan p, so pan 5 (second row, second column) answers to W.
constexpr eng::Key kPanKeys[kPanCount] = {eng::Key::Digit1, eng::Key::Digit2, eng::Key::Digit3, eng::Key::Digit4,
                                          eng::Key::Q,      eng::Key::W,      eng::Key::E,      eng::Key::R,
                                          eng::Key::A,      eng::Key::S,      eng::Key::D,      eng::Key::F};

// File stems in filling order: entry k is the icon of filling k. A larger kFillingCount needs new
// entries here, since missing ones would be null pointers and BuildFillingRow joins each entry to
// a std::string.
constexpr const char* kSmallIcons[kFillingCount] = {
    "00_redbean", "01_vegetable", "02_puff",     "03_swpotato", "04_cheese",   "05_choco",
    "06_firechick", "07_pizza",   "08_greentea", "09_mintchoco", "10_icecream", "11_berrypuff"};

void BuildCounter(GameSceneRefs& refs, StockBagController& bag, FillingBagController& filling) {
    eng::Node* counter = ui::Place(refs.pastryCanvas, "Counter", 0, 700, 1080, 220);
    ui::AddImage(counter, "Sprite/Main/counter.svg");
    // The board only: the buttons and the stock's labels are its children.
    counter->backdrop = eng::Node::Backdrop::OwnPictures;

    eng::Node* bagBtn = ui::Place(counter, "BagBtn", 40, 60, 120, 120);
    bag.bag_Btn = ui::AddButton(bagBtn, "Sprite/UI/btn_bag_stock.svg");
    // The capture refers to the controller itself, not to this function's parameter, so it stays
    // valid after the return for as long as the controller lives.
    bag.bag_Btn->onClick.AddListener([&bag] { bag.OpenBagBtnDown(); });
    refs.stockBagBtn = bagBtn;

    eng::Node* fillingBtn = ui::Place(counter, "MatBtn", 180, 60, 120, 120);
    filling.filling_Btn = ui::AddButton(fillingBtn, "Sprite/UI/btn_bag_filling.svg");
    filling.filling_Btn->onClick.AddListener([&filling] { filling.OpenFillingBtnDown(); });
    refs.fillingBagBtn = fillingBtn;

    // What the bag button last showed: the filling handled and how many are in stock.
    eng::Node* info = ui::Place(counter, "BagInfo", 320, 66, 300, 108);
    ui::AddImage(info, "Sprite/UI/name_plate.svg");
    eng::Node* name = ui::Place(info, "NameText", 10, 6, 280, 52);
    bag.bag_NameText = ui::AddLabel(name, "", 34, ui::kCream);
    bag.bag_NameText->bold = true;
    eng::Node* num = ui::Place(info, "NumText", 10, 54, 280, 48);
    bag.bag_NumText = ui::AddLabel(num, "0 개", 32, ui::kCream);
}

void BuildPans(GameSceneRefs& refs, PanManager& pans, PastryManager& pastries) {
    // The stall's dark wood behind the scaled grill, down to the screen's edge, and
    // up under the filling row (which hides while pop-ups and the tutorial's lines
    // are shown).
    eng::Node* back = ui::Place(refs.pastryCanvas, "GrillBack", 0, 900, 1080, 1020);
    back->color = eng::Color::FromBytes(0x6B, 0x3E, 0x1F);
    ui::AddImage(back, "")->raycastTarget = false;
    back->backdrop = eng::Node::Backdrop::OwnPictures;
    eng::Node* grill = ui::Place(refs.pastryCanvas, "Grill", kGrillX, kGrillY, kGrillW, kGrillH);
    // Everything below this node is laid out in unscaled units: a pan built 240 x 290 is drawn 216
    // x 261.
    grill->localScale = {kGrillScale, kGrillScale, 1};
    refs.grill = grill;
    pans.panBorder = ui::AddImage(grill, pans.borderSprite);
    pans.panBorder->raycastTarget = false;
    grill->backdrop = eng::Node::Backdrop::OwnPictures;  // the frame only: the pans are its children

    eng::Node* parent = ui::Stretched(grill, "PenParent");
    parent->SetTag("PenParent");
    pans.Bind(refs.stall->pans);
    for (int p = 0; p < kPanCount; ++p) {
        PanPlace at = PanLocalPosition(p);
        eng::Node* pan = ui::Place(parent, fmt::format("Pen{}", p), at.x, at.y, PanPlace::kWidth, PanPlace::kHeight);
        // Pushed in loop order, so refs.pans[p], the model's pans[p], the key and the position all
        // mean the same pan.
        refs.pans.push_back(pan);
        ui::AddImage(pan, pans.panSpriteArr[1]);
        auto* pc = pan->AddComponent<PanController>();
        pc->shell = refs.uiManager;
        pc->clock = &refs.stall->clock;
        pc->Bind(refs.stall->pans[p]);
        pc->panMgr = &pans;
        pc->pastryMgr = &pastries;
        // Keyboard play: the pans on the keys in their own 3 x 4 layout.
        pan->AddComponent<eng::KeyShortcut>(std::initializer_list<eng::Key>{kPanKeys[p]});
        BuildDonenessCue(pan);

        // Drawn at the grill's scale: the words are sized to read at half size too.
        eng::Node* full = ui::Place(pan, "FullMark", 0, 0, PanPlace::kWidth, 56);
        full->color = kFullRed;
        ui::AddImage(full, "")->raycastTarget = false;
        ui::AddLabel(full, "보관함 가득", 32, eng::Color::White())->bold = true;
        full->SetActive(false);
        // PanController::FollowDoneness shows the mark for a turned pastry whose filling has no
        // room in stock, and SetPastryClear hides it again.
        pan->GetComponent<PanController>()->fullMark = full;

        // PanController::Awake finds this child by its name, so the two strings must stay the
        // same.
        eng::Node* illusion = ui::Stretched(pan, "Illusion");
        ui::AddImage(illusion, "Sprite/Main/illusion.svg")->raycastTarget = false;
        illusion->AddComponent<IllusionController>();
        illusion->SetActive(false);

    }
}

/// The day's first pastry lost to a full box says why, over the grill's top.
eng::Node* BuildLossNotice(GameSceneRefs& refs) {
    // Starts at y 1047 and is 110 high, so it straddles the scaled grill's top edge at 1074; 90
    // units are left free on either side.
    eng::Node* notice = ui::Place(refs.pastryCanvas, "StockFullNotice", 90, kGrillY + 20, 900, 110);
    ui::AddImage(notice, "Sprite/UI/popup_small.svg")->raycastTarget = false;
    ui::AddLabel(notice, "보관함이 가득 차서 붕어빵을 버렸어요!", 40)->bold = true;
    notice->SetActive(false);
    return notice;
}

void BuildFillingRow(GameSceneRefs& refs, PastryManager& pastries) {
    eng::Node* row = ui::Place(refs.fillingCanvas, "MatRow", 0, 900, 1080, 170);
    ui::AddImage(row, "Sprite/UI/matrow_bg.svg");
    // Twelve slots of 130, eleven gaps of 20 and 20 of padding at each end come to 1820 units,
    // wider than the 1080 on view, hence the sideways scroll.
    eng::ScrollRect* sr = ui::AddScrollView(ui::Centered(row, "MatScroll", 1080, 170), /*vertical=*/false);
    sr->movementType = eng::ScrollRect::MovementType::Clamped;
    eng::Node* content = sr->content;
    ui::AddHorizontalLayout(content, 20, eng::Padding(20, 20, 0, 0), eng::TextAnchor::MiddleLeft);
    for (int k = 0; k < kFillingCount; ++k) {
        eng::Node* slot = content->AddChild(fmt::format("Mat{}", k));
        slot->sizeDelta = {130, 130};
        ui::AddImage(slot, "Sprite/UI/mat_slot.svg");
        auto* button = slot->AddComponent<QuickFillingButton>();
        button->pastryMgr = &pastries;
        pastries.AddQuickButton(button);
        // The icon is the button: a filling that cannot be chosen has no icon to tap.
        eng::Node* icon = ui::Centered(slot, "Icon", 88, 88);
        ui::AddImage(icon, std::string("Sprite/Burn/BurnSmallIcon/") + kSmallIcons[k] + ".svg");
        icon->AddComponent<eng::Button>()->transition = eng::Selectable::Transition::Scale;
        eng::Node* outline = ui::Centered(slot, "OutLine", 146, 146);
        ui::AddImage(outline, "Sprite/UI/mat_outline.svg")->raycastTarget = false;
        // The outline stays active but transparent, so selecting a filling only needs a change of
        // colour.
        outline->color = eng::Color::Clear();
    }
    if (refs.gameManager) refs.gameManager->fillingScroll = sr;
}

}  // namespace

namespace {

/// A point of the grill (unscaled, y down) on the canvas (y down).
PanPlace GrillToCanvas(float x, float y) {
    // Scaling about the centre (540, 1497) moves the corners inwards: grill point (0, 0) lands at
    // x = 540 - 530 * 0.9 = 63 and y = 1497 - 470 * 0.9 = 1074.
    float cx = kGrillX + kGrillW * 0.5f, cy = kGrillY + kGrillH * 0.5f;
    return {cx + (kGrillX + x - cx) * kGrillScale, cy + (kGrillY + y - cy) * kGrillScale};
}
}  // namespace

// The remainder gives the column and the quotient the row, with steps of one pan plus a gap (240 +
// 12 and 290 + 6). Pan 6 is column 2, row 1, at (534, 326). The index is not checked, so callers
// pass 0 to kPanCount - 1.
PanPlace PanLocalPosition(int p) {
    return {30.f + 252.f * static_cast<float>(p % 4), 30.f + 296.f * static_cast<float>(p / 4)};
}

// Pan 0, at (30, 30) inside the grill, comes out at (90, 1101) on the canvas.
PanPlace PanPosition(int p) {
    PanPlace local = PanLocalPosition(p);
    return GrillToCanvas(local.x, local.y);
}

// Half the size is added before the scaling, so it shrinks with the pan: pan 0 gives (198,
// 1231.5), which is its drawn corner plus 108 and 130.5.
PanPlace PanCenter(int p) {
    PanPlace local = PanLocalPosition(p);
    return GrillToCanvas(local.x + PanPlace::kWidth * 0.5f, local.y + PanPlace::kHeight * 0.5f);
}

eng::Node* BuildPastryPrefab(eng::Node* parent) {
    // The same size as kPastrySize in pan_controller.cpp, which PourBatter sets again on each use.
    eng::Node* pastry = ui::Centered(parent, "Burn", 204.3f, 284.4f);
    ui::AddImage(pastry, "Sprite/Burn/BurnIcon/0_raw.svg")->raycastTarget = false;
    eng::Node* filling = ui::Centered(pastry, "Materials", 130, 130);
    ui::AddImage(filling, "Sprite/Burn/BurnMaterial/00_redbean.svg")->raycastTarget = false;
    filling->SetActive(false);
    pastry->AddComponent<PastryController>();
    return pastry;
}

// Needs refs to hold the stall, the managers node and both canvases already; the game manager and
// UI manager are tested for null before they are used here.
void BuildGrill(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    eng::Node* managers = refs.managers;
    auto* pastryMgr = managers->AddChild("BurnManager")->AddComponent<PastryManager>(refs.stall);
    // The template is a function that builds a new pastry under the given parent, not a node to be
    // copied.
    pastryMgr->pastryPref = BuildPastryPrefab;
    auto* pans = managers->AddChild("PenManager")->AddComponent<PanManager>();
    refs.pastryManager = pastryMgr;
    refs.panManager = pans;
    auto* bag = managers->AddChild("StockBag")->AddComponent<StockBagController>();
    bag->stock = &refs.stall->stock;
    refs.stockBag = bag;
    bag->shell = refs.uiManager;
    pastryMgr->stockBag = bag;
    pans->stockBag = bag;
    pans->pauseGame = refs.pauseGame;
    bag->pastryMgr = pastryMgr;
    bag->panMgr = pans;
    auto* filling = managers->AddChild("FillingBag")->AddComponent<FillingBagController>();
    refs.fillingBag = filling;
    filling->shell = refs.uiManager;
    pastryMgr->fillingBag = filling;
    pans->fillingBag = filling;
    filling->pastryMgr = pastryMgr;
    filling->panMgr = pans;

    BuildCounter(refs, *bag, *filling);
    BuildPans(refs, *pans, *pastryMgr);
    BuildFillingRow(refs, *pastryMgr);
    // Built after the pans, which is soon enough: PanController::TakeOff reads the pointer through
    // the pan manager at the moment of the press and keeps no copy.
    refs.takeOffTiming = pans->takeOffTiming = BuildTakeOffTiming(refs);
    refs.takeOffTiming->pastryMgr = pastryMgr;
    BuildStockBag(refs, *bag);
    pastryMgr->lossNotice = BuildLossNotice(refs);
    BuildFillingBag(refs, *filling);

    // Comes last because the pop-ups belong to BuildStockBag and BuildFillingBag; copied any
    // earlier, the pointers would not be set yet.
    if (UIManager* ui = refs.uiManager) {
        ui->bag_PopUp = bag->bag_PopUp;
        ui->filling_PopUp = filling->filling_PopUp;
    }
}

}  // namespace bs
