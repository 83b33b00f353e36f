#pragma once
// The royal bank's account holder: the saved record "bankData.json" (deposit
// balance, debt and the two rates), opened when the main scene starts and saved
// after every change. It is the settlement's way into the bank (BankPort): at each
// settlement every book holding money books its interest and draws a new rate.
//
// The two books (bank_paper.h) move the money as they write their lines; the
// counter screen (bank_ui_manager.h) shows the balances and takes the player's
// amounts.

#include "core/links/bank.h"
#include "core/save_records.h"
#include "platform/component.h"

namespace bs {

class BankUIManager;
class InOutManager;
class LoanManager;

class BankManager : public eng::Component, public BankPort {
public:
    static BankManager* instance;

    BankData bankData;
    BankUIManager* bankUIMgr = nullptr;
    InOutManager* inoutMgr = nullptr;  ///< the deposit book
    LoanManager* loanMgr = nullptr;    ///< the loan book
    /// What the last settlement booked as interest on the deposit and on the debt
    /// (0 for an account it left alone). Not saved.
    int lastDepositInterest = 0;
    int lastLoanInterest = 0;

    /// balance += delta (held inside an int), the counter's balance label, saved.
    void SetBankGold(int delta);
    /// debt += delta (held inside an int), the counter's debt label, saved.
    void SetLoanGold(int delta);
    int GetBankGold() const { return bankData.bankGold; }
    int GetLoanGold() const { return bankData.loanGold; }
    void SetBankInOutRate(float rate);
    void SetBankLoanRate(float rate);

    // BankPort
    void SettleInterest() override;
    int LoanRoom() const override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Loads the record (or keeps the new one on a first run) and fills the labels.
    void OpenAccount();
    void Save();
};

}  // namespace bs
