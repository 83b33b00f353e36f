#include "platform/engine.h"

#include "platform/services/audio.h"
#include "platform/services/http.h"
#include "platform/services/services.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/headless/headless_target.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/input/text_input.h"
#include "platform/input/window_events.h"
#include "platform/render/draw_pass.h"
#include "platform/render/sdl_renderer.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_window.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
constexpr float kMaxFrameSeconds = 0.1f;
}  // namespace

struct Engine::Impl final : WindowEventHandler {
    Engine* self = nullptr;
    EngineConfig config;
    bool initialized = false;
    bool imgStarted = false;

    SdlWindow window;
    HeadlessTarget headless;
    std::unique_ptr<SdlRenderer> renderer;
    DrawPass drawPass;

    std::map<std::string, SceneBuilder> registry;
    std::unique_ptr<Scene> scene;

    // A background load: its scene, its steps and how far it got.
    std::unique_ptr<Scene> loading;
    std::vector<SceneBuildStep> steps;
    size_t stepsDone = 0;
    bool loadActive = false;
    bool holdActivation = false;
    // A scene built and waiting for the end of the frame to take over.
    std::unique_ptr<Scene> pending;

    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitDelivered = false;
    bool drawEveryFrame = true;
    bool inFrame = false;

    SDL_Renderer* Sdl() const { return config.headless ? headless.Renderer() : window.Renderer(); }

    InputSystem& In() { return scene->GetSystem<InputSystem>(); }
    /// From the output's size now, not the last frame's: a resize may come first.
    Vec2 ToCanvas(Vec2 pixel) const {
        int w = 0, h = 0;
        if (SDL_Renderer* r = Sdl()) SDL_GetRendererOutputSize(r, &w, &h);
        return CanvasTransform::Fit(w, h).ToCanvas(pixel);
    }

    InputObserver* observer = nullptr;

    bool TextFocused() const {
        TextFocus* f = scene->FindSystem<TextFocus>();
        return f && f->Focused();
    }
    /// The focus holder takes typed text (a field; a slider takes only editing keys).
    bool TextWanted() const {
        TextFocus* f = scene->FindSystem<TextFocus>();
        return f && f->WantsText();
    }

    // WindowEventHandler: the window's events, in canvas units, to the scene (and
    // to the observer first, so a recording lists them in the order they acted).
    void OnWindowClose() override {
        if (!quitRequested && observer) observer->OnWindowClose();
        quitRequested = true;
    }
    void OnWindowPaused(bool p) override {
        if (p != paused && observer) observer->OnAppPaused(p);
        self->SetPaused(p);
    }
    void OnWindowFocus(bool f) override {
        if (f != focused && observer) observer->OnAppFocus(f);
        self->SetFocused(f);
    }
    void OnWindowExposed() override {
        if (renderer) renderer->Invalidate();
    }
    void OnPointerDown(Vec2 px, int id) override {
        Vec2 c = ToCanvas(px);
        if (observer) observer->OnPointerDown(c, id);
        In().InjectPointerDown(c, id);
    }
    void OnPointerMove(Vec2 px, int id) override {
        Vec2 c = ToCanvas(px);
        if (observer) observer->OnPointerMove(c, id);
        In().InjectPointerMove(c, id);
    }
    void OnPointerUp(Vec2 px, int id) override {
        Vec2 c = ToCanvas(px);
        if (observer) observer->OnPointerUp(c, id);
        In().InjectPointerUp(c, id);
    }
    void OnPointerLeave(int id) override {
        if (observer) observer->OnPointerLeave(id);
        In().InjectPointerLeave(id);
    }
    void OnWheel(Vec2 px, Vec2 amount) override {
        Vec2 c = ToCanvas(px);
        if (observer) observer->OnWheel(c, amount);
        In().InjectScroll(c, amount);
    }
    Key stickKey = Key::Count;  // the way the left stick is pushed (Count: the middle)
    void OnPadStick(Vec2 v) override {
        // Out past half way is a push; back inside a third is the middle again.
        Key now = stickKey;
        const float ax = std::fabs(v.x), ay = std::fabs(v.y);
        if (std::max(ax, ay) < 0.3f) now = Key::Count;
        else if (std::max(ax, ay) >= 0.5f) now = ax > ay ? (v.x > 0 ? Key::PadRight : Key::PadLeft) : (v.y > 0 ? Key::PadUp : Key::PadDown);
        if (now == stickKey) return;
        stickKey = now;
        if (now != Key::Count) OnKey(now, false);
    }
    void OnPadPlugged(bool plugged) override {
        // A controller pulled out with its stick pushed sends no return to the middle:
        // forget the push, or the next controller's first push that way would be lost.
        if (!plugged) stickKey = Key::Count;
    }
    void OnKey(Key key, bool repeat) override {
        bool editing = TextFocused() && EditKeyOf(key);
        // A held key repeats only where it edits text; a key typed into a field is text.
        if (repeat && !editing) return;
        if (TextWanted() && !editing && key != Key::F11 && key != Key::Back && !IsPadKey(key)) return;
        if (observer) observer->OnKey(key);
        self->PressKey(key);
    }
    void OnText(std::string_view t) override {
        if (observer) observer->OnText(t);
        In().InjectText(t);
    }
    void OnComposition(std::string_view t) override { In().InjectComposition(t); }

