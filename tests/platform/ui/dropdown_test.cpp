// Drop-downs: the list opens under the drop-down, a pick chooses and closes, a tap
// elsewhere only closes.

#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace {

using eng::Dropdown;

// Opens a drop-down with taps or by code and checks the list that appears, the value chosen and
// the values reported. The list is looked up under the canvas, not under the drop-down, and afresh
// on each call, because it exists only while open and is freed after closing; a kept pointer would
// go stale. picks collects the reported values in order, so a missing or extra report shows up as
// well as a wrong one.
class DropdownTest : public uitest::UiTest {
protected:
    DropdownTest() {
        node = eng::MakeDropdown(canvas, "Dropdown", "", {"1.5.0", "1.4.9", "1.4.8"}, {}, {0, 0}, {300, 80},
                                 [this](int v) { picks.push_back(v); });
        dd = node->GetComponent<Dropdown>();
        scene.Begin();
    }
    eng::Node* List() { return scene.Find("Canvas/Dropdown List"); }
    eng::Node* node;
    Dropdown* dd;
    std::vector<int> picks;
};

TEST_F(DropdownTest, PickingAnItemChoosesItAndClosesTheList) {
    EXPECT_EQ(dd->captionText->Text(), "1.5.0");
    Tap({0, 0});
    ASSERT_TRUE(dd->IsExpanded());
    ASSERT_NE(List(), nullptr);
    EXPECT_NE(List()->Find("Viewport/Content/Item 2"), nullptr);
    // 960 is the height of the canvas centre, where the drop-down sits, and 40 is half its own
    // height of 80.
    EXPECT_NEAR(List()->WorldBounds().yMax(), 960 - 40, 1e-3) << "the list hangs from the drop-down's bottom";

    // Items are 80 tall: item 2's centre is 200 below the list's top.
    Tap({0, -40 - 200});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(dd->captionText->Text(), "1.4.8");
    EXPECT_EQ(picks, std::vector<int>{2});
    Frame();
    EXPECT_EQ(List(), nullptr) << "the list is freed at the end of the frame";
}

TEST_F(DropdownTest, ATapOutsideClosesWithoutChoosing) {
    Tap({0, 0});
    Tap({0, 700});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_TRUE(picks.empty());
    // Both taps hit the same spot. If the second went through to the drop-down after closing the
    // list, it could open the list again.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(dd->IsExpanded()) << "a second tap on the drop-down lands on the blocker over it";
}

// Out-of-range values move to the nearest option: 10 becomes 2, the last of three, and -3 becomes
// 0. The callback receives the clamped value and stays silent when the result equals the current
// one. Reading the text of a missing option gives an empty string.
TEST_F(DropdownTest, ValuesAreClampedToTheOptions) {
    dd->SetValue(10);
    EXPECT_EQ(dd->Value(), 2);
    dd->SetValue(-3);
    EXPECT_EQ(dd->Value(), 0);
    EXPECT_EQ(picks, (std::vector<int>{2, 0}));
    dd->SetValue(0);
    EXPECT_EQ(picks.size(), 2u) << "no change, no event";
    EXPECT_EQ(dd->OptionText(7), "");
    dd->ClearOptions();
    EXPECT_EQ(dd->captionText->Text(), "");
    Tap({0, 0});
    EXPECT_FALSE(dd->IsExpanded()) << "nothing to show";
}

TEST_F(DropdownTest, ALongListScrollsAndOpensAtTheChosenItem) {
    std::vector<std::string> many;
    for (int i = 0; i < 16; ++i) many.push_back("v" + std::to_string(i));
    dd->ClearOptions();
    dd->AddOptions(many);
    // Chosen before the list is opened, because the scroll position is checked as it stands right
    // after Show, without a frame or a drag in between.
    dd->SetValue(15);
    dd->Show();
    ASSERT_NE(List(), nullptr);
    EXPECT_NEAR(List()->Size().y, dd->listMaxHeight, 1e-3);
    eng::Node* last = List()->Find("Viewport/Content/Item 15");
    // Compares lower edges, as y grows upwards: the last item must not hang below the list.
    // Sixteen items of 80 make 1280, more than the list shows at once, so this fails if the list
    // opens at its top.
    EXPECT_GE(last->WorldBounds().y, List()->WorldBounds().y - 1e-3) << "the chosen item is in view";
}

}  // namespace
