#pragma once
// The player's wallet: every currency and the royal offers bought today. Changes
// are signed and unchecked (a purchase checks `Has` first; the day's pay may put
// the gold below zero), and a total stops at the int's edge.

#include <array>

namespace bs::model {

enum class Currency { Gold, Gem, Mileage, GoldTicket, GemTicket, LotteryTicket, RoyalGold };
inline constexpr int kCurrencyCount = 7;
/// The royal offers the shop sells a limited number of each day.
inline constexpr int kRoyalOfferCount = 6;

class Wallet {
public:
    /// Adds `n` (signed), held at the int's edge; returns what was really added.
    /// `held` (when given) tells whether the total had to stop at the edge.
    int Add(Currency c, int n, bool* held = nullptr);
    int Get(Currency c) const { return amounts_[Index(c)]; }
    /// At least `n` of `c`.
    bool Has(Currency c, int n) const { return Get(c) >= n; }

    /// Royal offer `i` bought `n` more times today; out-of-range offers are ignored
    /// (0 returned).
    int AddRoyalOffer(int i, int n, bool* held = nullptr);
    int RoyalOffer(int i) const;

    /// What the operations added since the wallet was filled, in 64 bits: the wallet
    /// is what it was filled with plus these.
    long long Moved(Currency c) const { return moved_[Index(c)]; }
    long long MovedRoyalOffer(int i) const;

    /// Puts the amounts of a loaded record in place; nothing counts as moved.
    void Fill(const std::array<int, kCurrencyCount>& amounts, const std::array<int, kRoyalOfferCount>& offers);

    static int Index(Currency c) { return static_cast<int>(c); }

private:
    std::array<int, kCurrencyCount> amounts_{};
    std::array<int, kRoyalOfferCount> offers_{};
    std::array<long long, kCurrencyCount> moved_{};
    std::array<long long, kRoyalOfferCount> movedOffers_{};
};

}  // namespace bs::model
