#pragma once
// A part's manager in the running scene, reached as the scene holds it: the
// component on its node under "Managers". A test failure (and a crash right after)
// when the scene has none, so a missing part names itself.

#include <string>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "harness/harness.h"
#include "platform/node.h"
#include "platform/scene.h"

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

}  // namespace test
