#pragma once
// The SP pop-up: three trade boxes sell skill points for mileage, gold and gems,
// each point dearer than the last by the box's price table (the table
// "Csv/Skill/TradeBox_data"). The player raises or lowers the points to buy in each
// box; the pending purchases of all boxes are listed in one confirmation and paid
// together, or not at all. Pending points are never saved: closing the pop-up or
// answering No gives them up.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"

namespace eng {
class Button;
class Label;
class Node;
}  // namespace eng

namespace bs {

class GameManager;

class SkillManager;
class TradeBoxManager;

class TradeBoxController : public eng::Component {
public:
    enum class Type : int { MILE = 0, GOLD = 1, GEM = 2 };

    Type boxType = Type::MILE;
    /// Points bought so far plus the points pending in this box.
    int sp = 0;
    /// Points bought and paid, as the stall's skills count them (shown here).
    int spCur = 0;
    /// Most points this box sells, and the price of point n (n = 0 .. spMax - 1).
    int spMax = 0;
    std::vector<int> priceTableArr;
    /// Total price of the pending points.
    int price = 0;

    eng::Label* priceText = nullptr;  ///< "PriceText": the price of the next point, or "MAX"
    eng::Label* spText = nullptr;     ///< "SpText": "(sp / spMax)"
    /// The confirmation's rows for the three currencies; a row shows while its box has pending points.
    eng::Node* mileGroup = nullptr;
    eng::Node* goldGroup = nullptr;
    eng::Node* gemGroup = nullptr;
    /// This box's row: the pending price and the pending points.
    eng::Label* group_priceText = nullptr;
    eng::Label* group_spText = nullptr;

    /// Finds the two labels; spCur = sp (as loaded); refreshes the labels.
    void Init();
    /// One more pending point (opens the confirmation).
    void PlusBtnDown(TradeBoxManager* mgr);
    /// One pending point less, only while the confirmation is open.
    void ChaBtnDown(TradeBoxManager* mgr);
    void SetBoxText();
    /// Hides the three rows.
    void AllCloseGroup();

    int Pending() const { return sp - spCur; }
    /// This box's own row of the confirmation.
    eng::Node* Group() const;
};

class TradeBoxManager : public eng::Component {
public:
    /// The scene's game manager, handed over by the build step: the wallet.
    GameManager* gameMgr = nullptr;
    static constexpr const char* kShortText = "재화가 부족합니다.";

    /// The three boxes: MILE, GOLD, GEM.
    std::array<TradeBoxController*, 3> tradeBoxCtrlArr{};
    eng::Button* spBtn = nullptr;  ///< opens the SP pop-up
    eng::Node* spPopUp = nullptr;
    eng::Node* spBack = nullptr;
    eng::Button* spExitBtn = nullptr;
    eng::Node* judgePopUp = nullptr;  ///< the confirmation
    eng::Button* jud_okBtn = nullptr;
    eng::Button* jud_noBtn = nullptr;
    /// A message box inside the SP pop-up; its first child is its text.
    eng::Node* noticePop = nullptr;
    /// Shown while the confirmation is closed: how to start a purchase.
    eng::Node* hintObj = nullptr;
    SkillManager* skillMgr = nullptr;

    /// Init of each box with the points bought so far (called by SkillManager after loading).
    void SetTradeBoxesInit();
    void SpBtnDown();
    /// Closes the pop-up; pending points are given up.
    void SpExitBtnDown();
    /// Pays every pending purchase and grants the points, or shows why not.
    void JudYesBtnDown(SkillManager* mgr);
    /// Gives up every pending point.
    void JudNoBtnDown();
    eng::Node* GetJudgePopUp() const { return judgePopUp; }
    bool IsJudgeOpen() const;
    bool IsNoticeShown() const;

    /// Shows the message box with `text` for one second.
    void ShowMessage(const std::string& text);

private:
    eng::Task Message(std::string text);
    void CloseJudge();
    int messageSeq_ = 0;
};

}  // namespace bs
