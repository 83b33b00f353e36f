#pragma once
// The first-start tutorial as the rest of the game sees it: whether it runs, at
// which step, the step reports the game sends it (hook n), its own guest, and
// whether the association screen has been closed since the game started.

#include "core/links/port.h"

namespace bs {

class TutorialPort : public LinkPort {
public:
    static TutorialPort& NullTwin();

    /// The tutorial is running: the day clock stands still, the guests wait for it.
    virtual bool IsRunning() const = 0;
    /// The step it is at (tutNum).
    virtual int Step() const = 0;
    /// Hook n: when the tutorial runs at step n, it moves on to n + 1.
    virtual void Hook(int n) = 0;
    /// It asks for its own first guest (CHEESE, ordering one).
    virtual bool WantsOwnGuest() const = 0;
    /// IsFirst: the association screen has been closed since the game started, so
    /// the day now being played was opened by it (not by the tutorial's end).
    virtual bool IsFirst() const = 0;
    /// The association screen's close tells it (sets IsFirst).
    virtual void SetFirst() = 0;
};

/// The tutorial is not running (and opens nothing itself); nothing remembers the
/// association's closes.
class NullTutorial final : public TutorialPort {
public:
    bool Present() const override { return false; }
    bool IsRunning() const override { return false; }
    int Step() const override { return 0; }
    void Hook(int) override {}
    bool WantsOwnGuest() const override { return false; }
    bool IsFirst() const override { return false; }
    void SetFirst() override {}
};

}  // namespace bs
