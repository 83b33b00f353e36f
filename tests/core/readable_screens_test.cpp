// The real screens walked one by one, with every pop-up a player meets open in turn:
// no button under a pop-up's dimmer looks live while the dimmer takes its touch, and
// no text of a screen is drawn too small to read on a 540 x 960 phone.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/comfort.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/ui_manager.h"
#include "grill/filling_bag_controller.h"
#include "grill/pastry_manager.h"
#include "grill/stock_bag_controller.h"
#include "harness/harness.h"
#include "harness/managers.h"
#include "harness/settlement.h"
#include "day/settle_screen.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace bs {
namespace {

/// 14 pixels on a 540-wide screen, in the 1080-wide reference units.
constexpr float kSmallestText = 28.f;
constexpr const char* kCarousel = "AssoCanvas/PopUpParent/AssoPopUp/Pages/SecondPage/Scroll/";

struct Visit {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

/// The screens of a day, each opened and closed again, ending at the settlement.
std::vector<Visit> Screens(test::Harness& h) {
    auto key = [&h](eng::Key k) {
        h.Engine().PressKey(k);
        h.Frames(30);
    };
    auto tab = [&h](const char* path) { return [&h, path] { h.Tap(path); }; };
    // Closes with the first of the buttons that is shown.
    auto closeWith = [&h](std::vector<std::string> paths) {
        return [&h, paths] {
            for (const std::string& p : paths)
                if (h.Visible(p)) return h.Tap(p);
            ADD_FAILURE() << "no way out shown: " << paths.front();
        };
    };
    return {
        {"the association's business page", [] {}, [] {}},
        {"the association's facilities", tab("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn1"), [] {}},
        {"the association's ledger", tab("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn2"), [] {}},
        {"the association's treasures", tab("AssoCanvas/PopUpParent/AssoPopUp/TapGroup/TapBtn3"),
         [&h] { h.Tap("AssoCanvas/PopUpParent/AssoPopUp/ExitBtn"); }},
        {"the stall with a guest ordering", [&h] { h.Advance(12); }, [] {}},
        {"the shop", [] { Links::Screens(Screen::Shop).Open(); },
         [&h] { test::ManagerOf<UIManager>(h, "UIManager").CloseShopBtnDown(); }},
        {"the encyclopedia", [] { Links::Screens(Screen::Encyclopedia).Open(); },
         closeWith({"DicCanvas/PopUpParent/DicPopUp/CloseBtn"})},
        {"the skills", [] { Links::Screens(Screen::Skills).Open(); },
         closeWith({"PopUpCanvas/PopUpParent2/SkillPopUp/CloseBtn"})},
        {"the bank", [] { Links::Screens(Screen::Bank).Open(); },
         closeWith({"PopUpCanvas/PopUpParent2/BankPopUp/ExitBtn"})},
        {"the draws", [] { Links::Screens(Screen::Draw).Open(); },
         closeWith({"PopUpCanvas/PopUpParent2/GamblePopUp/CloseBtn", "PopUpCanvas/PopUpParent2/TreasurePopUp/ExitBtn"})},
        {"the lottery's confirmation", [] { Links::Screens(Screen::Lottery).Open(); },
         closeWith({"PopUpCanvas/PopUpParent3/JudgePopUp/NoBtn"})},
        {"the stock bag", [] { ::test::PastryMgr()->stockBag->OpenBagBtnDown(); },
         [] { ::test::PastryMgr()->stockBag->CloseBagBtnDown(); }},
        {"the filling bag", [] { ::test::PastryMgr()->fillingBag->OpenFillingBtnDown(); },
         [] { ::test::PastryMgr()->fillingBag->CloseFillingBtnDown(); }},
        {"the options", [] { Links::Screens(Screen::Options).Open(); },
         [&h] { h.Tap("PopUpCanvas/PopUpParent/OptionPopUp/ExitBtn"); }},
        {"the options' comfort tab",
         [&h] {
             Links::Screens(Screen::Options).Open();
             h.Frames(30);
             h.Tap("PopUpCanvas/PopUpParent/OptionPopUp/TapBar/ComfortTap");
         },
         [&h] { h.Tap("PopUpCanvas/PopUpParent/OptionPopUp/ExitBtn"); }},
        {"the pause", [key] { key(eng::Key::P); }, [key] { key(eng::Key::P); }},
        {"the keys' help over the pause", [key] { key(eng::Key::F1); },
         [key] {
             key(eng::Key::F1);
             key(eng::Key::P);
         }},
        {"the quit pop-up",
         [&h] {
             h.Engine().PressKey(eng::Key::Escape);
             h.Frame();
             h.Engine().PressKey(eng::Key::Escape);
             h.Frames(30);
         },
         [&h] { test::Game(h).NoBtnDown(); }},
        {"the settlement",
         [&h] {
             for (int i = 0; i < 400 && !(test::Settlement(h.Scene()) && test::Settlement(h.Scene())->IsWaitingForButton());
                  ++i)
                 h.Advance(0.5f);
         },
         [] {}},
    };
}

/// Walks the screens with `check` on each, then the tutorial's first steps, at the
/// larger text size when `large`.
void WalkScreens(const std::function<void(const std::string&, eng::Scene&)>& check, bool large = false) {
    {
        test::Harness h;
        comfort::SetLargeText(large);
        for (const Visit& s : Screens(h)) {
            s.open();
            h.Frames(40);
            check(s.name, h.Scene());
            s.close();
            h.Frames(40);
        }
        EXPECT_TRUE(test::Settlement(h.Scene())->IsWaitingForButton()) << "the day was played to its settlement";
    }
    {
        // The title, its intro played out, with this version's patch notes over it.
        test::Harness::Options title;
        title.scene = "TitleScene";
        test::Harness t(title);
        comfort::SetLargeText(large);
        t.Advance(4.6f);
        EXPECT_TRUE(t.Visible("SecondCanvas/PatchPopUp"));
        check("the title's patch notes", t.Scene());
    }
    test::Harness::Options first;
    first.firstStart = true;
    test::Harness t(first);
    comfort::SetLargeText(large);
    for (int step = 0; step < 6; ++step) {
        t.Frames(60);
        check("the tutorial, step " + std::to_string(step), t.Scene());
        // A tap on the text box moves a line step on; a task step waits for its task.
        t.TapAt({540, 400});
    }
}

/// A pop-up's dimmer, or a piece of the tutorial's (a plain dark rectangle).
bool Dims(eng::Node* n) {
    auto* image = n ? n->GetComponent<eng::Image>() : nullptr;
    if (!image) return false;
    const bool dark = n->color.a > 0.3f && n->color.r < 0.2f && n->color.g < 0.2f && n->color.b < 0.2f;
    return image->Sprite() == "Sprite/UI/dimmer.svg" || (image->Sprite().empty() && dark);
}

std::string Describe(eng::Node* n) { return n ? n->Path() : std::string("nothing"); }

TEST(ReadableScreens, NoButtonUnderADimmerLooksLiveAndNoReachableOneLooksCovered) {
    int covered = 0;
    WalkScreens([&](const std::string& screen, eng::Scene& scene) {
        auto& in = scene.GetSystem<eng::InputSystem>();
        std::vector<eng::Selectable*> widgets;
        scene.ForEachShownNode([&](eng::Node* n) {
            for (auto& c : n->Components())
                if (auto* s = dynamic_cast<eng::Selectable*>(c.get());
                    s && s->IsActiveAndEnabled() && s->Interactable() && s->transition != eng::Selectable::Transition::None)
                    widgets.push_back(s);
        });
        for (eng::Selectable* s : widgets) {
            eng::Node* n = s->GetNode();
            eng::Graphic* g = s->targetGraphic ? s->targetGraphic : n->GetComponent<eng::Graphic>();
            if (!g) continue;
            const bool looksDead = g->stateTint == s->disabledColor;
            // Where it is seen: a panel slid out at the screen's edge shows its tab.
            const eng::Rect seen = n->WorldBounds().Intersect({0, 0, 1080, 1920});
            if (seen.w <= 0 || seen.h <= 0) continue;
            eng::Node* hit = in.TargetAt(seen.Center());
            if (in.Reaches(n, seen.Center())) {
                EXPECT_FALSE(looksDead) << screen << ": " << n->Path() << " works and looks disabled";
            } else if (Dims(hit)) {
                ++covered;
                EXPECT_TRUE(looksDead) << screen << ": " << n->Path() << " looks live under " << Describe(hit);
            }
        }
    });
    EXPECT_GT(covered, 20) << "the walk met buttons under dimmers";
}

TEST(ReadableScreens, EveryTextOfAScreenIsAtLeastFourteenPixelsHighOnA540WidePhone) {
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "larger text" : "normal text");
        std::vector<std::string> small;
        int read = 0;
        WalkScreens([&](const std::string& screen, eng::Scene& scene) {
            auto& in = scene.GetSystem<eng::InputSystem>();
            scene.ForEachShownNode([&](eng::Node* n) {
                auto* l = n->GetComponent<eng::Label>();
                if (!l || !l->Enabled() || l->PlainText().find_first_not_of(" \n") == std::string::npos) return;
                if (n->color.a * l->stateTint.a < 0.2f) return;
                // A text under another picture (a pop-up over it) is not read there.
                eng::Node* hit = in.TargetAt(n->WorldBounds().Center());
                if (hit && hit != n && !n->IsDescendantOf(hit) && eng::InputSystem::HitsBefore(hit, n)) return;
                const eng::Affine w = n->WorldMatrix();
                const float scale = std::sqrt(w.c * w.c + w.d * w.d);
                // The facilities' carousel draws the ones beside the middle smaller, as
                // a glimpse of what a swipe brings; a name is read in the middle.
                if (scale < 0.95f && n->Path().find(kCarousel) != std::string::npos) return;
                ++read;
                for (const eng::Label::Piece& p : l->Pieces()) {
                    const float size = static_cast<float>(p.style.size) * scale;
                    if (size < kSmallestText - 0.5f) {
                        small.push_back(screen + ": " + n->Path() + " \"" + l->PlainText() + "\" " +
                                        std::to_string(static_cast<int>(std::lround(size))));
                        break;
                    }
                }
            });
        }, large);
        eng::Label::SetTextScale(1);
        EXPECT_GT(read, 200);
        EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
    }
}

}  // namespace
}  // namespace bs
