#pragma once
// Keyboard text for input fields. The focused field receives committed text,
// the IME's composition in progress, and editing keys. The focus lives in the
// scene's TextFocus system; the back end starts SDL text input while a field has it.

#include <string_view>

#include "platform/scene.h"

namespace eng {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;      ///< committed text
    virtual void OnTextComposition(std::string_view utf8) = 0; ///< IME text being composed ("" when cleared)
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
    /// False for a widget that takes only the editing keys (a slider): the
    /// platform's text input (the IME, an on-screen keyboard) stays off for it.
    virtual bool WantsText() const { return true; }
};

class TextFocus : public SceneSystem {
public:
    explicit TextFocus(Scene&) {}
    void Update(const FrameTime&) override {}
    TextInputTarget* Focused() const { return focused_; }
    /// The focus holder wants typed text (not only the editing keys).
    bool WantsText() const { return focused_ && focused_->WantsText(); }
    /// Gives the focus to `t` (nullptr clears it); the previous holder is told.
    void SetFocus(TextInputTarget* t) {
        if (t == focused_) return;
        TextInputTarget* old = focused_;
        focused_ = t;
        if (old) old->OnFocusLost();
    }
    /// A target being destroyed must release the focus without being called back.
    void Forget(TextInputTarget* t) { if (focused_ == t) focused_ = nullptr; }

private:
    TextInputTarget* focused_ = nullptr;
};

}  // namespace eng
