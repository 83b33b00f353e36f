// The stall's model on its own: no scene, no engine, no files.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "model/stall.h"

namespace {

using namespace bs::model;

// Exercises the stall's parts and then the whole stall as a day is opened, filled and closed. The
// wallet, stock, ledger and calendar are first checked alone; CloseDay then brings them together
// by fixing the ledger's net, paying the wallet, emptying the stock and moving the calendar on.
// Int amounts stop at the type's edges instead of wrapping, and the wallet reports the part that
// really moved.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Wallet, AddsSignedAmountsStopsAtTheEdgeAndCountsWhatMoved) {
    Wallet w;
    // The first list gives the seven currencies in order, with gold first, gem second and royal
    // gold last. The second holds the royal offers.
    w.Fill({100, 5, 0, 0, 0, 0, 0}, {});
    EXPECT_EQ(w.Add(Currency::Gold, -250), -250);  // no affordability check: a debt is allowed
    EXPECT_EQ(w.Get(Currency::Gold), -150);
    EXPECT_FALSE(w.Has(Currency::Gold, 1));
    EXPECT_TRUE(w.Has(Currency::Gem, 5));
    EXPECT_FALSE(w.Has(Currency::Gem, 6));

    bool held = false;
    w.Fill({kMax - 10, 0, 0, 0, 0, 0, kMin + 3}, {});
    EXPECT_EQ(w.Add(Currency::Gold, 100, &held), 10) << "only what fits is added";
    EXPECT_TRUE(held);
    EXPECT_EQ(w.Get(Currency::Gold), kMax);
    // Only 3 can be taken before the lowest int is reached, so the result is -3 and not the amount
    // asked for.
    EXPECT_EQ(w.Add(Currency::RoyalGold, kMin, &held), -3);
    EXPECT_EQ(w.Get(Currency::RoyalGold), kMin);
    // Moves count what really changed, across the fill that put a record in place.
    EXPECT_EQ(w.Moved(Currency::Gold), -250 + 10);
    EXPECT_EQ(w.Moved(Currency::RoyalGold), -3);

    EXPECT_EQ(w.AddRoyalOffer(2, 1), 1);
    EXPECT_EQ(w.RoyalOffer(2), 1);
    EXPECT_EQ(w.AddRoyalOffer(kRoyalOfferCount, 1), 0) << "an offer that does not exist is ignored";
    EXPECT_EQ(w.RoyalOffer(-1), 0);
}

