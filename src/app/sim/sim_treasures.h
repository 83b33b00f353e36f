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

/// Draws made so far, by kind (a ten-draw counts ten).
struct DrawTally {
    int ad = 0, gem = 0, gold = 0;
};

/// One upgrade or one draw; true when it bought something. The screens are closed
/// again afterwards. A draw made is added to *tally when one is given.
bool SpendOnTreasures(SimStall& stall, DrawTally* tally = nullptr);

}  // namespace app
