/*
 * Runs the bank counter from its opening to its closing and carries out the gold movements asked
 * for there. BankBtnDown resets the counter and starts the Opening coroutine, which sets ready_ as
 * its last act; OpenWindow turns presses away until then. The operation handlers share one path:
 * read the field, ask a bank:: rule, move the wallet, then empty the field. Deposits, withdrawals
 * and loans also pass an entry to their book's manager, while a refused amount goes to FailTip
 * instead. ResetCounter is the common way back to the closed look, used at start, before each
 * opening and on exit.
 */
#include "bank/bank_ui_manager.h"

#include "bank/bank_manager.h"
#include "bank/bank_paper.h"
#include "bank/bank_rules.h"
#include "core/links/links.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

void SetAlpha(eng::Node* node, float alpha) {
    if (node) node->color = node->color.WithAlpha(alpha);
}

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------------------

void BankUIManager::Awake() { Links::Install(Screen::Bank, bankScreen_); }

void BankUIManager::Start() { ResetCounter(); }

// bankScreen_ is a member that refers back to this object, so the link has to go before the
// component does, or it would point at a destroyed screen.
void BankUIManager::OnDestroy() {
    Links::Remove(Screen::Bank, bankScreen_);
}

// The node's active state is the one record of being open; a missing popup counts as closed.
bool BankUIManager::IsOpen() const { return bankPopUp && bankPopUp->ActiveSelf(); }

// ---- opening and closing --------------------------------------------------------------------------

void BankUIManager::BankBtnDown() {
    // A second press while the counter shows must not restart the greeting.
    if (!bankPopUp || IsOpen()) return;
    Show(bankPopUp, true);
    // The reset comes before the sequence starts: Opening scales the bubble up from zero height
    // and fades the buttons in from zero alpha, and sets neither starting value itself.
    ResetCounter();
    RefreshWallet();
    openingSeq_ = StartSequence(Opening());
}

// With d = 0.6 the bubble unfolds until 0.6 s and the greeting types until 0.9 s. The buttons
// start fading at 0.9, 1.2 and 1.5 s, each for 0.6 s, so they overlap. The loop ends at 1.8 s and
// the final half wait reaches 2.1 s, when the third fade is done. A null button is skipped along
// with its wait.
eng::Task BankUIManager::Opening() {
    const float d = delayTime;
    Show(bank_speechGroup, true);
    if (bank_speechGroup) eng::DoScaleY(bank_speechGroup, 1, d).SetEase(eng::Ease::OutBack);
    co_await eng::WaitSeconds(d);

    if (eng::Label* text = bank_speechText) {
        Show(text->GetNode(), true);
        eng::DoText(
            text->GetNode(), [text](const std::string& s) { text->SetText(s); }, kGreeting, d * 0.5f)
            .SetEase(eng::Ease::Linear);
    }
    co_await eng::WaitSeconds(d * 0.5f);

    Show(bank_speechBtnGroup, true);
    for (eng::Button* b : bank_speechBtns) {
        if (!b) continue;
        eng::DoFade(b->GetNode(), 1, d);
        // The caption is a child node with its own alpha, so it is faded beside the button, just
        // as ResetCounter clears both.
        if (eng::Node* t = b->GetNode()->Find("Text")) eng::DoFade(t, 1, d);
        co_await eng::WaitSeconds(d * 0.5f);
    }
    // The last button is still fading in: the row takes touches once it is whole.
    co_await eng::WaitSeconds(d * 0.5f);
    for (eng::Button* b : bank_speechBtns)
        if (b) b->SetInteractable(true);
    ready_ = true;
    // Zero means no sequence is running, so a later ResetCounter has nothing to stop.
    openingSeq_ = 0;
}

