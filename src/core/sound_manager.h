#pragma once
// Music and sound effects by name, through the engine's audio service: one music
// player and a fixed set of effect players. An effect takes the first player that
// is not playing; with all of them busy it is dropped, never queued, so a burst of
// taps cannot pile up sounds that play late.
//
// Every scene that needs sound builds a SoundManager: it loads the clips and starts
// the music. Mute state, the music and the effect players live in the audio
// service, so they carry over from scene to scene, and an effect (Sfx) needs no
// manager at all: it is played straight through the service.

#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace eng {
class IAudio;
}

namespace bs {

struct Sound {
    std::string_view soundName;
    std::string_view clip;  ///< the audio service's clip name (Sound/<clip>.wav)
};

class SoundManager : public eng::Component {
public:
    static constexpr float kMusicVolume = 0.65f;

    /// The music track.
    static constexpr Sound kMusic{"MainBGM", "MainBGM"};
    /// Every effect the game plays.
    static constexpr std::array<Sound, 12> kEffects{{
        {"UIButton", "UIButton"},     {"OpenBag", "OpenBag"},   {"GetReward", "GetReward"},
        {"GetGold", "GetGold"},       {"VisitGuest", "VisitGuest"}, {"SetBurn", "SetBurn"},
        {"RotatePen", "RotatePen"},   {"Grilled", "Grilled"},   {"TouchBurn", "TouchBurn"},
        {"Treasure", "Treasure"},     {"Lighting", "Lighting"},   {"Ready", "Ready"},
    }};

    void PlaySFX(std::string_view soundName);
    void PlayBGM(std::string_view soundName);
    void MuteBGM(bool muted);
    void MuteSFX(bool muted);

    void Awake() override;

private:
    static eng::IAudio* Audio();
    std::string loadedBgm_;  ///< the track in the music player ("" before PlayBGM)
};

/// Plays one of the game's effects (SoundManager::kEffects' names) on the first
/// free effect player of the audio service; an unknown name, an unloaded clip or all
/// players busy play nothing.
void Sfx(std::string_view soundName);

}  // namespace bs
