#pragma once
// Skill points (SP) and the five skills. The player buys points in the trade boxes
// (trade_box.h) into one pool of at most 25 and spends them on five skills of up
// to ten points each; a point taken back returns to the pool. SkillManager owns the
// pool and the points, saves both in "skillData.json" after every change, and is
// the skills' port (core/links/skills.h): every effect elsewhere asks it for the
// points and computes the power with skill::Power.
//
// SkillController is one skill's row on the skill screen: its ten point marks,
// name, description and power, and its Up, Down and Reset buttons. The rows are set
// up by the manager (they sit in a pop-up that is hidden at start, so they never
// rely on their own Awake).

#include <array>
#include <string>

#include "core/data_base_manager.h"
#include "core/links/screens.h"
#include "core/links/skills.h"
#include "core/save_records.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

class UIManager;

class SkillManager;
class TradeBoxManager;

class SkillController : public eng::Component {
public:
    static constexpr int kMaxPoints = 10;

    /// Skill number: the row's place among its siblings (-1 before set-up).
    int index = -1;
    /// The ten point marks (children of "PointGroup"); a mark is lit by showing its first child.
    std::array<eng::Node*, kMaxPoints> pointGroup{};
    eng::Label* nameText = nullptr;   ///< "NameText"
    eng::Label* strText = nullptr;    ///< "StrText": the description
    eng::Label* powerText = nullptr;  ///< "PowerText"
    eng::Image* iconImage = nullptr;  ///< "Icon": lit while the skill has points
    /// Points in this skill, 0 to 10.
    int getPoints = 0;

    /// Adds a point from the pool: nothing with an empty pool or at ten points.
    void UpBtnDown(SkillManager* mgr);
    /// Takes one point back into the pool: nothing at 0 points.
    void DownBtnDown(SkillManager* mgr);
    /// Takes all of this skill's points back: nothing at 0 points.
    void ResetBtnDown(SkillManager* mgr);

    /// Finds the row's parts; `index` = its place among its siblings.
    void Init();
    /// Name, description and the power text with "N" (and for skill 4 "B") replaced.
    void SetSkillText(SkillManager* mgr);
    /// Lights the first getPoints marks (and puts the others out).
    void SetPointImage();
    /// Puts out every mark.
    void ResetPointImage();
    void SetGetPoints(int points) { getPoints = points; }
    int GetGetPoints() const { return getPoints; }

    /// The power text of a record at `points`: "N" becomes S(k) as a decimal number
    /// and, for the hard-core skill, "B" first becomes its gems as a whole number.
    static std::string PowerText(const Skill& record, int k, int points);
};

class SkillManager : public eng::Component, public SkillPort {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the skill pop-up's background and the notice of a full pool.
    UIManager* shell = nullptr;
    static constexpr int kPoolMax = 25;
    static constexpr int kSkillCount = DataBaseManager::kSkillCount;
    /// The skill whose points put every business day in hard mode.
    static constexpr int kHardCoreSkill = 4;
    /// What a refused take-back or purchase says: the pool would pass its cap.
    static constexpr const char* kPoolFullText = "SP는 최대 25까지 보유할 수 있습니다.\n스킬에 먼저 사용해 주세요.";

    /// The saved record: the pool, the points bought in each trade box, the points per skill.
    SkillData skillData;
    /// The five skill rows, in skill order (set with the scene).
    std::array<SkillController*, kSkillCount> skillCtrlArr{};
    /// The skill records, columns "1000" to "1004" of the skill table.
    std::array<Skill, kSkillCount> skillDataArr{};
    /// The trade boxes, on the same object.
    TradeBoxManager* tradeBoxMgr = nullptr;
    /// Shows the pool as "SP " and the number (the skill screen's and the SP pop-up's).
    eng::Label* skillPointText = nullptr;
    eng::Label* spPopUpPointText = nullptr;
    eng::Button* skillResetBtn = nullptr;
    /// The skill screen (a pop-up over the association screen) and its close button.
    eng::Node* skillPopUp = nullptr;
    eng::Button* skillExitBtn = nullptr;

    /// Adds `sp` (a signed change) to the pool, caps it at 25, shows it and saves
    /// "skillData.json".
    void SetSP(int sp);
    int GetSP() const { return skillData.sp; }
    /// Takes every point back into the pool.
    void AllSpResetBtnDown();
    /// Puts a record from elsewhere into effect: trade boxes, points, marks and texts.
    void SetSpDataCloud();

    /// True when `sp` more points fit in the pool; otherwise the notice says why.
    bool PoolHasRoomFor(int sp) const;

    /// Opens and closes the skill screen.
    void OpenSkillPopUp();
    void CloseSkillPopUp();

    // ---- the port ------------------------------------------------------------------
    int Points(int k) const override;
    const Skill& Record(int k) const override;

    void Awake() override;
    void OnDestroy() override;

private:
    void ReadRecords();
    void LoadRecord();
    void RefreshRows();
    void ShowPool();

    /// The skill screen as the association's information facility opens it.
    class SkillScreen final : public ScreenPort {
    public:
        explicit SkillScreen(SkillManager& mgr) : mgr_(mgr) {}
        void Open() override { mgr_.OpenSkillPopUp(); }

    private:
        SkillManager& mgr_;
    } skillScreen_{*this};
};

}  // namespace bs
