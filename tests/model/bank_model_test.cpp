// The bank's accounts on their own: no scene, no engine, no files.

#include <gtest/gtest.h>

#include <limits>

#include "model/stall.h"

namespace {

using namespace bs::model;

// Checks that the bank keeps its balance, debt, two rates and last interest apart, first alone and
// then through a stall's day close. The amounts added are 64-bit while the accounts are ints, so a
// sum past either edge stops there and reports that it was held.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(BankModel, EachAccountMovesAloneAndStopsAtTheEdgeEvenForAWideAmount) {
    struct Case {
        int start;
        long long add;
        int after;
        bool held;
    };
    // The interest of a fortune is worked out in 64 bits and may be far past an int.
    for (Case c : {Case{100, -30, 70, false}, {kMax - 5, 5, kMax, false}, {kMax - 5, 6, kMax, true},
                   {10, 4LL * kMax, kMax, true}, {0, -1, -1, false}, {kMin + 1, -4LL * kMax, kMin, true}}) {
        Bank b;
        b.Open(c.start, 0.5f, c.start, 6.f);
        // The flag starts as the opposite of what is expected, so a case passes only if the call
        // writes it both when the amount fits and when it is held.
        bool held = !c.held;
        b.AddToBalance(c.add, &held);
        EXPECT_EQ(b.Balance(), c.after) << c.start << " + " << c.add;
        EXPECT_EQ(held, c.held) << c.start << " + " << c.add;
        EXPECT_EQ(b.Debt(), c.start) << "the debt is another account";
        held = !c.held;
        b.AddToDebt(c.add, &held);
        EXPECT_EQ(b.Debt(), c.after);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(b.DepositRate(), 0.5f);
        EXPECT_EQ(b.LoanRate(), 6.f);
    }
}

TEST(BankModel, TheStallKeepsItsBankAcrossTheDaysClose) {
    Stall s;
    s.bank.Open(500, 0.4f, 200, 5.f);
    s.bank.NoteInterest(2, 10);
    s.OpenDay();
    s.CloseDay(0, {});
    EXPECT_EQ(s.bank.Balance(), 500) << "the close pays the wallet, never the bank";
    EXPECT_EQ(s.bank.Debt(), 200);
    EXPECT_EQ(s.bank.LastDepositInterest(), 2);
    EXPECT_EQ(s.bank.LastLoanInterest(), 10);
}

}  // namespace
