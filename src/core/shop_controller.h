#pragma once
// The shop pop-up's tab bar: five tabs in a row, each showing its own content area
// and hiding the others. The selected tab is drawn larger, lit and with its icon;
// the others smaller and plain. A switch animates for 0.6 s, and presses during it
// (or on the tab already shown) are ignored. Tabs 0 to 3 sit on the cream box
// layer, tab 4 (the royal-coin shop) on its own purple box.
//
// The pop-up is part of the shell because its first tab holds the filling list,
// which is built before the shop itself. Each part that fills a tab puts its nodes
// under that tab's content area ("ShopPopUp/Scroll<k>", GameSceneRefs::shopTabs);
// docs/architecture.md lists the node names.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace bs {

class ShopController : public eng::Component {
public:
    static constexpr int kTabCount = 5;
    /// The filling list (buying fillings and raising their levels).
    static constexpr int kFillingTab = 0;
    /// The royal-coin shop, shown on royalBox instead of boxLayer.
    static constexpr int kRoyalTab = 4;
    static constexpr float kSwitchSeconds = 0.6f;

    /// The tab buttons in tab order ("TabGroup/TabBtn<k>", each with an "icon" child).
    std::array<eng::Button*, kTabCount> btnArr{};
    /// Each tab's content area, same order ("Scroll<k>").
    std::array<eng::Node*, kTabCount> scrollArr{};
    /// 0: a tab not selected, 1: the selected tab.
    std::array<std::string, 2> tapSprite{"Sprite/Shop/tab_off.svg", "Sprite/Shop/tab_on.svg"};
    eng::Vec2 selectSize{219, 221};
    eng::Vec2 notselectSize{183, 185};
    /// A tab switch is animating.
    bool IsAnim = false;
    /// The content panel shown with tabs 0 to 3.
    eng::Node* boxLayer = nullptr;
    /// The royal-coin shop's panel, shown with tab 4.
    eng::Node* royalBox = nullptr;

    /// Tab k was pressed: shows its area and gives the tabs their looks.
    void TabBtnDown(int k);
    /// Shows tab k at once, without sound or animation (the look the pop-up opens with).
    void ShowTab(int k);
    /// The tab whose area is shown, -1 when none.
    int ShownTab() const;

    /// A switch cut short by closing the pop-up ends with it.
    void OnDisable() override;

private:
    void SetLooks(int k, bool animate);
    eng::Task ClearAnim();
};

}  // namespace bs
