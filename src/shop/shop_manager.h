#pragma once
// The shop's manager: it answers the shell's confirm pop-up for the gem-for-gold
// exchange (the shop port) and knows the shop's buttons, so the screens and the
// balance simulator find them in one place.

#include <array>
#include <memory>

#include "core/links/shop.h"
#include "model/shop.h"
#include "platform/component.h"

namespace bs {

namespace model {
class Stall;
}

class UIManager;
class GameManager;

class PurchaseBtn;
class RoyalManager;

class ShopManager : public eng::Component, public ShopPort {
public:
    /// The stall whose shop days these are; a manager made alone makes its own.
    explicit ShopManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The main screen's shell, handed over by the step that builds this:
    /// the exchange's notice and banner.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    static constexpr int kExchangeCount = 6;

    /// The exchange buttons (tab 1), the daily bonus (tab 2) and the ad (tab 3).
    std::array<PurchaseBtn*, kExchangeCount> exchangeBtnArr{};
    PurchaseBtn* dailyBtn = nullptr;
    PurchaseBtn* adBtn = nullptr;
    /// The royal-coin shop (tab 4) and its confirmation.
    RoyalManager* royalMgr = nullptr;

    /// The confirm pop-up's Yes on the shop area: `gems` for `gold`. A debt is
    /// cleared first, so the gold received is the new total. Too few gems: nothing
    /// moves and the shortage notice shows.
    void Exchange(int gems, int gold) override;

    /// The days the once-a-day offers were taken (the stall's), loaded from the
    /// preferences when the shop wakes; the buttons keep a pointer to them.
    model::Shop& Days();

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<model::Stall> stall_;
};

}  // namespace bs
