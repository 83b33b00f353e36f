// The game manager: the wallet through the counters and the save file, the shared
// helpers, the ad cooldown across restarts, the daily allowance, the day rollover,
// leaving the app, and the back key with the quit pop-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/pause_game.h"
#include "core/pref_keys.h"
#include "core/ui_manager.h"
#include "core_fixture.h"
#include "harness/fake_links.h"
#include "platform/input/input_system.h"
#include "platform/ui/label.h"

namespace bs {
namespace {

using testing::CoreFixture;
using GameManagerTest = CoreFixture;

TEST(GameManagerHelpers, ChooseTakesTheFirstEntryTheDrawFallsInto) {
    const std::vector<float> three{50, 30, 20}, two{10, 10};
    struct Case { const std::vector<float>* percent; float r; int want; };
    // Choose walks the running sums and takes the first one greater than the draw: 50, 30, 20
    // gives the bounds 50, 80 and 100, so 49.99 picks entry 0, 50 picks 1 and 80 picks 2. A draw
    // at or beyond the total, such as 100 here or 95 against a total of 20, picks the last entry,
    // so the result is a usable index in each of these cases.
    for (Case c : {Case{&three, 0, 0}, {&three, 49.99f, 0}, {&three, 50, 1}, {&three, 79.9f, 1}, {&three, 80, 2},
                   {&three, 100, 2}, {&two, 9.9f, 0}, {&two, 10, 1}, {&two, 20, 1}, {&two, 95, 1}})
        EXPECT_EQ(GameManager::Choose(*c.percent, c.r), c.want) << c.r;
}

TEST(GameManagerHelpers, SetTimeSplitsSecondsIntoMinutesAndSeconds) {
    struct Case { float time; std::array<int, 2> want; };
    // Fractions are dropped: 125.7 is 2 minutes and 5 seconds. Minutes do not roll over into
    // hours, so 3700 gives 61 and 40, and a negative time or NaN reads as 0:00.
    for (Case c : {Case{59.9f, {0, 59}}, {60, {1, 0}}, {125.7f, {2, 5}}, {0.5f, {0, 0}}, {0, {0, 0}}, {-3, {0, 0}},
                   {3599, {59, 59}}, {3700, {61, 40}}, {std::nanf(""), {0, 0}}})
        EXPECT_EQ(GameManager::SetTime(c.time), c.want) << c.time;
}

TEST(GameManagerHelpers, HexToColorReadsSixOrEightDigits) {
    struct Case { const char* hex; eng::Color want; };
    // With eight digits the last pair is the alpha: FF000000 is a fully transparent red, not an
    // opaque black. Any other length from six up uses the first six digits and is opaque, as
    // 1234567 shows; too few digits or a digit that is not hex gives black. A leading # or 0x is
    // skipped.
    for (Case c : {Case{"2A2A2A", eng::Color::FromBytes(42, 42, 42)}, {"#2A2A2A", eng::Color::FromBytes(42, 42, 42)},
                   {"0x2A2A2A", eng::Color::FromBytes(42, 42, 42)}, {"824717", eng::Color::FromBytes(0x82, 0x47, 0x17)},
                   {"FF000000", eng::Color::FromBytes(255, 0, 0, 0)}, {"ff8000cc", eng::Color::FromBytes(255, 128, 0, 204)},
                   {"1234567", eng::Color::FromBytes(0x12, 0x34, 0x56)},  // not eight: opaque
                   {"zz0000", eng::Color::Black()}, {"12", eng::Color::Black()}, {"", eng::Color::Black()}})
        EXPECT_EQ(GameManager::hexToColor(c.hex), c.want) << c.hex;
}

TEST_F(GameManagerTest, AFreshStartShowsTheStartingAmountsAndARestartWhatWasSaved) {
    BuildScene();
    EXPECT_EQ(Text("UserCanvas/TopBar/GoldText"), "1,000");
    EXPECT_EQ(Text("UserCanvas/TopBar/GemText"), "30");
    EXPECT_EQ(Text("UserCanvas/TopBar/LoyalText"), "0");
    for (const char* t : {"GoldTicketText", "GemTicketText", "LotTicketText"})
        EXPECT_EQ(Text(std::string("UserCanvas/TopBar/") + t), "0") << t;
    EXPECT_EQ(Text("UserCanvas/TopBar/DayText"), "1 일");
    EXPECT_EQ(Text("UserCanvas/TopBar/TimeText"), "03:00");
    // The first start leaves this key behind, which makes the next start read the saved record
    // instead of handing out the starting amounts again.
    EXPECT_TRUE(prefs->HasKey(PrefKey::FirstPlaying));
    EXPECT_EQ(prefs->GetInt(PrefKey::IsBGM), 1);
    EXPECT_EQ(prefs->GetInt(PrefKey::IsSFX), 1);
    EXPECT_EQ(audio.MusicClip(), "MainBGM");
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().gold, 1000);

