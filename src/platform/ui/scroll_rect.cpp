#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// How far content pulled `overStretch` past its end appears to move: less and
/// less the further it is pulled, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 400, a pull of 100 shows as 400 * (1 - 1 / 1.1375), about 48, and a pull of
    // 1000 as about 232. The sign follows overStretch.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

/// A critically damped spring towards `target` (the usual game "smooth damp").
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // A cheap approximation of e to the power -x; it stays between 0 and 1 for a positive x, so a
    // long frame still settles.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Do not overshoot.
    if ((target - current > 0) == (out > target)) {
        // Since out now equals target, the next line gives a speed of 0. It divides by dt, which
        // LateUpdate has checked to be above 0.
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

bool ScrollRect::Ready() const { return content && content->Parent() && View(); }

void ScrollRect::LinkBar(Scrollbar*& slot, Scrollbar* bar, int axis) {
    // Cuts the old bar's callback, or it would go on scrolling this view after being replaced.
    if (slot && slot != bar) slot->scrollLink = nullptr;
    slot = bar;
    // Shares run from 0 to 1, so -1 makes the next UpdateScrollbars set the size of both bars
    // afresh.
    lastBarSize_ = {-1, -1};
    if (bar) {
        // The callback holds a weak pointer, so it does nothing once this view is gone. The
        // updatingBars_ test drops values that UpdateScrollbars itself is writing; passed on to
        // SetAxis, they would stop the glide.
        std::weak_ptr<ScrollRect*> weak = self_;
        bar->scrollLink = [weak, axis](float v) {
            if (auto self = weak.lock(); self && !(*self)->updatingBars_) (*self)->SetAxis(axis, v);
        };
        UpdateBounds();
        UpdateScrollbars();
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { LinkBar(vBar_, bar, 1); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { LinkBar(hBar_, bar, 0); }

void ScrollRect::UpdateBounds() {
    if (!Ready()) return;
    Node* view = View();
    Rect vr = view->LocalRect();
    view_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    // The content's rectangle seen from the viewport: through the nodes between
    // them when the content is inside the view, so a pop-up growing from scale 0
    // around the view does not make the content jump.
    Affine m;
    const Node* n = content;
    for (; n && n != view; n = n->Parent()) m = n->LocalMatrix() * m;
    // n is null when the view is not an ancestor of the content; the way then leads through world
    // space.
    if (!n) m = view->WorldMatrix().Inverse() * content->WorldMatrix();
    Rect cr = content->LocalRect();
    Vec2 c[4] = {m.Apply({cr.x, cr.y}), m.Apply({cr.xMax(), cr.y}), m.Apply({cr.xMax(), cr.yMax()}),
                 m.Apply({cr.x, cr.yMax()})};
    // The box around all four corners, so turned content still gets an upright extent.
    Bounds b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so
    // a short list rests where its pivot says (a top pivot: at the top).
    for (int a = 0; a < 2; ++a) {
        float excess = At(view_.Size(), a) - At(b.Size(), a);
        // With a view of 400, content of 300 and a y pivot of 1, min drops by 100 and max stays,
        // so the content counts as filling the view from its top edge down.
        if (excess > 0) {
            float pv = At(content->pivot, a);
            At(b.min, a) -= excess * pv;
            At(b.max, a) += excess * (1 - pv);
        }
    }
    content_ = b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // With a view from 0 to 400 and content from -100 to 500, a delta of 150 puts the minimum
        // at 50, so the offset is -50. UpdateBounds makes the content at least view-sized, so at
        // most one end can fall short.
        float mn = At(content_.min, a) + At(delta, a), mx = At(content_.max, a) + At(delta, a);
        if (mn > At(view_.min, a) + 0.001f)
            At(offset, a) = At(view_.min, a) - mn;
        else if (mx < At(view_.max, a) - 0.001f)
            At(offset, a) = At(view_.max, a) - mx;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    // A locked axis keeps its place, whatever the caller worked out for it.
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    UpdateBounds();
}

bool ScrollRect::CanScroll() {
    if (!Ready()) return false;
    UpdateBounds();
    return (horizontal && content_.Size().x > view_.Size().x + 0.5f) || (vertical && content_.Size().y > view_.Size().y + 0.5f);
}

bool ScrollRect::OnMove(Node* focused, Vec2 direction) {
    // Items inside the view are the ring's to move between; the view itself scrolls.
    if (focused != GetNode() || !Ready()) return false;
    UpdateBounds();
    constexpr float kPage = 0.8f, kAtEnd = 0.001f;
    for (int a = 0; a < 2; ++a) {
        const float d = At(direction, a);
        // The first scrolling axis with a direction decides the result, so a diagonal press tries
        // x and never reaches y.
        if (d == 0 || (a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        const float hidden = At(content_.Size(), a) - At(view_.Size(), a);
        if (hidden <= 0.5f) return false;
        const float now = AxisNormalized(a);
        // Down runs towards the bottom (0), left towards the left edge (0).
        const float toward = d < 0 ? 0.f : 1.f;
        if (std::fabs(now - toward) <= kAtEnd) return false;
        // In normalized units: a view of 400 over content of 1200 hides 800, so a step is 0.8 *
        // 400 / 800 = 0.4, and three presses lead from one end to the other.
        const float step = kPage * At(view_.Size(), a) / hidden;
        SetAxis(a, std::clamp(now + (toward > now ? step : -step), 0.f, 1.f));
        return true;
    }
    return false;
}

void ScrollRect::Reveal(const Node* item) {
    if (!Ready() || !item || !item->IsDescendantOf(content)) return;
    UpdateBounds();
    Node* view = View();
    Affine m = view->WorldMatrix().Inverse() * item->WorldMatrix();
    Rect ir = item->LocalRect();
    Vec2 c[4] = {m.Apply({ir.x, ir.y}), m.Apply({ir.xMax(), ir.y}), m.Apply({ir.xMax(), ir.yMax()}),
                 m.Apply({ir.x, ir.yMax()})};
    Bounds b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Vec2 move;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float d = 0;
        if (At(b.Size(), a) > At(view_.Size(), a))
            d = a == 0 ? At(view_.min, a) - At(b.min, a) : At(view_.max, a) - At(b.max, a);
        else if (At(b.min, a) < At(view_.min, a))
            d = At(view_.min, a) - At(b.min, a);
        else if (At(b.max, a) > At(view_.max, a))
            d = At(view_.max, a) - At(b.max, a);
        // The content's ends stay where dragging would let them rest.
        float lo = At(view_.max, a) - At(content_.max, a), hi = At(view_.min, a) - At(content_.min, a);
        if (movementType != MovementType::Unrestricted && lo <= hi) d = std::clamp(d, lo, hi);
        At(move, a) = d;
        At(velocity_, a) = 0;
    }
    wheelLeft_ = {};
    if (std::fabs(move.x) <= 0.001f && std::fabs(move.y) <= 0.001f) return;
    MoveContent(move);
}

void ScrollRect::MoveContent(Vec2 move) {
    Affine pm = content->Parent()->WorldMatrix().Inverse() * View()->WorldMatrix();
    content->anchoredPosition += Vec2{pm.a * move.x + pm.c * move.y, pm.b * move.x + pm.d * move.y};
    UpdateBounds();
}

void ScrollRect::Room(int a, float* low, float* high) const {
    // The content's near edge may not come inside the view, nor its far edge.
    *low = std::min(0.f, At(view_.max, a) - At(content_.max, a));
    *high = std::max(0.f, At(view_.min, a) - At(content_.min, a));
}

bool ScrollRect::OnScroll(const ScrollEvent& ev) {
    if (!IsActiveAndEnabled() || !Ready() || dragging_) return false;
    UpdateBounds();
    Vec2 amount = ev.amount;
    // A list that runs only sideways takes the plain wheel sideways: down is right.
    if (horizontal && !vertical && amount.x == 0) amount.x = -amount.y;
    bool taken = false;
    for (int a = 0; a < 2; ++a) {
        const float turn = At(amount, a);
        if (turn == 0 || (a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        if (At(content_.Size(), a) <= At(view_.Size(), a) + 0.5f) continue;  // nothing hidden that way
        // Rolled away from the player the list goes back towards its top: the content
        // moves down; to the right the view moves right, the content left.
        float want = At(wheelLeft_, a) - turn * wheelStep;
        float lo = 0, hi = 0;
        if (movementType == MovementType::Unrestricted) {
            lo = -1e9f;
            hi = 1e9f;
        } else {
            Room(a, &lo, &hi);
        }
        At(wheelLeft_, a) = std::clamp(want, lo, hi);
        At(velocity_, a) = 0;  // the wheel takes over from a flick's glide
        taken = true;
    }
    return taken;
}

float ScrollRect::AxisNormalized(int a) const {
    float hidden = At(content_.Size(), a) - At(view_.Size(), a);
    // With nothing hidden there is no range to divide by, so the answer is 1 if the content starts
    // below the view's minimum, else 0.
    if (hidden <= 0.001f) return At(view_.min, a) > At(content_.min, a) + 0.001f ? 1.f : 0.f;
    return (At(view_.min, a) - At(content_.min, a)) / hidden;
}

Vec2 ScrollRect::NormalizedPosition() {
    if (!Ready()) return {};
    UpdateBounds();
    return {AxisNormalized(0), AxisNormalized(1)};
}

void ScrollRect::SetAxis(int a, float value) {
    if (!Ready() || std::isnan(value)) return;
    UpdateBounds();
    float hidden = At(content_.Size(), a) - At(view_.Size(), a);
    float wantMin = At(view_.min, a) - value * hidden;
    float move = wantMin - At(content_.min, a);
    // Convert the move from viewport units to the content's parent units.
    Node* parent = content->Parent();
    Affine m = parent->WorldMatrix().Inverse() * View()->WorldMatrix();
    Vec2 d = a == 0 ? Vec2{move, 0} : Vec2{0, move};
    Vec2 dp = {m.a * d.x + m.c * d.y, m.b * d.x + m.d * d.y};
    if (std::fabs(move) > 0.001f) {
        content->anchoredPosition += dp;
        UpdateBounds();
    }
    At(velocity_, a) = 0;
    At(wheelLeft_, a) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollRect::OnBeginDrag(const PointerEvent& ev) {
    if (!IsActiveAndEnabled() || !Ready()) return;
    UpdateBounds();
    wheelLeft_ = {};
    // From the press point, so the content follows the finger exactly.
    pointerStart_ = Selectable::ToLocal(content->Parent(), ev.pressPosition);
    contentStart_ = content->anchoredPosition;
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& ev) {
    if (!dragging_ || !IsActiveAndEnabled() || !Ready()) return;
    Vec2 local = Selectable::ToLocal(content->Parent(), ev.position);
    Vec2 position = contentStart_ + (local - pointerStart_);
    // content_ describes where the content is now, so the shift is taken from the current
    // position, not from contentStart_.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // After the offset the position sits exactly at the end; this puts back a shortened pull.
        // Dragged 100 past the end of a 400 view, the offset is -100, and taking off about -48
        // leaves the content 48 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.Size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(GetNode())) ui->Add(this);
    // The stored position may be old by now; without this, the move since then could be taken for
    // speed.
    havePrev_ = false;
}

void ScrollRect::OnDisable() {
    if (UiSystem* ui = UiSystem::Existing(GetNode())) ui->Remove(this);
    dragging_ = false;
    velocity_ = {};
    wheelLeft_ = {};
}

void ScrollRect::UpdateScrollbars() {
    if (!Ready()) return;
    updatingBars_ = true;
    Vec2 n{AxisNormalized(0), AxisNormalized(1)};
    Scrollbar* bars[2] = {hBar_, vBar_};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) continue;
        // The handle's share is set only when it changes, so a game that fixes the
        // handle (size 0 with a fixed-size handle) keeps it.
        float cs = At(content_.Size(), a);
        float share = cs > 0 ? std::clamp(At(view_.Size(), a) / cs, 0.f, 1.f) : 1.f;
        if (std::fabs(share - At(lastBarSize_, a)) > 0.0001f) {
            At(lastBarSize_, a) = share;
            bar->SetSize(share);
        }
        // An elastic pull takes the position below 0 or above 1; the bar stays at its end
        // meanwhile.
        bar->SetValue(std::clamp(At(n, a), 0.f, 1.f));
    }
    updatingBars_ = false;
}

void ScrollRect::LateUpdate(float dt) {
    if (!Ready()) return;
    UpdateBounds();
    if (wheelLeft_ != Vec2{} && dt > 0 && !dragging_) {
        // The wheel's glide: most of the way in a tenth of a second, never past the
        // content's ends (they may have moved since the notch).
        constexpr float kWheelGlide = 0.035f;  // seconds, the time constant
        const float share = 1 - std::exp(-dt / kWheelGlide);
        Vec2 move;
        for (int a = 0; a < 2; ++a) {
            float left = At(wheelLeft_, a);
            float step = std::fabs(left) < 0.5f ? left : left * share;
            if (movementType != MovementType::Unrestricted) {
                float lo = 0, hi = 0;
                Room(a, &lo, &hi);
                const float clamped = std::clamp(step, lo, hi);
                if (clamped != step) left = clamped;  // stopped at an end: nothing left to go
                step = clamped;
            }
            At(move, a) = step;
            At(wheelLeft_, a) = left - step;
        }
        MoveContent(move);
    }
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = content->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) {
                At(velocity_, a) = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity_, a);
                At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, a) = speed;
            } else if (inertia) {
                At(velocity_, a) *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
                if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                At(pos, a) += At(velocity_, a) * dt;
            } else {
                At(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o = CalculateOffset(pos - content->anchoredPosition);
            pos += o;
            for (int a = 0; a < 2; ++a)
                if (At(o, a) != 0) At(velocity_, a) = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        Vec2 v = (content->anchoredPosition - prevPosition_) / dt;
        velocity_ = Lerp(velocity_, v, std::min(1.f, dt * 10));
    }
    prevPosition_ = content->anchoredPosition;
    havePrev_ = true;

    // The bounds are current: the content moves only through SetContentPosition,
    // which measures them again.
    Vec2 n{AxisNormalized(0), AxisNormalized(1)};
    if (vBar_ || hBar_) UpdateScrollbars();
    if (std::fabs(n.x - lastNormalized_.x) > 1e-5f || std::fabs(n.y - lastNormalized_.y) > 1e-5f) {
        bool first = lastNormalized_.x < -0.5f;
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

}  // namespace eng
