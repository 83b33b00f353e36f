#pragma once
// Children in a grid of equal cells (each child is sized to cellSize), filled row
// by row from the top-left (startAxis Horizontal) or column by column (Vertical).
// The column count comes from the width (Flexible) or is fixed; a fixed row count
// gives as many columns as needed.

#include "platform/ui/layout_group.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns and rows the shown children take at the node's current width.
    void GridShape(int count, int& columns, int& rows) const;

    Vec2 PreferredSize() override;
    void ApplyLayout() override;

protected:
    void AppendSettings(std::vector<uint32_t>& out) const override;
};

}  // namespace eng
