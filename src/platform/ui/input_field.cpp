/*
 * Edits one line of text at a caret and shows it through a separate label. Typed text, IME
 * composition and edit keys change text_, composition_ and caret_, then go through Changed or
 * RefreshDisplay, which rebuilds the label's string with the composition spliced in at the caret.
 * Those handlers do nothing while focused_ is off, so ActivateInputField has to come first. An
 * edit ends in OnFocusLost, which fires onEndEdit, or in OnDisable, which does not.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/utf8.h"

namespace eng {

// Works one code point at a time, so a multi-byte character goes in whole or not at all. Typing
// "-1.5.2" into an empty DecimalNumber field gives "-1.52": the second point is dropped and the
// digits after it still go in.
std::string InputField::Filter(std::string_view in, size_t at, std::string_view current) const {
    std::string out;
    size_t room = std::string::npos;
    if (characterLimit > 0) {
        size_t have = utf8::Count(current);
        // The limit counts code points, not bytes: with a limit of 5 and 3 characters present, 2
        // more may go in. Text already at or over the limit leaves no room, and testing first
        // keeps the unsigned subtraction from wrapping.
        room = have >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - have;
    }
    bool hasMinus = current.find('-') != std::string_view::npos;
    bool hasPoint = current.find('.') != std::string_view::npos;
    size_t added = 0;
    for (size_t i = 0; i < in.size() && added < room;) {
        size_t start = i;
        uint32_t cp = utf8::Next(in, i);
        if (cp < 0x20 || cp == 0x7F) continue;
        if (contentType != ContentType::Standard) {
            bool digit = cp >= '0' && cp <= '9';
            // A minus is taken only as the very first character: with "12" in the field it goes in
            // at caret 0 but not at caret 2.
            bool minus = cp == '-' && !hasMinus && at == 0 && out.empty();
            bool point = cp == '.' && contentType == ContentType::DecimalNumber && !hasPoint;
            if (!digit && !minus && !point) continue;
            hasMinus |= minus;
            hasPoint |= point;
        }
        out.append(in.substr(start, i - start));
        // Only accepted characters use up room; dropped ones cost nothing.
        ++added;
    }
    return out;
}

// The label is refreshed before the listeners run, so a listener that calls SetText leaves its own
// result on display. Caret moves also come through here, and the comparison keeps them from firing
// the event.
void InputField::Changed(const std::string& before) {
    RefreshDisplay();
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Assign(std::string_view text, bool notify) {
    std::string before = text_;
    // Filtered as if typed into an empty field, so the whole limit is available and an old minus
    // or point does not count.
    text_ = Filter(text, 0, {});
    caret_ = text_.size();
    if (notify)
        Changed(before);
    else
        RefreshDisplay();
}

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::RefreshDisplay() {
    if (caret_ > text_.size()) caret_ = text_.size();
    if (textComponent) {
        // With "abcd", the caret at 2 and "x" being composed, the label shows "abxcd" while text_
        // stays "abcd".
        shown_.assign(text_, 0, caret_);
        shown_ += composition_;
        shown_.append(text_, caret_, std::string::npos);
        textComponent->richText = false;
        textComponent->SetText(shown_);
    }
    if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty());
}

void InputField::ActivateInputField() {
    if (!Accepting()) return;
    Scene* s = GetScene();
    if (!s) return;
    // A tap on a field that already has the keyboard keeps its caret, composition and selection;
    // only the blink restarts.
    if (!focused_) {
        caret_ = text_.size();
        composition_.clear();
        allSelected_ = selectAllOnFocus && !text_.empty();
    }
    focused_ = true;
    blink_ = 0;
    s->GetSystem<TextFocus>().SetFocus(this);
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    Scene* s = GetScene();
    TextFocus* f = s ? s->FindSystem<TextFocus>() : nullptr;
    // Both ways end in OnFocusLost, so onEndEdit fires even when the scene's TextFocus no longer
    // points here.
    if (f && f->Focused() == this)
        f->SetFocus(nullptr);  // calls OnFocusLost
    else
        OnFocusLost();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

// Fires no event itself: callers save the old text first and pass it to Changed.
void InputField::ReplaceSelection() {
    if (!allSelected_) return;
    allSelected_ = false;
    text_.clear();
    caret_ = 0;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    std::string before = text_;
    // The selection goes before Filter runs, so its characters no longer count: with a limit of 3
    // and "abc" selected, typing "x" gives "x", where filtering first would leave no room. An
    // empty commit keeps the selection.
    if (!utf8.empty()) ReplaceSelection();
    composition_.clear();
    std::string add = Filter(utf8, caret_, text_);
    text_.insert(caret_, add);
    caret_ += add.size();
    blink_ = 0;
    Changed(before);
}

// Each call carries the whole composition, which replaces the previous one. It is display text
// only; the character limit applies when OnTextInput commits it.
void InputField::OnTextComposition(std::string_view utf8) {
    if (!focused_) return;
    // Number fields take no composed text (the IME would only offer letters).
    composition_.clear();
    if (!utf8.empty() && allSelected_) {
        const std::string before = text_;
        ReplaceSelection();
        if (before != text_) Changed(before);
    }
    if (contentType == ContentType::Standard)
        for (size_t i = 0; i < utf8.size();) {
            size_t start = i;
            uint32_t cp = utf8::Next(utf8, i);
            if (cp >= 0x20 && cp != 0x7F) composition_.append(utf8.substr(start, i - start));
        }
    blink_ = 0;
    RefreshDisplay();
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    std::string before = text_;
    blink_ = 0;
    if (allSelected_) {
        switch (key) {
            case EditKey::Backspace:
            case EditKey::Delete:
                ReplaceSelection();
                Changed(before);
                return;
            case EditKey::Enter:
            case EditKey::Escape: break;
            default: allSelected_ = false; break;  // a caret key: the caret moves from the end
        }
    }
    switch (key) {
        case EditKey::Backspace:
            if (!composition_.empty() || caret_ == 0) return;  // the IME edits its own text
            {
                // Erases a whole code point: after two 3-byte Hangul syllables the caret goes from
                // 6 to 3.
                size_t p = utf8::Prev(text_, caret_);
                text_.erase(p, caret_ - p);
                caret_ = p;
            }
            break;
        case EditKey::Delete:
            if (!composition_.empty() || caret_ >= text_.size()) return;
            {
                size_t n = caret_;
                utf8::Next(text_, n);
                text_.erase(caret_, n - caret_);
            }
            break;
        case EditKey::Left: caret_ = utf8::Prev(text_, caret_); break;
        case EditKey::Right: if (caret_ < text_.size()) utf8::Next(text_, caret_); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
        case EditKey::Enter:
        case EditKey::Escape:
            DeactivateInputField();
            return;
    }
    Changed(before);
}

// All editing state is cleared before the event, so a listener sees an unfocused field and may
// activate it again. An unfinished composition is discarded and is not part of the reported text.
void InputField::OnFocusLost() {
    if (!focused_) return;
    focused_ = false;
    allSelected_ = false;
    composition_.clear();
    RefreshDisplay();
    onEndEdit.Invoke(text_);
}

void InputField::Update() { blink_ += Time().unscaledDeltaTime; }

void InputField::Draw(DrawContext& ctx) {
    if (!focused_ || !textComponent || !textComponent->GetNode()) return;
    Node* tn = textComponent->GetNode();
    if (!tn->ActiveInHierarchy()) return;
    if (allSelected_) {
        // The selection's band over the whole text, steady (no caret while it stands).
        const Rect a = textComponent->CaretRect(0), b = textComponent->CaretRect(text_.size());
        const Affine m = tn->WorldMatrix();
        // Both caret rectangles have zero width, so the band runs between them; the extra 2 units
        // carry it just past the last character.
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x) + 2, y0 = std::min(a.y, b.y),
                    y1 = std::max(a.y + a.h, b.y + b.h);
        const Vec2 band[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
        Color col = selectionColor;
        col.a *= ctx.alpha;
        ctx.renderer.DrawSolid(band, col);
        return;
    }
    // The caret shows for the first half of each second: blink_ at 1.3 draws it, at 1.7 does not.
    // Edits reset blink_ to 0, so it is visible right after a key.
    if (std::fmod(blink_, 1.f) >= 0.5f) return;
    // The label holds the composition too, so its length is added: caret 2 plus 3 composed bytes
    // measures at byte 5.
    Rect c = textComponent->CaretRect(caret_ + composition_.size());
    Affine m = tn->WorldMatrix();
    // The caret is 85% of the line's height, centred in it: a line of 40 gives a caret of 34
    // starting 3 above the bottom.
    float h = c.h * 0.85f, y = c.y + (c.h - h) * 0.5f, x = c.x - caretWidth * 0.5f;
    const Vec2 corners[4] = {m.Apply({x, y}), m.Apply({x + caretWidth, y}), m.Apply({x + caretWidth, y + h}),
                             m.Apply({x, y + h})};
    Color col = caretColor;
    col.a *= ctx.alpha;
    ctx.renderer.DrawSolid(corners, col);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) {
        // Cleared before Forget, so a call to OnFocusLost from here on returns early and onEndEdit
        // stays silent.
        focused_ = false;
        composition_.clear();
        if (Scene* s = GetScene())
            if (TextFocus* f = s->FindSystem<TextFocus>()) f->Forget(this);
        // Only the label: the tree is being hidden, so the placeholder waits for OnEnable.
        if (textComponent) textComponent->SetText(text_);
    }
}

}  // namespace eng
