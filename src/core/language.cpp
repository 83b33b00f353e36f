/*
 * Turns a language code into the texts in use: the code's catalogue is read through the resources
 * service, parsed and handed to eng::language. Korean goes in without a catalogue, so it is what
 * an unknown code or a failed load falls back to. Choose and ApplyAtStart both end in Use, but
 * only Choose writes the preferences.
 */
#include "core/language.h"

#include <fmt/format.h>

#include "core/pref_keys.h"
#include "platform/services/language.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace bs::language {

const std::vector<Choice>& Choices() {
    static const std::vector<Choice> choices{{"ko", "한국어"}, {"en", "English"}};
    return choices;
}

bool Known(std::string_view code) {
    for (const Choice& c : Choices())
        if (c.code == code) return true;
    return false;
}

std::shared_ptr<const eng::Catalogue> LoadCatalogue(std::string_view code, std::string* error) {
    const std::string path = fmt::format("Lang/{}.po", code);
    const eng::Resources* res = eng::GetServices().resources;
    std::string why;
    std::optional<std::string> text = res ? res->LoadText(path, &why) : std::nullopt;
    if (!text) {
        // With no resources service nothing fills `why`, so the message reads "Lang/en.po: the
        // file is missing" for "en".
        if (error) *error = fmt::format("{}: {}", path, why.empty() ? "the file is missing" : why);
        return nullptr;
    }
    auto cat = std::make_shared<eng::Catalogue>();
    if (!cat->Parse(*text, &why)) {
        if (error) *error = fmt::format("{} {}", path, why);
        return nullptr;
    }
    return cat;
}

bool Use(std::string_view code) {
    // An unknown code also ends in Korean but reports failure: Use("xx") returns false, Use("ko")
    // true.
    if (code == eng::language::kKorean || !Known(code)) {
        if (!eng::language::Korean() || eng::language::Code() != eng::language::kKorean)
            eng::language::Use(eng::language::kKorean, nullptr);
        return code == eng::language::kKorean;
    }
    std::string error;
    std::shared_ptr<const eng::Catalogue> cat = LoadCatalogue(code, &error);
    if (!cat) {
        eng::Log("the {} texts could not be read ({}); the game stays in Korean", code, error);
        eng::language::Use(eng::language::kKorean, nullptr);
        return false;
    }
    eng::language::Use(code, std::move(cat));
    return true;
}

std::string Stored() {
    const eng::IPrefs* p = eng::GetServices().prefs;
    std::string code = p ? p->GetString(PrefKey::Language, eng::language::kKorean) : std::string(eng::language::kKorean);
    // A stored code outside Choices() reads as Korean; the preference itself is not rewritten.
    return Known(code) ? code : std::string(eng::language::kKorean);
}

bool Choose(std::string_view code) {
    if (eng::IPrefs* p = eng::GetServices().prefs) {
        // Saved before the catalogue is tried, so a choice whose load fails stays stored and the
        // next unforced start tries it again.
        p->SetString(PrefKey::Language, code);
        p->Save();
    }
    return Use(code);
}

void ApplyAtStart(std::string_view forced) {
    const std::string code = forced.empty() ? Stored() : std::string(forced);
    Use(code);
}

}  // namespace bs::language
