/*
 * Holds only today's number and derives the settled day and the graph's labels from it.
 */
#include "model/calendar.h"

#include <algorithm>

namespace bs::model {

void Calendar::Load(std::optional<int> stored) {
    today_ = stored && *stored >= 1 && *stored <= kMaxDay ? *stored : 1;
}

int Calendar::Settle() {
    const int settled = today_;
    if (today_ < kMaxDay) ++today_;
    return settled;
}

// With 3 days settled and 7 bars, back = 6 gives day 1.
int Calendar::GraphDay(int bars, int back) const { return std::max(LastSettled(), bars) - back; }

}  // namespace bs::model
