// The filling bag pop-up: one entry per filling with its level, cost and price.

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/grill_screen.h"
#include "grill/material_select_button.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/vertical_layout_group.h"

namespace bs {

namespace {

// Indexed by filling index k, so the order has to follow FillingType, whose values are one higher:
// CHEESE is 5 and its picture is at index 4, "04_cheese". BuildEntry puts the name straight into
// the picture's path.
constexpr const char* kFillingPictures[kFillingCount] = {
    "00_redbean", "01_vegetable", "02_puff",     "03_swpotato", "04_cheese",   "05_choco",
    "06_firechick", "07_pizza",   "08_greentea", "09_mintchoco", "10_icecream", "11_berrypuff"};

// Lays out row k with placeholder texts. The MaterialSelectButton is added last, so the named
// children are already in place when it joins the row.
MaterialSelectButton* BuildEntry(eng::Node* list, int k) {
    eng::Node* entry = list->AddChild(fmt::format("Entry{}", k));
    entry->sizeDelta = {860, 180};
    ui::AddImage(entry, "Sprite/UI/mat_entry.svg");
    // Laid out as a filling not yet owned: a dark silhouette behind a lock.
    entry->color = eng::Color(0.75f, 0.75f, 0.75f, 1);

    eng::Node* shadow = ui::Place(entry, "Shadow", 30, 30, 140, 140);
    // The pictures inside the row turn raycastTarget off so that they do not catch presses in
    // place of the row itself.
    ui::AddImage(shadow, "")->raycastTarget = false;
    shadow->color = eng::Color(0, 0, 0, 0.15f);
    shadow->SetActive(false);

    eng::Node* pic = ui::Place(entry, "MatImage", 25, 25, 130, 130);
    ui::AddImage(pic, std::string("Sprite/Burn/BurnMaterial/") + kFillingPictures[k] + ".svg")->raycastTarget = false;
    pic->color = eng::Color::Black();

    eng::Node* outline = ui::Place(entry, "OutLine", 17, 17, 146, 146);
    ui::AddImage(outline, "Sprite/UI/mat_outline.svg")->raycastTarget = false;
    // Hidden by a transparent colour while its node stays active, unlike Shadow, which is switched
    // off. Showing the outline therefore means changing its colour.
    outline->color = eng::Color::Clear();

    eng::Node* line = ui::Place(entry, "Line", 190, 88, 620, 4);
    ui::AddImage(line, "")->raycastTarget = false;
    line->color = eng::Color::FromBytes(0xC2, 0x77, 0x3D);

    ui::AddLabel(ui::Place(entry, "MatText", 200, 24, 620, 60), "???", 42, eng::Color::Black(),
                 eng::TextAnchor::MiddleLeft)
        ->bold = true;
    ui::AddLabel(ui::Place(entry, "MatPriceText", 200, 100, 310, 56), "???", 32, eng::Color::Black(),
                 eng::TextAnchor::MiddleLeft);
    ui::AddLabel(ui::Place(entry, "MatSellText", 520, 100, 310, 56), "???", 32, eng::Color::Black(),
                 eng::TextAnchor::MiddleLeft);

    eng::Node* lock = ui::Place(entry, "Lock", 50, 42, 80, 96);
    ui::AddImage(lock, "Sprite/UI/lock.svg")->raycastTarget = false;

    return entry->AddComponent<MaterialSelectButton>();
}

}  // namespace

void BuildFillingBag(GameSceneRefs& refs, FillingBagController& bag) {
    eng::Node* pop = ui::Centered(refs.popUpParent[0], "MatPopUp", 960, 1440, 0, -60);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    // IsOpen reads this node's active flag, so the bag counts as closed from the start.
    pop->SetActive(false);
    bag.filling_PopUp = pop;

    ui::AddImage(ui::Centered(pop, "Header", 640, 130, 0, 690), "Sprite/UI/popup_header.svg");
    ui::AddLabel(ui::Centered(pop, "Title", 600, 110, 0, 695), "속재료 보관함", 56, eng::Color::White())->bold = true;
    eng::Node* close = ui::Centered(pop, "CloseBtn", 96, 96, 420, 680);
    // The listener holds a reference to the bag, so the bag has to live as long as this button can
    // be pressed.
    ui::AddButton(close, "Sprite/UI/close.svg")->onClick.AddListener([&bag] { bag.CloseFillingBtnDown(); });
    refs.fillingBagClose = close;

    eng::ScrollRect* scroll =
        ui::AddScrollView(ui::Centered(pop, "Scroll", 900, 1240, 0, -40), /*vertical=*/true, "", "ScrollPanel", "LayOutGroup");
    eng::Node* list = scroll->content;
    ui::AddVerticalLayout(list, 14, eng::Padding(10, 30, 10, 10), eng::TextAnchor::UpperCenter);
    // Cleared first so that entry k sits at index k even if the vector already held rows. An Awake
    // that runs after this finds it filled and skips its own search.
    bag.entries.clear();
    for (int k = 0; k < kFillingCount; ++k) {
        bag.entries.push_back(BuildEntry(list, k));
        bag.entries.back()->pastryMgr = bag.pastryMgr;
    }
    ui::AddScrollbar(scroll, "Sprite/UI/scroll_track.svg", "Sprite/UI/scroll_handle.svg", 24);
}

}  // namespace bs