// The sequence is stopped first, since it would otherwise resume after the reset, show the buttons
// and set ready_ on a closed counter. Likewise each node's tweens are killed before its values are
// written, or a running tween would overwrite them. Calling this repeatedly is harmless.
void BankUIManager::ResetCounter() {
    if (openingSeq_) StopSequence(openingSeq_);
    openingSeq_ = 0;
    ready_ = false;
    if (bank_speechGroup) {
        eng::KillTweens(bank_speechGroup);
        bank_speechGroup->localScale = {1, 0, 1};
    }
    if (bank_speechText) {
        eng::KillTweens(bank_speechText->GetNode());
        bank_speechText->SetText("");
        Show(bank_speechText->GetNode(), false);
    }
    Show(bank_speechBtnGroup, false);
    for (eng::Button* b : bank_speechBtns) {
        if (!b) continue;
        b->SetInteractable(false);
        eng::KillTweens(b->GetNode());
        SetAlpha(b->GetNode(), 0);
        if (eng::Node* t = b->GetNode()->Find("Text")) {
            eng::KillTweens(t);
            SetAlpha(t, 0);
        }
    }
}

void BankUIManager::ExitBtnDown() {
    if (!IsOpen()) return;
    // A window left open is closed with the counter, fields emptied.
    for (eng::Node* w : {bank_inoutPopUp, bank_loanPopUp, bank_exchangePopUp}) Show(w, false);
    for (eng::InputField* f :
         {inout_inField, inout_outField, loan_inField, loan_outField, exchange_goldFiled, exchange_royalField})
        Clear(f);
    HideTips();
    Show(bank_popBack, false);
    Show(marLeeObj, true);
    Show(bankPopUp, false);
    ResetCounter();
    Sfx("UIButton");
}

// ---- windows --------------------------------------------------------------------------------------

void BankUIManager::OpenWindow(eng::Node* window, std::initializer_list<eng::InputField*> fields) {
    // ready_ is checked here as well as through the buttons' interactable state, so a call from
    // elsewhere cannot open a window during the greeting.
    if (!ready_ || !window) return;
    for (eng::InputField* f : fields) Clear(f);
    Show(window, true);
    Show(bank_popBack, true);
    Show(marLeeObj, false);
    Sfx("UIButton");
}

void BankUIManager::CloseWindow(eng::Node* window, eng::Node* tip,
                                std::initializer_list<eng::InputField*> fields) {
    // Closing a window that is not showing does nothing: no sound, and the banker and backdrop
    // stay as they are.
    if (!window || !window->ActiveSelf()) return;
    for (eng::InputField* f : fields) Clear(f);
    // A tip still showing would otherwise greet the next opening and block its
    // failures (a showing tip ignores them).
    Show(tip, false);
    Show(window, false);
    Show(bank_popBack, false);
    Show(marLeeObj, true);
    Sfx("UIButton");
}

void BankUIManager::OpenInOutBtnDown() { OpenWindow(bank_inoutPopUp, {inout_inField, inout_outField}); }
void BankUIManager::CloseInOutBtnDown() {
    CloseWindow(bank_inoutPopUp, inout_tipTextObj, {inout_inField, inout_outField});
}

void BankUIManager::OepnLoanBtnDown() {
    // OpenWindow makes the same check, but the room must not be recalculated for a press that will
    // be refused.
    if (!ready_) return;
    // The room follows the fillings owned now and the debt.
    if (loanMgr) loanMgr->SetLoanGold();
    OpenWindow(bank_loanPopUp, {loan_inField, loan_outField});
}
void BankUIManager::CloseLoanBtnDown() { CloseWindow(bank_loanPopUp, loan_tipTextObj, {loan_inField, loan_outField}); }

void BankUIManager::OpenExchangeBtnDown() { OpenWindow(bank_exchangePopUp, {exchange_goldFiled, exchange_royalField}); }
void BankUIManager::CloseExchangeBtnDown() {
    CloseWindow(bank_exchangePopUp, exchange_tipTextObj, {exchange_goldFiled, exchange_royalField});
}

// ---- the five operations ------------------------------------------------------------------------------

namespace {
/// The fields keep a decimal point as typed: gold comes in whole coins, so such an
/// amount is refused with the tip rather than read with its point dropped.
bool HasPoint(const eng::InputField* field) { return field && field->Text().find('.') != std::string::npos; }
}  // namespace

