#pragma once
// The greedy player's spending on treasures, between days, one purchase a call
// through the screens a person uses:
//   1. an upgrade whose pieces and price are in hand, on the association book's
//      treasure page (gold for levels 1 to 60, royal gold from 61, mileage from 91
//      when royal gold falls short);
//   2. the free ad draw, once a day, on the draw screen;
//   3. a gem draw, ten at once when the gems (or gem tickets) pay for ten, else one;
//   4. a gold draw, ten at once only (ten for the price of nine, and the gold stays
//      for fillings until a whole ten is in hand), or with ten gold tickets.
// Each draw's show is watched to its OK button, as a player does.

namespace app {

class SimStall;

/// One upgrade or one draw; true when it bought something. The screens are closed
/// again afterwards.
bool SpendOnTreasures(SimStall& stall);

}  // namespace app
