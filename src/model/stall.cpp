/*
 * Settles a day in a fixed order, from the ledger through the payout to wallet, stock and
 * calendar, and keeps the result for repeated calls.
 */
#include "model/stall.h"

namespace bs::model {

const SettledDay& Stall::CloseDay(int fee, const CloseTerms& terms) {
    if (closed_ && last_) return *last_;
    closed_ = true;
    SettledDay s;
    ledger.Close(fee);
    s.fullNet = ledger.Get(Ledger::kNet);
    ledger.SetNet(SettledNet(terms, s.fullNet));
    s.payout = ClosePayout(terms, ledger.Get(Ledger::kNet));
    s.goldBefore = wallet.Get(Currency::Gold);
    // Copied after SetNet, so this ledger holds the settled net while fullNet keeps the uncut one.
    s.ledger = ledger;
    wallet.Add(Currency::Gold, s.payout.total);
    if (s.payout.gems != 0) wallet.Add(Currency::Gem, s.payout.gems);
    stock.Clear();
    s.day = calendar.Settle();
    last_ = s;
    return *last_;
}

}  // namespace bs::model
