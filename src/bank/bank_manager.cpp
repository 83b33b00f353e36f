#include "bank/bank_manager.h"

#include "bank/bank_paper.h"
#include "bank/bank_rules.h"
#include "bank/bank_ui_manager.h"
#include "core/amounts.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"

namespace bs {

BankManager* BankManager::instance = nullptr;

void BankManager::Awake() {
    instance = this;
    Links::Install<BankPort>(*this);
}

void BankManager::Start() {
    OpenAccount();
    // Each book checks its saved rate once the record is there.
    if (inoutMgr) inoutMgr->Init();
    if (loanMgr) loanMgr->Init();
}

void BankManager::OnDestroy() {
    Links::Remove<BankPort>(*this);
    if (instance == this) instance = nullptr;
}

void BankManager::OpenAccount() {
    if (SaveLoadManager::HasKey(PrefKey::FirstBank)) {
        bankData = SaveLoadManager::LoadBankDataToJson();
    } else {
        bankData = BankData{};
        SaveLoadManager::SetFirstRunKey(PrefKey::FirstBank);
    }
    // Fill the counter's labels; a first run writes its file here.
    SetBankGold(0);
    SetLoanGold(0);
}

void BankManager::SetBankGold(int delta) {
    bankData.bankGold = AddAmount(bankData.bankGold, delta, "the bank balance");
    if (bankUIMgr) bankUIMgr->SetTotalGoldText(bankData.bankGold);
    Save();
}

void BankManager::SetLoanGold(int delta) {
    bankData.loanGold = AddAmount(bankData.loanGold, delta, "the bank debt");
    if (bankUIMgr) bankUIMgr->SetTotalLoanGoldText(bankData.loanGold);
    Save();
}

void BankManager::SetBankInOutRate(float rate) {
    bankData.inout_Rate = rate;
    Save();
}

void BankManager::SetBankLoanRate(float rate) {
    bankData.loan_Rate = rate;
    Save();
}

void BankManager::Save() { SaveLoadManager::SaveBankDataToJson(bankData); }

void BankManager::SettleInterest() {
    // The day's interest uses the rate shown during the day; the new rate is drawn
    // after it, only for an account that holds money.
    lastDepositInterest = lastLoanInterest = 0;
    if (inoutMgr && bankData.bankGold > 0) {
        const int before = bankData.bankGold;
        inoutMgr->AddLineGroup(bank::kDepositInterest);
        lastDepositInterest = bankData.bankGold - before;
        inoutMgr->SetRates(inoutMgr->DrawRate());
    }
    if (loanMgr && bankData.loanGold > 0) {
        const int before = bankData.loanGold;
        loanMgr->AddLineGroup(bank::kLoanInterest);
        lastLoanInterest = bankData.loanGold - before;
        loanMgr->SetRates(loanMgr->DrawRate());
    }
}

int BankManager::LoanRoom() const { return bank::LoanRoom(LoanManager::CurrentLimit(), bankData.loanGold); }

}  // namespace bs