    std::unique_ptr<Scene> BuildNow(const std::string& name) {
        auto s = std::make_unique<Scene>(name);
        for (auto& step : registry[name]())
            if (step) step(*s);
        return s;
    }

    /// The old scene goes first (its OnDestroy clears `instance` pointers), then the
    /// new one begins, so its Awakes find a clean slate.
    void Swap(std::unique_ptr<Scene> next) {
        std::unique_ptr<Scene> old = std::move(scene);
        scene = std::move(next);
        old.reset();
        scene->Begin();
    }

    void Draw() {
        renderer->BeginFrame();
        drawPass.Draw(*scene, *renderer);
        renderer->EndFrame();
    }
};

Engine::Engine() : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->scene = std::make_unique<Scene>("Empty");
}

Engine::~Engine() {
    Impl& m = *impl_;
    // Scenes before the renderer (components may hold textures), renderer before SDL.
    // The engine stays Current while the scenes go, so their OnDestroy may still use it.
    m.pending.reset();
    m.loading.reset();
    m.scene.reset();
    m.initialized = false;
    if (g_current == this) g_current = nullptr;
    m.renderer.reset();
    m.headless.Close();
    m.window.Close();
    if (m.imgStarted) IMG_Quit();
}

bool Engine::Init(const EngineConfig& config, std::string* error) {
    Impl& m = *impl_;
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        m.renderer.reset();
        m.headless.Close();
        m.window.Close();
        return false;
    };
    if (m.initialized) return fail("the engine is already running");
    m.config = config;
    std::error_code ec;
    if (!config.assetsDir.empty() && !std::filesystem::is_directory(config.assetsDir, ec))
        return fail("assets folder not found: " + config.assetsDir);

    if (config.headless) {
        // No SDL_Init(VIDEO): the software renderer and the image/font libraries do
        // without one, so this runs with no display at all.
        if (!m.headless.Open(config.width > 0 ? config.width : 1080, config.height > 0 ? config.height : 1920, error))
            return fail(error ? *error : "headless renderer could not be made");
    } else {
        if (!m.window.Open(config.windowTitle, config.width > 0 ? config.width : 540,
                           config.height > 0 ? config.height : 960, config.vsync, error))
            return fail(error ? *error : "no display available");
        if (config.placed && m.window.Window()) {
            // Only onto a display that is still there, its title bar within reach.
            const SDL_Point corner{config.x + 40, config.y + 10};
            for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
                SDL_Rect r;
                if (SDL_GetDisplayBounds(d, &r) == 0 && SDL_PointInRect(&corner, &r)) {
                    SDL_SetWindowPosition(m.window.Window(), config.x, config.y);
                    break;
                }
            }
        }
        if (config.fullscreen) m.window.ToggleFullscreen();
    }
    if (!m.imgStarted) {
        IMG_Init(IMG_INIT_PNG);
        m.imgStarted = true;
    }
    m.renderer = std::make_unique<SdlRenderer>(m.Sdl());
    std::string fontError;
    if (!m.renderer->Init(config.assetsDir, config.fontFile, &fontError)) return fail(fontError);
    // A window shows the last frame drawn until something changes; headless, every
    // requested frame is drawn (its pixels are read).
    m.renderer->SetSkipUnchangedFrames(!config.headless);
    // A window drawn in memory keeps its pixels: a frame redraws only what changed.
    m.renderer->SetPartialRedraw(!config.headless && m.window.DrawsInMemory());
    m.renderer->SetKeepRasters(!config.headless || m.drawEveryFrame);
    m.initialized = true;
    g_current = this;
    return true;
}

