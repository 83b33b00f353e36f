#pragma once
// The shop's screens: the tabs reached the way a player reaches them (the shop
// opened as the association's facility opens it, then a tab pressed), with helpers for the calendar, the wallet and what the screens show.

#include <string>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "app/app_context.h"
#include "core/ads_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/shop_controller.h"
#include "core/ui_manager.h"
#include "harness/scene_test.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/services/ads.h"
#include "platform/services/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shop/royal_shop.h"
#include "shop/purchase_btn.h"
#include "shop/shop_manager.h"
#include "shop/shop_screen.h"

namespace bs::shoptest {

using namespace test::path;

class ShopTest : public test::SceneTest {
protected:
    ShopManager& Shop() { return test::ManagerOf<ShopManager>(h, "ShopManager"); }
    RoyalManager& Royal() { return test::ManagerOf<RoyalManager>(h, "LoyalManager"); }
    eng::InstantAdPresenter& Presenter() { return *h.Context().AdPresenter(); }

    /// Opens the shop on tab k, as the association's facility and a tab press do.
    void OpenTab(int k) {
        Links::Screens(Screen::Shop).Open();
        h.Frame();
        ASSERT_TRUE(h.Visible(shoppath::kShop));
        auto* tabs = h.Node(shoppath::kShop)->GetComponent<ShopController>();
        if (tabs->ShownTab() != k) {
            h.Advance(ShopController::kSwitchSeconds);
            h.Tap(std::string(shoppath::kShop) + "/TabGroup/TabBtn" + std::to_string(k));
        }
        ASSERT_EQ(tabs->ShownTab(), k);
    }
    /// Closes the shop with its button, once a notice over it has gone.
    void CloseShop() {
        WaitNoticeGone();
        h.Tap(std::string(shoppath::kShop) + "/CloseBtn");
        ASSERT_FALSE(h.Visible(shoppath::kShop));
    }
    /// The clock at this moment (the day starts at 09:00 unless said otherwise).
    void SetClock(int y, int m, int d, int hour = 9, int minute = 0, int second = 0) {
        h.Clock().Set(eng::LocalDateTime{y, m, d, hour, minute, second});
    }
    /// The wallet holds exactly these amounts.
    void Wallet(int gold, int gem, int royal = 0) {
        SetGold(gold);
        SetGem(gem);
        SetRoyalGold(royal);
    }
    /// The text a reward banner shows while it is up ("" while hidden).
    std::string Banner(const char* path) { return h.Visible(path) ? h.Text(std::string(path) + "/Text") : ""; }
    /// A stored date as "Y-M-D", or "none".
    std::string Stored(std::string_view y, std::string_view m, std::string_view d) {
        if (!Prefs().HasKey(y)) return "none";
        return std::to_string(Prefs().GetInt(y)) + "-" + std::to_string(Prefs().GetInt(m)) + "-" +
               std::to_string(Prefs().GetInt(d));
    }
};

}  // namespace bs::shoptest
