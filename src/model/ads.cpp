/*
 * The day's count and the wait are restored separately, each falling back to its full value when
 * the saved one does not hold.
 */
#include "model/ads.h"

#include <algorithm>

namespace bs::model {

void Ads::Watched() {
    if (left_ > 0) --left_;
    StartCooldown();
}

void Ads::RestoreCount(int saved, std::optional<Date> savedDay, const Date& today) {
    const bool stands = savedDay && savedDay->year >= today.year && savedDay->month >= today.month &&
                        savedDay->day >= today.day;
    left_ = stands ? std::clamp(saved, 0, kPerDay) : kPerDay;
}

void Ads::StartCooldown(float seconds) {
    cooling_ = true;
    cooldown_ = seconds;
}

bool Ads::Cool(float seconds) {
    if (!cooling_) return false;
    cooldown_ -= seconds;
    if (cooldown_ > 0) return false;
    cooling_ = false;
    // Back to the whole wait, which CooldownLeft reports while none runs.
    cooldown_ = kCooldownSeconds;
    return true;
}

bool Ads::RestoreCooldown(float saved, float away) {
    const float left = saved - away;
    // Written as a negation so that NaN also ends the wait; 200 saved and 50 away leaves 150.
    if (!(left > 0) || left > kCooldownSeconds) {
        cooling_ = false;
        cooldown_ = kCooldownSeconds;
        return false;
    }
    StartCooldown(left);
    return true;
}

}  // namespace bs::model
