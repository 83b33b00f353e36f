#pragma once
// The language the game's texts are shown in. Korean is the game's own: its texts
// are shown as written and no catalogue is asked. Another language brings its
// catalogue (catalogue.h), and every text that reaches the screen is looked up in
// it where it is shown (a label's text, the simulator's chart); a text it lacks
// stays Korean.
//
// Switching bumps Version(): a label remembers the text it was given and takes its
// translation again at its next layout, so every shown text changes at once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/catalogue.h"

namespace eng::language {

inline constexpr std::string_view kKorean = "ko";

/// Shows the texts in `code` with its catalogue; Korean (or no catalogue) shows
/// them as written.
void Use(std::string_view code, std::shared_ptr<const Catalogue> catalogue);
/// The language in force: "ko" unless another was put in use.
const std::string& Code();
/// True while the texts are shown as written.
bool Korean();
/// Changes each time another language is put in use.
uint64_t Version();
/// True when the language in force writes in Latin letters (the renderer picks its
/// Latin font for the lines that have no Hangul).
bool Latin();

/// The text as the player reads it in the language in force: `korean` itself in
/// Korean or when the catalogue has no entry for it.
std::string Text(std::string_view korean);
std::string Text(std::string_view context, std::string_view korean);

}  // namespace eng::language