void BankUIManager::InBtnDown() {
    if (HasPoint(inout_inField)) return FailTip(inout_tipTextObj, {inout_inField});
    std::optional<int> amount = Amount(inout_inField);
    model::Wallet* w = wallet;
    // An empty field ends here silently, without the tip.
    if (!amount || !w || !bankMgr) return;
    if (!bank::Deposit(w->Get(model::Currency::Gold), bankMgr->GetBankGold(), *amount).ok)
        return FailTip(inout_tipTextObj, {inout_inField});
    // Kept because the field is emptied below; it is set before AddLineGroup, so GetInOutInputGold
    // already returns this press's amount during that call.
    inout_inputGold = *amount;
    w->Add(model::Currency::Gold, -*amount);
    Clear(inout_inField);
    if (inoutMgr) inoutMgr->AddLineGroup(bank::kDeposit);
    Sfx("GetGold");
}

void BankUIManager::OutBtnDown() {
    if (HasPoint(inout_outField)) return FailTip(inout_tipTextObj, {inout_outField});
    std::optional<int> amount = Amount(inout_outField);
    model::Wallet* w = wallet;
    if (!amount || !w || !bankMgr) return;
    if (!bank::Withdraw(w->Get(model::Currency::Gold), bankMgr->GetBankGold(), *amount).ok)
        return FailTip(inout_tipTextObj, {inout_outField});
    // Stored as a positive number, as for a deposit; the direction is told by kWithdraw alone.
    inout_inputGold = *amount;
    w->Add(model::Currency::Gold, *amount);
    Clear(inout_outField);
    if (inoutMgr) inoutMgr->AddLineGroup(bank::kWithdraw);
    Sfx("GetGold");
}

void BankUIManager::BorrowBtnDown() {
    if (HasPoint(loan_inField)) return FailTip(loan_tipTextObj, {loan_inField});
    std::optional<int> amount = Amount(loan_inField);
    model::Wallet* w = wallet;
    // The loan manager is required here, while the deposit book is optional, because its remaining
    // room is part of the check.
    if (!amount || !w || !bankMgr || !loanMgr) return;
    if (!bank::Borrow(w->Get(model::Currency::Gold), bankMgr->GetLoanGold(), loanMgr->GetLoanGold(), *amount).ok)
        return FailTip(loan_tipTextObj, {loan_inField});
    loan_inputGold = *amount;
    // The room and the wallet move in opposite directions: borrowing 300 passes -300 here and adds
    // 300 to the wallet; repaying 300 reverses both signs. The label is written afterwards so that
    // it reads the updated room.
    loanMgr->SetLoanGold(-*amount);
    w->Add(model::Currency::Gold, *amount);
    SetYetLoanGoldText(loanMgr->GetLoanGold());
    Clear(loan_inField);
    loanMgr->AddLineGroup(bank::kBorrow);
    Sfx("GetGold");
}

void BankUIManager::PayBackBtnDown() {
    if (HasPoint(loan_outField)) return FailTip(loan_tipTextObj, {loan_outField});
    std::optional<int> amount = Amount(loan_outField);
    model::Wallet* w = wallet;
    if (!amount || !w || !bankMgr || !loanMgr) return;
    if (!bank::Repay(w->Get(model::Currency::Gold), bankMgr->GetLoanGold(), loanMgr->GetLoanGold(), *amount).ok)
        return FailTip(loan_tipTextObj, {loan_outField});
    loan_inputGold = *amount;
    loanMgr->SetLoanGold(*amount);
    w->Add(model::Currency::Gold, -*amount);
    SetYetLoanGoldText(loanMgr->GetLoanGold());
    Clear(loan_outField);
    loanMgr->AddLineGroup(bank::kRepay);
    Sfx("GetGold");
}

void BankUIManager::ExchangeBtnDown() {
    model::Wallet* w = wallet;
    if (!w || !exchange_goldFiled) return;
    // A press straight after typing pays only whole royal gold, as the end of the
    // edit would have rounded the field.
    ExchangeGoldFieldChange();
    if (HasPoint(exchange_goldFiled)) return FailTip(exchange_tipTextObj, {exchange_goldFiled, exchange_royalField});
    // The field is read after rounding: 250 typed has become 200 by now.
    std::optional<int> gold = Amount(exchange_goldFiled);
    if (!gold) return;
    bank::Exchange ex = bank::ExchangeGold(w->Get(model::Currency::Gold), w->Get(model::Currency::RoyalGold), *gold);
    if (!ex.ok) return FailTip(exchange_tipTextObj, {exchange_goldFiled, exchange_royalField});
    // Payment and royal gold both come from the rule's result, so the two wallet changes belong to
    // the same exchange.
    exchange_inputGold = ex.paid;
    w->Add(model::Currency::Gold, -ex.paid);
    w->Add(model::Currency::RoyalGold, ex.royal);
    Clear(exchange_goldFiled);
    Clear(exchange_royalField);
    if (shell) shell->ShowNotice(kExchanged);
    Sfx("GetReward");
}

