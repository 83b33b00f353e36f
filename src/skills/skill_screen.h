#pragma once
// The skills' step of the main scene: the skill manager with its trade boxes, the
// skill screen (opened by the association's information facility), the SP pop-up
// with its confirmation, and the buff panel at the right edge of the counter.

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

/// Node paths tests and scripts use.
namespace skillpath {
inline constexpr const char* kSkillPopUp = "PopUpCanvas/PopUpParent2/SkillPopUp";
inline constexpr const char* kSpPopUp = "PopUpCanvas/PopUpParent2/SpPopUp";
inline constexpr const char* kSpBack = "PopUpCanvas/PopUpParent2/SpBack";
inline constexpr const char* kBuffPanel = "BurnCanvas/BuffArea/BuffPanel";
}  // namespace skillpath

void BuildSkills(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
