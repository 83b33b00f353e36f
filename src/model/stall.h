#pragma once
// The stall as plain values: the wallet, the day numbering, the day's accounts,
// the pans, the pastries waiting to be sold, the fillings owned, the bank's accounts, the
// guests' book, the skill points, the shop's days, the ads' allowance, the treasures and the lottery card. The main scene owns one
// (GameSceneRefs::stall) and hands it to the parts it builds; screens show it and
// call its verbs. Nothing
// here knows a node, a component, the engine or a file: the parts that own the saves
// write what the close changed, as one commit.

#include <optional>

#include "model/ads.h"
#include "model/bank.h"
#include "model/calendar.h"
#include "model/day_clock.h"
#include "model/fillings.h"
#include "model/guest_book.h"
#include "model/ledger.h"
#include "model/lottery.h"
#include "model/pans.h"
#include "model/payout.h"
#include "model/shop.h"
#include "model/skills.h"
#include "model/stock.h"
#include "model/treasures.h"
#include "model/wallet.h"

namespace bs::model {

/// What one close settled: the day, its accounts and what it paid.
struct SettledDay {
    int day = 0;
    Ledger ledger;
    /// The net result before the hard-mode cut (the profit line's bonus reads it).
    int fullNet = 0;
    Payout payout;
    /// The gold in the wallet before the pay.
    int goldBefore = 0;
};

class Stall {
public:
    Wallet wallet;
    Calendar calendar;
    DayClock clock;
    Ledger ledger;
    Stock stock;
    /// The fillings owned, their levels and the one in hand.
    Fillings fillings;
    /// The royal bank's savings and debt with their rates.
    Bank bank;
    /// Each guest's affinity and the day its memento card was earned.
    GuestBook guests;
    /// The skill points: the pool, each skill's points, each trade box's sales.
    Skills skills;
    /// The days the shop's once-a-day offers were taken.
    Shop shop;
    /// The rewarded ads left today and the wait between two.
    Ads ads;
    /// The treasures drawn, their levels and pieces, and today's ad draw.
    Treasures treasures;
    /// The scratch card waiting to be revealed and whether today's is bought.
    Lottery lottery;
    /// The grill's twelve pans: what each holds, broken, under the mosaic.
    Pans pans;

    /// Opens a business day: its accounts start at zero.
    void OpenDay() { ledger.Clear(); }

    /// Closes today once: fixes the fee and the net result (cut when the terms say
    /// so), pays the gold and gems into the wallet, throws the unsold pastries away
    /// and moves the calendar on. Returns what was settled; a second call before the
    /// next OpenDay returns the same day and pays nothing.
    const SettledDay& CloseDay(int fee, const CloseTerms& terms);
    /// The last close (none before the first of this run).
    const std::optional<SettledDay>& LastClose() const { return last_; }
    /// Today has been closed and not yet reopened.
    bool Closed() const { return closed_; }
    /// Lets the next close run (the day after has opened).
    void Reopen() { closed_ = false; }

private:
    std::optional<SettledDay> last_;
    bool closed_ = false;
};

}  // namespace bs::model
