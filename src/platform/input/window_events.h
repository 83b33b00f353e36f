#pragma once
// The events a window delivers to the engine, and an observer that sees them as
// the scene gets them. The SDL window feeds a WindowEventHandler; so can a test or
// a tool that wants the window's path without a window (Engine::WindowInput).

#include <string_view>

#include "platform/input/keys.h"
#include "platform/math.h"

namespace eng {

/// What the window reports, in the engine's terms.
class WindowEventHandler {
public:
    virtual ~WindowEventHandler() = default;
    virtual void OnWindowClose() = 0;
    /// Minimised or hidden (true); restored or shown again (false).
    virtual void OnWindowPaused(bool paused) = 0;
    /// The window lost the keyboard focus (false) or got it back (true).
    virtual void OnWindowFocus(bool /*focused*/) {}
    /// What the window shows was lost or must be drawn again (uncovered, resized,
    /// the renderer reset).
    virtual void OnWindowExposed() {}
    /// Positions are in output pixels (hi-DPI already applied), y down.
    virtual void OnPointerDown(Vec2 pixel, int pointerId) = 0;
    virtual void OnPointerMove(Vec2 pixel, int pointerId) = 0;
    virtual void OnPointerUp(Vec2 pixel, int pointerId) = 0;
    virtual void OnPointerLeave(int pointerId) = 0;
    /// The mouse wheel or a touchpad's scroll: `amount` in notches (eng::ScrollEvent),
    /// with the mouse at `pixel`.
    virtual void OnWheel(Vec2 /*pixel*/, Vec2 /*amount*/) {}
    /// A game controller's left stick moved: both axes -1 .. 1, y up. It steers as
    /// the d-pad does, one step each time it is pushed out of the middle.
    virtual void OnPadStick(Vec2 /*stick*/) {}
    /// A game controller was plugged in (true) or pulled out (false), at any time.
    virtual void OnPadPlugged(bool /*plugged*/) {}
    /// A key went down (a controller's buttons too, Key::PadA ...); `repeat` when it
    /// is the keyboard's auto-repeat of a held key.
    virtual void OnKey(Key key, bool repeat) = 0;
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnComposition(std::string_view utf8) = 0;
};

/// Sees the window's input in the order the scene gets it, positions in canvas
/// units (y up), for recording a session. Keys come after the engine has dropped
/// what it ignores (auto-repeats outside a text field, keys typed into a field).
/// IME compositions in progress are not reported: only committed text changes
/// the game. Called on the frame thread, inside Engine::Frame, before the scene
/// hears of the event; it must not change the scene.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnPointerDown(Vec2 canvasPos, int pointerId) = 0;
    virtual void OnPointerMove(Vec2 canvasPos, int pointerId) = 0;
    virtual void OnPointerUp(Vec2 canvasPos, int pointerId) = 0;
    virtual void OnPointerLeave(int pointerId) = 0;
    virtual void OnWheel(Vec2 /*canvasPos*/, Vec2 /*amount*/) {}
    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view utf8) = 0;
    /// The app went to the background (true) or came back (false).
    virtual void OnAppPaused(bool paused) = 0;
    /// The window lost (false) or got back (true) the keyboard focus.
    virtual void OnAppFocus(bool /*focused*/) {}
    /// The window was closed: the game quits at the end of this frame.
    virtual void OnWindowClose() = 0;
};

}  // namespace eng
