/*
 * Open replaces both accounts as given; later changes are signed sums.
 */
#include "model/bank.h"

#include "model/amount.h"

namespace bs::model {

void Bank::Open(int balance, float depositRate, int debt, float loanRate) {
    balance_ = balance;
    depositRate_ = depositRate;
    debt_ = debt;
    loanRate_ = loanRate;
}

// A negative n withdraws: 500 with -200 leaves 300. The lower stop is the int's minimum, not 0.
void Bank::AddToBalance(long long n, bool* held) { balance_ = SaturatingAdd(balance_, n, held); }

void Bank::AddToDebt(long long n, bool* held) { debt_ = SaturatingAdd(debt_, n, held); }

}  // namespace bs::model
