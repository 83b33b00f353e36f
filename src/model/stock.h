#pragma once
// The finished pastries waiting to be sold, one queue per filling, oldest first.
// Each keeps how well it was baked and what it sells for; a guest's order takes the
// oldest ones, and their prices summed are what the guest's payment starts from.

#include <deque>
#include <vector>

namespace bs::model {

struct Pastry {
    int filling = 0;
    int doneness = 0;  ///< the doneness stage it was taken off at
    /// What it sells for before the guest's own factors (a pan's price, in gold).
    float price = 0;
};

class Stock {
public:
    /// A stall of `fillings` queues holding at most `capacity` pastries each.
    explicit Stock(int fillings = 12, int capacity = 30);

    /// Puts a pastry at the end of its filling's queue. False (and nothing kept)
    /// when the filling is unknown or its queue is full.
    bool Add(const Pastry& p);
    /// At least `n` pastries of `filling` are waiting.
    bool Has(int filling, int n) const { return n <= Count(filling); }
    /// Takes the `n` oldest of `filling` and returns their prices summed; takes
    /// nothing (and returns 0) when fewer are waiting.
    float Take(int filling, int n);
    int Count(int filling) const;
    /// Every queue together.
    int Total() const;
    /// The queue of `filling`, oldest first (empty for an unknown filling).
    const std::deque<Pastry>& Queue(int filling) const;
    /// The unsold pastries go: every queue is emptied.
    void Clear();

    int Fillings() const { return static_cast<int>(queues_.size()); }
    int Capacity() const { return capacity_; }

private:
    std::vector<std::deque<Pastry>> queues_;
    int capacity_;
};

}  // namespace bs::model
