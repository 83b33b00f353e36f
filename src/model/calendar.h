#pragma once
// The stall's one day numbering. Day 1 is the first business day after the
// tutorial (the day its end opens). "Today" is the day being played, or, once it is
// settled, the next one: the close moves today on as part of what it commits, so a
// settled day is never numbered again, whatever screen the game is left on. The
// top bar, the association's "D + n", the bank book's lines and the gold graph's
// labels all read it from here.

#include <optional>

namespace bs::model {

class Calendar {
public:
    /// The highest day the game counts to; a stored number past it is damaged.
    static constexpr int kMaxDay = 1'000'000;

    /// From the stored number (none, or one out of range: day 1).
    void Load(std::optional<int> stored);
    /// The business day being played or about to be played (1 or more).
    int Today() const { return today_; }
    /// The last settled day; 0 before any.
    int LastSettled() const { return today_ - 1; }
    /// Settles today: the next day becomes today. Returns the day settled.
    int Settle();

    /// The day under a graph bar: `back` bars before the newest of `bars` settled
    /// days. The newest is the last settled day; a graph holding more days than are
    /// numbered (saves of older versions) counts its oldest bar as day 1, so no bar is
    /// numbered 0 or below.
    int GraphDay(int bars, int back) const;

private:
    int today_ = 1;
};

}  // namespace bs::model
