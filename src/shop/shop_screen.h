#pragma once
// The shop's step of "GameScene": the four tabs after the filling list, in the
// shop pop-up's content areas ("ShopPopUp/Scroll1" .. "Scroll4"): the gem-for-gold
// exchange, the daily bonus, the rewarded ad and the royal-coin shop; the royal
// offers' own confirmation "LoyalPopUp" with its dimmer "LoyalBack" in the shop's
// tier; the shop's managers under "Managers".

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

/// Node paths tests and scripts use.
namespace shoppath {
inline constexpr const char* kShop = "PopUpCanvas/PopUpParent2/ShopPopUp";
inline constexpr const char* kExchange = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll1/ExchangeGroup";
inline constexpr const char* kDaily = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll2/DailyBonusBtn";
inline constexpr const char* kAd = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll3/ADBtn";
inline constexpr const char* kRoyalGroup = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll4/LoyalGroup";
inline constexpr const char* kRoyalPopUp = "PopUpCanvas/PopUpParent2/LoyalPopUp";
inline constexpr const char* kRoyalBack = "PopUpCanvas/PopUpParent2/LoyalBack";
}  // namespace shoppath

/// Which tab holds what.
inline constexpr int kExchangeTab = 1, kDailyBonusTab = 2, kAdTab = 3, kRoyalShopTab = 4;

void BuildShop(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
