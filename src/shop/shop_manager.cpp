/*
 * Serves the shop port from Awake to OnDestroy, turning a confirmed exchange into wallet changes,
 * and fills the stall's shop days from the preferences on waking.
 */
#include "shop/shop_manager.h"

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/reward_popup.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "model/stall.h"
#include "shop/shop_rules.h"

namespace bs {

// The fallback keeps stall_ non-null, which Days() and Awake() rely on when they dereference it.
ShopManager::ShopManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

model::Shop& ShopManager::Days() { return stall_->shop; }

void ShopManager::Awake() {
    Links::Install<ShopPort>(*this);
    // A month and a day stored without their year (left from elsewhere) are cleared here.
    stall_->shop.Load(shop::StoredDay(shop::kDailyBonusKeys), shop::StoredDay(shop::kRoyalKeys),
                      shop::StoredDay(shop::kAdKeys));
}

void ShopManager::OnDestroy() {
    Links::Remove<ShopPort>(*this);
}

void ShopManager::Exchange(int gems, int gold) {
    UIManager* ui = shell;
    GameManager* gm = gameMgr;
    if (!ui || !gm || gems < 0 || gold < 0) return;
    if (gm->gemP() < gems) {
        ui->ShowNotice(ui->notice_No);
        return;
    }
    gm->AddGems(-gems);
    // With a debt of 300, this raises -300 to 0, so an exchange for 1,000 gold ends at 1,000 and
    // not 700.
    if (gm->goldP() < 0) gm->AddGold(-gm->goldP());
    gm->AddGold(gold);
    Sfx("GetReward");
    if (GetRewardPopUp* pop = ui->RewardBanner(0)) pop->Present(ui->iconArr[0], UIManager::GetThousandCommaText(gold));
}

}  // namespace bs
