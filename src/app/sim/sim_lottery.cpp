// The lottery's part of the simulator. The greedy player buys one card between
// days whenever it can pay for it (a lottery ticket first, else the gems), as a
// person does at the association's lottery booth, and scratches it open with drags
// of the pointer across the card, row by row, until the rank shows and the prize is
// paid. Its cells: the cards scratched in the run so far, the rank of the card
// scratched that evening (empty: none), the gems the cards paid in all and the
// lottery tickets held. Empty cells throughout while the lottery is not in the game.

#include "app/sim/sim_lottery.h"

#include <string>

#include "app/sim/sim_stall.h"
#include "core/data_base_manager.h"
#include "core/game_manager.h"
#include "core/links/links.h"
#include "platform/node.h"
#include "treasures/lottery_manager.h"
#include "treasures/lottery_scratch.h"
#include "treasures/lottery_screen.h"

namespace app {

namespace {

class LotteryPart final : public SimPart {
public:
    std::string_view Name() const override { return "lottery"; }

    std::vector<std::string> Columns() const override {
        return {"lotto_cards", "lotto_rank", "lotto_gems_won", "lot_tickets"};
    }

    void AppendCells(SimStall& stall, std::vector<std::string>& row) const override {
        const bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!bs::Links::Lottery().Present() || !gm) {
            row.insert(row.end(), 4, "");
            return;
        }
        row.push_back(std::to_string(cards_));
        row.push_back(rankToday_ > 0 ? std::to_string(rankToday_) : "");
        row.push_back(std::to_string(gemsWon_));
        row.push_back(std::to_string(gm->playerData.lotTicket));
    }

    // Called once a day, after the cells: the next evening starts without a card.
    void AppendGains(SimStall& /*stall*/, std::vector<SimGain>& /*gains*/) override { rankToday_ = 0; }

    bool SpendOnce(SimStall& stall) override {
        bs::LottoManager* lotto = stall.Manager<bs::LottoManager>("LottoManager");
        bs::GameManager* gm = stall.Manager<bs::GameManager>("GameManager");
        if (!lotto || !gm) return false;
        const bs::model::Lottery& card = gm->Stall().lottery;
        if (card.SoldOut()) return false;
        if (!card.Waiting() && !bs::model::Lottery::CanPay(gm->Wallet(), bs::DataBaseManager::Values().lottoPrice))
            return false;

        // The association's lottery booth.
        bs::Links::Screens(bs::Screen::Lottery).Open();
        if (!lotto->IsCardShown() && !stall.Tap(bs::lottopath::kYes)) return false;
        if (!lotto->IsCardShown()) return false;
        const int gemsBefore = gm->gemP();
        const int rank = card.Card();
        if (!ScratchAway(stall, *lotto)) return false;
        ++cards_;
        rankToday_ = rank + 1;
        gemsWon_ += gm->gemP() - gemsBefore;
        return true;
    }

private:
    // Drags across the card's window, a brush's width apart, until it reveals
    // itself; then waits for the prize.
    static bool ScratchAway(SimStall& stall, bs::LottoManager& lotto) {
        bs::ScratchMask* mask = lotto.scratchMask;
        eng::Node* node = stall.Find(bs::lottopath::kMask);
        if (!mask || !node) return false;
        const eng::Rect r = node->WorldBounds();
        const float step = static_cast<float>(mask->scratchRadius);
        for (float y = r.y + step * 0.5f; y < r.yMax() && !mask->IsRevealing(); y += step) {
            stall.Drag({r.x - 10, y}, {r.xMax() + 10, y});
            // The share is looked at when a touch begins: one more touch reveals.
            if (mask->Percentage() >= bs::ScratchMask::kRevealPercent) stall.Drag(r.Center(), r.Center());
        }
        return stall.RunUntil([&] { return !lotto.IsCardShown(); }, 5);
    }

    int cards_ = 0;
    int rankToday_ = 0;
    int gemsWon_ = 0;
};

}  // namespace

std::unique_ptr<SimPart> MakeLotteryPart() { return std::make_unique<LotteryPart>(); }

}  // namespace app
