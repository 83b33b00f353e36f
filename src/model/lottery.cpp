/*
 * A card moves from Buy or Load to Scratch, while the sold-out flag is tracked apart from it.
 */
#include "model/lottery.h"

namespace bs::model {

void Lottery::Load(int card) { card_ = IsRank(card) ? card : -1; }

Lottery::Cost Lottery::Price(const Wallet& wallet, int gemPrice) {
    if (wallet.Get(Currency::LotteryTicket) > 0) return {Currency::LotteryTicket, 1};
    return {Currency::Gem, gemPrice};
}

bool Lottery::CanPay(const Wallet& wallet, int gemPrice) {
    const Cost cost = Price(wallet, gemPrice);
    return wallet.Has(cost.currency, cost.amount);
}

bool Lottery::Buy(int rank) {
    // A card carried over from an earlier day blocks buying even after NewDay, until it is
    // scratched.
    if (soldOut_ || Waiting() || !IsRank(rank)) return false;
    card_ = rank;
    soldOut_ = true;
    return true;
}

bool Lottery::TakeOut() {
    if (!Waiting()) return false;
    // The card itself stays, so Scratch can still pay it.
    soldOut_ = true;
    return true;
}

int Lottery::Prize(const Prizes& prizes) const { return Waiting() ? prizes[static_cast<unsigned>(card_)] : 0; }

int Lottery::Scratch(const Prizes& prizes) {
    // Read before the card is cleared, as Prize gives 0 once none waits.
    const int prize = Prize(prizes);
    card_ = -1;
    return prize;
}

}  // namespace bs::model
