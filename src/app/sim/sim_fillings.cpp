/*
 * Spends the simulated player's money on one filling purchase or one upgrade attempt per call, by
 * tapping through the shop as a player would. Choose decides from the balances and the price table
 * before any screen opens. SpendOnFillings then opens the shop, brings up the filling tab, has
 * ReachCard scroll to the chosen card, and either confirms the purchase or hands over to Attempt.
 * Success is read from the balance falling, not from what the screens show. Whatever happens after
 * the shop opens, the pop-ups are closed before returning.
 */
#include "app/sim/sim_fillings.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/sim/sim_stall.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "upgrades/buy_filling_btn.h"
#include "upgrades/buy_filling_btn_manager.h"
#include "upgrades/filling_upgrade_manager.h"
#include "upgrades/upgrade_rules.h"

namespace app {

namespace {

constexpr const char* kShop = "PopUpCanvas/PopUpParent2/ShopPopUp";
constexpr const char* kList = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll0/Scroll";
constexpr const char* kUp = "PopUpCanvas/PopUpParent2/UpgradePopUp";
constexpr const char* kJudgeYes = "PopUpCanvas/PopUpParent3/JudgePopUp/YesBtn";
constexpr double kScreenSeconds = 5;

struct Choice {
    // Indexes both fillingTable and the list's card array, so the two must keep the same order.
    int filling = -1;
    bool buy = false;
    bool royal = false;  ///< an upgrade paid in royal gold
};

/// What the player would spend on now, from what the list shows.
std::optional<Choice> Choose(const bs::PastryManager& bm, const bs::GameManager& gm) {
    // The count serves directly as the index of the next filling; at kFillingCount there is none
    // left to buy.
    const int next = bm.Fillings().OwnedInARow();
    // Buying comes before any upgrade. Gold is not saved up for it: with 500 gold and a next price
    // of 800, the choice falls through to the upgrades below.
    if (next < bs::kFillingCount && gm.goldP() >= bm.fillingTable[static_cast<size_t>(next)].buy_price)
        return Choice{next, true, false};
    std::optional<Choice> best;
    int bestPrice = 0;
    for (int k = 0; k < bs::kFillingCount; ++k) {
        auto i = static_cast<size_t>(k);
        const int level = bm.Fillings().Level(k);
        if (!bm.Fillings().Owned(k) || level < 1) continue;
        const bs::upgrade::Band band = bs::upgrade::BandOf(level);
        const bool royal = band.royal;
        const int price = royal ? bs::upgrade::RoyalPrice(bm.fillingTable[i], level)
                                : bs::upgrade::GoldPrice(bm.fillingTable[i], level);
        const int balance = royal ? gm.royalP() : gm.goldP();
        // Skips a level that neither currency can raise, a price below 1, and a price its own
        // currency's balance can't cover.
        if (!(band.gold || band.royal) || price < 1 || balance < price) continue;
        // Gold and royal prices are compared as plain numbers: a royal price of 40 beats a gold
        // price of 300 if both can be paid. On a tie the lower index stays, because the comparison
        // is strict.
        if (!best || price < bestPrice) {
            best = Choice{k, false, royal};
            bestPrice = price;
        }
    }
    return best;
}

/// The list scrolled until card k can be tapped, as a player scrolls to find it.
bs::BuyFillingBtn* ReachCard(SimStall& stall, int k) {
    bs::BuyFillingBtnManager* list = stall.Manager<bs::BuyFillingBtnManager>("BuyMatBtnManager");
    bs::BuyFillingBtn* card = list ? list->buyFillingBtnArr[static_cast<size_t>(k)] : nullptr;
    eng::Node* scrollNode = stall.Find(kList);
    auto* scroll = scrollNode ? scrollNode->GetComponent<eng::ScrollRect>() : nullptr;
    if (!card) return nullptr;
    eng::Node* hit = card->GetNode()->Find("HitBox");
    // Positions run from 1 down to 0 in tenths, so step 3 sets 0.7. The test comes before each
    // move, so a card already in reach causes no scrolling.
    for (int step = 0; step <= 10 && scroll && !stall.CanTap(hit); ++step) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.f - 0.1f * static_cast<float>(step));
        // The new position needs a frame before CanTap is asked again.
        stall.Frame();
    }
    // Asked once more because the loop can end right after its last move; it also covers a list
    // without a scroll component.
    return stall.CanTap(hit) ? card : nullptr;
}

