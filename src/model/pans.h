#pragma once
// The grill's twelve pans, in their order on the grill (a pan's index decides its
// heat), and whether the golden pan mould has made them all golden.

#include <array>
#include <cstddef>

#include "model/pan.h"

namespace bs::model {

class Pans {
public:
    static constexpr int kCount = 12;

    Pans();

    /// Pan p (0 to 11). Out of range is a fault of the caller.
    Pan& operator[](int p) { return pans_[static_cast<std::size_t>(p)]; }
    const Pan& operator[](int p) const { return pans_[static_cast<std::size_t>(p)]; }
    /// Pan p, or none out of range.
    Pan* At(int p);
    const Pan* At(int p) const;

    auto begin() { return pans_.begin(); }
    auto end() { return pans_.end(); }
    auto begin() const { return pans_.begin(); }
    auto end() const { return pans_.end(); }

    /// How many pans are broken, and how many under the mosaic.
    int BrokenCount() const;
    int MosaicCount() const;

    /// The pans wear the gold border (the golden pan mould is owned). It never goes.
    bool Golden() const { return golden_; }
    void MakeGolden() { golden_ = true; }

private:
    std::array<Pan, kCount> pans_;
    bool golden_ = false;
};

}  // namespace bs::model
