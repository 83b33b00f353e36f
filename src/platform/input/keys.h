#pragma once
// The keys of a desktop keyboard the game can bind, by the names scripts and
// recordings use ("escape", "f11", "space", "a", "1"). The window turns its key
// presses into these and the engine routes them (Engine::PressKey), so a script's
// `key` step and a real key take the same path.

#include <optional>
#include <string_view>

#include "platform/input/text_input.h"

namespace eng {

enum class Key {
    Escape, Back, Enter, Tab, Space, Backspace, Delete,
    Left, Right, Up, Down, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // A game controller's buttons (the left stick arrives as the d-pad).
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadUp, PadDown, PadLeft, PadRight, PadLeftShoulder, PadRightShoulder,
    Count
};

/// The key's name: "escape", "back" (the phone's Back key), "enter", "tab",
/// "space", "backspace", "delete", arrows "left" "right" "up" "down", "home",
/// "end", "f1" .. "f12", "0" .. "9", "a" .. "z", and a controller's "pad-a",
/// "pad-b", "pad-x", "pad-y", "pad-start", "pad-back", "pad-up", "pad-down",
/// "pad-left", "pad-right", "pad-lb", "pad-rb".
std::string_view KeyName(Key key);
/// The key with that name (lower case as KeyName gives it); no value otherwise.
std::optional<Key> KeyFromName(std::string_view name);
/// A game controller's button, not a keyboard's key.
constexpr bool IsPadKey(Key key) { return key >= Key::PadA && key < Key::Count; }
/// What the key does in a focused text field, when it edits there.
std::optional<EditKey> EditKeyOf(Key key);

}  // namespace eng
