// The bank counter on the real main screen, opened from the association's bank
// facility: the banker's greeting and the buttons that take touches only once they
// have faded in, the windows, the amount fields, the tips of failed operations and
// the five operations as a player does them.

#include <limits>

#include "harness/bank.h"
#include "harness/managers.h"
#include "core/links/links.h"
#include "core/ui_manager.h"
#include "grill/pastry_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace bs::testing {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

float Alpha(eng::Node* n) { return n->color.a; }

TEST_F(BankTest, TheBankerGreetsAndTheButtonsTakeTouchesOnlyOnceFadedIn) {
    OpenCounter(false);
    ASSERT_TRUE(h.Visible(kBank)) << "the bank facility opens the counter";
    eng::Node* group = h.Node(kBank + "/SpeechGroup");
    EXPECT_LT(group->localScale.y, 0.2f) << "the bubble grows from nothing";
    EXPECT_FALSE(h.Visible(kSpeech + "/SpeechText"));
    EXPECT_FALSE(h.Visible(kServices));

    h.Advance(0.6f + 0.15f);
    EXPECT_GT(group->localScale.y, 0.9f);
    const std::string typing = h.Text(kSpeech + "/SpeechText");
    EXPECT_FALSE(typing.empty());
    EXPECT_NE(typing, BankUIManager::kGreeting) << "still typing";

    h.Advance(0.2f);  // 0.95 s: the greeting is out, the first button fading in
    EXPECT_EQ(h.Text(kSpeech + "/SpeechText"), "무엇을 도와드릴까요?");
    ASSERT_TRUE(h.Visible(kServices));
    eng::Node* first = h.Node(kServices + "/InOutBtn");
    EXPECT_GT(Alpha(first), 0.f);
    EXPECT_LT(Alpha(first), 0.5f);
    EXPECT_EQ(Alpha(h.Node(kServices + "/ExchangeBtn")), 0.f) << "one after another";

    // A touch during the fade-ins does nothing, also on the first button once it is whole.
    h.Tap(kServices + "/InOutBtn");
    EXPECT_FALSE(h.Visible(kInOut));
    h.Advance(0.7f);  // 1.7 s: the first two are whole, the last still fading
    EXPECT_EQ(Alpha(first), 1.f);
    EXPECT_LT(Alpha(h.Node(kServices + "/ExchangeBtn")), 1.f);
    h.Tap(kServices + "/InOutBtn");
    EXPECT_FALSE(h.Visible(kInOut));
    EXPECT_FALSE(Counter().IsReady());

    h.Advance(0.45f);
    ASSERT_TRUE(Counter().IsReady());
    for (const char* b : {"InOutBtn", "LoanBtn", "ExchangeBtn"}) {
        EXPECT_EQ(Alpha(h.Node(kServices + "/" + b)), 1.f) << b;
        EXPECT_EQ(Alpha(h.Node(kServices + "/" + b + "/Text")), 1.f) << b;
        EXPECT_TRUE(h.Node(kServices + "/" + b)->GetComponent<eng::Button>()->Interactable()) << b;
    }

    // A window over the counter: the banker steps aside while it is open.
    OpenWindow("InOutBtn");
    EXPECT_TRUE(h.Visible(kInOut));
    EXPECT_TRUE(h.Visible(kBank + "/PopBack"));
    EXPECT_FALSE(h.Visible(kBank + "/MarLee"));
    h.Tap(kInOut + "/CloseBtn");
    EXPECT_FALSE(h.Visible(kInOut));
    EXPECT_FALSE(h.Visible(kBank + "/PopBack"));
    EXPECT_TRUE(h.Visible(kBank + "/MarLee"));

    // Leaving and coming back replays the whole greeting from a folded bubble.
    h.Tap(kBank + "/ExitBtn");
    EXPECT_FALSE(h.Visible(kBank));
    EXPECT_TRUE(h.Visible("AssoCanvas/PopUpParent/AssoPopUp")) << "back at the association";
    OpenCounter(false);
    EXPECT_LT(group->localScale.y, 0.2f);
    EXPECT_EQ(h.Text(kSpeech + "/SpeechText"), "");
    EXPECT_FALSE(h.Visible(kServices));
    EXPECT_EQ(Alpha(first), 0.f);
    EXPECT_FALSE(first->GetComponent<eng::Button>()->Interactable());
    EXPECT_EQ(first->color.r, 1.f) << "only the alpha was taken away";
    h.Advance(kOpening);
    EXPECT_TRUE(Counter().IsReady());
}