bool Engine::Initialized() const { return impl_->initialized; }
Engine* Engine::Current() { return g_current; }
const EngineConfig& Engine::Config() const { return impl_->config; }

// ---- scenes ---------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { impl_->registry[name] = std::move(builder); }

void Engine::RegisterScene(const std::string& name, std::vector<SceneBuildStep> steps) {
    impl_->registry[name] = [steps = std::move(steps)] { return steps; };
}

bool Engine::HasScene(const std::string& name) const { return impl_->registry.count(name) > 0; }

bool Engine::LoadScene(const std::string& name) {
    Impl& m = *impl_;
    if (!HasScene(name)) return false;
    // An immediate load replaces any background one.
    m.loading.reset();
    m.steps.clear();
    m.loadActive = false;
    auto next = m.BuildNow(name);
    if (m.inFrame || m.scene->InTick())
        m.pending = std::move(next);
    else
        m.Swap(std::move(next));
    return true;
}

bool Engine::LoadSceneAsync(const std::string& name, bool holdActivation) {
    Impl& m = *impl_;
    if (!HasScene(name)) return false;
    m.loading = std::make_unique<Scene>(name);
    m.steps = m.registry[name]();
    m.stepsDone = 0;
    m.loadActive = true;
    m.holdActivation = holdActivation;
    return true;
}

void Engine::AllowSceneActivation() { impl_->holdActivation = false; }

bool Engine::LoadBuilt() const { return impl_->loadActive && impl_->stepsDone >= impl_->steps.size(); }

bool Engine::IsLoading() const { return impl_->loadActive; }

float Engine::LoadProgress() const {
    const Impl& m = *impl_;
    if (!m.loadActive || m.steps.empty()) return 1.f;
    return static_cast<float>(m.stepsDone) / static_cast<float>(m.steps.size());
}

Scene* Engine::CurrentScene() const { return impl_->scene.get(); }

// ---- frames ---------------------------------------------------------------------------

void Engine::Frame(float realDt) {
    Impl& m = *impl_;
    if (!m.initialized) return;
    m.inFrame = true;
    if (!m.config.headless) m.window.PollEvents(m);

    if (!m.paused) {
        // Services that deliver on the frame thread: finished downloads call back
        // here, and the silent audio stand-in keeps its clips' clocks.
        if (IHttp* http = GetServices().http) http->Poll();
        if (IAudio* audio = GetServices().audio) audio->Update(realDt);
        m.scene->Tick(realDt);
        // The IME runs only while a text field has the focus.
        if (!m.config.headless) {
            TextFocus* f = m.scene->FindSystem<TextFocus>();
            m.window.SetTextInput(f && f->WantsText());
        }

        if (m.loadActive) {
            if (m.stepsDone < m.steps.size()) {
                if (auto& step = m.steps[m.stepsDone]) step(*m.loading);
                ++m.stepsDone;
            }
            if (m.stepsDone >= m.steps.size() && !m.holdActivation) {
                m.loadActive = false;
                m.steps.clear();
                m.pending = std::move(m.loading);
            }
        }
        if (m.drawEveryFrame) {
            m.Draw();
            // An unchanged frame is not drawn again, and the window keeps showing it.
            if (!m.config.headless && m.renderer->FrameDrawn()) m.window.Present(m.renderer->DrawnArea());
        }
    }
    m.inFrame = false;

    if (m.pending) m.Swap(std::move(m.pending));
    if (m.quitRequested && !m.quitDelivered) {
        m.quitDelivered = true;
        m.scene->AppQuit();
    }
}

