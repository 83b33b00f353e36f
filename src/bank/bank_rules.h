#pragma once
// The royal bank's arithmetic and texts, free of scene objects: the rate ranges,
// the borrowing limit from the owned fillings, the daily interest, the checks of
// the five counter operations, and how the counter's fields are read and written.
//
// Every amount is an int in the saved record and the wallet, so every sum here is
// worked out in 64 bits first. An operation whose result would not fit is refused
// like any other failed check (nothing moves); interest that would not fit stops
// at the largest int instead.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bs::bank {

/// Rates are percent per business day.
inline constexpr float kInOutRateMin = 0.3f, kInOutRateMax = 0.8f;
inline constexpr float kLoanRateMin = 4.f, kLoanRateMax = 8.f;
/// Rows of a bank book.
inline constexpr int kLineCountMax = 5;
/// Digits the deposit, withdrawal and exchange fields take.
inline constexpr int kFieldDigits = 5;
/// Digits the two loan fields take: nine always fit in an int.
inline constexpr int kLoanFieldDigits = 9;
/// Gold for one royal gold.
inline constexpr int kExchangeUnit = 100;

/// The order words, the only values a book line is written with.
inline constexpr std::string_view kDeposit = "입금";
inline constexpr std::string_view kWithdraw = "출금";
inline constexpr std::string_view kDepositInterest = "통장이자";
inline constexpr std::string_view kBorrow = "대출";
inline constexpr std::string_view kRepay = "갚기";
inline constexpr std::string_view kLoanInterest = "대출이자";

/// True when `v` can be kept in a saved int.
bool FitsInt(long long v);

/// The borrowing limit: walking the fillings from the first, stopping at the first
/// not owned, n walked with levels summing to S, floor(8 x n x S / 10).
int LoanLimit(const std::array<bool, 12>& owned, const std::array<int, 12>& levels);
/// What may still be borrowed: the limit less the debt (0 or negative when the
/// debt has reached it).
int LoanRoom(int limit, int debt);

/// A day's interest: rate x amount x 0.01 in single precision, truncated toward
/// zero. Never negative for a positive rate and amount.
long long Interest(float rate, int amount);

/// What a counter operation would leave, when its check passes.
struct Move {
    bool ok = false;
    int gold = 0;     ///< the player's gold after it
    int account = 0;  ///< balance or debt after it
    int room = 0;     ///< borrowing room after it (loan operations)
};
/// Deposit: the player's gold covers the amount (so a negative purse deposits nothing).
Move Deposit(int gold, int balance, int amount);
/// Withdrawal: the balance covers the amount.
Move Withdraw(int gold, int balance, int amount);
/// Borrowing: the room covers the amount.
Move Borrow(int gold, int debt, int room, int amount);
/// Repayment: the player's gold and the debt both cover the amount.
Move Repay(int gold, int debt, int room, int amount);

/// The exchange: `gold` paid for `royal` = gold / 100, when the purse covers it.
struct Exchange {
    bool ok = false;
    int paid = 0;
    int royal = 0;
};
Exchange ExchangeGold(int purse, int royalPurse, int gold);

// ---- the counter's fields -------------------------------------------------------------

/// The field's text as an amount: digits, with commas allowed and ignored. Empty
/// (or commas only), anything else, or more than fits an int: no amount.
std::optional<int> ParseAmount(std::string_view text);
/// The text without any "-".
std::string WithoutMinus(std::string_view text);
/// Royal gold for a gold amount, floor(gold / 100).
int RoyalFor(int gold);
/// The exchange field's text once editing ends: rounded down to a multiple of 100
/// ("1250" becomes "1200"); text that is no amount is left as it is.
std::string RoundedToUnit(std::string_view text);

/// A rate with two decimals rounded half away from zero, then "%": 0.5 reads
/// "0.50%", 6.125 reads "6.13%".
std::string RateText(float rate);
/// A book row's day: the business day the association names.
std::string DayText(int day);
/// "+￦ 1,000" or "-￦ 1,000": the amount of a line, signed by its order.
std::string GoldText(std::string_view order, int amount);
/// "￦ 2,000": the balance or debt after a line.
std::string ResultText(int total);
/// The line raises the account (deposit, borrowing, either interest).
bool RaisesAccount(std::string_view order);

}  // namespace bs::bank
