#pragma once
// The business day's steps of "GameScene": the sky, the street and the day clock
// (BuildDay, day_screen.cpp), then the settlement and the association screen that
// close and open each day (BuildSettlement, settle_screen.cpp).

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildDay(eng::Scene& scene, GameSceneRefs& refs);
void BuildSettlement(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
