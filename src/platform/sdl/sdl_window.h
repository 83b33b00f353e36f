#pragma once
// The desktop back end: one resizable portrait window with an SDL_Renderer, and the
// translation of SDL's events into the engine's (pointer positions in output
// pixels, fingers numbered from 1, the mouse as pointer 0, keys by name, game
// controllers as they are plugged in and out).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/window_events.h"
#include "platform/math.h"
#include "platform/render/canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace eng {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Starts SDL's video, opens the window (width x height points, hi-DPI aware)
    /// and its renderer (GPU when present, software otherwise). False with *error
    /// set (one line) when there is no display.
    bool Open(const std::string& title, int width, int height, bool vsync, std::string* error);
    void Close();
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    /// Handles every pending event: keys are reported by name, the engine decides
    /// what they do.
    void PollEvents(WindowEventHandler& handler);
    /// Shows what was drawn: `area` only (output pixels) when it is not empty and
    /// the window is drawn in memory, else all of it.
    void Present(const std::vector<PixelRect>& area = {});
    /// Whether the renderer draws into the window's surface in memory (SDL's
    /// software renderer): the pixels stay from one frame to the next.
    bool DrawsInMemory() const { return software_; }
    void ToggleFullscreen();
    /// Starts or stops SDL text input (the IME) for a focused field.
    void SetTextInput(bool on);

private:
    Vec2 ToPixels(float windowX, float windowY) const;
    int FingerId(long long sdlFinger, bool release);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool minimised_ = false;
    bool hidden_ = false;
    bool paused_ = false;
    bool textInput_ = false;
    bool software_ = false;
    std::unordered_map<long long, int> fingers_;
    bool padsStarted_ = false;
    std::vector<_SDL_GameController*> pads_;  // the controllers plugged in, opened as they come
};

}  // namespace eng
