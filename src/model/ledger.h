#pragma once
// The day's accounts as the settlement lists them: guests, pastries sold, takings,
// the fillings' cost, the association's fee and the net result. The guests and the
// pans write into it while the day runs; the close fixes the fee and the net.

#include <array>

namespace bs::model {

class Ledger {
public:
    /// The six lines, in the order the settlement types them.
    enum Line : int { kGuests = 0, kSold = 1, kTakings = 2, kFillingCost = 3, kFee = 4, kNet = 5 };
    static constexpr int kLines = 6;

    void AddGuest() { Add(kGuests, 1); }
    void AddSold(int pastries) { Add(kSold, pastries); }
    void AddTakings(int pay) { Add(kTakings, pay); }
    void AddFillingCost(int cost) { Add(kFillingCost, cost); }
    /// Adds to line `line` (an unknown line is ignored), held at the int's edge;
    /// `held` (when given) tells whether it had to be held.
    void Add(int line, int amount, bool* held = nullptr);
    /// Fixes the fee and the net result: takings less the fillings and the fee.
    void Close(int fee);
    /// The net result after a cut (hard mode's): the line the close pays from.
    void SetNet(int net) { values[kNet] = net; }
    void Clear() { values.fill(0); }

    int Get(int line) const { return line < 0 || line >= kLines ? 0 : values[static_cast<std::size_t>(line)]; }

    /// The lines themselves (the day screen and older callers read them whole).
    std::array<int, kLines> values{};
};

}  // namespace bs::model