TEST(Wallet, TellsItsListenersWhatEachOperationMoved) {
    Wallet w;
    w.Fill({kMax - 10, 0, 0, 0, 0, 0, 0}, {});
    std::vector<WalletMove> told;
    const int ticket = w.Listen([&told](const WalletMove& m) { told.push_back(m); });
    EXPECT_TRUE(told.empty()) << "filling the wallet from a record is no operation";

    struct Case {
        const char* what;
        std::function<void()> op;
        bool toldOfIt;
        WalletMove want;
    };
    // The cases share one wallet and run in order. The gold case needs the balance still at kMax -
    // 10, so that 100 asked becomes 10 added and held; the fill that replaces the record therefore
    // comes last. A wanted move lists royalOffer, currency, offer, asked, added and held.
    const Case cases[] = {
        {"a spend", [&] { w.Add(Currency::Gem, -7); }, true, {false, Currency::Gem, -1, -7, -7, false}},
        {"nothing added: shown and saved again", [&] { w.Add(Currency::Mileage, 0); }, true,
         {false, Currency::Mileage, -1, 0, 0, false}},
        {"a pay past the int's edge", [&] { w.Add(Currency::Gold, 100); }, true, {false, Currency::Gold, -1, 100, 10, true}},
        {"a royal offer bought", [&] { w.AddRoyalOffer(4, 1); }, true, {true, Currency::Gold, 4, 1, 1, false}},
        {"an offer that does not exist", [&] { w.AddRoyalOffer(kRoyalOfferCount, 1); }, false, {}},
        {"a record put in place", [&] { w.Fill({1, 2, 3, 4, 5, 6, 7}, {}); }, false, {}},
    };
    for (const Case& c : cases) {
        told.clear();
        c.op();
        // This has to stop the test on a mismatch, since front() on an empty vector is undefined.
        ASSERT_EQ(told.size(), c.toldOfIt ? 1u : 0u) << c.what;
        if (!c.toldOfIt) continue;
        const WalletMove& m = told.front();
        EXPECT_EQ(m.royalOffer, c.want.royalOffer) << c.what;
        // Only the field that names what moved is compared: the offer for a royal offer, the
        // currency otherwise.
        if (m.royalOffer) EXPECT_EQ(m.offer, c.want.offer) << c.what;
        else EXPECT_EQ(m.currency, c.want.currency) << c.what;
        EXPECT_EQ(m.asked, c.want.asked) << c.what;
        EXPECT_EQ(m.added, c.want.added) << c.what;
        EXPECT_EQ(m.held, c.want.held) << c.what;
    }

    // A copy (a value taken for a report) is nobody's wallet: changing it tells no one,
    // and the original keeps its listener.
    told.clear();
    // Copy construction and assignment are tried separately, because each must leave the listeners
    // behind.
    Wallet copy = w;
    copy.Add(Currency::Gold, -1);
    Wallet assigned;
    assigned = w;
    assigned.Add(Currency::Gold, -1);
    EXPECT_TRUE(told.empty());
    w.Add(Currency::Gold, -1);
    EXPECT_EQ(told.size(), 1u);

    w.StopListening(ticket);
    w.StopListening(ticket + 100);  // unknown: ignored
    w.Add(Currency::Gold, -1);
    EXPECT_EQ(told.size(), 1u) << "a listener that stopped is not told";
}

TEST(Wallet, AListenerMayStopListeningOrChangeTheWalletWhileItIsTold) {
    Wallet w;
    int first = 0, second = 0;
    // Declared before Listen because the listener captures it by reference and reads the number
    // only when it is told, after the assignment below.
    int ticket = 0;
    ticket = w.Listen([&](const WalletMove&) {
        ++first;
        w.StopListening(ticket);
    });
    w.Listen([&](const WalletMove& m) {
        ++second;
        // A listener that answers a move with another (a refund) is told of that too.
        if (m.currency == Currency::Gem) w.Add(Currency::Gold, 5);
    });
    // The gem makes the second listener add gold, which tells it again from inside the first
    // notice. The gold move adds nothing more, so the chain ends at two. The first listener
    // removes itself during its call, so the list of listeners changes while it is being walked.
    w.Add(Currency::Gem, 1);
    EXPECT_EQ(first, 1) << "told once, then it stopped";
    EXPECT_EQ(second, 2) << "the gem, then the gold it added";
    EXPECT_EQ(w.Get(Currency::Gold), 5);
}

TEST(Stock, SellsTheOldestFirstAndNeverPartOfAnOrder) {
    // Three fillings, 0 to 2, with room for two pastries each.
    Stock s(3, 2);
    EXPECT_TRUE(s.Add({1, 2, 100}));
    EXPECT_TRUE(s.Add({1, 3, 130}));
    EXPECT_FALSE(s.Add({1, 3, 130})) << "a full queue keeps nothing more";
    EXPECT_FALSE(s.Add({3, 0, 10})) << "no such filling";
    EXPECT_TRUE(s.Add({0, 1, 70}));
    EXPECT_TRUE(s.Has(1, 2));
    EXPECT_FALSE(s.Has(1, 3));
    // Two are in the queue and three are asked for: the result is 0 and both stay, so a caller
    // never gets part of an order.
    EXPECT_FLOAT_EQ(s.Take(1, 3), 0) << "an order the stock cannot fill takes nothing";
    EXPECT_EQ(s.Count(1), 2);
    EXPECT_FLOAT_EQ(s.Take(1, 1), 100) << "the oldest goes first";
    EXPECT_FLOAT_EQ(s.Queue(1).front().price, 130);
    // What remains is the pastry of filling 1 at 130 and the one of filling 0.
    EXPECT_EQ(s.Total(), 2);
    s.Clear();
    EXPECT_EQ(s.Total(), 0);
}

