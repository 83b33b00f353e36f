#pragma once

#include <memory>

#include "platform/services/audio.h"

namespace eng {

class Resources;

// Sound through SDL_mixer: clips are Sound/<name>.wav or .ogg under the assets
// folder; each effect player is one mixer channel. When the audio device cannot be
// opened (no sound card, SDL_AUDIODRIVER=dummy failing, ...) one line is logged and
// every call behaves as NullAudio does, so the game runs the same without sound.
class SdlAudio : public IAudio {
public:
    // `resources` must outlive this object. Opens the audio device.
    explicit SdlAudio(const Resources& resources, int effectPlayers = NullAudio::kDefaultEffectPlayers);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when the audio device is open (false: the silent fallback is in use).
    bool IsOpen() const;

    bool LoadClip(std::string_view name) override;
    bool HasClip(std::string_view name) const override;
    void PlayMusic(std::string_view name, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    int EffectPlayerCount() const override;
    bool IsEffectPlaying(int player) const override;
    bool PlayEffect(int player, std::string_view name) override;
    void StopEffect(int player) override;
    void SetMusicMute(bool muted) override;
    void SetSfxMute(bool muted) override;
    bool IsMusicMuted() const override;
    bool IsSfxMuted() const override;
    void SetMusicVolume(float volume) override;
    void SetSfxVolume(float volume) override;
    float MusicVolume() const override;
    float SfxVolume() const override;
    void Update(float deltaSeconds) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace eng
