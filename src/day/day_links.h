#pragma once
// What the settlement and the association screen read from, or tell, the rest of
// the game, in one place. Parts of the game that are not built yet count as absent:
// no skill point, tutorial not running, no bank book, no lottery; a facility whose
// screen does not exist yet opens nothing. Each accessor picks its part up as soon
// as it is there.

#include "day/settlement.h"

namespace eng {
class Scene;
}

namespace bs {

class DayLinks {
public:
    /// Points spent on skill k (0 while the skills are absent).
    static int SkillPoints(int k);
    /// Skill k as the settlement reads it: its points and its record.
    static settle::SkillRank SkillRank(int k);

    /// The tutorial runs (false while it is absent).
    static bool IsTutorial();
    /// The tutorial exists and opens the association screen itself at start.
    static bool TutorialOpensAssociation(eng::Scene& scene);

    /// The bank's daily step at the settlement: interest lines and new rates for
    /// the books that exist and hold a balance. Nothing while the bank is absent.
    static void BookBankInterest();

    /// The free filling's countdown when the association opens after a settlement
    /// (nothing while the filling shop is absent).
    static void FreeFillingCountdown();

    /// The main screen's lottery button sold out for the day gives way to a new day.
    static void ResetMainLotteryButton();
};

}  // namespace bs
