/*
 * Numbers the pans at construction, then offers checked lookup and counts taken afresh from the
 * pans on each call, so there is no tally to keep in step.
 */
#include "model/pans.h"

namespace bs::model {

Pans::Pans() {
    for (int p = 0; p < kCount; ++p) pans_[static_cast<std::size_t>(p)] = Pan(p);
}

// Unlike operator[], this answers an index such as -1 or 12 with nullptr.
Pan* Pans::At(int p) { return p < 0 || p >= kCount ? nullptr : &pans_[static_cast<std::size_t>(p)]; }
const Pan* Pans::At(int p) const { return p < 0 || p >= kCount ? nullptr : &pans_[static_cast<std::size_t>(p)]; }

int Pans::BrokenCount() const {
    int n = 0;
    for (const Pan& pan : pans_) n += pan.Broken() ? 1 : 0;
    return n;
}

int Pans::MosaicCount() const {
    int n = 0;
    for (const Pan& pan : pans_) n += pan.Mosaic() ? 1 : 0;
    return n;
}

}  // namespace bs::model
