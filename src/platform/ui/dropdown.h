#pragma once
// A drop-down choice among text options. The caption (`captionText`) shows the
// chosen option. A tap opens the list under the drop-down (above it when there is
// no room below), on top of everything on its canvas, with a clear blocker behind
// it: tapping an item chooses it and closes the list, tapping anywhere else just
// closes it. A long list scrolls.
//
// The list is built on the top-level canvas as "Dropdown List" (items
// "Dropdown List/Viewport/Content/Item <i>") and is destroyed when closed.

#include <string>
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Label;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    Label* captionText = nullptr;
    /// Fires with the new index whenever the value changes, by a pick or by SetValue.
    UiEvent<int> onValueChanged;

    // The list's look.
    std::string listSprite;                     ///< "" for a plain rectangle of listColor
    Color listColor{1.f, 0.97f, 0.9f, 1.f};
    Color itemTextColor = Color::FromBytes(0x5A, 0x34, 0x14);
    Color selectedItemColor = Color::FromBytes(0xFF, 0xD9, 0x8A);
    int itemFontSize = 40;
    float itemHeight = 90;
    float listMaxHeight = 600;

    /// The chosen index (0 with no options).
    int Value() const { return value_; }
    /// Chooses an index, clamped to the options.
    void SetValue(int index) { Set(index, true); }
    /// Chooses an index without telling the listeners.
    void SetValueWithoutNotify(int index) { Set(index, false); }
    /// Appends options (the value stays).
    void AddOptions(const std::vector<std::string>& more);
    /// Removes every option; the value goes back to 0 (without an event).
    void ClearOptions();
    /// The option's text, "" when out of range.
    const std::string& OptionText(int index) const;
    /// Shows the chosen option in the caption (after editing `options` by hand).
    void RefreshShownValue();

    /// Opens the list (nothing when it is open, there are no options, or the
    /// drop-down is not interactable).
    void Show();
    /// Closes the list; nothing when it is closed.
    void Hide();
    /// The list is open.
    bool IsExpanded() const { return list_ != nullptr; }

    void OnPointerClick(const PointerEvent& ev) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    int value_ = 0;
    Node* list_ = nullptr;
    Node* blocker_ = nullptr;
};

}  // namespace eng
