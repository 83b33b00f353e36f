#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart, in
// sibling order (left to right, or top to bottom). With childControl on an axis
// the group sizes the children to their preferred size on it (and with
// childForceExpand, shares out the room left over; across the line, fills it).
// Without, children keep their own sizes. Use HorizontalLayoutGroup or
// VerticalLayoutGroup.

#include "platform/ui/layout_group.h"

namespace eng {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    /// A column (VerticalLayoutGroup) rather than a row.
    bool IsVertical() const { return vertical_; }
    Vec2 PreferredSize() override;
    void ApplyLayout() override;

protected:
    void AppendSettings(std::vector<uint32_t>& out) const override;
    bool ReadsPreferredSizes() const override { return childControlWidth || childControlHeight; }

    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    /// Sizes the children would get: across the line first (so text wraps at the
    /// right width), then along it.
    void ChildSizes(float innerCross, bool applyCross);

    bool vertical_;
    std::vector<Vec2> sizes_;  // reused
};

}  // namespace eng
