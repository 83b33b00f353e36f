// Input fields: focus by tap, typing with the IME, the character limit, number
// fields, and when the edit ends.

#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::EditKey;
using eng::InputField;

// Builds a scene with one input field at the canvas centre and lets each test drive it through
// injected taps, text and edit keys. Both of a field's events append to one shared log, so a
// single string comparison checks which events fired, in what order and how often. What the field
// shows is read from its label, and what it holds from Text(); the two differ while a syllable is
// being composed.
class InputFieldTest : public uitest::UiTest {
protected:
    InputFieldTest() {
        field = Make("Field", {0, 0}, InputField::ContentType::Standard, 0);
        scene.Begin();
    }
    // A log entry is the name, then "~" for a changed value or "!" for an ended edit, then the
    // text and ";". The listeners copy the name as a pointer, so it must outlive the field; the
    // string literals used here do.
    InputField* Make(const char* name, eng::Vec2 pos, InputField::ContentType type, int limit) {
        eng::Node* n = eng::MakeInputField(canvas, name, "", "금액 입력", {}, pos, {400, 100}, type, limit);
        auto* f = n->GetComponent<InputField>();
        f->onValueChanged.AddListener([this, name](const std::string& s) { log += std::string(name) + "~" + s + ";"; });
        f->onEndEdit.AddListener([this, name](const std::string& s) { log += std::string(name) + "!" + s + ";"; });
        return f;
    }
    std::string Shown(InputField* f) { return f->textComponent->Text(); }
    bool PlaceholderShown(InputField* f) { return f->placeholder->ActiveSelf(); }

    InputField* field;
    std::string log;
};

TEST_F(InputFieldTest, TapFocusesAndHangulIsComposedThenCommitted) {
    EXPECT_TRUE(PlaceholderShown(field));
    Input().InjectText("무시");
    EXPECT_EQ(field->Text(), "") << "no keyboard before a tap";

    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(scene.FindSystem<eng::TextFocus>()->Focused(), field);
    Input().InjectComposition("ㅂ");
    // A composition replaces the one before it, so 붕 shows alone and not after ㅂ.
    Input().InjectComposition("붕");
    EXPECT_EQ(Shown(field), "붕") << "the syllable being typed shows at the caret";
    EXPECT_FALSE(PlaceholderShown(field));
    EXPECT_EQ(field->Text(), "") << "but is not text yet";
    Input().InjectText("붕");
    Input().InjectText("어");
    // Puts the caret between 붕 and 어, which is where the next composition must show.
    Input().InjectEditKey(EditKey::Left);
    Input().InjectComposition("ㅃ");
    EXPECT_EQ(Shown(field), "붕ㅃ어");
    // An empty composition drops ㅃ without changing the text. Backspace then deletes the committed
    // 붕 before the caret and leaves 어.
    Input().InjectComposition("");
    Input().InjectEditKey(EditKey::Backspace);
    EXPECT_EQ(field->Text(), "어");
    // Three entries for two commits and one deletion: compositions and caret moves notify nobody.
    EXPECT_EQ(log, "Field~붕;Field~붕어;Field~어;");

    Draw();
    bool caret = false;
    for (const auto& q : renderer.quads) caret |= q.color == field->caretColor;
    EXPECT_TRUE(caret) << "a focused field draws its caret";
}

TEST_F(InputFieldTest, TheEditEndsOnceByEnterByPressingElsewhereOrByAnotherField) {
    InputField* other = Make("Other", {0, 300}, InputField::ContentType::Standard, 0);
    struct Case {
        const char* how;
        std::function<void()> end;
    };
    // Escape is expected to behave like Enter: the typed text stays and is reported.
    const Case cases[] = {
        {"enter", [&] { Input().InjectEditKey(EditKey::Enter); }},
        {"escape", [&] { Input().InjectEditKey(EditKey::Escape); }},
        {"press elsewhere", [&] { Tap({0, -600}); }},
        {"another field", [&] { Tap({0, 300}); }},
    };
    for (const Case& c : cases) {
        // Clears the last round's text without an event, so the log starts with this round's
        // typing.
        field->SetTextWithoutNotify("");
        log.clear();
        Tap({0, 0});
        Input().InjectText("12");
        c.end();
        EXPECT_FALSE(field->IsFocused()) << c.how;
        EXPECT_EQ(log, "Field~12;Field!12;") << c.how;
        // Takes the focus back from the second field after the "another field" round. It comes
        // after the log check, and whatever it logs is cleared before the next check.
        other->DeactivateInputField();
    }
    log.clear();
    Tap({0, 0});
    field->GetNode()->SetActive(false);
    EXPECT_EQ(scene.FindSystem<eng::TextFocus>()->Focused(), nullptr) << "a hidden field lets the keyboard go";
    EXPECT_EQ(log, "") << "quietly";
}

TEST_F(InputFieldTest, TextIsFilteredByContentTypeAndCutAtTheLimit) {
    struct Case {
        InputField::ContentType type;
        int limit;
        // Injected piece by piece, so the filter must also judge a piece by the text already
        // there.
        std::vector<const char*> typed;
        const char* text;
    };
    using T = InputField::ContentType;
    // With limit 4, 붕어 leaves room for two of the three 빵. In the integer row a minus counts only
    // at the start: "-1", then "23" from "2-3", then "45" from "x4.5". In the decimal row the
    // second point is dropped.
    const Case cases[] = {
        {T::Standard, 4, {"붕어", "빵빵빵"}, "붕어빵빵"},
        {T::Standard, 0, {"a\nb\tc"}, "abc"},
        {T::IntegerNumber, 0, {"-1", "2-3", "x4.5"}, "-12345"},
        {T::IntegerNumber, 3, {"12345"}, "123"},
        {T::DecimalNumber, 0, {"1.5", ".2"}, "1.52"},
    };
    for (const Case& c : cases) {
        InputField* f = Make("F", {0, 600}, c.type, c.limit);
        f->ActivateInputField();
        for (const char* t : c.typed) Input().InjectText(t);
        EXPECT_EQ(f->Text(), c.text);
        f->DeactivateInputField();
        f->SetText("가나다라마바");
        // The limit counts characters, not bytes: four of these syllables are already 12 bytes in
        // UTF-8. The 99 merely stands in for "no limit" and is far above the six characters set.
        EXPECT_LE(static_cast<int>(eng::utf8::Count(f->Text())), c.limit > 0 ? c.limit : 99) << "SetText is cut too";
        f->GetNode()->SetActive(false);
    }
    InputField* number = Make("N", {0, 600}, T::IntegerNumber, 0);
    number->ActivateInputField();
    Input().InjectComposition("ㄱ");
    EXPECT_EQ(number->Composition(), "") << "a number field shows no composed letters";
}

}  // namespace