    GameManager* gm = Game();
    // Spending may take gold below zero: 1000 - 1500 is kept, saved and shown as -500.
    gm->AddGold(-1500);
    gm->AddGems(5);
    gm->AddGoldTickets(2);
    gm->AddRoyalGold(12345);
    gm->AddRoyalOfferBought(3, 1);
    gm->AddRoyalOfferBought(6, 1);  // out of range: ignored
    gm->AddMileage(7);
    // Restart destroys the scene and builds another, so gm dangles from here on and the manager
    // has to be fetched again through Game().
    Restart();
    EXPECT_EQ(Text("UserCanvas/TopBar/GoldText"), "-500");
    EXPECT_EQ(Text("UserCanvas/TopBar/GemText"), "35");
    EXPECT_EQ(Text("UserCanvas/TopBar/GoldTicketText"), "2");
    EXPECT_EQ(Text("UserCanvas/TopBar/LoyalText"), "12,345");
    PlayerData p = Game()->playerData;
    EXPECT_EQ(p.mileage, 7);
    EXPECT_EQ(p.royalBuyArr, (std::array<int, 6>{0, 0, 0, 1, 0, 0}));
    // The log is not cleared in this test, so this covers both starts and also shows that the
    // offer index 6 is dropped silently.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(GameManagerTest, AChangeMadeStraightOnTheWalletIsShownAndSavedOnce) {
    BuildScene();
    // The changes below bypass the manager's Add methods, so the counters and the save file must
    // follow the wallet itself.
    model::Wallet& wallet = Game()->Stall().wallet;
    // Parses a named file directly, because the normal loader takes no file name and the check
    // needs the backup as well as the record.
    auto savedGold = [this](const std::string& file) {
        std::optional<PlayerData> p = PlayerDataFromJson(nlohmann::json::parse(ReadFile(file)), nullptr);
        EXPECT_TRUE(p) << file;
        return p ? p->gold : 0;
    };
    struct Case {
        model::Currency currency;
        int n;
        const char* counter;
        const char* shown;
    };
    // The cases build on each other in one scene: gold goes from 1000 to -500 and stays there,
    // gems from 30 to 42.
    for (Case c : {Case{model::Currency::Gold, -1500, "GoldText", "-500"}, {model::Currency::Gem, 12, "GemText", "42"},
                   {model::Currency::RoyalGold, 1234, "LoyalText", "1,234"},
                   {model::Currency::LotteryTicket, 3, "LotTicketText", "3"}}) {
        // Read before the change, as this is what the backup must hold afterwards. In the gold
        // case that is 1000; a second save would have pushed -500 into the backup as well.
        const int goldBefore = wallet.Get(model::Currency::Gold);
        wallet.Add(c.currency, c.n);
        EXPECT_EQ(Text(std::string("UserCanvas/TopBar/") + c.counter), c.shown) << c.counter;
        EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson(), Game()->playerData) << c.counter;
        // One save: the backup holds the record as it was before this change, not a
        // second copy of the new one.
        EXPECT_EQ(savedGold("playerData.json.bak"), goldBefore) << c.counter;
    }
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().lotTicket, 3);
    EXPECT_EQ(savedGold("playerData.json"), -500);

    wallet.AddRoyalOffer(2, 1);
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().royalBuyArr[2], 1);
    EXPECT_TRUE(logLines.empty());

    // A total stopped at the edge is said once, and what fitted is kept.
    wallet.Add(model::Currency::Gem, std::numeric_limits<int>::max());
    // The gems stood at 42, so the sum passes the edge and the total stops at the largest int,
    // which is also what gets saved.
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson().gem, std::numeric_limits<int>::max());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("stays there"), std::string::npos) << logLines[0];
}

