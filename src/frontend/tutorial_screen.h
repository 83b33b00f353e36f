#pragma once
// The first start's tutorial on "GameScene": its overlay under "TutorialCanvas"
// (the dimming background, the four highlights, the four pointing effects and the
// guide's text box) and TutorialManager on the managers' node.
//
// Its step comes last in the main scene's list: it hides the main screen's buttons
// the steps above it put in GameSceneRefs::btnGroup, and points at the bag buttons,
// the grill and the guest they built.

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildTutorial(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
