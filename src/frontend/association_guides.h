#pragma once
// Two things a new player easily misses on the association screen, each pointed at
// once with the tutorial's ring and finger and a short line beside it:
//
//  - the filling-count selector, the first time it is in force (five fillings
//    owned, no hard mode): its arrows choose how many fillings the day sells, and
//    leaving it at 3 costs a fifth of each day's net. Gone with the first arrow
//    pressed, or with the screen closed;
//  - the way to grow: on the first association screen after the tutorial, the
//    시설 tab, then on its page the shop facility (a side facility is brought to the
//    middle first). Gone when the shop opens, or with the screen closed.
//
// Each is remembered in the preferences (PrefKey::FillingCountGuide, ShopGuide)
// once it has been shown and the screen closed or the way followed; quitting while
// it shows brings it back at the next start. One shows at a time, the selector's
// first, and only while what it points at can be pressed: a pop-up over the book or
// a page turning hides it. It points and takes no touch.

#include <array>

#include "platform/component.h"

namespace eng {
class FocusNavigator;
class Node;
}

namespace bs {

class AssociationPopUpController;
namespace model {
class Stall;
}

class AssociationGuides : public eng::Component {
public:
    /// The association screen and its parts (set by the step that builds this).
    AssociationPopUpController* association = nullptr;
    /// The stall (set by the same step): its skills say whether today is a hard day.
    model::Stall* stall = nullptr;
    /// The keyboard's focus ring (set by the same step; none in a scene without keys):
    /// it is moved onto what a guide points at, so Enter follows the finger.
    eng::FocusNavigator* ring = nullptr;

    enum Guide { kCount = 0, kTab = 1, kShop = 2, kGuides = 3 };
    /// Per guide: its pointing effect and its line.
    std::array<eng::Node*, kGuides> effects{};
    std::array<eng::Node*, kGuides> callouts{};

    static constexpr const char* kCountLine =
        "화살표로 오늘 판매할 재료 수를 골라요!\n적게 팔면 순수익이 줄고, 많을수록 늘어요.";
    static constexpr const char* kTabLine = "시설 탭에서 상점에 가 볼 수 있어요!\n재료를 사고 키우면 더 많이 벌어요.";
    static constexpr const char* kShopLine = "상점에서 재료를 사고 강화할 수 있어요!\n상점을 눌러 들어가 보세요.";

    /// The guide shown now (kGuides: none).
    int Showing() const { return showing_; }

    /// An arrow of the selector was pressed: the selector's guide has done its work.
    void CountArrowPressed();
    /// The shop facility was opened from the carousel.
    void ShopOpened();

    void Update() override;

private:
    bool CountDue() const;
    bool ShopDue() const;
    /// What guide `g` points at now, and where its finger goes (null: nothing now).
    eng::Node* TargetOf(int g, eng::Node** at) const;
    void ShowOnly(int g, eng::Node* at);
    void Store(int g);

    int showing_ = kGuides;
    bool wasOpen_ = false;
    eng::Node* offered_ = nullptr;  // the target last handed to the ring
    std::array<bool, kGuides> shownThisTime_{};
};

/// Builds the guides over the association book (hidden) and their component; for
/// the tutorial's step, once the association screen is built.
struct GameSceneRefs;
void BuildAssociationGuides(GameSceneRefs& refs);

}  // namespace bs
