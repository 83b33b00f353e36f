/*
 * Turns one download of the published version text into the new-version pop-up, the patch notes or
 * nothing. Start sends the request, OnDownload judges the answer and Present acts on it, but only
 * once the answer is in and the intro has ended. Whichever of the two comes first leaves its mark
 * (pending_ or introDone_), and the later one calls Present. Closing the patch notes with the
 * toggle on stores today's date in the prefs, which CheckVersion compares before it opens them
 * again.
 */
#include "frontend/version_checker.h"

#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/ui_util.h"
#include "frontend/patch_notes.h"
#include "frontend/reading_gate.h"
#include "frontend/version_check.h"
#include "platform/node.h"
#include "platform/services/clock.h"
#include "platform/services/http.h"
#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/services/system.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace bs {

namespace {

eng::LocalDateTime Today() {
    if (eng::IClock* c = eng::GetServices().clock) return c->Now();
    return eng::SystemClock().Now();
}

}  // namespace

void VersionChecker::Awake() {
    const eng::Services& s = eng::GetServices();
    CurVersion = s.system ? s.system->Version() : std::string(eng::AppVersion());
    if (s.settings) {
        URL = s.settings->VersionUrl();
        storeUrl = s.settings->StoreUrl();
    }
    if (dropDown) {
        dropDown->ClearOptions();
        dropDown->AddOptions(patch::Options(CurVersion));
        dropDown->RefreshShownValue();
        dropDown->onValueChanged.AddListener([this](int v) { SetPatchText(v); });
    }
}

void VersionChecker::Start() {
    eng::IHttp* http = eng::GetServices().http;
    if (URL.empty() || !http) {
        // Nothing to ask: this is the version the player has.
        VersionCheck current;
        // Parked in pending_ like an early download, so the patch notes still wait for
        // IntroFinished. `latest` stays empty because nothing was read.
        current.verdict = VersionVerdict::Current;
        pending_ = current;
        return;
    }
    waiting_ = true;
    // The callback holds only a weak handle. OnDestroy drops the one strong pointer, so a late
    // answer fails to lock and is ignored; a captured `this` would dangle there.
    std::weak_ptr<VersionChecker*> alive = self_;
    http->Get(URL, kTimeoutSeconds, [alive](const eng::HttpResult& r) {
        if (auto self = alive.lock()) (*self)->OnDownload(r);
    });
}

void VersionChecker::OnDestroy() { self_.reset(); }

void VersionChecker::OnDownload(const eng::HttpResult& result) {
    // Cleared before the listening test, so WaitingForAnswer turns false for a dropped answer too.
    waiting_ = false;
    if (!listening_) return;
    VersionCheck check = JudgeVersion(CurVersion, result);
    if (check.verdict == VersionVerdict::Unknown) {
        eng::Log("version check: {}; the title goes on", check.why);
        return;
    }
    if (introDone_) Present(check);
    else pending_ = check;
}

void VersionChecker::IntroFinished() {
    introDone_ = true;
    if (!pending_ || !listening_) return;
    // Copied out before the reset, because Present takes a reference and the pending value is gone
    // by then. The reset also keeps a second IntroFinished from showing the same answer twice.
    VersionCheck check = *pending_;
    pending_.reset();
    Present(check);
}

void VersionChecker::Present(const VersionCheck& check) {
    switch (check.verdict) {
        case VersionVerdict::UpdateAvailable:
            latestVersion = check.latest;
            ShowUpdateAvailable();
            break;
        case VersionVerdict::Current:
            latestVersion = check.latest;
            Show(newVersionAvailable, false);
            Show(back, false);
            CheckVersion();
            break;
        case VersionVerdict::Unknown:
            break;
    }
}

void VersionChecker::ShowUpdateAvailable() {
    Show(back, true);
    Show(newVersionAvailable, true);
    if (newVersionAvailable) {
        SetNodeText(newVersionAvailable->Find("CurText"), "현재 앱 버전 : " + CurVersion);
        SetNodeText(newVersionAvailable->Find("NowText"), "업데이트 버전 : " + latestVersion);
    }
}

// A tick on 3 May stores month 5 and day 3: that day both match and the notes stay closed, on 4
// May the day differs and they open. Deleting DontSee alone is enough to lift the block, since the
// outer test wants both keys.
void VersionChecker::CheckVersion() {
    eng::IPrefs* p = eng::GetServices().prefs;
    if (p && p->HasKey(PrefKey::DontSee) && p->HasKey(PrefKey::DontMon)) {
        eng::LocalDateTime today = Today();
        if (p->GetInt(PrefKey::DontMon) == today.month && p->GetInt(PrefKey::DontDay) == today.day) {
            IsCheck = true;
        } else {
            IsCheck = false;
            p->DeleteKey(PrefKey::DontSee);
        }
    }
    if (IsCheck) return;
    Show(patchBack, true);
    Show(newVersionPatchPopUp, true);
    if (dontSeeToggle) dontSeeToggle->SetIsOnWithoutNotify(false);
    // Set silently, so the listener from Awake does not run; SetPatchText(0) then fills the text
    // directly, even when the drop-down already stood at 0.
    if (dropDown) dropDown->SetValueWithoutNotify(0);
    SetPatchText(0);
}

void VersionChecker::SetPatchText(int value) {
    std::optional<std::string> text = patch::Text(value, CurVersion);
    if (!text || !patchText) return;
    patchText->SetText(*text);
    // Told after SetText, so the gate deals with the new text. A value without notes returns
    // earlier and leaves the gate alone.
    if (gate) gate->TextChanged();
}

void VersionChecker::OkBtnDownEvent() {
    if (dontSeeToggle && dontSeeToggle->IsOn()) {
        if (eng::IPrefs* p = eng::GetServices().prefs) {
            eng::LocalDateTime today = Today();
            p->SetInt(PrefKey::DontSee, 1);
            p->SetInt(PrefKey::DontMon, today.month);
            p->SetInt(PrefKey::DontDay, today.day);
            p->Save();
        }
    }
    Show(newVersionPatchPopUp, false);
    Show(patchBack, false);
    Sfx("UIButton");
}

void VersionChecker::LaterBtnDown() {
    Show(newVersionAvailable, false);
    Show(back, false);
    Sfx("UIButton");
}

bool VersionChecker::OpenURL(const std::string& url) {
    eng::ISystem* system = eng::GetServices().system;
    Sfx("UIButton");
    // False also when there is no system service; the click sounds either way.
    return system && system->OpenUrl(url);
}

}  // namespace bs
