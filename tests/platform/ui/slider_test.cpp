// Sliders and scrollbars: values from the pointer, whole numbers, the fill and
// handle, and steps.

#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Scrollbar;
using eng::Slider;

class SliderTest : public uitest::UiTest {
protected:
    SliderTest() {
        // 400 long; no handle, so the slide area is the whole bar (x -200 .. 200).
        eng::SliderLook look;
        node = eng::MakeSlider(canvas, "Bar", look, {0, 0}, {400, 40}, 0, 1, 0,
                               [this](float v) { values.push_back(v); });
        slider = node->GetComponent<Slider>();
        // The scene begins without a frame, so the tests start from value 0 and call Frame
        // themselves where they need one.
        scene.Begin();
    }
    eng::Node* node;
    Slider* slider;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Values are clamped to the range, and with whole numbers 3.5 rounds up to 4. In the reversed
    // range 5 to 2 a value between the ends is kept. NaN compares false with both ends and could
    // slip through a plain clamp, so 0 is expected for it.
    const Case cases[] = {
        {0, 1, false, 0.37f, 0.37f}, {0, 1, false, 2, 1},  {0, 1, false, -1, 0}, {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.5f, 4},      {0, 10, true, 11, 10}, {5, 2, false, 3, 3}, {0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, PressAndDragSetTheValueAndTheFillFollows) {
    // The value is the distance along the bar: (-100 + 200) / 400 = 0.25. The small vertical
    // movement in the next drag has no effect on it.
    Tap({-100, 0});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
    Drag({-100, 0}, {100, 5});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    Drag({100, 0}, {900, 0});
    EXPECT_EQ(slider->Value(), 1) << "dragging past the end stops at the end";
    EXPECT_EQ(node->Find("Fill Area/Fill")->GetComponent<eng::Image>()->fillAmount, 1);

    slider->wholeNumbers = true;
    slider->maxValue = 4;
    values.clear();
    // With a maximum of 4 a whole step is 100 units, and the drag ends at 1.9, which rounds to 2.
    // The press itself reports 0 because the value was 1 before; the twenty moves add just two
    // more reports.
    Drag({-200, 0}, {-10, 0}, 20);
    EXPECT_EQ(values, (std::vector<float>{0, 1, 2})) << "each whole step reported once";

    slider->SetInteractable(false);
    Tap({190, 0});
    EXPECT_EQ(slider->Value(), 2);
    slider->SetValueWithoutNotify(3);
    // Still the three reports from the drag: neither the tap on the disabled slider nor the silent
    // set added one.
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGrabPoint) {
    eng::SliderLook look;
    look.handle = "Sprite/handle.svg";
    look.handleSize = {40, 40};
    // The 40-wide handle takes its width from the 440, which leaves 400 for its centre to travel.
    // Placing this bar 300 above the fixture's slider keeps the presses apart.
    eng::Node* n = eng::MakeSlider(canvas, "WithHandle", look, {0, 300}, {440, 40}, 0, 1, 0.5f);
    auto* s = n->GetComponent<Slider>();
    // The handle's centre runs 400 units (x -200 .. 200); it sits at 0.
    Input().InjectPointerDown(At({10, 300}));
    EXPECT_FLOAT_EQ(s->Value(), 0.5f) << "no jump when the handle is grabbed off-centre";
    // The press was 10 to the right of the centre and that offset is kept: at 110 the centre is at
    // 100, and (100 + 200) / 400 = 0.75.
    Input().InjectPointerMove(At({110, 300}));
    EXPECT_NEAR(s->Value(), 0.75f, 1e-4);
    Input().InjectPointerUp(At({110, 300}));
    Frame();
    eng::Node* handle = n->Find("Handle Slide Area/Handle");
    EXPECT_NEAR(handle->WorldPosition().x, 540 + 100, 1e-3);
}

TEST_F(SliderTest, ScrollbarHandleShowsValueAndSizeAndMovesInSteps) {
    eng::Node* n = eng::MakeScrollbar(canvas, "Sb", "", "", {0, -400}, {20, 400});
    auto* bar = n->GetComponent<Scrollbar>();
    std::vector<float> seen;
    bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    bar->SetSize(0.25f);
    bar->SetValue(1);
    eng::Node* handle = n->Find("Sliding Area/Handle");
    // The lower anchor is value * (1 - size), here 1 * 0.75, and the upper one lies a handle's
    // size above it.
    EXPECT_EQ(handle->anchorMin.y, 0.75f);
    EXPECT_EQ(handle->anchorMax.y, 1.f);
    // The handle (100 tall at the top: canvas y -300 .. -200 from the centre) is
    // dragged down by 150: three fifths of its 300-unit travel.
    Drag({0, -250}, {0, -400});
    // The drag starts at the handle's centre, and 150 down out of 300 units of travel takes 0.5
    // off the value.
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    // Ten units above the track's lower end. The handle's centre cannot go below -550, so the
    // value stops at 0.
    Tap({0, -590});
    EXPECT_EQ(bar->Value(), 0) << "a press on the track brings the handle there";
    bar->numberOfSteps = 5;
    // Five steps include both ends, so they lie 0.25 apart and 0.3 snaps to 0.25.
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->Value(), 0.25f);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 0.25f);
}

}  // namespace

