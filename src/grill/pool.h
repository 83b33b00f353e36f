#pragma once
// Ready-made hidden objects, so pouring batter during play does not build nodes.
// Objects are made from a template (a function that builds one under a parent) and
// kept, hidden, under the pool's own node.

#include <deque>
#include <functional>

namespace eng {
class Node;
}

namespace bs {

class Pool {
public:
    /// Builds one object under the given parent and returns its root node.
    using Template = std::function<eng::Node*(eng::Node* parent)>;

    /// Makes `size` objects from `prefab` under `root` (the pool's node, itself kept
    /// hidden so the objects' components wake only when an object is placed).
    /// Calling it again keeps the objects already made and adds `size` more.
    void InitPool(Template prefab, int size, eng::Node* root);

    /// The first ready object, or a new one from the template when none is left
    /// (nullptr only before InitPool). It stays hidden and under the pool's node
    /// until the caller places it.
    eng::Node* PopObject();

    /// Takes an object back: appended to the ready list, moved under the pool's
    /// node, hidden, at position 0. Pushing an object that is already back does nothing.
    void PushObject(eng::Node* obj);

    int ReadyCount() const { return static_cast<int>(ready_.size()); }
    /// Objects made so far (ready or handed out).
    int MadeCount() const { return made_; }
    eng::Node* Root() const { return root_; }

private:
    eng::Node* Make();

    Template prefab_;
    eng::Node* root_ = nullptr;
    std::deque<eng::Node*> ready_;
    int made_ = 0;
};

}  // namespace bs