TEST_F(BankTest, AmountFieldsTakeDigitsOnly) {
    OpenCounter();
    OpenWindow("InOutBtn");
    Type(kInField, "-");
    EXPECT_EQ(FieldText(kInField), "") << "a minus is taken out as it is typed";
    Type(kInField, "-300");
    EXPECT_EQ(FieldText(kInField), "300");
    h.Engine().Input().InjectEditKey(eng::EditKey::Home);
    h.Engine().Input().InjectText("-");
    h.Frame();
    EXPECT_EQ(FieldText(kInField), "300") << "nor at the front of digits";
    Type(kOutField, "1,250");
    EXPECT_EQ(FieldText(kOutField), "1250") << "a comma typed is dropped";
    Type(kOutField, "4567");
    EXPECT_EQ(FieldText(kOutField), "12504") << "five digits at most";

    h.Tap(kInOut + "/CloseBtn");
    OpenWindow("LoanBtn");
    Type(kBorrowField, "12345678901");
    EXPECT_EQ(FieldText(kBorrowField), "123456789") << "the loan fields take nine digits: always an int";
    Type(kRepayField, "-9,9");
    EXPECT_EQ(FieldText(kRepayField), "99");

    // The windows open and close with empty fields.
    h.Tap(kLoan + "/CloseBtn");
    OpenWindow("LoanBtn");
    EXPECT_EQ(FieldText(kBorrowField), "");
    EXPECT_EQ(FieldText(kRepayField), "");
}

