/*
 * Drives a simulated rewarded ad through loading, showing and closing, and compares the exact
 * sequence of its reports with what is expected. Event handlers and the result callback of Show
 * write into one shared trace, so a test can check their order across both channels. A presenter
 * stands between the ad and the viewer: one kind answers by itself, the other keeps the closing
 * callback until the test releases it. That second kind makes it possible to change the mode, ask
 * for another show or destroy the ad while it is on screen.
 */
#include "platform/services/ads.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Writes every report of `ad` into `trace` as short words.
void Trace(IRewardedAd& ad, std::vector<std::string>& trace)
{
    // Each handler keeps a reference to the trace, so the vector has to live for as long as the ad
    // can still report. Error texts are dropped because the tests compare only the kind and order
    // of reports.
    ad.SetEvents({
        .onLoaded = [&trace] { trace.push_back("loaded"); },
        .onFailedToLoad = [&trace](const std::string&) { trace.push_back("failedToLoad"); },
        .onOpened = [&trace] { trace.push_back("opened"); },
        .onFailedToShow = [&trace](const std::string&) { trace.push_back("failedToShow"); },
        .onRewarded = [&trace] { trace.push_back("rewarded"); },
        .onClosed = [&trace] { trace.push_back("closed"); },
    });
}

// The prefix tells the result of one Show call apart from the ad's events, for example
// "done:Skipped" after "closed".
auto DoneInto(std::vector<std::string>& trace)
{
    return [&trace](AdResult result) { trace.push_back("done:" + std::string(ToString(result))); };
}

struct ModeCase {
    const char* name;
    AdMode mode;
    bool viewerWaits;
    std::vector<std::string> afterLoad;
    std::vector<std::string> afterShow;
};

class SimulatedAdModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SimulatedAdModes, ReportInTheOrderAnAdNetworkWould)
{
    const ModeCase& c = GetParam();
    InstantAdPresenter presenter;
    presenter.watchToEnd = c.viewerWaits;
    // Declared after the presenter, so it is destroyed first and its pointer never dangles.
    SimulatedAd ad("bungeo-rewarded-primary", c.mode, &presenter, 5.0f);
    std::vector<std::string> trace;
    Trace(ad, trace);

    ad.Load();
    EXPECT_EQ(trace, c.afterLoad);
    // Clearing here leaves "loaded" or "failedToLoad" out of the second comparison, which then
    // covers Show alone.
    trace.clear();
    ad.Show(DoneInto(trace));
    EXPECT_EQ(trace, c.afterShow);
    EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
    EXPECT_FALSE(ad.IsShowing());
}

