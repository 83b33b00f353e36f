#include "frontend/association_guides.h"

#include "core/game_scene.h"
#include "core/pref_keys.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "frontend/touch_effect.h"
#include "grill/select_filling_num_controller.h"
#include "model/stall.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

eng::IPrefs* Prefs() { return eng::GetServices().prefs; }

}  // namespace

bool AssociationGuides::CountDue() const {
    eng::IPrefs* p = Prefs();
    if (!p || p->HasKey(PrefKey::FillingCountGuide)) return false;
    const SelectFillingNumController* selector = association ? association->selectFillingNumCtrl : nullptr;
    // In hard mode the selector keeps an earlier day's state but offers nothing.
    return selector && selector->GetIsSelectActive() && stall && !stall->skills.HardCore();
}

bool AssociationGuides::ShopDue() const {
    eng::IPrefs* p = Prefs();
    return p && p->HasKey(PrefKey::ShopGuide) && p->GetInt(PrefKey::ShopGuide) == 0;
}

eng::Node* AssociationGuides::TargetOf(int g, eng::Node** at) const {
    const AssociationPageManager* pages = association ? association->pages : nullptr;
    if (!pages || pages->GetIsAnim()) return nullptr;
    const int page = pages->CheckAssociationActivePage();
    eng::Node* target = nullptr;
    if (g == kCount && page == 0) {
        if (eng::Button* right = association->fillingCountArrows[1]) target = right->GetNode();
        *at = target;
    } else if (g == kTab && page == 0 && !CountDue()) {
        const AssociationTapBtnManager* tabs = association->tabs;
        if (tabs && tabs->association_tapBtnArr.size() > 1 && tabs->association_tapBtnArr[1])
            target = tabs->association_tapBtnArr[1]->GetNode();
        *at = target;
    } else if (g == kShop && page == 1 && association->carousel) {
        // The shop is facility 1: in the middle it is pressed itself; beside the
        // middle, the tap on its side brings it there; further off, the neighbour
        // towards it is brought in first.
        const Page2Manager& c = *association->carousel;
        const int sel = c.Selected();
        if (sel == 1) {
            target = c.BtnHitBox[1];
            *at = c.pictures[1];
        } else if (sel == 0) {
            target = c.nextHitBox;
            *at = c.pictures[1];
        } else {
            target = c.prevHitBox;
            *at = c.pictures[static_cast<size_t>(sel - 1)];
        }
    }
    return *at ? target : nullptr;
}

void AssociationGuides::ShowOnly(int g, eng::Node* at) {
    for (int i = 0; i < kGuides; ++i) {
        Show(effects[static_cast<size_t>(i)], i == g);
        Show(callouts[static_cast<size_t>(i)], i == g);
    }
    showing_ = g;
    if (g >= kGuides) return;
    shownThisTime_[static_cast<size_t>(g)] = true;
    if (eng::Node* fx = effects[static_cast<size_t>(g)]; fx && at) fx->SetWorldPosition(at->WorldBounds().Center());
}

void AssociationGuides::Store(int g) {
    eng::IPrefs* p = Prefs();
    if (!p) return;
    if (g == kCount) p->SetInt(PrefKey::FillingCountGuide, 1);
    else p->SetInt(PrefKey::ShopGuide, 1);
    p->Save();
}

void AssociationGuides::CountArrowPressed() {
    if (showing_ != kCount) return;
    Store(kCount);
    ShowOnly(kGuides, nullptr);
}

void AssociationGuides::ShopOpened() {
    if (!ShopDue()) return;
    // Found, with the guide's help or without it.
    Store(kShop);
    ShowOnly(kGuides, nullptr);
}

