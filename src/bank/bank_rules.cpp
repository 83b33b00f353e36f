/*
 * Turns field text into amounts, checks those against purse, account and room, and formats the
 * results, without keeping any state. A caller must test `ok` before using a Move or an Exchange,
 * because a refusal leaves the other fields at 0.
 */
#include "bank/bank_rules.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/ui_manager.h"

namespace bs::bank {

namespace {

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// The 64-bit results are narrowed only after all three are known to fit, so a refused move never
// carries a wrapped number.
Move Moved(long long gold, long long account, long long room) {
    if (!FitsInt(gold) || !FitsInt(account) || !FitsInt(room)) return {};
    return {true, static_cast<int>(gold), static_cast<int>(account), static_cast<int>(room)};
}

}  // namespace

bool FitsInt(long long v) { return v >= kIntMin && v <= kIntMax; }

int LoanLimit(const std::array<bool, 12>& owned, const std::array<int, 12>& levels) {
    long long n = 0, sum = 0;
    // A gap ends the walk: with the first two owned at levels 3 and 4, the third not owned and the
    // fourth owned, n is 2 and the sum 7, giving 8 x 2 x 7 / 10 = 11.
    for (size_t k = 0; k < owned.size() && owned[k]; ++k) {
        ++n;
        sum += levels[k];
    }
    const long long limit = 8 * n * sum / 10;
    return static_cast<int>(limit < 0 ? 0 : limit > kIntMax ? kIntMax : limit);
}

int LoanRoom(int limit, int debt) {
    const long long room = static_cast<long long>(limit) - debt;
    return static_cast<int>(room < kIntMin ? kIntMin : room > kIntMax ? kIntMax : room);
}

long long Interest(float rate, int amount) {
    const float v = rate * static_cast<float>(amount) * 0.01f;
    // NaN and infinity have no integer value, so they earn nothing. Otherwise the fraction is
    // dropped: 1,250 at 0.5 gives 6.25 and books 6.
    if (!std::isfinite(v)) return 0;
    return static_cast<long long>(std::trunc(static_cast<double>(v)));
}

Move Deposit(int gold, int balance, int amount) {
    // A negative amount is refused explicitly; it would pass the purse check and turn the deposit
    // into a withdrawal.
    if (amount < 0 || gold < amount) return {};
    return Moved(static_cast<long long>(gold) - amount, static_cast<long long>(balance) + amount, 0);
}

Move Withdraw(int gold, int balance, int amount) {
    if (amount < 0 || balance < amount) return {};
    return Moved(static_cast<long long>(gold) + amount, static_cast<long long>(balance) - amount, 0);
}

Move Borrow(int gold, int debt, int room, int amount) {
    if (amount < 0 || room < amount) return {};
    return Moved(static_cast<long long>(gold) + amount, static_cast<long long>(debt) + amount,
                 static_cast<long long>(room) - amount);
}

// The room grows by what is repaid: with a debt of 250 and a room of -150, paying 100 leaves 150
// and -50.
Move Repay(int gold, int debt, int room, int amount) {
    if (amount < 0 || gold < amount || debt < amount) return {};
    return Moved(static_cast<long long>(gold) - amount, static_cast<long long>(debt) - amount,
                 static_cast<long long>(room) + amount);
}

Exchange ExchangeGold(int purse, int royalPurse, int gold) {
    if (gold < 0) return {};
    // Only whole royal gold is bought: what is paid is a multiple of 100.
    const int royal = RoyalFor(gold);
    // The product cannot exceed `gold`, so it fits an int: 1,250 buys 12 and pays 1,200.
    const int paid = royal * kExchangeUnit;
    if (purse < paid || !FitsInt(static_cast<long long>(royalPurse) + royal)) return {};
    return {true, paid, royal};
}

// ---- the counter's fields -------------------------------------------------------------------

std::optional<int> ParseAmount(std::string_view text) {
    long long v = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        v = v * 10 + (c - '0');
        // Checking after each digit keeps `v` small enough that the next multiplication by ten
        // cannot overflow.
        if (v > kIntMax) return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return static_cast<int>(v);
}

std::string WithoutMinus(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '-') out += c;
    return out;
}

int RoyalFor(int gold) { return gold <= 0 ? 0 : gold / kExchangeUnit; }

std::string RoundedToUnit(std::string_view text) {
    std::optional<int> v = ParseAmount(text);
    if (!v) return std::string(text);
    return std::to_string(RoyalFor(*v) * kExchangeUnit);
}

std::string RateText(float rate) {
    if (!std::isfinite(rate)) return "0.00%";
    const long long cents = std::llround(static_cast<double>(rate) * 100.0);
    const long long whole = (cents < 0 ? -cents : cents);
    // The sign is written separately because the whole part may be 0: -5 cents divides to 0 and
    // would otherwise lose its minus.
    return fmt::format("{}{}.{:02}%", cents < 0 ? "-" : "", whole / 100, whole % 100);
}

std::string DayText(int day) { return fmt::format("{}일", day); }

bool RaisesAccount(std::string_view order) {
    return order == kDeposit || order == kDepositInterest || order == kBorrow || order == kLoanInterest;
}

std::string GoldText(std::string_view order, int amount) {
    return fmt::format("{}￦ {}", RaisesAccount(order) ? "+" : "-", UIManager::GetThousandCommaText(amount));
}

std::string ResultText(int total) { return "￦ " + UIManager::GetThousandCommaText(total); }

}  // namespace bs::bank
