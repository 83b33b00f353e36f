/*
 * Keeps a list of toggles it does not own and switches the others off when one turns on. Toggle
 * registers itself and reports here.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace eng {

ToggleGroup::~ToggleGroup() {
    // Without this, a toggle outliving the group would call Unregister on a destroyed object.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::Register(Toggle* t) {
    if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Index loop over a copy: listeners may leave or join the group.
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all)
        if (t != on && t->IsOn() && std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end())
            t->SetIsOn(false);
}

void ToggleGroup::SetAllTogglesOff() {
    // Membership is tested before each toggle is touched: a listener may have destroyed one, and a
    // destroyed toggle unregisters itself.
    std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all)
        if (std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsOn()) return t;
    return nullptr;
}

}  // namespace eng
