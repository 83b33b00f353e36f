#pragma once
// The rewarded ads' allowance: how many are left today and the wait between two.
// A watched ad takes one from the day's count and starts the wait; a new day gives
// the whole count back. The seconds run on game time, so a frozen game holds the wait.

#include <optional>

#include "model/shop.h"

namespace bs::model {

class Ads {
public:
    static constexpr int kPerDay = 10;
    static constexpr float kCooldownSeconds = 300;

    // ---- the day's count ---------------------------------------------------------------
    int Left() const { return left_; }
    bool Full() const { return left_ >= kPerDay; }
    /// One can be watched now: some left today and no wait running.
    bool CanWatch() const { return left_ > 0 && !CoolingDown(); }
    /// A watched ad: one fewer today, and the full wait starts.
    void Watched();
    /// A new day: the whole count again.
    void Renew() { left_ = kPerDay; }
    /// The count saved with the day of the last watched ad, read on `today`. It stands
    /// only while that day is not before today in its year, its month and its day each;
    /// anything else (no day saved, an earlier year, month or day) is a full count. A
    /// saved count outside 0..kPerDay is held to it.
    void RestoreCount(int saved, std::optional<Date> savedDay, const Date& today);

    // ---- the wait between two ads ------------------------------------------------------
    bool CoolingDown() const { return cooling_; }
    /// Seconds of the wait left while it runs, otherwise the whole wait.
    float CooldownLeft() const { return cooldown_; }
    void StartCooldown(float seconds = kCooldownSeconds);
    /// Runs the wait on by `seconds`: true on the step that ends it.
    bool Cool(float seconds);
    /// A wait saved with `saved` seconds left, `away` seconds ago: it goes on when some
    /// is left and no more than the whole wait (a negative `away`, from a clock set back
    /// or a stay across midnight, lengthens it); otherwise it is over. True when it runs.
    bool RestoreCooldown(float saved, float away);

private:
    int left_ = kPerDay;
    bool cooling_ = false;
    float cooldown_ = kCooldownSeconds;
};

}  // namespace bs::model
