#include "model/wallet.h"

#include "model/amount.h"

namespace bs::model {

int Wallet::Add(Currency c, int n, bool* held) {
    int& total = amounts_[static_cast<std::size_t>(Index(c))];
    const int before = total;
    total = SaturatingAdd(before, n, held);
    const int added = static_cast<int>(static_cast<long long>(total) - before);
    moved_[static_cast<std::size_t>(Index(c))] += static_cast<long long>(total) - before;
    return added;
}

int Wallet::AddRoyalOffer(int i, int n, bool* held) {
    if (held) *held = false;
    if (i < 0 || i >= kRoyalOfferCount) return 0;
    int& count = offers_[static_cast<std::size_t>(i)];
    const int before = count;
    count = SaturatingAdd(before, n, held);
    movedOffers_[static_cast<std::size_t>(i)] += static_cast<long long>(count) - before;
    return static_cast<int>(static_cast<long long>(count) - before);
}

int Wallet::RoyalOffer(int i) const {
    return i < 0 || i >= kRoyalOfferCount ? 0 : offers_[static_cast<std::size_t>(i)];
}

long long Wallet::MovedRoyalOffer(int i) const {
    return i < 0 || i >= kRoyalOfferCount ? 0 : movedOffers_[static_cast<std::size_t>(i)];
}

void Wallet::Fill(const std::array<int, kCurrencyCount>& amounts, const std::array<int, kRoyalOfferCount>& offers) {
    amounts_ = amounts;
    offers_ = offers;
}

}  // namespace bs::model
