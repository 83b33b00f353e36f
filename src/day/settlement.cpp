/*
 * Repacks the day's gathered inputs into terms for the model's payout arithmetic and formats the
 * results as lines of text. The bonus, cut and gem functions add no sums of their own but delegate
 * to the model, so the typed lines and the payout rest on the same formulas. MakeNetLine and
 * ClosePayout both start from values[5].
 */
#include "day/settlement.h"

#include "core/amounts.h"
#include "core/links/skills.h"
#include "core/ui_manager.h"

namespace bs::settle {

namespace {

std::string Amount(int v) { return UIManager::GetThousandCommaText(v); }

}  // namespace

float SkillRank::Power() const { return skill::Power(record, points); }

model::SkillTerms SkillRank::Terms() const {
    return {points, Power(), record.skillPower, record.hardCorePower, record.hardCorePowerAdd};
}

model::CloseTerms Terms(const Input& in) {
    model::CloseTerms t;
    t.profit = in.profit.Terms();
    t.leftover = in.leftover.Terms();
    t.hardCore = in.hardCore.Terms();
    t.leftoverPastries = in.leftoverPastries;
    t.hardMode = in.isHardMode;
    t.hardCheck = in.isHardCheck;
    t.rangeActive = in.rangeActive;
    t.rangePercent = in.bonusPercent;
    return t;
}

int LeftoverBonus(const Input& in) { return model::LeftoverBonus(in.leftover.Terms(), in.leftoverPastries); }
int ProfitBonus(const SkillRank& profit, int net) { return model::ProfitBonus(profit.Terms(), net); }
int HardModeLowered(const SkillRank& hardCore, int net) { return model::HardModeLowered(hardCore.Terms(), net); }
int HardCoreGems(const SkillRank& hardCore) { return model::HardCoreGems(hardCore.Terms()); }

// The sign comes from the index alone: 500 gives "+ 500" at i = 2 and "- 500" at i = 3.
std::string ValueLine(int i, int value) { return (i >= 3 ? "- " : "+ ") + Amount(value); }

NetLine MakeNetLine(const Input& in) {
    NetLine line;
    int n = in.values[5];
    const int l = LeftoverBonus(in);
    // A loss or a zero day gets neither the profit bonus nor the hard-mode cut. With n = -200 and
    // l = 50 the bonus appears in brackets, while net stays -200.
    if (n <= 0) {
        std::string open = n < 0 ? kLossOpen : kZeroOpen;
        if (l == 0) {
            line.text = open + Amount(n) + "</color>";
        } else {
            line.text = open + " " + Amount(n) + "</color> " + kBonusOpen + "\n(+ " + Amount(l) + ") </color>";
        }
        line.net = n;
        return line;
    }
    // The profit bonus is worked out on the day's full net, before the hard-mode cut.
    const int d = ProfitBonus(in.profit, n);
    if (in.isHardCheck) n = HardModeLowered(in.hardCore, n);
    line.text = "+ " + Amount(n);
    if (d != 0) line.text += "\n(+ " + Amount(d) + ")";
    if (l != 0) line.text += "\n(+ " + Amount(l) + ")";
    // The bracketed bonuses are not part of net: n = 1000 with d = 100, l = 30 and no cut settles
    // on 1000, not 1130.
    line.net = n;
    line.profit = true;
    return line;
}

Payout ClosePayout(const Input& in) { return model::ClosePayout(Terms(in), in.values[5]); }

}  // namespace bs::settle
