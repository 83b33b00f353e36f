#pragma once
// Skill points (SP) and the five skills on screen. The points themselves are the
// stall's (`model::Skills`: one pool of at most 25, five skills of up to ten points,
// what each trade box has sold); SkillManager shows them, moves them through the
// model's verbs, saves "skillData.json" after every change, and hands out the skill
// records as the skills' port (core/links/skills.h). The close, the grill and the
// guests read the points from the stall and the power from skill::Power.
//
// SkillController is one skill's row on the skill screen: its ten point marks,
// name, description and power, and its Up, Down and Reset buttons. The rows are set
// up by the manager (they sit in a pop-up that is hidden at start, so they never
// rely on their own Awake).

#include <array>
#include <memory>
#include <string>

#include "core/data_base_manager.h"
#include "core/links/screens.h"
#include "core/links/skills.h"
#include "core/save_records.h"
#include "model/skills.h"
#include "platform/component.h"

namespace eng {
class Button;
class Image;
class Label;
class Node;
}  // namespace eng

namespace bs {

namespace model {
class Stall;
}

class UIManager;

class SkillManager;
class TradeBoxManager;

class SkillController : public eng::Component {
public:
    static constexpr int kMaxPoints = model::Skills::kMaxPoints;

    /// Skill number: the row's place among its siblings (-1 before set-up).
    int index = -1;
    /// The ten point marks (children of "PointGroup"); a mark is lit by showing its first child.
    std::array<eng::Node*, kMaxPoints> pointGroup{};
    eng::Label* nameText = nullptr;   ///< "NameText"
    eng::Label* strText = nullptr;    ///< "StrText": the description
    eng::Label* powerText = nullptr;  ///< "PowerText"
    eng::Image* iconImage = nullptr;  ///< "Icon": lit while the skill has points
    /// The manager whose stall holds the points (set by Init).
    const SkillManager* owner = nullptr;

    /// Points in this skill, 0 to 10, as the stall holds them.
    int Points() const;

    /// Adds a point from the pool: nothing with an empty pool or at ten points.
    void UpBtnDown(SkillManager* mgr);
    /// Takes one point back into the pool: nothing at 0 points.
    void DownBtnDown(SkillManager* mgr);
    /// Takes all of this skill's points back: nothing at 0 points.
    void ResetBtnDown(SkillManager* mgr);

    /// Finds the row's parts; `index` = its place among its siblings.
    void Init(const SkillManager* mgr);
    /// Name, description and the power text with "N" (and for skill 4 "B") replaced.
    void SetSkillText(SkillManager* mgr);
    /// Lights as many marks as the skill has points (and puts the others out).
    void SetPointImage();

    /// The power text of a record at `points`: "N" becomes S(k) as a decimal number
    /// and, for the hard-core skill, "B" first becomes its gems as a whole number.
    static std::string PowerText(const Skill& record, int k, int points);
};

class SkillManager : public eng::Component, public SkillPort {
public:
    /// The stall whose skill points this shows; a manager made alone makes its own.
    explicit SkillManager(std::shared_ptr<model::Stall> stall = nullptr);

    /// The main screen's shell, handed over by the step that builds this:
    /// the skill pop-up's background and the notice of a full pool.
    UIManager* shell = nullptr;
    static constexpr int kPoolMax = model::Skills::kPoolMax;
    static constexpr int kSkillCount = DataBaseManager::kSkillCount;
    static_assert(kSkillCount == model::Skills::kCount);
    /// The skill whose points put every business day in hard mode.
    static constexpr int kHardCoreSkill = model::Skills::kHardCore;
    /// What a refused take-back or purchase says: the pool would pass its cap.
    static constexpr const char* kPoolFullText = "SP는 최대 25까지 보유할 수 있습니다.\n스킬에 먼저 사용해 주세요.";

    /// The pool, each skill's points and each box's sales.
    const model::Skills& Skills() const;
    /// The saved record of them ("skillData.json").
    SkillData Record() const;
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

    /// Adds `sp` (a signed change) to the pool, held within 0 .. 25, shows it and
    /// saves "skillData.json".
    void AddToPool(int sp);
    int Pool() const;
    /// One point of skill k from the pool; false (nothing moves) when it cannot.
    bool Spend(int k);
    /// `n` points of skill k back into the pool; the notice says so when they would
    /// not fit, and nothing moves.
    bool TakeBack(int k, int n);
    /// Takes every point back into the pool.
    void AllSpResetBtnDown();
    /// The trade boxes' purchase, paid already: `n[b]` points from each box into the
    /// pool. False (nothing granted) when the pool cannot hold them.
    bool Buy(const std::array<int, model::Skills::kBoxCount>& n);

    /// True when `sp` more points fit in the pool; otherwise the notice says why.
    bool PoolHasRoomFor(int sp) const;

    /// Opens and closes the skill screen.
    void OpenSkillPopUp();
    void CloseSkillPopUp();

    // ---- the port ------------------------------------------------------------------
    const Skill& Record(int k) const override;

    void Awake() override;
    void OnDestroy() override;

private:
    void ReadRecords();
    void LoadRecord();
    void RefreshRows();
    void ShowPool();
    void Save() const;

    std::shared_ptr<model::Stall> stall_;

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
