// The bank's arithmetic on its own: the borrowing limit from the owned fillings,
// the day's interest, the checks of the counter operations (with the sums that
// would not fit an int refused) and how the counter reads and writes its fields.

#include <limits>

#include <gtest/gtest.h>

#include "bank/bank_rules.h"

namespace bs::bank {
namespace {

// Calls the bank's functions with plain numbers and compares what they return, with no scene, save
// file or services behind them. Most tests walk a table that holds inputs beside the expected
// result, and many cases come in pairs on both sides of an edge: the last value accepted and the
// first one refused. The tests share only kMax, the edge of the saved int, so they can run in any
// order.
constexpr int kMax = std::numeric_limits<int>::max();

TEST(BankRules, TheLimitWalksTheOwnedFillingsFromTheFirst) {
    struct Case {
        std::array<bool, 12> owned;
        std::array<int, 12> levels;
        int limit;
        const char* what;
    };
    // The expected limits fit 8 x fillings walked x sum of their levels / 10, rounded down. In the
    // second case three fillings count with levels 2 + 1 + 1, so 8 x 3 x 4 / 10 = 9.6 gives 9;
    // counting the one past the gap would give 8 x 4 x 11 / 10, that is 35.
    const Case cases[] = {
        {{true}, {1}, 0, "only the first filling at level 1: floor(0.8)"},
        {{true, true, true, false, true}, {2, 1, 1, 0, 7}, 9, "filling 5 past the gap does not count"},
        {{false, true, true}, {0, 5, 5}, 0, "without the first filling nothing is walked"},
        {{true, true}, {3, 2}, 8, "8 x 2 x 5 / 10"},
        {{true, true, true, true, true, true, true, true, true, true, true, true},
         {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120},
         13824,
         "every filling at the highest level"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoanLimit(c.owned, c.levels), c.limit) << c.what;

    EXPECT_EQ(LoanRoom(9, 5), 4);
    EXPECT_EQ(LoanRoom(9, 0), 9);
    EXPECT_EQ(LoanRoom(9, 20), -11) << "interest can take the debt past the limit";
    // The lowest room a debt can lead to: 0 - kMax still fits an int, so no clamping is expected
    // here.
    EXPECT_EQ(LoanRoom(0, kMax), -kMax);
}

TEST(BankRules, InterestIsTruncatedSinglePrecision) {
    struct Case {
        float rate;
        int amount;
        long long interest;
    };
    // Rates are percent: 0.5 on 199 is 0.995 and pays 0. The two kMax sums pin the float
    // arithmetic: 0.8% is about 17,179,869.2, but floats of that size step by 2, giving
    // 17,179,870; at 8% they step by 16, giving 171,798,688. Working in double would change both.
    for (Case c : {Case{0.5f, 10'000, 50}, {0.5f, 150, 0}, {0.5f, 199, 0}, {0.5f, 200, 1}, {8.f, 1'000, 80},
                   {0.3f, 1'000, 3}, {0.8f, kMax, 17'179'870}, {8.f, kMax, 171'798'688}, {0.5f, 0, 0}})
        EXPECT_EQ(Interest(c.rate, c.amount), c.interest) << c.rate << " on " << c.amount;
}

TEST(BankRules, CounterChecksMoveNothingWhenTheyFail) {
    struct Case {
        const char* what;
        Move move;
        Move expected;
    };
    // A move lists ok, the purse, the account and the room afterwards; the account is the balance
    // for Deposit and Withdraw, the debt for Borrow and Repay. Repay(100, 9, 0, 9) leaves 91 gold
    // and no debt, and the room grows from 0 to 9. An empty {} stands for a refusal.
    const Case cases[] = {
        {"deposit within the purse", Deposit(1'000, 50, 400), {true, 600, 450, 0}},
        {"deposit of the whole purse", Deposit(400, 0, 400), {true, 0, 400, 0}},
        {"deposit past the purse", Deposit(399, 0, 400), {}},
        {"a purse in debt deposits nothing, not even 0", Deposit(-1, 0, 0), {}},
        {"0 from a purse at 0 writes a line of 0", Deposit(0, 10, 0), {true, 0, 10, 0}},
        {"withdrawal within the balance", Withdraw(-500, 300, 300), {true, -200, 0, 0}},
        {"withdrawal past the balance", Withdraw(0, 299, 300), {}},
        {"borrowing the room left", Borrow(0, 5, 4, 4), {true, 4, 9, 0}},
        {"borrowing past the room", Borrow(0, 5, 4, 5), {}},
        {"a room already below 0", Borrow(0, 20, -11, 0), {}},
        {"repaying part of the debt", Repay(100, 9, 0, 9), {true, 91, 0, 9}},
        {"repaying more than the debt, gold in hand", Repay(1'000, 9, 0, 10), {}},
        {"repaying more than the purse", Repay(5, 9, 0, 6), {}},
        {"a purse in debt repays nothing", Repay(-1, 9, 0, 0), {}},
        // Results that would not fit the saved int are refused like a failed check.
        {"a balance at the edge", Deposit(10, kMax - 5, 6), {}},
        {"a balance just fitting", Deposit(10, kMax - 5, 5), {true, 5, kMax, 0}},
        {"a purse at the edge withdraws nothing", Withdraw(kMax, 10, 1), {}},
        {"a debt at the edge", Borrow(0, kMax, 10, 1), {}},
        {"a purse at the edge borrows nothing", Borrow(kMax, 0, 10, 1), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.move.ok, c.expected.ok) << c.what;
        // A refused move has no result to compare, so only its ok flag counts.
        if (!c.expected.ok) continue;
        EXPECT_EQ(c.move.gold, c.expected.gold) << c.what;
        EXPECT_EQ(c.move.account, c.expected.account) << c.what;
        EXPECT_EQ(c.move.room, c.expected.room) << c.what;
    }
}

TEST(BankRules, TheExchangePaysWholeRoyalGold) {
    struct Case {
        int purse, royalPurse, gold;
        bool ok;
        int paid, royal;
    };
    // One royal gold costs 100, and only full hundreds are taken: 1,250 pays 1,200 for 12, and the
    // other 50 stay in the purse. The purse is held against the rounded sum, which is why 99
    // passes from an empty purse and pays 0. The last two cases differ by one royal gold: kMax + 1
    // does not fit, kMax does.
    for (Case c : {Case{5'000, 0, 1'200, true, 1'200, 12}, {5'000, 0, 1'250, true, 1'200, 12},
                   {1'199, 0, 1'200, false, 0, 0}, {0, 0, 99, true, 0, 0}, {-1, 0, 0, false, 0, 0},
                   {5'000, kMax, 100, false, 0, 0}, {5'000, kMax - 1, 100, true, 100, 1}}) {
        Exchange ex = ExchangeGold(c.purse, c.royalPurse, c.gold);
        EXPECT_EQ(ex.ok, c.ok) << c.gold << " from " << c.purse;
        if (!c.ok) continue;
        EXPECT_EQ(ex.paid, c.paid) << c.gold;
        EXPECT_EQ(ex.royal, c.royal) << c.gold;
    }
}

TEST(BankRules, FieldsAreReadAsWholeNumbersWithCommasIgnored) {
    struct Case {
        const char* text;
        std::optional<int> amount;
    };
    // An empty optional means "no amount", which differs from a typed 0. Text without a digit, a
    // sign, a space or a letter gives it, as does a number past kMax; the twenty nines would
    // overflow even a 64-bit integer.
    for (Case c : {Case{"", std::nullopt}, {",", std::nullopt}, {"0", 0}, {"1250", 1250}, {"1,250", 1250},
                   {"1,2,5,0", 1250}, {"007", 7}, {"12a", std::nullopt}, {"-5", std::nullopt}, {" 5", std::nullopt},
                   {"2147483647", kMax}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}})
        EXPECT_EQ(ParseAmount(c.text), c.amount) << '"' << c.text << '"';

    EXPECT_EQ(WithoutMinus("-1-2-"), "12");
    // Rounding goes down to a full hundred and writes the number back without commas; text that is
    // no amount comes back as it was, so "x" stays "x".
    for (auto [text, rounded] : {std::pair{"1250", "1200"}, {"1299", "1200"}, {"99", "0"}, {"1,250", "1200"},
                                 {"1200", "1200"}, {"", ""}, {"x", "x"}})
        EXPECT_EQ(RoundedToUnit(text), rounded) << text;
    EXPECT_EQ(RoyalFor(1'250), 12);
}

TEST(BankRules, LabelsAndBookTexts) {
    // 6.125 is exact in binary, so it is a true tie: it must round up to 6.13, where rounding ties
    // to even would give 6.12.
    for (auto [rate, text] : {std::pair{0.5f, "0.50%"}, {6.125f, "6.13%"}, {0.3f, "0.30%"}, {7.999f, "8.00%"},
                              {4.f, "4.00%"}, {0.f, "0.00%"}})
        EXPECT_EQ(RateText(rate), text) << rate;
    // The sign comes from the kind of entry, not from the amount, which is passed as a positive
    // number. Loan interest has a plus because it adds to the debt, while a repayment has a minus.
    EXPECT_EQ(GoldText(kDeposit, 1'000), "+￦ 1,000");
    EXPECT_EQ(GoldText(kWithdraw, 1'000), "-￦ 1,000");
    EXPECT_EQ(GoldText(kDepositInterest, 0), "+￦ 0");
    EXPECT_EQ(GoldText(kRepay, 12), "-￦ 12");
    EXPECT_EQ(GoldText(kLoanInterest, 3), "+￦ 3");
    EXPECT_EQ(ResultText(2'000), "￦ 2,000");
    EXPECT_EQ(DayText(6), "6일");
}

}  // namespace
}  // namespace bs::bank
