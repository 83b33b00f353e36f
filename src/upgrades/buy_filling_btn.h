#pragma once
// One card of the shop's filling list, for the filling of its place in the list.
// It has four looks: owned (its level bar, "강화하기" opens the upgrade pop-up),
// the next one to buy (its price and the days until it comes free), locked (dark,
// behind a padlock, touches ignored) and at the highest level (the MAX plate,
// touches ignored).
//
// A touch buys or upgrades on the click, not on the release: a finger that drags
// the list to scroll it lets go of the card without buying anything.

#include <string>

#include "platform/component.h"
#include "platform/input/pointer_events.h"
#include "platform/math.h"

namespace eng {
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class UIManager;
class GameManager;

class FillingUpgradeManager;
class PastryManager;

class BuyFillingBtn : public eng::Component,
                  public eng::PointerDownHandler,
                  public eng::PointerUpHandler,
                  public eng::PointerClickHandler {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the confirm pop-up for buying the filling.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the days left until
    /// the next free filling, which its record keeps (`playerData.freeCount`).
    GameManager* gameMgr = nullptr;
    /// The fillings owned and their levels the card shows and buys (set by the upgrades' step).
    PastryManager* pastryMgr = nullptr;
    /// Place in the list = filling index.
    int index = 0;

    eng::Label* priceText = nullptr;     ///< "PriceBack/PriceText"
    eng::Node* soldOutText = nullptr;    ///< "PriceBack/SoldText": "MAX" at the highest level
    eng::Label* fillingLvText = nullptr;     ///< "LvBar/MatText"
    eng::Node* lvBarObj = nullptr;       ///< "LvBar"
    eng::Image* lvBarFill = nullptr;     ///< "LvBar/Fill"
    eng::Node* fillingNameTextObj = nullptr; ///< "NameText"
    eng::Node* shadow = nullptr;         ///< "Shadow"
    eng::Node* locker = nullptr;         ///< "Lock": while shown, touches are ignored
    eng::Image* btnImg = nullptr;        ///< the card's picture (tinted while pressed)
    eng::Image* priceBackImg = nullptr;  ///< "PriceBack"
    eng::Node* priceIcon = nullptr;      ///< "PriceBack/icon"
    eng::Image* material = nullptr;      ///< "MatImage"
    eng::Image* line = nullptr;          ///< "Line"
    eng::Image* image = nullptr;         ///< the card's background
    eng::Image* hitBox = nullptr;        ///< "HitBox": takes the touches until the highest level
    eng::Label* dayText = nullptr;       ///< "DayText": "N일 뒤, 무료 획득"

    std::string priceBackSprite = "Sprite/UI/btn_orange_small.svg";
    std::string soldOutSprite = "Sprite/Upgrade/price_max.svg";
    eng::Color whiteColor = eng::Color::White();
    eng::Color grayColor{0.5f, 0.5f, 0.5f, 1};
    /// The upgrade pop-up (set with the scene).
    FillingUpgradeManager* fillingUpMgr = nullptr;

    /// Shows the filling's current state: owned, next to buy, locked or maxed.
    void BuyFillingInit();
    /// Owned fillings' normal colours, name and level bar.
    void SetBoxInit();
    /// Press: the card and its price plate turn grey (not while locked).
    void BuyBtnDown();
    /// The press let go: white again (not while locked).
    void BuyBtnRelease();
    /// A touch: a filling not owned asks to buy it; an owned one opens the upgrade pop-up.
    void BuyBtnUp();
    /// Touches are taken (not locked, not at the highest level).
    bool TakesTouches() const;

    void OnPointerDown(const eng::PointerEvent& ev) override;
    void OnPointerUp(const eng::PointerEvent& ev) override;
    void OnPointerClick(const eng::PointerEvent& ev) override;
    void Awake() override;
    void OnEnable() override;

    /// Finds the parts by name (once).
    void Init();

private:
    bool inited_ = false;
};

}  // namespace bs
