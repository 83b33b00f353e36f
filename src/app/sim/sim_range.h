#pragma once
// The day's filling-count choice as the simulated players make it, on the
// association screen's first page (its Left and Right buttons), once everything
// else between two days is done: a filling bought tonight widens the choice.
//
//   casual  offers every filling it owns: each step up the selector shows a bigger
//           bonus, and a casual player takes the biggest it sees.
//   greedy  offers the count with the best expected net a pastry (FillingCountValue)
//           for the fillings and levels it owns.
//
// Its part adds the step chosen for the next day and that step's bonus to days.csv.

#include <memory>
#include <vector>

#include "app/sim/sim_parts.h"

namespace app {

class SimStall;

/// One owned filling as the choice weighs it: a pastry's price and cost at its level.
struct OfferedFilling {
    int price = 0;
    int cost = 0;
};

/// Expected net gold a pastry pays with the first `step` fillings on offer: orders
/// spread evenly over them, each pastry pays its price less the association's fee
/// and its filling, and the whole is raised by the step's bonus. 0 for a step the
/// selector does not offer.
double FillingCountValue(const std::vector<OfferedFilling>& owned, int step);
/// The step from 3 to all owned with the best FillingCountValue (the larger on a tie).
int BestFillingCount(const std::vector<OfferedFilling>& owned);

enum class FillingCountRule { AllOwned, BestValue };

/// Presses the selector's buttons until it shows the step the rule wants; nothing
/// when the choice is not offered (fewer than five fillings, or hard mode). Leaves the
/// book on its first page. Returns the step in force.
int ChooseFillingCount(SimStall& stall, FillingCountRule rule);

/// The choice's columns: the step for the next day and its bonus in percent (empty
/// while the choice is not offered).
std::unique_ptr<SimPart> MakeFillingCountPart();

}  // namespace app
