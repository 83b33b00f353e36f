/*
 * Every affinity written here passes through AfterChange or Sane, so the stored ones stay within 0
 * to 100 and are never NaN.
 */
#include "model/guest_book.h"

#include <cmath>

namespace bs::model {

float GuestBook::AfterChange(float current, float change) {
    if (current < kFull) current += change;
    // NaN must be caught here, since it fails both comparisons and would be returned. Otherwise 95
    // + 8 gives 100, and 3 - 5 gives 0.
    if (std::isnan(current) || current <= 0.f) return 0.f;
    return current >= kFull ? kFull : current;
}

float GuestBook::Sane(float affinity) {
    if (std::isnan(affinity) || affinity < 0) return 0;
    return affinity > kFull ? kFull : affinity;
}

void GuestBook::Load(const std::array<float, kCount>& affinities, const std::array<int, kCount>& cardDates) {
    for (unsigned i = 0; i < likes_.size(); ++i) likes_[i] = Sane(affinities[i]);
    dates_ = cardDates;
}

int GuestBook::CardsEarned() const {
    int n = 0;
    for (float like : likes_) n += CardEarned(like) ? 1 : 0;
    return n;
}

void GuestBook::Befriend(int guest, float change, int today) {
    if (!In(guest)) return;
    const auto i = static_cast<unsigned>(guest);
    likes_[i] = AfterChange(likes_[i], change);
    // Date 0 means undated, so later visits keep the first day.
    if (CardEarned(likes_[i]) && dates_[i] == 0) dates_[i] = today;
}

// Unlike Befriend, this can lower a guest from 100, and it leaves the card's date alone.
void GuestBook::SetAffinity(int guest, float affinity) {
    if (In(guest)) likes_[static_cast<unsigned>(guest)] = Sane(affinity);
}

bool GuestBook::DateUndatedCards(int today) {
    bool dated = false;
    for (unsigned i = 0; i < likes_.size(); ++i) {
        if (CardEarned(likes_[i]) && dates_[i] == 0) {
            dates_[i] = today;
            dated = true;
        }
    }
    return dated;
}

}  // namespace bs::model
