/*
 * Maps a pointer position or an edit key to a value in a range, and shows that value with a fill
 * and a handle. Pointer input goes through PointerToNormalized and SetNormalizedValue, keys go
 * straight to SetValue, and both end in Set, which cleans, redraws and then notifies. Keyboard
 * focus is tracked in keyFocus_, which has to agree with the scene's TextFocus system.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace eng {

namespace {
/// Centre of a node's rectangle in its parent's space (ignoring its rotation).
Vec2 CentreInParent(const Node* n) {
    // The pivot sits at LocalPosition, so the centre is offset from it by the scaled distance to
    // the middle: pivot 0 and width 40 at scale 1 add 20.
    Vec2 s = n->Size();
    return n->LocalPosition() + Vec2{(0.5f - n->pivot.x) * s.x * n->localScale.x,
                                     (0.5f - n->pivot.y) * s.y * n->localScale.y};
}
}  // namespace

Slider::~Slider() {
    // A slider going away with the focus must not be called back.
    if (keyFocus_)
        if (Scene* s = GetScene())
            if (TextFocus* f = s->FindSystem<TextFocus>()) f->Forget(this);
}

float Slider::Clean(float v) const {
    // The range may run backwards, with minValue above maxValue, so the bounds are sorted for the
    // clamp.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (stepSize > 0) v = minValue + std::round((v - minValue) / stepSize) * stepSize;
    if (wholeNumbers) v = std::round(v);
    // Rounding can leave the range, so it is clamped again: 10 in 0..10 with step 4 rounds 2.5 up
    // to 3, giving 12, then 10.
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    // Read through Value(), so a range changed since the last Set is already applied and does not
    // by itself count as a change.
    float before = Value();
    value_ = Clean(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a backwards range: value 2 from 10 to 0 gives -8 / -10 = 0.8.
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, std::clamp(t, 0.f, 1.f))); }

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool vertical = IsVertical(direction);
    bool reversed = IsReversed(direction);
    if (fillRect) {
        if (auto* img = fillRect->GetComponent<Image>(); img && img->type == Image::Type::Filled) {
            // A Filled image only receives the amount; direction is not applied to it here.
            img->fillAmount = t;
        } else {
            Vec2 lo{0, 0}, hi{1, 1};
            float& a = vertical ? lo.y : lo.x;
            float& b = vertical ? hi.y : hi.x;
            // The fill grows from its starting end: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when
            // reversed.
            if (reversed) a = 1 - t; else b = t;
            fillRect->anchorMin = lo;
            fillRect->anchorMax = hi;
        }
    }
    if (handleRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        float at = reversed ? 1 - t : t;
        if (vertical) lo.y = hi.y = at; else lo.x = hi.x = at;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

Node* Slider::Area() const {
    if (handleRect && handleRect->Parent()) return handleRect->Parent();
    if (fillRect && fillRect->Parent()) return fillRect->Parent();
    return GetNode();
}

float Slider::PointerToNormalized(Vec2 canvas) const {
    Node* area = Area();
    if (!area) return 0;
    Vec2 p = ToLocal(area, canvas);
    Rect r = area->LocalRect();
    bool vertical = IsVertical(direction);
    float len = vertical ? r.h : r.w;
    // An area without length cannot be measured, so the value stays where it is.
    if (len <= 0) return NormalizedValue();
    float pos = (vertical ? p.y - r.y : p.x - r.x) - grabOffset_;
    float t = std::clamp(pos / len, 0.f, 1.f);
    return IsReversed(direction) ? 1 - t : t;
}

void Slider::Pressed(const PointerEvent& ev) {
    // Cleared first, or the offset of an earlier grab would shift a press on the track.
    grabOffset_ = 0;
    if (stepSize > 0)
        if (Scene* s = GetScene()) {
            keyFocus_ = true;
            s->GetSystem<TextFocus>().SetFocus(this);
        }
    Node* area = Area();
    if (handleRect && area && handleRect->ActiveInHierarchy() && handleRect->ContainsWorldPoint(ev.position)) {
        Vec2 p = ToLocal(area, ev.position);
        Vec2 c = CentreInParent(handleRect);
        // Both points are in the handle's parent's space, since Area() prefers that parent.
        // Grabbed at 56 with the centre at 50, the offset is 6, and a drag to 86 puts the centre
        // at 80.
        grabOffset_ = IsVertical(direction) ? p.y - c.y : p.x - c.x;
        return;
    }
    SetNormalizedValue(PointerToNormalized(ev.position));
}

bool Slider::TakeKeyFocus() {
    Scene* s = GetScene();
    if (stepSize <= 0 || !Accepting() || !s) return false;
    keyFocus_ = true;
    s->GetSystem<TextFocus>().SetFocus(this);
    return true;
}

void Slider::OnDrag(const PointerEvent& ev) {
    if (!Accepting()) return;
    SetNormalizedValue(PointerToNormalized(ev.position));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    ReleaseKeyFocus();
}

void Slider::ReleaseKeyFocus() {
    if (!keyFocus_) return;
    keyFocus_ = false;
    // Focus is cleared only if this slider still holds it, so another target that has taken it
    // keeps it.
    if (Scene* s = GetScene())
        if (TextFocus* f = s->FindSystem<TextFocus>(); f && f->Focused() == this) f->SetFocus(nullptr);
}

void Slider::OnEditKey(EditKey key) {
    if (!keyFocus_) return;
    if (key == EditKey::Escape || key == EditKey::Enter) {
        ReleaseKeyFocus();
        return;
    }
    if (!Accepting() || stepSize <= 0) return;
    // Left lowers the value whichever way the slider runs: the keys name the value, not the screen.
    switch (key) {
        // No range check is needed here: Clean clamps a step past either end.
        case EditKey::Left: SetValue(Value() - stepSize); break;
        case EditKey::Right: SetValue(Value() + stepSize); break;
        case EditKey::Home: SetValue(minValue); break;
        case EditKey::End: SetValue(maxValue); break;
        default: break;
    }
}

}  // namespace eng
