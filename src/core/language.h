#pragma once
// The player's language: Korean (the game's own texts) or English, read from
// "Lang/<code>.po" under the assets. Stored in the preferences ("Language") only
// when the player chooses one in the options; a start with --lang uses that one for
// the session without storing it.
//
// A catalogue that cannot be read is no reason to stop a game: its fault goes to
// log.txt with the file's line, and the texts stay Korean.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/catalogue.h"

namespace bs::language {

struct Choice {
    std::string_view code;
    std::string_view name;  ///< in its own language, as the options show it
};
/// The languages the options offer, in their order.
const std::vector<Choice>& Choices();
/// True for a code in Choices().
bool Known(std::string_view code);

/// Reads the catalogue of `code` from the assets; null with `*error` set when it is
/// missing or broken.
std::shared_ptr<const eng::Catalogue> LoadCatalogue(std::string_view code, std::string* error);

/// Puts `code` in use at once (every shown label takes its text again). False, and
/// Korean in use, when its catalogue could not be read (logged).
bool Use(std::string_view code);
/// The stored choice ("ko" when none).
std::string Stored();
/// Stores the choice, saves the preferences and puts it in use.
bool Choose(std::string_view code);
/// At start: `forced` (from --lang) when given, else the stored choice.
void ApplyAtStart(std::string_view forced);

}  // namespace bs::language
