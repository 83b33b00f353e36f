#pragma once
// The simulated player's hands and eyes on the running game. Everything it does
// goes through the real game: taps are pointer events on real nodes through the
// input system, each running the frames a person's tap takes, and frames are the
// game's own frames of 1/60 s. The player reads the game's state from the managers
// (what a person reads off the screen).

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/node.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace app {

class AppContext;

class SimStall {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    explicit SimStall(AppContext& ctx) : ctx_(ctx) {}

    eng::Engine& Engine();
    eng::Scene& Scene();
    /// A node by path, or nullptr.
    eng::Node* Find(std::string_view path);
    /// A part's manager as the scene holds it (the component on "Managers/<name>"),
    /// or nullptr when the scene has none: what the player reads a part's state from.
    template <class T>
    T* Manager(std::string_view name) {
        return Kept<T>(name, [&] { return Find(std::string("Managers/").append(name)); });
    }
    /// The component T on the node at `path`, or nullptr.
    template <class T>
    T* ComponentAt(std::string_view path) {
        return Kept<T>(path, [&] { return Find(path); });
    }

    /// One frame of 1/60 s. The fixed clock moves on with it: the player plays
    /// without a break, so the calendar moves as fast as the game's time.
    void Frame();
    /// Frames run so far.
    long FramesRun() const { return frames_; }
    /// Seconds of game time run so far.
    double GameSeconds() const { return static_cast<double>(frames_) / 60.0; }

    /// The node is shown and a press on its centre reaches it (nothing lies on top).
    bool CanTap(eng::Node* node);
    /// Presses and releases on the node's centre (two frames). False, running no
    /// frame, when the node cannot be tapped.
    bool Tap(eng::Node* node);
    bool Tap(std::string_view path);
    /// Presses at `from`, moves to `to` in `steps` moves and releases there, a frame
    /// for each (canvas units): a finger's drag, wherever it lands.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 12);

    /// Runs frames until `done` holds, at most `seconds` of game time; false when
    /// it did not.
    bool RunUntil(const std::function<bool()>& done, double seconds);

private:
    // The player looks its managers up several times a move; what it found stays
    // good while the scene keeps its shape (nodes, and so components, are only freed
    // by a change of it), so it is kept until then.
    struct KeptComponent {
        std::string key;
        const std::type_info* type;
        eng::Component* component;
    };
    template <class T, class FindNode>
    T* Kept(std::string_view key, FindNode&& findNode) {
        if (eng::Component* const* c = KeptLookup(key, typeid(T))) return static_cast<T*>(*c);
        eng::Node* n = findNode();
        T* c = n ? n->GetComponent<T>() : nullptr;
        kept_.push_back({std::string(key), &typeid(T), c});
        return c;
    }
    /// The kept answer for the key and type (nullptr: none yet), after forgetting
    /// everything when the scene changed.
    eng::Component* const* KeptLookup(std::string_view key, const std::type_info& type);

    AppContext& ctx_;
    long frames_ = 0;
    std::vector<KeptComponent> kept_;
    const eng::Scene* keptScene_ = nullptr;
    unsigned long long keptShape_ = 0;
};

}  // namespace app
