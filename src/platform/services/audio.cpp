/*
 * Keeps the playing state of one music player and a fixed set of effect players without making any
 * sound. Clips have to be loaded before an effect can start; music loads its own. Starting a clip
 * copies its length into the player, and Update() then counts the passed seconds until a clip that
 * does not loop reaches that length and frees its player. Lengths set by name are kept apart from
 * the loaded clips, so they may be set before or after loading.
 */
#include "platform/services/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/services/resources.h"

namespace eng {

namespace {

// NaN and both infinities give full volume; std::clamp alone would let a NaN through.
float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

} // namespace

// A negative count becomes zero players, and then PlayEffect() returns false for any number.
NullAudio::NullAudio(int effectPlayers, const Resources* resources)
    : resources(resources), players(static_cast<std::size_t>(std::max(0, effectPlayers)))
{
}

float NullAudio::ClipSeconds(std::string_view name) const
{
    const auto found = lengths.find(name);
    return found != lengths.end() ? found->second : kDefaultClipSeconds;
}

bool NullAudio::LoadClip(std::string_view name)
{
    if (name.empty()) {
        return false;
    }
    if (HasClip(name)) {
        return true;
    }
    if (resources != nullptr && !resources->FindWithExtensions("Sound/" + std::string(name), {".wav", ".ogg"})) {
        return false;
    }
    clips.emplace(std::string(name), ClipSeconds(name));
    return true;
}

bool NullAudio::HasClip(std::string_view name) const { return clips.find(name) != clips.end(); }

void NullAudio::SetClipSeconds(std::string_view name, float seconds)
{
    const float length = std::isfinite(seconds) ? std::max(0.0f, seconds) : kDefaultClipSeconds;
    lengths.insert_or_assign(std::string(name), length);
    // A clip already loaded gets the new length too, but a player already running keeps the length
    // it copied at its start.
    if (auto found = clips.find(name); found != clips.end()) {
        found->second = length;
    }
}

void NullAudio::PlayMusic(std::string_view name, bool loop)
{
    if (!LoadClip(name)) {
        return;
    }
    music = Player{std::string(name), 0.0f, clips.find(name)->second, loop, true};
}

void NullAudio::StopMusic() { music = Player{}; }

bool NullAudio::IsMusicPlaying() const { return music.playing; }

bool NullAudio::IsEffectPlaying(int player) const
{
    return player >= 0 && player < EffectPlayerCount() && players[static_cast<std::size_t>(player)].playing;
}

bool NullAudio::PlayEffect(int player, std::string_view name)
{
    if (player < 0 || player >= EffectPlayerCount()) {
        return false;
    }
    const auto clip = clips.find(name);
    if (clip == clips.end()) {
        return false;
    }
    players[static_cast<std::size_t>(player)] = Player{std::string(name), 0.0f, clip->second, false, true};
    // Dropping the oldest before adding keeps the history at kKeptEffects at most, while `started`
    // goes on counting.
    if (history.size() >= kKeptEffects) {
        history.pop_front();
    }
    history.push_back({player, std::string(name)});
    ++started;
    return true;
}

void NullAudio::StopEffect(int player)
{
    if (player >= 0 && player < EffectPlayerCount()) {
        players[static_cast<std::size_t>(player)] = Player{};
    }
}

std::string NullAudio::EffectClip(int player) const
{
    return IsEffectPlaying(player) ? players[static_cast<std::size_t>(player)].clip : std::string();
}

void NullAudio::SetMusicVolume(float volume) { musicVolume = ClampVolume(volume); }
void NullAudio::SetSfxVolume(float volume) { sfxVolume = ClampVolume(volume); }

void NullAudio::Update(float deltaSeconds)
{
    // A NaN added to `elapsed` would stay there and the clip would never end.
    if (!std::isfinite(deltaSeconds) || deltaSeconds <= 0.0f) {
        return;
    }
    const auto advance = [deltaSeconds](Player& p) {
        if (!p.playing) {
            return;
        }
        p.elapsed += deltaSeconds;
        // With a length of 0.5, two updates of 0.25 end the clip on the second. A looping clip's
        // `elapsed` is not wrapped, so it grows past the length.
        if (!p.loop && p.elapsed >= p.length) {
            p = Player{};
        }
    };
    for (Player& p : players) {
        advance(p);
    }
    advance(music);
}

} // namespace eng