namespace {

TEST_F(SliderTest, AStepSizeSnapsTheValueAndTheArrowKeysMoveItOnceFocused) {
    // A step size also makes a press take the keyboard focus, and the arrow keys then move the
    // value by that step.
    slider->stepSize = 0.01f;
    Tap({-100 + 0.6f, 0});  // 0.2515 of the way
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-5);
    EXPECT_TRUE(slider->HasKeyFocus());
    values.clear();
    Input().InjectEditKey(eng::EditKey::Right);
    Input().InjectEditKey(eng::EditKey::Right);
    EXPECT_NEAR(slider->Value(), 0.27f, 1e-5);
    Input().InjectEditKey(eng::EditKey::Left);
    EXPECT_NEAR(slider->Value(), 0.26f, 1e-5);
    EXPECT_EQ(values.size(), 3u) << "each key step is reported";
    Input().InjectEditKey(eng::EditKey::End);
    EXPECT_EQ(slider->Value(), 1);
    Input().InjectEditKey(eng::EditKey::Right);
    EXPECT_EQ(slider->Value(), 1) << "the end stays the end";

    // Not interactable: the keys do nothing; Escape lets go of the focus.
    slider->SetInteractable(false);
    Input().InjectEditKey(eng::EditKey::Home);
    EXPECT_EQ(slider->Value(), 1);
    // Escape releases the focus even while the slider is not interactable.
    Input().InjectEditKey(eng::EditKey::Escape);
    EXPECT_FALSE(slider->HasKeyFocus());
    // Interactable again, so the missing focus is the one reason left for the key to be ignored.
    slider->SetInteractable(true);
    Input().InjectEditKey(eng::EditKey::Home);
    EXPECT_EQ(slider->Value(), 1) << "without the focus the keys go nowhere";

    // A press elsewhere takes the focus away, as from a text field.
    Tap({-100, 0});
    ASSERT_TRUE(slider->HasKeyFocus());
    Tap({0, 600});
    EXPECT_FALSE(slider->HasKeyFocus());
    Input().InjectEditKey(eng::EditKey::Right);
    // The value from the last tap on the bar; had the key arrived, it would be 0.26.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-5);
}

TEST_F(SliderTest, WithoutAStepSizeAPressTakesNoKeyboardFocus) {
    // The step size keeps its default here: the press still sets the value, but the arrow key that
    // follows does not change it.
    Tap({-100, 0});
    EXPECT_FALSE(slider->HasKeyFocus());
    Input().InjectEditKey(eng::EditKey::Right);
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
}

}  // namespace
