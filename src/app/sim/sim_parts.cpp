// The parts of the game the simulator knows, one section each. To add a part:
// write its SimPart here (or in its own file beside this one), reading and acting
// through the part's manager and screens (or, for what another part reads of it,
// its port in core/links), and put it into MakeSimParts in the order its columns
// should take in days.csv. docs/balance.md has the recipe.

#include "app/sim/sim_parts.h"

#include <array>

#include <fmt/format.h>

#include "app/sim/sim_fillings.h"
#include "core/links/links.h"
#include "grill/burn_manager.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace app {

namespace {

// ---- fillings ----------------------------------------------------------------------------
// Owned fillings and their levels, from BurnManager's record. The greedy player
// buys the next filling, else pays the cheapest upgrade in full, on the shop's
// filling list (sim_fillings.cpp).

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

    bool SpendOnce(SimStall& stall) override { return SpendOnFillings(stall); }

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

// ---- treasures --------------------------------------------------------------------------
// Owned treasures and their levels, read through the treasure port. While the
// treasure collection is not in the game the port is its null twin and the cells
// stay empty ("not measured"), so the file keeps one shape. The greedy player's
// spending on treasures (gold and gem draws, then upgrades with pieces) comes with
// the draw and upgrade screens.

class TreasuresPart final : public SimPart {
public:
    static constexpr int kCount = 12;
    std::string_view Name() const override { return "treasures"; }

    std::vector<std::string> Columns() const override {
        std::vector<std::string> c{"treasures_owned"};
        for (int k = 0; k < kCount; ++k) c.push_back(fmt::format("treasure{}_level", k));
        return c;
    }

    void AppendCells(std::vector<std::string>& row) const override {
        const bs::TreasurePort& t = bs::Links::Treasures();
        if (!t.Present()) {
            row.insert(row.end(), kCount + 1, "");
            return;
        }
        int owned = 0;
        for (int k = 0; k < kCount; ++k) owned += t.Owned(k) ? 1 : 0;
        row.push_back(std::to_string(owned));
        for (int k = 0; k < kCount; ++k) row.push_back(std::to_string(t.Level(k)));
    }

    void AppendGains(std::vector<SimGain>& gains) override {
        const bs::TreasurePort& t = bs::Links::Treasures();
        if (!t.Present()) return;
        if (icons_.empty())
            if (const eng::Resources* res = eng::GetServices().resources) icons_ = res->ListSprites("Sprite/Treasure/Treasure");
        for (int k = 0; k < kCount; ++k) {
            auto i = static_cast<size_t>(k);
            bool now = t.Owned(k);
            if (now && !owned_[i] && noted_)
                gains.push_back({SimGain::Kind::Treasure, k, t.Record(k).name_ko, i < icons_.size() ? icons_[i] : ""});
            owned_[i] = now;
        }
        noted_ = true;
    }

private:
    std::array<bool, kCount> owned_{};
    std::vector<std::string> icons_;
    bool noted_ = false;
};

// ---- skills ----------------------------------------------------------------------------
// Points spent on the five skills, read through the skill port: their total and
// each skill's. Empty while the skills are not in the game. The greedy player's
// spending (trade boxes, then points into the skills) comes with the skill screen.

class SkillsPart final : public SimPart {
public:
    static constexpr int kCount = 5;
    std::string_view Name() const override { return "skills"; }

    std::vector<std::string> Columns() const override {
        std::vector<std::string> c{"skill_points"};
        for (int k = 0; k < kCount; ++k) c.push_back(fmt::format("skill{}_points", k));
        return c;
    }

    void AppendCells(std::vector<std::string>& row) const override {
        const bs::SkillPort& s = bs::Links::Skills();
        if (!s.Present()) {
            row.insert(row.end(), kCount + 1, "");
            return;
        }
        int total = 0;
        for (int k = 0; k < kCount; ++k) total += s.Points(k);
        row.push_back(std::to_string(total));
        for (int k = 0; k < kCount; ++k) row.push_back(std::to_string(s.Points(k)));
    }
};

}  // namespace

std::vector<std::unique_ptr<SimPart>> MakeSimParts() {
    std::vector<std::unique_ptr<SimPart>> parts;
    parts.push_back(std::make_unique<FillingsPart>());
    parts.push_back(std::make_unique<TreasuresPart>());
    parts.push_back(std::make_unique<SkillsPart>());
    // The bank, the lottery and the shop add their own parts when they land (deposit
    // and loan balances, cards scratched, bonuses taken) with their spending.
    return parts;
}

}  // namespace app
