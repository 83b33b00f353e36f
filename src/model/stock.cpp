/*
 * Keeps one queue per filling, filled at the back and sold from the front. The number of queues is
 * fixed at construction, and filling numbers are checked against it before they index.
 */
#include "model/stock.h"

namespace bs::model {

// A negative count becomes 0, since converted to size_t it would ask for an enormous vector.
Stock::Stock(int fillings, int capacity)
    : queues_(static_cast<std::size_t>(fillings < 0 ? 0 : fillings)), capacity_(capacity) {}

bool Stock::Add(const Pastry& p) {
    if (p.filling < 0 || p.filling >= Fillings()) return false;
    auto& q = queues_[static_cast<std::size_t>(p.filling)];
    if (static_cast<int>(q.size()) >= capacity_) return false;
    q.push_back(p);
    return true;
}

float Stock::Take(int filling, int n) {
    // Has also rejects an unknown filling, whose count is 0, but only for a positive n, so n is
    // tested first.
    if (n <= 0 || !Has(filling, n)) return 0;
    auto& q = queues_[static_cast<std::size_t>(filling)];
    // Summed in the order they were baked, as the sale adds them up.
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += q.front().price;
        q.pop_front();
    }
    return sum;
}

int Stock::Count(int filling) const {
    if (filling < 0 || filling >= Fillings()) return 0;
    return static_cast<int>(queues_[static_cast<std::size_t>(filling)].size());
}

int Stock::Total() const {
    int n = 0;
    for (const auto& q : queues_) n += static_cast<int>(q.size());
    return n;
}

const std::deque<Pastry>& Stock::Queue(int filling) const {
    // Static, so the reference returned for an unknown filling outlives the call.
    static const std::deque<Pastry> none;
    if (filling < 0 || filling >= Fillings()) return none;
    return queues_[static_cast<std::size_t>(filling)];
}

void Stock::Clear() {
    for (auto& q : queues_) q.clear();
}

}  // namespace bs::model
