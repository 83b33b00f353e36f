// The larger-text option on the real main screens, measured with the game's own
// font: every label whose text fits its box at the normal size still fits it at
// the larger one, and most labels do grow.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/comfort.h"
#include "core/game_manager.h"
#include "core/keyboard.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/ui_manager.h"
#include "day/day_manager.h"
#include "day/settle_screen.h"
#include "grill/filling_bag_controller.h"
#include "grill/stock_bag_controller.h"
#include "grill/pastry_manager.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "harness/settlement.h"
#include "harness/managers.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"

namespace bs {
namespace {

/// The option on for the test, off again after it, whatever the test did.
struct LargeTextOn {
    LargeTextOn() { comfort::SetLargeText(true); }
    // The text scale is static, shared by every label in the process, so leaving it raised would
    // carry over into tests that run later.
    ~LargeTextOn() { eng::Label::SetTextScale(1); }
};

// The tally of one screen. The test adds up the two counts over the whole walk, but checks the
// spilled list screen by screen.
struct Measured {
    int labels = 0;
    int grown = 0;
    std::vector<std::string> spilled;  ///< fitted at the normal size, not at the larger one
};

// Measures at whatever text scale is set at the moment of the call. Half a unit of slack is
// allowed on each axis: in a box 100 wide, a text of 100.5 passes and one of 100.6 does not.
bool Inside(eng::Label* l) {
    const eng::Vec2 box = l->GetNode()->Size(), text = l->TextExtent();
    return text.x <= box.x + 0.5f && text.y <= box.y + 0.5f;
}

// Collects the labels once, then measures that same list at both scales, so the two results pair
// up by index. The larger scale is still set on return, and the walk goes on with it.
Measured MeasureShownLabels(eng::Scene& scene) {
    std::vector<eng::Label*> labels;
    scene.ForEachShownNode([&](eng::Node* n) {
        if (auto* l = n->GetComponent<eng::Label>(); l && l->Enabled() && !l->PlainText().empty()) {
            const eng::Vec2 box = n->Size();
            // A box without area gives nothing to fit into, and its label would still weigh in the
            // share of grown ones.
            if (box.x > 0 && box.y > 0) labels.push_back(l);
        }
    });
    Measured m;
    std::vector<bool> fitsNormal;
    eng::Label::SetTextScale(1);
    for (eng::Label* l : labels) fitsNormal.push_back(Inside(l));
    eng::Label::SetTextScale(comfort::kLargeTextScale);
    for (size_t i = 0; i < labels.size(); ++i) {
        eng::Label* l = labels[i];
        ++m.labels;
        if (l->EffectiveScale() > 1.001f) ++m.grown;
        // A label that already overflowed at the normal size is not reported, only one that the
        // larger size pushed out.
        if (fitsNormal[i] && !Inside(l)) {
            const eng::Vec2 box = l->GetNode()->Size(), text = l->TextExtent();
            m.spilled.push_back(l->GetNode()->Path() + " \"" + l->PlainText() + "\" " + std::to_string(text.x) + "x" +
                                std::to_string(text.y) + " in " + std::to_string(box.x) + "x" + std::to_string(box.y));
        }
    }
    return m;
}

TEST(LargeText, EveryLabelOfTheMainScreensStaysInsideItsBox) {
    test::Harness h;
    // Declared after the harness, so it is destroyed first, while the harness still stands.
    LargeTextOn on;
    EXPECT_EQ(eng::GetServices().prefs->GetInt(PrefKey::LargeText), 1) << "the choice is stored";
    auto key = [&](eng::Key k) {
        h.Engine().PressKey(k);
        h.Frames(30);
    };
    struct Visit {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    // The order matters, as all visits share one running game: closing the association screen
    // leads to the stall, and the settlement comes last because nothing closes it.
    const std::vector<Visit> screens = {
        {"the association screen", [] {}, [&] { h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn"); }},
        {"the stall with a guest ordering", [&] { h.Advance(12); }, [] {}},
        {"the shop", [&] { test::ManagerOf<UIManager>(h, "UIManager").OpenShopBtnDown(); },
         [&] { test::ManagerOf<UIManager>(h, "UIManager").CloseShopBtnDown(); }},
        {"the stock bag", [] { ::test::PastryMgr()->stockBag->OpenBagBtnDown(); },
         [] { ::test::PastryMgr()->stockBag->CloseBagBtnDown(); }},
        {"the filling bag", [] { ::test::PastryMgr()->fillingBag->OpenFillingBtnDown(); },
         [] { ::test::PastryMgr()->fillingBag->CloseFillingBtnDown(); }},
        {"the options on their comfort tab",
         [&] {
             Links::Screens(bs::Screen::Options).Open();
             h.Frames(30);
             h.Tap("PopUpCanvas/PopUpParent/OptionPopUp/TapBar/ComfortTap");
         },
         [&] { h.Tap("PopUpCanvas/PopUpParent/OptionPopUp/ExitBtn"); }},
        {"the keys' help over the pause", [&] { key(eng::Key::F1); },
         [&] {
             key(eng::Key::F1);
             key(eng::Key::P);
         }},
        {"the quit pop-up",
         [&] {
             h.Engine().PressKey(eng::Key::Escape);
             h.Frame();
             h.Engine().PressKey(eng::Key::Escape);
             h.Frames(30);
         },
         [&] { test::Game(h).NoBtnDown(); }},
        {"the settlement",
         [&] {
             // At most 400 steps of half a second, 200 seconds of game time. Running out ends the
             // loop quietly; the check after the walk reports it.
             for (int i = 0; i < 400 && !(test::Settlement(h.Scene()) && test::Settlement(h.Scene())->IsWaitingForButton()); ++i)
                 h.Advance(0.5f);
         },
         [] {}},
    };
    int labels = 0, grown = 0;
    for (const Visit& s : screens) {
        s.open();
        h.Frames(40);
        Measured m = MeasureShownLabels(h.Scene());
        // Without a minimum, a screen that failed to open could pass with an empty spilled list.
        EXPECT_GT(m.labels, 5) << s.name;
        EXPECT_TRUE(m.spilled.empty()) << s.name << ": " << ::testing::PrintToString(m.spilled);
        labels += m.labels;
        grown += m.grown;
        s.close();
        h.Frames(40);
    }
    EXPECT_TRUE(test::Settlement(h.Scene())->IsWaitingForButton()) << "the day was played to its settlement";
    // A strict majority over all screens together: 50 grown of 100 fails, 51 passes. A single
    // screen may stay below half.
    EXPECT_GT(grown * 2, labels) << grown << " of " << labels << " labels grew";
}

}  // namespace
}  // namespace bs
