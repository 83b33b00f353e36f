// The engine service: back ends, scene loading, pause and quit, screenshots, tree dump.

#include "platform/engine.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/headless/headless_target.h"
#include "platform/input/input_system.h"
#include "platform/input/key_events.h"
#include "platform/input/text_input.h"
#include "platform/input/pointer_events.h"
#include "platform/node.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/scene.h"
#include "platform/text_source.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"

namespace {

namespace fs = std::filesystem;
using Events = std::vector<std::string>;

// Points at the running test's log. Components and build steps are created by the engine's scenes
// and hold no reference to the fixture, so they reach the log through this global.
Events* g_events = nullptr;
void Record(const std::string& e) {
    // Outside a test the pointer is null and the entry is dropped.
    if (g_events) g_events->push_back(e);
}

/// Writes its lifecycle into the log under its node's name.
class Tracer : public eng::Component {
public:
    // Every entry is the node's name, a dot and the event, as in "Old.Awake", so the tests can
    // compare one list that holds both the order and the node of each call.
    void Awake() override { Record(GetNode()->Name() + ".Awake"); }
    void OnAppPause(bool p) override { Record(GetNode()->Name() + (p ? ".Pause" : ".Resume")); }
    void OnAppFocus(bool f) override { Record(GetNode()->Name() + (f ? ".Focus" : ".Blur")); }
    void OnAppQuit() override { Record(GetNode()->Name() + ".Quit"); }
    void OnDestroy() override { Record(GetNode()->Name() + ".Destroy"); }
};

/// Draws one picture over its node's rectangle.
class Picture : public eng::Component, public eng::Drawable {
public:
    explicit Picture(std::string path) : path_(std::move(path)) {}
    void Draw(eng::DrawContext& ctx) override {
        // The renderer is first at hand in Draw, so the picture is loaded there. An id of 0 stands
        // for not loaded yet; once LoadImage gives another id, later frames reuse it.
        if (!id_) id_ = ctx.renderer.LoadImage(path_);
        eng::Rect r = GetNode()->LocalRect();
        // The corners go round the rectangle from (x, y) by way of (xMax, y). Each is passed
        // through the world transform on its own, so the node's place and scale reach the drawn
        // quad.
        eng::Vec2 c[4] = {ctx.world.Apply({r.x, r.y}), ctx.world.Apply({r.xMax(), r.y}),
                          ctx.world.Apply({r.xMax(), r.yMax()}), ctx.world.Apply({r.x, r.yMax()})};
        ctx.renderer.DrawImage(id_, c, {0, 0, 1, 1}, eng::Color::White());
    }

private:
    std::string path_;
    eng::TextureId id_ = 0;
};

class Says : public eng::Component, public eng::TextSource {
public:
    // The text is public and returned as it stands, so a test decides exactly what the tree dump
    // gets to see, quotes and line breaks included.
    explicit Says(std::string t) : text(std::move(t)) {}
    std::string GetText() const override { return text; }
    std::string text;
};

/// Sets an environment variable for the test's duration.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer hold it afterwards.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that was not set before is removed again rather than left empty, since the two
    // can mean different things to the code that reads it.
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive this
    // object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        // The process id and the test's name make the folder unique, so tests run side by side in
        // several processes do not delete each other's files.
        dir = fs::temp_directory_path() /
              ("bs_engine_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Sprite");
        // The stream is a temporary that closes at the end of this statement, so the whole picture
        // is on disk before a test loads it.
        std::ofstream(dir / "Sprite/sun.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
               R"(<rect width="100" height="100" fill="#FFC000"/></svg>)";
    }
    void TearDown() override {
        // The log is a member of the fixture and goes away with it, so the pointer is cleared
        // first. An engine local to the test body is already gone by now; what its end records
        // comes after the test's checks.
        g_events = nullptr;
        // With an error code remove_all does not throw over a file it cannot delete, so a failed
        // clean-up does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The size defaults to 540 by 960, which is 9:16. Tests of the window back end take this same
    // configuration and switch headless off.
    eng::EngineConfig Headless(int w = 540, int h = 960) {
        eng::EngineConfig c;
        c.headless = true;
        c.width = w;
        c.height = h;
        c.assetsDir = dir.string();
        return c;
    }
    /// A scene of one canvas holding one traced node named `name`.
    static eng::SceneBuildStep OneNode(const std::string& name) {
        // The name is captured by copy because the step is stored and run later, when the
        // reference passed in may be gone.
        return [name](eng::Scene& s) {
            eng::Node* c = eng::Canvas::Create(s, "Canvas");
            c->AddChild(name)->AddComponent<Tracer>();
        };
    }

    Events events;
    fs::path dir;
};

TEST_F(EngineTest, HeadlessRendersAnSvgIntoAPng) {
    eng::Engine engine;
    std::string error;
    // At a height of 960, 9:16 would be 540 wide. The 60 pixels left over make a margin of 30 on
    // each side, which is where x = 5 is read below.
    ASSERT_TRUE(engine.Init(Headless(600, 960), &error)) << error;  // a little wider than 9:16
    engine.RegisterScene("Sun", std::vector<eng::SceneBuildStep>{[](eng::Scene& s) {
        eng::Node* n = eng::Canvas::Create(s, "Canvas")->AddChild("Sun");
        n->sizeDelta = {400, 400};
        n->AddComponent<Picture>("Sprite/sun.svg");
    }});
    ASSERT_TRUE(engine.LoadScene("Sun"));
    engine.Frame(1 / 60.f);
    fs::path png = dir / "shot.png";
    ASSERT_TRUE(engine.SaveScreenshot(png.string(), &error)) << error;

    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(eng::ReadPngPixels(png.string(), &w, &h, &pixels, &error)) << error;
    ASSERT_EQ(w, 600);
    ASSERT_EQ(h, 960);
    // Pixels lie row by row, so (300, 480) is at 480 * 600 + 300. Each value holds red, green,
    // blue and alpha from the highest byte down: 0xFFC000FF is the fill #FFC000 at full opacity.
    auto px = [&](int x, int y) { return pixels[static_cast<size_t>(y * w + x)]; };
    EXPECT_EQ(px(300, 480), 0xFFC000FFu) << "the picture sits in the middle";
    EXPECT_EQ(px(300, 100), 0x000000FFu);
    EXPECT_EQ(px(5, 480), 0x000000FFu) << "margin";
}

TEST_F(EngineTest, BackgroundLoadingRunsOneStepPerFrameThenSwapsScenes) {
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    // Only loading and the order of calls matter here, so the frames are run without drawing.
    engine.SetDrawEveryFrame(false);
    engine.RegisterScene("Title", std::vector<eng::SceneBuildStep>{OneNode("Old")});
    // Four steps, so each frame adds a quarter to the progress. The last three write to the log
    // while they build; the first only creates a node, whose Awake must wait for the swap.
    std::vector<eng::SceneBuildStep> steps{OneNode("New"), [](eng::Scene&) { Record("step2"); },
                                           [](eng::Scene&) { Record("step3"); }, [](eng::Scene&) { Record("step4"); }};
    engine.RegisterScene("Game", steps);
    ASSERT_TRUE(engine.LoadScene("Title"));
    // An unknown name is refused and must leave no load behind: the next request is accepted and
    // starts at progress 0.
    EXPECT_FALSE(engine.LoadSceneAsync("Nowhere"));
    ASSERT_TRUE(engine.LoadSceneAsync("Game"));
    EXPECT_FLOAT_EQ(engine.LoadProgress(), 0.f);

    std::vector<float> progress;
    std::vector<std::string> current;
    for (int i = 0; i < 5; ++i) {
        engine.Frame(1 / 60.f);
        progress.push_back(engine.LoadProgress());
        current.push_back(engine.CurrentScene()->Name());
    }
    // The fourth frame runs the last step and swaps the scenes at once, so progress 1 and the name
    // "Game" appear together. The fifth frame shows that both stay.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.f}));
    EXPECT_EQ(current, (std::vector<std::string>{"Title", "Title", "Title", "Game", "Game"}));
    EXPECT_FALSE(engine.IsLoading());
    EXPECT_TRUE(engine.CurrentScene()->Running());
    EXPECT_EQ(events, (Events{"Old.Awake", "step2", "step3", "step4", "Old.Destroy", "New.Awake"}))
        << "the old scene is destroyed (without AppQuit) before the new one wakes";
}

TEST_F(EngineTest, AHeldBackgroundLoadWaitsBuiltUntilItIsLetIn) {
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    engine.SetDrawEveryFrame(false);
    engine.RegisterScene("Title", std::vector<eng::SceneBuildStep>{OneNode("Old")});
    engine.RegisterScene("Game", std::vector<eng::SceneBuildStep>{OneNode("New"), [](eng::Scene&) {}});
    ASSERT_TRUE(engine.LoadScene("Title"));
    // Two steps are built after two frames. The other three of the five frames would let the scene
    // in if the hold did not work.
    ASSERT_TRUE(engine.LoadSceneAsync("Game", /*holdActivation=*/true));
    for (int i = 0; i < 5; ++i) engine.Frame(1 / 60.f);
    // A held load is built and still counts as loading, so progress 1 alone does not mean that the
    // new scene is the current one.
    EXPECT_TRUE(engine.LoadBuilt());
    EXPECT_TRUE(engine.IsLoading());
    EXPECT_FLOAT_EQ(engine.LoadProgress(), 1.f);
    EXPECT_EQ(engine.CurrentScene()->Name(), "Title") << "built, but held back";
    EXPECT_EQ(events, (Events{"Old.Awake"})) << "the held scene has not begun";

    engine.AllowSceneActivation();
    // Permission alone is not checked to change anything; the swap is expected after the next
    // frame, with the old scene destroyed before the new one wakes.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.CurrentScene()->Name(), "Game");
    EXPECT_FALSE(engine.IsLoading());
    EXPECT_FALSE(engine.LoadBuilt());
    EXPECT_EQ(events, (Events{"Old.Awake", "Old.Destroy", "New.Awake"}));
}

TEST_F(EngineTest, ALoadAskedForDuringAFrameSwapsAtItsEnd) {
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    engine.SetDrawEveryFrame(false);
    struct Loader : eng::Component {
        void Update() override {
            Record("Loader.Update");
            // Asked for from inside the scene's own Update. Swapping here would destroy this
            // component while its method is still running, so the name recorded next must still be
            // "A".
            eng::Engine::Current()->LoadScene("B");
            Record(eng::Engine::Current()->CurrentScene()->Name());
        }
    };
    engine.RegisterScene("A", std::vector<eng::SceneBuildStep>{[](eng::Scene& s) {
        eng::Canvas::Create(s, "Canvas")->AddComponent<Loader>();
    }});
    engine.RegisterScene("B", std::vector<eng::SceneBuildStep>{OneNode("InB")});
    ASSERT_TRUE(engine.LoadScene("A"));
    engine.Frame(1 / 60.f);
    // Loader.Update appears once, since B holds no Loader, and InB wakes within the same call of
    // Frame that ran the update.
    EXPECT_EQ(events, (Events{"Loader.Update", "A", "InB.Awake"}));
    EXPECT_EQ(engine.CurrentScene()->Name(), "B");
}

TEST_F(EngineTest, PausedAppsStandStillAndQuittingIsDeliveredOnce) {
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    engine.RegisterScene("S", std::vector<eng::SceneBuildStep>{OneNode("N")});
    ASSERT_TRUE(engine.LoadScene("S"));
    engine.Frame(0.5f);
    // Read after one frame of 0.5 seconds. The paused frames must not add to it at all, which is
    // why the comparison below is exact and not within a tolerance.
    double before = engine.CurrentScene()->Time().time;

    engine.SetPaused(true);
    engine.SetPaused(true);  // no second notification
    engine.Frame(0.5f);
    engine.Frame(0.5f);
    EXPECT_EQ(engine.CurrentScene()->Time().time, before) << "no game time passes in the background";
    engine.SetPaused(false);
    engine.Frame(0.5f);
    EXPECT_GT(engine.CurrentScene()->Time().time, before);

    engine.Quit();
    // Two frames follow the request, so a quit delivered anew in each frame would show as a second
    // N.Quit.
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(events, (Events{"N.Awake", "N.Pause", "N.Resume", "N.Quit"}));
}

TEST_F(EngineTest, TheTreeDumpListsPathsVisibilityAndTexts) {
    eng::Scene scene("Dump");
    eng::Node* c = eng::Canvas::Create(scene, "Canvas");
    eng::Node* popup = c->AddChild("PopUp");
    popup->AddChild("Title")->AddComponent<Says>("붕어빵 \"가게\"\n1일");
    // Only the pop-up itself is switched off. Its child Title is listed as hidden too, because the
    // dump shows whether a node is visible through all its parents.
    popup->SetActive(false);
    c->AddChild("Gold")->AddComponent<Says>("1,000");
    // Children come straight after their parent, so Title stands before Gold. Quotes and line
    // breaks in a text are escaped, which keeps each node on one line.
    EXPECT_EQ(eng::DumpTree(scene),
              "Canvas shown\n"
              "Canvas/PopUp hidden\n"
              "Canvas/PopUp/Title hidden \"붕어빵 \\\"가게\\\"\\n1일\"\n"
              "Canvas/Gold shown \"1,000\"\n");
}

TEST_F(EngineTest, BadStartsFailWithOneClearLine) {
    struct Case {
        const char* what;
        bool headless;
        std::string assets, font, expect;
    };
    // Each case gets past the checks before its own: the font case leaves the assets folder empty,
    // which is accepted, and so reaches the font.
    const Case cases[] = {
        {"no display", false, "", "", "no display"},
        {"no assets", true, "/nonexistent/assets", "", "assets folder not found"},
        {"missing font", true, "", "/nonexistent/font.ttf", "font file not found"},
    };
    // The driver name matters to the first case only. The headless cases run under it as well and
    // must fail for their own reason, not for the display.
    ScopedEnv noDisplay("SDL_VIDEODRIVER", "no-such-driver");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        eng::EngineConfig cfg = Headless();
        cfg.headless = c.headless;
        cfg.assetsDir = c.assets;
        cfg.fontFile = c.font;
        std::string error;
        EXPECT_FALSE(engine.Init(cfg, &error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // A failed Init must not leave the engine registered as the current one, or the next case
        // would start with a leftover.
        EXPECT_EQ(eng::Engine::Current(), nullptr);
    }
}

TEST_F(EngineTest, TheWindowBackEndRunsAndTakesScreenshots) {
    // SDL's dummy video driver opens windows without a display, so the window back end can run on
    // a machine that has none.
    ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
    eng::Engine engine;
    eng::EngineConfig cfg = Headless();
    cfg.headless = false;
    cfg.vsync = false;
    std::string error;
    ASSERT_TRUE(engine.Init(cfg, &error)) << error;
    EXPECT_EQ(eng::Engine::Current(), &engine);
    engine.RegisterScene("S", std::vector<eng::SceneBuildStep>{OneNode("N")});
    ASSERT_TRUE(engine.LoadScene("S"));
    engine.Frame(1 / 60.f);
    // Injected between two frames, the key counts as pressed at once and until the next frame has
    // run; after that it must be gone, or one press would act twice.
    engine.Input().InjectBackKey();
    EXPECT_TRUE(engine.Input().BackKeyPressedThisFrame());
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(engine.Input().BackKeyPressedThisFrame());
    fs::path png = dir / "window.png";
    ASSERT_TRUE(engine.SaveScreenshot(png.string(), &error)) << error;
    EXPECT_GT(fs::file_size(png), 0u);
}

TEST_F(EngineTest, WindowEventsReachTheSceneAsPauseInputAndQuit) {
    ScopedEnv dummy("SDL_VIDEODRIVER", "dummy");
    struct Button : eng::Component, eng::RaycastTarget, eng::PointerClickHandler {
        // The button takes only the points inside its node's rectangle, so a click is logged only
        // if the window position was turned into the right canvas position.
        bool RaycastHit(eng::Vec2 p) const override { return GetNode()->ContainsWorldPoint(p); }
        void OnPointerClick(const eng::PointerEvent& e) override {
            Record("click " + std::to_string(static_cast<int>(e.position.x)) + "," +
                   std::to_string(static_cast<int>(e.position.y)));
        }
    };
    struct BackReader : eng::Component {
        void Update() override {
            if (eng::BackKeyPressedThisFrame(*GetScene())) Record("back");
        }
    };
    eng::Engine engine;
    eng::EngineConfig cfg = Headless();  // 540 x 960 points
    cfg.headless = false;
    cfg.vsync = false;
    std::string error;
    ASSERT_TRUE(engine.Init(cfg, &error)) << error;
    // The second step finds the canvas made by the first: steps run in their order on the same
    // scene.
    engine.RegisterScene("S", std::vector<eng::SceneBuildStep>{OneNode("N"), [](eng::Scene& s) {
        eng::Node* b = s.Find("Canvas")->AddChild("Button");
        // With anchor and pivot both at (0, 0) the button covers 0 to 200 in each direction from
        // the canvas's corner.
        b->SetAnchor({0, 0});
        b->pivot = {0, 0};
        b->sizeDelta = {200, 200};  // the canvas's bottom-left corner
        b->AddComponent<Button>();
        b->AddComponent<BackReader>();
    }});
    ASSERT_TRUE(engine.LoadScene("S"));
    // The mouse positions below are worked out for this size, so a different one ends the test
    // here instead of failing later in a confusing way.
    ASSERT_EQ(engine.OutputPixelSize(), (eng::Vec2{540, 960}));

    // SDL_PushEvent copies the event into SDL's queue, so the local one may go away; the engine
    // picks it up in its next Frame.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = 1;
        push(e);
    };
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    };
    // The window's y runs down and the canvas's y runs up, at two canvas units to a point: x is 50
    // * 2 = 100 and y is (960 - 900) * 2 = 120. Press and release at one spot make a click.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 900);  // window points: canvas (100, 120)
    mouse(SDL_MOUSEBUTTONUP, 50, 900);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    engine.Frame(1 / 60.f);
    // Each window event gets a frame of its own, so that its effect can be checked before the next
    // one arrives.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(engine.Focused());
    EXPECT_FALSE(engine.Paused()) << "another window in front: the game runs on";
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(engine.Focused());
    // Losing the focus and being minimized are separate states: only the second pauses the game.
    // Just the minimize event is pushed, so the log has N.Pause without another N.Blur.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(engine.Paused());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(engine.Paused());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(events, (Events{"N.Awake", "click 100,120", "back", "N.Blur", "N.Focus", "N.Pause", "N.Resume", "N.Quit"}));
}

