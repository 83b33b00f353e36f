#pragma once
// The greedy player's spending on fillings, through the shop's filling list as a
// person uses it: the next filling when its price is in hand, else the cheapest
// upgrade it can pay for in full (gold up to level 100, royal gold from 101; no
// gem option, the gems are kept for the draws). One purchase or attempt per call.

namespace app {

class SimStall;

/// Buys the next filling or pays one upgrade attempt; true when it spent anything
/// (a failed attempt spends too). The shop is closed again afterwards.
bool SpendOnFillings(SimStall& stall);

}  // namespace app
