/*
 * Simulates a rewarded-video ad with two flags, loaded and showing. Load raises the first, Show
 * trades it for the second and hands the presenter a callback, and that callback leads to Finish,
 * which clears the second and reports the result. Flags change before the matching event fires, so
 * a handler can call Load or Show again.
 */
#include "platform/services/ads.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace eng {

std::string_view ToString(AdResult result)
{
    switch (result) {
    case AdResult::Rewarded: return "Rewarded";
    case AdResult::Failed: return "Failed";
    case AdResult::Skipped: return "Skipped";
    }
    return "Failed";
}

std::optional<AdMode> ParseAdMode(std::string_view text)
{
    // Only case is ignored: "NoAd" matches "noad", while " ready" with its space gives no value.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "ready") return AdMode::Ready;
    if (lower == "noad") return AdMode::NoAd;
    if (lower == "fail") return AdMode::Fail;
    if (lower == "skip") return AdMode::Skip;
    return std::nullopt;
}

std::string_view ToString(AdMode mode)
{
    switch (mode) {
    case AdMode::Ready: return "ready";
    case AdMode::NoAd: return "noad";
    case AdMode::Fail: return "fail";
    case AdMode::Skip: return "skip";
    }
    return "ready";
}

namespace {

// Calls a copy, so a handler that replaces the events (SetEvents) does not destroy
// the function while it runs.
template <typename Function, typename... Args>
void Fire(const Function& handler, Args&&... args)
{
    if (handler) {
        Function copy = handler;
        copy(std::forward<Args>(args)...);
    }
}

} // namespace

void InstantAdPresenter::Present(float shownSeconds, std::function<void(bool)> onClosed)
{
    ++presentCount;
    lastSeconds = shownSeconds;
    // Runs before Present returns, so an ad shown this way has already finished when Show returns.
    onClosed(watchToEnd);
}

SimulatedAd::SimulatedAd(std::string placementId, AdMode mode, IAdPresenter* presenter, float seconds)
    : placementId(std::move(placementId)), mode(mode), presenter(presenter), seconds(std::max(0.0f, seconds))
{
}

// Pending callbacks hold weak tokens that expire with the object; writing false also stops one
// that has already locked its token.
SimulatedAd::~SimulatedAd() { *alive = false; }

void SimulatedAd::SetEvents(AdEvents newEvents) { events = std::move(newEvents); }

void SimulatedAd::Load()
{
    if (loaded || showing) {
        return;
    }
    if (mode == AdMode::NoAd) {
        Fire(events.onFailedToLoad, std::string("no ad available"));
        return;
    }
    loaded = true;
    Fire(events.onLoaded);
}

bool SimulatedAd::Show(std::function<void(AdResult)> onDone)
{
    if (!loaded || showing) {
        if (onDone) {
            onDone(AdResult::Failed);
        }
        return false;
    }
    // Spent before any handler runs, so a Load from onFailedToShow is not turned away.
    loaded = false;
    const AdMode shownMode = mode;
    if (shownMode == AdMode::Fail || presenter == nullptr) {
        Fire(events.onFailedToShow,
             std::string(presenter == nullptr ? "nothing can show the ad" : "the ad could not be played"));
        if (onDone) {
            onDone(AdResult::Failed);
        }
        return true;
    }
    // Must come before Present: a presenter may close the ad inside that call, and Finish ignores
    // reports while this is false.
    showing = true;
    Fire(events.onOpened);
    std::weak_ptr<bool> token = alive;
    presenter->Present(seconds, [this, token, shownMode, onDone = std::move(onDone)](bool watchedToEnd) mutable {
        const auto stillAlive = token.lock();
        if (stillAlive && *stillAlive) {
            Finish(shownMode, watchedToEnd, std::move(onDone));
        }
    });
    return true;
}

void SimulatedAd::Finish(AdMode shownMode, bool watchedToEnd, std::function<void(AdResult)> onDone)
{
    if (!showing) {
        return; // a presenter reporting twice
    }
    showing = false;
    // In mode Skip even a full view ends as Skipped. shownMode was copied when Show began, so a
    // later SetMode has no effect here.
    const bool rewarded = shownMode == AdMode::Ready && watchedToEnd;
    if (rewarded) {
        Fire(events.onRewarded);
    }
    Fire(events.onClosed);
    if (onDone) {
        onDone(rewarded ? AdResult::Rewarded : AdResult::Skipped);
    }
}

} // namespace eng
