#pragma once
// The stall at the end of a business day: helpers to close the day with chosen
// figures, wait for the settlement's buttons, give the real skills points and read
// what the settlement and the association screen show.

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "harness/managers.h"
#include "core/pref_keys.h"
#include "day/association.h"
#include "day/day_graph.h"
#include "day/settle_screen.h"
#include "harness/fake_links.h"
#include "harness/settlement.h"
#include "harness/stall.h"
#include "skills/skill_manager.h"
#include "platform/ui/button.h"
#include "core/ads_manager.h"

namespace bs::testing {

/// Skills as a test gives them: points and the record's numbers by skill index.
struct TestSkill {
    int points = 0;
    float power = 0, powerAdd = 0;
    int gems = 0, gemsAdd = 0;
};

class SettleTest : public StallTest {
protected:
    SettleManager& Settle() { return *test::Settlement(h.Scene()); }
    AssociationPopUpController& Association() { return *test::Association(h.Scene()); }

    /// Gives the skills these points and numbers (the others none), spent from the
    /// pool through the real skill manager's rows.
    void SetSkills(std::map<int, TestSkill> given) {
        SkillManager& mgr = test::ManagerOf<SkillManager>(h, "SkillManager");
        for (int k = 0; k < SkillManager::kSkillCount; ++k)
            while (mgr.skillCtrlArr[static_cast<size_t>(k)]->Points() > 0)
                mgr.skillCtrlArr[static_cast<size_t>(k)]->DownBtnDown(&mgr);
        mgr.skillDataArr = DataBaseManager::Skills();
        for (auto [k, s] : given) {
            Skill& r = mgr.skillDataArr[static_cast<size_t>(k)];
            r.skillPower = s.power;
            r.skillPowerAdd = s.powerAdd;
            r.hardCorePower = s.gems;
            r.hardCorePowerAdd = s.gemsAdd;
            mgr.AddToPool(s.points);
            for (int i = 0; i < s.points; ++i) mgr.skillCtrlArr[static_cast<size_t>(k)]->UpBtnDown(&mgr);
        }
    }

    /// Ends the day now with these figures (the fee and the net follow) and waits
    /// until the settlement's lines are done.
    void CloseWith(int guests, int sold, int takings, int cost) {
        Day().settleValueArr = {guests, sold, takings, cost, 0, 0};
        Day().CloseDay();
        ASSERT_TRUE(RunUntil([&] { return Settle().IsWaitingForButton(); }, 8)) << "the settlement did not finish";
    }
    /// Closes the settlement with its button and lets the reward banner start.
    void TapClose() {
        h.Tap(kSettleClose);
        h.Frame();
    }
    std::string Line(int i) { return Settle().settleTextArr[static_cast<size_t>(i)]->Text(); }
    std::optional<int> OpenDay() {
        if (!Prefs().HasKey(PrefKey::OpenDay)) return std::nullopt;
        return Prefs().GetInt(PrefKey::OpenDay);
    }
};

}  // namespace bs::testing
