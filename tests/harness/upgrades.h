#pragma once
// The filling upgrades: the shop's filling list, the upgrade pop-up and its result,
// reached the way a player reaches them.

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "harness/managers.h"
#include "core/links/links.h"
#include "core/ui_manager.h"
#include "day/association.h"
#include "grill/pastry_manager.h"
#include "harness/scene_test.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "upgrades/buy_filling_btn.h"
#include "upgrades/buy_filling_btn_manager.h"
#include "upgrades/filling_upgrade_manager.h"

namespace bs::upgradetest {

using namespace test::path;

inline constexpr const char* kList = "PopUpCanvas/PopUpParent2/ShopPopUp/Scroll0/Scroll/ScrollPanel/LayOutGroup";
inline constexpr const char* kUp = "PopUpCanvas/PopUpParent2/UpgradePopUp";
inline constexpr const char* kResult = "PopUpCanvas/PopUpParent2/UpgradeResultPopUp";

class UpgradesTest : public test::SceneTest {
protected:
    static std::string Card(int k, const std::string& part = "") {
        std::string p = fmt::format("{}/BuyMatBtn{}", kList, k);
        return part.empty() ? p : p + "/" + part;
    }
    static std::string Up(const std::string& part) { return std::string(kUp) + "/" + part; }

    PastryManager& Fillings() { return *::test::PastryMgr(); }
    FillingUpgradeManager& Pop() { return test::ManagerOf<FillingUpgradeManager>(h, "MatUpgradeManager"); }
    BuyFillingBtnManager& List() { return test::ManagerOf<BuyFillingBtnManager>(h, "BuyMatBtnManager"); }
    BuyFillingBtn& Btn(int k) { return *List().buyFillingBtnArr[static_cast<size_t>(k)]; }

    /// Opens the shop over the association screen (its facility does the same).
    void OpenShop() {
        Links::Screens(Screen::Shop).Open();
        h.Frame();
        ASSERT_TRUE(h.Visible(kShop));
    }
    /// Filling k owned at level L, as a saved game would have it (the list is refreshed).
    void SetLevel(int k, int level) {
        Fillings().Fillings().SetOwned(k, level > 0);
        Fillings().Fillings().SetLevel(k, level);
        List().RefreshButtons();
    }
    /// Taps filling k's card: the upgrade pop-up opens for an owned filling.
    void OpenUpgrade(int k) {
        h.Tap(Card(k, "HitBox"));
        ASSERT_TRUE(h.Visible(kUp));
    }
    void Toggle(const char* name) { h.Tap(Up(std::string("ToggleGroup/") + name)); }
    eng::Toggle& ToggleOf(const char* name) {
        return *h.Node(Up(std::string("ToggleGroup/") + name))->GetComponent<eng::Toggle>();
    }
    /// Moves the payment slider as a drag would.
    void Pay(float share) {
        Pop().fillingPercentExpBar->SetValue(share);
        h.Frame();
    }
    bool YesInteractable() { return Pop().yesBtn->Interactable(); }
    /// Waits out the result's show and taps it away.
    void CloseResult() {
        h.Advance(0.5f);
        h.Tap(std::string(kResult) + "/BackBtn");
        ASSERT_FALSE(h.Visible(kResult));
    }
};

}  // namespace bs::upgradetest
