/*
 * Places children in equal cells. GridShape turns a child count into columns and rows, and both
 * PreferredSize and ApplyLayout go through it, so the size asked for and the cells laid out follow
 * the same rule. ApplyLayout then aligns the whole block inside the padding and hands each child
 * its cell.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace eng {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            // Capped at the child count, so a short grid reserves no empty columns.
            columns = std::min(fixed, count);
            break;
        case Constraint::FixedRowCount:
            rows = std::min(fixed, count);
            columns = (count + rows - 1) / rows;
            break;
        case Constraint::Flexible: {
            float width = GetNode() ? GetNode()->Size().x - padding.left - padding.right : 0;
            float step = cellSize.x + spacing.x;
            // n cells need only n - 1 gaps, so one spacing is added before dividing: width 320,
            // cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from
            // dropping a column that fits exactly.
            int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : count;
            columns = std::clamp(fit, 1, count);
            break;
        }
    }
    if (rows == 0) rows = (count + columns - 1) / columns;
}

void GridLayoutGroup::AppendSettings(std::vector<uint32_t>& out) const {
    Append(out, cellSize);
    Append(out, spacing);
    out.push_back(static_cast<uint32_t>(startAxis));
    out.push_back(static_cast<uint32_t>(constraint));
    out.push_back(static_cast<uint32_t>(constraintCount));
}

Vec2 GridLayoutGroup::PreferredSize() {
    CollectChildren();
    int cols = 0, rows = 0;
    GridShape(static_cast<int>(children_.size()), cols, rows);
    float w = cols > 0 ? cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1) : 0;
    float h = rows > 0 ? cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1) : 0;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::ApplyLayout() {
    Node* n = GetNode();
    if (!n) return;
    CollectChildren();
    int count = static_cast<int>(children_.size());
    if (count == 0) return;
    int cols = 0, rows = 0;
    GridShape(count, cols, rows);
    Vec2 own = own_;
    Vec2 block{cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1),
               cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1)};
    Vec2 f = AnchorFraction(childAlignment);
    float x0 = padding.left + (own.x - padding.left - padding.right - block.x) * f.x;
    // f.y counts from the bottom but y0 from the top, hence 1 - f.y.
    float y0 = padding.top + (own.y - padding.top - padding.bottom - block.y) * (1 - f.y);
    for (int i = 0; i < count; ++i) {
        // With 3 columns and 2 rows, child 4 lands in column 1, row 1 when filling by rows, and in
        // column 2, row 0 when filling by columns.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        PlaceChild(children_[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
                   y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace eng
