/*
 * Exercises two implementations of the audio interface: NullAudio, whose clock moves only when a
 * test calls Update, and SdlAudio on top of SDL. The NullAudio tests step time by hand, so which
 * player is busy and when music ends follow from plain sums of seconds. PlayOnFirstFree picks
 * players for them the way the game does. The SDL test runs in real time, on sound files written
 * into a temporary folder.
 */
#include "platform/services/audio.h"

#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/services/resources.h"
#include "services_test_support.h"

namespace eng {
namespace {

using testing::TempDir;

// The game's rule for effects: the first player that is not playing takes the
// clip; with every player busy the effect is dropped.
int PlayOnFirstFree(IAudio& audio, const std::string& clip)
{
    for (int player = 0; player < audio.EffectPlayerCount(); ++player) {
        if (!audio.IsEffectPlaying(player)) {
            // A free player that refuses the clip ends the search with -1; the players after it
            // are not tried. A caller therefore cannot tell an unknown clip from all players being
            // busy.
            return audio.PlayEffect(player, clip) ? player : -1;
        }
    }
    return -1;
}

TEST(NullAudio, EffectsHoldTheirPlayerForTheClipsLength)
{
    NullAudio audio(2);
    audio.SetClipSeconds("GetGold", 1.0f);
    ASSERT_TRUE(audio.LoadClip("GetGold"));
    ASSERT_TRUE(audio.LoadClip("UIButton")); // default length, 0.5 s

    EXPECT_EQ(PlayOnFirstFree(audio, "GetGold"), 0);
    EXPECT_EQ(PlayOnFirstFree(audio, "UIButton"), 1);
    EXPECT_EQ(PlayOnFirstFree(audio, "UIButton"), -1) << "all busy: dropped, not queued";

    audio.Update(0.6f);
    EXPECT_TRUE(audio.IsEffectPlaying(0));
    EXPECT_FALSE(audio.IsEffectPlaying(1));
    EXPECT_EQ(PlayOnFirstFree(audio, "UIButton"), 1);

    audio.Update(0.4f);
    EXPECT_FALSE(audio.IsEffectPlaying(0));
    EXPECT_EQ(audio.EffectClip(1), "UIButton");
    EXPECT_EQ(PlayOnFirstFree(audio, "GetGold"), 0);

    // Five effects were asked for and four started. The dropped one leaves no trace, so index 2 is
    // the restart on player 1 and index 3 the last GetGold.
    ASSERT_EQ(audio.EffectHistory().size(), 4u);
    EXPECT_EQ(audio.EffectHistory()[2].player, 1);
    EXPECT_EQ(audio.EffectHistory()[3].clip, "GetGold");
}

TEST(NullAudio, KeepsOnlyTheRecentEffectsButCountsThemAll)
{
    // A day of play starts hundreds of effects; a window on a machine without an
    // audio device runs on this stand-in for as long as it is open.
    NullAudio audio(1);
    audio.SetClipSeconds("UIButton", 0.0f);
    ASSERT_TRUE(audio.LoadClip("UIButton"));
    ASSERT_TRUE(audio.LoadClip("GetGold"));
    // Enough to fill the history three times over and 5 more, so old entries must have been thrown
    // out many times before the checks.
    const std::size_t total = NullAudio::kKeptEffects * 3 + 5;
    for (std::size_t i = 0; i < total; ++i) {
        // Only the very last effect is a GetGold. It marks the newest entry, so the checks of back
        // and front tell which end of the history was cut.
        ASSERT_TRUE(audio.PlayEffect(0, i + 1 == total ? "GetGold" : "UIButton"));
    }
    EXPECT_EQ(audio.EffectsStarted(), total);
    EXPECT_EQ(audio.EffectHistory().size(), NullAudio::kKeptEffects);
    EXPECT_EQ(audio.EffectHistory().back().clip, "GetGold") << "the newest is kept";
    EXPECT_EQ(audio.EffectHistory().front().clip, "UIButton");
}

TEST(NullAudio, MutingSilencesWithoutFreeingThePlayer)
{
    NullAudio audio(1);
    audio.LoadClip("OpenBag");
    audio.PlayEffect(0, "OpenBag");
    audio.SetSfxMute(true);
    EXPECT_TRUE(audio.IsSfxMuted());
    EXPECT_TRUE(audio.IsEffectPlaying(0));
    // A muted effect still takes up its player for its full length, so muting must not change
    // which effects get dropped.
    EXPECT_EQ(PlayOnFirstFree(audio, "OpenBag"), -1);
}

TEST(NullAudio, UnknownClipsAndPlayersPlayNothing)
{
    NullAudio audio(2);
    audio.LoadClip("UIButton");
    EXPECT_FALSE(audio.PlayEffect(0, "NotLoaded"));
    EXPECT_FALSE(audio.PlayEffect(-1, "UIButton"));
    // Players are numbered from 0, so with two of them 2 is the first number out of range.
    EXPECT_FALSE(audio.PlayEffect(2, "UIButton"));
    EXPECT_FALSE(audio.IsEffectPlaying(7));
    // Stopping a player that does not exist has to be harmless, as nothing is returned to tell the
    // caller.
    audio.StopEffect(7);
    audio.PlayMusic("");
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.EffectHistory().empty());
}

TEST(NullAudio, MusicLoopsUntilStoppedAndCountsItsTime)
{
    NullAudio audio;
    audio.SetClipSeconds("MainBGM", 2.0f);
    audio.PlayMusic("MainBGM", true);
    audio.SetMusicMute(true);
    for (int i = 0; i < 5; ++i) {
        audio.Update(1.0f);
    }
    EXPECT_TRUE(audio.IsMusicPlaying()) << "looping, and muted music still plays";
    // The time runs on across loops: five seconds of a two-second clip count as 5, not as the
    // position within the current loop, which would be 1.
    EXPECT_FLOAT_EQ(audio.MusicSeconds(), 5.0f);
    EXPECT_EQ(audio.MusicClip(), "MainBGM");
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());

