#pragma once
// The built-in players of the balance simulator.
//
//   casual  bakes to the order in view and serves it: nothing before a guest has
//           stated its order, then exactly what that order still needs, each
//           pastry taken off as soon as it is in its good window. Between days it
//           buys nothing and offers every filling it owns.
//   greedy  plays the day as casual does; between days it spends on every part
//           whenever it can afford to (each part's SimPart::SpendOnce, asked in
//           turn until none buys anything), after each part's BeforeSpending (the
//           bank's savings out, the shop's free bonus and video) and before its
//           AfterSpending; last, it sets the day's filling count to the one with the
//           best expected net (sim_range.h).
//   ahead, early, idle  (CarelessPlayer) bake without waiting for an order.

#include <memory>
#include <string_view>
#include <vector>

#include "app/sim/sim_parts.h"

namespace app {

class SimStall;

class SimPlayer {
public:
    virtual ~SimPlayer() = default;
    virtual std::string_view Name() const = 0;
    /// One move during an open business day: a tap (two frames) or one frame of
    /// waiting.
    virtual void DayMove(SimStall& stall) = 0;
    /// Between two days, the association screen open: what the player does before
    /// starting the next day. Returns how many purchases it made.
    virtual int BetweenDays(SimStall& /*stall*/, std::vector<std::unique_ptr<SimPart>>& /*parts*/) { return 0; }
};

class CasualPlayer : public SimPlayer {
public:
    std::string_view Name() const override { return "casual"; }
    void DayMove(SimStall& stall) override;
    /// Buys nothing; offers every filling it owns (sim_range.h).
    int BetweenDays(SimStall& stall, std::vector<std::unique_ptr<SimPart>>& parts) override;
};

class GreedyPlayer final : public CasualPlayer {
public:
    /// A bound on purchases between two days, so a part whose SpendOnce keeps
    /// reporting a purchase cannot stall the run.
    static constexpr int kMaxPurchasesPerDay = 1000;

    std::string_view Name() const override { return "greedy"; }
    int BetweenDays(SimStall& stall, std::vector<std::unique_ptr<SimPart>>& parts) override;
};

/// Players who lose money by play that looks reasonable, for checking the game's
/// warnings against: each bakes without waiting for an order.
///   ahead  keeps every pan baking, the order's filling first, else the one
///          selected; takes pastries off done and serves as casual does.
///   early  bakes ahead the same way and taps each pastry off the moment the pan
///          lets it, done or not.
///   idle   bakes ahead and never serves a guest.
class CarelessPlayer final : public SimPlayer {
public:
    enum class Style { Ahead, Early, Idle };
    explicit CarelessPlayer(Style style) : style_(style) {}
    std::string_view Name() const override;
    void DayMove(SimStall& stall) override;

private:
    Style style_;
};

/// "casual", "greedy", "ahead", "early" or "idle"; nullptr for any other name.
std::unique_ptr<SimPlayer> MakeSimPlayer(std::string_view name);

}  // namespace app
