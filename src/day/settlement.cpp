/*
 * Turns a day's figures and skill ranks into the bonuses, the typed lines and the sum paid at
 * closing. MakeNetLine and ClosePayout both build on the small bonus functions, which share no
 * state. ClosePayout does not cut the net for hard mode itself: it takes values[5] as it stands.
 */
#include "day/settlement.h"

#include "core/amounts.h"
#include "core/links/skills.h"
#include "core/ui_manager.h"

namespace bs::settle {

namespace {

// Truncation toward zero, the way every computed amount becomes whole (held
// inside the int range).
int Whole(float v) { return WholeAmount(v); }

std::string Amount(int v) { return UIManager::GetThousandCommaText(v); }

}  // namespace

float SkillRank::Power() const { return skill::Power(record, points); }

int LeftoverBonus(const Input& in) {
    if (in.leftover.points < 1) return 0;
    // The power loses its fraction before the multiplication: 12.5 gold and 4 pastries give 12 x 4
    // = 48, not 50.
    return ClampAmount(static_cast<long long>(in.leftoverPastries) * Whole(in.leftover.Power()));
}

int ProfitBonus(const SkillRank& profit, int net) {
    if (profit.points < 1) return 0;
    const float n = static_cast<float>(net);
    // At one point the division comes first, further up it comes last. Float rounding depends on
    // that order, so merging the two returns could shift a truncated result.
    if (profit.points == 1) return Whole(profit.record.skillPower / 100.f * n);
    return Whole(profit.Power() * n / 100.f);
}

int HardModeLowered(const SkillRank& hardCore, int net) {
    if (net < 1) return net;
    return ClampAmount(static_cast<long long>(net) - Whole(hardCore.Power() / 100.f * static_cast<float>(net)));
}

int HardCoreGems(const SkillRank& hardCore) {
    if (hardCore.points < 1) return 0;
    // A base of 5 with 2 per further point gives 5 + 2 x 2 = 9 gems at three points.
    return ClampAmount(hardCore.record.hardCorePower +
                       static_cast<long long>(hardCore.points - 1) * hardCore.record.hardCorePowerAdd);
}

std::string ValueLine(int i, int value) { return (i >= 3 ? "- " : "+ ") + Amount(value); }

NetLine MakeNetLine(const Input& in) {
    NetLine line;
    int n = in.values[5];
    const int l = LeftoverBonus(in);
    // A day without profit returns early: no profit bonus, no hard-mode cut, and the colour sits
    // in the text itself, while a profitable line leaves it to the profit flag.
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
    line.net = n;
    line.profit = true;
    return line;
}

Payout ClosePayout(const Input& in) {
    Payout p;
    p.net = in.values[5];
    if (!in.isHardMode && in.rangeActive) p.range = Whole(in.bonusPersent / 100.f * static_cast<float>(p.net));
    p.profit = ProfitBonus(in.profit, p.net);
    p.leftover = LeftoverBonus(in);
    // Gems reward a hard-mode day on which no guest gave up.
    if (in.isHardMode && !in.isHardCheck) p.gems = HardCoreGems(in.hardCore);
    p.total = ClampAmount(static_cast<long long>(p.net) + p.range + p.profit + p.leftover);
    return p;
}

}  // namespace bs::settle
