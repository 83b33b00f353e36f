// The settings reader: the input is laid over the shipped defaults as a player's
// settings file would be. It is accepted or refused with a one-line message naming
// the file; when accepted, every setting the game reads lies in its documented
// range, and the generic getters give a value (or the default) for every key.

#include <cmath>

#include "fuzz_support.h"
#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace {

bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

BS_FUZZ_TARGET(settings) {
    static eng::Logger quiet{{}, false};
    static const eng::ScopedServices installed([] {
        eng::Services s;
        s.log = &quiet;
        return s;
    }());
    static const std::string defaults =
        fuzz::ReadBytes(std::filesystem::path(BS_SOURCE_ASSETS_DIR) / eng::Settings::kFileName);

    eng::Settings settings;
    std::string error;
    BS_FUZZ_CHECK(settings.MergeText(defaults, "settings.json", &error), error);
    const nlohmann::json before = settings.Values();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!settings.MergeText(text, "user/settings.json", &error)) {
        BS_FUZZ_CHECK(error.rfind("user/settings.json: ", 0) == 0, error);
        BS_FUZZ_CHECK(error.find('\n') == std::string::npos, error);
        BS_FUZZ_CHECK(settings.Values() == before, "a refused file changes nothing");
        return 0;
    }
    BS_FUZZ_CHECK(Within(settings.WindowScale(), 0.1f, 4.f), std::to_string(settings.WindowScale()));
    BS_FUZZ_CHECK(Within(settings.MusicVolume(), 0.f, 1.f), std::to_string(settings.MusicVolume()));
    BS_FUZZ_CHECK(Within(settings.SfxVolume(), 0.f, 1.f), std::to_string(settings.SfxVolume()));
    BS_FUZZ_CHECK(Within(settings.AdSeconds(), 0.f, 60.f), std::to_string(settings.AdSeconds()));
    (void)settings.AdPrimaryMode();
    (void)settings.AdFallbackMode();
    (void)settings.VersionUrl();
    (void)settings.StoreUrl();
    (void)settings.AdPrimaryId();
    (void)settings.AdFallbackId();
    (void)settings.CouponCode();
    (void)settings.FontFile();
    for (const auto& [key, value] : settings.Values().items()) {
        BS_FUZZ_CHECK(settings.Has(key), key);
        (void)settings.GetString(key);
        (void)settings.GetFloat(key);
        (void)settings.GetInt(key);
        (void)settings.GetBool(key);
    }
    return 0;
}
