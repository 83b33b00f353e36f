/*
 * Builds the two guest pages of the encyclopedia and the profile pop-up, and keeps their entries
 * in step with the guest book. BuildGuestPages creates the nodes and wires each component by
 * pointer; after that the work is driven by OnEnable, so a page brings itself up to date whenever
 * it is shown. A tile's touch runs from GuestBtnDown through FillProfile into GuestUIManager,
 * which holds the parts of the one profile shared by the guests. Memento cards take a separate
 * path: HeartManager must prepare them at scene start before Refresh has an effect. Affinities and
 * card dates are only read here, from the manager's book.
 */
#include "guests/guest_pages.h"

#include <fmt/format.h>

#include "core/game_scene.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "guests/encyclopedia.h"
#include "guests/guest_manager.h"
#include "guests/guest_rules.h"
#include "guests/guest_ui_manager.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

namespace bs {


namespace {

constexpr eng::Color kSoft = eng::Color::FromBytes(0x8A, 0x5A, 0x34);
constexpr eng::Color kUnknownName = eng::Color::FromBytes(0xB9, 0xAF, 0xA6);
constexpr eng::Color kHeartPink = eng::Color::FromBytes(0xE2, 0x3A, 0x56);

/// The profile picture is shown larger than on the tile.
constexpr float kProfileScale = 1.2f;

// With no guest manager or pastry manager the result is all false. UnlockIdx then still gives 2,
// so the first two guests count as known even in a scene built without the grill.
std::array<bool, guest::kFillingCount> OwnedFillings(const GuestManager* gm) {
    std::array<bool, guest::kFillingCount> owned{};
    if (const PastryManager* bm = gm ? gm->pastryMgr : nullptr) owned = bm->Fillings().OwnedArr();
    return owned;
}

/// The guest page's heading: how many guests are known, each time it is shown.
class GuestPageCount : public eng::Component {
public:
    GuestManager* guestMgr = nullptr;
    eng::Label* text = nullptr;
    void OnEnable() override {
        GuestManager* gm = guestMgr;
        // The component is enabled before its pointers are handed over if adding it already
        // triggers OnEnable, so missing pointers simply mean there is nothing to show yet.
        if (!text || !gm) return;
        int known = 0;
        for (Dic_GuestController* e : gm->dic_guestBox) {
            if (!e) continue;
            // isActive changes only in Refresh, so each entry is refreshed before it is counted.
            // Without this the heading would depend on whether the tiles or the heading were
            // enabled first, and could lag behind a newly bought filling.
            e->Refresh();
            known += e->isActive ? 1 : 0;
        }
        text->SetText(fmt::format("만난 손님 {} / {}", known, guest::kGuestCount));
    }
};

/// The memento page's heading: how many cards are open, each time it is shown.
class MementoPageCount : public eng::Component {
public:
    GuestManager* guestMgr = nullptr;
    eng::Label* text = nullptr;
    void OnEnable() override {
        GuestManager* gm = guestMgr;
        if (!text || !gm) return;
        // Unlike the guest page, no card needs refreshing first: the number comes straight from
        // the book, not from the state of the cards.
        text->SetText(fmt::format("모은 추억 {} / {}", gm->Book().CardsEarned(), guest::kGuestCount));
    }
};

// Shared by both pages. The label starts blank, and the page's count component writes it on being
// shown.
eng::Label* Heading(eng::Node* page) {
    eng::Label* l = ui::AddLabel(ui::Place(page, "CountText", 0, 0, 920, 70), "", 38, kSoft);
    l->bold = true;
    return l;
}

}  // namespace

// ---- an entry of the guest page ------------------------------------------------------------

void Dic_GuestController::Awake() { index = GetNode()->SiblingIndex(); }

// Fallback for an entry without a record. It needs guestDataArr to be filled already, and an index
// outside the table leaves the entry blank.
void Dic_GuestController::Start() {
    // The guest manager fills its entries when it awakes; one it has not reached
    // (an entry added later) takes its record now.
    if (recordSet_) return;
    GuestManager* gm = guestMgr;
    if (gm && index >= 0 && index < guest::kGuestCount) SetDicGuestInit(gm->guestDataArr[static_cast<size_t>(index)]);
}

void Dic_GuestController::SetDicGuestInit(const Guest& g) {
    if (index < 0) index = GetNode()->SiblingIndex();
    name_ko = g.name_ko;
    job_ko = g.job_ko;
    kind_ko = g.kind_ko;
    characteric_ko = g.characteric_ko;
    characteric_ko2 = g.characteric_ko2;
    age = g.age_cat;
    age_human = g.age_human;
    recordSet_ = true;
    if (isActive && nameText) nameText->SetText(name_ko);
}

void Dic_GuestController::Refresh() {
    // The flag is a latch: once true, the fillings are not asked again. With two fillings owned
    // UnlockIdx is 4, so the entries with index 0 to 3 become known.
    if (!isActive && guest::IsKnownGuest(index, OwnedFillings(guestMgr))) isActive = true;
    if (nameText) {
        nameText->SetText(isActive ? name_ko : "???");
        nameText->GetNode()->color = isActive ? ui::kInk : kUnknownName;
    }
    if (btn) btn->SetInteractable(isActive);
    // The tile image stops taking touches together with the button, so an unknown guest gives no
    // response at all.
    if (img) img->raycastTarget = isActive;
    // The sprite is tinted black rather than swapped, so an unknown guest appears as a silhouette
    // of its own picture.
    if (guestSpriteRenderer) guestSpriteRenderer->GetNode()->color = isActive ? eng::Color::White() : eng::Color::Black();
}

// likePercent is a snapshot taken at the touch. A later change of affinity shows only when the
// profile is opened again, and an index outside the table keeps the previous value.
void Dic_GuestController::GuestBtnDown() {
    if (!isActive || !guestUIMgr) return;
    guestUIMgr->OpenGuestPopUp();
    if (GuestManager* gm = guestMgr)
        if (index >= 0 && index < guest::kGuestCount) likePercent = gm->Book().Affinity(index);
    FillProfile();
}

void Dic_GuestController::FillProfile() {
    GuestUIManager* ui = guestUIMgr;
    if (!ui) return;
    if (eng::Image* pic = ui->GetGuestImage()) {
        // The sprite has to be set before NativeSize is read, since the size belongs to the
        // picture just assigned. If the size is not positive, the image keeps the size it had.
        pic->SetSprite(guestSprite);
        eng::Vec2 native = pic->NativeSize();
        eng::Node* n = pic->GetNode();
        if (native.x > 0 && native.y > 0) n->sizeDelta = {native.x * kProfileScale, native.y * kProfileScale};
        // The height is looked up per guest and is relative to PicAnchor, so it must be set again
        // each time because the image is reused for the next guest.
        n->anchoredPosition = {0, guest::ProfilePictureY(index)};
    }
    ui->SetGuestTextPosition(index);
    ui->SetGuestHeartText(likePercent);
    ui->SetGuestNameText(name_ko);
    ui->SetGuestJobText(job_ko);
    ui->SetGuestKindText(kind_ko);
    ui->SetGuestCharacterText(characteric_ko, characteric_ko2);
    ui->SetGuestHeartArr(likePercent);
}

// ---- a memento card ---------------------------------------------------------------------------

void HeartController::Prepare() {
    // The parts are found by child name, so the names must match those BuildHeartPage gives them.
    // DateText and Lock are not part of the prepared_ condition, while the picture and both texts
    // are; Refresh uses those without checking them again.
    eng::Node* n = GetNode();
    if (eng::Node* p = n->Find("Pic")) pic = p->GetComponent<eng::Image>();
    if (eng::Node* t = n->Find("OkText")) okText = t->GetComponent<eng::Label>();
    if (eng::Node* t = n->Find("NoText")) noText = t->GetComponent<eng::Label>();
    if (eng::Node* t = n->Find("DateText")) dateText = t->GetComponent<eng::Label>();
    lock = n->Find("Lock");
    prepared_ = guestMgr && pic && okText && noText;
}

void HeartController::Refresh() {
    if (!prepared_) return;
    // The sibling index decides which guest the card stands for, so the cards must stay in guest
    // order and nothing else may be placed among them in the grid.
    const int i = GetNode()->SiblingIndex();
    if (i < 0 || i >= guest::kGuestCount) return;
    const auto k = static_cast<size_t>(i);
    if (guestMgr->Book().Earned(i)) {
        // The picture's tint doubles as the "already opened" mark. BuildHeartPage starts it dark
        // brown, so the first Refresh after earning does the opening and later ones skip it.
        // Tinting it white anywhere else would leave the diary line unset and the lock in place.
        if (pic->GetNode()->color != eng::Color::White()) {
            pic->GetNode()->color = eng::Color::White();
            okText->SetText(guest::DiaryLine(i));
            Show(okText->GetNode(), true);
            Show(noText->GetNode(), false);
            Show(lock, false);
        }
        // The date may come after the card opened (a record from before cards were dated).
        if (dateText) {
            const std::string date = guest::DateText(guestMgr->Book().CardDate(i));
            // An undated card yields an empty date, and the label is then hidden instead of
            // showing the suffix alone.
            dateText->SetText(date.empty() ? "" : date + " 획득");
            Show(dateText->GetNode(), !date.empty());
        }
        return;
    }
    std::string hint = noText->Text();
    // The replacement consumes the placeholder, so later calls find none and leave the hint alone.
    // The guest's record must therefore be loaded before a prepared card is first shown, or the
    // hint would keep an empty name.
    const size_t at = hint.find(guest::kNamePlaceholder);
    if (at != std::string::npos) {
        hint.replace(at, guest::kNamePlaceholder.size(), guestMgr->guestDataArr[k].name_ko);
        noText->SetText(hint);
    }
}

// Runs after the build step has set guestMgr on the cards, which Prepare requires.
void HeartManager::Start() {
    for (HeartController* card : heartCtrlArr)
        if (card) card->Prepare();
}

// ---- the step ------------------------------------------------------------------------------------

namespace {

void BuildGuestPage(eng::Node* page, GuestManager& gm, GuestUIManager& ui) {
    auto* count = page->AddComponent<GuestPageCount>();
    count->guestMgr = &gm;
    count->text = Heading(page);
    eng::Node* grid = ui::Place(page, "Grid", 0, 80, 920, 1220);
    // Three columns fill the grid exactly: 3 x 280 + 2 x 40 = 920 wide, and four rows for twelve
    // guests take 4 x 290 + 3 x 20 = 1220 high. A change to the tile size or the guest count has
    // to keep this sum.
    ui::AddGridLayout(grid, {280, 290}, {40, 20}, 3);
    for (int k = 0; k < guest::kGuestCount; ++k) {
        eng::Node* tile = grid->AddChild(fmt::format("Guest{}", k));
        tile->sizeDelta = {280, 290};
        eng::Button* btn = ui::AddButton(tile, "Sprite/UI/dic_guest_tile.svg");
        eng::Image* pic = ui::AddImage(ui::Centered(tile, "GuestSprite", 190, 205, 0, 35), ui.guestDic_spriteArr[k]);
        // The picture and the button share the tile's area, so the picture lets touches through to
        // the button.
        pic->raycastTarget = false;
        pic->preserveAspect = true;
        pic->GetNode()->color = eng::Color::Black();
        eng::Label* name = ui::AddLabel(ui::Centered(tile, "NameText", 230, 50, 0, -90), "???", 32, kUnknownName);
        name->SetContext("guest");  // 치즈 the cat, not the filling
        name->bold = true;
        name->wordWrap = false;
        auto* e = tile->AddComponent<Dic_GuestController>();
        e->index = k;
        e->guestMgr = &gm;
        e->guestUIMgr = &ui;
        e->nameText = name;
        e->guestSpriteRenderer = pic;
        e->guestSprite = ui.guestDic_spriteArr[k];
        e->btn = btn;
        e->img = tile->GetComponent<eng::Image>();
        // The listener keeps a plain pointer to the entry. Button and entry sit on the same tile,
        // so they go away together.
        btn->onClick.AddListener([e] { e->GuestBtnDown(); });
        // Tiles are appended in index order, so the position in dic_guestBox equals the guest
        // index.
        gm.dic_guestBox.push_back(e);
    }
}

void BuildHeartPage(eng::Node* page, GameSceneRefs& refs, GuestManager& gm, GuestUIManager& ui) {
    auto* count = page->AddComponent<MementoPageCount>();
    count->guestMgr = &gm;
    count->text = Heading(page);
    // The preparer lives under the managers node, not on the page, so it does not hang on the page
    // being shown.
    auto* hm = refs.managers->AddChild("HeartManager")->AddComponent<HeartManager>();
    eng::Node* grid = ui::Place(page, "Grid", 0, 80, 920, 1220);
    // Four columns take 4 x 215 + 3 x 20 = 920, and three rows take 3 x 395 + 2 x 17 = 1219 of the
    // 1220 available.
    ui::AddGridLayout(grid, {215, 395}, {20, 17}, 4);
    for (int k = 0; k < guest::kGuestCount; ++k) {
        eng::Node* card = grid->AddChild(fmt::format("Card{}", k));
        card->sizeDelta = {215, 395};
        ui::AddImage(card, "Sprite/UI/memento_frame.svg")->raycastTarget = false;
        eng::Image* pic = ui::AddImage(ui::Place(card, "Pic", 17, 24, 180, 240), ui.guestCard_spriteArr[k]);
        pic->raycastTarget = false;
        pic->preserveAspect = true;
        // Not yet earned: a dark silhouette under a padlock.
        pic->GetNode()->color = eng::Color::FromBytes(0x3A, 0x2A, 0x20);
        ui::AddImage(ui::Place(card, "Lock", 67, 104, 80, 96), "Sprite/UI/lock.svg")->raycastTarget = false;
        eng::Label* ok = ui::AddLabel(ui::Place(card, "OkText", 10, 268, 195, 92), "", 21, ui::kInk);
        // OkText and NoText occupy the same rectangle, so only one of them may be active at a
        // time; Refresh swaps them when the card opens.
        ok->GetNode()->SetActive(false);
        std::string hint = std::string(guest::kNamePlaceholder) + "의 호감도 100% 달성 시 공개";
        ui::AddLabel(ui::Place(card, "NoText", 10, 268, 195, 92), hint, 21, kSoft);
        eng::Label* date = ui::AddLabel(ui::Place(card, "DateText", 10, 356, 195, 28), "", 19, kSoft);
        date->wordWrap = false;
        date->GetNode()->SetActive(false);
        hm->heartCtrlArr.push_back(card->AddComponent<HeartController>());
        // guestMgr is set after AddComponent. A Refresh triggered in between is harmless because
        // prepared_ is still false.
        hm->heartCtrlArr.back()->guestMgr = &gm;
    }
}

void BuildProfile(GameSceneRefs& refs, GuestUIManager& ui) {
    constexpr float kW = 920, kH = 1440;
    eng::Node* pop = ui::Centered(refs.popUpParent[1], "GuestPopUp", kW, kH, 0, -40);
    ui::AddImage(pop, "Sprite/UI/popup_large.svg");
    ui.guest_popUp = pop;

    eng::Node* stage = ui::Centered(pop, "Stage", 760, 560, 0, 370);
    ui::AddImage(stage, "Sprite/UI/profile_stage.svg")->raycastTarget = false;
    // The picture stands on this point, each guest at its own height.
    eng::Node* anchor = ui::Centered(stage, "PicAnchor", 0, 0, 0, -80);
    ui.guest_img = ui::AddImage(ui::Centered(anchor, "GuestImg", 312, 336), "");
    ui.guest_img->raycastTarget = false;
    ui.guest_img->preserveAspect = true;

    // The row is as wide as its content: 5 hearts x 64 + 4 gaps x 12 = 368.
    eng::Node* row = ui::Centered(pop, "HeartRow", 368, 60, -90, 20);
    ui::AddHorizontalLayout(row, 12, {}, eng::TextAnchor::MiddleCenter);
    for (int h = 0; h < GuestUIManager::kHeartCount; ++h) {
        eng::Node* heart = ui::Centered(row, fmt::format("Heart{}", h), 64, 60);
        ui::AddImage(heart, "Sprite/UI/heart_empty.svg")->raycastTarget = false;
        eng::Image* fill = ui::AddImage(ui::Stretched(heart, "Fill"), "Sprite/UI/heart_full.svg");
        fill->raycastTarget = false;
        // The full heart lies over the empty one and is cut horizontally by its fill amount, so
        // 0.5 shows half a heart. The amounts come from 0 to 1 per heart, as HeartFills computes
        // them.
        fill->type = eng::Image::Type::Filled;
        fill->fillMethod = eng::Image::FillMethod::Horizontal;
        fill->fillAmount = 0;
        ui.guest_heartArr[static_cast<size_t>(h)] = fill;
    }
    ui.guest_heartText = ui::AddLabel(ui::Centered(pop, "HeartText", 200, 70, 220, 20), "", 46, kHeartPink);
    ui.guest_heartText->bold = true;
    ui.guest_heartText->wordWrap = false;

    ui.guest_bottom = ui::Centered(pop, "Bottom", 10, 10, 0, -420);
    ui.guest_nameText = ui::AddLabel(ui::Centered(pop, "NameText", 800, 64), "", 50, eng::Color::White());
    ui.guest_nameText->bold = true;
    ui.guest_nameText->SetContext("guest");
    ui.guest_nameText->GetNode()->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{4, 4});
    ui.guest_kindText = ui::AddLabel(ui::Centered(pop, "KindText", 800, 50), "", 34, kSoft);
    ui.guest_jobText = ui::AddLabel(ui::Centered(pop, "JobText", 800, 50), "", 36, ui::kInk);
    ui.guest_jobText->bold = true;
    // The name, kind and job labels are created without offsets, so they get a first position
    // here. The call has to follow their creation and that of Bottom.
    ui.SetGuestTextPosition(0);