TEST_F(BankTest, ADecimalAmountIsRefusedWithTheTipNotReadWithoutItsPoint) {
    OpenCounter();
    struct Case {
        const char* window;
        std::string field, button, tip;
        const char* typed;
    };
    const Case cases[] = {
        {"InOutBtn", kInField, kInBtn, kInOutTip, "1.5"},
        {"InOutBtn", kOutField, kOutBtn, kInOutTip, "0.5"},
        {"LoanBtn", kBorrowField, kBorrowBtn, kLoanTip, "10.25"},
        {"LoanBtn", kRepayField, kRepayBtn, kLoanTip, "1.5"},
        {"ExchangeBtn", kGoldField, kExchangeBtn, kExchangeTip, "150.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        OpenWindow(c.window);
        h.Advance(0.4f);
        Type(c.field, c.typed);
        EXPECT_EQ(FieldText(c.field), c.typed) << "the point stays as typed";
        h.Tap(c.button);
        EXPECT_TRUE(h.Visible(c.tip));
        EXPECT_EQ(FieldText(c.field), "");
        EXPECT_EQ(Game().goldP(), 1000) << "nothing moves";
        EXPECT_EQ(Game().royalP(), 0);
        EXPECT_EQ(Bank().GetBankGold(), 0);
        EXPECT_EQ(Bank().GetLoanGold(), 0);
        h.Tap(std::string(c.window) == "InOutBtn" ? kInOut + "/CloseBtn"
              : std::string(c.window) == "LoanBtn" ? kLoan + "/CloseBtn"
                                                   : kExchange + "/CloseBtn");
        h.Advance(0.4f);
    }
}

TEST_F(BankTest, DepositAndWithdrawalMoveTheMoneyAndWriteTheBook) {
    OpenCounter();
    OpenWindow("InOutBtn");
    ASSERT_EQ(Game().goldP(), 1000);
    Do(kInField, "300", kInBtn);
    EXPECT_EQ(Game().goldP(), 700);
    EXPECT_EQ(Bank().GetBankGold(), 300);
    EXPECT_EQ(h.Text(kBalance), "300");
    EXPECT_EQ(FieldText(kInField), "") << "the field empties";
    EXPECT_EQ(h.Text("UserCanvas/TopBar/GoldText"), "700");
    EXPECT_EQ(h.Text(kBank + "/Wallet/Gold/Text"), "700") << "the counter shows the purse too";
    EXPECT_EQ(Row(kInOut, 0), "1일 | 입금 | +￦ 300 | ￦ 300");
    EXPECT_EQ(h.ReadJson("bankData.json")["bankGold"], 300);
    EXPECT_EQ(h.ReadJson("playerData.json")["gold"], 700);

    // The line's texts fade in.
    eng::Node* gold = h.Node(kInOut + "/UpperGroup/Book/TextList/Row0/GoldText");
    EXPECT_LT(Alpha(gold), 1.f);
    h.Advance(0.55f);
    EXPECT_EQ(Alpha(gold), 1.f);
    EXPECT_EQ(gold->color.WithAlpha(1), BankPaper::kInk);

    Do(kOutField, "100", kOutBtn);
    EXPECT_EQ(Game().goldP(), 800);
    EXPECT_EQ(Row(kInOut, 1), "1일 | 출금 | -￦ 100 | ￦ 200");
    EXPECT_FALSE(h.Node(kInOut + "/UpperGroup/Book/TextList/Row0/Back")->ActiveSelf());
    EXPECT_TRUE(h.Node(kInOut + "/UpperGroup/Book/TextList/Row1/Back")->ActiveSelf()) << "odd rows are striped";

    // 0 is an amount: a line of 0. An empty field does nothing at all.
    Do(kInField, "0", kInBtn);
    EXPECT_EQ(Row(kInOut, 2), "1일 | 입금 | +￦ 0 | ￦ 200");
    h.Tap(kInBtn);
    EXPECT_EQ(Row(kInOut, 3), "(empty)");
    EXPECT_FALSE(h.Visible(kInOutTip));

    // A field that (somehow) holds no number does nothing either.
    auto* in = h.Node(kInField)->GetComponent<eng::InputField>();
    in->contentType = eng::InputField::ContentType::Standard;
    in->SetText("12a");
    h.Tap(kInBtn);
    EXPECT_EQ(Row(kInOut, 3), "(empty)");
    EXPECT_FALSE(h.Visible(kInOutTip));
    EXPECT_EQ(Game().goldP(), 800);
}

TEST_F(BankTest, AFailedOperationEmptiesTheFieldAndShowsTheTipForASecond) {
    OpenCounter();
    OpenWindow("InOutBtn");
    Do(kOutField, "5000", kOutBtn);
    EXPECT_TRUE(h.Visible(kInOutTip));
    EXPECT_EQ(FieldText(kOutField), "");
    EXPECT_EQ(Game().goldP(), 1000) << "nothing moves";
    EXPECT_EQ(Bank().GetBankGold(), 0);
    EXPECT_EQ(Row(kInOut, 0), "(empty)");

    // While the tip shows, another failure changes nothing.
    h.Advance(0.5f);
    Do(kInField, "5000", kInBtn);
    EXPECT_EQ(FieldText(kInField), "5000");
    h.Advance(0.45f);
    EXPECT_FALSE(h.Visible(kInOutTip)) << "a second after the first failure";
    h.Tap(kInBtn);
    EXPECT_TRUE(h.Visible(kInOutTip));
    EXPECT_EQ(FieldText(kInField), "");

    // Closing the window takes its tip along: the next opening starts clean and
    // its failures show their own tip again.
    h.Tap(kInOut + "/CloseBtn");
    OpenWindow("InOutBtn");
    EXPECT_FALSE(h.Visible(kInOutTip));
    Do(kOutField, "1", kOutBtn);
    EXPECT_TRUE(h.Visible(kInOutTip));
    EXPECT_EQ(FieldText(kOutField), "");
}

TEST_F(BankTest, TheSixthLineTakesTheOldestRowToTheBottom) {
    OpenCounter();
    OpenWindow("InOutBtn");
    for (int i = 1; i <= 5; ++i) Do(kInField, std::to_string(i), kInBtn);
    eng::Node* list = h.Node(kInOut + "/UpperGroup/Book/TextList");
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(list->GetChild(r)->Name(), "Row" + std::to_string(r));
        EXPECT_EQ(list->GetChild(r)->Find("Back")->ActiveSelf(), r % 2 == 1) << r;
    }
    h.Advance(0.6f);

    Do(kInField, "6", kInBtn);
    EXPECT_EQ(list->GetChild(4)->Name(), "Row0") << "the oldest row went to the bottom";
    EXPECT_EQ(list->GetChild(0)->Name(), "Row1");
    EXPECT_EQ(Row(kInOut, 0), "1일 | 입금 | +￦ 2 | ￦ 3");
    EXPECT_EQ(Row(kInOut, 4), "1일 | 입금 | +￦ 6 | ￦ 21");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(list->GetChild(r)->Find("Back")->ActiveSelf(), r % 2 == 1) << r;
    for (const char* t : {"DayText", "OrderText", "GoldText", "ResultText"})
        EXPECT_LT(Alpha(list->GetChild(4)->Find(t)), 0.2f) << t << " fades in again";
    EXPECT_EQ(Alpha(list->GetChild(3)->Find("GoldText")), 1.f);
}

