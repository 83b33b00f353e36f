#pragma once
// The shop as the balance simulator sees it: what the player took from it (daily
// bonuses, rewarded videos, royal offers) and the draw tickets in hand, and the greedy
// player's way with it (sim_shop.cpp).

#include <memory>

#include "app/sim/sim_parts.h"

namespace app {

std::unique_ptr<SimPart> MakeShopPart();

}  // namespace app
