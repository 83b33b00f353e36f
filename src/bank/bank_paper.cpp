/*
 * Writes the lines of the deposit and loan books and moves the money as part of writing them.
 * AddLineGroup picks a row, Fill sets its texts, and the book's SetGoldText calls the shared
 * WriteLine, which works out the signed amount and passes it to BankManager. The balance printed
 * on the row is read back through Total after that call, so the order inside Fill matters. The
 * books keep no balance of their own: they reach the account through bankUIMgr, and without it a
 * line is drawn but no money moves.
 */
#include "bank/bank_paper.h"

#include <limits>

#include "bank/bank_manager.h"
#include "bank/bank_rules.h"
#include "bank/bank_ui_manager.h"
#include "core/amounts.h"
#include "core/game_manager.h"
#include "core/ui_util.h"
#include "day/association.h"
#include "grill/pastry_manager.h"
#include "platform/node.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace bs {

namespace {

// These must match the cell names that Book in bank_screen.cpp gives its rows; a name that is not
// found is skipped without a message.
constexpr const char* kTexts[4] = {"DayText", "OrderText", "GoldText", "ResultText"};

/// The business day the association names: the stored day, or the one after it
/// once this run has opened a day (so a line booked at a settlement belongs to the
/// day about to start, as the association says).
int CurrentDay(const DayManager* day) { return AssociationPopUpController::ComingDay(day); }

// Null when the row is null, has no child of that name, or the child has no label, so callers test
// the result.
eng::Label* LabelOf(eng::Node* row, const char* name) {
    eng::Node* n = row ? row->Find(name) : nullptr;
    return n ? n->GetComponent<eng::Label>() : nullptr;
}

}  // namespace

// ---- the book ---------------------------------------------------------------------------------

BankManager* BankPaper::Bank() const { return bankUIMgr ? bankUIMgr->GetBankMgr() : nullptr; }

void BankPaper::SetRateMinMax(float min, float max) {
    rateMin = min;
    rateMax = max;
}

float BankPaper::DrawRate() const { return Rng().Range(rateMin, rateMax); }

// A nonzero saved rate, say 0.5, is kept and shown again, so reopening the account does not redraw
// it.
void BankPaper::UserBankDataCheck(float rate) {
    if (rate == 0) rate = DrawRate();
    SetRates(rate);
}

// Inactive rows count as free and are taken from the top; once lineCountMax rows are in use, the
// oldest is recycled. The early returns come before Fill, so they leave the account untouched as
// well as the book.
void BankPaper::AddLineGroup(std::string_view order) {
    if (!textList) return;
    eng::Node* row = nullptr;
    int index = -1;
    if (static_cast<int>(lineGroupList.size()) < lineCountMax) {
        for (int c = 0; c < textList->ChildCount() && !row; ++c) {
            eng::Node* n = textList->GetChild(c);
            if (n->ActiveSelf()) continue;
            row = n;
            index = c;
        }
        if (!row) return;
        Show(row, true);
        lineGroupList.push_back(row);
        Restripe(row, index % 2 == 1);
    } else {
        // The oldest row goes to the bottom and takes the new line.
        row = lineGroupList.front();
        lineGroupList.erase(lineGroupList.begin());
        row->SetAsLastSibling();
        lineGroupList.push_back(row);
        index = textList->ChildCount() - 1;
        // Moving one row to the bottom shifts the others up by one, so stripes are dealt again by
        // position: the striped second row becomes the first and loses its stripe.
        for (size_t p = 0; p < lineGroupList.size(); ++p) Restripe(lineGroupList[p], p % 2 == 1);
    }
    Fill(row, order, index);
}

void BankPaper::Fill(eng::Node* row, std::string_view order, int index) {
    // Every text starts transparent in the ink and fades in with the new line.
    for (const char* name : kTexts)
        if (eng::Label* l = LabelOf(row, name)) {
            // A recycled row may still be fading in from its last line; left running, that tween
            // would go on changing the alpha reset here.
            eng::KillTweens(l->GetNode());
            l->GetNode()->color = kInk.WithAlpha(0);
        }
    if (eng::Label* l = LabelOf(row, "DayText")) l->SetText(bank::DayText(CurrentDay(dayMgr)));
    if (eng::Label* l = LabelOf(row, "OrderText")) l->SetText(order);
    // This moves the money, so it has to run before Total is read below: a deposit of 500 on 1,000
    // must print 1,500.
    SetGoldText(index, order);
    if (eng::Label* l = LabelOf(row, "ResultText")) l->SetText(bank::ResultText(Total()));
    for (const char* name : {"DayText", "OrderText", "ResultText"})
        if (eng::Label* l = LabelOf(row, name)) eng::DoFade(l->GetNode(), 1, kFadeSeconds);
    GoldTextAnim(index);
}

void BankPaper::Restripe(eng::Node* row, bool striped) {
    if (row) Show(row->Find("Back"), striped);
}