TEST_F(BankTest, BorrowingIsLimitedByTheOwnedFillings) {
    // Fillings 1 to 3 at levels 2, 1, 1, filling 4 not owned, filling 5 owned: limit 9.
    PastryManager& pastry = *::test::PastryMgr();
    for (int k : {0, 1, 2, 4}) pastry.Fillings().SetOwned(k, true);
    pastry.Fillings().Load(pastry.Fillings().OwnedArr(), {2, 1, 1, 0, 3});
    OpenCounter();
    OpenWindow("LoanBtn");
    EXPECT_EQ(h.Text(kRoom), "9 금화");
    EXPECT_EQ(h.Text(kDebt), "0 금화");

    Do(kBorrowField, "5", kBorrowBtn);
    EXPECT_EQ(h.Text(kRoom), "4 금화");
    EXPECT_EQ(h.Text(kDebt), "5 금화");
    EXPECT_EQ(Game().goldP(), 1005);
    EXPECT_EQ(Row(kLoan, 0), "1일 | 대출 | +￦ 5 | ￦ 5");
    EXPECT_EQ(Links::Bank().LoanRoom(), 4) << "the settlement's port sees the same room";

    // Debt 5 against the limit of 9: 5 more fails, 4 more empties the room.
    Do(kBorrowField, "5", kBorrowBtn);
    EXPECT_TRUE(h.Visible(kLoanTip));
    EXPECT_EQ(Bank().GetLoanGold(), 5);
    h.Advance(1.1f);
    Do(kBorrowField, "4", kBorrowBtn);
    EXPECT_EQ(h.Text(kRoom), "0 금화");
    EXPECT_EQ(h.Text(kDebt), "9 금화");
    EXPECT_EQ(Game().goldP(), 1009);

    // Repaying more than the debt fails, even with the gold in hand.
    Do(kRepayField, "10", kRepayBtn);
    EXPECT_TRUE(h.Visible(kLoanTip));
    EXPECT_EQ(Bank().GetLoanGold(), 9);
    EXPECT_EQ(Game().goldP(), 1009);
    h.Advance(1.1f);
    Do(kRepayField, "9", kRepayBtn);
    EXPECT_EQ(Row(kLoan, 2), "1일 | 갚기 | -￦ 9 | ￦ 0");
    EXPECT_EQ(h.Text(kRoom), "9 금화");
    EXPECT_EQ(Game().goldP(), 1000);
    EXPECT_EQ(h.ReadJson("bankData.json")["loanGold"], 0);
}

TEST_F(BankTest, OnlyTheFirstFillingAtLevelOneLendsNothing) {
    OpenCounter();
    OpenWindow("LoanBtn");
    EXPECT_EQ(h.Text(kRoom), "0 금화") << "floor(8 x 1 x 1 / 10)";
    Do(kBorrowField, "1", kBorrowBtn);
    EXPECT_TRUE(h.Visible(kLoanTip));
    EXPECT_EQ(Game().goldP(), 1000);

    // The room follows the fillings each time the window opens.
    h.Advance(1.1f);
    h.Tap(kLoan + "/CloseBtn");
    ::test::PastryMgr()->Fillings().SetLevel(0, 5);
    OpenWindow("LoanBtn");
    EXPECT_EQ(h.Text(kRoom), "4 금화");
}

