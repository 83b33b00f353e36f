// The bank counter's layout, in the 1080 x 1920 reference: the hall with the
// player's purse at the top, the banker's bubble with the three services, the
// banker behind the counter desk and the way out; over it the three windows, each
// with its book or its two fields and a tip that shows when an operation fails.

#include "bank/bank_screen.h"

#include <functional>

#include <fmt/format.h>

#include "bank/bank_manager.h"
#include "bank/bank_paper.h"
#include "bank/bank_rules.h"
#include "bank/bank_ui_manager.h"
#include "core/game_scene.h"
#include "core/pause_game.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "core/ui_util.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"
#include "platform/ui/vertical_layout_group.h"

namespace bs {

namespace {

const eng::Color kSoft = eng::Color::FromBytes(0x80, 0x5F, 0x55);
const eng::Color kTitle = eng::Color::FromBytes(0x54, 0x34, 0x30);
const eng::Color kRoyal = eng::Color::FromBytes(0x5A, 0x2E, 0x6A);

constexpr const char* kTip = "금액을 다시 확인해 주세요!";

// Labels default to centred title brown in regular weight; bold is set afterwards because it is
// not among the arguments passed to AddLabel.
eng::Label* Text(eng::Node* node, std::string_view text, int size, eng::Color color = kTitle, bool bold = false,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    eng::Label* l = ui::AddLabel(node, text, size, color, align);
    l->bold = bold;
    return l;
}

/// A picture that lets touches through to what lies under it.
eng::Image* Picture(eng::Node* node, std::string sprite) {
    // Used for decoration. Frames and boxes that should not pass touches on go through
    // ui::AddImage directly.
    eng::Image* img = ui::AddImage(node, std::move(sprite));
    img->raycastTarget = false;
    return img;
}

/// A text button whose label is drawn in the ink rather than white.
eng::Button* InkButton(eng::Node* node, std::string sprite, std::string_view text, int size) {
    eng::Button* b = ui::AddTextButton(node, std::move(sprite), text, size);
    // Recolours the child named "Text" that holds the button's caption; if there is no such child,
    // the button simply keeps its default look.
    if (eng::Node* t = node->Find("Text")) t->color = ui::kInk;
    return b;
}

/// A labelled box: the name above, the value inside the box (`boxName/valueName`).
eng::Label* ValueBox(eng::Node* parent, const std::string& name, const std::string& boxName,
                     const std::string& valueName, std::string_view caption, float x, float w, std::string sprite) {
    // The group is 150 high: the caption takes the top 44 and the box runs from 48 to 148. Two of
    // these at 430 wide, with a gap of 20, fill an 880 panel.
    eng::Node* group = ui::Place(parent, name, x, 0, w, 150);
    Text(ui::Place(group, "Label", 0, 0, w, 44), caption, 32, kSoft, true);
    eng::Node* box = ui::Place(group, boxName, 0, 48, w, 100);
    ui::AddImage(box, std::move(sprite));
    eng::Node* value = ui::Stretched(box, valueName);
    value->Stretch(20, 0, 20, 0);
    eng::Label* l = Text(value, "0", 40, ui::kInk, true);
    // A long amount stays on one line instead of breaking inside the box.
    l->wordWrap = false;
    return l;
}

/// The amount fields take a decimal point as typed, so that "1.5" stays what it
/// is and is refused with the tip; a whole-number field would drop the point
/// silently and read it as 15.
constexpr eng::InputField::ContentType kAmountField = eng::InputField::ContentType::DecimalNumber;

/// An amount field with its button beside it (`groupName/fieldName`, `groupName/btnName`).
eng::InputField* FieldRow(eng::Node* parent, const std::string& groupName, const std::string& fieldName,
                          const std::string& btnName, float y, std::string_view placeholder, int digits,
                          std::string btnSprite, std::string_view btnText, eng::Button** button) {
    // The row's 880 is split into a 580 field, a gap of 20 and a 280 button. The button comes back
    // through `button` so that the caller can attach its own action.
    eng::Node* group = ui::Place(parent, groupName, 0, y, 880, 110);
    eng::InputField* f =
        ui::AddInputField(ui::Place(group, fieldName, 0, 5, 580, 100), "Sprite/UI/input_field.svg",
                          std::string(placeholder), 42, ui::kInk, kAmountField, digits);
    *button = ui::AddTextButton(ui::Place(group, btnName, 600, 0, 280, 110), std::move(btnSprite), btnText, 46);
    return f;
}

/// The tip: a red plate with a line of text, hidden.
eng::Node* Tip(eng::Node* parent, float x, float y, float w) {
    eng::Node* tip = ui::Place(parent, "TipText", x, y, w, 76);
    Picture(tip, "Sprite/Bank/tip_plate.svg");
    Text(ui::Stretched(tip, "Text"), kTip, 34, eng::Color::White(), true);
    // Hidden from the start; the caller stores the returned node in BankUIManager, which is how
    // the tip can be shown later.
    tip->SetActive(false);
    return tip;
}

/// A window's frame, title and close button.
eng::Node* Window(eng::Node* parent, const std::string& name, std::string sprite, float x, float y, float w, float h,
                  std::string_view title, eng::Button** close) {
    // Builds the shared frame and leaves the close button without an action, because each window
    // closes through a different BankUIManager method. The caller must add the listener to
    // `*close`.
    eng::Node* win = ui::Place(parent, name, x, y, w, h);
    ui::AddImage(win, std::move(sprite));
    Text(ui::Place(win, "Title", 0, 40, w, 110), title, 56, kRoyal, true);
    *close = ui::AddButton(ui::Place(win, "CloseBtn", w - 140, 46, 96, 96), "Sprite/UI/close.svg");
    win->SetActive(false);
    return win;
}

/// A bank book: the cover and page, the column names and five empty rows.
eng::Node* Book(eng::Node* upper, std::string sprite, std::string_view totalName, eng::Color stripe) {
    // Returns the container of the rows, not the book node, because that container is what
    // BankPaper::textList needs: row indexes are child indexes of it.
    eng::Node* book = ui::Stretched(upper, "Book");
    ui::AddImage(book, std::move(sprite));
    // Columns as the page rules them: day, order, amount, balance.
    struct Column {
        const char* name;
        float x, w;
        eng::TextAnchor align;
    };
    // Each column starts where the one before it ends (110, 260, 540) and the last ends at 820,
    // the width of a row. The names double as the cell names that BankPaper looks up, so renaming
    // one here leaves that text blank.
    const Column cols[4] = {{"DayText", 0, 110, eng::TextAnchor::MiddleCenter},
                            {"OrderText", 110, 150, eng::TextAnchor::MiddleCenter},
                            {"GoldText", 260, 280, eng::TextAnchor::MiddleRight},
                            {"ResultText", 540, 280, eng::TextAnchor::MiddleRight}};
    const std::string_view heads[4] = {"날짜", "내용", "금액", totalName};
    // Same left edge and width as the list below, which keeps the headings over their columns.
    eng::Node* head = ui::Place(book, "Head", 30, 30, 820, 80);
    for (int c = 0; c < 4; ++c)
        Text(ui::Place(head, fmt::format("Head{}", c), cols[c].x, 0, cols[c].w, 80), heads[c], 32, kTitle, true);

    // The height of 400 is five rows of 80 with no spacing, so a change to kLineCountMax needs a
    // new height here. It also has to agree with BankPaper::lineCountMax, which decides when a row
    // is recycled.
    eng::Node* list = ui::Place(book, "TextList", 30, 110, 820, 400);
    // The layout group places the rows by sibling order, which is what lets BankPaper move the
    // oldest row to the bottom with SetAsLastSibling alone.
    ui::AddVerticalLayout(list, 0);
    for (int r = 0; r < bank::kLineCountMax; ++r) {
        eng::Node* row = list->AddChild(fmt::format("Row{}", r));
        row->sizeDelta = {820, 80};
        eng::Node* back = ui::Stretched(row, "Back");
        back->Stretch(4, 3, 4, 3);
        back->color = stripe;
        Picture(back, "");
        // BankPaper::Restripe switches this on for the second and fourth rows as lines are
        // written.
        back->SetActive(false);
        for (const Column& c : cols) {
            // Amounts sit a little in from their column's right rule.
            const bool right = c.align == eng::TextAnchor::MiddleRight;
            // The right-aligned cells are 18 narrower: the amount column runs from 260 to 522,
            // while its rule stands at 540.
            eng::Node* cell = ui::Place(row, c.name, c.x, 0, right ? c.w - 18 : c.w, 80);
            eng::Label* l = Text(cell, "", 30, BankPaper::kInk, right, c.align);
            l->wordWrap = false;
            // Starts at alpha 0, the same state Fill resets a row to before fading its texts in.
            cell->color = BankPaper::kInk.WithAlpha(0);
        }
        // Inactive is the mark of a free row: AddLineGroup searches for one when it adds a line,
        // so a row left active here would never be picked while the book fills up.
        row->SetActive(false);
    }
    return list;
}

// Builds the hall from back to front and stores in `ui` the nodes that BankUIManager works with
// later. The three windows are added to the same parent afterwards.
void BuildCounter(eng::Node* pop, BankUIManager& ui, GameSceneRefs& refs) {
    // The player's purse: the hall hides the top bar.
    eng::Node* wallet = ui::Place(pop, "Wallet", 0, 140, 1080, 90);
    // The order matters: the loop below takes index 0 as the gold label and index 1 as the royal
    // one.
    const struct {
        const char* name;
        const char* icon;
        float x;
    } purses[2] = {{"Gold", "Sprite/Icon/gold.svg", 110}, {"Royal", "Sprite/Icon/royal.svg", 590}};
    for (int i = 0; i < 2; ++i) {
        eng::Node* purse = ui::Place(wallet, purses[i].name, purses[i].x, 5, 380, 80);
        Picture(purse, "Sprite/Bank/gold_box.svg");
        Picture(ui::Place(purse, "Icon", -20, 0, 80, 80), purses[i].icon)->preserveAspect = true;
        eng::Node* amount = ui::Place(purse, "Text", 70, 0, 280, 80);
        eng::Label* l = Text(amount, "0", 40, ui::kInk, true, eng::TextAnchor::MiddleRight);
        l->wordWrap = false;
        if (i == 0) ui.goldText = l;
        else ui.royalText = l;
    }
    // Registers both labels with the main UIManager as copies of its own gold and royal displays.
    // Without a UIManager the labels are still built, showing "0".
    if (refs.uiManager) {
        refs.uiManager->AddGoldCopy(ui.goldText);
        refs.uiManager->AddRoyalCopy(ui.royalText);
    }

    // The banker's bubble grows up from its tail.
    eng::Node* group = ui::Place(pop, "SpeechGroup", 60, 240, 960, 440);
    // With the pivot on the bottom edge, scaling the group keeps its lower edge in place. The
    // position has to move with it: top 240 plus height 440 puts that edge 680 below the top, just
    // above the banker at 690.
    group->pivot = {0.5f, 0};
    group->anchoredPosition.y = -(240 + 440);
    ui.bank_speechGroup = group;
    eng::Node* speech = ui::Stretched(group, "Speech");
    ui::AddImage(speech, "Sprite/Bank/speech_bubble.svg");
    ui.bank_speech = speech;
    ui.bank_speechText = Text(ui::Place(speech, "SpeechText", 40, 40, 880, 100), "", 50, kTitle, true);
    eng::Node* btns = ui::Place(speech, "BtnGroup", 40, 170, 880, 150);
    ui.bank_speechBtnGroup = btns;
    const struct {
        const char* name;
        const char* text;
    } services[3] = {{"InOutBtn", "입금 · 출금"}, {"LoanBtn", "대출 · 상환"}, {"ExchangeBtn", "환전"}};
    // Buttons of 280 placed every 300 end at 880, exactly the group's width. Their order fixes the
    // indexes used for the listeners below.
    for (int i = 0; i < 3; ++i) {
        eng::Node* n = ui::Place(btns, services[i].name, 300.f * static_cast<float>(i), 20, 280, 105);
        eng::Button* b = InkButton(n, "Sprite/Bank/service_btn.svg", services[i].text, 42);
        // The fade is the look while the buttons wait: no grey on top of it.
        b->disabledColor = eng::Color::White();
        ui.bank_speechBtns[static_cast<size_t>(i)] = b;
    }
    // The lambdas refer to the BankUIManager component itself, not to a local of this function, so
    // they stay valid after it returns for as long as the component lives.
    ui.bank_speechBtns[0]->onClick.AddListener([&ui] { ui.OpenInOutBtnDown(); });
    ui.bank_speechBtns[1]->onClick.AddListener([&ui] { ui.OepnLoanBtnDown(); });
    ui.bank_speechBtns[2]->onClick.AddListener([&ui] { ui.OpenExchangeBtnDown(); });

    eng::Node* banker = ui::Place(pop, "MarLee", 280, 690, 520, 560);
    Picture(banker, "Sprite/Bank/banker.svg")->preserveAspect = true;
    ui.marLeeObj = banker;
    // The banker reaches down to 1250 and the desk starts at 1180, so they overlap by 70; adding
    // the desk after the banker puts it in front.
    eng::Node* desk = ui::Place(pop, "Counter", 0, 1180, 1080, 520);
    Picture(desk, "Sprite/Bank/counter.svg");
    eng::Node* sign = ui::Place(desk, "Sign", 240, 160, 600, 120);
    Text(sign, "왕립 은행", 72, eng::Color::FromBytes(0xFF, 0xE5, 0x8A), true);
    sign->AddComponent<eng::Outline>(ui::kInk, eng::Vec2{4, 4});

    eng::Node* exit = ui::Place(pop, "ExitBtn", 360, 1745, 360, 120);
    ui::AddTextButton(exit, "Sprite/UI/btn_red.svg", "나가기", 48)->onClick.AddListener([&ui] { ui.ExitBtnDown(); });

    // Added after the hall and before the windows, which places the dimmer between the two. It
    // starts hidden like the windows it goes with.
    eng::Node* back = ui::Dimmer(pop, "PopBack");
    back->SetActive(false);
    ui.bank_popBack = back;
}

/// A book window: the tall frame with its title and close button, the book in
/// "UpperGroup" and the room for the balances and fields in "UnderGroup".
struct BookWindow {
    eng::Node* window;
    eng::Node* upper;
    eng::Node* under;
    eng::Node* list;  ///< the book's rows
};
// Shared by the deposit and loan windows. The book ends at 740 and the lower group runs from 760
// to 1360 inside a window 1400 high, so anything taller in either part needs these numbers changed
// together.
BookWindow MakeBookWindow(eng::Node* pop, const std::string& name, std::string_view title, std::string bookSprite,
                          std::string_view totalName, eng::Color stripe, std::function<void()> onClose) {
    eng::Button* close = nullptr;
    BookWindow w{};
    w.window = Window(pop, name, "Sprite/Bank/window_large.svg", 50, 280, 980, 1400, title, &close);
    // Window has filled `close` by now; `onClose` is moved into the listener, so it must not be
    // used after this line.
    close->onClick.AddListener(std::move(onClose));
    w.upper = ui::Place(w.window, "UpperGroup", 50, 180, 880, 560);
    w.list = Book(w.upper, std::move(bookSprite), totalName, stripe);
    w.under = ui::Place(w.window, "UnderGroup", 50, 760, 880, 600);
    return w;
}

/// Every amount field drops a "-" as it is typed.
void WatchMinus(BankUIManager& ui, eng::InputField* f) {
    // `f` is captured by value because the parameter is gone once this function returns; the field
    // it points to must outlive the listener, which it does as the listener's owner.
    f->onValueChanged.AddListener([&ui, f](const std::string&) { ui.ChangeInputField(f); });
}

void BuildInOut(eng::Node* pop, BankUIManager& ui, InOutManager& book) {
    BookWindow w = MakeBookWindow(pop, "InOutPopUp", "입금 · 출금", "Sprite/Bank/book_inout.svg", "잔액",
                                  eng::Color::FromBytes(0xDD, 0xEB, 0xF4), [&ui] { ui.CloseInOutBtnDown(); });
    ui.bank_inoutPopUp = w.window;
    ui.inout_upGroup = w.upper;
    ui.inout_underGroup = w.under;
    // Connects the book to its rows. Without it AddLineGroup returns at once, and since writing a
    // line is what moves the money, deposits and withdrawals would do nothing to the account.
    book.textList = w.list;
    eng::Node* under = w.under;
    ui.inout_totalText = ValueBox(under, "Bank", "BankBox", "GoldText", "맡긴 금화", 0, 430, "Sprite/Bank/gold_box.svg");
    ui.inout_rateText =
        ValueBox(under, "RateGroup", "RateBox", "RateText", "오늘의 이자율", 450, 430, "Sprite/Bank/rate_box.svg");

    // Within the 340 of height the two rows take 0 to 110 and 125 to 235, and the tip 255 to 331,
    // so showing the tip covers neither field.
    eng::Node* btns = ui::Place(under, "BtnGroup", 0, 180, 880, 340);
    eng::Button* in = nullptr;
    eng::Button* out = nullptr;
    // Five digits cap one entry at 99,999; larger sums take several deposits.
    ui.inout_inField = FieldRow(btns, "InGroup", "InField", "InBtn", 0, "맡길 금화", bank::kFieldDigits,
                                "Sprite/UI/btn_green.svg", "입금", &in);
    ui.inout_outField = FieldRow(btns, "OutGroup", "OutField", "OutBtn", 125, "찾을 금화", bank::kFieldDigits,
                                 "Sprite/UI/btn_blue.svg", "출금", &out);
    in->onClick.AddListener([&ui] { ui.InBtnDown(); });
    out->onClick.AddListener([&ui] { ui.OutBtnDown(); });
    ui.inout_tipTextObj = Tip(btns, 30, 255, 820);
    Text(ui::Place(under, "Hint", 0, 520, 880, 70), "맡긴 금화에는 하루 영업이 끝날 때마다 이자가 붙어요.", 30, kSoft);
    for (eng::InputField* f : {ui.inout_inField, ui.inout_outField}) WatchMinus(ui, f);
}

void BuildLoan(eng::Node* pop, BankUIManager& ui, LoanManager& book) {
    BookWindow w = MakeBookWindow(pop, "LoanPopUp", "대출 · 상환", "Sprite/Bank/book_loan.svg", "대출금",
                                  eng::Color::FromBytes(0xF8, 0xE2, 0xDA), [&ui] { ui.CloseLoanBtnDown(); });
    ui.bank_loanPopUp = w.window;
    ui.loan_upGroup = w.upper;
    ui.loan_underGroup = w.under;
    // As in the deposit window, the loan book needs its rows before borrowing, repaying or
    // interest can change the debt.
    book.textList = w.list;
    eng::Node* under = w.under;
    ui.loan_totalText = ValueBox(under, "Loan", "LoanBox", "GoldText", "갚을 금화", 0, 430, "Sprite/Bank/gold_box.svg");
    ui.loan_yetText = ValueBox(under, "Yet", "YetBox", "GoldText", "더 빌릴 수 있는 금화", 450, 430,
                               "Sprite/Bank/gold_box.svg");
    // Loan amounts can run longer than the deposit entries, so both boxes use 36 instead of
    // ValueBox's 40; with wrapping off, the number has to fit on one line.
    ui.loan_totalText->fontSize = ui.loan_yetText->fontSize = 36;

    // The loan rate sits in a single row of 80 instead of a ValueBox of 150. That lets the fields
    // start at 260 and end at 600, the full height of the lower group, so there is no room for a
    // hint line here.
    eng::Node* rate = ui::Place(under, "RateGroup", 0, 165, 880, 80);
    Text(ui::Place(rate, "Label", 0, 0, 430, 80), "오늘의 대출 이자율", 32, kSoft, true);
    eng::Node* rateBox = ui::Place(rate, "RateBox", 450, 0, 430, 80);
    ui::AddImage(rateBox, "Sprite/Bank/rate_box.svg");
    // Stands in until LoanManager::SetRates writes the real rate.
    ui.loan_rateText = Text(ui::Stretched(rateBox, "RateText"), "0.00%", 40, ui::kInk, true);

    eng::Node* btns = ui::Place(under, "BtnGroup", 0, 260, 880, 340);
    eng::Button* borrow = nullptr;
    eng::Button* repay = nullptr;
    // Nine digits allow up to 999,999,999, which still fits in an int, so a longer limit here
    // could produce entries that cannot be read as an amount.
    ui.loan_inField = FieldRow(btns, "BorrowGroup", "BorrowField", "BorrowBtn", 0, "빌릴 금화", bank::kLoanFieldDigits,
                               "Sprite/UI/btn_orange.svg", "대출", &borrow);
    ui.loan_outField = FieldRow(btns, "PayBackGroup", "PayBackField", "PayBackBtn", 125, "갚을 금화",
                                bank::kLoanFieldDigits, "Sprite/UI/btn_green.svg", "갚기", &repay);
    borrow->onClick.AddListener([&ui] { ui.BorrowBtnDown(); });
    repay->onClick.AddListener([&ui] { ui.PayBackBtnDown(); });
    ui.loan_tipTextObj = Tip(btns, 30, 255, 820);
    for (eng::InputField* f : {ui.loan_inField, ui.loan_outField}) WatchMinus(ui, f);
}

void BuildExchange(eng::Node* pop, BankUIManager& ui) {
    eng::Button* close = nullptr;
    eng::Node* win = Window(pop, "ExchangePopUp", "Sprite/Bank/window.svg", 70, 380, 940, 1160, "환전", &close);
    close->onClick.AddListener([&ui] { ui.CloseExchangeBtnDown(); });
    ui.bank_exchangePopUp = win;

    eng::Node* upper = ui::Place(win, "UpperGroup", 60, 180, 820, 330);
    ui.exchange_upGroup = upper;
    Picture(ui::Place(upper, "Icon", 330, 0, 160, 160), "Sprite/Icon/royal_big.svg")->preserveAspect = true;
    Text(ui::Place(upper, "Desc", 0, 170, 820, 150),
         "금화 100개를 로열 골드 1개로 바꿔 드려요.\n로열 골드는 다시 금화로 바꿀 수 없어요.", 34, kSoft);

    eng::Node* under = ui::Place(win, "UnderGroup", 60, 520, 820, 600);
    ui.exchange_underGroup = under;
    // Like FieldRow, but with an icon on the left instead of a button on the right: the field
    // starts at 100 and is 720 wide, filling the 820 panel.
    auto fieldRow = [&](const char* group, const char* field, const char* icon, float y, const char* placeholder) {
        eng::Node* g = ui::Place(under, group, 0, y, 820, 110);
        Picture(ui::Place(g, "Icon", 0, 15, 80, 80), icon)->preserveAspect = true;
        return ui::AddInputField(ui::Place(g, field, 100, 5, 720, 100), "Sprite/UI/input_field.svg", placeholder, 42,
                                 ui::kInk, kAmountField, bank::kFieldDigits);
    };
    ui.exchange_goldFiled = fieldRow("GoldGroup", "GoldField", "Sprite/Icon/gold.svg", 0, "바꿀 금화 (100개 단위)");
    eng::Node* arrow = ui::Place(under, "Arrow", 400, 125, 120, 90);
    Picture(arrow, "Sprite/Bank/exchange_arrow.svg");
    arrow->localRotation.z = 90;  // pointing down, from the gold to the royal gold
    ui.exchange_royalField = fieldRow("LoyalGroup", "LoyalField", "Sprite/Icon/royal.svg", 230, "받을 로열 골드");
    // The royal field only shows what the gold buys.
    ui.exchange_royalField->SetInteractable(false);
    // A field that takes no input is drawn in its disabled colour; white keeps it from looking
    // greyed out.
    ui.exchange_royalField->disabledColor = eng::Color::White();

    eng::Node* btn = ui::Place(under, "ExchangeBtn", 250, 370, 320, 110);
    ui::AddTextButton(btn, "Sprite/UI/btn_orange.svg", "환전하기", 46)->onClick.AddListener([&ui] {
        ui.ExchangeBtnDown();
    });
    ui.exchange_tipTextObj = Tip(under, 0, 500, 820);

    eng::InputField* gold = ui.exchange_goldFiled;
    WatchMinus(ui, gold);
    // The royal amount follows the gold field on every change, so typing 1250 shows 12. The minus
    // watcher is added ahead of it on the same event.
    gold->onValueChanged.AddListener([&ui](const std::string&) { ui.ExchangeGoldForRoyal(); });
    // Rounding to whole units waits until editing ends: done on each change, it would turn the
    // first typed "1" of "1200" into "0".
    gold->onEndEdit.AddListener([&ui](const std::string&) { ui.ExchangeGoldFieldChange(); });
    WatchMinus(ui, ui.exchange_royalField);
}

}  // namespace

// Creates the bank's components, links them to each other, and then builds the screen, whose
// builders store their nodes in those components. The links are set after AddComponent has
// returned, so a constructor cannot rely on them.
void BuildBank(eng::Scene& /*scene*/, GameSceneRefs& refs) {
    auto* bank = refs.managers->AddChild("BankManager")->AddComponent<BankManager>(refs.stall);
    auto* ui = refs.managers->AddChild("BankUIManager")->AddComponent<BankUIManager>();
    ui->shell = refs.uiManager;
    // A plain pointer into the stall that BankManager shares ownership of; it is valid only while
    // that stall exists.
    ui->wallet = &refs.stall->wallet;
    auto* inout = refs.managers->AddChild("InOutManager")->AddComponent<InOutManager>();
    auto* loan = refs.managers->AddChild("LoanManager")->AddComponent<LoanManager>();
    auto* exchange = refs.managers->AddChild("ExchangeManager")->AddComponent<ExchangeManager>();
    inout->dayMgr = loan->dayMgr = refs.dayManager;
    // The borrowing limit comes from the fillings kept here; without this link CurrentLimit gives
    // 0.
    loan->pastryMgr = refs.pastryManager;
    bank->bankUIMgr = ui;
    bank->inoutMgr = inout;
    bank->loanMgr = loan;
    ui->bankMgr = bank;
    ui->inoutMgr = inout;
    ui->loanMgr = loan;
    ui->exchangeMgr = exchange;
    // The books find the account by way of this pointer (see BankPaper::Bank), so both books need
    // it as well as `ui->bankMgr` above.
    inout->bankUIMgr = ui;
    loan->bankUIMgr = ui;

    // The counter is a full screen of its own over the association; it stops the
    // game clock if it is ever shown while a day runs.
    eng::Node* pop = ui::Stretched(refs.popUpParent[1], "BankPopUp");
    ui::AddImage(pop, "Sprite/Bank/background.svg");
    pop->AddComponent<TimeCheck>(refs.stall, refs.uiManager);
    ui->bankPopUp = pop;
    // The counter goes first because it adds the dimmer, and the windows must come after that to
    // lie over it.
    BuildCounter(pop, *ui, refs);
    BuildInOut(pop, *ui, *inout);
    BuildLoan(pop, *ui, *loan);
    BuildExchange(pop, *ui);
    // The finished screen stays hidden until the bank is opened; the windows inside have their own
    // hidden state, so showing this node alone brings up just the counter.
    pop->SetActive(false);
}

}  // namespace bs
