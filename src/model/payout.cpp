/*
 * Turns a day's net result into gold and gems from its arguments alone. SettledNet comes first and
 * its result goes into ClosePayout, so the bonuses are shares of the net after any cut.
 */
#include "model/payout.h"

#include "model/amount.h"

namespace bs::model {

namespace {
int W(float v) { return Whole(static_cast<double>(v)); }
}  // namespace

int LeftoverBonus(const SkillTerms& leftover, int pastries) {
    if (leftover.points < 1) return 0;
    // The power loses its fraction before the product: 2.9 with 10 pastries pays 20, not 29.
    return Clamp(static_cast<long long>(pastries) * W(leftover.power));
}

int ProfitBonus(const SkillTerms& profit, int net) {
    if (profit.points < 1) return 0;
    const float n = static_cast<float>(net);
    // Single-precision rounding depends on the order of operations, which differs between these
    // two formulas; merging them can shift a truncated result by one.
    if (profit.points == 1) return W(profit.firstPower / 100.f * n);
    return W(profit.power * n / 100.f);
}

int HardModeLowered(const SkillTerms& hardCore, int net) {
    if (net < 1) return net;
    // Truncating the cut favours the stall: net 99 at power 50 loses 49 and keeps 50.
    return Clamp(static_cast<long long>(net) - W(hardCore.power / 100.f * static_cast<float>(net)));
}

int HardCoreGems(const SkillTerms& hardCore) {
    if (hardCore.points < 1) return 0;
    return Clamp(hardCore.gems + static_cast<long long>(hardCore.points - 1) * hardCore.gemsAdd);
}

int SettledNet(const CloseTerms& t, int net) { return net > 0 && t.hardCheck ? HardModeLowered(t.hardCore, net) : net; }

Payout ClosePayout(const CloseTerms& t, int settledNet) {
    Payout p;
    p.net = settledNet;
    if (!t.hardMode && t.rangeActive) p.range = W(t.rangePercent / 100.f * static_cast<float>(p.net));
    p.profit = ProfitBonus(t.profit, p.net);
    p.leftover = LeftoverBonus(t.leftover, t.leftoverPastries);
    // Gems reward a hard-mode day on which no guest gave up.
    if (t.hardMode && !t.hardCheck) p.gems = HardCoreGems(t.hardCore);
    p.total = Clamp(static_cast<long long>(p.net) + p.range + p.profit + p.leftover);
    return p;
}

}  // namespace bs::model
