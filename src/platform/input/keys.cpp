/*
 * Three lookups around the Key enum: key to name, name to key, and key to the edit it makes in a
 * text field. The first two share one table indexed by the enum's value, so they cannot disagree.
 */
#include "platform/input/keys.h"

#include <array>

namespace eng {

namespace {

// Entries stand in the order of Key: Digit0 is 25 in the enum, and "0" is entry 25 here. A key
// inserted in the enum needs its name at the same place, or later keys take their neighbours'
// names.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "escape", "back", "enter", "tab", "space", "backspace", "delete",
    "left", "right", "up", "down", "home", "end",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "pad-a", "pad-b", "pad-x", "pad-y", "pad-start", "pad-back",
    "pad-up", "pad-down", "pad-left", "pad-right", "pad-lb", "pad-rb",
};

}  // namespace

// Key::Count equals the table's size and so gives an empty view.
std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

// Up, Down, Tab and Back have no edit; Back differs from Escape here.
std::optional<EditKey> EditKeyOf(Key key) {
    switch (key) {
        case Key::Backspace: return EditKey::Backspace;
        case Key::Delete: return EditKey::Delete;
        case Key::Left: return EditKey::Left;
        case Key::Right: return EditKey::Right;
        case Key::Home: return EditKey::Home;
        case Key::End: return EditKey::End;
        case Key::Enter: return EditKey::Enter;
        case Key::Escape: return EditKey::Escape;
        default: return std::nullopt;
    }
}

}  // namespace eng