// In the NoAd case Show has nothing to present, so it gives a result but raises no event. Skip
// ends as Skipped although its viewer waits, so the mode overrides the presenter's answer.
// GoogleTest appends the case names to the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, SimulatedAdModes,
    ::testing::Values(
        ModeCase{"ReadyWatched", AdMode::Ready, true, {"loaded"}, {"opened", "rewarded", "closed", "done:Rewarded"}},
        ModeCase{"ReadyClosedEarly", AdMode::Ready, false, {"loaded"}, {"opened", "closed", "done:Skipped"}},
        ModeCase{"NoAd", AdMode::NoAd, true, {"failedToLoad"}, {"done:Failed"}},
        ModeCase{"Fail", AdMode::Fail, true, {"loaded"}, {"failedToShow", "done:Failed"}},
        ModeCase{"Skip", AdMode::Skip, true, {"loaded"}, {"opened", "closed", "done:Skipped"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAd, LoadingAFreshAdWhenOneClosesKeepsAnAdReady)
{
    InstantAdPresenter presenter;
    SimulatedAd ad("primary", AdMode::Ready, &presenter);
    int rewards = 0;
    // Load is called from inside the closing report. The ad must have left its showing state by
    // then, because loading is ignored while an ad is on screen.
    ad.SetEvents({.onRewarded = [&] { ++rewards; }, .onClosed = [&] { ad.Load(); }});
    ad.Load();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ad.IsLoaded());
        // The empty result callback must be tolerated. Only the first round uses the Load above;
        // rounds two and three show the ad that the previous close loaded.
        EXPECT_TRUE(ad.Show({}));
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(presenter.presentCount, 3);
    EXPECT_FLOAT_EQ(presenter.lastSeconds, 5.0f);
}

// Holds the overlay open until the test closes it, as the real overlay would.
class HeldPresenter : public IAdPresenter {
public:
    void Present(float, std::function<void(bool)> onClosed) override { pending = std::move(onClosed); }
    void Close(bool watched)
    {
        // The callback is moved out and the slot emptied before the call, because the callback may
        // lead to another Present. Clearing afterwards would wipe out the newly stored one.
        auto callback = std::move(pending);
        pending = nullptr;
        callback(watched);
    }
    std::function<void(bool)> pending;
};

TEST(SimulatedAd, WhileShowingASecondShowFailsAndTheFirstFinishesLater)
{
    HeldPresenter presenter;
    SimulatedAd ad("primary", AdMode::Ready, &presenter);
    std::vector<std::string> trace;
    Trace(ad, trace);
    ad.Load();
    trace.clear();

    EXPECT_TRUE(ad.Show(DoneInto(trace)));
    EXPECT_TRUE(ad.IsShowing());
    // The refused call finishes its own callback at once with Failed and raises no failedToShow
    // event, so the listener of the running ad is not misled.
    EXPECT_FALSE(ad.Show(DoneInto(trace)));
    ad.Load();
    EXPECT_FALSE(ad.IsLoaded()) << "no loading while an ad is on screen";
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "done:Failed"}));

    presenter.Close(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "done:Failed", "rewarded", "closed", "done:Rewarded"}));
}

TEST(SimulatedAd, AModeChangeAppliesToTheNextAdNotTheOneOnScreen)
{
    HeldPresenter presenter;
    SimulatedAd ad("fallback", AdMode::Ready, &presenter);
    std::vector<std::string> trace;
    ad.Load();
    ad.Show(DoneInto(trace));
    // The ad on screen still pays out as Ready; the new mode is first felt at the Load below.
    ad.SetMode(AdMode::NoAd);
    presenter.Close(true);
    EXPECT_EQ(trace, std::vector<std::string>{"done:Rewarded"});
    ad.Load();
    EXPECT_FALSE(ad.IsLoaded());
}

TEST(SimulatedAd, AnOverlayClosingAfterTheAdIsGoneDoesNothing)
{
    HeldPresenter presenter;
    bool done = false;
    {
        // The inner scope destroys the ad while the presenter still holds its closing callback.
        // That callback must notice the loss and touch neither the ad nor the result handler.
        SimulatedAd ad("primary", AdMode::Ready, &presenter);
        ad.Load();
        ad.Show([&](AdResult) { done = true; });
    }
    presenter.Close(true);
    EXPECT_FALSE(done);
}

TEST(SimulatedAd, WithoutAPresenterAShownAdFails)
{
    // Loading does not need a presenter, so the missing one shows up only as a failure of Show.
    SimulatedAd ad("primary", AdMode::Ready, nullptr);
    std::vector<std::string> trace;
    Trace(ad, trace);
    ad.Load();
    ad.Show(DoneInto(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "failedToShow", "done:Failed"}));
}

TEST(AdMode, ReadsTheSettingsSpelling)
{
    // Writing a mode out and parsing it back must give the same mode, so a new enumerator belongs
    // in this list too.
    for (const AdMode mode : {AdMode::Ready, AdMode::NoAd, AdMode::Fail, AdMode::Skip}) {
        EXPECT_EQ(ParseAdMode(ToString(mode)), mode);
    }
    EXPECT_EQ(ParseAdMode("NoAd"), AdMode::NoAd);
    EXPECT_FALSE(ParseAdMode("").has_value());
    EXPECT_FALSE(ParseAdMode("no ad").has_value());
}

} // namespace
} // namespace eng
