#pragma once
// The treasure draws (gold, gem and the daily ad draw) as the shell sees them.

#include "core/links/port.h"

namespace bs {

class DrawPort : public LinkPort {
public:
    static DrawPort& NullTwin();

    /// Draw counts chosen on the draw screen (its selector value + 1).
    virtual int GoldDrawCount() const = 0;
    virtual int GemDrawCount() const = 0;
    /// The confirm pop-up's Yes on an affordable draw.
    virtual void DrawWithGold() = 0;
    virtual void DrawWithGem() = 0;
    /// The confirm pop-up's Yes on the ad draw: asks for a video and waits for it.
    virtual void WatchAdForDraw() = 0;
    /// Today's free ad draw is used up.
    virtual bool IsAdDrawUsed() const = 0;
    /// The day rollover gives the ad draw back.
    virtual void GiveBackAdDraw() = 0;
    /// The player's mileage has changed to `total`.
    virtual void MileageChanged(int total) = 0;
};

class NullDraws final : public DrawPort {
public:
    bool Present() const override { return false; }
    int GoldDrawCount() const override { return 1; }
    int GemDrawCount() const override { return 1; }
    void DrawWithGold() override {}
    void DrawWithGem() override {}
    void WatchAdForDraw() override {}
    bool IsAdDrawUsed() const override { return false; }
    void GiveBackAdDraw() override {}
    void MileageChanged(int) override {}
};

}  // namespace bs
