#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/services/log.h"

namespace eng {

namespace {

/// The engine's name for an SDL key, when the game can bind it.
std::optional<Key> KeyOf(SDL_Keycode k) {
    // The offset from the first key of a run is carried over, so c, two after a, becomes Key::A +
    // 2. This relies on letters, digits and function keys each being consecutive and in the same
    // order in Key.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // PollEvents drops a key that has no match here.
        default: return std::nullopt;
    }
}

/// True when the renderer is OpenGL on a software rasteriser rather than a GPU.
bool RendersOnTheCpu(SDL_Renderer* renderer) {
    // Whatever cannot be found out counts as a GPU, so the accelerated renderer is kept in doubt.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    // Comparing six letters also accepts the OpenGL ES renderers, whose names start the same way.
    // Other backends are not examined.
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    // The renderer's context is current: ask it who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    // The function is looked up at run time, so this code needs no direct link to an OpenGL
    // library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    // The name usually carries more than the rasteriser, such as version details, so a substring
    // is searched for.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (SDL_strstr(name, soft)) return true;
    return false;
}

/// Whether the machine has a GPU the window could draw on: a kernel render node
/// (Mesa's drivers) or NVIDIA's device. Without one, OpenGL would be emulated on
/// the processor, and asking for it only loads the emulator.
bool MayHaveGpu() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

/// The engine's name for a controller's button (the ones the game binds).
std::optional<Key> PadKeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const std::string& title, int width, int height, bool vsync, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display available (") + SDL_GetError() +
                    "): start the game from a desktop session, or render headless with --screenshot");
    videoStarted_ = true;
    {
        // With no desktop SDL quietly falls back to drivers that show nothing; a
        // window nobody can see is no window. They stay usable when asked for by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
        if (invisible && !(asked && SDL_strcmp(asked, driver) == 0))
            return fail("no display available: start the game from a desktop session, or render headless with --screenshot");
    }
    if (SDL_GetNumVideoDisplays() < 1)
        return fail("no display available: start the game from a desktop session, or render headless with --screenshot");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as touches only
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                               std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail(std::string("the window could not be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 vsyncFlag = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    const bool driverNamed = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
    if (driverNamed || MayHaveGpu()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (renderer_ && !driverNamed && RendersOnTheCpu(renderer_)) {
        // OpenGL emulated on the processor (llvmpipe and the like) only adds the
        // cost of emulating a GPU to drawing that is done on the processor anyway.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (!renderer_) {
        // Drawn on the processor, the window's pixels go straight to the display
        // (shared memory on X11); by default SDL would upload them every frame
        // through another renderer, an emulated GPU where there is none. Only where
        // the video driver has a surface of its own: elsewhere (Wayland) the upload
        // is the only way, and SDL decides that once.
        const char* video = SDL_GetCurrentVideoDriver();
        if (video && SDL_strcmp(video, "x11") == 0 && !SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION"))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    }
    if (!renderer_) return fail(std::string("no renderer for the window: ") + SDL_GetError());
    software_ = false;
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Log("window drawn with {}", info.name);
    }
    // Controllers are a bonus: without them (no joystick support here) the game plays on.
    padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_StopTextInput();  // SDL starts it by default; only a focused field wants it
    // What the window said while it was being opened is not news.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return true;
}

void SdlWindow::Close() {
    software_ = false;
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsStarted_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

void SdlWindow::Present(const std::vector<PixelRect>& area) {
    if (!renderer_) return;
    if (area.empty() || !software_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws into the window's surface: finish the drawing,
    // then send only the rectangles that changed.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    rects.reserve(area.size());
    for (const PixelRect& r : area) rects.push_back({r.x, r.y, r.w, r.h});
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    // The desktop fullscreen flag includes the bit of ordinary fullscreen, so either kind counts
    // as full and is switched off.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetTextInput(bool on) {
    // SDL is called only on a change, so callers may repeat the same state freely.
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Scales window units to renderer pixels: in a window 540 wide with an output 1080 wide, x = 100
// becomes 200. The floor of 1 on the window size prevents a division by zero.
Vec2 SdlWindow::ToPixels(float x, float y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
}

// Gives a finger the same number from touch to release. With fingers 1 and 2 down, lifting the
// first frees 1 for the next finger, while the second keeps 2.
int SdlWindow::FingerId(long long sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    int id = 0;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        // The smallest number not in use, so ids stay small and are reused.
        id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second == id; })) ++id;
        fingers_[sdlFinger] = id;
    }
    // The entry goes only after the id was read, so the release event still carries the finger's
    // number.
    if (release) fingers_.erase(sdlFinger);
    return id;
}

void SdlWindow::PollEvents(WindowEventHandler& h) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                h.OnWindowClose();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        h.OnWindowExposed();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        hidden_ = false;
                        h.OnWindowExposed();
                        break;
                    case SDL_WINDOWEVENT_LEAVE: h.OnPointerLeave(0); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: h.OnWindowFocus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: h.OnWindowFocus(true); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: h.OnWindowExposed(); break;
                    case SDL_WINDOWEVENT_CLOSE: h.OnWindowClose(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                h.OnWindowExposed();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    h.OnPointerDown(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    h.OnPointerUp(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    h.OnPointerMove(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Plugged in at any time (those present at the start arrive here too).
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                    if (std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) pads_.push_back(pad);
                    Log("game controller: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "(unnamed)");
                    h.OnPadPlugged(true);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
                    std::erase(pads_, pad);
                    SDL_GameControllerClose(pad);
                    h.OnPadPlugged(false);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (std::optional<Key> key = PadKeyOf(e.cbutton.button)) h.OnKey(*key, false);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which)) {
                        const float x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.f;
                        const float y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.f;
                        h.OnPadStick({x, -y});  // SDL's y grows downwards
                    }
                }
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A touchpad's fine steps where SDL has them; a plain wheel gives whole notches.
                Vec2 amount{e.wheel.preciseX, e.wheel.preciseY};
                if (amount == Vec2{}) amount = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = amount * -1.f;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                h.OnWheel(ToPixels(static_cast<float>(mx), static_cast<float>(my)), amount);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int pw = 1, ph = 1;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                Vec2 p{e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph)};
                int id = FingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERUP);
                if (e.type == SDL_FINGERDOWN) h.OnPointerDown(p, id);
                else if (e.type == SDL_FINGERMOTION) h.OnPointerMove(p, id);
                else h.OnPointerUp(p, id);
                break;
            }
            case SDL_TEXTINPUT:
                h.OnText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                h.OnComposition(e.edit.text);
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode k = e.key.keysym.sym;
                bool command = (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
                if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
                    // Paste: text for a focused field (the engine drops it otherwise).
                    if (SDL_HasClipboardText()) {
                        char* clip = SDL_GetClipboardText();
                        if (clip) h.OnText(clip);
                        SDL_free(clip);
                    }
                } else if (std::optional<Key> key = KeyOf(k)) {
                    // Letters and digits with a command modifier are shortcuts, not game keys.
                    bool printable = *key >= Key::Digit0 && *key <= Key::Z;
                    if (!(command && printable)) h.OnKey(*key, e.key.repeat != 0);
                }
                break;
            }
            default:
                break;
        }
    }
    // Only the net change of a batch counts: a window hidden and shown again in one
    // go (as some systems do while opening it) has not gone to the background.
    if (bool p = minimised_ || hidden_; p != paused_) {
        paused_ = p;
        h.OnWindowPaused(p);
    }
}

}  // namespace eng
