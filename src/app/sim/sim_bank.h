#pragma once
// The royal bank as the balance simulator sees it: the balance, the debt, the two
// rates, the interest each settlement booked and the royal gold, and the greedy
// player's use of the counter (sim_bank.cpp says how it plays).

#include <memory>

#include "app/sim/sim_parts.h"

namespace app {

std::unique_ptr<SimPart> MakeBankPart();

}  // namespace app
