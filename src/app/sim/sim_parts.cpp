// The parts of the game the simulator knows, one section each. To add a part:
// write its SimPart here (or in its own file beside this one), reading and acting
// through the part's manager and screens (or, for what another part reads of it,
// its port in core/links), and put it into MakeSimParts in the order its columns
// should take in days.csv. docs/balance.md has the recipe.

#include "app/sim/sim_parts.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "app/sim/sim_bank.h"
#include "app/sim/sim_fillings.h"
#include "app/sim/sim_lottery.h"
#include "app/sim/sim_range.h"
#include "app/sim/sim_shop.h"
#include "app/sim/sim_stall.h"
#include "app/sim/sim_treasures.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "grill/pastry_manager.h"
#include "platform/services/resources.h"
#include "platform/node.h"
#include "platform/services/services.h"
#include "skills/skill_manager.h"
#include "skills/skill_screen.h"
#include "skills/trade_box.h"

namespace app {

namespace {

// ---- fillings ----------------------------------------------------------------------------
// Owned fillings and their levels, from PastryManager's record. The greedy player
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

    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        const bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
        if (!bm) {
            row.insert(row.end(), static_cast<size_t>(bs::kFillingCount) + 1, "");
            return;
        }
        int owned = 0;
        for (int k = 0; k < bs::kFillingCount; ++k) owned += bm->Fillings().Owned(k) ? 1 : 0;
        row.push_back(std::to_string(owned));
        // Level 0 is a filling not owned, as the record keeps it.
        for (int k = 0; k < bs::kFillingCount; ++k)
            row.push_back(std::to_string(bm->Fillings().Owned(k) ? bm->Fillings().Level(k) : 0));
    }

    bool SpendOnce(SimStall& stall) override { return SpendOnFillings(stall); }

    void AppendGains(SimStall& stall, std::vector<SimGain>& gains) override {
        const bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
        if (!bm) return;
        for (int k = 0; k < bs::kFillingCount; ++k) {
            auto i = static_cast<size_t>(k);
            bool now = bm->Fillings().Owned(k);
            if (now && !owned_[i] && noted_)
                gains.push_back({SimGain::Kind::Filling, k, bm->fillingTable[i].name_ko, bm->fillingIconArr[i]});
            owned_[i] = now;
        }
        noted_ = true;
    }

private:
    std::array<bool, bs::kFillingCount> owned_{};
    bool noted_ = false;
};

// ---- treasures --------------------------------------------------------------------------
// Owned treasures and their levels, read through the treasure port (empty cells
// while the collection is not in the game, so the file keeps one shape). The
// greedy player's upgrades and draws go through their screens (sim_treasures.cpp).

class TreasuresPart final : public SimPart {
public:
    static constexpr int kCount = 12;
    std::string_view Name() const override { return "treasures"; }

    std::vector<std::string> Columns() const override {
        std::vector<std::string> c{"treasures_owned"};
        for (int k = 0; k < kCount; ++k) c.push_back(fmt::format("treasure{}_level", k));
        // The draws made so far by kind: free ad draws, gem draws, gold draws.
        c.insert(c.end(), {"draws_ad", "draws_gem", "draws_gold"});
        return c;
    }

    void AppendCells(SimStall& /*stall*/, std::vector<std::string>& row) const override {
        const bs::TreasurePort& t = bs::Links::Treasures();
        if (!t.Present()) {
            row.insert(row.end(), kCount + 4, "");
            return;
        }
        int owned = 0;
        for (int k = 0; k < kCount; ++k) owned += t.Owned(k) ? 1 : 0;
        row.push_back(std::to_string(owned));
        for (int k = 0; k < kCount; ++k) row.push_back(std::to_string(t.Level(k)));
        for (int n : {draws_.ad, draws_.gem, draws_.gold}) row.push_back(std::to_string(n));
    }

    void AppendGains(SimStall& /*stall*/, std::vector<SimGain>& gains) override {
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

    bool SpendOnce(SimStall& stall) override { return SpendOnTreasures(stall, &draws_); }

private:
    std::array<bool, kCount> owned_{};
    DrawTally draws_;
    std::vector<std::string> icons_;
    bool noted_ = false;
};

// ---- skills ----------------------------------------------------------------------------
// Points spent on the five skills, read from the stall's skills: their total and
// each skill's; then the unspent pool and the points bought in each trade box,
// read from the skill manager. The skill cells are empty while the skills are not
// in the game.
//
// The greedy player buys one point at a time in the SP pop-up and spends it at
// once: the box it can pay (mileage first, a by-product of draws, then gems, then
// gold), then Up on the skill it wants most. It plays for gold: the two money
// skills first, evenly (장사 수완 and 입소문), then 센 불 조절 and 떨이 판매. 하드코어
// stays empty, since hard mode, once on, stays on for the run and costs a careful
// player the range bonus and a careless one a share of the net.

class SkillsPart final : public SimPart {
public:
    static constexpr int kCount = 5;
    std::string_view Name() const override { return "skills"; }

