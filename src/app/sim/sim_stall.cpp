/*
 * Turns a simulated player's taps, drags and waits into injected pointer events and game frames.
 * Tap, Drag and RunUntil all advance the game through Frame, which keeps the frame count and any
 * fixed clock in step.
 */
#include "app/sim/sim_stall.h"

#include <cmath>

#include "app/app_context.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/clock.h"

namespace app {

eng::Engine& SimStall::Engine() { return ctx_.Engine(); }
eng::Scene& SimStall::Scene() { return *ctx_.Engine().CurrentScene(); }
eng::Node* SimStall::Find(std::string_view path) { return Scene().Find(path); }

// The result points into kept_, so it lasts only until the next insertion or clear. A remembered
// null component still gives a non-null result, which spares a repeated failed search.
eng::Component* const* SimStall::KeptLookup(std::string_view key, const std::type_info& type) {
    const eng::Scene* scene = ctx_.Engine().CurrentScene();
    const unsigned long long shape = scene ? scene->StructureVersion() : 0;
    if (scene != keptScene_ || shape != keptShape_) {
        kept_.clear();
        keptScene_ = scene;
        keptShape_ = shape;
    }
    for (const KeptComponent& k : kept_)
        if (*k.type == type && k.key == key) return &k.component;
    return nullptr;
}

void SimStall::Frame() {
    ctx_.Frame(kFrameSeconds);
    if (eng::FixedClock* clock = ctx_.FixedClock()) clock->Advance(kFrameSeconds);
    ++frames_;
}

bool SimStall::CanTap(eng::Node* node) {
    if (!node || !node->ActiveInHierarchy()) return false;
    eng::Node* hit = Engine().Input().TargetAt(node->WorldBounds().Center());
    // A hit on a descendant counts, such as a label covering its button's centre.
    return hit && (hit == node || hit->IsDescendantOf(node));
}

bool SimStall::Tap(eng::Node* node) {
    if (!CanTap(node)) return false;
    // Taken once, so the release lands where the press did even if the node moves in between.
    eng::Vec2 p = node->WorldBounds().Center();
    eng::InputSystem& input = Engine().Input();
    input.InjectPointerDown(p);
    Frame();
    Engine().Input().InjectPointerUp(p);
    Frame();
    return true;
}

bool SimStall::Tap(std::string_view path) { return Tap(Find(path)); }

void SimStall::Drag(eng::Vec2 from, eng::Vec2 to, int steps) {
    eng::InputSystem& input = Engine().Input();
    input.InjectPointerMove(from);
    input.InjectPointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // With 12 steps, i = 3 is a quarter of the way and i = 12 lies on the end point.
        Engine().Input().InjectPointerMove(eng::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    Engine().Input().InjectPointerUp(to);
    Frame();
}

bool SimStall::RunUntil(const std::function<bool()>& done, double seconds) {
    // 5 seconds allow 300 frames; a condition that already holds runs none.
    long limit = std::lround(seconds * 60.0);
    for (long i = 0; i < limit && !done(); ++i) Frame();
    return done();
}

}  // namespace app
