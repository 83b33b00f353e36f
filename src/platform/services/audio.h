#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;

// Sound by clip name ("UIButton", "MainBGM"): one music player and a fixed set of
// effect players, each playing one clip at a time. Choosing a free effect player
// is the caller's rule (the game's sound manager picks the first one not playing).
// Unknown clips and bad player numbers are ignored, never fatal.
class IAudio {
public:
    virtual ~IAudio() = default;

    // Makes the clip `name` ready to play (Sound/<name>.wav or .ogg). Returns false
    // when there is no such clip. Loading twice is harmless.
    virtual bool LoadClip(std::string_view name) = 0;
    // True when the clip was loaded.
    virtual bool HasClip(std::string_view name) const = 0;

    // Starts the clip `name` on the music player, replacing what it played. Loads
    // it when needed; an unknown clip leaves the music player as it was.
    virtual void PlayMusic(std::string_view name, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    // True while the music player plays, muted or not.
    virtual bool IsMusicPlaying() const = 0;

    // The number of effect players; players are numbered 0 to count - 1.
    virtual int EffectPlayerCount() const = 0;
    // True while player `player` plays a clip, muted or not.
    virtual bool IsEffectPlaying(int player) const = 0;
    // Plays a loaded clip on player `player`, cutting off what it played. Returns
    // false (and plays nothing) for an unloaded clip or a bad player number.
    virtual bool PlayEffect(int player, std::string_view name) = 0;
    virtual void StopEffect(int player) = 0;

    // Muting silences at once without stopping: a muted clip still counts as
    // playing, and unmuting makes it heard again.
    virtual void SetMusicMute(bool muted) = 0;
    virtual void SetSfxMute(bool muted) = 0;
    virtual bool IsMusicMuted() const = 0;
    virtual bool IsSfxMuted() const = 0;
    // Volumes from 0 to 1 (clamped).
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual float SfxVolume() const = 0;

    // Called once a frame with the frame's seconds. Devices that play by
    // themselves ignore it; the silent player uses it to let clips end.
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
};

// Plays nothing but keeps the state a real player would have, so headless runs and
// tests see the same rules: a clip occupies its effect player for the clip's
// length (default 0.5 s, settable), measured by the seconds passed to Update().
class NullAudio : public IAudio {
public:
    static constexpr float kDefaultClipSeconds = 0.5f;
    static constexpr int kDefaultEffectPlayers = 8;

    // With `resources`, LoadClip accepts only clips whose file exists (as the real
    // player would); without, it accepts any name.
    explicit NullAudio(int effectPlayers = kDefaultEffectPlayers, const Resources* resources = nullptr);

    bool LoadClip(std::string_view name) override;
    bool HasClip(std::string_view name) const override;
    void PlayMusic(std::string_view name, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    int EffectPlayerCount() const override { return static_cast<int>(players.size()); }
    bool IsEffectPlaying(int player) const override;
    bool PlayEffect(int player, std::string_view name) override;
    void StopEffect(int player) override;
    void SetMusicMute(bool muted) override { musicMuted = muted; }
    void SetSfxMute(bool muted) override { sfxMuted = muted; }
    bool IsMusicMuted() const override { return musicMuted; }
    bool IsSfxMuted() const override { return sfxMuted; }
    void SetMusicVolume(float volume) override;
    void SetSfxVolume(float volume) override;
    float MusicVolume() const override { return musicVolume; }
    float SfxVolume() const override { return sfxVolume; }
    void Update(float deltaSeconds) override;

    // Sets how long the clip `name` lasts (it does not load it).
    void SetClipSeconds(std::string_view name, float seconds);

    // What tests read back.
    struct PlayedEffect {
        int player;
        std::string clip;
    };
    // The effects started lately, oldest first: the last kKeptEffects of them, so a
    // game left running on this stand-in (a machine with no audio device) does not
    // keep every sound it ever played.
    static constexpr std::size_t kKeptEffects = 256;
    const std::deque<PlayedEffect>& EffectHistory() const { return history; }
    // How many effects were started in all; the first of EffectHistory() is number
    // EffectsStarted() - EffectHistory().size().
    std::size_t EffectsStarted() const { return started; }
    // The clip player `player` plays, or "" when idle.
    std::string EffectClip(int player) const;
    // The music clip playing (or paused by mute), "" when stopped.
    const std::string& MusicClip() const { return music.clip; }
    // Seconds the current music has played.
    float MusicSeconds() const { return music.elapsed; }

private:
    struct Player {
        std::string clip;
        float elapsed = 0.0f;
        float length = 0.0f;
        bool loop = false;
        bool playing = false;
    };

    float ClipSeconds(std::string_view name) const;

    const Resources* resources;
    std::map<std::string, float, std::less<>> clips; // loaded clip -> length
    std::map<std::string, float, std::less<>> lengths; // lengths set ahead of loading
    std::vector<Player> players;
    Player music;
    std::deque<PlayedEffect> history;
    std::size_t started = 0;
    bool musicMuted = false;
    bool sfxMuted = false;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
};

} // namespace eng