int Engine::RunLoop() {
    Impl& m = *impl_;
    if (!m.initialized) return 1;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool wasPaused = m.paused;
    while (!m.quitDelivered) {
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        if (wasPaused && !m.paused) dt = 0;  // time in the background is not game time
        wasPaused = m.paused;
        Frame(std::min(dt, kMaxFrameSeconds));
        // At most about 60 frames per second: vsync usually holds the pace already
        // (then nothing is left to wait), but not without it, nor on a fast or hidden
        // display. In the background a slow poll is enough.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        double wait = (m.paused ? 0.05 : 1.0 / 60.0 - 0.001) - spent;
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    return 0;
}

void Engine::Quit() { impl_->quitRequested = true; }
bool Engine::QuitRequested() const { return impl_->quitRequested; }
bool Engine::Paused() const { return impl_->paused; }

void Engine::SetPaused(bool paused) {
    Impl& m = *impl_;
    if (m.paused == paused) return;
    m.paused = paused;
    m.scene->AppPause(paused);
}

void Engine::SetDrawEveryFrame(bool on) {
    Impl& m = *impl_;
    m.drawEveryFrame = on;
    // Drawing only now and then (screenshots), the pictures' rasters are not kept.
    if (m.renderer) m.renderer->SetKeepRasters(!m.config.headless || on);
}

bool Engine::SaveScreenshot(const std::string& path, std::string* error) {
    Impl& m = *impl_;
    if (!m.initialized) {
        if (error) *error = "the engine is not running";
        return false;
    }
    // Drawn afresh, so it shows the scene as it is now even when frames are not drawn.
    m.renderer->Invalidate();
    m.Draw();
    return SaveRendererPng(m.Sdl(), path, error);
}

IRenderer& Engine::Renderer() { return *impl_->renderer; }

namespace {
/// What a controller's button does when the game binds nothing to it where it is:
/// the keyboard's key for the same thing (B is handled before, as Escape).
Key KeyForPad(Key pad) {
    switch (pad) {
        case Key::PadA: return Key::Enter;
        case Key::PadX: return Key::Space;
        case Key::PadStart: return Key::P;
        case Key::PadBack: return Key::F1;
        case Key::PadUp: return Key::Up;
        case Key::PadDown: return Key::Down;
        case Key::PadLeft: return Key::Left;
        case Key::PadRight: return Key::Right;
        case Key::PadRightShoulder: return Key::Tab;
        default: return Key::Count;
    }
}
}  // namespace

void Engine::PressKey(Key key) {
    Impl& m = *impl_;
    if (IsPadKey(key)) {
        // B goes back as Escape does; the other buttons go to what the game binds to
        // them here (the grill's pan cursor), else they act as their keyboard keys.
        if (key == Key::PadB) {
            PressKey(Key::Escape);
            return;
        }
        if (key == Key::PadLeftShoulder) {
            m.In().InjectKey(key);  // the focus ring's step back
            return;
        }
        if (!m.TextFocused() && m.In().InjectKey(key)) return;
        if (Key k = KeyForPad(key); k != Key::Count) PressKey(k);
        return;
    }
    if (key == Key::F11) {
        if (!m.config.headless) m.window.ToggleFullscreen();
        return;
    }
    if (key == Key::Back) {
        m.In().InjectBackKey();
        return;
    }
    if (m.TextFocused()) {
        if (auto edit = EditKeyOf(key)) {
            m.In().InjectEditKey(*edit);
            return;
        }
        if (m.TextWanted()) return;
        // A slider holds only the editing keys: any other key lets it go and acts.
        m.scene->GetSystem<TextFocus>().SetFocus(nullptr);
    }
    if (key == Key::Escape) {
        // On the desktop Escape first closes what is open on top, when the game
        // binds it there; only otherwise is it the back key.
        if (!m.In().InjectKey(key)) m.In().InjectBackKey();
        return;
    }
    // Keys the game binds for keyboard play: pans, serving, the focus ring, help.
    m.In().InjectKey(key);
}

bool Engine::Focused() const { return impl_->focused; }

void Engine::SetFocused(bool focused) {
    Impl& m = *impl_;
    if (m.focused == focused) return;
    m.focused = focused;
    m.scene->AppFocus(focused);
}

WindowEventHandler& Engine::WindowInput() { return *impl_; }

void Engine::SetInputObserver(InputObserver* observer) { impl_->observer = observer; }
InputSystem& Engine::Input() { return impl_->In(); }
bool Engine::Headless() const { return impl_->config.headless; }

std::optional<WindowPlace> Engine::CurrentWindowPlace() const {
    SDL_Window* w = impl_->config.headless ? nullptr : impl_->window.Window();
    if (!w) return std::nullopt;
    const Uint32 flags = SDL_GetWindowFlags(w);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return std::nullopt;
    WindowPlace p;
    SDL_GetWindowPosition(w, &p.x, &p.y);
    SDL_GetWindowSize(w, &p.width, &p.height);
    return p;
}

Vec2 Engine::OutputPixelSize() const {
    SDL_Renderer* r = impl_->Sdl();
    int w = 0, h = 0;
    if (r) SDL_GetRendererOutputSize(r, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng
