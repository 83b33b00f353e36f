#pragma once
// The lottery as the balance simulator sees it: its columns in days.csv and the
// greedy player's way of playing it (sim_lottery.cpp).

#include <memory>

#include "app/sim/sim_parts.h"

namespace app {

/// Cards scratched, the rank of the day's card, gems won and tickets held; the
/// greedy player buys the day's card whenever a ticket or the gems pay for it and
/// scratches it open with drags across the card.
std::unique_ptr<SimPart> MakeLotteryPart();

}  // namespace app
