// The stock bag pop-up: twelve boxes, one per filling, each with 30 slots.

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "grill/pastry_box_controller.h"
#include "grill/pastry_manager.h"
#include "grill/grill_screen.h"
#include "grill/stock_bag_controller.h"
#include "platform/helpers/scroll_reset.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/vertical_layout_group.h"

namespace bs {

namespace {

// The slot grid must fit inside one box: the tenth column ends at 276 + 9 * 56 + 52 = 832 of 860,
// and the third row ends at 48 + 2 * 72 + 52 = 244 of 280.
constexpr float kBoxW = 860, kBoxH = 280;
constexpr int kSlotColumns = 10, kSlotRows = 3;
constexpr float kSlotSize = 52, kSlotPitchX = 56, kSlotPitchY = 72, kSlotX = 276, kSlotY = 48;
// Black at 200/255, about 78 percent opaque. BurnBoxController has its own constant with this
// value, so change both together or the two locked looks will differ.
const eng::Color kLockedTint{0, 0, 0, 200.f / 255.f};
const eng::Color kFullRed = eng::Color::FromBytes(0xB0, 0x2A, 0x1E);

// Indexed by filling number, so the order matters: box 3 shows 03_swpotato.
constexpr const char* kFillingPictures[kFillingCount] = {
    "00_redbean", "01_vegetable", "02_puff",     "03_swpotato", "04_cheese",   "05_choco",
    "06_firechick", "07_pizza",   "08_greentea", "09_mintchoco", "10_icecream", "11_berrypuff"};

// Builds box k in its locked look, with picture, name and count hidden and the locker visible.
// BurnBoxController finds such parts by these node names, so renaming a child here breaks that
// lookup.
void BuildBox(eng::Node* list, int k) {
    eng::Node* box = list->AddChild(fmt::format("Box{}", k));
    box->sizeDelta = {kBoxW, kBoxH};
    ui::AddImage(box, "Sprite/UI/stock_box.svg");
    // Laid out locked; owning the filling opens it when the box is shown.
    box->color = kLockedTint;

    eng::Node* profile = ui::Place(box, "BurnProfile", 60, 18, 130, 130);
    ui::AddImage(profile, std::string("Sprite/Burn/BurnMaterial/") + kFillingPictures[k] + ".svg");
    profile->SetActive(false);

    eng::Node* nameBack = ui::Place(box, "NameBackGround", 14, 156, 222, 56);
    ui::AddImage(nameBack, "Sprite/UI/name_plate.svg");
    eng::Node* name = ui::Stretched(nameBack, "BurnNameText");
    ui::AddLabel(name, "", 30, ui::kCream)->bold = true;
    name->SetActive(false);

    eng::Node* numBack = ui::Place(box, "NumBackGround", 50, 218, 150, 50);
    ui::AddImage(numBack, "Sprite/UI/num_plate.svg");
    eng::Node* num = ui::Stretched(numBack, "BurnNumText");
    ui::AddLabel(num, "0", 30, ui::kCream)->bold = true;
    num->SetActive(false);

    // The empty slots are drawn apart from the icons, so a hidden icon leaves its slot visible.
    eng::Node* back = ui::Stretched(box, "SlotBack");
    // Holds icons and nothing else: BurnBoxController takes this node's child count as the number
    // of slots and child i as slot i.
    eng::Node* group = ui::Stretched(box, "BurnGroup");
    // Slots run left to right, then down: slot 27 is column 7, row 2, at x = 276 + 392 = 668 and y
    // = 48 + 144 = 192.
    for (int i = 0; i < kSlotColumns * kSlotRows; ++i) {
        float x = kSlotX + kSlotPitchX * static_cast<float>(i % kSlotColumns);
        float y = kSlotY + kSlotPitchY * static_cast<float>(i / kSlotColumns);
        ui::AddImage(ui::Place(back, fmt::format("Slot{}", i), x, y, kSlotSize, kSlotSize), "Sprite/UI/stock_slot.svg")
            ->raycastTarget = false;
        // The 38 by 60 icon is centred on its 52 unit slot: 7 free on each side, 4 over at top and
        // bottom.
        eng::Node* icon = ui::Place(group, fmt::format("Icon{}", i), x + 7, y - 4, 38, 60);
        auto* img = ui::AddImage(icon, "Sprite/Burn/BurnIcon/3_good.svg");
        img->preserveAspect = true;
        img->raycastTarget = false;
        icon->SetActive(false);
    }

    // A full box takes no more: what is baked of this filling now is thrown away.
    eng::Node* full = ui::Place(box, "FullMark", 6, 6, 120, 50);
    full->color = kFullRed;
    ui::AddImage(full, "")->raycastTarget = false;
    ui::AddLabel(full, "가득", 32, eng::Color::White())->bold = true;
    full->SetActive(false);

    eng::Node* locker = ui::Stretched(box, "Locker");
    ui::AddImage(locker, "Sprite/UI/stock_locker.svg")->raycastTarget = false;
    ui::AddImage(ui::Centered(locker, "Lock", 80, 96), "Sprite/UI/lock.svg")->raycastTarget = false;

    // Added once the children above exist, so the component meets a complete box whenever it first
    // runs.
    box->AddComponent<PastryBoxController>();
}

}  // namespace

// Fills in bag.bag_PopUp and refs.stockBagClose, which BuildTutorial copies, so it has to run
// before that step.
void BuildStockBag(GameSceneRefs& refs, StockBagController& bag) {
    eng::Node* pop = ui::Centered(refs.popUpParent[0], "BagPopUp", 960, 1440, 0, -60);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    pop->SetActive(false);
    bag.bag_PopUp = pop;

    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, 690), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(pop, "Title", 600, 110, 0, 695), "붕어빵 보관함", 56, eng::Color::White())->bold = true;
    eng::Node* close = ui::Centered(pop, "CloseBtn", 96, 96, 420, 680);
    // The listener holds bag by reference, so the controller must outlive this button.
    ui::AddButton(close, "Sprite/UI/close.svg")->onClick.AddListener([&bag] { bag.CloseBagBtnDown(); });
    refs.stockBagClose = close;

    eng::ScrollRect* scroll =
        ui::AddScrollView(ui::Centered(pop, "Scroll", 900, 1240, 0, -40), /*vertical=*/true, "", "ScrollPanel", "LayOutGroup");
    eng::Node* list = scroll->content;
    // Every opening starts at the first box.
    list->AddComponent<eng::ScrollReset>();
    ui::AddVerticalLayout(list, 16, eng::Padding(10, 30, 10, 10), eng::TextAnchor::UpperCenter);
    // Boxes are added in filling order because a BurnBoxController without an index of its own
    // uses its sibling position as the filling number.
    for (int k = 0; k < kFillingCount; ++k) BuildBox(list, k);
    eng::Scrollbar* bar = ui::AddScrollbar(scroll, "Sprite/UI/scroll_track.svg", "Sprite/UI/scroll_handle.svg", 24);
    bag.bag_Head = bar ? bar->GetNode()->Find("Sliding Area/Handle") : nullptr;
}

}  // namespace bs