TEST_F(EngineTest, AKeyGoesToTheFocusedFieldOrSliderFirstThenToTheGame) {
    struct KeyLog : eng::Component, eng::KeyHandler {
        bool OnKeyPressed(eng::Key k) override {
            Record("key " + std::string(eng::KeyName(k)));
            // Returning false leaves the key unused. For Escape that turns it into the back key,
            // which BackReader then sees in the following frame.
            return k != eng::Key::Escape;  // the game has no pop-up open to close
        }
    };
    struct BackReader : eng::Component {
        void Update() override {
            if (eng::BackKeyPressedThisFrame(*GetScene())) Record("back");
        }
    };
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    engine.SetDrawEveryFrame(false);
    engine.RegisterScene("S", std::vector<eng::SceneBuildStep>{[](eng::Scene& s) {
        eng::Node* c = eng::Canvas::Create(s, "Canvas");
        c->AddComponent<KeyLog>();
        c->AddComponent<BackReader>();
        eng::MakeSlider(c, "Slider", {}, {0, 300}, {600, 60}, 0, 1, 0.5f);
        eng::MakeInputField(c, "Field", "", "", {}, {0, -300}, {600, 100});
    }});
    ASSERT_TRUE(engine.LoadScene("S"));
    engine.Frame(1 / 60.f);
    eng::Scene& scene = *engine.CurrentScene();
    auto* slider = eng::Get<eng::Slider>(scene.Find("Canvas/Slider"));
    auto* field = eng::Get<eng::InputField>(scene.Find("Canvas/Field"));
    slider->stepSize = 0.1f;
    // Without the focus the Right key would go to the game, and the slider's value below would say
    // nothing about who got it.
    ASSERT_TRUE(slider->TakeKeyFocus());
    engine.PressKey(eng::Key::Right);  // the slider's
    // One step from 0.5 to 0.6. The key is used up by the slider, so "key right" must not be
    // logged for it.
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
    engine.PressKey(eng::Key::Tab);  // not the slider's: it lets go, and the game hears it
    EXPECT_FALSE(slider->HasKeyFocus());
    engine.PressKey(eng::Key::Right);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);

    // A text field keeps every key: letters are its typing, Escape ends its editing.
    field->ActivateInputField();
    // Neither this key nor the Escape after it may reach the log. The frame that follows gives
    // BackReader the chance to record a "back" if the field had let Escape through.
    engine.PressKey(eng::Key::A);
    engine.PressKey(eng::Key::Escape);
    engine.Frame(1 / 60.f);
    engine.PressKey(eng::Key::Escape);  // now offered to the game, which leaves it: the back key
    engine.Frame(1 / 60.f);
    // The one "key right" is the press made after Tab took the focus from the slider, and the one
    // "back" comes from the second Escape.
    EXPECT_EQ(events, (Events{"key tab", "key right", "key escape", "back"}));
}

TEST_F(EngineTest, RunLoopEndsWhenTheGameQuits) {
    struct Quitter : eng::Component {
        int frames = 0;
        void Update() override {
            // Quit is asked for in the third update. OnAppQuit then records the count, so a fourth
            // update before the loop ends would show as "quit after 4".
            if (++frames == 3) eng::Engine::Current()->Quit();
        }
        void OnAppQuit() override { Record("quit after " + std::to_string(frames)); }
    };
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(Headless(), &error)) << error;
    engine.SetDrawEveryFrame(false);
    engine.RegisterScene("S", std::vector<eng::SceneBuildStep>{[](eng::Scene& s) {
        eng::Canvas::Create(s, "Canvas")->AddComponent<Quitter>();
    }});
    ASSERT_TRUE(engine.LoadScene("S"));
    // RunLoop drives the frames itself and returns only once the game has quit, here with exit
    // code 0.
    EXPECT_EQ(engine.RunLoop(), 0);
    EXPECT_EQ(events, Events{"quit after 3"});
}

}  // namespace
