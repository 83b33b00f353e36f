/*
 * Looks sound names up in the manager's constant tables and passes the clips to the audio service.
 * Where no service is registered, every call quietly does nothing.
 */
#include "core/sound_manager.h"

#include "platform/node.h"
#include "platform/services/audio.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace bs {

eng::IAudio* SoundManager::Audio() { return eng::GetServices().audio; }

void SoundManager::Awake() {
    if (eng::IAudio* a = Audio()) {
        for (const Sound& s : kEffects) a->LoadClip(s.clip);
        a->LoadClip(kMusic.clip);
    }
}

void SoundManager::PlaySFX(std::string_view soundName) { Sfx(soundName); }

void SoundManager::PlayBGM(std::string_view soundName) {
    eng::IAudio* a = Audio();
    if (!a) return;
    // An unknown name leaves loadedBgm_ alone, so the call replays the earlier track, or plays
    // nothing if there was none.
    if (soundName == kMusic.soundName) loadedBgm_ = kMusic.clip;
    if (loadedBgm_.empty()) return;
    float settingsVolume = 1.f;
    if (eng::Settings* s = eng::GetServices().settings) settingsVolume = s->MusicVolume();
    // The player's setting scales the game's own level: a setting of 0.5 gives 0.65 * 0.5 = 0.325.
    // It is read when the music starts.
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
    eng::IAudio* a = eng::GetServices().audio;
    if (!a) return;
    const Sound* sound = nullptr;
    for (const Sound& s : SoundManager::kEffects)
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

}  // namespace bs
