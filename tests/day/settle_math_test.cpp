// The settlement's sums and the text of its last line, for the days that matter:
// bonuses from skills and the filling-count choice, the hard-mode cut and gems,
// losses, an even day and leftovers.

#include <gtest/gtest.h>

#include "day/settlement.h"

namespace bs::settle {
namespace {

// The points decide how much of the Add part counts: one point gives the base power, two give base
// plus Add. Rank(2, 10, 5) therefore works as 15 percent, and the gem pair follows the same rule,
// so Rank(2, 6, 0, 4, 1) is worth 4 + 1 = 5 gems.
SkillRank Rank(int points, float power, float add = 0, int gems = 0, int gemsAdd = 0) {
    SkillRank r;
    r.points = points;
    r.record.skillPower = power;
    r.record.skillPowerAdd = add;
    r.record.hardCorePower = gems;
    r.record.hardCorePowerAdd = gemsAdd;
    return r;
}

// Slot 5 holds the net, and it is the only slot these cases fill: the functions under test take
// the net as given and do not add it up from the takings and costs.
Input Day(int net) {
    Input in;
    in.values[5] = net;
    return in;
}

// The expected net includes the hard-mode cut but none of the bonus rows, and profit is true only
// for a net above zero, so an even day counts as no profit.
struct LineCase {
    const char* name;
    Input in;
    std::string text;
    int net;
    bool profit;
};

TEST(SettleNetLine, ShowsTheNetWithEachBonusOnItsOwnRow) {
    std::vector<LineCase> cases;
    {
        // Ten percent of 625 is 62.5 and the fraction is dropped, giving 62; four leftovers at 3
        // each give 12.
        Input in = Day(625);
        in.profit = Rank(1, 10);
        in.leftover = Rank(1, 3);
        in.leftoverPastries = 4;
        cases.push_back({"profit and leftover bonuses", in, "+ 625\n(+ 62)\n(+ 12)", 625, true});
    }
    {
        Input in = Day(625);
        in.profit = Rank(1, 10);
        cases.push_back({"profit bonus alone", in, "+ 625\n(+ 62)", 625, true});
    }
    {
        Input in = Day(1234);
        in.leftover = Rank(1, 3);
        in.leftoverPastries = 2;
        cases.push_back({"leftover bonus alone, amount with commas", in, "+ 1,234\n(+ 6)", 1234, true});
    }
    {
        // 10 + 5 = 15 percent of 625 is 93.75, shown as 93.
        Input in = Day(625);
        in.profit = Rank(2, 10, 5);
        cases.push_back({"two points in the profit skill", in, "+ 625\n(+ 93)", 625, true});
    }
    {
        // isHardCheck stands for the lost guest and triggers the cut: 6 percent off 625 leaves
        // 587.5, which must come out as 588, not 587.
        Input in = Day(625);
        in.isHardMode = in.isHardCheck = true;
        in.hardCore = Rank(1, 6);
        cases.push_back({"hard mode after a guest gave up", in, "+ 588", 588, true});
    }
    {
        // The bonus row is 10 percent of the uncut 1,000; taken after the cut it would read 94.
        Input in = Day(1000);
        in.isHardMode = in.isHardCheck = true;
        in.hardCore = Rank(1, 6);
        in.profit = Rank(1, 10);
        cases.push_back({"the profit bonus is worked out before the cut", in, "+ 940\n(+ 100)", 940, true});
    }
    {
        Input in = Day(625);
        in.isHardMode = true;
        in.hardCore = Rank(1, 6);
        cases.push_back({"hard mode without a lost guest keeps the net", in, "+ 625", 625, true});
    }
    {
        // The spaces inside the colour tags are part of the expected text, and the profit skill
        // adds no row under a loss.
        Input in = Day(-150);
        in.leftover = Rank(1, 3);
        in.leftoverPastries = 2;
        in.profit = Rank(1, 10);
        cases.push_back({"a loss with leftovers", in, "<color=#DD413B> -150</color> <color=#BBDA4C>\n(+ 6) </color>",
                         -150, false});
    }
    {
        // A 6 percent cut would shrink this loss to -1,410.
        Input in = Day(-1500);
        in.isHardCheck = true;
        in.hardCore = Rank(1, 6);
        cases.push_back({"a loss is never cut", in, "<color=#DD413B>-1,500</color>", -1500, false});
    }
    cases.push_back({"an even day", Day(0), "<color=#FFFFFF>0</color>", 0, false});
    {
        Input in = Day(0);
        // 3.9 counts as 3 before it is multiplied, so two leftovers give 6; multiplying first
        // would give 7.
        in.leftover = Rank(1, 3.9f);
        in.leftoverPastries = 2;
        cases.push_back({"an even day with leftovers (whole part of the power)", in,
                         "<color=#FFFFFF> 0</color> <color=#BBDA4C>\n(+ 6) </color>", 0, false});
    }
    {
        Input in = Day(625);
        in.leftoverPastries = 9;
        cases.push_back({"leftovers pay nothing without the skill", in, "+ 625", 625, true});
    }

    for (const LineCase& c : cases) {
        NetLine line = MakeNetLine(c.in);
        EXPECT_EQ(line.text, c.text) << c.name;
        EXPECT_EQ(line.net, c.net) << c.name;
        EXPECT_EQ(line.profit, c.profit) << c.name;
    }
}

// The sign comes from the row number, not from the value: costs are passed as positive amounts,
// and a zero fee still reads "- 0".
TEST(SettleNetLine, OtherLinesCarryTheirSign) {
    EXPECT_EQ(ValueLine(0, 12), "+ 12");
    EXPECT_EQ(ValueLine(2, 1000), "+ 1,000");
    EXPECT_EQ(ValueLine(3, 240), "- 240");
    EXPECT_EQ(ValueLine(4, 0), "- 0");
}

struct PayCase {
    const char* name;
    Input in;
    int total;
    int gems;
};

TEST(SettleClose, PaysTheNetAndEveryBonus) {
    std::vector<PayCase> cases;
    {
        // Each bonus is worked out from the bare 625 and loses its own fraction before the sum, so
        // 5 percent adds 31 and 10 percent adds 62.
        Input in = Day(625);
        in.profit = Rank(1, 10);
        in.leftover = Rank(1, 3);
        in.leftoverPastries = 4;
        in.rangeActive = true;
        in.bonusPercent = 5;
        cases.push_back({"every bonus", in, 625 + 31 + 62 + 12, 0});
    }
    {
        Input in = Day(625);
        in.rangeActive = true;
        in.bonusPercent = -20;
        cases.push_back({"a narrow range cuts the net", in, 625 - 125, 0});
    }
    {
        Input in = Day(625);
        in.rangeActive = true;
        in.bonusPercent = 35;
        in.isHardMode = true;
        cases.push_back({"hard mode sets the range bonus aside", in, 625, 0});
    }
    {
        Input in = Day(625);
        in.bonusPercent = 35;
        cases.push_back({"a choice not in force pays nothing", in, 625, 0});
    }
    {
        Input in = Day(-150);
        in.leftover = Rank(1, 3);
        in.leftoverPastries = 2;
        in.profit = Rank(1, 10);
        cases.push_back({"a loss: the profit bonus follows its sign", in, -150 + 6 - 15, 0});
    }
    {
        // The net comes in already cut from 625 to 588, so the payout must not cut it a second
        // time.
        Input in = Day(588);
        in.isHardMode = in.isHardCheck = true;
        in.hardCore = Rank(1, 6, 0, 4, 1);
        cases.push_back({"a lost guest in hard mode: no gems", in, 588, 0});
    }
    {
        Input in = Day(625);
        in.isHardMode = true;
        in.hardCore = Rank(2, 6, 0, 4, 1);
        cases.push_back({"hard mode with every guest kept: gems", in, 625, 5});
    }
    {
        Input in = Day(625);
        in.hardCore = Rank(1, 6, 0, 4, 1);
        cases.push_back({"points bought during a normal day earn no gems yet", in, 625, 0});
    }

    {
        // A fortune of a day: the bonuses on top stop at the int's edge.
        Input in = Day(2147483000);
        // The net is only 647 below the int's largest value, so either bonus alone would overflow
        // a plain int sum.
        in.profit = Rank(1, 10);
        in.leftover = Rank(1, 1000000);
        in.leftoverPastries = 360;
        cases.push_back({"a total past the int's edge stops there", in, 2147483647, 0});
    }

    for (const PayCase& c : cases) {
        Payout p = ClosePayout(c.in);
        EXPECT_EQ(p.total, c.total) << c.name;
        EXPECT_EQ(p.gems, c.gems) << c.name;
    }
}

}  // namespace
}  // namespace bs::settle
