#pragma once
// The filling upgrade pop-up: the filling, its level now and after, its making
// cost and selling price now and after, the currencies its band takes (gold up to
// level 100, royal gold from 101, the gem option from 51), the payment slider and
// the chance it buys, and the result pop-up that follows an attempt.
//
// Paying a share of the price buys the same share of the band's chance: half of
// the price at level 60 (90 %) is a 45.0 % attempt. The gem option takes 5 gems
// and adds 10 points to the chance (never above 100). A failed attempt keeps what
// it took; the level stays.
//
// The pop-up's nodes are built by the upgrades step (upgrades_screen.cpp); this
// manager lives on its own node under "Managers" so the result's timed sequences
// run whatever is shown.

#include <string>
#include <string_view>

#include "model/wallet.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
class Slider;
class Toggle;
}  // namespace eng

namespace bs {

class UIManager;

class BuyFillingBtn;
class BuyFillingBtnManager;
class PastryManager;

class FillingUpgradeManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the notice of a shortage.
    UIManager* shell = nullptr;
    /// The stall's wallet the upgrade is paid from, handed over by the build step (its
    /// listener shows and saves each change).
    model::Wallet* wallet = nullptr;
    /// The fillings' records and levels it raises (set by the upgrades' step).
    PastryManager* pastryMgr = nullptr;
    /// The fillings' list whose card shows the new level (set with the scene).
    BuyFillingBtnManager* buyFillingBtnMgr = nullptr;

    // ---- state ----------------------------------------------------------------------
    BuyFillingBtn* target = nullptr;  ///< the card that opened the pop-up
    int targetIdx = 0;            ///< its filling
    int lv = 0;                   ///< the level shown (before the attempt)
    int upgrade_goldPrice = 0;    ///< gold price of the upgrade from lv
    int upgrade_royalPrice = 0;   ///< royal gold price of the upgrade from lv
    float targetPercent = 0;      ///< the band's chance at full payment
    bool IsCheck = false;         ///< the state of the switch changed last

    // ---- screen elements ---------------------------------------------------------------
    eng::Node* upgradePopUp = nullptr;
    eng::Node* back = nullptr;
    eng::Image* fillingImage = nullptr;
    eng::Label* fillingNameText = nullptr;
    eng::Label* fillingNowLvText = nullptr;
    eng::Label* fillingAfterLvText = nullptr;
    eng::Label* p1Text = nullptr;
    eng::Label* p2Text = nullptr;
    /// The currency switches, positions 0, 1 and 2 among their siblings.
    eng::Toggle* goldToggle = nullptr;
    eng::Toggle* royalToggle = nullptr;
    eng::Toggle* gemToggle = nullptr;
    /// The share of the price paid, 0 to 1 in steps of 0.01.
    eng::Slider* fillingPercentExpBar = nullptr;
    /// The chance bought, one decimal ("45.0").
    eng::Label* fillingNowText = nullptr;
    /// The gem option's "+10%" beside the chance.
    eng::Node* fillingAddTextObj = nullptr;
    eng::Node* goldBox = nullptr;
    eng::Node* royalBox = nullptr;
    eng::Node* gemBox = nullptr;
    eng::Label* goldText = nullptr;
    eng::Label* royalText = nullptr;
    eng::Label* gemText = nullptr;
    eng::Button* yesBtn = nullptr;

    eng::Node* resultPopUp = nullptr;
    eng::Button* result_backBtn = nullptr;
    eng::Node* result_sucGroup = nullptr;
    eng::Node* result_sucEffect = nullptr;
    eng::Node* result_failGroup = nullptr;
    eng::Node* result_tipText = nullptr;
    /// The result's line under its picture ("팥 Lv.6").
    eng::Label* result_levelText = nullptr;

    // ---- opening -------------------------------------------------------------------------
    void OpenUpgradePopUp();
    void SetTarget(BuyFillingBtn* btn) { target = btn; }
    /// The picture at 1.5 times its own size.
    void SetFillingSprite(const std::string& sprite);
    void SetFillingName(std::string_view name);
    void SetFillingIndex(int idx) { targetIdx = idx; }
    /// Shows level L and what it offers: levels, switches, band chance, prices per pastry.
    void SetFillingLv(int level);
    void SetUpgradeGoldPrice(int price) { upgrade_goldPrice = price; }
    void SetUpgradeRoyalPrice(int price) { upgrade_royalPrice = price; }

    // ---- the screen's handlers ----------------------------------------------------------
    /// A currency switch changed.
    void SetToggleCheck(eng::Toggle* toggle);
    /// The slider moved.
    void SetPercentExpBar(eng::Slider* slider);
    void YesBtnDown();
    void NoBtnDown();
    /// The result pop-up's back button.
    void CloseResultPopUp();

    // ---- internal steps, public for the tests -------------------------------------------
    void SetFillingToggle();
    void SetPowerText();
    void SetPercentBarObj(bool on);
    /// One attempt paid with the amount `text` shows, in gold (0) or royal gold (1).
    void TryPowerUp(eng::Label* text, int currency);
    void ResetUI();
    void ClearToggle();
    eng::Task SuccessAnim();
    eng::Task FailedAnim();

    /// The slider's share in whole percent.
    int SharePercent() const;
    bool IsOpen() const;

    void Start() override;

private:
    eng::Task ResultAnim(eng::Node* group, bool success);
    /// The filling's record and level became different: the list, the bags and the row follow.
    void RefreshFilling();
};

}  // namespace bs
