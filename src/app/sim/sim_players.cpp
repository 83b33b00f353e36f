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
    eng::Node* guests = stall.Find("GuestCanvas/GuestArea/GuestManager");
    bs::GuestManager* gm = guests ? guests->GetComponent<bs::GuestManager>() : nullptr;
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

    // What the pans hold: pastries with their filling in, by filling, and the pans
    // in each state that needs a touch.
    Counts onPans{};
    int takeOff = -1, turn = -1, poured = -1, empty = -1, pouredCount = 0;
    for (int p = 0; p < bs::kPanCount; ++p) {
        bs::PanController* pan = pm->Pan(p);
        if (!pan || pan->Model().Turning() || pan->Model().Broken()) continue;
        bs::PastryController* b = pan->pastryCtrl;
        if (pan->Model().HasFilling() && b && !b->isEnd) ++onPans[static_cast<size_t>(b->typeNum)];
        switch (pan->PressAction()) {
            case bs::PanController::Action::TakeOff:
                // Off as soon as its look shows it done (or burnt, if that came first):
                // the player acts on what the pan shows, as a person does, never on
                // the frame the progress crossed into the window before the look turned.
                if (takeOff < 0 && b && b->pastryPicture >= bs::PastryPicture::Good) takeOff = p;
                break;
            case bs::PanController::Action::Turn:
                if (turn < 0) turn = p;
                break;
            case bs::PanController::Action::AddFilling:
                ++pouredCount;
                if (poured < 0) poured = p;
                break;
            case bs::PanController::Action::PourBatter:
                if (empty < 0) empty = p;
                break;
            case bs::PanController::Action::None:
                break;
        }
    }
    auto tapPan = [&](int p) { return stall.Tap(pm->panObjArr[static_cast<size_t>(p)]); };
    if (takeOff >= 0 && tapPan(takeOff)) return;
    if (turn >= 0 && tapPan(turn)) return;

    Counts need{};
    int needed = 0;
    if (guest) {
        need = StillNeeded(OrderInView(*guest, stock), stock, onPans);
        for (int n : need) needed += n;
    }
    if (poured >= 0 && needed > 0) {
        int k = 0;
        while (need[static_cast<size_t>(k)] == 0) ++k;
        // Only the filling the order needs goes in: a pastry of another would wait
        // in the stock for an order that may never come.
        if (SelectFilling(stall, k) && tapPan(poured)) return;
    }
    if (empty >= 0 && needed > pouredCount && tapPan(empty)) return;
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
    Counts onPans{};
    int takeOff = -1, turn = -1, poured = -1, empty = -1;
    for (int p = 0; p < bs::kPanCount; ++p) {
        bs::PanController* pan = pm->Pan(p);
        if (!pan || pan->Model().Turning() || pan->Model().Broken()) continue;
        bs::PastryController* b = pan->pastryCtrl;
        if (pan->Model().HasFilling() && b && !b->isEnd) ++onPans[static_cast<size_t>(b->typeNum)];
        switch (pan->PressAction()) {
            case bs::PanController::Action::TakeOff:
                if (takeOff < 0 && b && (style_ == Style::Early || b->pastryPicture >= bs::PastryPicture::Good)) takeOff = p;
                break;
            case bs::PanController::Action::Turn:
                if (turn < 0) turn = p;
                break;
            case bs::PanController::Action::AddFilling:
                if (poured < 0) poured = p;
                break;
            case bs::PanController::Action::PourBatter:
                if (empty < 0) empty = p;
                break;
            case bs::PanController::Action::None:
                break;
        }
    }
    auto tapPan = [&](int p) { return stall.Tap(pm->panObjArr[static_cast<size_t>(p)]); };
    if (takeOff >= 0 && tapPan(takeOff)) return;
    if (turn >= 0 && tapPan(turn)) return;
    if (poured >= 0) {
        // The order's filling when one is still needed, else whatever is selected.
        if (guest) {
            Counts need = StillNeeded(OrderInView(*guest, stock), stock, onPans);
            for (int k = 0; k < bs::kFillingCount; ++k)
                if (need[static_cast<size_t>(k)] > 0) {
                    SelectFilling(stall, k);
                    break;
                }
        }
        if (tapPan(poured)) return;
    }
    if (empty >= 0 && tapPan(empty)) return;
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
