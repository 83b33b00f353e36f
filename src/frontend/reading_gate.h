#pragma once
// Keeps a notes pop-up's OK button until the notes have been read: a text taller
// than its scroll view makes OK pressable only while the view is scrolled to the
// end; a text that fits makes it pressable at once, and scrolling then changes
// nothing. The sizes are compared a moment after the text changes (kCheckDelay),
// once the layout has caught up; OK waits meanwhile. The bar's handle keeps its
// own size (kHandleSize) however long the text is.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Button;
class Node;
class ScrollRect;
class Scrollbar;
}  // namespace eng

namespace bs {

class ReadingGate : public eng::Component {
public:
    static constexpr float kCheckDelay = 0.36f;
    static constexpr eng::Vec2 kHandleSize{42, 59};

    eng::ScrollRect* scroll = nullptr;
    eng::Scrollbar* bar = nullptr;
    eng::Button* ok = nullptr;
    /// The line by OK saying to read to the end, shown while OK waits (optional).
    eng::Node* hint = nullptr;
    /// OK's picture while it may be pressed and while it waits: a waiting OK must
    /// not pass for a live one.
    std::string liveSprite = "Sprite/UI/btn_green.svg";
    std::string waitSprite = "Sprite/UI/btn_grey.svg";

    /// The text was replaced: OK waits, and the size check follows kCheckDelay later
    /// (a pending check is cancelled first).
    void TextChanged();
    /// Compares the text with the view now and sets OK accordingly.
    void Check();
    /// The last check found a text taller than the view.
    bool IsLong() const { return long_; }

    void Awake() override;
    void Update() override;

private:
    void FollowBar(float value);
    void SetOk(bool pressable);
    bool long_ = false;
};

}  // namespace bs
