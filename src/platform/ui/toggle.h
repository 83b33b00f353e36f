#pragma once
// An on/off switch. A click flips it (see ToggleGroup for exclusive sets); the
// `graphic` node (a check mark) is shown exactly while it is on. onValueChanged
// fires with the new state whenever it changes, by a click or by SetIsOn.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    ~Toggle() override;

    /// Shown while on, hidden while off.
    Node* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Changes the state and the graphic without telling the listeners.
    void SetIsOnWithoutNotify(bool on);
    /// Joins a group (nullptr leaves it). Joining while on turns the others off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    void OnPointerClick(const PointerEvent& ev) override;
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace eng
