// Sound effects and music through the audio service, the pause pop-up, and the
// marker that stops the game clock while a screen is shown.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core_fixture.h"
#include "harness/fake_links.h"

namespace bs {
namespace {

using testing::CoreFixture;

// Sends effects and music through SoundManager and reads the audio service's history, then checks
// two ways of stopping time. PauseGame sets the scene's time scale to 0, while TimeCheck stops the
// stall's day clock and leaves it to an open association pop-up when there is one. BuildScene has
// to run before any Find; this fixture calls it in SetUp, and the tests on the plain CoreFixture
// call it themselves.
class Sound : public CoreFixture {
protected:
    void SetUp() override {
        BuildScene();
        sound = Find("Managers/SoundManager")->GetComponent<SoundManager>();
        ASSERT_NE(sound, nullptr);
    }
    // Gives each started effect as player index and clip name, such as "0 UIButton", so one
    // comparison covers the choice of player and the order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (auto& e : audio.EffectHistory()) out.push_back(std::to_string(e.player) + " " + e.clip);
        return out;
    }
    SoundManager* sound = nullptr;
};

TEST_F(Sound, AnEffectTakesTheFirstFreePlayerAndIsDroppedWhenAllAreBusy) {
    audio.SetClipSeconds("UIButton", 0.2f);
    audio.SetClipSeconds("OpenBag", 1.f);
    sound->PlaySFX("UIButton");
    sound->PlaySFX("OpenBag");
    Advance(0.3f);  // the first player is free again
    sound->PlaySFX("GetReward");
    EXPECT_EQ(Played(), (std::vector<std::string>{"0 UIButton", "1 OpenBag", "0 GetReward"}));

    for (int i = 0; i < audio.EffectPlayerCount() + 3; ++i) sound->PlaySFX("OpenBag");
    // Two players are still busy, with OpenBag and GetReward. With 10 players, 13 requests would
    // find 8 free and drop 5, making 3 + 8 = 11 entries.
    EXPECT_EQ(audio.EffectHistory().size(), 3u + audio.EffectPlayerCount() - 2);
    Advance(1.1f);  // dropped, not queued: nothing starts later
    EXPECT_EQ(audio.EffectHistory().size(), 3u + audio.EffectPlayerCount() - 2);
    // The players are free again by now, so only the unknown name can be why nothing starts.
    sound->PlaySFX("NoSuchSound");
    EXPECT_EQ(audio.EffectHistory().size(), 3u + audio.EffectPlayerCount() - 2);
}

TEST_F(Sound, MusicLoopsAndMutingSilencesAtOnce) {
    EXPECT_EQ(audio.MusicClip(), "MainBGM");
    EXPECT_FLOAT_EQ(audio.MusicVolume(), SoundManager::kMusicVolume);
    sound->PlaySFX("UIButton");
    sound->MuteSFX(true);
    sound->MuteBGM(true);
    EXPECT_TRUE(audio.IsSfxMuted());
    EXPECT_TRUE(audio.IsMusicMuted());
    sound->PlayBGM("Unknown");  // keeps the loaded track
    EXPECT_EQ(audio.MusicClip(), "MainBGM");
}

TEST_F(Sound, ASecondSoundManagerPlaysNothingTwice) {
    // The players are the audio service's: one effect is one player taken, however
    // many managers the scenes have built, and the music does not start over.
    eng::Node* extra = scene->Root()->AddChild("Extra");
    extra->AddComponent<SoundManager>();
    Tick();
    Sfx("UIButton");
    // If both managers had players of their own and answered the effect, a second entry would
    // stand here.
    EXPECT_EQ(Played(), (std::vector<std::string>{"0 UIButton"}));
    EXPECT_EQ(audio.MusicClip(), "MainBGM");
}

TEST_F(CoreFixture, ThePauseButtonFreezesGameTimeUntilResumed) {
    BuildScene();
    PauseGame* pause = Find("UserCanvas/TopBar/PauseBtn")->GetComponent<PauseGame>();
    ASSERT_NE(pause, nullptr);
    ScopedLinks links;
    fakes::FakeGrill grill;
    links.Set<GrillPort>(grill);
    pause->PauseToGame();
    EXPECT_TRUE(Visible("SystemCanvas/PausePopUp"));
    EXPECT_FALSE(Find("MatCanvas")->ActiveSelf());
    // Checked before resuming, so the call belongs to the pause itself.
    EXPECT_EQ(grill.calls, (std::vector<std::string>{"hide mosaics"}));
    EXPECT_EQ(scene->TimeScale(), 0);
    pause->ResumeToGame();
    EXPECT_FALSE(Visible("SystemCanvas/PausePopUp"));
    EXPECT_TRUE(Find("MatCanvas")->ActiveSelf());
    EXPECT_EQ(scene->TimeScale(), 1);
}

TEST_F(CoreFixture, APauseOnItsOwnPopUpFreezesAShortMomentAfterItOpens) {
    BuildScene();
    eng::Node* popUp = Find("PopUpCanvas")->AddChild("OptionPopUp");
    // Hidden before the component is added, so that the switch to active below is the opening that
    // starts the delay.
    popUp->SetActive(false);
    popUp->AddComponent<PauseGame>();
    popUp->SetActive(true);
    Advance(0.3f);
    EXPECT_EQ(scene->TimeScale(), 1);
    // The freeze falls between 0.3 and 0.4 s after opening; up to then the scene runs at normal
    // speed.
    Advance(0.1f);
    EXPECT_EQ(scene->TimeScale(), 0);
    popUp->SetActive(false);
    // Hiding the pop-up is enough to give time back; ResumeToGame is not called here.
    EXPECT_EQ(scene->TimeScale(), 1);
}

TEST_F(CoreFixture, ATimeCheckScreenStopsTheGameClockWhileShown) {
    BuildScene();
    auto stall = std::make_shared<model::Stall>();
    model::DayClock* clock = &stall->clock;
    eng::Node* screen = Find("PopUpCanvas")->AddChild("GuestPopUp");
    screen->AddComponent<TimeCheck>(stall, SceneShell());
    screen->SetActive(false);
    Tick();
    screen->SetActive(true);
    EXPECT_TRUE(clock->Stopped());
    screen->SetActive(false);
    EXPECT_FALSE(clock->Stopped());

    // While the association pop-up is open it keeps the flag itself.
    eng::Node* association = Find("AssoCanvas")->AddChild("AssoPopUp");
    SceneShell()->SetAssociationPopUp(association);
    // The clock is already stopped when the screen opens. Closing the screen must not start it
    // again, or the day would run on behind the association pop-up.
    clock->Stop();
    screen->SetActive(true);
    screen->SetActive(false);
    EXPECT_TRUE(clock->Stopped());
}

}  // namespace
}  // namespace bs
