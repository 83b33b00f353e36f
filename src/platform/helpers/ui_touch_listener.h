#pragma once
// Reports where a held touch is over an element: every frame while the primary
// pointer (the mouse, else the first finger) is down, OnTouch fires with the
// pointer's place in the element's own rectangle, pivot at the origin, in whole
// reference units (x right, y up). It fires wherever the pointer is, inside the
// rectangle or not; the listener decides what a point outside means.
//
//   auto* touch = ticket->AddComponent<eng::UITouchListener>();
//   touch->OnTouch.AddListener([this](int x, int y) { Scratch(x, y); });

#include "platform/component.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Node;

/// An event carrying a point as two whole numbers (x, y).
using TouchEvent = UiEvent<int, int>;

class UITouchListener : public Component {
public:
    TouchEvent OnTouch;
    /// The element whose rectangle the point is measured in (its own node when not set).
    Node* rectTransform = nullptr;

    void Update() override;
};

}  // namespace eng