TEST_F(BankTest, TheExchangePaysWholeRoyalGold) {
    Game().AddGold(3000);  // 4,000 in all
    OpenCounter();
    OpenWindow("ExchangeBtn");
    Type(kGoldField, "1250");
    EXPECT_EQ(FieldText(kRoyalField), "12") << "the royal field follows the typing";
    h.Engine().Input().InjectEditKey(eng::EditKey::Enter);
    h.Frame();
    EXPECT_EQ(FieldText(kGoldField), "1200") << "rounded down to a multiple of 100 when editing ends";
    EXPECT_EQ(FieldText(kRoyalField), "12");

    h.Tap(kExchangeBtn);
    EXPECT_EQ(Game().goldP(), 2800);
    EXPECT_EQ(Game().royalP(), 12);
    EXPECT_EQ(FieldText(kGoldField), "");
    EXPECT_EQ(FieldText(kRoyalField), "");
    EXPECT_TRUE(h.Visible(kNotice));
    EXPECT_EQ(h.Text(kNoticeText), "환전되었습니다.");
    EXPECT_EQ(h.Text(kBank + "/Wallet/Royal/Text"), "12");
    EXPECT_EQ(h.ReadJson("playerData.json")["loyalGold"], 12);
    EXPECT_EQ(Row(kInOut, 0), "(empty)") << "the exchange writes no book line";

    // Pressing straight after typing pays whole royal gold too: the press ends the edit.
    h.Advance(1.1f);
    Type(kGoldField, "399");
    h.Tap(kExchangeBtn);
    EXPECT_EQ(Game().goldP(), 2500);
    EXPECT_EQ(Game().royalP(), 15);

    // More than the purse: both fields empty, the tip shows, nothing moves.
    h.Advance(1.1f);
    Type(kGoldField, "90000");
    h.Tap(kExchangeBtn);
    EXPECT_TRUE(h.Visible(kExchangeTip));
    EXPECT_EQ(FieldText(kGoldField), "");
    EXPECT_EQ(FieldText(kRoyalField), "");
    EXPECT_EQ(Game().goldP(), 2500);
    EXPECT_FALSE(h.Node(kRoyalField)->GetComponent<eng::InputField>()->Interactable())
        << "the royal field only shows what the gold buys";
}

TEST_F(BankTest, SumsThatWouldNotFitAnIntAreRefusedWithTheTip) {
    Bank().SetBankGold(kIntMax - 10);
    OpenCounter();
    OpenWindow("InOutBtn");
    EXPECT_EQ(h.Text(kBalance), "2,147,483,637");
    Do(kInField, "11", kInBtn);
    EXPECT_TRUE(h.Visible(kInOutTip));
    EXPECT_EQ(Bank().GetBankGold(), kIntMax - 10) << "not wrapped into a negative balance";
    EXPECT_EQ(Game().goldP(), 1000);
    h.Advance(1.1f);
    Do(kInField, "10", kInBtn);
    EXPECT_EQ(Bank().GetBankGold(), kIntMax);

    // A purse at the edge takes no more out of the bank.
    h.Advance(0.6f);
    Game().AddGold(kIntMax - 990 - 5);  // kIntMax - 5 in all
    Do(kOutField, "6", kOutBtn);
    EXPECT_TRUE(h.Visible(kInOutTip));
    EXPECT_EQ(Game().goldP(), kIntMax - 5);
    EXPECT_EQ(Bank().GetBankGold(), kIntMax);
    h.Advance(1.1f);
    Do(kOutField, "5", kOutBtn);
    EXPECT_EQ(Game().goldP(), kIntMax);

    // A debt at the edge lends no more, whatever the room says.
    h.Tap(kInOut + "/CloseBtn");
    Bank().SetLoanGold(kIntMax - 1);
    OpenWindow("LoanBtn");
    Counter().loanMgr->loanGold = 100;
    Game().AddGold(-kIntMax);  // 0 in all
    Do(kBorrowField, "2", kBorrowBtn);
    EXPECT_TRUE(h.Visible(kLoanTip));
    EXPECT_EQ(Bank().GetLoanGold(), kIntMax - 1);
    EXPECT_EQ(Game().goldP(), 0);
}

}  // namespace
}  // namespace bs::testing
