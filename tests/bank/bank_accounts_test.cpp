// The accounts across the game: the record opened at the first start and kept
// over restarts, the books that start empty each run, and the interest and new
// rates every settlement books, as the settlement of a real day does it.

#include <limits>

#include "harness/bank.h"
#include "bank/bank_rules.h"
#include "core/pref_keys.h"
#include "harness/settle.h"
#include "platform/services/prefs.h"
#include "platform/services/services.h"

namespace bs::testing {
namespace {

// These tests run the bank manager through a harnessed game and check each result in several
// places: the manager's own state, the text on the counter, and the saved JSON. The record tests
// begin from a first start or from files written beforehand, and follow what a start loads,
// replaces or rejects. The settlement tests set balances and rates directly, close a day on which
// nothing was sold, then read the book lines and the rates left for the next day. Since no sales
// reach the purse, any change in it would have to come from the bank.
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST_F(BankTest, TheFirstStartOpensTheAccountAndARestartKeepsIt) {
    EXPECT_TRUE(eng::GetServices().prefs->HasKey(PrefKey::FirstBank));
    nlohmann::json saved = h.ReadJson("bankData.json");
    ASSERT_TRUE(saved.is_object()) << "a first run writes the record";
    EXPECT_EQ(saved["bankGold"], 0);
    EXPECT_EQ(saved["loanGold"], 0);
    // Both rates are kept as floats and later compared exactly, so the test also requires that a
    // rate survives being written to JSON and read back without drifting.
    const float inRate = saved["inout_Rate"], loanRate = saved["loan_Rate"];
    EXPECT_GE(inRate, bank::kInOutRateMin);
    EXPECT_LE(inRate, bank::kInOutRateMax);
    EXPECT_GE(loanRate, bank::kLoanRateMin);
    EXPECT_LE(loanRate, bank::kLoanRateMax);
    EXPECT_EQ(h.Text(kInOutRate), bank::RateText(inRate)) << "the rates are on the counter before it opens";
    EXPECT_EQ(h.Text(kLoanRate), bank::RateText(loanRate));

    OpenCounter();
    OpenWindow("InOutBtn");
    // Depositing 400 of the 1,000 gold leaves 600 in the purse. It also writes a book line,
    // without which the empty book after the restart would prove nothing.
    Do(kInField, "400", kInBtn);
    h.Restart();

    EXPECT_EQ(Bank().GetBankGold(), 400);
    EXPECT_EQ(Bank().Books().DepositRate(), inRate) << "a rate changes only at a settlement";
    EXPECT_EQ(Bank().Books().LoanRate(), loanRate);
    EXPECT_EQ(Game().goldP(), 600);
    EXPECT_EQ(h.Text(kBalance), "400");
    EXPECT_EQ(Row(kInOut, 0), "(empty)") << "the books start empty each run";
}

/// A harness that starts only once the test has written its files.
test::Harness::Options Unstarted() {
    test::Harness::Options o;
    // The record is read during the start, so files written after it would come too late to be
    // loaded.
    o.start = false;
    return o;
}

class BankRecordTest : public ::testing::Test {
protected:
    test::Harness h{Unstarted()};
};

TEST_F(BankRecordTest, ASavedRateOfZeroIsDrawnAgain) {
    // With this key present the start loads the saved record instead of opening a new account,
    // which is why the 70 and 30 below survive.
    h.WriteDataFile("prefs.json", R"({"FirstBank": 1})");
    h.WriteDataFile("bankData.json", R"({"bankGold": 70, "inout_Rate": 0, "loanGold": 30, "loan_Rate": 5.5})");
    h.Start();
    const BankData d = test::ManagerOf<BankManager>(h, "BankManager").Record();
    EXPECT_EQ(d.bankGold, 70);
    EXPECT_EQ(d.loanGold, 30);
    // 5.5 has an exact float value, so plain equality is enough to show that the valid rate was
    // left alone while the zero one was replaced.
    EXPECT_EQ(d.loan_Rate, 5.5f);
    EXPECT_GE(d.inout_Rate, bank::kInOutRateMin);
    EXPECT_LE(d.inout_Rate, bank::kInOutRateMax);
    EXPECT_EQ(h.ReadJson("bankData.json")["inout_Rate"].get<float>(), d.inout_Rate) << "and saved";
    EXPECT_EQ(h.Text(kDebt), "30 금화");
}

TEST_F(BankRecordTest, AnAccountBelowZeroOrAnOddRateIsADamagedRecord) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The first entry names its type so that the list's element type can be deduced; the bare
    // braces after it then convert to Case.
    for (Case c : {Case{R"({"bankGold": -5})", "member \"bankGold\" is out of range (0 to 2147483647)"},
                   {R"({"loanGold": -1})", "member \"loanGold\" is out of range"},
                   {R"({"inout_Rate": -0.5})", "member \"inout_Rate\" is out of range (0 to 100)"},
                   {R"({"loan_Rate": 1e9})", "member \"loan_Rate\" is out of range"}}) {
        std::string error;
        EXPECT_FALSE(BankDataFromText(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The limits themselves are accepted: the largest int as a balance, 100 as a rate, and 0 for
    // both a debt and a rate.
    std::optional<BankData> edge =
        BankDataFromText(R"({"bankGold": 2147483647, "inout_Rate": 100, "loanGold": 0, "loan_Rate": 0})", &error);
    ASSERT_TRUE(edge) << error;
    EXPECT_EQ(edge->bankGold, kIntMax);

    // In the game: the damaged file is kept aside and the backup comes back.
    h.WriteDataFile("prefs.json", R"({"FirstBank": 1})");
    // Backup and main file differ only in the sign of bankGold, so a balance of 250 can only have
    // come from the backup.
    h.WriteDataFile("bankData.json.bak", R"({"bankGold": 250, "inout_Rate": 0.5, "loanGold": 0, "loan_Rate": 6})");
    h.WriteDataFile("bankData.json", R"({"bankGold": -250, "inout_Rate": 0.5, "loanGold": 0, "loan_Rate": 6})");
    h.Start();
    EXPECT_EQ(test::ManagerOf<BankManager>(h, "BankManager").GetBankGold(), 250);
    EXPECT_TRUE(h.ReadDataFile("bankData.json.corrupt"));
}

// ---- the settlement ---------------------------------------------------------------------------

class BankSettleTest : public SettleTest {
protected:
    BankManager& Bank() { return test::ManagerOf<BankManager>(h, "BankManager"); }
    /// Ends the day with nothing sold and closes its settlement.
    void Settle() {
        CloseWith(0, 0, 0, 0);
        TapClose();
    }
    std::string Row(const std::string& window, int r) { return BookRow(h, window, r); }
};

TEST_F(BankSettleTest, TheDepositEarnsTheDaysRateAndANewOneIsDrawn) {
    // Rates are percentages: 10,000 at 0.5 earns 10,000 x 0.5 / 100 = 50, giving 10,050.
    Bank().SetBankGold(10'000);
    Bank().SetBankInOutRate(0.5f);
    const float loanRate = Bank().Books().LoanRate();
    const int gold = Game().goldP();
    Settle();

    ASSERT_TRUE(h.Visible(kAssociation));
    // Dropping the four bytes of "D + " leaves the bare day number, which the book line must
    // repeat.
    const std::string day = h.Text(kAssociationDayText).substr(4);  // "D + n"
    EXPECT_EQ(Row(kInOut, 0), day + "일 | 통장이자 | +￦ 50 | ￦ 10,050") << "the day the association names";
    EXPECT_EQ(Bank().GetBankGold(), 10'050);
    EXPECT_EQ(Game().goldP(), gold) << "interest stays in the bank";
    const float rate = Bank().Books().DepositRate();
    EXPECT_NE(rate, 0.5f);
    EXPECT_GE(rate, bank::kInOutRateMin);
    EXPECT_LE(rate, bank::kInOutRateMax);
    EXPECT_EQ(h.Text(kInOutRate), bank::RateText(rate));
    EXPECT_EQ(h.ReadJson("bankData.json")["bankGold"], 10'050);
    EXPECT_EQ(Bank().Books().LoanRate(), loanRate) << "no debt: no loan line and the same rate";
    EXPECT_EQ(Row(kLoan, 0), "(empty)");
}

TEST_F(BankSettleTest, ASmallBalanceStillGetsItsLineOfZero) {
    // 150 at 0.5 percent is 0.75, which books as 0 whole gold. The line and the new rate depend on
    // the account holding money, not on the interest being above zero.
    Bank().SetBankGold(150);
    Bank().SetBankInOutRate(0.5f);
    Settle();
    EXPECT_NE(Row(kInOut, 0).find("통장이자 | +￦ 0 | ￦ 150"), std::string::npos) << Row(kInOut, 0);
    EXPECT_NE(Bank().Books().DepositRate(), 0.5f) << "the account held money: a new rate";
}

TEST_F(BankSettleTest, TheDebtGrowsByItsInterestAndTheGoldDoesNotPayIt) {
    Bank().SetLoanGold(1'000);
    // 1,000 at 8 percent adds 80 to the debt. The purse is compared before and after to show that
    // the interest is not collected from it.
    Bank().SetBankLoanRate(8.f);
    const float inRate = Bank().Books().DepositRate();
    const int gold = Game().goldP();
    Settle();
    EXPECT_NE(Row(kLoan, 0).find("대출이자 | +￦ 80 | ￦ 1,080"), std::string::npos) << Row(kLoan, 0);
    EXPECT_EQ(Bank().GetLoanGold(), 1'080);
    EXPECT_EQ(h.Text(kDebt), "1,080 금화");
    EXPECT_EQ(Game().goldP(), gold);
    EXPECT_GE(Bank().Books().LoanRate(), bank::kLoanRateMin);
    EXPECT_LE(Bank().Books().LoanRate(), bank::kLoanRateMax);
    EXPECT_EQ(Bank().Books().DepositRate(), inRate) << "an empty deposit keeps its rate";
    EXPECT_EQ(Row(kInOut, 0), "(empty)");
}

TEST_F(BankSettleTest, InterestPastTheEdgeStopsThereAndIsSaidOnce) {
    // Half a percent of this balance is over ten million, but only 10 more fits in an int. The
    // book line shows the 10 actually added, and likewise 3 for the loan.
    Bank().SetBankGold(kIntMax - 10);
    Bank().SetBankInOutRate(0.5f);
    Bank().SetLoanGold(kIntMax - 3);
    Bank().SetBankLoanRate(8.f);
    Settle();
    EXPECT_EQ(Bank().GetBankGold(), kIntMax) << "not wrapped into a negative balance";
    EXPECT_EQ(Bank().GetLoanGold(), kIntMax);
    EXPECT_NE(Row(kInOut, 0).find("+￦ 10 | ￦ 2,147,483,647"), std::string::npos) << Row(kInOut, 0);
    EXPECT_NE(Row(kLoan, 0).find("+￦ 3 | ￦ 2,147,483,647"), std::string::npos) << Row(kLoan, 0);

    // A second settlement needs a new day first. The balance is already at the limit, so this one
    // books 0 on the next row, and the deposit message must not appear again.
    StartDay();
    Settle();
    EXPECT_EQ(Bank().GetBankGold(), kIntMax);
    EXPECT_NE(Row(kInOut, 1).find("+￦ 0 | ￦ 2,147,483,647"), std::string::npos) << Row(kInOut, 1);
    std::string log = h.ReadDataFile("log.txt").value_or("");
    size_t said = 0;
    // Each search resumes one character past the last match, so the loop counts every occurrence.
    // A missing log reads as empty text, counts 0 and fails the check for exactly one.
    for (size_t at = log.find("deposit interest would take"); at != std::string::npos;
         at = log.find("deposit interest would take", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << log;
    EXPECT_NE(log.find("the loan interest would take the account past 2147483647"), std::string::npos) << log;
}

}  // namespace
}  // namespace bs::testing
