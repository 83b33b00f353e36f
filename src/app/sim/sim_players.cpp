#include "app/sim/sim_players.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "app/sim/sim_range.h"
#include "app/sim/sim_stall.h"
#include "grill/pastry_controller.h"
#include "grill/pastry_manager.h"
#include "grill/pan_controller.h"
#include "grill/pan_manager.h"
#include "guests/guest_controller.h"
#include "guests/guest_manager.h"
#include "guests/guest_rules.h"
#include "platform/node.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"

namespace app {

namespace {

using Counts = std::array<int, bs::kFillingCount>;

/// The guest at the stall when it has stated an order the player can act on.
bs::GuestController* WaitingGuest(SimStall& stall) {
    bs::GuestManager* gm = stall.ComponentAt<bs::GuestManager>("GuestCanvas/GuestArea/GuestManager");
    bs::GuestController* g = gm ? gm->guestCtrl : nullptr;
    if (!g || !g->guest || !g->guest->ActiveSelf() || g->guestName == bs::GuestName::NONE) return nullptr;
    if (!g->isTextEnd || g->IsServing() || g->HasGivenUp() || g->wantedFillingNumList.empty()) return nullptr;
    return g;
}

/// The order as the stall would serve it now (OZ takes the largest stock).
bs::guest::Order OrderInView(const bs::GuestController& g, const std::vector<int>& stock) {
    bs::guest::Order order = g.CurrentOrder();
    if (g.guestName == bs::GuestName::OZ && order.pattern == bs::OrderPattern::A && !order.fillings.empty())
        order.fillings[0] = bs::guest::LargestStock(stock);
    return order;
}

/// Pastries the order still needs per filling, beyond the stock and what is on the
/// pans with its filling already in. An "OR" order is baked as its first line.
Counts StillNeeded(const bs::guest::Order& order, const std::vector<int>& stock, const Counts& onPans) {
    Counts need{};
    size_t lines = order.pattern == bs::OrderPattern::B ? order.fillings.size() : std::min<size_t>(1, order.fillings.size());
    for (size_t i = 0; i < lines && i < order.nums.size(); ++i) {
        int k = order.fillings[i];
        if (k < 0 || k >= bs::kFillingCount) continue;
        need[static_cast<size_t>(k)] += order.nums[i];
    }
    for (size_t k = 0; k < need.size(); ++k)
        need[k] = std::max(0, need[k] - (k < stock.size() ? stock[k] : 0) - onPans[k]);
    return need;
}

/// The filling row scrolled so that entry k is in view, as a swipe leaves it.
void ScrollRowTo(SimStall& stall, int k) {
    eng::Node* node = stall.Find("MatCanvas/MatRow/MatScroll");
    auto* row = node ? node->GetComponent<eng::ScrollRect>() : nullptr;
    if (!row) return;
    row->StopMovement();
    row->SetHorizontalNormalizedPosition(static_cast<float>(k) / static_cast<float>(bs::kFillingCount - 1));
    stall.Frame();
}

/// Selects filling k in the filling row: a tap on its icon, the row swiped along
/// first when the icon is out of view (the row shows about seven of the twelve).
/// True when it is selected.
bool SelectFilling(SimStall& stall, int k) {
    bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
    if (bm->Fillings().InHand() == k) return true;
    eng::Node* icon = stall.Find(fmt::format("MatCanvas/MatRow/MatScroll/Viewport/Content/Mat{}/Icon", k));
    if (!stall.CanTap(icon)) ScrollRowTo(stall, k);
    stall.Tap(icon);
    return bm->Fillings().InHand() == k;
}

/// What the pans hold, and the first pan in grill order waiting for each kind of
/// touch: the look at the grill every player takes before a move.
struct PanScan {
    Counts onPans{};  // pastries with their filling in, by filling
    int takeOff = -1, turn = -1, poured = -1, empty = -1;
    int pouredCount = 0;  // pans waiting for their filling
};

/// `worthTakingOff(pastry)` says whether the player takes off a pastry the pan would
/// give up now (the pastry may be missing).
template <class Pred>
PanScan ScanPans(bs::PanManager& pm, Pred worthTakingOff) {
    PanScan scan;
    for (int p = 0; p < bs::kPanCount; ++p) {
        bs::PanController* pan = pm.Pan(p);
        if (!pan || pan->Model().Turning() || pan->Model().Broken()) continue;
        bs::PastryController* b = pan->pastryCtrl;
        if (pan->Model().HasFilling() && b && !b->isEnd) ++scan.onPans[static_cast<size_t>(b->typeNum)];
        switch (pan->PressAction()) {
            case bs::PanController::Action::TakeOff:
                if (scan.takeOff < 0 && worthTakingOff(b)) scan.takeOff = p;
                break;
            case bs::PanController::Action::Turn:
                if (scan.turn < 0) scan.turn = p;
                break;
            case bs::PanController::Action::AddFilling:
                ++scan.pouredCount;
                if (scan.poured < 0) scan.poured = p;
                break;
            case bs::PanController::Action::PourBatter:
                if (scan.empty < 0) scan.empty = p;
                break;
            case bs::PanController::Action::None:
                break;
        }
    }
    return scan;
}

/// A tap on pan p (false when it cannot be tapped: nothing happened).
bool TapPan(SimStall& stall, bs::PanManager& pm, int p) { return stall.Tap(pm.panObjArr[static_cast<size_t>(p)]); }

}  // namespace

void CasualPlayer::DayMove(SimStall& stall) {
    bs::PanManager* pm = stall.Manager<bs::PanManager>("PenManager");
    bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
    if (!pm || !bm) {
        stall.Frame();
        return;
    }
    std::vector<int> stock = bs::GuestController::Stocks(bm->Stock());
    bs::GuestController* guest = WaitingGuest(stall);

    // Serve as soon as the stock covers the order.
    if (guest) {
        bs::guest::Order order = OrderInView(*guest, stock);
        if (bs::guest::ServeLine(order, stock) >= 0 && guest->guestBtn && stall.Tap(guest->guestBtn->GetNode())) return;
    }

    // Off as soon as its look shows it done (or burnt, if that came first): the player
    // acts on what the pan shows, as a person does, never on the frame the progress
    // crossed into the window before the look turned.
    const PanScan scan =
        ScanPans(*pm, [](const bs::PastryController* b) { return b && b->pastryPicture >= bs::PastryPicture::Good; });
    if (scan.takeOff >= 0 && TapPan(stall, *pm, scan.takeOff)) return;
    if (scan.turn >= 0 && TapPan(stall, *pm, scan.turn)) return;

    Counts need{};
    int needed = 0;
    if (guest) {
        need = StillNeeded(OrderInView(*guest, stock), stock, scan.onPans);
        for (int n : need) needed += n;
    }
    if (scan.poured >= 0 && needed > 0) {
        int k = 0;
        while (need[static_cast<size_t>(k)] == 0) ++k;
        // Only the filling the order needs goes in: a pastry of another would wait
        // in the stock for an order that may never come.
        if (SelectFilling(stall, k) && TapPan(stall, *pm, scan.poured)) return;
    }
    if (scan.empty >= 0 && needed > scan.pouredCount && TapPan(stall, *pm, scan.empty)) return;
    stall.Frame();
}

int GreedyPlayer::BetweenDays(SimStall& stall, std::vector<std::unique_ptr<SimPart>>& parts) {
    for (auto& part : parts) part->BeforeSpending(stall);
    int bought = 0;
    for (bool any = true; any && bought < kMaxPurchasesPerDay;) {
        any = false;
        for (auto& part : parts) {
            if (bought >= kMaxPurchasesPerDay) break;
            if (part->SpendOnce(stall)) {
                ++bought;
                any = true;
            }
        }
    }
    for (auto& part : parts) part->AfterSpending(stall);
    ChooseFillingCount(stall, FillingCountRule::BestValue);
    return bought;
}

int CasualPlayer::BetweenDays(SimStall& stall, std::vector<std::unique_ptr<SimPart>>& /*parts*/) {
    ChooseFillingCount(stall, FillingCountRule::AllOwned);
    return 0;
}

std::string_view CarelessPlayer::Name() const {
    switch (style_) {
        case Style::Ahead:
            return "ahead";
        case Style::Early:
            return "early";
        case Style::Idle:
            break;
    }
    return "idle";
}

void CarelessPlayer::DayMove(SimStall& stall) {
    bs::PanManager* pm = stall.Manager<bs::PanManager>("PenManager");
    bs::PastryManager* bm = stall.Manager<bs::PastryManager>("BurnManager");
    if (!pm || !bm) {
        stall.Frame();
        return;
    }
    std::vector<int> stock = bs::GuestController::Stocks(bm->Stock());
    bs::GuestController* guest = WaitingGuest(stall);
    if (guest && style_ != Style::Idle) {
        bs::guest::Order order = OrderInView(*guest, stock);
        if (bs::guest::ServeLine(order, stock) >= 0 && guest->guestBtn && stall.Tap(guest->guestBtn->GetNode())) return;
    }
    const bool early = style_ == Style::Early;
    const PanScan scan = ScanPans(*pm, [early](const bs::PastryController* b) {
        return b && (early || b->pastryPicture >= bs::PastryPicture::Good);
    });
    if (scan.takeOff >= 0 && TapPan(stall, *pm, scan.takeOff)) return;
    if (scan.turn >= 0 && TapPan(stall, *pm, scan.turn)) return;
    if (scan.poured >= 0) {
        // The order's filling when one is still needed, else whatever is selected.
        if (guest) {
            Counts need = StillNeeded(OrderInView(*guest, stock), stock, scan.onPans);
            for (int k = 0; k < bs::kFillingCount; ++k)
                if (need[static_cast<size_t>(k)] > 0) {
                    SelectFilling(stall, k);
                    break;
                }
        }
        if (TapPan(stall, *pm, scan.poured)) return;
    }
    if (scan.empty >= 0 && TapPan(stall, *pm, scan.empty)) return;
    stall.Frame();
}

std::unique_ptr<SimPlayer> MakeSimPlayer(std::string_view name) {
    if (name == "casual") return std::make_unique<CasualPlayer>();
    if (name == "greedy") return std::make_unique<GreedyPlayer>();
    if (name == "ahead") return std::make_unique<CarelessPlayer>(CarelessPlayer::Style::Ahead);
    if (name == "early") return std::make_unique<CarelessPlayer>(CarelessPlayer::Style::Early);
    if (name == "idle") return std::make_unique<CarelessPlayer>(CarelessPlayer::Style::Idle);
    return nullptr;
}

}  // namespace app