void AssociationGuides::Update() {
    const bool open = association && association->IsOpen();
    if (!open) {
        // Closed with a guide seen: it has been shown once.
        if (wasOpen_) {
            if (shownThisTime_[kCount] && CountDue()) Store(kCount);
            if ((shownThisTime_[kTab] || shownThisTime_[kShop]) && ShopDue()) Store(kShop);
        }
        wasOpen_ = false;
        shownThisTime_ = {};
        if (showing_ != kGuides) ShowOnly(kGuides, nullptr);
        return;
    }
    wasOpen_ = true;
    eng::InputSystem* input = GetScene() ? &GetScene()->GetSystem<eng::InputSystem>() : nullptr;
    int shown = kGuides;
    eng::Node* at = nullptr;
    eng::Node* pointed = nullptr;
    for (int g = 0; g < kGuides && shown == kGuides; ++g) {
        if (!(g == kCount ? CountDue() : ShopDue())) continue;
        eng::Node* where = nullptr;
        eng::Node* target = TargetOf(g, &where);
        if (!target) continue;
        // Under a pop-up (a reward, the shop, a notice) the guide waits: pointing at
        // what cannot be pressed would be a false way on.
        if (input && input->Reaches(target)) {
            shown = g;
            at = where;
            pointed = target;
        }
        break;
    }
    ShowOnly(shown, at);
    // A keyboard player is led the same way: the ring moves onto each new target once
    // (shown there by the next key), and is left wherever the player takes it after.
    if (pointed && pointed != offered_ && ring && ring->Offer(pointed)) offered_ = pointed;
    if (!pointed) offered_ = nullptr;
}

// ---- the step ------------------------------------------------------------------------------

namespace {

// The lines sit in the book's free space near what they point at (the book stands
// still on the screen: its place is fixed).
constexpr float kCalloutX = 96, kCalloutW = 760, kCalloutH = 190;

eng::Node* Callout(eng::Node* parent, const char* name, float y, const char* line) {
    eng::Node* box = ui::Place(parent, name, kCalloutX, y, kCalloutW, kCalloutH);
    ui::AddImage(box, "Sprite/UI/popup_notice.svg")->raycastTarget = false;
    eng::Label* text = ui::AddLabel(ui::Centered(box, "Text", kCalloutW - 80, kCalloutH - 50), line, 32, ui::kInk);
    text->lineSpacing = 1.15f;
    text->raycastTarget = false;
    box->SetActive(false);
    return box;
}

}  // namespace

void BuildAssociationGuides(GameSceneRefs& refs) {
    if (!refs.association || !refs.associationPopUpParent) return;
    auto* guides = refs.managers->AddChild("AssociationGuides")->AddComponent<AssociationGuides>();
    guides->association = refs.association;
    guides->stall = refs.stall.get();
    guides->ring = refs.focusRing;

    // Over the book, under the pop-ups of the tiers above.
    eng::Node* root = ui::Stretched(refs.associationPopUpParent, "Guides");
    using G = AssociationGuides;
    guides->effects[G::kCount] = MakeTouchEffect(root, "CountEffect", 0, 0, 150, {38, -38}, 40);
    guides->effects[G::kTab] = MakeTouchEffect(root, "TabEffect", 0, 0, 190, {44, -48}, 40);
    guides->effects[G::kShop] = MakeTouchEffect(root, "ShopEffect", 0, 0, 230, {56, -60}, 40);
    guides->callouts[G::kCount] = Callout(root, "CountLine", 1244, G::kCountLine);
    guides->callouts[G::kTab] = Callout(root, "TabLine", 640, G::kTabLine);
    guides->callouts[G::kShop] = Callout(root, "ShopLine", 1244, G::kShopLine);

    for (eng::Button* arrow : refs.association->fillingCountArrows)
        if (arrow) arrow->onClick.AddListener([guides] { guides->CountArrowPressed(); });
    if (Page2Manager* c = refs.association->carousel; c && c->BtnHitBox[1])
        if (auto* shop = c->BtnHitBox[1]->GetComponent<eng::Button>())
            shop->onClick.AddListener([guides] { guides->ShopOpened(); });
}

}  // namespace bs
