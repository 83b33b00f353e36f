/*
 * Holds an on/off state, mirrors it in the graphic and keeps a ToggleGroup informed. Clicks and
 * code both end in Set.
 */
#include "platform/ui/toggle.h"

#include "platform/node.h"
#include "platform/ui/toggle_group.h"

namespace eng {

Toggle::~Toggle() {
    if (group_) group_->Unregister(this);
}

void Toggle::RefreshGraphic() {
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        // An unchanged state still syncs the graphic, which may have been assigned later.
        RefreshGraphic();
        return;
    }
    isOn_ = on;
    RefreshGraphic();
    // The group goes first, so the other toggles are off before this one's listeners run.
    if (on && group_) group_->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Unregister(this);
    group_ = group;
    if (group_) {
        group_->Register(this);
        if (isOn_) group_->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!Accepting()) return;
    // In a strict group the chosen toggle ignores clicks.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    RefreshGraphic();
}

}  // namespace eng
