#pragma once
// The engine service: one window (or a headless surface), one renderer, the scene
// registry and the frame loop. The app creates one Engine; game code may reach it
// through Engine::Current() (for scene loading, the back key, quitting).
//
// Frame order (Frame):
//   1. window and input events (pointer, keys, text) -> the current scene's InputSystem
//   2. the current scene's Tick (components, sequences, systems, deferred destroys)
//   3. one build step of a scene being loaded in the background
//   4. draw and present (skipped while the app is paused: minimised or hidden)
//   5. a finished background load, or a LoadScene called during the frame, swaps
//      the scenes; a requested quit sends AppQuit to the scene

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class Scene;
class IRenderer;
class InputSystem;
class InputObserver;
class WindowEventHandler;
enum class Key;

struct EngineConfig {
    /// No window and no audio device: a software renderer draws into a surface of
    /// width x height pixels (default 1080 x 1920). Needs no display.
    bool headless = false;
    /// Window size in screen points (default 540 x 960), or the headless surface size.
    int width = 0;
    int height = 0;
    /// Folder holding Sprite/, Csv/... ; resource paths are relative to it.
    std::string assetsDir;
    /// A TrueType file for every text; empty: a Korean font found through fontconfig.
    std::string fontFile;
    bool vsync = true;
    /// The window opens fullscreen on its display (F11 still toggles it).
    bool fullscreen = false;
    /// Where the window's top-left corner opens, screen points; centred when not
    /// `placed`, or when that corner would lie on no display (one unplugged since).
    bool placed = false;
    int x = 0, y = 0;
    std::string windowTitle = "붕어빵 가게";
};

/// Where the window is and how large, screen points, as the next start may open it.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

/// One step of building a scene; a background load runs one step per frame.
using SceneBuildStep = std::function<void(Scene&)>;
/// Produces the steps for a fresh scene each time the scene is loaded.
using SceneBuilder = std::function<std::vector<SceneBuildStep>()>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Opens the window (or the headless surface), the renderer and the fonts.
    /// On failure returns false and sets *error to one line the app can print
    /// (no display, no Korean font, ...). Until the first LoadScene the current
    /// scene is an empty one.
    bool Init(const EngineConfig& config, std::string* error);
    bool Initialized() const;
    /// The engine that was initialised last and still lives, or nullptr.
    static Engine* Current();
    const EngineConfig& Config() const;

    // ---- scenes -------------------------------------------------------------
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Convenience: a scene built by a fixed list of steps (each load reruns them).
    void RegisterScene(const std::string& name, std::vector<SceneBuildStep> steps);
    bool HasScene(const std::string& name) const;
    /// Builds the scene at once. Called outside a frame it replaces the current
    /// scene immediately (old components get OnDisable/OnDestroy, not AppQuit) and
    /// calls Begin on the new one; called from inside a frame (a component's hook)
    /// the swap waits for the end of that frame. Returns false for unknown names.
    bool LoadScene(const std::string& name);
    /// Builds the scene one step per frame while the current scene keeps running,
    /// then swaps at the end of the frame that ran the last step. With
    /// `holdActivation` the built scene waits (IsLoading stays true, progress 1)
    /// until AllowSceneActivation, so a loading bar can finish its fill first.
    bool LoadSceneAsync(const std::string& name, bool holdActivation = false);
    /// Lets a held background load take over at the end of the next frame that
    /// finds it built (nothing when no load is held).
    void AllowSceneActivation();
    /// Every step of the background load has run (it may still be held).
    bool LoadBuilt() const;
    bool IsLoading() const;
    /// Share of the background load's steps already run: 0 at the start, 1 when done
    /// (and 1 when nothing is loading).
    float LoadProgress() const;
    /// Never null after Init.
    Scene* CurrentScene() const;

    // ---- frames -------------------------------------------------------------
    /// One frame with `realDt` seconds of real time (see the frame order above).
    void Frame(float realDt);
    /// Frames at the display's rate (vsync) or 60 per second until Quit or the
    /// window closes. Real frame time is clamped to 0.1 s. Returns the exit code.
    int RunLoop();
    /// Ends RunLoop after the current frame; the scene gets AppQuit once.
    void Quit();
    bool QuitRequested() const;
    /// The app is in the background (window minimised or hidden): no Tick, no draw.
    bool Paused() const;
    /// What a minimised/restored window does; also for tests and scripts.
    void SetPaused(bool paused);
    /// Headless runs that need no pictures (simulations) may turn drawing off;
    /// SaveScreenshot still draws. On by default.
    void SetDrawEveryFrame(bool on);

    /// Draws the current scene and writes the picture as PNG. Works headless and
    /// windowed. False (with *error set) when the file cannot be written.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

    IRenderer& Renderer();
    /// The current scene's input router (also where injected events go).
    InputSystem& Input();

    // ---- keys and the window's input ----------------------------------------------
    /// What a key press does, the same for a real key and a script's: F11 toggles
    /// fullscreen (in a window); the Back key is the back key; while a text field
    /// has the focus, editing keys go to it (Escape among them) and the rest are
    /// typing (a slider, which takes only the editing keys, lets go of the focus
    /// and the key goes on); otherwise Escape goes to the game's key handlers first (a pop-up's close
    /// button) and is the back key when none takes it, and every other key
    /// goes to the game's key handlers (InputSystem::InjectKey). Keys nothing binds
    /// do nothing.
    void PressKey(Key key);
    /// The window has the keyboard focus (true at start and headless). A change
    /// reaches the scene's components (OnAppFocus); the app keeps running.
    bool Focused() const;
    /// What the window does when it loses or gets back the focus; also for tests and scripts.
    void SetFocused(bool focused);
    /// Where the window's events arrive (pixels, y down), for a test or a tool that
    /// plays the window's part without one: the observer sees what it is fed.
    WindowEventHandler& WindowInput();
    /// Sees every input event of the window before the scene does (nullptr: none).
    /// The observer must outlive its registration.
    void SetInputObserver(InputObserver* observer);
    bool Headless() const;
    /// The window's place and size while it is a plain window (not fullscreen,
    /// maximised nor minimised); none headless.
    std::optional<WindowPlace> CurrentWindowPlace() const;
    /// Drawable size in pixels (window output or headless surface).
    Vec2 OutputPixelSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Every node of the scene, one line each in tree order:
///   "<path> shown|hidden" followed by ` "text"` for a node with a TextSource
///   component (platform/text_source.h).
std::string DumpTree(Scene& scene);

}  // namespace eng
