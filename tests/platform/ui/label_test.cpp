// Labels: line breaking, alignment, rich-text runs, colours, outlines and the
// layout cache. Glyphs of the fake renderer are half the font size wide.

#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "platform/ui/outline.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Label;
using eng::TextAnchor;
using eng::Vec2;

class LabelTest : public uitest::UiTest {
protected:
    Label* Make(std::string_view text, Vec2 size, int fontSize = 20,
                TextAnchor align = TextAnchor::UpperLeft) {
        eng::Node* n = eng::MakeLabel(canvas, "L", std::string(text), fontSize, eng::Color::White(), {}, size);
        auto* l = n->GetComponent<Label>();
        l->alignment = align;
        return l;
    }
    /// The text of each line, in order (runs of one line joined).
    static std::vector<std::string> Lines(Label* l) {
        std::vector<std::string> out;
        float top = 1e9f;
        for (const auto& p : l->Pieces()) {
            float t = p.position.y + p.lineHeight;  // runs of a line share their bottom
            if (out.empty() || std::fabs(t - top) > 0.01f) out.emplace_back();
            top = t;
            // A run's begin and length count bytes of the plain text, with tags already removed,
            // so they must not be applied to GetText().
            out.back() += l->PlainText().substr(p.begin, p.length);
        }
        return out;
    }
};

TEST_F(LabelTest, LinesBreakAtSpacesAndLongWordsBreakBetweenCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // 20-unit font: every character is 10 wide.
    const Case cases[] = {
        {"가나다 라마", 100, {"가나다 라마"}},
        {"가나다 라마", 50, {"가나다", "라마"}},
        {"가나다 라마 바", 55, {"가나다", "라마 바"}},
        {"가나다라마바사", 35, {"가나다", "라마바", "사"}},
        {"가 나다라마바사", 35, {"가", "나다라", "마바사"}},
        {"  들여쓰기 됨", 70, {"  들여쓰기", "됨"}},
        {"a\n\nb", 100, {"a", "b"}},  // the empty line has no run but keeps its height
        {"끝에 공백   ", 50, {"끝에 공백"}},  // trailing blanks hang off the line
    };
    for (const Case& c : cases) {
        Label* l = Make(c.text, {c.width, 100});
        EXPECT_EQ(Lines(l), c.lines) << c.text << " at width " << c.width;
        l->GetNode()->Destroy();
    }
    Label* l = Make("a\n\nb", {100, 100});
    // Lines() skips the empty line because it has no run, so the count is checked here: three
    // lines of 20 make 60.
    EXPECT_EQ(l->LineCount(), 3);
    EXPECT_EQ(l->PreferredHeight(), 60);
}

TEST_F(LabelTest, WrapOffKeepsLinesWholeAndPreferredWidthIsTheWidestLine) {
    Label* l = Make("가나다 라마\n가", {30, 100});
    l->wordWrap = false;
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"가나다 라마", "가"}));
    // Six characters make 60, two lines make 40; the box width of 30 plays no part.
    EXPECT_EQ(l->PreferredSize(), (Vec2{60, 40}));
    l->wordWrap = true;
    // At width 30 the first line splits into 가나다 and 라마, which makes three lines and a height of
    // 60.
    EXPECT_EQ(l->PreferredSize(), (Vec2{60, 60})) << "three lines at width 30, width still unwrapped";
}

TEST_F(LabelTest, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        Vec2 topLeft;  // of "abcd" (40 x 20) in a 100 x 60 rectangle around the pivot
    };
    // The rectangle spans -50 to 50 across and -30 to 30 upwards. A 40-wide text starts at -50,
    // -20 or 50 - 40 = 10; its 20-tall line has its top at 30, 10 or -30 + 20 = -10.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-50, 30}},   {TextAnchor::UpperCenter, {-20, 30}},  {TextAnchor::UpperRight, {10, 30}},
        {TextAnchor::MiddleLeft, {-50, 10}},  {TextAnchor::MiddleCenter, {-20, 10}}, {TextAnchor::MiddleRight, {10, 10}},
        {TextAnchor::LowerLeft, {-50, -10}},  {TextAnchor::LowerCenter, {-20, -10}}, {TextAnchor::LowerRight, {10, -10}},
    };
    for (const Case& c : cases) {
        Label* l = Make("abcd", {100, 60}, 20, c.anchor);
        ASSERT_EQ(l->Pieces().size(), 1u);
        EXPECT_EQ(l->Pieces()[0].position, c.topLeft) << static_cast<int>(c.anchor);
        l->GetNode()->Destroy();
    }
    // Each line is aligned on its own.
    Label* l = Make("ab\nabcd", {100, 60}, 20, TextAnchor::UpperRight);
    // "ab" is 20 wide and starts at 50 - 20 = 30, "abcd" starts at 10 one line lower; both end at
    // the right edge.
    EXPECT_EQ(l->Pieces()[0].position, (Vec2{30, 30}));
    EXPECT_EQ(l->Pieces()[1].position, (Vec2{10, 10}));
}

