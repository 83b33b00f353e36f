// The bank part of the simulator. Its columns are read from the stall's bank
// accounts; the greedy player uses the counter as a person does, through the
// association's bank facility, the service buttons and the amount fields.
//
// How the greedy player banks, between two days:
//   1. Before anything is bought, it takes the whole deposit out (the day's interest
//      with it), so every part can spend all the money there is; and it borrows
//      when the loan room makes the next filling affordable.
//   2. While the parts spend, it exchanges gold for the royal gold an upgrade paid
//      in it needs (a filling past level 100, a treasure past 60): the only purchase
//      it counts.
//   3. Once nothing more is bought, it repays the debt (the loan rate, 4 to 8 % a
//      day, is ten times the deposit's) and deposits the rest, so the money left
//      over earns the next settlement's interest.

#include "app/sim/sim_bank.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/sim/sim_stall.h"
#include "bank/bank_rules.h"
#include "bank/bank_ui_manager.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "core/save_load_manager.h"
#include "core/ui_manager.h"
#include "grill/pastry_manager.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/node.h"
#include "treasures/treasure_manager.h"
#include "treasures/treasure_rules.h"
#include "upgrades/upgrade_rules.h"

namespace app {

namespace {

constexpr const char* kBank = "PopUpCanvas/PopUpParent2/BankPopUp";
constexpr double kScreenSeconds = 5;
/// The most a deposit, withdrawal or exchange field takes (five digits).
constexpr int kFieldMax = 99'999;
/// The most a loan field takes (nine digits).
constexpr int kLoanFieldMax = 999'999'999;

enum class Op { Deposit, Withdraw, Borrow, Repay, Exchange };

struct OpPlace {
    const char* service;  ///< the service button in the banker's bubble
    const char* window;
    const char* field;
    const char* button;
};
OpPlace PlaceOf(Op op) {
    switch (op) {
        case Op::Deposit:
            return {"InOutBtn", "InOutPopUp", "UnderGroup/BtnGroup/InGroup/InField", "UnderGroup/BtnGroup/InGroup/InBtn"};
        case Op::Withdraw:
            return {"InOutBtn", "InOutPopUp", "UnderGroup/BtnGroup/OutGroup/OutField",
                    "UnderGroup/BtnGroup/OutGroup/OutBtn"};
        case Op::Borrow:
            return {"LoanBtn", "LoanPopUp", "UnderGroup/BtnGroup/BorrowGroup/BorrowField",
                    "UnderGroup/BtnGroup/BorrowGroup/BorrowBtn"};
        case Op::Repay:
            return {"LoanBtn", "LoanPopUp", "UnderGroup/BtnGroup/PayBackGroup/PayBackField",
                    "UnderGroup/BtnGroup/PayBackGroup/PayBackBtn"};
        case Op::Exchange:
            break;
    }
    return {"ExchangeBtn", "ExchangePopUp", "UnderGroup/GoldGroup/GoldField", "UnderGroup/ExchangeBtn"};
}

/// The counter opened from the association, one operation typed and pressed, and
/// everything closed again. True when the counter took it.
bool AtTheCounter(SimStall& stall, Op op, int amount) {
    eng::Node* counter = stall.Find("Managers/BankUIManager");
    bs::BankUIManager* ui = counter ? counter->GetComponent<bs::BankUIManager>() : nullptr;
    if (!ui) return false;
    bs::Links::Screens(bs::Screen::Bank).Open();
    if (!stall.RunUntil([ui] { return ui->IsReady(); }, kScreenSeconds)) return false;
    const OpPlace at = PlaceOf(op);
    const std::string bank = kBank;
    const std::string window = bank + "/" + at.window;
    bool done = false;
    if (stall.Tap(bank + "/SpeechGroup/Speech/BtnGroup/" + at.service)) {
        if (amount >= 0 && stall.Tap(window + "/" + at.field)) {
            stall.Engine().Input().InjectText(std::to_string(amount));
            stall.Frame();
            eng::Node* tip = stall.Find(window + (op == Op::Exchange ? "/UnderGroup/TipText" : "/UnderGroup/BtnGroup/TipText"));
            done = stall.Tap(window + "/" + at.button) && !(tip && tip->ActiveSelf());
        }
        // A notice or a tip goes by itself; the window closes under it.
        bs::UIManager* shell = stall.Manager<bs::UIManager>("UIManager");
        stall.RunUntil([shell] { return !shell || !shell->noticePopUp || !shell->noticePopUp->ActiveSelf(); },
                       kScreenSeconds);
        stall.Tap(window + "/CloseBtn");
    }
    stall.Tap(bank + "/ExitBtn");
    return done;
}

/// Royal gold the cheapest upgrade paid in it needs beyond what the purse holds: a
/// filling past level 100, or a treasure past level 60 whose pieces are in hand.
/// 0 when there is none or the purse covers it.
int RoyalShortfall(const bs::PastryManager& bm, const bs::GameManager& gm, const bs::model::Treasures* treasures) {
    std::optional<int> cheapest;
    auto consider = [&](int price) {
        if (price > 0 && (!cheapest || price < *cheapest)) cheapest = price;
    };
    for (int k = 0; k < bs::kFillingCount; ++k) {
        auto i = static_cast<size_t>(k);
        const int level = bm.Fillings().Level(k);
        if (bm.Fillings().Owned(k) && level >= 1 && bs::upgrade::BandOf(level).royal)
            consider(bs::upgrade::RoyalPrice(bm.fillingTable[i], level));
    }
    if (treasures)
        for (int k = 0; k < bs::model::Treasures::kCount; ++k) {
            if (!treasures->Owned(k) || treasures->AtMax(k)) continue;
            const bs::treasure::UpgradeBand band = bs::treasure::Band(treasures->Level(k));
            if (band.Exists() && band.gold == 0 && treasures->Pieces(k) >= band.pieces) consider(band.royal);
        }
    return cheapest ? std::max(0, *cheapest - gm.royalP()) : 0;
}

/// The next filling's price, when one is left to buy.
std::optional<int> NextFillingPrice(const bs::PastryManager& bm) {
    const int next = bm.Fillings().OwnedInARow();
    if (next >= bs::kFillingCount) return std::nullopt;
    return bm.fillingTable[static_cast<size_t>(next)].buy_price;
}

class BankPart final : public SimPart {
public:
    std::string_view Name() const override { return "bank"; }

