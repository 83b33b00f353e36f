#pragma once
// The widgets' per-frame work that must follow every component's Update: size
// fitters, layout groups, then scroll views (which read the laid-out content).
// Runs as a scene system, so it sees this frame's changes before the frame is
// drawn. Widgets register themselves while shown; nothing needs to be set up.
//
// It also knows a renderer to measure text and pictures with outside drawing (a
// label asked for its preferred height before it was ever drawn).

#include <vector>

#include "platform/scene.h"

namespace eng {

class IRenderer;
class LayoutGroup;
class ContentSizeFitter;
class ScrollRect;

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);

    /// The scene's UI system (created on first use); nullptr for a node without a scene.
    static UiSystem* Of(const Node* node);
    /// The scene's UI system if it exists already (for unregistering and lookups).
    static UiSystem* Existing(const Node* node);

    /// Once per frame after the Updates: ApplyLayouts, then the scroll views move.
    void Update(const FrameTime& time) override;
    void OnNodeDestroyed(Node* node) override;

    /// Applies every shown size fitter (deepest first) and layout group (outermost
    /// first) now; a group that has settled is left alone until something it
    /// depends on changes. Game code calls it when it must read positions in the
    /// same frame.
    void ApplyLayouts();

    /// The renderer used for measuring outside drawing. Set by tests, and by the
    /// first widget that draws; widgets also fall back to the engine's renderer.
    void SetMeasureRenderer(IRenderer* renderer) { measureRenderer_ = renderer; }
    IRenderer* MeasureRenderer() const { return measureRenderer_; }

    // Registration, done by the widgets themselves while they are shown.
    void Add(LayoutGroup* g);
    void Remove(LayoutGroup* g);
    void Add(ContentSizeFitter* f);
    void Remove(ContentSizeFitter* f);
    void Add(ScrollRect* s);
    void Remove(ScrollRect* s);

private:
    template <class T>
    struct Entry {
        T* item;
        int depth;
        int order;  // registration order, for ties
    };
    std::vector<LayoutGroup*> groups_;
    std::vector<ContentSizeFitter*> fitters_;
    std::vector<ScrollRect*> scrolls_;
    /// Sorts the registered items by depth again when some were added or removed
    /// or the tree changed shape since the last sort.
    void SortItems();

    Scene& scene_;
    // Every registered item in the order the pass runs them, kept between frames.
    std::vector<Entry<LayoutGroup>> groupsSorted_;
    std::vector<Entry<ContentSizeFitter>> fittersSorted_;
    bool registrationsChanged_ = true;
    unsigned long long sortedStructure_ = 0;
    // Scratch lists reused every frame (an item may unregister while being run).
    std::vector<Entry<LayoutGroup>> groupOrder_;
    std::vector<Entry<ContentSizeFitter>> fitterOrder_;
    std::vector<ScrollRect*> scrollOrder_;
    IRenderer* measureRenderer_ = nullptr;
};

}  // namespace eng
