#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// How a shown rewarded video ended.
enum class AdResult {
    Rewarded, // watched to the end: give the reward
    Failed,   // nothing could be shown, or playback broke
    Skipped,  // closed before the end: no reward
};

std::string_view ToString(AdResult result);

// Reports of a rewarded ad, as an ad network's SDK gives them. All run on the main
// thread, from inside Load() or Show() or from the presenter's close report. Any of
// them may be empty. A handler may call Load() or Show() again.
struct AdEvents {
    // Load() made an ad ready: Show() will play it.
    std::function<void()> onLoaded{};
    // Load() found no ad; IsLoaded() stays false.
    std::function<void(const std::string& reason)> onFailedToLoad{};
    // Show() put the ad on screen.
    std::function<void()> onOpened{};
    // Show() could not play the loaded ad; the ad is used up.
    std::function<void(const std::string& reason)> onFailedToShow{};
    // The viewer earned the reward. Comes before onClosed.
    std::function<void()> onRewarded{};
    // The ad left the screen, rewarded or not. Load a fresh one here.
    std::function<void()> onClosed{};
};

// One rewarded-video placement. Usage: SetEvents, Load, and when the player asks
// for an ad and IsLoaded(), Show. A shown ad is used up: Load again for the next.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    // The placement identifier this ad was made for (a setting).
    virtual const std::string& PlacementId() const = 0;
    // Replaces the handlers. Call before Load.
    virtual void SetEvents(AdEvents events) = 0;
    // Asks for an ad; reports onLoaded or onFailedToLoad. Loading while an ad is
    // already loaded or showing does nothing.
    virtual void Load() = 0;
    // True when Show() would play an ad now.
    virtual bool IsLoaded() const = 0;
    // True from a successful Show() until the ad has closed.
    virtual bool IsShowing() const = 0;
    // Plays the loaded ad; `onDone` gets how it ended, once, after the events.
    // Without a loaded ad (or while one shows) returns false and reports Failed to
    // `onDone` at once, with no other event.
    virtual bool Show(std::function<void(AdResult)> onDone) = 0;
};

// Draws the full-screen "광고" overlay: a countdown of `seconds` and a close button.
// The UI layer implements it; `onClosed(true)` when the viewer waited out the
// countdown, `onClosed(false)` when they closed it early. Must call onClosed
// exactly once (it may do so before Present returns).
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void Present(float seconds, std::function<void(bool watchedToEnd)> onClosed) = 0;
};

// Closes every ad at once, as if watched to the end (or closed early when
// watchToEnd is false). For headless runs and tests.
class InstantAdPresenter : public IAdPresenter {
public:
    void Present(float seconds, std::function<void(bool watchedToEnd)> onClosed) override;

    bool watchToEnd = true;
    int presentCount = 0;
    float lastSeconds = 0.0f;
};

// How a simulated ad service behaves; a setting per service so every path of the
// game's ad logic can be run on a desktop.
enum class AdMode {
    Ready, // ads load and play; the reward follows a full view
    NoAd,  // no ad is ever available: loading fails
    Fail,  // ads load but break when shown
    Skip,  // ads load and play, but the viewer always closes them early
};

// "ready", "noad", "fail", "skip" (the settings' spelling); no value otherwise.
std::optional<AdMode> ParseAdMode(std::string_view text);
std::string_view ToString(AdMode mode);

// The stand-in for an ad network. Loading completes at once (inside Load()); a
// shown ad goes through the presenter, which decides when it closes.
class SimulatedAd : public IRewardedAd {
public:
    // `presenter` must outlive this object or be replaced before it goes away.
    // `seconds` is the length of the countdown shown.
    SimulatedAd(std::string placementId, AdMode mode, IAdPresenter* presenter, float seconds = 5.0f);
    ~SimulatedAd() override;
    SimulatedAd(const SimulatedAd&) = delete;
    SimulatedAd& operator=(const SimulatedAd&) = delete;

    const std::string& PlacementId() const override { return placementId; }
    void SetEvents(AdEvents events) override;
    void Load() override;
    bool IsLoaded() const override { return loaded; }
    bool IsShowing() const override { return showing; }
    bool Show(std::function<void(AdResult)> onDone) override;

    // Takes effect at the next Load() or Show(); an ad on screen finishes as it began.
    void SetMode(AdMode newMode) { mode = newMode; }
    AdMode Mode() const { return mode; }
    void SetPresenter(IAdPresenter* newPresenter) { presenter = newPresenter; }

private:
    void Finish(AdMode shownMode, bool watchedToEnd, std::function<void(AdResult)> onDone);

    std::string placementId;
    AdMode mode;
    IAdPresenter* presenter;
    float seconds;
    AdEvents events;
    bool loaded = false;
    bool showing = false;
    // Lets a presenter that reports after this object is gone do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace eng