    std::vector<std::string> Columns() const override {
        std::vector<std::string> c{"skill_points"};
        for (int k = 0; k < kCount; ++k) c.push_back(fmt::format("skill{}_points", k));
        c.insert(c.end(), {"skill_pool", "sp_bought_mile", "sp_bought_gold", "sp_bought_gem"});
        return c;
    }

    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        const bs::SkillManager* mgr = stall.Manager<bs::SkillManager>("SkillManager");
        if (!mgr) {
            row.insert(row.end(), kCount + 5, "");
            return;
        }
        const bs::model::Skills& s = mgr->Skills();
        int total = 0;
        for (int k = 0; k < kCount; ++k) total += s.Points(k);
        row.push_back(std::to_string(total));
        for (int k = 0; k < kCount; ++k) row.push_back(std::to_string(s.Points(k)));
        row.push_back(std::to_string(s.Pool()));
        using Box = bs::model::Skills::Box;
        for (Box b : {Box::Mileage, Box::Gold, Box::Gem}) row.push_back(std::to_string(s.Bought(b)));
    }

    bool SpendOnce(SimStall& stall) override {
        bs::SkillManager* mgr = stall.Manager<bs::SkillManager>("SkillManager");
        if (!mgr || !mgr->tradeBoxMgr) return false;
        const int want = Wanted(*mgr);
        if (want < 0) return false;
        const int box = mgr->Pool() > 0 ? -1 : Affordable(*mgr->tradeBoxMgr);
        if (mgr->Pool() == 0 && box < 0) return false;

        // The association's information booth opens the skill screen.
        bs::Links::Screens(bs::Screen::Skills).Open();
        const std::string pop = bs::skillpath::kSkillPopUp;
        bool spent = false;
        if (box < 0 || Buy(stall, *mgr, box)) {
            const int before = mgr->Skills().Points(want);
            stall.Tap(pop + fmt::format("/SkillGroup/Skill{}/UpBtn", want));
            spent = mgr->Skills().Points(want) == before + 1;
        }
        stall.Tap(pop + "/CloseBtn");
        return spent;
    }

private:
    // The skill the player puts its next point into, -1 when it wants none.
    static int Wanted(const bs::SkillManager& mgr) {
        constexpr int kMax = bs::SkillController::kMaxPoints;
        int best = -1;
        for (int k : {0, 1})
            if (mgr.Skills().Points(k) < kMax && (best < 0 || mgr.Skills().Points(k) < mgr.Skills().Points(best))) best = k;
        if (best >= 0) return best;
        for (int k : {3, 2})
            if (mgr.Skills().Points(k) < kMax) return k;
        return -1;
    }

    // The first trade box (mileage, gems, gold) whose next point the wallet covers.
    static int Affordable(const bs::TradeBoxManager& boxes) {
        const bs::GameManager* gm = boxes.gameMgr;
        if (!gm) return -1;
        for (int b : {0, 2, 1}) {
            const bs::TradeBoxController* box = boxes.tradeBoxCtrlArr[static_cast<size_t>(b)];
            if (!box || box->spCur >= box->spMax) continue;
            const int price = box->priceTableArr[static_cast<size_t>(box->spCur)];
            const int balance = b == 0 ? gm->mileP() : (b == 1 ? gm->goldP() : gm->gemP());
            if (balance >= price) return b;
        }
        return -1;
    }

    // One point from box b through the SP pop-up: Plus, then Yes; the pop-up closed after.
    static bool Buy(SimStall& stall, bs::SkillManager& mgr, int b) {
        static constexpr const char* kBoxes[3] = {"MileBox", "GoldBox", "GemBox"};
        const std::string sp = bs::skillpath::kSpPopUp;
        bs::TradeBoxManager& boxes = *mgr.tradeBoxMgr;
        const int pool = mgr.Pool();
        stall.Tap(std::string(bs::skillpath::kSkillPopUp) + "/PoolBar/SpBtn");
        // The last purchase's message takes Yes away until it has gone.
        stall.RunUntil([&] { return !boxes.IsNoticeShown(); }, 2);
        stall.Tap(sp + "/BoxGroup/" + kBoxes[b] + "/PlusBtn");
        stall.Tap(sp + "/JudgePopUp/OkBtn");
        const bool bought = mgr.Pool() == pool + 1;
        if (boxes.IsJudgeOpen()) stall.Tap(sp + "/JudgePopUp/NoBtn");
        stall.Tap(sp + "/CloseBtn");
        return bought;
    }
};

}  // namespace

std::vector<std::unique_ptr<SimPart>> MakeSimParts() {
    std::vector<std::unique_ptr<SimPart>> parts;
    parts.push_back(std::make_unique<FillingsPart>());
    parts.push_back(MakeFillingCountPart());
    parts.push_back(std::make_unique<TreasuresPart>());
    parts.push_back(std::make_unique<SkillsPart>());
    parts.push_back(MakeBankPart());
    parts.push_back(MakeLotteryPart());
    parts.push_back(MakeShopPart());
    return parts;
}

}  // namespace app
