/*
 * Answers questions about skills and the tutorial for the settlement and the association, mostly
 * by forwarding to GrillLinks.
 */
#include "day/day_links.h"

#include "core/data_base_manager.h"
#include "grill/grill_links.h"
#include "platform/node.h"
#include "platform/scene.h"

#if __has_include("day/tutorial_manager.h")
#include "day/tutorial_manager.h"
#define BS_DAY_HAS_TUTORIAL 1
#endif

namespace bs {

int DayLinks::SkillPoints(int k) { return GrillLinks::SkillPoints(k); }

settle::SkillRank DayLinks::SkillRank(int k) {
    settle::SkillRank r;
    r.points = SkillPoints(k);
    const auto& skills = DataBaseManager::Skills();
    // An index outside the skill list leaves the record at its default; the points are filled in
    // regardless.
    if (k >= 0 && k < static_cast<int>(skills.size())) r.record = skills[static_cast<size_t>(k)];
    return r;
}

bool DayLinks::IsTutorial() { return GrillLinks::IsTutorial(); }

bool DayLinks::TutorialOpensAssociation([[maybe_unused]] eng::Scene& scene) {
#ifdef BS_DAY_HAS_TUTORIAL
    // Searches from the scene's root, so a tutorial on a nested node counts too.
    return scene.Root()->GetComponentInChildren<TutorialManager>() != nullptr;
#else
    return false;
#endif
}

}  // namespace bs