    eng::Node* panel = ui::Centered(pop, "CharPanel", 800, 330, 0, -500);
    ui::AddImage(panel, "Sprite/UI/panel_inner.svg")->raycastTarget = false;
    ui.guest_charText = ui::AddLabel(ui::Centered(panel, "CharText", 740, 120, 0, 85), "", 34, ui::kInk);
    ui.guest_char2Text = ui::AddLabel(ui::Centered(panel, "Char2Text", 740, 170, 0, -65), "", 30, kSoft);

    // The offsets are measured from the pop-up's centre: 460 - 70 = 390 and 720 - 60 = 660. With
    // half a button of 48 added, the edges at 438 and 708 stay inside the frame.
    eng::Node* exit = ui::Centered(pop, "ExitBtn", 96, 96, kW * 0.5f - 70, kH * 0.5f - 60);
    ui::AddButton(exit, "Sprite/UI/close.svg")->onClick.AddListener([&ui] { ui.CloseGuestPopUp(); });
    // Hidden once everything is in place; GuestBtnDown opens it through the UI manager.
    pop->SetActive(false);
}

}  // namespace

// All four prerequisites are checked before anything is created, so the result is either both
// pages and the profile or nothing. The guest manager's guestUIMgr must be set and the
// encyclopedia's pages must exist by the time of the call.
void BuildGuestPages(GameSceneRefs& refs) {
    GuestManager* gm = refs.guestManager;
    GuestUIManager* ui = gm ? gm->guestUIMgr : nullptr;
    eng::Node* guests = EncyclopediaPage(refs, EncyclopediaManager::kGuestTab);
    eng::Node* hearts = EncyclopediaPage(refs, EncyclopediaManager::kHeartTab);
    if (!gm || !ui || !guests || !hearts) return;
    BuildGuestPage(guests, *gm, *ui);
    BuildHeartPage(hearts, refs, *gm, *ui);
    BuildProfile(refs, *ui);
}

}  // namespace bs