eng::Label* BankPaper::GetGoldText(int index) const {
    return textList ? LabelOf(textList->GetChild(index), "GoldText") : nullptr;
}

void BankPaper::GoldTextAnim(int index) {
    if (eng::Label* l = GetGoldText(index)) eng::DoFade(l->GetNode(), 1, kFadeSeconds);
}

// The matching order word decides the sign: withdrawing 300 passes -300 to `move`. A word that is
// none of the three moves nothing and leaves "GoldText" as it was.
void BankPaper::WriteLine(int index, std::string_view order, const Orders& words, int asked, float rate,
                          void (BankManager::*move)(int), bool& said, const char* what) {
    BankManager* b = Bank();
    if (!b) return;
    int amount = 0;
    if (order == words.raise) {
        amount = asked;
    } else if (order == words.lower) {
        amount = -asked;
    } else if (order == words.interest) {
        // Interest only raises the account: a deposit earns it, a debt grows by it
        // (it never comes out of the player's gold).
        const int before = Total();
        // Widened before the addition so the sum cannot overflow. At 0.5% a balance of 1,100 earns
        // 5.5, truncated to 5.
        const long long sum = static_cast<long long>(before) + bank::Interest(rate, before);
        if (!bank::FitsInt(sum) && !said) {
            said = true;
            eng::Log("{} would take the account past {}; it stays there", what, std::numeric_limits<int>::max());
        }
        // The amount is what the account can really take: from 2,147,483,640 there is room for 7,
        // so 7 is both moved and printed, however large the interest.
        amount = ClampAmount(sum) - before;
    } else {
        return;
    }
    (b->*move)(amount);
    // GoldText takes its sign from the order word, so it is given the size alone.
    if (eng::Label* l = GetGoldText(index)) l->SetText(bank::GoldText(order, amount < 0 ? -amount : amount));
}

// ---- the deposit book ---------------------------------------------------------------------------

void InOutManager::Init() {
    SetRateMinMax(bank::kInOutRateMin, bank::kInOutRateMax);
    BankManager* b = Bank();
    UserBankDataCheck(b ? b->Books().DepositRate() : 0.f);
}

void InOutManager::SetRates(float rate) {
    if (bankUIMgr) BankUIManager::SetRateText(bankUIMgr->inout_rateText, rate);
    if (BankManager* b = Bank()) b->SetBankInOutRate(rate);
}

void InOutManager::SetGoldText(int index, std::string_view order) {
    BankManager* b = Bank();
    WriteLine(index, order, {bank::kDeposit, bank::kWithdraw, bank::kDepositInterest},
              bankUIMgr ? bankUIMgr->GetInOutInputGold() : 0, b ? b->Books().DepositRate() : 0.f,
              &BankManager::SetBankGold, saidFull_, "the deposit interest");
}

int InOutManager::Total() const {
    BankManager* b = Bank();
    return b ? b->GetBankGold() : 0;
}

// ---- the loan book ------------------------------------------------------------------------------

void LoanManager::Init() {
    SetRateMinMax(bank::kLoanRateMin, bank::kLoanRateMax);
    BankManager* b = Bank();
    UserBankDataCheck(b ? b->Books().LoanRate() : 0.f);
}

void LoanManager::SetRates(float rate) {
    if (bankUIMgr) BankUIManager::SetRateText(bankUIMgr->loan_rateText, rate);
    if (BankManager* b = Bank()) b->SetBankLoanRate(rate);
}

// `move` is BankManager's SetLoanGold, which changes the debt; this class's own SetLoanGold
// overloads change the borrowing room instead.
void LoanManager::SetGoldText(int index, std::string_view order) {
    BankManager* b = Bank();
    WriteLine(index, order, {bank::kBorrow, bank::kRepay, bank::kLoanInterest},
              bankUIMgr ? bankUIMgr->GetLoanInputGold() : 0, b ? b->Books().LoanRate() : 0.f,
              &BankManager::SetLoanGold, saidFull_, "the loan interest");
}

int LoanManager::Total() const {
    BankManager* b = Bank();
    return b ? b->GetLoanGold() : 0;
}

// Fillings owned at levels 2 and 3, with the third not owned, give 8 x 2 x 5 / 10 = 8. Without a
// PastryManager the limit is 0.
int LoanManager::CurrentLimit() const {
    const PastryManager* bm = pastryMgr;
    return bm ? bank::LoanLimit(bm->Fillings().OwnedArr(), bm->Fillings().Levels()) : 0;
}

void LoanManager::SetLoanGold() {
    BankManager* b = Bank();
    loanGold = bank::LoanRoom(CurrentLimit(), b ? b->GetLoanGold() : 0);
    if (bankUIMgr) bankUIMgr->SetYetLoanGoldText(loanGold);
}

// Added in 64 bits and then clamped, so a large delta cannot wrap the room around.
void LoanManager::SetLoanGold(int delta) { loanGold = ClampAmount(static_cast<long long>(loanGold) + delta); }

}  // namespace bs
