#pragma once
// The bank's step of "GameScene": the account holder, the two books and the
// counter screen ("PopUpCanvas/PopUpParent2/BankPopUp", hidden until the
// association's bank facility opens it).

namespace eng {
class Scene;
}

namespace bs {

struct GameSceneRefs;

void BuildBank(eng::Scene& scene, GameSceneRefs& refs);

}  // namespace bs
