#pragma once
// The day's filling-count choice, on the association screen: a player who owns
// the first five fillings may offer from 3 up to all owned fillings today. Fewer
// fillings narrow the guests' orders and cut the day's net gold (down to -20 %),
// more raise it (up to +35 %). In hard mode the choice is set aside.
//
// The screen around it ("MatSelectGroup" with "BonusText", "Box/NumText" and the
// notices under "Mode") belongs to the association screen; without those nodes the
// choice still works, it just shows nothing.

#include <optional>
#include <string>

#include "platform/component.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace bs {

class PastryManager;

class SelectFillingNumController : public eng::Component {
public:
    /// The fillings owned and the row that offers them (set by the step that builds it).
    PastryManager* pastryMgr = nullptr;
    static constexpr int kStepMin = 3;
    static constexpr int kStepMax = 12;
    /// Owned fillings needed (from the first) for the choice to be offered.
    static constexpr int kFillingsNeeded = 5;

    bool IsSelectActive = false;
    /// Fillings offered today: 0 to step - 1.
    int step = kStepMin;
    /// Owned fillings counted from the first up to the first one not owned.
    int stepMax = 0;
    float bonusPercent = 0;

    eng::Label* bonusText = nullptr;   ///< "MatSelectGroup/BonusText"
    eng::Label* fillingNumText = nullptr;  ///< "MatSelectGroup/Box/NumText"
    eng::Node* modeObj = nullptr;      ///< "MatSelectGroup/Mode"
    eng::Node* fillingTextObj = nullptr;   ///< "Mode/MatNumText"
    eng::Node* hardTextObj = nullptr;  ///< "Mode/HardCoreText"

    /// The net-gold bonus in percent for a step of 3 to 12; no value otherwise.
    static std::optional<float> BonusFor(int step);
    /// "순수익 골드 -20%", "순수익 골드 +0%", "순수익 골드 +35%".
    static std::string BonusLabel(float bonus);

    /// What showing the selector does, given the owned fillings counted from the
    /// first and whether the fifth skill (hard mode) has points.
    void Show(int ownedRun, bool hardSkill);
    /// Show() for the fillings owned now: when the selector's page is shown, and
    /// before a day opens, since fillings can be bought while another page is up.
    void ShowForOwned();
    /// Bonus, labels and the guests' step for the current step.
    void Refresh();
    void LeftBtnDown();
    void RightBtnDown();

    bool GetIsSelectActive() const { return IsSelectActive; }
    int GetStep() const { return step; }
    float GetBonusPercent() const { return bonusPercent; }

    void Awake() override;
    void OnEnable() override;

private:
    void FindParts();
    bool found_ = false;
};

}  // namespace bs
