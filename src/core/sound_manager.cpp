/*
 * Finds a sound's clip by name and hands it to the audio service, which is fetched anew for each
 * request; without a service nothing happens. Awake claims the shared instance and loads the
 * clips, and Sfx is the way in for code that holds no manager.
 */
#include "core/sound_manager.h"

#include "platform/node.h"
#include "platform/services/audio.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace bs {

SoundManager* SoundManager::instance = nullptr;

eng::IAudio* SoundManager::Audio() { return eng::GetServices().audio; }

void SoundManager::Awake() {
    if (instance && instance != this) {
        // The first instance stays, and returning here skips loading the clips again.
        GetNode()->Destroy();
        return;
    }
    instance = this;
    if (eng::IAudio* a = Audio()) {
        for (auto& s : sfxSounds) a->LoadClip(s.clip);
        if (!bgmSounds.empty()) a->LoadClip(bgmSounds[0].clip);
    }
}

void SoundManager::OnDestroy() {
    // A duplicate that removed itself must not clear the pointer to the survivor.
    if (instance == this) instance = nullptr;
}

void SoundManager::PlaySFX(std::string_view soundName) {
    eng::IAudio* a = Audio();
    if (!a) return;
    const Sound* sound = nullptr;
    for (auto& s : sfxSounds)
        if (s.soundName == soundName) {
            sound = &s;
            break;
        }
    if (!sound) return;
    for (int i = 0; i < a->EffectPlayerCount(); ++i) {
        if (!a->IsEffectPlaying(i)) {
            a->PlayEffect(i, sound->clip);
            return;
        }
    }
}

void SoundManager::PlayBGM(std::string_view soundName) {
    eng::IAudio* a = Audio();
    if (!a) return;
    // An unknown name leaves the remembered clip as it is, so that one plays, or nothing before
    // the first match.
    if (!bgmSounds.empty() && soundName == bgmSounds[0].soundName) loadedBgm_ = bgmSounds[0].clip;
    if (loadedBgm_.empty()) return;
    float settingsVolume = 1.f;
    if (eng::Settings* s = eng::GetServices().settings) settingsVolume = s->MusicVolume();
    // A setting of 0.5 gives 0.65 * 0.5 = 0.325.
    a->SetMusicVolume(kMusicVolume * settingsVolume);
    a->PlayMusic(loadedBgm_, true);
}

void SoundManager::MuteBGM(bool muted) {
    if (eng::IAudio* a = Audio()) a->SetMusicMute(muted);
}

void SoundManager::MuteSFX(bool muted) {
    if (eng::IAudio* a = Audio()) a->SetSfxMute(muted);
}

void Sfx(std::string_view soundName) {
    if (SoundManager::instance) SoundManager::instance->PlaySFX(soundName);
}

}  // namespace bs
