// The game's use of the two rewarded-video services through the real main scene:
// which service plays, when the reward flag rises, and what is logged.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_context.h"
#include "harness/managers.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/services/ads.h"
#include "platform/services/log.h"
#include "core/ads_manager.h"
#include "core/links/links.h"

namespace bs {
namespace {

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        h.Engine().SetDrawEveryFrame(false);
        h.Frames(2);  // the services are set up one frame after the start
        h.Context().Services().log->SetSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~AdsTest() override { h.Context().Services().log->SetSink({}); }

    eng::SimulatedAd& Primary() { return *dynamic_cast<eng::SimulatedAd*>(h.Context().Services().adPrimary); }
    eng::SimulatedAd& Fallback() { return *dynamic_cast<eng::SimulatedAd*>(h.Context().Services().adFallback); }
    eng::InstantAdPresenter& Presenter() { return *h.Context().AdPresenter(); }
    AdsManager& Ads() { return test::ManagerOf<AdsManager>(h, "AdsManager"); }

    /// The primary's loaded ad is used up and no new one comes.
    void EmptyPrimary() {
        Primary().SetMode(eng::AdMode::NoAd);
        Primary().Show([](eng::AdResult) {});
        ASSERT_FALSE(Primary().IsLoaded());
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : logged)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    test::Harness h;
    std::vector<std::string> logged;
};

TEST_F(AdsTest, APrimaryVideoWatchedToTheEndRaisesTheRewardAndAFreshAdIsReady) {
    ASSERT_TRUE(Primary().IsLoaded());
    Ads().UserChoseToWatchAd();
    EXPECT_TRUE(Ads().isReward);
    EXPECT_EQ(Presenter().presentCount, 1);
    EXPECT_TRUE(Primary().IsLoaded()) << "a fresh ad is loaded after the close";

    Ads().isReward = false;
    Ads().UserChoseToWatchAd();
    EXPECT_TRUE(Ads().isReward) << "the second video pays as the first";
    EXPECT_EQ(Presenter().presentCount, 2);
}

TEST_F(AdsTest, AVideoClosedEarlyGivesNoReward) {
    Presenter().watchToEnd = false;
    Ads().UserChoseToWatchAd();
    EXPECT_FALSE(Ads().isReward);
    EXPECT_TRUE(Primary().IsLoaded());
}

TEST_F(AdsTest, TheFallbackPlaysWhenThePrimaryHasNothing) {
    EmptyPrimary();
    ASSERT_TRUE(Fallback().IsLoaded());
    int before = Presenter().presentCount;
    Ads().UserChoseToWatchAd();
    EXPECT_TRUE(Ads().isReward);
    EXPECT_EQ(Presenter().presentCount, before + 1);
    EXPECT_TRUE(Fallback().IsLoaded()) << "the fallback keeps an ad ready";
}

TEST_F(AdsTest, TheFallbackReportsOfFailureAndSkipping) {
    EmptyPrimary();
    struct Case {
        eng::AdMode mode;
        bool watched;
        bool warned;
    };
    for (Case c : {Case{eng::AdMode::Fail, true, true}, Case{eng::AdMode::Skip, true, false},
                   Case{eng::AdMode::Ready, false, false}}) {
        logged.clear();
        Fallback().SetMode(c.mode);
        Presenter().watchToEnd = c.watched;
        Ads().UserChoseToWatchAd();
        EXPECT_FALSE(Ads().isReward);
        EXPECT_EQ(Logged(AdsManager::kFailedLog), c.warned);
    }
}

// A primary whose ads load but break when shown: each press is answered by the
// fallback, and the primary keeps a fresh ad for the next press.
TEST_F(AdsTest, APrimaryThatFailsToShowHandsThePressToTheFallback) {
    Primary().SetMode(eng::AdMode::Fail);
    ASSERT_TRUE(Primary().IsLoaded());
    for (int press = 0; press < 2; ++press) {
        int before = Presenter().presentCount;
        logged.clear();
        Ads().UserChoseToWatchAd();
        EXPECT_TRUE(Ads().isReward) << "press " << press;
        EXPECT_EQ(Presenter().presentCount, before + 1) << "the fallback's video played";
        EXPECT_TRUE(Logged(AdsManager::kFailedLog)) << "the broken primary is reported";
        EXPECT_TRUE(Primary().IsLoaded()) << "reloaded for the next press";
        Ads().isReward = false;
    }
    // Without a fallback video the press ends in the not-ready line.
    Fallback().SetMode(eng::AdMode::NoAd);
    Fallback().Show([](eng::AdResult) {});
    logged.clear();
    Ads().UserChoseToWatchAd();
    EXPECT_FALSE(Ads().isReward);
    EXPECT_TRUE(Logged(AdsManager::kNotReadyLog));
}

TEST_F(AdsTest, WithNoVideoAnywhereOnlyALineIsLogged) {
    EmptyPrimary();
    Fallback().SetMode(eng::AdMode::NoAd);
    Fallback().Show([](eng::AdResult) {});  // uses up the ad it had; no new one loads
    int before = Presenter().presentCount;
    Ads().UserChoseToWatchAd();
    EXPECT_FALSE(Ads().isReward);
    EXPECT_EQ(Presenter().presentCount, before);
    EXPECT_TRUE(Logged(AdsManager::kNotReadyLog));
}

TEST_F(AdsTest, ReportsAfterTheSceneIsGoneAreIgnored) {
    // The services outlive the scene; the next scene's manager listens afresh.
    h.Restart();
    h.Frames(2);
    Ads().UserChoseToWatchAd();
    EXPECT_TRUE(Ads().isReward);
}

TEST_F(AdsTest, TheScreensBuiltEarlierReachTheScenesManager) {
    // The settlement, the shop and the draw are built before the ads manager: they
    // wait through the links, and a scene without it answers "no video" there.
    EXPECT_EQ(&Links::Ads(), static_cast<AdsPort*>(&Ads()));
    Ads().isReward = true;
    EXPECT_TRUE(Links::Ads().RewardWaiting());
    Links::Ads().TakeReward();
    EXPECT_FALSE(Ads().isReward);
    h.Restart();
    EXPECT_EQ(&Links::Ads(), static_cast<AdsPort*>(&Ads())) << "the next scene's manager took over";
}

}  // namespace
}  // namespace bs
