#pragma once
// The shop's filling list and what owning a filling changes: it completes the
// purchase the confirm pop-up's Yes has paid for, and runs the free filling's
// countdown each time the association screen opens after a day (every third day
// end the lowest filling not owned comes free). Both are the fillings' port
// (core/links/fillings.h), through which the shell and the association reach it.
//
// Whenever a filling becomes owned or changes level, everything that shows it
// follows at once: every card of the list, its stock box, its filling-bag entry,
// the filling row's quick buttons and the day's filling-count selector.

#include <array>

#include "core/links/fillings.h"
#include "grill/doneness.h"
#include "platform/component.h"

namespace bs {

class GameManager;

class BuyFillingBtn;
class PastryManager;

class BuyFillingBtnManager : public eng::Component, public FillingsPort {
public:
    /// The scene's game manager, handed over by the build step: the free-filling
    /// countdown, which its record keeps (`playerData.freeCount`) and saves.
    GameManager* gameMgr = nullptr;
    /// The fillings owned and their levels (set by the upgrades' step).
    PastryManager* pastryMgr = nullptr;
    /// Day ends between two free fillings.
    static constexpr int kFreeEvery = 3;

    /// The twelve cards in filling order.
    std::array<BuyFillingBtn*, kFillingCount> buyFillingBtnArr{};

    // FillingsPort
    /// Filling `idx` is paid for: owned at level 1, saved, and shown everywhere.
    void CompletePurchase(int idx) override;
    /// Counts a day end down to the next free filling (the player record keeps the count).
    void StartFreeFillingCountdown() override;

    /// Filling `idx` changed (owned, given or raised): every card, its stock box,
    /// its bag entry, the filling row and the count selector show it now.
    void RefreshFilling(int idx);
    /// Every card shows its filling's state again.
    void RefreshButtons();

    void Awake() override;
    /// The cards show the saved fillings before the shop is first opened.
    void Start() override;
    void OnDestroy() override;

private:
    /// Owns filling `idx` at level 1 and saves the record; false when it was owned.
    bool Own(int idx);
};

}  // namespace bs
