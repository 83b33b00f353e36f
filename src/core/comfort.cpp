/*
 * Keeps yes/no choices as 1 or 0 in the preferences: the getters go through Read and the setters
 * through Store, and a change of text size is also pushed to the labels by Apply.
 */
#include "core/comfort.h"

#include "core/pref_keys.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"

namespace bs::comfort {

namespace {

bool Read(std::string_view key, bool defaultOn) {
    const eng::IPrefs* p = eng::GetServices().prefs;
    return p ? p->GetInt(key, defaultOn ? 1 : 0) != 0 : defaultOn;
}

void Store(std::string_view key, bool on) {
    if (eng::IPrefs* p = eng::GetServices().prefs) {
        p->SetInt(key, on ? 1 : 0);
        p->Save();
    }
}

}  // namespace

bool AutoPause() { return Read(PrefKey::AutoPause, true); }
bool ReadyChime() { return Read(PrefKey::ReadyChime, true); }
bool LargeText() { return Read(PrefKey::LargeText, false); }

void SetAutoPause(bool on) { Store(PrefKey::AutoPause, on); }
void SetReadyChime(bool on) { Store(PrefKey::ReadyChime, on); }

void SetLargeText(bool on) {
    Store(PrefKey::LargeText, on);
    // Apply gets the new value directly, so the labels change even when there was no preferences
    // service to store it.
    Apply(PrefKey::LargeText, on);
}

void ApplyTextScale() { Apply(PrefKey::LargeText, LargeText()); }

void Apply(std::string_view key, bool on) {
    if (key == PrefKey::LargeText) eng::Label::SetTextScale(on ? kLargeTextScale : 1.f);
}

}  // namespace bs::comfort
