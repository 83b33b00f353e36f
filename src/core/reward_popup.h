#pragma once
// The reward banner: a currency icon and an amount followed by " 획득" that grows
// open, stays a second and folds away. Two of them live at the top of the pop-ups
// ("GetPopUp" and "GetPopUp2", one above the other) so two rewards can show at once.
//
// A caller shows one in this order: hide it if it is showing (which resets it), set
// the icon and `totalStr`, show it. Present() does exactly that.

#include <string>
#include <string_view>

#include "platform/component.h"

namespace eng {
class Image;
class Label;
class Scene;
}  // namespace eng

namespace bs {

struct GameSceneRefs;

class GetRewardPopUp : public eng::Component {
public:
    static constexpr const char* kFirstPath = "PopUpCanvas/PopUpParent4/GetPopUp";
    static constexpr const char* kSecondPath = "PopUpCanvas/PopUpParent4/GetPopUp2";
    static constexpr float kGrowSeconds = 0.35f, kStaySeconds = 1.f, kShrinkSeconds = 0.25f;

    eng::Image* icon = nullptr;
    eng::Label* text = nullptr;
    std::string str = " 획득";
    /// The amount text, set by the caller before showing.
    std::string totalStr;

    /// The icon picture (a resource path, such as UIManager::iconArr[0]).
    void SetIcon(std::string sprite);
    /// Restarts the banner with this icon and amount text.
    void Present(std::string sprite, std::string amountText);

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Task Cycle();
};

/// Builds the two banners (hidden) as the last children of the top pop-up tier.
void BuildRewardPopUps(GameSceneRefs& refs);

}  // namespace bs
