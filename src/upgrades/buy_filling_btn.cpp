/*
 * Runs one filling's card: it shows the filling as owned, next to buy or locked, and turns a click
 * into a purchase question or an upgrade pop-up. Init finds the card's parts by child name and
 * takes its sibling position as the index into PastryManager's filling data. BuyFillingInit then
 * redraws the card from that data each time it is enabled, and has to run again when a level or
 * ownership changes while it is visible. The pointer handlers rely on that last redraw, since the
 * lock and hit box it sets decide whether a touch counts.
 */
#include "upgrades/buy_filling_btn.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "upgrades/filling_upgrade_manager.h"
#include "upgrades/upgrade_rules.h"

namespace bs {

namespace {

// Like LabelAt, gives null when the parent, the child or the component is missing, so a card built
// without some part still works; the tint helpers skip null.
eng::Image* ImageAt(eng::Node* parent, std::string_view path) {
    eng::Node* n = parent ? parent->Find(path) : nullptr;
    return n ? n->GetComponent<eng::Image>() : nullptr;
}
eng::Label* LabelAt(eng::Node* parent, std::string_view path) {
    eng::Node* n = parent ? parent->Find(path) : nullptr;
    return n ? n->GetComponent<eng::Label>() : nullptr;
}
void Tint(eng::Image* img, eng::Color c) {
    if (img) img->GetNode()->color = c;
}
void TintLabel(eng::Label* l, eng::Color c) {
    if (l) l->GetNode()->color = c;
}
eng::Node* NodeOf(eng::Image* img) { return img ? img->GetNode() : nullptr; }
eng::Node* NodeOf(eng::Label* l) { return l ? l->GetNode() : nullptr; }

}  // namespace

// Several entry points call this, so whichever comes first does the lookup and later calls return
// at once. The index is therefore fixed at that moment: reordering the cards afterwards does not
// change it.
void BuyFillingBtn::Init() {
    if (inited_) return;
    inited_ = true;
    eng::Node* n = GetNode();
    index = n->SiblingIndex();
    image = n->GetComponent<eng::Image>();
    btnImg = image;
    lvBarObj = n->Find("LvBar");
    lvBarFill = ImageAt(lvBarObj, "Fill");
    fillingLvText = LabelAt(lvBarObj, "MatText");
    shadow = n->Find("Shadow");
    locker = n->Find("Lock");
    eng::Node* back = n->Find("PriceBack");
    priceBackImg = back ? back->GetComponent<eng::Image>() : nullptr;
    // Remembers the plate's normal sprite before the top level swaps in soldOutSprite, so a redraw
    // can put it back.
    if (priceBackImg) priceBackSprite = priceBackImg->Sprite();
    priceIcon = back ? back->Find("icon") : nullptr;
    priceText = LabelAt(back, "PriceText");
    soldOutText = back ? back->Find("SoldText") : nullptr;
    fillingNameTextObj = n->Find("NameText");
    material = ImageAt(n, "MatImage");
    line = ImageAt(n, "Line");
    hitBox = ImageAt(n, "HitBox");
    dayText = LabelAt(n, "DayText");
}

void BuyFillingBtn::Awake() { Init(); }

void BuyFillingBtn::OnEnable() { BuyFillingInit(); }

// A locked card refuses touches, and so does one at the top level, whose hit box is switched off.
// A card without a hit box counts as touchable.
bool BuyFillingBtn::TakesTouches() const {
    if (locker && locker->ActiveSelf()) return false;
    return !hitBox || hitBox->raycastTarget;
}

// The common look of an owned card. Price text, icon and day text are left to BuyFillingInit, as
// they depend on the level.
void BuyFillingBtn::SetBoxInit() {
    Init();
    Tint(material, whiteColor);
    Tint(line, whiteColor);
    Tint(image, whiteColor);
    TintLabel(fillingLvText, whiteColor);
    Show(shadow, true);
    Show(NodeOf(priceBackImg), true);
    Show(locker, false);
    Show(fillingNameTextObj, true);
    Show(lvBarObj, true);
}

// First undoes what the top-level look changes, then draws one of the three states. With no pastry
// manager or an index outside the table, the card is left as it was.
void BuyFillingBtn::BuyFillingInit() {
    Init();
    PastryManager* bm = pastryMgr;
    if (!bm || index < 0 || index >= kFillingCount) return;
    const int level = bm->Fillings().Level(index);
    const int maxLevel = bm->upLvMax;
    // Both tests must hold: a filling marked as owned but still at level 0 is drawn as one to buy
    // or as locked.
    const bool owned = bm->Fillings().Owned(index) && level >= 1;
    if (material && material->Sprite().empty() && !bm->fillingIconArr[index].empty())
        material->SetSprite(bm->fillingIconArr[index]);
    if (auto* name = fillingNameTextObj ? fillingNameTextObj->GetComponent<eng::Label>() : nullptr; name && name->Text().empty())
        name->SetText(bm->fillingTable[index].name_ko);
    if (priceBackImg) priceBackImg->SetSprite(priceBackSprite);
    Show(soldOutText, false);
    if (hitBox) hitBox->raycastTarget = true;
    Show(NodeOf(priceText), true);

    if (owned) {
        SetBoxInit();
        if (fillingLvText) fillingLvText->SetText(fmt::format("Lv.{} / Lv.{}", level, maxLevel));
        // The casts keep the fraction: level 5 of 20 gives 0.25, where integer division would give
        // 0.
        if (lvBarFill) lvBarFill->fillAmount = std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.f, 1.f);
        if (level < maxLevel) {
            Show(priceIcon, false);
            if (priceText) {
                priceText->SetText("강화하기");
                // With the icon hidden the text sits in the centre; the buy state moves it 27 to
                // the right to make room for the icon.
                priceText->GetNode()->SetLocalPosition({0, 0});
            }
        } else {
            Show(NodeOf(priceText), false);
            if (priceBackImg) priceBackImg->SetSprite(soldOutSprite);
            Show(soldOutText, true);
            // Nothing more to buy here: the card lets touches through to the list.
            if (hitBox) hitBox->raycastTarget = false;
        }
        Show(NodeOf(dayText), false);
        return;
    }

