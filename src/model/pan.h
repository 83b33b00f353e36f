#pragma once
// One pan of the grill as the stall sees it: what it holds (nothing, batter, batter
// with a filling, a pastry turning over, a pastry cooking on its other side), which
// filling, and the two things a guest can do to it: break it (20 s of repair, its
// pastry lost) or cover it with the mosaic (20 s). The clocks of both only move while
// the day's clock runs; the grill's view advances them frame by frame.

namespace bs::model {

class Pan {
public:
    /// What lies on the pan, in the order a pastry goes through.
    enum class Holds { Nothing, Batter, Filled, Turning, Cooking };

    static constexpr float kRepairSeconds = 20;
    static constexpr float kMosaicSeconds = 20;

    /// Pan `index` of the grill (0 to 11); -1 for a pan that is not on it.
    explicit Pan(int index = -1) : index_(index) {}

    int Index() const { return index_; }
    Holds Holding() const { return holds_; }
    /// Batter has been poured: a pastry is on the pan, in whatever stage.
    bool HasPastry() const { return holds_ != Holds::Nothing; }
    bool HasFilling() const { return holds_ >= Holds::Filled; }
    /// The pan has been turned over (the turn may still be running).
    bool Turned() const { return holds_ >= Holds::Turning; }
    bool Turning() const { return holds_ == Holds::Turning; }
    bool Cooking() const { return holds_ == Holds::Cooking; }
    /// The filling added (0 to 11), or -1 before one is.
    int Filling() const { return filling_; }
    /// How far the pastry has cooked, in the units of the doneness windows: 0 when
    /// poured, moving only once it is turned.
    float Progress() const { return progress_; }

    // ---- a pastry's way over the pan: each verb is allowed in one state only ----------
    /// An empty pan that is not broken can take batter.
    bool CanPour() const { return holds_ == Holds::Nothing && !broken_; }
    /// Pours batter on an empty, whole pan. False (nothing changed) otherwise.
    bool Pour();
    /// Adds `filling` to the batter. False unless the pan holds batter only.
    bool Fill(int filling);
    /// Starts turning a filled pan over. False unless filled and not yet turned.
    bool Turn();
    /// The turn is over: the pastry cooks on its other side.
    void EndTurn();
    /// The cooking pastry has cooked to `progress`; a pastry not cooking does not move.
    void Cook(float progress);
    /// Takes the cooking pastry off and returns its filling; -1 (nothing changed) when
    /// no pastry is cooking.
    int TakeOff();
    /// Whatever lies on the pan is lost (the day's close, a pastry given up).
    void Clear();

    // ---- a guest's doing ----------------------------------------------------------------
    bool Broken() const { return broken_; }
    /// Seconds of repair done so far.
    float RepairTime() const { return repairTime_; }
    /// Breaks the pan: its pastry is lost. A pan already broken keeps its repair time.
    void Break();
    /// One step of the repair. Once the repair time is full, the next step mends the
    /// pan and returns true.
    bool Repair(float dt);
    /// Mended at once (the day is over).
    void Mend();

    bool Mosaic() const { return mosaic_; }
    float MosaicTime() const { return mosaicTime_; }
    /// Covers the pan with the mosaic. A pan already covered keeps its time.
    void CastMosaic();
    /// One step of the mosaic's time; the step after it is full lifts it and returns true.
    bool WearMosaic(float dt);
    void LiftMosaic();

private:
    static bool Counted(float& time, float length, float dt);
    int index_;
    Holds holds_ = Holds::Nothing;
    int filling_ = -1;
    float progress_ = 0;
    bool broken_ = false;
    float repairTime_ = 0;
    bool mosaic_ = false;
    float mosaicTime_ = 0;
};

}  // namespace bs::model
