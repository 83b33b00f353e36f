#pragma once
// The running main scene's settlement and association screen, found on their
// managers' nodes (they keep no pointer to themselves): null while the scene has none.

#include "day/association.h"
#include "day/settle_screen.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace test {

inline bs::SettleManager* Settlement(eng::Scene& scene) {
    eng::Node* n = scene.Find("Managers/SettleManager");
    return n ? n->GetComponent<bs::SettleManager>() : nullptr;
}

}  // namespace test

namespace test {

/// The running main scene's association screen (null while the scene has none).
inline bs::AssociationPopUpController* Association(eng::Scene& scene) {
    eng::Node* n = scene.Find("Managers/AssoPopUpController");
    return n ? n->GetComponent<bs::AssociationPopUpController>() : nullptr;
}

}  // namespace test
