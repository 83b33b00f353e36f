#pragma once
// The bank counter: the banker behind the counter greets the player by typing
// "무엇을 도와드릴까요?" in a speech bubble, and the three service buttons fade in one
// after another; they take touches only once all have faded in. Each service opens
// a window over the counter (the banker steps aside while it is open): deposit and
// withdrawal with the deposit book, borrowing and repaying with the loan book, and
// the exchange of gold into royal gold.
//
// Amounts are typed into real text fields: digits only, a "-" is taken out as it
// is typed, commas are ignored when read; the exchange field rounds down to a
// multiple of 100 when editing ends. A failed operation moves nothing: it empties
// its field and shows the window's tip for a second. The association's bank
// facility opens the counter (Screen::Bank).

#include <array>
#include <optional>
#include <string>

#include "core/links/screens.h"
#include "model/wallet.h"
#include "platform/component.h"

namespace eng {
class Button;
class InputField;
class Label;
}  // namespace eng

namespace bs {

class UIManager;

class BankManager;
class ExchangeManager;
class InOutManager;
class LoanManager;

class BankUIManager : public eng::Component {
public:
    /// The main screen's shell, handed over by the step that builds this:
    /// the exchange's notice.
    UIManager* shell = nullptr;
    /// The stall's wallet, handed over by the build step (its listener shows and saves
    /// each change).
    model::Wallet* wallet = nullptr;
    static constexpr const char* kGreeting = "무엇을 도와드릴까요?";
    static constexpr const char* kExchanged = "환전되었습니다.";
    /// Seconds a failed operation's tip stays.
    static constexpr float kTipSeconds = 1.f;

    BankManager* bankMgr = nullptr;
    /// The base duration of the opening sequence.
    float delayTime = 0.6f;

    // ---- the counter ------------------------------------------------------------------
    eng::Node* bankPopUp = nullptr;
    eng::Node* marLeeObj = nullptr;  ///< the banker; hidden while a window is open
    eng::Node* bank_speechGroup = nullptr;
    eng::Node* bank_speech = nullptr;
    eng::Label* bank_speechText = nullptr;
    eng::Node* bank_speechBtnGroup = nullptr;
    /// The service buttons in fade-in order (deposit, loan, exchange).
    std::array<eng::Button*, 3> bank_speechBtns{};
    eng::Node* bank_popBack = nullptr;
    /// The player's gold and royal gold on the counter (copies of the top bar's).
    eng::Label* goldText = nullptr;
    eng::Label* royalText = nullptr;

    // ---- deposit and withdrawal --------------------------------------------------------
    eng::Node* bank_inoutPopUp = nullptr;
    InOutManager* inoutMgr = nullptr;
    eng::Node* inout_upGroup = nullptr;
    eng::Node* inout_underGroup = nullptr;
    eng::Label* inout_totalText = nullptr;
    eng::Label* inout_rateText = nullptr;
    eng::InputField* inout_inField = nullptr;
    eng::InputField* inout_outField = nullptr;
    eng::Node* inout_tipTextObj = nullptr;
    int inout_inputGold = 0;

    // ---- loan --------------------------------------------------------------------------
    eng::Node* bank_loanPopUp = nullptr;
    LoanManager* loanMgr = nullptr;
    eng::Node* loan_upGroup = nullptr;
    eng::Node* loan_underGroup = nullptr;
    eng::Label* loan_yetText = nullptr;
    eng::Label* loan_totalText = nullptr;
    eng::Label* loan_rateText = nullptr;
    eng::InputField* loan_inField = nullptr;
    eng::InputField* loan_outField = nullptr;
    eng::Node* loan_tipTextObj = nullptr;
    int loan_inputGold = 0;

    // ---- exchange ------------------------------------------------------------------------
    eng::Node* bank_exchangePopUp = nullptr;
    eng::Node* exchange_upGroup = nullptr;
    eng::Node* exchange_underGroup = nullptr;
    eng::InputField* exchange_goldFiled = nullptr;
    eng::InputField* exchange_royalField = nullptr;
    eng::Node* exchange_tipTextObj = nullptr;
    int exchange_inputGold = 0;
    ExchangeManager* exchangeMgr = nullptr;

    // ---- the counter's moves ---------------------------------------------------------------
    /// Shows the counter and runs the opening sequence.
    void BankBtnDown();
    /// Hides the counter and resets it for the next opening.
    void ExitBtnDown();
    void OpenInOutBtnDown();
    void CloseInOutBtnDown();
    void OepnLoanBtnDown();
    void CloseLoanBtnDown();
    void OpenExchangeBtnDown();
    void CloseExchangeBtnDown();

    // ---- the five operations -----------------------------------------------------------------
    void InBtnDown();
    void OutBtnDown();
    void BorrowBtnDown();
    void PayBackBtnDown();
    void ExchangeBtnDown();

    // ---- fields ---------------------------------------------------------------------------
    /// Every amount field's change: any "-" is taken out.
    void ChangeInputField(eng::InputField* field);
    /// The exchange gold field's change: the royal field shows what it buys.
    void ExchangeGoldForRoyal();
    /// The exchange gold field's end of editing: rounded down to a multiple of 100.
    void ExchangeGoldFieldChange();

    // ---- labels ------------------------------------------------------------------------------
    static void SetRateText(eng::Label* label, float rate);
    void SetTotalGoldText(int balance);
    void SetTotalLoanGoldText(int debt);
    void SetYetLoanGoldText(int room);

    int GetInOutInputGold() const { return inout_inputGold; }
    int GetLoanInputGold() const { return loan_inputGold; }
    BankManager* GetBankMgr() const { return bankMgr; }

    /// The counter is shown.
    bool IsOpen() const;
    /// The opening has ended: the service buttons take touches.
    bool IsReady() const { return ready_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Task Opening();
    /// The closed look: bubble folded, text empty, buttons hidden and transparent.
    void ResetCounter();
    void OpenWindow(eng::Node* window, std::initializer_list<eng::InputField*> fields);
    void CloseWindow(eng::Node* window, eng::Node* tip, std::initializer_list<eng::InputField*> fields);
    /// A failed check: unless the tip shows already, empties the fields and shows it.
    void FailTip(eng::Node* tip, std::initializer_list<eng::InputField*> fields);
    void HideTips();
    void RefreshWallet();
    /// The field's amount; none when it is empty (or holds no number).
    static std::optional<int> Amount(const eng::InputField* field);
    static void Clear(eng::InputField* field);

    int openingSeq_ = 0;
    bool ready_ = false;

    class BankScreen final : public ScreenPort {
    public:
        explicit BankScreen(BankUIManager& ui) : ui_(ui) {}
        void Open() override { ui_.BankBtnDown(); }

    private:
        BankUIManager& ui_;
    } bankScreen_{*this};
};

}  // namespace bs
