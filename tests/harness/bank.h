#pragma once
// The bank counter: helpers to open it as a player does
// (from the association's bank facility), type into its fields, press its buttons
// and read its books.

#include <string>

#include <gtest/gtest.h>

#include "bank/bank_manager.h"
#include "bank/bank_paper.h"
#include "bank/bank_ui_manager.h"
#include "day/association.h"
#include "harness/managers.h"
#include "harness/scene_test.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace bs::testing {

using namespace test::path;

inline const std::string kBank = "PopUpCanvas/PopUpParent2/BankPopUp";
inline const std::string kSpeech = kBank + "/SpeechGroup/Speech";
inline const std::string kServices = kSpeech + "/BtnGroup";
inline const std::string kInOut = kBank + "/InOutPopUp";
inline const std::string kInField = kInOut + "/UnderGroup/BtnGroup/InGroup/InField";
inline const std::string kInBtn = kInOut + "/UnderGroup/BtnGroup/InGroup/InBtn";
inline const std::string kOutField = kInOut + "/UnderGroup/BtnGroup/OutGroup/OutField";
inline const std::string kOutBtn = kInOut + "/UnderGroup/BtnGroup/OutGroup/OutBtn";
inline const std::string kInOutTip = kInOut + "/UnderGroup/BtnGroup/TipText";
inline const std::string kBalance = kInOut + "/UnderGroup/Bank/BankBox/GoldText";
inline const std::string kInOutRate = kInOut + "/UnderGroup/RateGroup/RateBox/RateText";
inline const std::string kLoan = kBank + "/LoanPopUp";
inline const std::string kBorrowField = kLoan + "/UnderGroup/BtnGroup/BorrowGroup/BorrowField";
inline const std::string kBorrowBtn = kLoan + "/UnderGroup/BtnGroup/BorrowGroup/BorrowBtn";
inline const std::string kRepayField = kLoan + "/UnderGroup/BtnGroup/PayBackGroup/PayBackField";
inline const std::string kRepayBtn = kLoan + "/UnderGroup/BtnGroup/PayBackGroup/PayBackBtn";
inline const std::string kLoanTip = kLoan + "/UnderGroup/BtnGroup/TipText";
inline const std::string kDebt = kLoan + "/UnderGroup/Loan/LoanBox/GoldText";
inline const std::string kRoom = kLoan + "/UnderGroup/Yet/YetBox/GoldText";
inline const std::string kLoanRate = kLoan + "/UnderGroup/RateGroup/RateBox/RateText";
inline const std::string kExchange = kBank + "/ExchangePopUp";
inline const std::string kGoldField = kExchange + "/UnderGroup/GoldGroup/GoldField";
inline const std::string kRoyalField = kExchange + "/UnderGroup/LoyalGroup/LoyalField";
inline const std::string kExchangeBtn = kExchange + "/UnderGroup/ExchangeBtn";
inline const std::string kExchangeTip = kExchange + "/UnderGroup/TipText";

/// Seconds from the facility's touch until the service buttons take touches.
inline constexpr float kOpening = 0.6f + 0.3f + 3 * 0.3f + 0.3f;

/// Row r of a book ("…/InOutPopUp" or "…/LoanPopUp") in child order:
/// "day | order | gold | result", or "(empty)" for a row not in use.
inline std::string BookRow(test::Harness& h, const std::string& window, int r) {
    eng::Node* row = h.Node(window + "/UpperGroup/Book/TextList")->GetChild(r);
    if (!row || !row->ActiveSelf()) return "(empty)";
    std::string out;
    for (const char* t : {"DayText", "OrderText", "GoldText", "ResultText"}) {
        if (!out.empty()) out += " | ";
        out += h.Text(row->Path() + "/" + t);
    }
    return out;
}

class BankTest : public test::SceneTest {
protected:
    BankManager& Bank() { return test::ManagerOf<BankManager>(h, "BankManager"); }
    BankUIManager& Counter() { return test::ManagerOf<BankUIManager>(h, "BankUIManager"); }

    /// Turns the association's carousel to the bank and touches it, as a player
    /// does; with `settle`, waits until the service buttons take touches.
    void OpenCounter(bool settle = true) {
        const std::string page = std::string(kAssociation) + "/Pages/SecondPage";
        ASSERT_TRUE(h.Visible(kAssociation)) << "the bank is reached from the association";
        if (!h.Visible(page)) {
            h.Tap(std::string(kAssociation) + "/TapGroup/TapBtn1");
            h.Advance(1);
        }
        h.Node(page)->GetComponent<Page2Manager>()->Select(4);
        h.Tap(page + "/BtnImage/Bank");
        if (settle) h.Advance(kOpening);
    }
    void OpenWindow(const char* service) { h.Tap(kServices + "/" + service); }

    /// Taps the field and types into it, as the keyboard does.
    void Type(const std::string& field, const std::string& text) {
        h.Tap(field);
        h.Engine().Input().InjectText(text);
        h.Frame();
    }
    std::string FieldText(const std::string& field) { return h.Node(field)->GetComponent<eng::InputField>()->Text(); }
    /// Types the amount and presses the button.
    void Do(const std::string& field, const std::string& amount, const std::string& button) {
        Type(field, amount);
        h.Tap(button);
    }

    std::string Row(const std::string& window, int r) { return BookRow(h, window, r); }
};

}  // namespace bs::testing
