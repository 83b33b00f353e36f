#pragma once
// The running main scene's settlement, found on its manager's node (it keeps no
// pointer to itself): null while the scene has none.

#include "day/settle_screen.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace test {

inline bs::SettleManager* Settlement(eng::Scene& scene) {
    eng::Node* n = scene.Find("Managers/SettleManager");
    return n ? n->GetComponent<bs::SettleManager>() : nullptr;
}

}  // namespace test