    // Fillings are offered in order. With 0 to 2 owned, card 3 shows its price and card 4 is
    // locked. The test for index 0 comes first, so Owned is never asked about -1.
    const bool next = index == 0 || bm->Fillings().Owned(index - 1);
    if (next) {
        Tint(material, whiteColor);
        Tint(line, whiteColor);
        TintLabel(fillingLvText, whiteColor);
        Tint(image, whiteColor);
        Show(shadow, true);
        Show(NodeOf(priceBackImg), true);
        Show(locker, false);
        Show(fillingNameTextObj, true);
        Show(lvBarObj, false);
        Show(priceIcon, true);
        if (priceText) {
            priceText->SetText(UIManager::GetThousandCommaText(bm->fillingTable[index].buy_price));
            priceText->GetNode()->SetLocalPosition({27, 0});
        }
        // The countdown belongs to the player, not to the filling; 3 stands in when there is no
        // game manager.
        const int days = gameMgr ? gameMgr->playerData.freeCount : 3;
        if (dayText) {
            dayText->SetText(fmt::format("{}일 뒤, 무료 획득", days));
            Show(dayText->GetNode(), true);
        }
        return;
    }

    Tint(material, eng::Color::Black());
    Tint(line, eng::Color::Black());
    TintLabel(fillingLvText, eng::Color::Black());
    Tint(image, GameManager::hexToColor("2A2A2A"));
    Show(shadow, false);
    Show(NodeOf(priceBackImg), false);
    // Besides the picture, the active lock is what makes TakesTouches refuse this card.
    Show(locker, true);
    Show(fillingNameTextObj, false);
    Show(lvBarObj, false);
    Show(NodeOf(dayText), false);
}

void BuyFillingBtn::BuyBtnDown() {
    if (!TakesTouches()) return;
    Tint(btnImg, grayColor);
    Tint(priceBackImg, grayColor);
}

void BuyFillingBtn::BuyBtnRelease() {
    if (!TakesTouches()) return;
    Tint(btnImg, whiteColor);
    Tint(priceBackImg, whiteColor);
}

// Chooses by the current level, not by the card's look: level 0 asks to buy, the top level does
// nothing, and a level between them opens the upgrade pop-up and hands it this card's data.
void BuyFillingBtn::BuyBtnUp() {
    Init();
    if (!TakesTouches()) return;
    BuyBtnRelease();
    PastryManager* bm = pastryMgr;
    if (!bm || index < 0 || index >= kFillingCount) return;
    const int level = bm->Fillings().Level(index);
    std::string name;
    if (auto* l = fillingNameTextObj ? fillingNameTextObj->GetComponent<eng::Label>() : nullptr) name = l->Text();

    if (level <= 0) {
        UIManager* ui = shell;
        if (!ui) return;
        // Passes the price as the text on the card, commas included, so the question matches what
        // the player saw.
        ui->AskToBuyFilling(index, name, priceText ? priceText->Text() : "");
        return;
    }
    if (level >= bm->upLvMax) return;
    FillingUpgradeManager* up = fillingUpMgr;
    if (!up) return;
    const Filling& rec = bm->fillingTable[index];
    up->OpenUpgradePopUp();
    up->SetTarget(this);
    up->SetFillingSprite(material ? material->Sprite() : bm->fillingIconArr[index]);
    up->SetFillingIndex(index);
    up->SetFillingName(name);
    up->SetFillingLv(level);
    // Both prices are looked up with the current level, not the one being bought: at level 4 the
    // argument is 4.
    up->SetUpgradeGoldPrice(upgrade::GoldPrice(rec, level));
    up->SetUpgradeRoyalPrice(upgrade::RoyalPrice(rec, level));
}

// Press and release change only the tint; the click does the work. BuyBtnUp clears the tint itself
// too, which does no harm if a release already has.
void BuyFillingBtn::OnPointerDown(const eng::PointerEvent&) { BuyBtnDown(); }
void BuyFillingBtn::OnPointerUp(const eng::PointerEvent&) { BuyBtnRelease(); }
void BuyFillingBtn::OnPointerClick(const eng::PointerEvent&) { BuyBtnUp(); }

}  // namespace bs
