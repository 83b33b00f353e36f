#pragma once
// The skills: the skill manager and its rows, the SP
// pop-up's trade boxes and the buff panel, with helpers to open the screens, fill
// the pool and read what the rows and boxes show.

#include <string>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/ui_manager.h"
#include "harness/scene_test.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/ui/label.h"
#include "skills/buff_check_manager.h"
#include "skills/skill_manager.h"
#include "skills/skill_screen.h"
#include "skills/trade_box.h"

namespace bs::testing {

class SkillTest : public test::SceneTest {
protected:
    SkillManager& Mgr() { return test::ManagerOf<SkillManager>(h, "SkillManager"); }
    TradeBoxManager& Boxes() { return *Mgr().tradeBoxMgr; }
    SkillController& Row(int k) { return *Mgr().skillCtrlArr[static_cast<size_t>(k)]; }
    TradeBoxController& Box(TradeBoxController::Type t) {
        return *Boxes().tradeBoxCtrlArr[static_cast<size_t>(static_cast<int>(t))];
    }

    static std::string RowPath(int k) {
        return std::string(skillpath::kSkillPopUp) + "/SkillGroup/Skill" + std::to_string(k);
    }
    static std::string BoxPath(const char* box) {
        return std::string(skillpath::kSpPopUp) + "/BoxGroup/" + box;
    }
    static std::string JudgePath(const char* what) {
        return std::string(skillpath::kSpPopUp) + "/JudgePopUp/" + what;
    }

    /// Opens the skill screen the way the association's facility does.
    void OpenSkills() {
        Links::Screens(Screen::Skills).Open();
        ASSERT_TRUE(h.Visible(skillpath::kSkillPopUp));
    }
    /// Opens the SP pop-up from the skill screen.
    void OpenSp() {
        OpenSkills();
        h.Tap(std::string(skillpath::kSkillPopUp) + "/PoolBar/SpBtn");
        ASSERT_TRUE(h.Visible(skillpath::kSpPopUp));
    }
    /// Puts `n` points into skill k from a pool filled for it.
    void GivePoints(int k, int n) {
        Mgr().AddToPool(n);
        for (int i = 0; i < n; ++i) Row(k).UpBtnDown(&Mgr());
        ASSERT_EQ(Row(k).Points(), n);
    }
    /// The wallet holds exactly these amounts.
    void Wallet(int gold, int gem, int mile) {
        SetGold(gold);
        SetGem(gem);
        SetMileage(mile);
    }
    /// Waits until the SP pop-up's message box has gone.
    void WaitMessageGone() {
        for (int i = 0; i < 120 && Boxes().IsNoticeShown(); ++i) h.Frame();
        ASSERT_FALSE(Boxes().IsNoticeShown());
    }
    std::string Message() { return h.Text(std::string(skillpath::kSpPopUp) + "/NoticePop/Text"); }
    bool GameNoticeShown() { return Shell().noticePopUp->ActiveSelf(); }
};

}  // namespace bs::testing
