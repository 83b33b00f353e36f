#pragma once
// The common set-up of a screen's test: the real "GameScene" through the harness,
// opened at the association screen as the game starts, with the helpers every
// part's tests use: waiting for a state, the wallet set to chosen amounts, the
// notice, a business day opened and closed the way a player does.
//
// A part's fixture derives from it and adds its own screens (tests/harness/stall.h,
// shop.h, ...); a rule's test needs none of this and builds only what the rule reads.

#include <string>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "harness/settlement.h"
#include "harness/paths.h"
#include "harness/managers.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace test {

class SceneTest : public ::testing::Test {
protected:
    Harness h;

    bs::GameManager& Game() { return test::Game(h); }
    /// The main screen's shell: its pending confirmation, its notice.
    bs::UIManager& Shell() { return ManagerOf<bs::UIManager>(h, "UIManager"); }
    eng::IPrefs& Prefs() { return *eng::GetServices().prefs; }

    /// Runs frames until `done` holds (at most `seconds` of play); false on time-out.
    template <class F>
    bool RunUntil(F done, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / Harness::kFrame) && !done(); ++i) h.Frame();
        return done();
    }

    // ---- the wallet holds exactly these amounts -----------------------------------
    void SetGold(int gold) { Game().AddGold(gold - Game().goldP()); }
    void SetGem(int gem) { Game().AddGems(gem - Game().gemP()); }
    void SetMileage(int mile) { Game().AddMileage(mile - Game().mileP()); }
    void SetRoyalGold(int royal) { Game().AddRoyalGold(royal - Game().royalP()); }
    void SetLotteryTickets(int n) { Game().AddLotteryTickets(n - Game().playerData.lotTicket); }

    // ---- the notice ---------------------------------------------------------------
    /// The notice's text while it is up ("" while hidden).
    std::string Notice() { return h.Visible(path::kNotice) ? h.Text(path::kNoticeText) : ""; }
    void WaitNoticeGone() {
        for (int i = 0; i < 150 && h.Visible(path::kNotice); ++i) h.Frame();
        ASSERT_FALSE(h.Visible(path::kNotice)) << Notice();
    }

    // ---- the business day -----------------------------------------------------------
    /// Closes the association screen with its button: the business day opens.
    void StartDay() {
        ASSERT_TRUE(h.Visible(path::kAssociationExit));
        h.Tap(path::kAssociationExit);
    }
    /// Ends the business day now and closes its settlement: the association screen opens.
    void EndDay() {
        ::test::DayMgr()->CloseDay();
        ASSERT_TRUE(RunUntil([this] { return test::Settlement(h.Scene())->IsWaitingForButton(); }, 10))
            << "the settlement did not finish";
        h.Tap(path::kSettleClose);
        h.Advance(0.5f);
        ASSERT_TRUE(h.Visible(path::kAssociation));
    }
};

}  // namespace test
