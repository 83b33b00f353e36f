/*
 * Sells ticket offers for royal gold through a confirmation step. Pressing an offer copies its
 * price, count and picture into the pop-up and makes it the target; Yes rechecks the offers, moves
 * the currency and records the purchase, while No only closes. Whether an offer is sold out
 * depends on two records that must stay in step: its own entry in the player data and one purchase
 * date shared by the offers. A separate view copies the ticket counts to labels as they change.
 */
#include "shop/royal_shop.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shop/shop_rules.h"

namespace bs {

// ---- one offer ------------------------------------------------------------------------------

int RoyalBtn::Index() const {
    eng::Node* n = GetNode();
    return n ? n->SiblingIndex() : -1;
}

void RoyalBtn::SetSoldOut(bool soldOutNow) {
    IsClear = soldOutNow;
    Show(soldOut, soldOutNow);
    if (button) button->SetInteractable(!soldOutNow);
}

void RoyalBtn::CheckAvailable() {
    GameManager* gm = gameMgr;
    const int i = Index();
    // A missing manager or an index outside royalBuyArr leaves the offer's look as it was.
    if (!gm || !days || i < 0 || i >= static_cast<int>(gm->playerData.royalBuyArr.size())) return;
    const int entry = gm->playerData.royalBuyArr[static_cast<size_t>(i)];
    const model::Date today = shop::Today();
    // `entry` keeps the value read before this decrement, so both questions are asked about the
    // same count.
    if (days->RoyalGivenBack(entry, today)) gm->AddRoyalOfferBought(i, -1);
    SetSoldOut(days->RoyalSoldOut(entry, today));
}

void RoyalBtn::OnEnable() { CheckAvailable(); }

void RoyalBtn::Update() {
    if (!IsClear || !days) return;
    if (std::optional<model::Date> bought = days->RoyalDate(); bought && model::IsLaterDay(*bought, shop::Today()))
        CheckAvailable();
}

void RoyalBtn::BuyBtnDown() {
    if (!royalMgr || IsClear) return;
    royalMgr->SetTargetText(targetRoyal, targetTicket);
    royalMgr->SetTargetImage(boxType);
    royalMgr->SetTargetBtn(this);
    royalMgr->SetPopUp(true);
    Sfx("UIButton");
}

// ---- the tickets in hand --------------------------------------------------------------------------

void TicketCountView::Update() {
    const GameManager* gm = gameMgr;
    if (!gm) return;
    const std::array<int, 3> now{gm->playerData.lotTicket, gm->playerData.goldTicket, gm->playerData.gemTicket};
    for (size_t i = 0; i < now.size(); ++i) {
        // shown_ starts at -1, so a first count of 0 is still written. A missing label leaves
        // shown_ untouched, and a label set later is filled on the next update.
        if (now[i] == shown_[i] || !countText[i]) continue;
        shown_[i] = now[i];
        countText[i]->SetText(UIManager::GetThousandCommaText(now[i]));
    }
}

// ---- the confirmation --------------------------------------------------------------------------


void RoyalManager::SetTargetText(int royal, int ticket) {
    if (royalText) royalText->SetText(std::to_string(royal));
    if (ticketText) ticketText->SetText(std::to_string(ticket));
}

void RoyalManager::SetTargetImage(RoyalBtn::type kind) {
    // The bigger kinds share the small ones' picture: GEMS is 5, and 5 % 3 = 2, the gem-draw
    // sprite.
    if (ticketIcon) ticketIcon->SetSprite(ticketSpriteArr[static_cast<size_t>(RoyalBtn::TicketOf(kind))]);
}

void RoyalManager::SetTargetBtn(RoyalBtn* btn) { targetBtn = btn; }

void RoyalManager::SetPopUp(bool shown) {
    Show(popUp, shown);
    Show(back, shown);
}

bool RoyalManager::IsOpen() const { return popUp && popUp->ActiveSelf(); }

void RoyalManager::YesBtnDown() {
    Sfx("UIButton");
    GameManager* gm = gameMgr;
    RoyalBtn* item = targetBtn;
    if (gm && item) {
        // Offers bought on an earlier day come back before this purchase moves the
        // shared date on (the tab may have stayed open across midnight).
        for (RoyalBtn* b : royalBtnArr)
            if (b) b->CheckAvailable();
        const int price = item->targetRoyal, count = item->targetTicket;
        std::string notice = kShortText;
        // An offer the recheck finds sold out costs nothing and closes silently, because an empty
        // notice is not shown.
        if (item->IsClear) {
            notice.clear();
        } else if (gm->royalP() >= price) {
            gm->AddRoyalGold(-price);
            switch (RoyalBtn::TicketOf(item->boxType)) {
                case 0: gm->AddLotteryTickets(count); break;
                case 1: gm->AddGoldTickets(count); break;
                default: gm->AddGemTickets(count); break;
            }
            notice = kDoneText;
            Sfx("GetReward");
            item->SetSoldOut(true);
            gm->AddRoyalOfferBought(item->Index(), 1);
            if (days) {
                // Moves the date for all the offers. If offer 0 was bought yesterday and offer 3
                // now, offer 0's old entry would count as bought today had the loop above not
                // cleared it.
                days->BuyRoyal(shop::Today());
                shop::StoreDay(shop::kRoyalKeys, *days->RoyalDate());
            }
        }
        if (!notice.empty() && shell) shell->ShowNotice(notice);
    }
    SetPopUp(false);
    // With no target, another Yes skips the purchase block until an offer is chosen again.
    targetBtn = nullptr;
}

void RoyalManager::NoBtnDown() {
    SetPopUp(false);
    targetBtn = nullptr;
    Sfx("UIButton");
}

}  // namespace bs
