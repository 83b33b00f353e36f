/*
 * Lays out a node's children in a line, with one code path serving both rows and columns.
 * Measuring and placing both start with CollectChildren and then ChildSizes, which fills sizes_
 * with one size per child in the order of children_. Measuring adds those sizes up; placing also
 * hands out spare room and then walks along the line. Only the placing pass lets ChildSizes resize
 * children, and sizes_ holds good just until the next pass refills it.
 */
#include "platform/ui/linear_layout_group.h"

#include <algorithm>

#include "platform/node.h"

namespace eng {

namespace {
// Both helpers return a reference, so the same call can read or write the coordinate along or
// across the line.
float& Main(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float& Cross(Vec2& v, bool vertical) { return vertical ? v.x : v.y; }
}  // namespace

void LinearLayoutGroup::ChildSizes(float innerCross, bool applyCross) {
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    sizes_.clear();
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i];
        Vec2 s = c->SizeIn(own_);
        if (controlCross) {
            // The vector carries innerCross twice because Cross picks out just one of the two.
            Vec2 p = expandCross ? Vec2{innerCross, innerCross} : PreferredSizeOf(*parts_[i], c->SizeIn(own_));
            Cross(s, vertical_) = Cross(p, vertical_);
            if (applyCross) {
                // The cross size first, so a label asked for its height wraps at it.
                Vec2 cur = c->SizeIn(own_);
                Cross(cur, vertical_) = Cross(s, vertical_);
                SetChildSize(c, cur, own_);
            }
        }
        // With applyCross off, as in PreferredSize, the child is measured here at the cross size
        // it has now.
        if (controlMain) {
            Vec2 p = PreferredSizeOf(*parts_[i], c->SizeIn(own_));
            Main(s, vertical_) = Main(p, vertical_);
        }
        sizes_.push_back(s);
    }
}

void LinearLayoutGroup::AppendSettings(std::vector<uint32_t>& out) const {
    Append(out, spacing);
    // One bit per switch, so different combinations give different words: a column that controls
    // both sizes gives 1 + 2 + 16 = 19.
    out.push_back((childControlWidth ? 1u : 0u) | (childControlHeight ? 2u : 0u) | (childForceExpandWidth ? 4u : 0u) |
                  (childForceExpandHeight ? 8u : 0u) | (vertical_ ? 16u : 0u));
}

Vec2 LinearLayoutGroup::PreferredSize() {
    CollectChildren();
    Vec2 own = own_;
    float innerCross = vertical_ ? own.x - padding.left - padding.right : own.y - padding.top - padding.bottom;
    ChildSizes(innerCross, false);
    float main = 0, cross = 0;
    for (Vec2 s : sizes_) {
        main += Main(s, vertical_);
        cross = std::max(cross, Cross(s, vertical_));
    }
    // Gaps lie only between children: three children at spacing 10 add 20. The test also keeps
    // size() - 1 from wrapping round when there are none.
    if (sizes_.size() > 1) main += spacing * static_cast<float>(sizes_.size() - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void LinearLayoutGroup::ApplyLayout() {
    Node* n = GetNode();
    if (!n) return;
    CollectChildren();
    if (children_.empty()) return;
    Vec2 own = own_;
    Vec2 inner{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    ChildSizes(Cross(inner, vertical_), true);

    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    float total = spacing * static_cast<float>(sizes_.size() - 1);
    for (Vec2 s : sizes_) total += Main(s, vertical_);
    float room = Main(inner, vertical_) - total;
    // Room is shared equally, not by size: an inner length of 300 with children of 50 and 100 and
    // spacing 10 leaves 140, so they grow to 120 and 170. Room is then 0, so the alignment no
    // longer shifts the block. An overfull line has negative room and keeps its sizes.
    if (controlMain && expandMain && room > 0) {
        float share = room / static_cast<float>(sizes_.size());
        for (Vec2& s : sizes_) Main(s, vertical_) += share;
        room = 0;
    }
    Vec2 f = AnchorFraction(childAlignment);
    // Along the line: the block's start; the fractions run left-to-right and top-down.
    float along = vertical_ ? padding.top + room * (1 - f.y) : padding.left + room * f.x;
    for (size_t i = 0; i < children_.size(); ++i) {
        Vec2 s = sizes_[i];
        float x, y;
        if (vertical_) {
            // A child wider than the inner width makes this term negative, so at f.x = 0.5 it
            // sticks out equally on both sides.
            x = padding.left + (inner.x - s.x) * f.x;
            y = along;
        } else {
            x = along;
            y = padding.top + (inner.y - s.y) * (1 - f.y);
        }
        PlaceChild(children_[i], x, y, s);
        along += Main(s, vertical_) + spacing;
    }
}

}  // namespace eng
