#pragma once
// The business day's clock as the stall sees it: whether it stands still (a screen
// lies over the street, so guests wait and pastries hold their doneness), and
// whether today is a hard day and a guest has gone unserved on it. The screens stop
// and resume it; the grill's and the guests' timers read it; the close reads the
// hard day's terms from it.

namespace bs::model {

class DayClock {
public:
    /// A screen covers the stall: timers stand still until Resume.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool Stopped() const { return stopped_; }

    /// Today is played hard, with no guest lost yet. A day once hard stays hard until
    /// the player lets the hard mode go (the next hard day starts with a clean check).
    void StartHardDay() {
        hard_ = true;
        guestLost_ = false;
    }
    /// Today is played as a normal day.
    void StartNormalDay() {
        hard_ = false;
        guestLost_ = false;
    }
    bool Hard() const { return hard_; }

    /// A guest ran out of patience: on a hard day it costs the day's bonus; on a
    /// normal day it changes nothing.
    void LoseGuest() {
        if (hard_) guestLost_ = true;
    }
    /// On today's hard day a guest has left unserved.
    bool GuestLost() const { return guestLost_; }

private:
    bool stopped_ = false;
    bool hard_ = false;
    bool guestLost_ = false;
};

}  // namespace bs::model