TEST(Ledger, TheCloseFixesTheFeeAndTheNetHeldInsideTheIntRange) {
    Ledger l;
    l.AddGuest();
    l.AddGuest();
    l.AddSold(3);
    l.AddTakings(1000);
    l.AddFillingCost(240);
    l.Add(42, 7);  // no such line: ignored
    l.Close(135);
    // The lines are guests, sold, takings, filling cost, fee and net: 1000 - 240 - 135 = 625.
    EXPECT_EQ(l.values, (std::array<int, 6>{2, 3, 1000, 240, 135, 625}));

    Ledger loss;
    loss.AddFillingCost(kMax);
    // The second cost would double the largest int. The net then subtracts two such amounts from
    // 0, far below the lowest int, and has to stop there too.
    loss.AddFillingCost(kMax);
    EXPECT_EQ(loss.Get(Ledger::kFillingCost), kMax) << "a cost stops at the edge";
    loss.Close(kMax);
    EXPECT_EQ(loss.Get(Ledger::kNet), kMin);
}

TEST(Calendar, NumbersEachDayOnceAndNoBarBelowDayOne) {
    Calendar c;
    // One calendar is loaded again and again, so each load must replace the day before it. A
    // missing, zero, negative or too large number starts at day 1.
    for (auto [stored, today] : {std::pair<std::optional<int>, int>{std::nullopt, 1}, {0, 1}, {-4, 1}, {5, 5},
                                 {Calendar::kMaxDay + 1, 1}}) {
        c.Load(stored);
        EXPECT_EQ(c.Today(), today) << (stored ? *stored : -999);
    }
    c.Load(std::nullopt);
    EXPECT_EQ(c.LastSettled(), 0);
    // Settle returns the day it closes and moves today on by one.
    EXPECT_EQ(c.Settle(), 1) << "the first business day after the tutorial is day 1";
    EXPECT_EQ(c.Today(), 2);
    EXPECT_EQ(c.GraphDay(1, 0), 1);
    c.Settle();
    c.Settle();
    EXPECT_EQ(c.GraphDay(3, 0), 3);
    // The second argument counts back from the newest bar: with three days settled, two back is
    // day 1.
    EXPECT_EQ(c.GraphDay(3, 2), 1);
    // A graph holding more days than are numbered (an older save) starts at day 1.
    c.Load(2);
    // Today is 2 here, so counting four bars back from the last settled day would go below 1. The
    // numbering shifts up instead, and the bars read 1 to 4.
    EXPECT_EQ(c.GraphDay(4, 3), 1);
    EXPECT_EQ(c.GraphDay(4, 0), 4);
}

/// The day of the settlement's worked examples: net 625 before the skills.
Stall DayOf625(int leftover = 0) {
    Stall s;
    s.wallet.Fill({1000, 0, 0, 0, 0, 0, 0}, {});
    // The stall starts on day 4, which is the day the close must report before today becomes 5.
    s.calendar.Load(4);
    s.OpenDay();
    s.ledger.AddTakings(1000);
    // This leaves 760; the 625 appears once the close takes its fee of 135.
    s.ledger.AddFillingCost(240);
    for (int i = 0; i < leftover; ++i) s.stock.Add({0, 2, 100});
    return s;
}

