#pragma once
// The two bank books. A book is five rows on the counter's window; each line the
// player (or the settlement) adds names the day, the order word, the amount and the
// balance after it. Writing the line is what moves the money: the book's
// SetGoldText changes the account before the row shows the result. A sixth line
// takes the oldest row to the bottom, so the book always shows the last five.
//
// The rows are not saved: after a restart the books are empty, the balances not.

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {
class Label;
}

namespace bs {

class BankManager;
class BankUIManager;
class DayManager;
class PastryManager;

class BankPaper : public eng::Component {
public:
    /// The day whose number a new line carries (set by the bank's step).
    DayManager* dayMgr = nullptr;
    /// The books' ink (124, 92, 78).
    static constexpr eng::Color kInk = eng::Color::FromBytes(124, 92, 78);
    /// Seconds a new line's texts take to fade in.
    static constexpr float kFadeSeconds = 0.5f;

    BankUIManager* bankUIMgr = nullptr;
    float rateMin = 0, rateMax = 0;
    /// The rows' container: exactly lineCountMax rows, each with "DayText",
    /// "OrderText", "GoldText", "ResultText" and the stripe "Back".
    eng::Node* textList = nullptr;
    /// Rows in use, oldest first.
    std::vector<eng::Node*> lineGroupList;
    int lineCountMax = 5;

    /// Sets the range and checks the saved rate (when the account is opened).
    virtual void Init() {}
    /// A saved rate of exactly 0 is replaced by one drawn from the range; then SetRates.
    virtual void UserBankDataCheck(float rate);
    /// Shows the rate on the counter and stores it.
    virtual void SetRates(float /*rate*/) {}
    /// Moves the money of the line at row `index` and writes its "GoldText".
    virtual void SetGoldText(int /*index*/, std::string_view /*order*/) {}

    void SetRateMinMax(float min, float max);
    float GetMinRate() const { return rateMin; }
    float GetMaxRate() const { return rateMax; }
    /// A rate drawn uniformly from the book's range.
    float DrawRate() const;

    /// Writes a line with the order word (and so moves its money).
    void AddLineGroup(std::string_view order);
    /// Row `index`'s "GoldText" (null when there is no such row).
    eng::Label* GetGoldText(int index) const;
    /// Fades row `index`'s "GoldText" in.
    void GoldTextAnim(int index);

protected:
    BankManager* Bank() const;
    /// The balance (deposit book) or the debt (loan book) after a line.
    virtual int Total() const = 0;
    /// The three order words of a book: the one that raises the account, the one
    /// that lowers it, and its interest.
    struct Orders {
        std::string_view raise, lower, interest;
    };
    /// What both books' SetGoldText do: the counter's amount (or the interest at
    /// `rate`) moved through `move`, and the row's "GoldText" written. Interest past
    /// the edge of an int stops there, said once a run (`what` names it).
    void WriteLine(int index, std::string_view order, const Orders& words, int asked, float rate,
                   void (BankManager::*move)(int), bool& said, const char* what);

private:
    void Fill(eng::Node* row, std::string_view order, int index);
    void Restripe(eng::Node* row, bool striped);
};

/// The deposit book: "입금", "출금" and "통장이자".
class InOutManager : public BankPaper {
public:
    void Init() override;
    void SetRates(float rate) override;
    void SetGoldText(int index, std::string_view order) override;

protected:
    int Total() const override;

private:
    bool saidFull_ = false;
};

/// The loan book: "대출", "갚기" and "대출이자", and the borrowing room.
class LoanManager : public BankPaper {
public:
    /// The fillings owned and their levels, which set the borrowing limit (set by the
    /// bank's step).
    PastryManager* pastryMgr = nullptr;
    /// The borrowing room left (not the debt), recomputed when the loan window opens.
    int loanGold = 0;

    void Init() override;
    void SetRates(float rate) override;
    void SetGoldText(int index, std::string_view order) override;

    /// Recomputes the room from the owned fillings and the debt, and shows it.
    void SetLoanGold();
    int GetLoanGold() const { return loanGold; }
    /// room += delta.
    void SetLoanGold(int delta);
    /// The limit the owned fillings give now.
    int CurrentLimit() const;

protected:
    int Total() const override;

private:
    bool saidFull_ = false;
};

/// The exchange window's part: the exchange itself is a counter operation.
class ExchangeManager : public eng::Component {};

}  // namespace bs
