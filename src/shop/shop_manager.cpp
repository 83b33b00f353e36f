#include "shop/shop_manager.h"

#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/reward_popup.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"

namespace bs {

void ShopManager::Awake() { Links::Install<ShopPort>(*this); }

void ShopManager::OnDestroy() {
    Links::Remove<ShopPort>(*this);
}

void ShopManager::Exchange() {
    UIManager* ui = shell;
    GameManager* gm = gameMgr;
    if (!ui || !gm || ui->changeGem < 0 || ui->changeGold < 0) return;
    if (gm->gemP() < ui->changeGem) {
        ui->ShowNotice(ui->notice_No);
        return;
    }
    gm->AddGems(-ui->changeGem);
    if (gm->goldP() < 0) gm->AddGold(-gm->goldP());
    gm->AddGold(ui->changeGold);
    Sfx("GetReward");
    if (shell)
        if (GetRewardPopUp* pop = shell->RewardBanner(0))
            pop->Present(ui->iconArr[0], UIManager::GetThousandCommaText(ui->changeGold));
}

}  // namespace bs