bool NoticeGone(SimStall& stall) {
    bs::UIManager* ui = stall.Manager<bs::UIManager>("UIManager");
    // Ends at once if there is no notice to wait for, and gives up after kScreenSeconds.
    return stall.RunUntil([ui] { return !ui || !ui->noticePopUp || !ui->noticePopUp->ActiveSelf(); }, kScreenSeconds);
}

/// One upgrade attempt on the open pop-up: the currency, the slider to the end, Yes,
/// and the result waited out and tapped away. True when the price was taken.
bool Attempt(SimStall& stall, bool royal) {
    bs::FillingUpgradeManager* up = stall.Manager<bs::FillingUpgradeManager>("MatUpgradeManager");
    bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
    if (!up || !gm || !up->fillingPercentExpBar) return false;
    if (!stall.Tap(fmt::format("{}/ToggleGroup/{}", kUp, royal ? "LoyalToggle" : "GoldToggle"))) return false;
    // A drag to the slider's end; the slider reports it as the drag would.
    up->fillingPercentExpBar->SetValue(1);
    stall.Frame();
    // Read just before Yes, in the currency being paid, so the difference shows this attempt's
    // cost whether or not the upgrade succeeds.
    const int before = royal ? gm->royalP() : gm->goldP();
    if (!stall.Tap(fmt::format("{}/YesBtn", kUp))) return false;
    const int after = royal ? gm->royalP() : gm->goldP();
    if (up->resultPopUp && up->resultPopUp->ActiveSelf()) {
        // The back button may not accept a tap as soon as the result appears, so wait for it to
        // become interactable.
        stall.RunUntil([up] { return up->result_backBtn && up->result_backBtn->Interactable(); }, kScreenSeconds);
        stall.Tap(up->result_backBtn ? up->result_backBtn->GetNode() : nullptr);
    }
    NoticeGone(stall);
    return after < before;
}

}  // namespace

bool SpendOnFillings(SimStall& stall) {
    bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
    bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
    bs::UIManager* ui = stall.Manager<bs::UIManager>("UIManager");
    if (!bm || !gm || !ui || !stall.Manager<bs::BuyFillingBtnManager>("BuyMatBtnManager")) return false;
    // Chosen before the shop opens, so a call with nothing affordable leaves the screens
    // untouched.
    std::optional<Choice> choice = Choose(*bm, *gm);
    if (!choice) return false;

    // The association's shop facility.
    bs::Links::Screens(bs::Screen::Shop).Open();
    stall.Frame();
    // Closes from the innermost layer outwards: notice, confirmation, upgrade pop-up, then shop.
    // Each is tapped only if still open, so this fits a completed purchase and one that stopped
    // halfway.
    auto closeAll = [&] {
        NoticeGone(stall);
        if (ui->judgePopUp && ui->judgePopUp->ActiveSelf()) stall.Tap("PopUpCanvas/PopUpParent3/JudgePopUp/NoBtn");
        if (bs::FillingUpgradeManager* up = stall.Manager<bs::FillingUpgradeManager>("MatUpgradeManager"); up && up->IsOpen())
            stall.Tap(fmt::format("{}/NoBtn", kUp));
        if (ui->shop_PopUp && ui->shop_PopUp->ActiveSelf()) stall.Tap(fmt::format("{}/CloseBtn", kShop));
    };
    eng::Node* shop = stall.Find(kShop);
    auto* tabs = shop ? shop->GetComponent<bs::ShopController>() : nullptr;
    if (tabs && tabs->ShownTab() != bs::ShopController::kFillingTab) {
        // Lets a running shop animation finish before the tab is tapped.
        stall.RunUntil([tabs] { return !tabs->IsAnim; }, kScreenSeconds);
        stall.Tap(tabs->btnArr[bs::ShopController::kFillingTab] ? tabs->btnArr[bs::ShopController::kFillingTab]->GetNode()
                                                                 : nullptr);
    }

    bool spent = false;
    if (bs::BuyFillingBtn* card = ReachCard(stall, choice->filling); card && stall.Tap(card->GetNode()->Find("HitBox"))) {
        if (choice->buy) {
            const int before = gm->goldP();
            // A tap on Yes alone is not proof of a purchase; the gold must have dropped too.
            if (stall.Tap(kJudgeYes)) spent = gm->goldP() < before;
            NoticeGone(stall);
        } else {
            spent = Attempt(stall, choice->royal);
        }
    }
    closeAll();
    return spent;
}

}  // namespace app
