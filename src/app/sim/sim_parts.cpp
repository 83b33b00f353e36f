// The parts of the game the simulator knows, one section each. To add a part:
// write its SimPart here (or in its own file beside this one), reading and acting
// through the part's manager and screens, and put it into MakeSimParts in the
// order its columns should take in days.csv. docs/balance.md has the recipe.

#include "app/sim/sim_parts.h"

#include <array>

#include <fmt/format.h>

#include "grill/burn_manager.h"

namespace app {

namespace {

// ---- fillings ----------------------------------------------------------------------------
// Owned fillings and their levels, from BurnManager's record. The greedy player's
// spending on fillings (buy the next one, then upgrades) comes with the filling
// purchase and upgrade screen: SpendOnce will open it through the association's
// facility or the filling bag, press its buy or upgrade button when the price is
// in hand, and close it.

class FillingsPart final : public SimPart {
public:
    std::string_view Name() const override { return "fillings"; }

    std::vector<std::string> Columns() const override {
        std::vector<std::string> c{"fillings_owned"};
        for (int k = 0; k < bs::kFillingCount; ++k) c.push_back(fmt::format("filling{}_level", k));
        return c;
    }

    void AppendCells(std::vector<std::string>& row) const override {
        const bs::BurnManager* bm = bs::BurnManager::instance;
        if (!bm) {
            row.insert(row.end(), static_cast<size_t>(bs::kFillingCount) + 1, "");
            return;
        }
        int owned = 0;
        for (int k = 0; k < bs::kFillingCount; ++k) owned += bm->burnData.matArr[static_cast<size_t>(k)] ? 1 : 0;
        row.push_back(std::to_string(owned));
        // Level 0 is a filling not owned, as the record keeps it.
        for (int k = 0; k < bs::kFillingCount; ++k) {
            auto i = static_cast<size_t>(k);
            row.push_back(std::to_string(bm->burnData.matArr[i] ? bm->burnData.matLvArr[i] : 0));
        }
    }

    void AppendGains(std::vector<SimGain>& gains) override {
        const bs::BurnManager* bm = bs::BurnManager::instance;
        if (!bm) return;
        for (int k = 0; k < bs::kFillingCount; ++k) {
            auto i = static_cast<size_t>(k);
            bool now = bm->burnData.matArr[i];
            if (now && !owned_[i] && noted_)
                gains.push_back({SimGain::Kind::Filling, k, bm->burnDataArr[i].name_ko, bm->matIconArr[i]});
            owned_[i] = now;
        }
        noted_ = true;
    }

private:
    std::array<bool, bs::kFillingCount> owned_{};
    bool noted_ = false;
};

// ---- parts not built yet -----------------------------------------------------------------
// Their columns are in days.csv from the start, so the file keeps one shape, with
// empty cells ("not measured") until the part replaces this stand-in with its own
// SimPart. The game itself counts them as absent: no treasure owned, no skill point.

class NotBuiltPart final : public SimPart {
public:
    NotBuiltPart(std::string name, std::vector<std::string> columns) : name_(std::move(name)), columns_(std::move(columns)) {}
    std::string_view Name() const override { return name_; }
    std::vector<std::string> Columns() const override { return columns_; }
    void AppendCells(std::vector<std::string>& row) const override { row.insert(row.end(), columns_.size(), ""); }

private:
    std::string name_;
    std::vector<std::string> columns_;
};

std::vector<std::string> Numbered(const char* first, const char* each, int count) {
    std::vector<std::string> c{first};
    for (int i = 0; i < count; ++i) c.push_back(fmt::format(fmt::runtime(each), i));
    return c;
}

}  // namespace

std::vector<std::unique_ptr<SimPart>> MakeSimParts() {
    std::vector<std::unique_ptr<SimPart>> parts;
    parts.push_back(std::make_unique<FillingsPart>());
    // Treasures: owned count and levels (TreasureManager); spends on gold and gem
    // draws, then upgrades with pieces. Their gains mark the chart.
    parts.push_back(std::make_unique<NotBuiltPart>("treasures", Numbered("treasures_owned", "treasure{}_level", 12)));
    // Skills: unspent points and the points in each of the five skills
    // (SkillManager); spends on trade boxes and skill points.
    parts.push_back(std::make_unique<NotBuiltPart>("skills", Numbered("skill_points", "skill{}_points", 5)));
    // Bank, lottery and shop add their own columns and spending when they land
    // (deposit and loan balances; cards scratched; daily bonus and exchanges).
    return parts;
}

}  // namespace app
