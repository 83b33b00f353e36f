#pragma once
// The player's wallet: every currency and the royal offers bought today. Changes
// are signed and unchecked (a purchase checks `Has` first; the day's pay may put
// the gold below zero), and a total stops at the int's edge. Whoever shows or saves
// the wallet listens to it: every operation tells the listeners what it moved, so a
// part may change the wallet directly and the counters and the record follow.

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace bs::model {

enum class Currency { Gold, Gem, Mileage, GoldTicket, GemTicket, LotteryTicket, RoyalGold };
inline constexpr int kCurrencyCount = 7;
/// The royal offers the shop sells a limited number of each day.
inline constexpr int kRoyalOfferCount = 6;

/// What one wallet operation did.
struct WalletMove {
    /// A royal offer's count moved (`offer`), not a currency (`currency`).
    bool royalOffer = false;
    Currency currency = Currency::Gold;
    int offer = -1;
    /// What the operation was asked to add, and what it really added.
    int asked = 0;
    int added = 0;
    /// The total had to stop at the int's edge.
    bool held = false;
};

class Wallet {
public:
    using Listener = std::function<void(const WalletMove&)>;

    Wallet() = default;
    /// A copy holds the same amounts and nobody listens to it: a listener keeps
    /// watching the wallet it chose.
    Wallet(const Wallet& o) : amounts_(o.amounts_), offers_(o.offers_), moved_(o.moved_), movedOffers_(o.movedOffers_) {}
    Wallet& operator=(const Wallet& o) {
        amounts_ = o.amounts_;
        offers_ = o.offers_;
        moved_ = o.moved_;
        movedOffers_ = o.movedOffers_;
        return *this;
    }

    /// `listener` is told of every Add and AddRoyalOffer from now on, also of those
    /// that add 0 (a record shown and saved again); not of Fill. Returns the ticket
    /// that stops it.
    int Listen(Listener listener);
    /// Stops the listener of `ticket`; an unknown ticket is ignored.
    void StopListening(int ticket);

    /// Adds `n` (signed), held at the int's edge; returns what was really added.
    /// `held` (when given) tells whether the total had to stop at the edge.
    int Add(Currency c, int n, bool* held = nullptr);
    int Get(Currency c) const { return amounts_[Index(c)]; }
    /// At least `n` of `c`.
    bool Has(Currency c, int n) const { return Get(c) >= n; }

    /// Royal offer `i` bought `n` more times today; out-of-range offers are ignored
    /// (0 returned, nobody told).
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
    std::vector<std::pair<int, Listener>> listeners_;
    int nextTicket_ = 1;

    void Tell(const WalletMove& move) const;
};

}  // namespace bs::model
