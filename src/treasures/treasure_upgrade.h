#pragma once
// The treasure upgrades: the association book's fourth page ("보물") lists the
// twelve treasures, and its pop-up raises the chosen one a level. Each level costs
// pieces of that treasure and a price of the level's band in gold, royal gold or,
// from level 91, mileage instead; it always succeeds. A bobbing arrow marks every
// treasure whose next level the player can pay for right now.
//
//   AssoCanvas/PopUpParent/AssoPopUp/Pages/TreasurePage
//       Grid/UpBox0 .. UpBox11/{Back/Line, Treasure, NameText, Line, LvBar/{Fill, LvText}, upIcon, Lock}
//       UpBtn
//   AssoCanvas/PopUpParent/TreasureUpBack, TreasureUpPopUp, TreasureUpResult

#include <array>
#include <vector>

#include "platform/component.h"
#include "treasures/treasure_rules.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
class Outline;
class Toggle;
}  // namespace eng

namespace bs {

class UIManager;
class GameManager;

struct GameSceneRefs;
class DrawManager;
class TreasureManager;
class TreasureUpgradeManager;

/// One treasure in the list; its place among its siblings is its treasure index.
class TreasureUpBox : public eng::Component {
public:
    int index = -1;
    eng::Node* boxBack = nullptr;  ///< "Back", the touch area
    eng::Button* backBtn = nullptr;
    eng::Node* boxLine = nullptr;  ///< the selection outline
    eng::Image* treasureImg = nullptr;
    eng::Label* treasureNameText = nullptr;
    eng::Node* line = nullptr;
    eng::Node* lvBar = nullptr;
    eng::Image* lvBarFill = nullptr;
    eng::Label* lvText = nullptr;
    eng::Node* upObj = nullptr;  ///< the bobbing arrow
    eng::Node* lockObj = nullptr;
    TreasureUpgradeManager* treasureUpMgr = nullptr;

    bool boxLineP() const;
    void SetBoxLine(bool on);

    void Init();
    void SetBoxInit();
    /// The box's look for the collection now: locked, at the top, or upgradable
    /// (with the arrow when the next level is affordable).
    void TreasureBoxInit();
    void SelectBox();
    void SetLvBar(int now, int max);
    void SetActiveBox();
    void SetUpIconAnim(int pieces, int targetPieces);
    void SetUpObjOff();
    /// The box takes touches.
    bool Selectable() const;

    void OnEnable() override {
        Init();
        TreasureBoxInit();
    }
    void OnDisable() override { SetUpObjOff(); }

private:
    bool bound_ = false;
};

class TreasureUpBoxManager : public eng::Component {
public:
    std::vector<TreasureUpBox*> treasureUpBoxArr;
    void Init();
};

class TreasureUpgradeManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the notice of a shortage.
    UIManager* shell = nullptr;
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    enum Currency : int { kGold = 0, kRoyal = 1, kMile = 2 };

    TreasureManager* treasureMgr = nullptr;
    TreasureUpBoxManager* treasureUpBoxMgr = nullptr;
    int index = -1;
    int lv = 0;
    int price_gold = 0, price_royal = 0, price_mile = 0;
    int targetPieces = 0;
    bool IsCheck = false;

    // ---- pop-up elements ------------------------------------------------------------------
    eng::Node* upgradePopUp = nullptr;
    eng::Node* back = nullptr;
    eng::Image* popTreasureImg = nullptr;  ///< "TreasureBox/TreasureImg"
    eng::Image* popGradeFrame = nullptr;   ///< "TreasureBox"
    eng::Label* popNameText = nullptr;
    std::vector<eng::Outline*> treasureNameLineArr;
    eng::Label* nowLvText = nullptr;    ///< "NowLvBox/LvText"
    eng::Label* afterLvText = nullptr;  ///< "AfterLvBox/LvText"
    eng::Label* p1Text = nullptr;
    eng::Label* p2Text = nullptr;
    std::array<eng::Toggle*, 3> toggleArr{};  ///< "GoodsLayer/Box/{GoldToggle, LoyalToggle, MileToggle}"
    eng::Image* pieceBarFill = nullptr;       ///< "PoketGroup/PieceBar"
    eng::Label* pieceText = nullptr;
    std::array<eng::Node*, 3> priceBoxArr{};  ///< "PriceGroup/PriceLayer/{GoldBox, LoyalBox, MileBox}"
    eng::Button* yesBtn = nullptr;
    eng::Button* upBtn = nullptr;  ///< the list's upgrade button
    eng::Node* resultPopUp = nullptr;
    eng::Button* result_backBtn = nullptr;
    eng::Node* result_sucGroup = nullptr;
    eng::Node* result_sucEffect = nullptr;
    eng::Node* result_failGroup = nullptr;
    eng::Node* result_tipText = nullptr;

    void SetIndex(int i) { index = i; }
    void SetTargetPieces(int n) { targetPieces = n; }
    int PriceGold() const { return price_gold; }
    int PriceRoyal() const { return price_royal; }
    int PriceMile() const { return price_mile; }

    void UpGradeBtnDown();
    void CheckBox(int targetIdx);
    void SetToggleCheck(int position, bool on);
    void YesBtnDown();
    void ExitBtnDown();
    void CloseResultPopUp();
    /// The balance covers the band's price of a level (gold; royal gold; royal
    /// gold or mileage), pieces aside.
    static bool CanPay(const GameManager* gm, const treasure::UpgradeBand& band);

    void Start() override;

private:
    void SetPopUp(bool on);
    void SetTreasureInit();
    void SetTreasureImg();
    void SetTreasureNameText();
    void SetTreasureLvText();
    void SetTreasureToggleANDTargetPieces();
    void SetTreasurePieces();
    void SetTreasurePowerText();
    void TryPowerUp(int amount, Currency currency);
    eng::Task SuccessAnim();
    void ClearToggle();
    void ResetUI();
    void RefreshYes();
    bool syncing_ = false;
};

/// Builds the association book's treasure page with its list and the upgrade
/// pop-up; `gamble` receives the pop-up's mileage label.
TreasureUpgradeManager* BuildTreasureUpgrade(GameSceneRefs& refs, TreasureManager& collection, DrawManager* draw);

}  // namespace bs
