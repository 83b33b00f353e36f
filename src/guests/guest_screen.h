#pragma once
// The guests' step of "GameScene": the guest slot in front of the stall with its
// speech bubbles, the broken-pan effects and the guest manager.

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildGuests(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
