#include "model/pan.h"

namespace bs::model {

bool Pan::Pour() {
    if (!CanPour()) return false;
    holds_ = Holds::Batter;
    filling_ = -1;
    progress_ = 0;
    return true;
}

bool Pan::Fill(int filling) {
    if (holds_ != Holds::Batter) return false;
    holds_ = Holds::Filled;
    filling_ = filling;
    return true;
}

bool Pan::Turn() {
    if (holds_ != Holds::Filled) return false;
    holds_ = Holds::Turning;
    return true;
}

void Pan::EndTurn() {
    if (holds_ == Holds::Turning) holds_ = Holds::Cooking;
}

void Pan::Cook(float progress) {
    if (holds_ == Holds::Cooking) progress_ = progress;
}

int Pan::TakeOff() {
    if (holds_ != Holds::Cooking) return -1;
    int filling = filling_;
    Clear();
    return filling;
}

void Pan::Clear() {
    holds_ = Holds::Nothing;
    filling_ = -1;
    progress_ = 0;
}

// A breakage and the mosaic wear off the same way: the time counts up by each step
// until it has reached its length, and the step after that ends it.
bool Pan::Counted(float& time, float length, float dt) {
    if (time < length) {
        time += dt;
        return false;
    }
    return true;
}

void Pan::Break() {
    broken_ = true;
    Clear();
}

bool Pan::Repair(float dt) {
    if (!broken_ || !Counted(repairTime_, kRepairSeconds, dt)) return false;
    Mend();
    return true;
}

void Pan::Mend() {
    broken_ = false;
    repairTime_ = 0;
}

void Pan::CastMosaic() { mosaic_ = true; }

bool Pan::WearMosaic(float dt) {
    if (!mosaic_ || !Counted(mosaicTime_, kMosaicSeconds, dt)) return false;
    LiftMosaic();
    return true;
}

void Pan::LiftMosaic() {
    mosaic_ = false;
    mosaicTime_ = 0;
}

}  // namespace bs::model