    audio.PlayMusic("MainBGM", false);
    // 2.5 s is past the clip's 2 s, so a single Update may step over the end and must still notice
    // it.
    audio.Update(2.5f);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "played once, then ended";
}

TEST(NullAudio, VolumesAreClampedToTheUnitRange)
{
    NullAudio audio;
    audio.SetMusicVolume(1.7f);
    audio.SetSfxVolume(-0.2f);
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_EQ(audio.SfxVolume(), 0.0f);
}

TEST(NullAudio, WithResourcesItLoadsOnlyClipsThatExist)
{
    TempDir dir;
    // The contents are only the first four bytes of each format. NullAudio has to find a clip by
    // its name in the Sound folder, with either ending, and does not decode it.
    dir.Write("Sound/UIButton.wav", "RIFF");
    dir.Write("Sound/MainBGM.ogg", "OggS");
    Resources resources(dir.path);
    NullAudio audio(4, &resources);
    EXPECT_TRUE(audio.LoadClip("UIButton"));
    EXPECT_TRUE(audio.LoadClip("MainBGM"));
    EXPECT_FALSE(audio.LoadClip("Missing"));
    EXPECT_FALSE(audio.HasClip("Missing"));
}

// A short mono 16-bit WAV of silence.
std::string SilentWav(int samples)
{
    // Two bytes for each 16-bit sample; zero is silence in signed PCM.
    std::string data(static_cast<std::size_t>(samples) * 2, '\0');
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes first: 36 is written as 24 00 00 00
    // in hex. Shifting gives the same bytes on a machine of either byte order.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header and 8 for the header of the data chunk, 36 in all, plus the samples. For
    // 44100 samples that is 36 + 88200 = 88236.
    u32(static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(22050);  // sample rate
    u32(44100);  // byte rate
    u16(2);      // block align
    u16(16);     // bits
    out += "data";
    u32(static_cast<std::uint32_t>(data.size()));
    return out + data;
}

// The dummy driver must be chosen before SdlAudio is built, since SDL reads the variable when
// audio starts. The last argument 0 keeps a driver already set in the environment.
TEST(SdlAudio, PlaysClipsFromTheSoundFolderOrFallsBackSilently)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir dir;
    // 44100 samples at 22050 a second last two seconds, long enough that the clip cannot run out
    // between PlayEffect and the checks that follow.
    dir.Write("Sound/UIButton.wav", SilentWav(22050 * 2));
    dir.Write("Sound/Broken.wav", "RIFF not really");
    Resources resources(dir.path);
    SdlAudio audio(resources, 3);

    EXPECT_EQ(audio.EffectPlayerCount(), 3);
    EXPECT_TRUE(audio.LoadClip("UIButton"));
    EXPECT_FALSE(audio.LoadClip("Missing"));
    EXPECT_FALSE(audio.PlayEffect(0, "Missing"));
    EXPECT_FALSE(audio.PlayEffect(3, "UIButton"));
    ASSERT_TRUE(audio.PlayEffect(1, "UIButton"));
    EXPECT_TRUE(audio.IsEffectPlaying(1)) << "a two-second clip is still playing";
    EXPECT_FALSE(audio.IsEffectPlaying(0));
    audio.SetSfxMute(true);
    EXPECT_TRUE(audio.IsEffectPlaying(1));
    audio.StopEffect(1);
    EXPECT_FALSE(audio.IsEffectPlaying(1));
    // A damaged file can only be told from a good one where SDL decodes it, so this is asked only
    // with an open device. The checks above must hold either way.
    if (audio.IsOpen()) {
        EXPECT_FALSE(audio.LoadClip("Broken")) << "a damaged file is reported, not played";
    }
}

} // namespace
} // namespace eng