// ---- tips -----------------------------------------------------------------------------------------

void BankUIManager::FailTip(eng::Node* tip, std::initializer_list<eng::InputField*> fields) {
    // While the tip shows, another failure neither empties the fields nor extends the time.
    if (!tip || tip->ActiveSelf()) return;
    for (eng::InputField* f : fields) Clear(f);
    Show(tip, true);
    // CloseWindow can hide a tip early and leave its timer running. If a failure at 0 s is closed
    // and another follows at 0.5 s, the old timer would hide the new tip at 1 s instead of 1.5 s.
    CancelInvoke("HideTips");
    Invoke("HideTips", kTipSeconds, [this] { HideTips(); });
}

// One timer serves all the windows, so it hides every tip, whichever was shown.
void BankUIManager::HideTips() {
    for (eng::Node* tip : {inout_tipTextObj, loan_tipTextObj, exchange_tipTextObj}) Show(tip, false);
}

// ---- fields -------------------------------------------------------------------------------------

void BankUIManager::ChangeInputField(eng::InputField* field) {
    if (!field) return;
    const std::string& text = field->Text();
    // Written without notifying, so the correction does not set off the change handler again.
    if (text.find('-') != std::string::npos) field->SetTextWithoutNotify(bank::WithoutMinus(text));
}

void BankUIManager::ExchangeGoldForRoyal() {
    if (!exchange_goldFiled || !exchange_royalField) return;
    std::optional<int> gold = bank::ParseAmount(exchange_goldFiled->Text());
    // Text that gives no amount empties the royal field, so no earlier result stays beside it.
    exchange_royalField->SetText(gold ? std::to_string(bank::RoyalFor(*gold)) : "");
}

void BankUIManager::ExchangeGoldFieldChange() {
    // An empty field is left empty, so ExchangeBtnDown then finds no amount and stops.
    if (!exchange_goldFiled || exchange_goldFiled->Text().empty()) return;
    std::string rounded = bank::RoundedToUnit(exchange_goldFiled->Text());
    if (rounded != exchange_goldFiled->Text()) exchange_goldFiled->SetText(rounded);
}

std::optional<int> BankUIManager::Amount(const eng::InputField* field) {
    if (!field) return std::nullopt;
    return bank::ParseAmount(field->Text());
}

void BankUIManager::Clear(eng::InputField* field) {
    if (field) field->SetText("");
}

// ---- labels ---------------------------------------------------------------------------------------

void BankUIManager::SetRateText(eng::Label* label, float rate) {
    if (label) label->SetText(bank::RateText(rate));
}

void BankUIManager::SetTotalGoldText(int balance) {
    if (inout_totalText) inout_totalText->SetText(UIManager::GetThousandCommaText(balance));
}

void BankUIManager::SetTotalLoanGoldText(int debt) {
    if (loan_totalText) loan_totalText->SetText(UIManager::GetThousandCommaText(debt) + " 금화");
}

void BankUIManager::SetYetLoanGoldText(int room) {
    if (loan_yetText) loan_yetText->SetText(UIManager::GetThousandCommaText(room) + " 금화");
}

void BankUIManager::RefreshWallet() {
    model::Wallet* w = wallet;
    if (!w) return;
    if (goldText) {
        goldText->SetText(UIManager::GetThousandCommaText(w->Get(model::Currency::Gold)));
        if (w->Get(model::Currency::Gold) < 0) goldText->GetNode()->color = UIManager::kDebtColor;
    }
    if (royalText) royalText->SetText(UIManager::GetThousandCommaText(w->Get(model::Currency::RoyalGold)));
}

}  // namespace bs
