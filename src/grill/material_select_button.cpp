/*
 * Shows one filling's entry in the bag list and selects that filling when pressed. Init finds the
 * child nodes once, OnEnable redraws the entry from the filling table and the player's levels, and
 * a click goes through FillingBtnDown to PastryManager. The helpers skip null parts, so an entry
 * lacking some child still works.
 */
#include "grill/material_select_button.h"

#include <string>

#include "core/game_manager.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs {

namespace {
eng::Color HexColor(std::string_view hex) { return GameManager::hexToColor(hex); }
void ShowNode(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}
void Tint(eng::Image* img, eng::Color c) {
    if (img) img->GetNode()->color = c;
}
void Text(eng::Label* l, std::string_view text, eng::Color c) {
    if (!l) return;
    l->SetText(text);
    l->GetNode()->color = c;
}
}  // namespace

// Also called from SetOutLine and SetMaterialTextOut, so either may run before Awake; the flag
// makes later calls free.
void MaterialSelectButton::Init() {
    if (isInit) return;
    isInit = true;
    eng::Node* n = GetNode();
    image = n->GetComponent<eng::Image>();
    shadow = n->Find("Shadow");
    if (eng::Node* c = n->Find("MatImage")) fillingImage = c->GetComponent<eng::Image>();
    if (eng::Node* c = n->Find("Line")) line = c->GetComponent<eng::Image>();
    if (eng::Node* c = n->Find("MatText")) materialText = c->GetComponent<eng::Label>();
    locker = n->Find("Lock");
    if (eng::Node* c = n->Find("MatPriceText")) buyText = c->GetComponent<eng::Label>();
    if (eng::Node* c = n->Find("MatSellText")) sellText = c->GetComponent<eng::Label>();
    if (eng::Node* c = n->Find("OutLine")) customOutLine = c->GetComponent<eng::Image>();
    myIdx = n->SiblingIndex();
}

void MaterialSelectButton::Awake() { Init(); }

void MaterialSelectButton::OnEnable() {
    if (PastryManager* bm = pastryMgr)
        if (myIdx >= 0 && myIdx < kFillingCount) SetMaterialTextOut(bm->fillingTable[myIdx].name_ko);
}

void MaterialSelectButton::SetOutLine(bool on) {
    Init();
    if (customOutLine) customOutLine->GetNode()->color = eng::Color::FromBytes(0, 255, 0, on ? 255 : 0);
}

// Two passes: the owned look is drawn first, then the day's choice may paint over it. An entry
// that fits neither keeps the look it already had.
void MaterialSelectButton::SetMaterialTextOut(std::string_view name) {
    Init();
    PastryManager* bm = pastryMgr;
    if (!bm || myIdx < 0 || myIdx >= kFillingCount) return;
    const int level = bm->Fillings().Level(myIdx);
    const Filling& rec = bm->fillingTable[myIdx];
    if (bm->Fillings().Owned(myIdx)) {
        // Prices are read for level 1 at least, while the text shows the real level: level 0 reads
        // "Lv.0" with level 1 prices.
        const int L = level < 1 ? 1 : level;
        const eng::Color ink = HexColor("c2773d");
        Tint(image, eng::Color::White());
        Tint(fillingImage, eng::Color::White());
        Tint(line, eng::Color::White());
        ShowNode(shadow, true);
        ShowNode(locker, false);
        if (fillingImage) fillingImage->GetNode()->SetActive(true);
        Text(materialText, "Lv." + std::to_string(level) + " " + std::string(name), ink);
        Text(buyText, "제작 비용 : " + std::to_string(rec.FillingPriceAt(L)), ink);
        Text(sellText, "판매 비용 : " + std::to_string(rec.SellPriceAt(L)), ink);
    }
    // Must follow the owned pass, because an owned filling can still be left out today and has to
    // end up greyed.
    if (bm->IsCountChoiceInForce() && !bm->IsOffered(myIdx)) {
        Tint(image, HexColor("2A2A2A"));
        ShowNode(shadow, false);
        Tint(fillingImage, eng::Color::Black());
        Tint(line, eng::Color::Black());
        ShowNode(locker, true);
        Text(materialText, "", eng::Color::Black());
        Text(buyText, "???", eng::Color::Black());
        Text(sellText, "???", eng::Color::Black());
    }
}

void MaterialSelectButton::FillingBtnDown() {
    PastryManager* bm = pastryMgr;
    if (!bm || myIdx < 0 || myIdx >= kFillingCount) return;
    // Asked again at the press, so an entry that may not be chosen ignores the click whatever it
    // looks like.
    if (bm->IsOffered(myIdx)) bm->SetFillingNum(myIdx, true);
}

void MaterialSelectButton::OnPointerClick(const eng::PointerEvent&) { FillingBtnDown(); }

}  // namespace bs