TEST_F(LabelTest, SizedRunsShareTheLineBottomAndCarryTheirStyle) {
    Label* l = Make("<size=40>큰</size>작<b>굵</b>", {200, 100});
    const auto& p = l->Pieces();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].style.size, 40);
    EXPECT_EQ(p[1].style.size, 20);
    EXPECT_TRUE(p[2].style.bold);
    EXPECT_EQ(p[0].position, (Vec2{-100, 50}));
    EXPECT_EQ(p[1].position, (Vec2{-80, 30})) << "after the 20-wide big glyph, 20 lower";
    EXPECT_EQ(p[2].position.x, -70);
    // The width is 20 + 10 + 10, and the height is that of the tallest run.
    EXPECT_EQ(l->PreferredSize(), (Vec2{40, 40}));
}

TEST_F(LabelTest, TagColoursReplaceTheNodeColourWhileAlphasMultiply) {
    Label* l = Make("a<color=#FF000080>b</color>", {200, 100});
    l->GetNode()->color = {0.5f, 1, 1, 0.8f};
    canvas->groupAlpha = 0.5f;
    Draw();
    ASSERT_EQ(renderer.texts.size(), 2u);
    // The node's alpha of 0.8 times the canvas's group alpha of 0.5 gives 0.4; the node's colour
    // is otherwise untouched.
    EXPECT_EQ(renderer.texts[0].color, (eng::Color{0.5f, 1, 1, 0.4f}));
    EXPECT_EQ(renderer.texts[1].text, "b");
    EXPECT_NEAR(renderer.texts[1].color.r, 1.f, 1e-6) << "red on a label of any colour";
    EXPECT_NEAR(renderer.texts[1].color.g, 0.f, 1e-6);
    // The tag's own alpha, 0x80 or 128 of 255, multiplies that 0.4 to about 0.2.
    EXPECT_NEAR(renderer.texts[1].color.a, 0.4f * 128 / 255.f, 1e-6) << "but it fades with the node";
    // Unlike the node's colour, the state tint multiplies a tagged run as well: red 1 becomes 0.5.
    l->stateTint = {0.5f, 0.5f, 0.5f, 1};
    Draw();
    EXPECT_NEAR(renderer.texts[1].color.r, 0.5f, 1e-6) << "a pressed look darkens tagged runs too";
    // Text goes where the layout put it, through the node's world transform.
    EXPECT_EQ(renderer.texts[0].transform.tx, 540 - 100);
    EXPECT_EQ(renderer.texts[0].transform.ty, 960 + 50);
}

TEST_F(LabelTest, OutlinesDrawShiftedCopiesUnderTheText) {
    Label* l = Make("가", {100, 100});
    auto* o = eng::AddOutline(l->GetNode(), eng::Color::FromBytes(0xF3, 0x98, 0x14), 3);
    Draw();
    // Eight shifted copies and the text itself; the first copy is moved by the outline's distance
    // of 3 on both axes. With four directions it is 4 + 1 = 5, and with the outline disabled just
    // the text.
    ASSERT_EQ(renderer.texts.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(renderer.texts[i].color, o->effectColor);
    EXPECT_EQ(renderer.texts[8].color, eng::Color::White()) << "the text itself comes last, on top";
    float x = renderer.texts[8].transform.tx, y = renderer.texts[8].transform.ty;
    EXPECT_EQ(renderer.texts[0].transform.tx - x, 3);
    EXPECT_EQ(renderer.texts[0].transform.ty - y, 3);

    o->eightDirections = false;
    Draw();
    EXPECT_EQ(renderer.texts.size(), 5u);
    o->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer.texts.size(), 1u);
}

TEST_F(LabelTest, LayoutIsMeasuredOnceUntilSomethingThatMovesTextChanges) {
    Label* l = Make("골드 1,234", {300, 100});
    Draw();
    int first = renderer.measureCalls;
    EXPECT_GT(first, 0);
    Draw();
    Draw();
    // Draw() starts the count afresh, so this is the last frame's count and not a total.
    EXPECT_EQ(renderer.measureCalls, 0) << "a cached label measures nothing";
    l->SetText("골드 1,234");
    Draw();
    EXPECT_EQ(renderer.measureCalls, 0) << "the same text again keeps the cache";

    // Makes one change, draws, and tells whether that frame had to measure. The changes add up on
    // the same label.
    auto remeasures = [&](auto change) {
        change();
        Draw();
        return renderer.measureCalls > 0;
    };
    EXPECT_TRUE(remeasures([&] { l->SetText("골드 9"); }));
    // Font size, bold and alignment are plain fields with no setter to drop the cache, so the
    // label has to notice the new values by itself when it is next laid out.
    EXPECT_TRUE(remeasures([&] { l->fontSize = 30; }));
    EXPECT_TRUE(remeasures([&] { l->bold = true; }));
    EXPECT_TRUE(remeasures([&] { l->GetNode()->SetSize({200, 100}); }));
    EXPECT_TRUE(remeasures([&] { l->alignment = TextAnchor::LowerRight; }));
    // Runs are placed relative to the node, so a moved node changes the transform they are drawn
    // with and not the layout.
    EXPECT_FALSE(remeasures([&] { l->GetNode()->anchoredPosition = {10, 10}; })) << "moving does not re-measure";
}

