#pragma once
// The scratch lottery's card: one a business day, bought with one lottery ticket
// when the wallet holds one, else with gems. Its rank is drawn when it is bought;
// the card then waits to be scratched, also across a quit (the wallet's record
// keeps it), and pays its rank's prize in gems on revealing. Once the day's card
// is bought (or a waiting one taken out) the lottery is sold out until the next
// business day opens.

#include <array>
#include <optional>

#include "model/wallet.h"

namespace bs::model {

class Lottery {
public:
    /// Ranks 1 to 6, as rank indices 0 to 5 (0 is the first rank).
    static constexpr int kRanks = 6;
    /// The gems each rank index pays.
    using Prizes = std::array<int, kRanks>;

    /// What a card costs.
    struct Cost {
        Currency currency = Currency::Gem;
        int amount = 0;
    };

    /// Takes the saved card: a rank the table does not have (a hand-edited save)
    /// is no card at all.
    void Load(int card);

    /// The rank index of the card bought and not yet revealed; -1 for none.
    int Card() const { return card_; }
    bool Waiting() const { return card_ >= 0; }
    /// Today's card is bought (until the next business day opens).
    bool SoldOut() const { return soldOut_; }

    /// What the card costs with this wallet: one lottery ticket when it holds one,
    /// else `gemPrice` gems.
    static Cost Price(const Wallet& wallet, int gemPrice);
    /// The wallet can pay for a card.
    static bool CanPay(const Wallet& wallet, int gemPrice);

    /// Buys today's card of rank index `rank` (drawn by the caller). False, and
    /// nothing changed, when today's card is bought, one waits, or `rank` is no rank.
    /// The payment is the caller's: Price says what it is.
    bool Buy(int rank);
    /// The waiting card is taken out to be scratched: today counts as sold out.
    /// False when none waits.
    bool TakeOut();
    /// The waiting card is revealed: it pays its rank's prize and is gone. No
    /// card, no prize (0).
    int Scratch(const Prizes& prizes);
    /// The prize of the waiting card (0 for none).
    int Prize(const Prizes& prizes) const;

    /// A new business day: a card can be bought again.
    void NewDay() { soldOut_ = false; }

private:
    static bool IsRank(int rank) { return rank >= 0 && rank < kRanks; }

    int card_ = -1;
    bool soldOut_ = false;
};

}  // namespace bs::model
