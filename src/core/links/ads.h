#pragma once
// The rewarded videos as the screens that wait for one see them (the settlement's
// ad way, the free ad draw, the shop's ad reward). The ads manager's step comes
// after those screens' steps, so they reach it through here.

#include "core/links/port.h"

namespace bs {

class AdsPort : public LinkPort {
public:
    static AdsPort& NullTwin();

    /// Shows a rewarded video from whichever service has one ready.
    virtual void Watch() = 0;
    /// A watched video has earned its reward and nobody has taken it yet.
    virtual bool RewardWaiting() const = 0;
    /// Takes the waiting reward: the next wait needs a new video.
    virtual void TakeReward() = 0;
};

/// No ad services: a press shows nothing and no reward ever comes.
class NullAds final : public AdsPort {
public:
    bool Present() const override { return false; }
    void Watch() override {}
    bool RewardWaiting() const override { return false; }
    void TakeReward() override {}
};

}  // namespace bs
