#pragma once
// The upgrades' step of "GameScene": the filling list in the shop's first tab
// ("ShopPopUp/Scroll0/Scroll/ScrollPanel/LayOutGroup/BuyMatBtn<k>"), the upgrade
// pop-up "UpgradePopUp" with its dimmer "UpgradeBack", and the result pop-up
// "UpgradeResultPopUp", all in the shop's tier ("PopUpCanvas/PopUpParent2"), with
// their managers under "Managers".

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildUpgrades(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
