/*
 * Runs a shop tab where loyalty points buy tickets and each offer sells once a day. An offer's buy
 * button only fills and opens the shared confirmation pop-up; points are spent when YesBtnDown
 * runs. Sold-out state comes from a per-offer entry in playerData.loyalBuyArr together with one
 * purchase date shared by every offer, so stale entries have to be reset before that date moves
 * on. A separate view polls the player's ticket counts and shows them.
 */
#include "shop/loyal_shop.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shop/shop_rules.h"

namespace bs {

namespace {

constexpr shop::DateKeys kLoyalKeys{PrefKey::LoyalYear, PrefKey::LoyalMon, PrefKey::LoyalDay};

}  // namespace

// ---- one offer ------------------------------------------------------------------------------

int LoyalBtn::Index() const {
    // The position among the siblings doubles as the index into loyalBuyArr, so reordering the
    // offer nodes would attach saved purchases to the wrong offers.
    eng::Node* n = GetNode();
    return n ? n->SiblingIndex() : -1;
}

void LoyalBtn::SetSoldOut(bool soldOutNow) {
    IsClear = soldOutNow;
    Show(soldOut, soldOutNow);
    if (button) button->SetInteractable(!soldOutNow);
}

// Derives the state from the saved entry and the shared date. With an entry of 1 and a stored date
// of the 10th, the offer stays sold out through the 10th; on the 11th the entry is reset to -1 and
// it can be bought again. An index outside loyalBuyArr leaves the state as it was.
void LoyalBtn::CheckAvailable() {
    GameManager* gm = GameManager::instance;
    const int i = Index();
    if (!gm || i < 0 || i >= static_cast<int>(gm->playerData.loyalBuyArr.size())) return;
    std::optional<eng::LocalDateTime> bought = shop::StoredDate(kLoyalKeys);
    const int entry = gm->playerData.loyalBuyArr[static_cast<size_t>(i)];
    if (!bought || entry <= 0) {
        SetSoldOut(false);
    } else if (!shop::IsLaterDay(*bought, shop::Now())) {
        SetSoldOut(true);
    } else {
        gm->SetUserLoyalBuyBtn(i, -1);
        SetSoldOut(false);
    }
}

void LoyalBtn::OnEnable() { CheckAvailable(); }

void LoyalBtn::Update() {
    // Only a sold-out offer can change with the passing of time, so the others skip the date
    // lookup.
    if (!IsClear) return;
    std::optional<eng::LocalDateTime> bought = shop::StoredDate(kLoyalKeys);
    if (bought && shop::IsLaterDay(*bought, shop::Now())) CheckAvailable();
}

void LoyalBtn::BuyBtnDown() {
    if (!loyalMgr || IsClear) return;
    loyalMgr->SetTargetText(targetLoyal, targetTicket);
    loyalMgr->SetTargetImage(boxType);
    loyalMgr->SetTargetBtn(this);
    loyalMgr->SetPopUp(true);
    Sfx("UIButton");
}

// ---- the tickets in hand --------------------------------------------------------------------------

void TicketCountView::Update() {
    const GameManager* gm = GameManager::instance;
    if (!gm) return;
    const std::array<int, 3> now{gm->playerData.lotTicket, gm->playerData.goldTicket, gm->playerData.gemTicket};
    for (size_t i = 0; i < now.size(); ++i) {
        // A slot without a label is not recorded in shown_, so its count is still written once a
        // label is assigned.
        if (now[i] == shown_[i] || !countText[i]) continue;
        shown_[i] = now[i];
        countText[i]->SetText(UIManager::GetThousandCommaText(now[i]));
    }
}

// ---- the confirmation --------------------------------------------------------------------------


void LoyalManager::SetTargetText(int loyal, int ticket) {
    if (loyalText) loyalText->SetText(std::to_string(loyal));
    if (ticketText) ticketText->SetText(std::to_string(ticket));
}

void LoyalManager::SetTargetImage(LoyalBtn::type kind) {
    if (ticketIcon) ticketIcon->SetSprite(ticketSpriteArr[static_cast<size_t>(LoyalBtn::TicketOf(kind))]);
}

// The pointer stays set while the pop-up is open; YesBtnDown and NoBtnDown both clear it.
void LoyalManager::SetTargetBtn(LoyalBtn* btn) { targetBtn = btn; }

void LoyalManager::SetPopUp(bool shown) {
    Show(popUp, shown);
    Show(back, shown);
}

bool LoyalManager::IsOpen() const { return popUp && popUp->ActiveSelf(); }

void LoyalManager::YesBtnDown() {
    Sfx("UIButton");
    GameManager* gm = GameManager::instance;
    LoyalBtn* item = targetBtn;
    if (gm && item) {
        // Offers bought on an earlier day come back before this purchase moves the
        // shared date on (the tab may have stayed open across midnight).
        for (LoyalBtn* b : loyalBtnArr)
            if (b) b->CheckAvailable();
        const int price = item->targetLoyal, count = item->targetTicket;
        // Starts as the too-few-points text, which stands if neither branch below replaces it.
        // Holding exactly the price is enough.
        std::string notice = kShortText;
        if (item->IsClear) {
            // Already sold out: the pop-up closes with no notice and nothing is spent.
            notice.clear();
        } else if (gm->loyalP() >= price) {
            gm->SetUserLoyalGold(-price);
            switch (LoyalBtn::TicketOf(item->boxType)) {
                case 0: gm->SetUserLotTicket(count); break;
                case 1: gm->SetUserGoldTicket(count); break;
                default: gm->SetUserGemTicket(count); break;
            }
            notice = kDoneText;
            Sfx("GetReward");
            item->SetSoldOut(true);
            gm->SetUserLoyalBuyBtn(item->Index(), 1);
            // Never move the shared date back (a clock set back): an offer bought on
            // the later date stays sold out until a day after it.
            eng::LocalDateTime day = shop::Now();
            if (std::optional<eng::LocalDateTime> before = shop::StoredDate(kLoyalKeys);
                before && !shop::IsLaterDay(*before, day))
                day = *before;
            shop::StoreDate(kLoyalKeys, day);
        }
        if (!notice.empty() && UIManager::instance) UIManager::instance->ShowNotice(notice);
    }
    SetPopUp(false);
    targetBtn = nullptr;
}

void LoyalManager::NoBtnDown() {
    SetPopUp(false);
    targetBtn = nullptr;
    Sfx("UIButton");
}

}  // namespace bs