TEST_F(LabelTest, TextStaysRawWhilePlainTextIsWhatIsRead) {
    Label* l = Make("<color=#FFCA47>3개</color>", {400, 100});
    EXPECT_EQ(l->GetText(), "<color=#FFCA47>3개</color>");
    EXPECT_EQ(l->PlainText(), "3개");
    // Changes how the same raw text is read, so the plain text and the runs must follow although
    // SetText() is not called.
    l->richText = false;
    EXPECT_EQ(l->PlainText(), "<color=#FFCA47>3개</color>");
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"<color=#FFCA47>3개</color>"}));
    EXPECT_FALSE(l->raycastTarget) << "labels let the pointer through by default";
}

TEST_F(LabelTest, MalformedUtf8IsLaidOutWithoutCrashing) {
    // A three-byte character cut off after two bytes, then 0xFF, which is never valid in UTF-8.
    // "\xFF" and "b" stay separate literals because b is a hex digit and would be taken into the
    // escape.
    Make(std::string("a\xE3\x81") + "\xFF" + "b", {30, 100});
    Draw();
    EXPECT_FALSE(renderer.texts.empty());
}

}  // namespace

namespace {

/// The larger-text option for one test's scope.
struct ScopedTextScale {
    // The scale is shared by all labels, those already made included.
    explicit ScopedTextScale(float s) { Label::SetTextScale(s); }
    // Runs also when a failed ASSERT leaves the test early, so the scale does not leak into the
    // next one. It goes back to 1 and not to the former value, so these scopes must not be nested.
    ~ScopedTextScale() { Label::SetTextScale(1); }
};

TEST_F(LabelTest, LargerTextGrowsAsFarAsTheBoxAllowsAndNeverSpillsOut) {
    struct Case {
        const char* what;
        const char* text;
        Vec2 box;
        bool wrap;
        float scale;  // the scale the label ends at
    };
    // 20-unit font: a character is 10 wide and a line 20 tall at scale 1.
    const Case cases[] = {
        {"roomy", "abcd", {400, 100}, true, 1.25f},
        {"exactly as wide at 1.25", "abcdefgh", {100, 30}, false, 1.25f},
        {"too narrow for 1.25 on one line", "abcdefgh", {90, 30}, false, 1.1f},
        {"wrapping would overflow the height", "ab cd", {60, 24}, true, 1.2f},
        {"wrapping fits the height", "ab cd", {60, 60}, true, 1.25f},
        {"a word broken at 1.25 that was whole at 1", "abcdefgh", {90, 100}, true, 1.1f},
        {"spilling already at 1 stays at 1", "abcdefgh", {40, 20}, false, 1.f},
        {"no box to keep to", "abcd", {0, 0}, true, 1.25f},
    };
    ScopedTextScale large(1.25f);
    for (const Case& c : cases) {
        Label* l = Make(c.text, c.box);
        l->wordWrap = c.wrap;
        EXPECT_NEAR(l->EffectiveScale(), c.scale, 1e-4f) << c.what;
        // A label that spills at scale 1 is left as it is and one without a box has no limit, so
        // the extent is compared only where the text grew inside a box.
        if (c.box.x > 0 && c.scale > 1) {
            Vec2 e = l->TextExtent();
            EXPECT_LE(e.x, c.box.x + 0.5f) << c.what;
            EXPECT_LE(e.y, c.box.y + 0.5f) << c.what;
        }
        l->GetNode()->Destroy();
    }
}

TEST_F(LabelTest, LargerTextScalesRichSizesAndPreferredSizesAtTheFullScale) {
    Label* l = Make("<size=40>a</size>b", {400, 100});
    {
        ScopedTextScale large(1.25f);
        ASSERT_EQ(l->Pieces().size(), 2u);
        // A size given by a tag grows like the label's own: 40 becomes 50 and 20 becomes 25.
        EXPECT_EQ(l->Pieces()[0].style.size, 50);
        EXPECT_EQ(l->Pieces()[1].style.size, 25);
        // Sized by a fitter, a label asks for room at the full scale even where its
        // box is still small.
        l->SetText("abcd");
        l->GetNode()->sizeDelta = {30, 20};
        // Four characters at 12.5 ask for 50, yet in the box of 30 they spill even at scale 1 (40
        // wide), so the label is drawn unscaled. Were the request to follow the drawn scale, a
        // fitter would never make the room to grow.
        EXPECT_FLOAT_EQ(l->PreferredSize().x, 50);
        EXPECT_FLOAT_EQ(l->EffectiveScale(), 1.f);
    }
    // The text is "abcd" by now, so this run has the label's own size of 20 and not the tag's 40.
    EXPECT_EQ(l->Pieces()[0].style.size, 20) << "back to the plain size with the option off";
}

}  // namespace
