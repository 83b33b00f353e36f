#pragma once
// What the settlement and the association screen read from the rest of the game.
// Parts of the game that are not built yet count as absent: no skill point, the
// tutorial not running. Each accessor picks its part up as soon as it is there.
// (What the settlement and the association tell later parts goes through hooks on
// SettleManager and AssoPopUpController, which those parts set.)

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
};

}  // namespace bs
