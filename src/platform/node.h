#pragma once
// The scene tree. A Node has a name, a tag, children by index, an active flag, a
// rectangle transform in reference units and a colour; behaviour lives in the
// Components attached to it (component.h).
//
// Rectangle transform (y up, reference units of the 1080 x 1920 canvas):
//   - anchorMin/anchorMax: fractions of the parent's rectangle. Equal values pin the
//     node to one point of the parent; different values stretch it.
//   - pivot: the node's own reference point, as a fraction of its rectangle.
//   - anchoredPosition: where the pivot sits, measured from the anchor point
//     (the point lerp(anchorMin, anchorMax, pivot) of the parent's rectangle).
//   - sizeDelta: size added to the stretched anchor span (= the size when pinned).
//   - localRotation: degrees about X, Y, Z. Z spins; X and Y turns are drawn as a
//     squash (90 degrees is edge-on), as a flat UI seen turning would look.
//   - localScale: per axis (z ignored).
// localPosition (the pivot relative to the parent's pivot) is derived from these.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"

namespace eng {

class Component;
class Scene;

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- identity --------------------------------------------------------------
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    /// "Canvas/Child/Grandchild": the names from below the scene root down to this
    /// node, so Scene::Find(n->Path()) finds n (when names are unique on the way).
    std::string Path() const;

    // ---- tree ----------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// nullptr when out of range.
    Node* GetChild(int index) const;
    int SiblingIndex() const;
    /// Moves this node within its parent's children (clamped); later siblings draw on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Creates a child node at the end of the children. Components on it are
    /// created (and, if the scene is running and the node is shown, started) as
    /// they are added.
    Node* AddChild(std::string name);
    /// Finds a descendant by a relative path "A/B/C" (names, first match at each
    /// level; hidden nodes included). Returns nullptr when any step is missing.
    Node* Find(std::string_view path) const;
    /// Finds the first descendant (depth first, this node included) with the name.
    Node* FindDeep(std::string_view name);
    /// Every descendant (this node included) carrying the tag, in tree order.
    void FindAllWithTag(std::string_view tag, std::vector<Node*>& out);
    /// Moves this node under another parent, keeping its local values.
    void SetParent(Node* newParent);
    bool IsDescendantOf(const Node* ancestor) const;

    // ---- shown / hidden ----------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    /// Shown only when this node and every ancestor are active.
    bool ActiveInHierarchy() const;
    /// Showing a shown node (or hiding a hidden one) sends nothing. Otherwise the
    /// components of every node whose effective state changes get their shown or
    /// hidden notification (parent first when shown, children first when hidden);
    /// hiding stops their sequences.
    void SetActive(bool active);

    // ---- components -------------------------------------------------------------
    /// Attaches a new component. It is created at once when the scene runs.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // A class that keeps the base Update has nothing to do per frame: the scene
        // leaves it out of its Update list.
        AttachComponent(std::move(c), !std::is_same_v<decltype(&T::Update), void (Component::*)()>);
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// First component of type T on this node or below (depth first; hidden included).
    template <class T>
    T* GetComponentInChildren() {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->template GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->template GetComponentsInChildren<T>(out);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // ---- rectangle transform -------------------------------------------------
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localRotation{0, 0, 0};
    Vec3 localScale{1, 1, 1};

    /// Pins the node to a point of its parent with a fixed size.
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    /// Stretches the node over its parent's rectangle, inset by the margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Size of the node's own rectangle.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The pivot's position relative to the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    /// The node's rectangle in its own space (pivot at the origin).
    Rect LocalRect() const;
    /// Own space -> parent space.
    Affine LocalMatrix() const;
    /// Size() and LocalMatrix() for a parent of the given size and pivot, so a walk
    /// down the tree can compute them top-down instead of climbing to the root.
    Vec2 SizeIn(Vec2 parentSize) const;
    Affine LocalMatrixIn(Vec2 parentSize, Vec2 parentPivot) const;
    /// Own space -> canvas (reference) space, through every ancestor.
    Affine WorldMatrix() const;
    /// The pivot in canvas space.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    /// Axis-aligned bounds of the transformed rectangle in canvas space.
    Rect WorldBounds() const;
    /// True when the canvas-space point lies on the (possibly rotated) rectangle.
    bool ContainsWorldPoint(Vec2 p) const;

    // ---- colour ---------------------------------------------------------------
    /// Tint of this node's own graphic (image, label...). Alpha multiplies down the
    /// tree through `groupAlpha` only, so a pop-up fades with its children.
    Color color = Color::White();
    /// Multiplies the alpha of this node and every descendant (like a canvas group).
    float groupAlpha = 1.f;
    /// Product of groupAlpha from the root down to this node.
    float EffectiveGroupAlpha() const;
    /// What of its drawing seldom changes, a backdrop: its own pictures, or those
    /// of its children too. The renderer may keep them composed instead of
    /// blending them every frame (drawn again when they change).
    enum class Backdrop : uint8_t { None, OwnPictures, WithChildren };
    Backdrop backdrop = Backdrop::None;

    // ---- engine use ------------------------------------------------------------
    /// Marks for destruction at the end of the frame (now, when no scene runs).
    void Destroy();
    /// True when this node or an ancestor is marked for destruction: it no longer
    /// updates or runs sequences, and is freed at the end of the frame.
    bool IsDestroyPending() const {
        for (const Node* n = this; n; n = n->parent_)
            if (n->destroyPending_) return true;
        return false;
    }
    /// This node itself (not an ancestor) is marked for destruction.
    bool DestroyMarked() const { return destroyPending_; }
    /// Internal: removes and frees a child immediately (used by the scene).
    void RemoveChildNow(Node* child);

private:
    friend class Scene;
    friend class Component;
    void AttachComponent(std::unique_ptr<Component> c, bool wantsUpdate);
    void SetSceneRecursive(Scene* s);
    Vec2 ParentSize() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    // Place in the tree (pre-order) as the scene last numbered it; the timer step
    // sorts by it when it has to.
    unsigned order_ = 0;
    // When the node was made, counted over every node of the process: the timer step
    // leaves out nodes made after it began.
    unsigned long long made_ = 0;
    static unsigned long long madeCounter_;
};

}  // namespace eng
