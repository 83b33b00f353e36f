#pragma once
// A one-line text field. A tap gives it the keyboard (the scene's TextFocus); it
// shows a caret, the IME's composition in progress at the caret (Hangul being
// typed), and the placeholder while the text is empty. Enter or Escape ends the
// edit, and so does a press anywhere else or another field taking the keyboard:
// each time onEndEdit fires once with the text. onValueChanged fires whenever the
// text changes. Typed text is filtered by the content type and cut at the
// character limit; pasted line breaks and control characters are dropped.
//
// Hiding the field drops the keyboard without onEndEdit.

#include <string>
#include <string_view>

#include "platform/input/text_input.h"
#include "platform/render/drawable.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Label;

class InputField : public Selectable, public PointerClickHandler, public TextInputTarget, public Drawable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    /// Shows the text (its rich text is turned off: what is typed is shown as is).
    Label* textComponent = nullptr;
    /// Shown while the text (and the composition) is empty.
    Node* placeholder = nullptr;
    /// Most code points the text may hold; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Color caretColor{0.35f, 0.2f, 0.08f, 1.f};
    float caretWidth = 4;
    /// A tap that takes the keyboard selects the whole text, so what is typed then
    /// replaces it (a field holding a suggestion, such as a file name).
    bool selectAllOnFocus = false;
    Color selectionColor{0.35f, 0.55f, 0.95f, 0.35f};

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    /// The committed text (without the composition in progress).
    const std::string& Text() const { return text_; }
    /// Replaces the text (filtered and cut like typing); fires onValueChanged if it changed.
    void SetText(std::string_view text);
    /// SetText without telling the listeners.
    void SetTextWithoutNotify(std::string_view text);
    /// The IME text being composed ("" when none).
    const std::string& Composition() const { return composition_; }
    /// Caret as a byte offset into Text().
    size_t CaretPosition() const { return caret_; }
    /// The whole text is selected: typing replaces it, Backspace clears it.
    bool AllSelected() const { return allSelected_; }
    /// The field has the keyboard.
    bool IsFocused() const { return focused_; }

    /// Takes the keyboard (as a tap does), caret at the end. Nothing when not interactable.
    void ActivateInputField();
    /// Ends the edit (onEndEdit fires) if the field has the keyboard.
    void DeactivateInputField();

    void OnPointerClick(const PointerEvent& ev) override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextComposition(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;
    void Draw(DrawContext& ctx) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The part of `in` that may go in at the caret: the content type's characters
    /// only, cut to the room the character limit leaves.
    std::string Filter(std::string_view in, size_t at, std::string_view current) const;
    void Assign(std::string_view text, bool notify);
    void Changed(const std::string& before);
    void RefreshDisplay();

    std::string text_;
    std::string composition_;
    std::string shown_;  // reused: text with the composition at the caret
    size_t caret_ = 0;
    bool focused_ = false;
    bool allSelected_ = false;
    /// Typing over a whole-text selection: the text goes first.
    void ReplaceSelection();
    float blink_ = 0;
};

}  // namespace eng
