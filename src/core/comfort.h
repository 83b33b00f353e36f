#pragma once
// The comfort and accessibility choices, stored in the preferences (1 on, 0 off):
// the automatic pause when the window loses the focus, the "ready" chime when a
// pastry reaches its best window, and larger UI text. Readers ask here each time
// (the options may flip them at any moment); the setters store, save and apply.
// Without a preferences service every choice reads as its default.

#include <string_view>

namespace bs::comfort {

/// How much larger the larger text is.
inline constexpr float kLargeTextScale = 1.25f;

/// The pause pop-up opens by itself when the window loses the focus mid-day (default on).
bool AutoPause();
/// A chime when a pastry reaches its best window (default on).
bool ReadyChime();
/// Larger UI text (default off).
bool LargeText();

void SetAutoPause(bool on);
void SetReadyChime(bool on);
/// Stores the choice and gives every label its text scale at once.
void SetLargeText(bool on);

/// The stored text size applied to every label (at start-up).
void ApplyTextScale();
/// What a choice means when it is switched: the options screen calls it after
/// storing the key itself. Text size applies at once; the others are read when used.
void Apply(std::string_view key, bool on);

}  // namespace bs::comfort