TEST_F(GameManagerTest, AnUnreadableWalletStartsEmptyAndIsKeptAside) {
    // Marks this as a returning player, so the start tries the damaged file. That is why gold
    // shows 0, the default record, and not the 1,000 of a first start.
    prefs->SetInt(PrefKey::FirstPlaying, 1);
    WriteFile("playerData.json", "{ broken");
    BuildScene();
    EXPECT_EQ(Text("UserCanvas/TopBar/GoldText"), "0");
    EXPECT_EQ(ReadFile("playerData.json.corrupt"), "{ broken");
    EXPECT_EQ(SaveLoadManager::LoadDataPlayerToJson(), PlayerData{});  // the new record was saved
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(GameManagerTest, StoredSoundChoicesAreAppliedAtStart) {
    prefs->SetInt(PrefKey::IsBGM, 0);
    BuildScene();
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_FALSE(audio.IsSfxMuted());
    // The key was never set by the test. The fallback of -1 tells a missing key from a stored
    // value, so a 1 here means the start wrote the default itself.
    EXPECT_EQ(prefs->GetInt(PrefKey::IsSFX, -1), 1);
}

TEST_F(GameManagerTest, TheAdCooldownSurvivesLeavingAndComingBack) {
    BuildScene();
    GameManager* gm = Game();
    gm->Stall().ads.StartCooldown();
    gm->StartCheckDelayTimer();
    Advance(100);
    EXPECT_TRUE(gm->Stall().ads.CoolingDown());
    // 300 seconds less the 100 just run. Tick does not move the fixed clock, so the running
    // cooldown is counted from frame time, and the clock matters only for the time spent away.
    EXPECT_NEAR(gm->Stall().ads.CooldownLeft(), 200, 0.1);
    scene->AppPause(true);  // leaves: the cooldown and the time are stored
    EXPECT_NEAR(prefs->GetFloat(PrefKey::AdTimer), 200, 0.1);

    // The time away is taken off the stored remainder: 200 - 60 = 140.
    Restart(60);
    gm = Game();
    EXPECT_TRUE(gm->Stall().ads.CoolingDown());
    EXPECT_NEAR(gm->Stall().ads.CooldownLeft(), 140, 0.2);
    // Frozen game time holds the cooldown.
    scene->SetTimeScale(0);
    // Ten seconds of frames pass with the time scale at 0 and must take nothing off.
    Advance(10);
    EXPECT_NEAR(gm->Stall().ads.CooldownLeft(), 140, 0.2);
    scene->SetTimeScale(1);
    // One second more than the 140 left, so the cooldown surely ends. Ending puts the remaining
    // time back to the full length and removes the stored key, so a later start finds nothing to
    // resume.
    Advance(141);
    EXPECT_FALSE(gm->Stall().ads.CoolingDown());
    EXPECT_EQ(gm->Stall().ads.CooldownLeft(), model::Ads::kCooldownSeconds);
    EXPECT_FALSE(prefs->HasKey(PrefKey::AdTimer));
}

TEST_F(GameManagerTest, ARestoredCooldownEndsOrContinuesByTheTimeAway) {
    struct Case { const char* what; float adTimer; eng::LocalDateTime left, back; bool delay; float want; };
    for (Case c : {Case{"60 s away", 200, {2026, 12, 24, 9, 0, 0}, {2026, 12, 24, 9, 1, 0}, true, 140},
                   {"250 s away", 200, {2026, 12, 24, 9, 0, 0}, {2026, 12, 24, 9, 4, 10}, false, 300},
                   // Across midnight the elapsed time is negative: far above the maximum, so cancelled.
                   {"over midnight", 100, {2026, 12, 24, 23, 59, 50}, {2026, 12, 25, 0, 0, 20}, false, 300},
                   // A clock set back: the negative elapsed time lengthens the cooldown.
                   {"clock set back", 100, {2026, 12, 24, 9, 0, 30}, {2026, 12, 24, 9, 0, 0}, true, 130}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        prefs->SetFloat(PrefKey::AdTimer, c.adTimer);
        // Only the second of the day is stored, without a date. Over midnight the elapsed time is
        // 20 - 86390 = -86370, which would leave 100 + 86370 = 86470 seconds, far over 300, so it
        // is cancelled. A clock set back by 30 seconds leaves 130, which is under the limit and is
        // kept.
        prefs->SetFloat(PrefKey::OutTime, static_cast<float>(c.left.SecondsOfDay()));
        clock.Set(c.back);
        BuildScene();
        GameManager* gm = Game();
        EXPECT_EQ(gm->Stall().ads.CoolingDown(), c.delay);
        EXPECT_NEAR(gm->Stall().ads.CooldownLeft(), c.want, 0.1);
        // The key stays only while a cooldown is running; both ways of ending it clear the key.
        EXPECT_EQ(prefs->HasKey(PrefKey::AdTimer), c.delay);
        scene.reset();
    }
}

TEST_F(GameManagerTest, TheDailyAllowanceIsRestoredOnlyOnTheSameDay) {
    struct Case { const char* what; std::optional<eng::LocalDateTime> stored; bool count; eng::LocalDateTime today; int want; };
    // The stored 3 counts only when year, month and day all match today; in every other case the
    // full allowance of 10 comes back.
    for (Case c : {Case{"same day", eng::LocalDateTime{2026, 12, 24}, true, {2026, 12, 24, 20}, 3},
                   {"next day", eng::LocalDateTime{2026, 12, 24}, true, {2026, 12, 25, 8}, 10},
                   {"new year", eng::LocalDateTime{2025, 12, 31}, true, {2026, 1, 1, 0, 5}, 10},
                   {"next month", eng::LocalDateTime{2026, 11, 30}, true, {2026, 12, 1}, 10},
                   {"count without date", std::nullopt, true, {2026, 12, 24}, 10},
                   {"no count", eng::LocalDateTime{2026, 12, 24}, false, {2026, 12, 24}, 10}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        if (c.count) prefs->SetInt(PrefKey::AdCount, 3);
        if (c.stored) {
            prefs->SetInt(PrefKey::AdYear, c.stored->year);
            prefs->SetInt(PrefKey::AdMon, c.stored->month);
            prefs->SetInt(PrefKey::AdDay, c.stored->day);
        } else {
            // Month and day match today but the year is missing. An incomplete date counts as
            // none, and the start also clears the leftover parts.
            prefs->SetInt(PrefKey::AdMon, 12);
            prefs->SetInt(PrefKey::AdDay, 24);
        }
        clock.Set(c.today);
        BuildScene();
        EXPECT_EQ(Game()->Stall().ads.Left(), c.want);
        if (!c.stored) {
            EXPECT_FALSE(prefs->HasKey(PrefKey::AdMon) || prefs->HasKey(PrefKey::AdDay));
        }
        scene.reset();
    }
}

TEST_F(GameManagerTest, TheDayRollsOverADayAfterTheStartOrTheReturn) {
    BuildScene();
    GameManager* gm = Game();
    ScopedLinks links;
    fakes::FakeYesParts draws;
    links.Set<DrawPort>(draws);
    // A rollover is recognised by the call the manager makes on the linked draw part, which the
    // fake records by name.
    auto rollovers = [&] { return std::count(draws.calls.begin(), draws.calls.end(), "ad draw back"); };
    // Starts with 2 left, so the 10 at the end can only come from a refill.
    gm->Stall().ads.RestoreCount(2, model::Date{2026, 12, 24}, {2026, 12, 24});
    // Game time must keep running after the return: no pause pop-up waiting there.
    prefs->SetInt(PrefKey::AutoPause, 0);
    // The clock and the frames are moved by the same amount, because the clock gives the date and
    // the frames run the wait. After these 23 hours it is 08:00 on the 25th: midnight has passed,
    // yet no rollover is due until a full day has run.
    clock.Advance(23 * 3600.0);
    Tick(23, 3600.f);
    EXPECT_EQ(rollovers(), 0);
    // Coming back from the background starts the day's wait again.
    scene->AppPause(true);
    scene->AppPause(false);
    clock.Advance(3600.0);
    // That makes 24 hours since the start but only one since the return, so a wait that had not
    // begun again would roll over here.
    Tick(2, 1800.f);
    EXPECT_EQ(rollovers(), 0);
    clock.Advance(23 * 3600.0);
    Tick(23, 3600.f);
    // The hour above and 23 more make exactly 24 since the return; the extra second carries the
    // wait past the edge.
    Tick(1, 1.f);
    EXPECT_EQ(rollovers(), 1);
    EXPECT_EQ(gm->Stall().ads.Left(), 10);
    // 47 hours after 09:00 on the 24th is 08:00 on the 26th.
    EXPECT_EQ(gm->todayDays, 26);
}

TEST_F(GameManagerTest, LeavingTheAppStoresTheDrawDayAndTheTime) {
    BuildScene();
    ScopedLinks links;
    fakes::FakeYesParts draws;
    links.Set<DrawPort>(draws);
    // A reference into the fake, so setting it later changes what the manager sees through the
    // link.
    bool& adDrawUsed = draws.adDrawUsed;
    scene->AppPause(true);
    // The draw day is stored only once the ad draw has been used, and the ad timer only while a
    // cooldown runs. The time of leaving is stored either way, as seconds since midnight: 09:00 is
    // 32400.
    EXPECT_FALSE(prefs->HasKey(PrefKey::Mon));
    EXPECT_FALSE(prefs->HasKey(PrefKey::AdTimer));
    EXPECT_FLOAT_EQ(prefs->GetFloat(PrefKey::OutTime), 9 * 3600);
    scene->AppPause(false);
    adDrawUsed = true;
    scene->AppQuit();
    EXPECT_EQ(prefs->GetInt(PrefKey::Mon), 12);
    EXPECT_EQ(prefs->GetInt(PrefKey::Day), 24);
    // It reached the disk.
    eng::FilePrefs reread(dir_);
    // A second FilePrefs on the same folder has to read the files, so this shows that quitting
    // wrote them and did not just change the values in memory.
    EXPECT_EQ(reread.GetInt(PrefKey::Day), 24);
}

class BackKey : public CoreFixture {
protected:
    // Presses the back key at the given times (seconds from now), then runs a second.
    bool QuitOpensAfterPresses(std::vector<float> times) {
        // now follows the scene's time, including the frame each press takes, so the next wait is
        // shortened by that frame. Times must be in ascending order; 0, 1/60 and 2/60 give presses
        // on three consecutive frames.
        float now = 0;
        for (float t : times) {
            Advance(t - now);
            now = t;
            scene->GetSystem<eng::InputSystem>().InjectBackKey();
            Tick();
            now += kFrame;
        }
        // A second is longer than the half-second window, so the presses have been judged by the
        // time the pop-up is checked.
        Advance(1);
        return Game()->quitPopUp->ActiveSelf();
    }
};

TEST_F(BackKey, TwoPressesWithinHalfASecondOpenTheQuitPopUp) {
    struct Case { std::vector<float> times; bool opens; };
    // Exactly two presses must fall within the window. Three quick ones do not open the pop-up, so
    // the second press cannot decide by itself. In the last case the press at 0 has expired, and
    // 0.6 and 0.9 form the pair.
    for (const Case& c : std::vector<Case>{{{0, 0.3f}, true},
                                           {{0, 0.6f}, false},
                                           {{0, 1.f / 60, 2.f / 60}, false},  // three in a row
                                           {{0, 0.6f, 0.9f}, true}}) {
        BuildScene();
        EXPECT_EQ(QuitOpensAfterPresses(c.times), c.opens) << ::testing::PrintToString(c.times);
        scene.reset();
    }
}

TEST_F(BackKey, TheQuitPopUpFreezesTimeAndNoLetsItRun) {
    BuildScene();
    ScopedLinks links;
    fakes::FakeGrill grill;
    links.Set<GrillPort>(grill);
    GameManager* gm = Game();
    // A bare component is enough here, since the test only looks at whether it is enabled.
    gm->fillingScroll = Find("MatCanvas")->AddComponent<eng::Component>();
    ASSERT_TRUE(QuitOpensAfterPresses({0, 0.2f}));
    EXPECT_EQ(scene->TimeScale(), 0);
    EXPECT_EQ(grill.calls, (std::vector<std::string>{"hide mosaics"}));
    EXPECT_FALSE(gm->fillingScroll->Enabled());
    // Further presses are ignored while it is open.
    scene->GetSystem<eng::InputSystem>().InjectBackKey();
    Tick();
    // Still the two presses that opened the pop-up: the third was not counted.
    EXPECT_EQ(gm->clickCount, 2);
    gm->NoBtnDown();
    EXPECT_FALSE(Visible("SystemCanvas/QuitPopUp"));
    EXPECT_EQ(scene->TimeScale(), 1);
    // The count must return to 0 on closing, or the next single press would be added to the old
    // pair.
    EXPECT_EQ(gm->clickCount, 0);
    EXPECT_TRUE(gm->fillingScroll->Enabled());
    gm->YesBtnDown();
    EXPECT_TRUE(gm->quitRequested);
}

// Under the pause pop-up game time is frozen: the double press is timed in real
// seconds, and "No" gives the game back its frozen time, not a running clock.
TEST_F(BackKey, UnderThePausePopUpTheDoublePressIsRealTimeAndNoKeepsThePause) {
    BuildScene();
    GameManager* gm = Game();
    Find("UserCanvas/TopBar/PauseBtn")->GetComponent<PauseGame>()->PauseToGame();
    ASSERT_EQ(scene->TimeScale(), 0);
    // Two presses two seconds apart are two single presses.
    EXPECT_FALSE(QuitOpensAfterPresses({0, 2.f}));
    // Both presses have expired one by one. Were the window measured in game time, it would never
    // run out while the pause holds that time still, and these two would pass for a double press.
    EXPECT_EQ(gm->clickCount, 0);
    // Two quick ones open the quit pop-up.
    ASSERT_TRUE(QuitOpensAfterPresses({0, 0.2f}));
    // "No" puts back the time scale found when the quit pop-up opened, which is 0 here; setting it
    // to 1 outright would run the game behind the open pause pop-up.
    gm->NoBtnDown();
    EXPECT_FALSE(Visible("SystemCanvas/QuitPopUp"));
    EXPECT_TRUE(Visible("SystemCanvas/PausePopUp"));
    EXPECT_EQ(scene->TimeScale(), 0) << "the pause pop-up is still open: time must stay frozen";
    Find("UserCanvas/TopBar/PauseBtn")->GetComponent<PauseGame>()->ResumeToGame();
    EXPECT_EQ(scene->TimeScale(), 1);
    // Later, with the game running, "No" lets it run.
    ASSERT_TRUE(QuitOpensAfterPresses({0, 0.2f}));
    // The scale is taken anew at each opening: the 0 remembered under the pause must not come back
    // now that the game was running.
    gm->NoBtnDown();
    EXPECT_EQ(scene->TimeScale(), 1);
}

}  // namespace
}  // namespace bs
