#include "app/sim/sim_range.h"

#include <string>

#include <fmt/format.h>

#include "app/sim/sim_stall.h"
#include "day/association.h"
#include "day/day_rules.h"
#include "grill/pastry_manager.h"
#include "grill/select_filling_num_controller.h"
#include "platform/node.h"

namespace app {

namespace {

using Selector = bs::SelectFillingNumController;

constexpr const char* kBook = "AssoCanvas/PopUpParent/AssoPopUp";
constexpr const char* kButtons = "AssoCanvas/PopUpParent/AssoPopUp/Pages/FirstPage/MatSelect/MatSelectGroup";

Selector* TheSelector(SimStall& stall) {
    auto* association = stall.Manager<bs::AssociationPopUpController>("AssoPopUpController");
    return association ? association->selectFillingNumCtrl : nullptr;
}

/// The owned fillings from the first up to the first one not owned, as the selector
/// counts them, with their price and cost at their levels.
std::vector<OfferedFilling> OwnedRun(SimStall& stall) {
    std::vector<OfferedFilling> run;
    const bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
    if (!bm) return run;
    for (int k = 0; k < bs::kFillingCount && bm->Fillings().Owned(k); ++k) {
        const auto i = static_cast<size_t>(k);
        const int level = std::max(1, bm->Fillings().Level(k));
        run.push_back({bm->fillingTable[i].SellPriceAt(level), bm->fillingTable[i].FillingPriceAt(level)});
    }
    return run;
}

/// The selector's buttons, with the book turned to the page that shows them.
bool Press(SimStall& stall, const char* button) {
    const std::string path = std::string(kButtons) + "/" + button;
    if (!stall.CanTap(stall.Find(path))) {
        stall.Tap(std::string(kBook) + "/TapGroup/TapBtn0");
        stall.RunUntil([&] { return stall.CanTap(stall.Find(path)); }, 3);
    }
    return stall.Tap(path);
}

class FillingCountPart final : public SimPart {
public:
    std::string_view Name() const override { return "filling count"; }
    std::vector<std::string> Columns() const override { return {"range_step", "range_bonus_percent"}; }
    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        const Selector* s = TheSelector(stall);
        if (!s || !s->GetIsSelectActive()) {
            row.insert(row.end(), 2, "");
            return;
        }
        row.push_back(std::to_string(s->GetStep()));
        row.push_back(fmt::format("{:g}", s->GetBonusPercent()));
    }
};

}  // namespace

double FillingCountValue(const std::vector<OfferedFilling>& owned, int step) {
    const std::optional<float> bonus = Selector::BonusFor(step);
    if (!bonus || step > static_cast<int>(owned.size())) return 0;
    double sum = 0;
    for (int k = 0; k < step; ++k) {
        const OfferedFilling& f = owned[static_cast<size_t>(k)];
        sum += f.price * (1.0 - bs::day::kFeeRate) - f.cost;
    }
    return sum / step * (1.0 + *bonus / 100.0);
}

int BestFillingCount(const std::vector<OfferedFilling>& owned) {
    int best = Selector::kStepMin;
    for (int step = Selector::kStepMin; step <= static_cast<int>(owned.size()) && step <= Selector::kStepMax; ++step)
        if (FillingCountValue(owned, step) >= FillingCountValue(owned, best)) best = step;
    return best;
}

int ChooseFillingCount(SimStall& stall, FillingCountRule rule) {
    Selector* s = TheSelector(stall);
    if (!s) return 0;
    // What the selector shows for the fillings owned now (one may have been bought
    // while another page of the book was up).
    s->ShowForOwned();
    if (!s->GetIsSelectActive() || s->stepMax < Selector::kStepMin) return s->GetStep();
    const std::vector<OfferedFilling> owned = OwnedRun(stall);
    const int want = rule == FillingCountRule::AllOwned ? s->stepMax : BestFillingCount(owned);
    // Right goes up and wraps to 3 past the top, so it reaches any step.
    for (int presses = 0; s->GetStep() != want && presses <= Selector::kStepMax; ++presses)
        if (!Press(stall, "RightBtn")) break;
    return s->GetStep();
}

std::unique_ptr<SimPart> MakeFillingCountPart() { return std::make_unique<FillingCountPart>(); }

}  // namespace app
