/*
 * Turns pointer positions into a value from 0 to 1 and anchors the handle to show it. A press on
 * the handle records the grab offset, a press elsewhere jumps the value, and later drags reuse
 * that offset in ValueAt. Set cleans the value and moves the handle before it tells scrollLink and
 * then the listeners.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace eng {

float Scrollbar::Clean(float v) const {
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, 0.f, 1.f);
    // Five steps give four gaps: 0.6 * 4 = 2.4 rounds to 2, so the value becomes 0.5. One step
    // would divide by zero, hence the test.
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float before = value_;
    value_ = Clean(v);
    UpdateVisuals();
    if (!notify || value_ == before) return;
    if (scrollLink) scrollLink(value_);
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0 : std::clamp(size, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    float v = IsReversed(direction) ? 1 - value_ : value_;
    // The handle only travels over the part it does not cover: value 0.5 with size 0.2 spans 0.4
    // to 0.6.
    float start = v * (1 - size_);
    Vec2 lo{0, 0}, hi{1, 1};
    if (IsVertical(direction)) {
        lo.y = start;
        hi.y = start + size_;
    } else {
        lo.x = start;
        hi.x = start + size_;
    }
    handleRect->anchorMin = lo;
    handleRect->anchorMax = hi;
}

Node* Scrollbar::Track() const {
    if (handleRect && handleRect->Parent()) return handleRect->Parent();
    return GetNode();
}

float Scrollbar::ValueAt(Vec2 canvas) const {
    Node* track = Track();
    if (!track) return value_;
    Vec2 p = ToLocal(track, canvas);
    Rect r = track->LocalRect();
    bool vertical = IsVertical(direction);
    float len = vertical ? r.h : r.w;
    float travel = len * (1 - size_);
    // A handle that fills the track cannot move; keeping the value also avoids dividing by zero.
    if (travel <= 0) return value_;
    float centre = (vertical ? p.y - r.y : p.x - r.x) - grabOffset_;
    // Undoes UpdateVisuals: on a 200 long track with size 0.2, a centre at 100 gives (100 - 20) /
    // 160 = 0.5.
    float v = std::clamp((centre - len * size_ * 0.5f) / travel, 0.f, 1.f);
    return IsReversed(direction) ? 1 - v : v;
}

void Scrollbar::Pressed(const PointerEvent& ev) {
    grabOffset_ = 0;
    Node* track = Track();
    if (handleRect && track && handleRect->ActiveInHierarchy() && handleRect->ContainsWorldPoint(ev.position)) {
        // Keep the grab point: the offset from the handle's centre along the axis.
        Vec2 p = ToLocal(track, ev.position);
        Rect r = track->LocalRect();
        bool vertical = IsVertical(direction);
        float len = vertical ? r.h : r.w;
        float v = IsReversed(direction) ? 1 - value_ : value_;
        float centre = len * (v * (1 - size_) + size_ * 0.5f);
        grabOffset_ = (vertical ? p.y - r.y : p.x - r.x) - centre;
        return;
    }
    SetValue(ValueAt(ev.position));
}

void Scrollbar::OnDrag(const PointerEvent& ev) {
    if (!Accepting()) return;
    SetValue(ValueAt(ev.position));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace eng
