/*
 * Keeps a signed total per currency and a count per royal offer, both clamped at the int's edge.
 * Add and AddRoyalOffer share one path: clamp the sum, book the real difference in a 64-bit tally,
 * then hand a WalletMove to the listeners. Fill replaces the totals without touching the tallies
 * or telling anyone.
 */
#include "model/wallet.h"

#include "model/amount.h"

namespace bs::model {

int Wallet::Add(Currency c, int n, bool* held) {
    int& total = amounts_[static_cast<std::size_t>(Index(c))];
    WalletMove move;
    move.currency = c;
    move.asked = n;
    const int before = total;
    // With a total of 2147483600 and n = 100 the sum stops at 2147483647: held is true, and 47,
    // not 100, is booked and returned.
    total = SaturatingAdd(before, n, &move.held);
    moved_[static_cast<std::size_t>(Index(c))] += static_cast<long long>(total) - before;
    move.added = static_cast<int>(static_cast<long long>(total) - before);
    if (held) *held = move.held;
    Tell(move);
    return move.added;
}

int Wallet::AddRoyalOffer(int i, int n, bool* held) {
    // Cleared before the range check, so the caller's flag is also set when the offer is refused.
    if (held) *held = false;
    if (i < 0 || i >= kRoyalOfferCount) return 0;
    int& count = offers_[static_cast<std::size_t>(i)];
    WalletMove move;
    move.royalOffer = true;
    move.offer = i;
    move.asked = n;
    const int before = count;
    count = SaturatingAdd(before, n, &move.held);
    movedOffers_[static_cast<std::size_t>(i)] += static_cast<long long>(count) - before;
    move.added = static_cast<int>(static_cast<long long>(count) - before);
    if (held) *held = move.held;
    Tell(move);
    return move.added;
}

int Wallet::RoyalOffer(int i) const {
    return i < 0 || i >= kRoyalOfferCount ? 0 : offers_[static_cast<std::size_t>(i)];
}

long long Wallet::MovedRoyalOffer(int i) const {
    return i < 0 || i >= kRoyalOfferCount ? 0 : movedOffers_[static_cast<std::size_t>(i)];
}

int Wallet::Listen(Listener listener) {
    // Tickets count up from 1 and are not reused, so an old ticket cannot stop a later listener.
    const int ticket = nextTicket_++;
    listeners_.emplace_back(ticket, std::move(listener));
    return ticket;
}

void Wallet::StopListening(int ticket) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == ticket) {
            listeners_.erase(it);
            return;
        }
}

void Wallet::Tell(const WalletMove& move) const {
    // A listener may stop listening (or change the wallet again) while it is told:
    // the ones told are those listening when the move happened.
    const auto listeners = listeners_;
    // An empty listener is skipped because calling an empty std::function throws.
    for (const auto& [ticket, listener] : listeners)
        if (listener) listener(move);
}

void Wallet::Fill(const std::array<int, kCurrencyCount>& amounts, const std::array<int, kRoyalOfferCount>& offers) {
    amounts_ = amounts;
    offers_ = offers;
}

}  // namespace bs::model
