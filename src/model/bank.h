#pragma once
// The royal bank's two accounts: the savings balance and the debt, each with the
// day's rate (percent a business day). The counter and the settlement move them
// through these verbs; an account stops at the int's edge instead of wrapping.

namespace bs::model {

class Bank {
public:
    int Balance() const { return balance_; }
    int Debt() const { return debt_; }
    float DepositRate() const { return depositRate_; }
    float LoanRate() const { return loanRate_; }

    /// Puts a loaded account in place.
    void Open(int balance, float depositRate, int debt, float loanRate);

    /// balance += n (signed), held at the int's edge; `held` tells whether it was.
    void AddToBalance(long long n, bool* held = nullptr);
    /// debt += n (signed), held at the int's edge; `held` tells whether it was.
    void AddToDebt(long long n, bool* held = nullptr);
    void SetDepositRate(float rate) { depositRate_ = rate; }
    void SetLoanRate(float rate) { loanRate_ = rate; }

    /// What the last settlement booked as interest on each account (0 for one it
    /// left alone); kept for this run only.
    int LastDepositInterest() const { return lastDepositInterest_; }
    int LastLoanInterest() const { return lastLoanInterest_; }
    void NoteInterest(int deposit, int loan) {
        lastDepositInterest_ = deposit;
        lastLoanInterest_ = loan;
    }

private:
    int balance_ = 0;
    int debt_ = 0;
    float depositRate_ = 0;
    float loanRate_ = 0;
    int lastDepositInterest_ = 0;
    int lastLoanInterest_ = 0;
};

}  // namespace bs::model
