#pragma once
// Music and sound effects by name, through the engine's audio service: one music
// player and a fixed set of effect players. An effect takes the first player that
// is not playing; with all of them busy it is dropped, never queued, so a burst of
// taps cannot pile up sounds that play late.
//
// There is one SoundManager for the app: every scene that needs sound builds one,
// and a second one while the first still lives removes itself. Mute state and the
// music live in the audio service, so they carry over from scene to scene.

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace eng {
class IAudio;
}

namespace bs {

struct Sound {
    std::string soundName;
    std::string clip;  ///< the audio service's clip name (Sound/<clip>.wav)
};

class SoundManager : public eng::Component {
public:
    static SoundManager* instance;

    static constexpr float kMusicVolume = 0.65f;

    /// Music tracks; only the first is ever loaded.
    std::vector<Sound> bgmSounds{{"MainBGM", "MainBGM"}};
    /// Every effect the game plays.
    std::vector<Sound> sfxSounds{
        {"UIButton", "UIButton"},     {"OpenBag", "OpenBag"},   {"GetReward", "GetReward"},
        {"GetGold", "GetGold"},       {"VisitGuest", "VisitGuest"}, {"SetBurn", "SetBurn"},
        {"RotatePen", "RotatePen"},   {"Grilled", "Grilled"},   {"TouchBurn", "TouchBurn"},
        {"Treasure", "Treasure"},     {"Lighting", "Lighting"},   {"Ready", "Ready"},
    };

    void PlaySFX(std::string_view soundName);
    void PlayBGM(std::string_view soundName);
    void MuteBGM(bool muted);
    void MuteSFX(bool muted);

    void Awake() override;
    void OnDestroy() override;

private:
    static eng::IAudio* Audio();
    std::string loadedBgm_;  ///< the track in the music player ("" before PlayBGM)
};

/// Plays an effect through the scene's sound manager; nothing when there is none.
void Sfx(std::string_view soundName);

}  // namespace bs
