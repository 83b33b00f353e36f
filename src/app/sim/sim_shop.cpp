// The greedy player in the shop, through its tabs as a person uses them:
//
// - before spending, it takes what costs nothing: the daily bonus when the card is
//   not covered, and a rewarded video whenever the cooldown has run out and the
//   day's ten are not used up (a video is free money for a player who waits);
// - then, as a purchase, the dearest royal offer the royal gold covers that is not
//   sold out today (the bigger bundles are the better price per ticket).
//
// It never exchanges gems for gold: its gems buy skill points, worth more than
// the gold they would fetch.

#include "app/sim/sim_shop.h"

#include <string>

#include <fmt/format.h>

#include "app/sim/sim_stall.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "shop/royal_shop.h"
#include "shop/purchase_btn.h"
#include "shop/shop_manager.h"
#include "shop/shop_screen.h"

namespace app {

namespace {

constexpr double kScreenSeconds = 5;

class ShopPart final : public SimPart {
public:
    std::string_view Name() const override { return "shop"; }

    std::vector<std::string> Columns() const override {
        // The lottery tickets in hand are the lottery's column.
        return {"daily_bonuses", "ads_watched", "royal_offers_bought", "gold_tickets", "gem_tickets"};
    }

    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        const bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!bs::Links::Shop().Present() || !gm) {
            row.insert(row.end(), 5, "");
            return;
        }
        for (int n : {bonuses_, ads_, offers_, gm->playerData.goldTicket, gm->playerData.gemTicket})
            row.push_back(std::to_string(n));
    }

    // Before anything is bought: what the shop gives for nothing, so it is there to spend.
    void BeforeSpending(SimStall& stall) override {
        bs::ShopManager* shop = stall.Manager<bs::ShopManager>("ShopManager");
        const bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!shop || !gm) return;
        if (shop->dailyBtn && shop->dailyBtn->IsDailyBonusAvailable()) TakeBonus(stall, *shop);
        if (!gm->Stall().ads.CoolingDown() && shop->adBtn) WatchAd(stall, *shop);
    }

    bool SpendOnce(SimStall& stall) override {
        bs::ShopManager* shop = stall.Manager<bs::ShopManager>("ShopManager");
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!shop || !gm || !shop->royalMgr) return false;
        int cheapest = -1;
        for (const bs::RoyalBtn* b : shop->royalMgr->royalBtnArr)
            if (b && (cheapest < 0 || b->targetRoyal < cheapest)) cheapest = b->targetRoyal;
        if (cheapest < 0 || gm->royalP() < cheapest) return false;

        // The tab shows which offers are sold out today.
        if (!OpenTab(stall, bs::kRoyalShopTab)) return Close(stall, false);
        bs::RoyalBtn* best = nullptr;
        for (bs::RoyalBtn* b : shop->royalMgr->royalBtnArr)
            if (b && !b->IsClear && b->targetRoyal <= gm->royalP() && (!best || b->targetRoyal > best->targetRoyal)) best = b;
        if (!best) return Close(stall, false);
        const int before = gm->royalP();
        stall.Tap(best->GetNode());
        stall.Tap(std::string(bs::shoppath::kRoyalPopUp) + "/YesBtn");
        const bool bought = gm->royalP() < before;
        if (bought) ++offers_;
        return Close(stall, bought);
    }

private:
    /// Opens the shop (the association's facility) on tab k.
    static bool OpenTab(SimStall& stall, int k) {
        bs::Links::Screens(bs::Screen::Shop).Open();
        stall.Frame();
        eng::Node* node = stall.Find(bs::shoppath::kShop);
        auto* tabs = node ? node->GetComponent<bs::ShopController>() : nullptr;
        if (!tabs) return false;
        if (tabs->ShownTab() != k) {
            stall.RunUntil([tabs] { return !tabs->IsAnim; }, kScreenSeconds);
            eng::Button* tab = tabs->btnArr[static_cast<size_t>(k)];
            stall.Tap(tab ? tab->GetNode() : nullptr);
        }
        return tabs->ShownTab() == k;
    }

    /// Waits out a notice, answers a confirmation left open, closes the shop.
    static bool Close(SimStall& stall, bool result) {
        bs::UIManager* ui = stall.Manager<bs::UIManager>("UIManager");
        stall.RunUntil([ui] { return !ui || !ui->noticePopUp || !ui->noticePopUp->ActiveSelf(); }, kScreenSeconds);
        if (const bs::RoyalManager* royal = stall.Manager<bs::RoyalManager>("LoyalManager"); royal && royal->IsOpen())
            stall.Tap(std::string(bs::shoppath::kRoyalPopUp) + "/NoBtn");
        if (ui && ui->shop_PopUp && ui->shop_PopUp->ActiveSelf()) stall.Tap(std::string(bs::shoppath::kShop) + "/CloseBtn");
        return result;
    }

    bool TakeBonus(SimStall& stall, bs::ShopManager& shop) {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!OpenTab(stall, bs::kDailyBonusTab)) return Close(stall, false);
        const int before = gm->goldP();
        stall.Tap(shop.dailyBtn->GetNode());
        const bool took = gm->goldP() > before;
        if (took) ++bonuses_;
        return Close(stall, took);
    }

    bool WatchAd(SimStall& stall, bs::ShopManager& shop) {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        // Showing the tab gives a new day's ads back; none left: nothing to watch.
        if (!OpenTab(stall, bs::kAdTab) || gm->Stall().ads.Left() <= 0) return Close(stall, false);
        const int left = gm->Stall().ads.Left();
        stall.Tap(shop.adBtn->GetNode());
        const bool watched = stall.RunUntil([gm, left] { return gm->Stall().ads.Left() < left; }, kScreenSeconds);
        if (watched) ++ads_;
        return Close(stall, watched);
    }

    int bonuses_ = 0, ads_ = 0, offers_ = 0;
};

}  // namespace

std::unique_ptr<SimPart> MakeShopPart() { return std::make_unique<ShopPart>(); }

}  // namespace app
