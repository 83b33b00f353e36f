/*
 * Lends out hidden nodes in first-in, first-out order and builds another when none is ready, so
 * the initial size is not a limit.
 */
#include "grill/pool.h"

#include <algorithm>

#include "platform/node.h"

namespace bs {

void Pool::InitPool(Template prefab, int size, eng::Node* root) {
    prefab_ = std::move(prefab);
    root_ = root;
    for (int i = 0; i < size; ++i)
        if (eng::Node* obj = Make()) PushObject(obj);
}

eng::Node* Pool::Make() {
    if (!prefab_ || !root_) return nullptr;
    eng::Node* obj = prefab_(root_);
    if (!obj) return nullptr;
    // Hidden before anything can wake it: a pooled object does nothing until used.
    obj->SetActive(false);
    ++made_;
    return obj;
}

eng::Node* Pool::PopObject() {
    if (ready_.empty()) return Make();
    eng::Node* obj = ready_.front();
    ready_.pop_front();
    return obj;
}

void Pool::PushObject(eng::Node* obj) {
    if (!obj || !root_) return;
    // A second entry for the same node would let two callers pop it and share one object.
    if (std::find(ready_.begin(), ready_.end(), obj) != ready_.end()) return;  // already back
    // Placing an object moves it under another parent, so it is brought home here.
    if (obj->Parent() != root_) obj->SetParent(root_);
    obj->SetActive(false);
    obj->SetLocalPosition({0, 0});
    ready_.push_back(obj);
}

}  // namespace bs