TEST(StallClose, PaysTheDayOnceWithItsBonusesAndMovesTheDayOn) {
    struct Case {
        const char* what;
        CloseTerms terms;
        int net, total, gems;
    };
    // 10 percent of 625 is 62.5, 5 percent is 31.25, and four pastries at 3 make 12. Together that
    // is 105.75, of which 105 is paid on top: 730.
    CloseTerms skills;
    skills.profit = {1, 10, 10, 0, 0};
    skills.leftover = {1, 3, 3, 0, 0};
    skills.leftoverPastries = 4;
    skills.rangeActive = true;
    skills.rangePercent = 5;
    // 6 percent of 625 is 37.5, of which 37 comes off, leaving 588. hardCheck marks the day a
    // guest gave up; the gems case leaves it unset and earns 5 gems with its net whole.
    CloseTerms cut;
    cut.hardMode = cut.hardCheck = true;
    cut.hardCore = {1, 6, 6, 4, 1};
    CloseTerms gems;
    gems.hardMode = true;
    gems.hardCore = {2, 7, 6, 4, 1};
    gems.rangeActive = true;  // the filling-count bonus does not count in hard mode
    // Large enough to notice: if it counted, it would add about 312 to the total.
    gems.rangePercent = 50;
    for (const Case& c : {Case{"no skills", {}, 625, 625, 0},
                          {"profit, leftovers and the filling-count bonus", skills, 625, 730, 0},
                          {"a guest gave up in hard mode: the net is cut, no gems", cut, 588, 588, 0},
                          {"a hard-mode day nobody gave up on: gems", gems, 625, 625, 5}}) {
        SCOPED_TRACE(c.what);
        Stall s = DayOf625(c.terms.leftoverPastries);
        const SettledDay& day = s.CloseDay(135, c.terms);
        EXPECT_EQ(day.day, 4);
        // The full net stays at 625 even where the ledger's net is cut to 588, so both figures can
        // be shown.
        EXPECT_EQ(day.fullNet, 625);
        EXPECT_EQ(s.ledger.Get(Ledger::kNet), c.net);
        EXPECT_EQ(day.payout.total, c.total);
        EXPECT_EQ(day.payout.gems, c.gems);
        EXPECT_EQ(day.goldBefore, 1000);
        EXPECT_EQ(s.wallet.Get(Currency::Gold), 1000 + c.total);
        EXPECT_EQ(s.wallet.Get(Currency::Gem), c.gems);
        EXPECT_EQ(s.stock.Total(), 0) << "the unsold pastries are thrown away";
        EXPECT_EQ(s.calendar.Today(), 5);

        // Closing again before the next day opens settles nothing more.
        s.CloseDay(135, c.terms);
        EXPECT_EQ(s.wallet.Get(Currency::Gold), 1000 + c.total);
        EXPECT_EQ(s.calendar.Today(), 5);
    }
}

TEST(StallClose, ALossIsPaidInFullAndTheNextDayClosesOnItsOwnAccounts) {
    Stall s;
    s.calendar.Load(std::nullopt);
    s.OpenDay();
    s.ledger.AddFillingCost(150);
    CloseTerms t;
    t.leftover = {1, 3, 3, 0, 0};
    // The stock is empty in this test, yet two pastries at 3 each are paid: the bonus follows the
    // count in the terms, not the stock.
    t.leftoverPastries = 2;
    EXPECT_EQ(s.CloseDay(0, t).payout.total, -150 + 6);
    EXPECT_EQ(s.wallet.Get(Currency::Gold), -144);

    s.Reopen();
    s.OpenDay();
    s.ledger.AddTakings(200);
    EXPECT_EQ(s.CloseDay(27, {}).day, 2);
    // 200 - 27 = 173. Had the first day's cost of 150 been carried over, the second net would be
    // 23.
    EXPECT_EQ(s.wallet.Get(Currency::Gold), -144 + 173);
    // Stops the test if there is no close to read, because the next line dereferences it.
    ASSERT_TRUE(s.LastClose());
    EXPECT_EQ(s.LastClose()->payout.net, 173);
}

}  // namespace
