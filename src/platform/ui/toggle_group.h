#pragma once
// Makes its toggles exclusive: turning one on turns the others off. With
// allowSwitchOff false a tap on the toggle that is on keeps it on, so one stays
// chosen; code may still switch toggles off.

#include <vector>

#include "platform/component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    /// Turns every toggle of the group off (each tells its listeners).
    void SetAllTogglesOff();
    bool AnyTogglesOn() const;
    /// The first toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    // Used by Toggle.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    /// `t` turned on: the others turn off.
    void NotifyToggleOn(Toggle* t);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace eng
