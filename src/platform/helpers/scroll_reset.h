#pragma once
// Puts a scroll view's content back at its top when it is created and whenever it
// is hidden, so a list opens at its first line every time. Put it on the content
// node (the ScrollRect's `content`); any glide in progress is stopped.

#include "platform/component.h"

namespace eng {

class ScrollReset : public Component {
public:
    void Awake() override;
    void OnDisable() override;

    /// Content back at the top, now.
    void ResetToTop();
};

}  // namespace eng
