#include "bank/bank_manager.h"

#include <limits>

#include "bank/bank_paper.h"
#include "bank/bank_rules.h"
#include "bank/bank_ui_manager.h"
#include "core/links/links.h"
#include "core/pref_keys.h"
#include "core/save_load_manager.h"
#include "platform/services/log.h"

namespace bs {

BankManager::BankManager(std::shared_ptr<model::Stall> stall)
    : stall_(stall ? std::move(stall) : std::make_shared<model::Stall>()) {}

void BankManager::Awake() { Links::Install<BankPort>(*this); }

void BankManager::Start() {
    OpenAccount();
    // Each book checks its saved rate once the record is there.
    if (inoutMgr) inoutMgr->Init();
    if (loanMgr) loanMgr->Init();
}

void BankManager::OnDestroy() {
    Links::Remove<BankPort>(*this);
}

BankData BankManager::Record() const {
    const model::Bank& b = Books();
    return {b.Balance(), b.DepositRate(), b.Debt(), b.LoanRate()};
}

void BankManager::OpenAccount() {
    BankData record;
    if (SaveLoadManager::HasKey(PrefKey::FirstBank))
        record = SaveLoadManager::LoadBankDataToJson();
    else
        SaveLoadManager::SetFirstRunKey(PrefKey::FirstBank);
    stall_->bank.Open(record.bankGold, record.inout_Rate, record.loanGold, record.loan_Rate);
    // Fill the counter's labels; a first run writes its file here.
    SetBankGold(0);
    SetLoanGold(0);
}

namespace {
/// One line when an account had to stop at the int's edge (`up`: the upper one).
void SayHeld(bool held, bool up, const char* what) {
    if (held)
        eng::Log("{} would go past {}; it stays there", what,
                 up ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
}
}  // namespace

void BankManager::SetBankGold(int delta) {
    bool held = false;
    stall_->bank.AddToBalance(delta, &held);
    SayHeld(held, delta > 0, "the bank balance");
    if (bankUIMgr) bankUIMgr->SetTotalGoldText(GetBankGold());
    Save();
}

void BankManager::SetLoanGold(int delta) {
    bool held = false;
    stall_->bank.AddToDebt(delta, &held);
    SayHeld(held, delta > 0, "the bank debt");
    if (bankUIMgr) bankUIMgr->SetTotalLoanGoldText(GetLoanGold());
    Save();
}

void BankManager::SetBankInOutRate(float rate) {
    stall_->bank.SetDepositRate(rate);
    Save();
}

void BankManager::SetBankLoanRate(float rate) {
    stall_->bank.SetLoanRate(rate);
    Save();
}

void BankManager::Save() { SaveLoadManager::SaveBankDataToJson(Record()); }

void BankManager::SettleInterest() {
    // The day's interest uses the rate shown during the day; the new rate is drawn
    // after it, only for an account that holds money.
    int deposit = 0, loan = 0;
    if (inoutMgr && GetBankGold() > 0) {
        const int before = GetBankGold();
        inoutMgr->AddLineGroup(bank::kDepositInterest);
        deposit = GetBankGold() - before;
        inoutMgr->SetRates(inoutMgr->DrawRate());
    }
    if (loanMgr && GetLoanGold() > 0) {
        const int before = GetLoanGold();
        loanMgr->AddLineGroup(bank::kLoanInterest);
        loan = GetLoanGold() - before;
        loanMgr->SetRates(loanMgr->DrawRate());
    }
    stall_->bank.NoteInterest(deposit, loan);
}

int BankManager::LoanRoom() const { return bank::LoanRoom(loanMgr ? loanMgr->CurrentLimit() : 0, GetLoanGold()); }

}  // namespace bs
