#pragma once
// A part's manager in the running scene, reached as the scene holds it: the
// component on its node under "Managers". A test failure (and a crash right after)
// when the scene has none, so a missing part names itself.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "day/day_manager.h"
#include "grill/pan_manager.h"
#include "grill/pastry_manager.h"
#include "guests/guest_manager.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "treasures/treasure_manager.h"

namespace test {

template <class T>
T& ManagerOf(Harness& h, const std::string& name) {
    eng::Node* n = h.Scene().Find("Managers/" + name);
    T* t = n ? n->GetComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << "the scene has no " << name;
    return *t;
}

/// The same in a scene built without the harness; null when it has none.
template <class T>
T* ManagerIn(eng::Scene& scene, const std::string& name) {
    eng::Node* n = scene.Find("Managers/" + name);
    return n ? n->GetComponent<T>() : nullptr;
}

/// The main scene's game manager: the wallet, the day clock, the quit pop-up.
inline bs::GameManager& Game(Harness& h) { return ManagerOf<bs::GameManager>(h, "GameManager"); }
/// The component T on the node at `path` of the engine's current scene: null when
/// there is no scene, no such node, or no T on it.
template <class T>
T* InCurrentScene(std::string_view path) {
    eng::Engine* engine = eng::Engine::Current();
    eng::Scene* scene = engine ? engine->CurrentScene() : nullptr;
    eng::Node* n = scene ? scene->Find(path) : nullptr;
    return n ? n->GetComponent<T>() : nullptr;
}

// The main scene's part managers, each on its own node (null while the current
// scene has none).
inline bs::PastryManager* PastryMgr() { return InCurrentScene<bs::PastryManager>("Managers/BurnManager"); }
inline bs::PanManager* PanMgr() { return InCurrentScene<bs::PanManager>("Managers/PenManager"); }
inline bs::GuestManager* GuestMgr() { return InCurrentScene<bs::GuestManager>("GuestCanvas/GuestArea/GuestManager"); }
inline bs::DayManager* DayMgr() { return InCurrentScene<bs::DayManager>("Managers/DayManager"); }
inline bs::TreasureManager* TreasureMgr() { return InCurrentScene<bs::TreasureManager>("Managers/TreasureManager"); }

}  // namespace test
