/*
 * Plays music and sound effects through SDL_mixer, or hands the work to a silent NullAudio when
 * the audio device could not be opened. The constructor settles which of the two it is, and the
 * calls that load, play or stop sound test that flag first. Effects must be loaded with LoadClip
 * before PlayEffect can find them, while PlayMusic loads a track on its first use. Loaded sounds
 * stay in two maps until the destructor frees them. Mute and volume are kept as separate values
 * and combined only when a level is sent to the mixer, so unmuting brings back the earlier volume.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/services/log.h"
#include "platform/services/resources.h"

namespace eng {

namespace {

// Turns a volume of 0 to 1 into the mixer's 0 to 128, clamping first: 0.3 gives 38.4, rounded to
// 38, and 1.5 gives 128.
int MixerVolume(float volume, bool muted)
{
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlAudio::Impl {
    // In the initialiser list effectPlayers is the parameter, so the fallback receives the count
    // as passed, while the member is at least 0.
    Impl(const Resources& resources, int effectPlayers)
        : resources(resources), effectPlayers(std::max(0, effectPlayers)), fallback(effectPlayers, &resources)
    {
    }

    const Resources& resources;
    int effectPlayers;
    NullAudio fallback;
    bool open = false;
    // The maps own the mixer objects behind their raw pointers. std::less<> lets find take a
    // string_view without building a string.
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::map<std::string, Mix_Music*, std::less<>> tracks;
    bool musicMuted = false;
    bool sfxMuted = false;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    std::optional<std::filesystem::path> ClipFile(std::string_view name) const
    {
        if (name.empty()) {
            return std::nullopt;
        }
        return resources.FindWithExtensions("Sound/" + std::string(name), {".wav", ".ogg"});
    }

    void ApplyMusicVolume() { Mix_VolumeMusic(MixerVolume(musicVolume, musicMuted)); }
    // Channel -1 means every channel allocated at that moment.
    void ApplySfxVolume() { Mix_Volume(-1, MixerVolume(sfxVolume, sfxMuted)); }
};

SdlAudio::SdlAudio(const Resources& resources, int effectPlayers)
    : impl(std::make_unique<Impl>(resources, effectPlayers))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("sound is off: the audio system could not start ({})", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log("sound is off: no audio device could be opened ({})", Mix_GetError());
        // The destructor does nothing when open is false, so whatever was started has to be undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Makes channels 0 to effectPlayers - 1, so a player number is used directly as a channel
    // number. This comes before ApplySfxVolume, which only reaches existing channels.
    Mix_AllocateChannels(impl->effectPlayers);
    impl->open = true;
    impl->ApplyMusicVolume();
    impl->ApplySfxVolume();
}

SdlAudio::~SdlAudio()
{
    if (!impl->open) {
        return;
    }
    // Playback stops first, then the sounds are freed while the mixer is still open; closing the
    // device comes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : impl->chunks) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [name, track] : impl->tracks) {
        Mix_FreeMusic(track);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::IsOpen() const { return impl->open; }

bool SdlAudio::LoadClip(std::string_view name)
{
    if (!impl->open) {
        return impl->fallback.LoadClip(name);
    }
    // A clip already in the map is not read from disk again.
    if (HasClip(name)) {
        return true;
    }
    const auto file = impl->ClipFile(name);
    if (!file) {
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (chunk == nullptr) {
        Log("the sound {} could not be loaded: {}", name, Mix_GetError());
        return false;
    }
    impl->chunks.emplace(std::string(name), chunk);
    return true;
}

bool SdlAudio::HasClip(std::string_view name) const
{
    return impl->open ? impl->chunks.find(name) != impl->chunks.end() : impl->fallback.HasClip(name);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop)
{
    if (!impl->open) {
        impl->fallback.PlayMusic(name, loop);
        return;
    }
    // A track that is missing or fails to load returns before Mix_PlayMusic, so music already
    // playing goes on.
    auto found = impl->tracks.find(name);
    if (found == impl->tracks.end()) {
        const auto file = impl->ClipFile(name);
        if (!file) {
            return;
        }
        Mix_Music* track = Mix_LoadMUS(file->c_str());
        if (track == nullptr) {
            Log("the music {} could not be loaded: {}", name, Mix_GetError());
            return;
        }
        found = impl->tracks.emplace(std::string(name), track).first;
    }
    // Mixer loops: -1 repeats forever, 1 plays once.
    if (Mix_PlayMusic(found->second, loop ? -1 : 1) != 0) {
        Log("the music {} could not be played: {}", name, Mix_GetError());
    }
    impl->ApplyMusicVolume();
}

void SdlAudio::StopMusic()
{
    if (!impl->open) {
        impl->fallback.StopMusic();
        return;
    }
    Mix_HaltMusic();
}

bool SdlAudio::IsMusicPlaying() const
{
    return impl->open ? Mix_PlayingMusic() != 0 : impl->fallback.IsMusicPlaying();
}

int SdlAudio::EffectPlayerCount() const { return impl->effectPlayers; }

bool SdlAudio::IsEffectPlaying(int player) const
{
    if (!impl->open) {
        return impl->fallback.IsEffectPlaying(player);
    }
    // The range test must come first, since Mix_Playing(-1) would count all channels.
    return player >= 0 && player < impl->effectPlayers && Mix_Playing(player) != 0;
}

bool SdlAudio::PlayEffect(int player, std::string_view name)
{
    if (!impl->open) {
        return impl->fallback.PlayEffect(player, name);
    }
    // A player of -1 would make the mixer pick a free channel by itself.
    if (player < 0 || player >= impl->effectPlayers) {
        return false;
    }
    const auto found = impl->chunks.find(name);
    if (found == impl->chunks.end()) {
        return false;
    }
    // Zero extra loops plays the clip once, replacing whatever this channel was playing.
    if (Mix_PlayChannel(player, found->second, 0) < 0) {
        Log("the sound {} could not be played: {}", name, Mix_GetError());
        return false;
    }
    Mix_Volume(player, MixerVolume(impl->sfxVolume, impl->sfxMuted));
    return true;
}

void SdlAudio::StopEffect(int player)
{
    if (!impl->open) {
        impl->fallback.StopEffect(player);
        return;
    }
    // Without the lower bound, -1 would halt every effect.
    if (player >= 0 && player < impl->effectPlayers) {
        Mix_HaltChannel(player);
    }
}

void SdlAudio::SetMusicMute(bool muted)
{
    impl->musicMuted = muted;
    impl->fallback.SetMusicMute(muted);
    if (impl->open) {
        impl->ApplyMusicVolume();
    }
}

void SdlAudio::SetSfxMute(bool muted)
{
    impl->sfxMuted = muted;
    impl->fallback.SetSfxMute(muted);
    if (impl->open) {
        impl->ApplySfxVolume();
    }
}

bool SdlAudio::IsMusicMuted() const { return impl->musicMuted; }
bool SdlAudio::IsSfxMuted() const { return impl->sfxMuted; }

void SdlAudio::SetMusicVolume(float volume)
{
    // The value is read back from the fallback, so both modes report the same volume for the same
    // input.
    impl->fallback.SetMusicVolume(volume);
    impl->musicVolume = impl->fallback.MusicVolume();
    if (impl->open) {
        impl->ApplyMusicVolume();
    }
}

void SdlAudio::SetSfxVolume(float volume)
{
    impl->fallback.SetSfxVolume(volume);
    impl->sfxVolume = impl->fallback.SfxVolume();
    if (impl->open) {
        impl->ApplySfxVolume();
    }
}

float SdlAudio::MusicVolume() const { return impl->musicVolume; }
float SdlAudio::SfxVolume() const { return impl->sfxVolume; }

void SdlAudio::Update(float deltaSeconds)
{
    // Only the fallback needs the frame time; SDL_mixer advances playback on its own.
    if (!impl->open) {
        impl->fallback.Update(deltaSeconds);
    }
}

} // namespace eng