    std::vector<std::string> Columns() const override {
        return {"bank_balance", "bank_debt", "bank_deposit_rate", "bank_loan_rate", "bank_interest",
                "bank_loan_interest"};
    }

    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!gm || !bs::Links::Bank().Present()) {
            row.insert(row.end(), 6, "");
            return;
        }
        const bs::model::Bank& bank = gm->Stall().bank;
        row.push_back(std::to_string(bank.Balance()));
        row.push_back(std::to_string(bank.Debt()));
        row.push_back(fmt::format("{:.3f}", bank.DepositRate()));
        row.push_back(fmt::format("{:.3f}", bank.LoanRate()));
        row.push_back(std::to_string(bank.LastDepositInterest()));
        row.push_back(std::to_string(bank.LastLoanInterest()));
    }

    void BeforeSpending(SimStall& stall) override {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
        if (!gm || !bm || !bs::Links::Bank().Present()) return;
        const bs::model::Bank* bank = &gm->Stall().bank;
        // The savings out, as much as the field takes at a time and the purse holds.
        for (int round = 0; round < kMaxVisits && bank->Balance() > 0; ++round) {
            const long long room = std::numeric_limits<int>::max() - static_cast<long long>(gm->goldP());
            const int out = static_cast<int>(std::min<long long>({bank->Balance(), kFieldMax, room}));
            if (out <= 0 || !AtTheCounter(stall, Op::Withdraw, out)) break;
        }
        // A loan when the room makes the next filling affordable today.
        if (std::optional<int> price = NextFillingPrice(*bm); price && gm->goldP() >= 0 && gm->goldP() < *price) {
            const int shortfall = *price - gm->goldP();
            if (shortfall <= bs::Links::Bank().LoanRoom() && shortfall <= kLoanFieldMax) AtTheCounter(stall, Op::Borrow, shortfall);
        }
    }

    bool SpendOnce(SimStall& stall) override {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
        if (!gm || !bm || !bs::Links::Bank().Present()) return false;
        // Royal gold for the cheapest upgrade paid in it, when the gold is there.
        // The treasures count only where the scene has built them.
        const bs::model::Treasures* treasures =
            stall.Manager<bs::TreasureManager>("TreasureManager") ? &gm->Stall().treasures : nullptr;
        const int need = RoyalShortfall(*bm, *gm, treasures);
        if (need <= 0) return false;
        const int gold = std::min(need * bs::bank::kExchangeUnit, kFieldMax / 100 * 100);
        return gm->goldP() >= gold && AtTheCounter(stall, Op::Exchange, gold);
    }

    void AfterSpending(SimStall& stall) override {
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!gm || !bs::Links::Bank().Present()) return;
        const bs::model::Bank* bank = &gm->Stall().bank;
        // The debt first: its rate is ten times the deposit's.
        if (bank->Debt() > 0 && gm->goldP() > 0)
            AtTheCounter(stall, Op::Repay, std::min({gm->goldP(), bank->Debt(), kLoanFieldMax}));
        for (int round = 0; round < kMaxVisits && gm->goldP() > 0; ++round) {
            const int in = std::min(gm->goldP(), kFieldMax);
            if (bank->Balance() > std::numeric_limits<int>::max() - in || !AtTheCounter(stall, Op::Deposit, in)) break;
        }
    }

private:
    /// Visits to the counter in one go at most (a fortune moves 99,999 at a time).
    static constexpr int kMaxVisits = 50;
};

}  // namespace

std::unique_ptr<SimPart> MakeBankPart() { return std::make_unique<BankPart>(); }

}  // namespace app
