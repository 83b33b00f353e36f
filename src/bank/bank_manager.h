#pragma once
// The royal bank's account holder: the stall's bank accounts (model::Bank: deposit
// balance, debt and the two rates) kept as the saved record "bankData.json", opened
// when the main scene starts and saved after every change. It is the settlement's way into the bank (BankPort): at each
// settlement every book holding money books its interest and draws a new rate.
//
// The two books (bank_paper.h) move the money as they write their lines; the
// counter screen (bank_ui_manager.h) shows the balances and takes the player's
// amounts.

#include <memory>

#include "core/links/bank.h"
#include "core/save_records.h"
#include "model/stall.h"
#include "platform/component.h"

namespace bs {

class BankUIManager;
class InOutManager;
class LoanManager;

class BankManager : public eng::Component, public BankPort {
public:
    /// The stall whose bank accounts this manager keeps: the main scene's (handed over
    /// by the bank's step), or one of its own when made alone.
    explicit BankManager(std::shared_ptr<model::Stall> stall = nullptr);

    BankUIManager* bankUIMgr = nullptr;
    InOutManager* inoutMgr = nullptr;  ///< the deposit book
    LoanManager* loanMgr = nullptr;    ///< the loan book
    const model::Bank& Books() const { return stall_->bank; }
    /// The accounts as the saved record holds them.
    BankData Record() const;

    /// balance += delta (held inside an int), the counter's balance label, saved.
    void SetBankGold(int delta);
    /// debt += delta (held inside an int), the counter's debt label, saved.
    void SetLoanGold(int delta);
    int GetBankGold() const { return Books().Balance(); }
    int GetLoanGold() const { return Books().Debt(); }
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

    std::shared_ptr<model::Stall> stall_;
};

}  // namespace bs
