/*
 * Turns a pastry's progress number into a doneness state, a picture index and a selling price.
 * Advance moves the progress on by one frame, StateAt maps it through Window to a state, and Price
 * scales the filling's base price by the Factor of that state. The functions read their arguments
 * and the two tables in DonenessWindows and change neither, so the caller has to keep the progress
 * between frames.
 */
#include "grill/doneness.h"

#include <cmath>
#include <limits>

namespace bs {

int PictureOfState(Doneness state) {
    switch (state) {
        case Doneness::UNDER_A: return PastryPicture::UnderA;
        case Doneness::UNDER_B: return PastryPicture::UnderB;
        case Doneness::GOOD: return PastryPicture::Good;
        case Doneness::PERFECT: return PastryPicture::Perfect;
        case Doneness::BURNT_B: return PastryPicture::BurntB;
        case Doneness::BURNT_A: return PastryPicture::BurntA;
        case Doneness::NONE: break;
    }
    return -1;
}

int TruncToInt(float value) {
    // NaN fails both range comparisons below and would reach the cast, where the result is
    // undefined, so it is caught first.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.f;  // largest float below 2^31
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int DonenessWindows::Window(float percent) const {
    // Upper bounds are exclusive: with windows [10, 20) and [20, 30), a progress of 20 belongs to
    // the second one.
    for (int i = 0; i < 4; ++i)
        if (pastryTimeArr[i][0] <= percent && percent < pastryTimeArr[i][1]) return i;
    if (percent >= pastryTimeArr[4][0]) return 4;
    return -1;
}

Doneness DonenessWindows::StateAt(float percent, int picture, Doneness previous) const {
    switch (Window(percent)) {
        case 0: return Doneness::UNDER_A;
        case 1: return Doneness::UNDER_B;
        case 2: return picture == PastryPicture::Good ? Doneness::GOOD : Doneness::PERFECT;
        case 3: return Doneness::BURNT_B;
        case 4: return Doneness::BURNT_A;
        default: return previous;
    }
}

float DonenessWindows::Factor(Doneness state) const {
    switch (state) {
        case Doneness::UNDER_A:
        case Doneness::BURNT_A: return pastryPriceArr[0];
        case Doneness::UNDER_B:
        case Doneness::BURNT_B: return pastryPriceArr[1];
        case Doneness::PERFECT: return pastryPriceArr[2];
        case Doneness::GOOD:
        case Doneness::NONE: break;
    }
    return 1.f;
}

int DonenessWindows::HeatClass(int pan) {
    switch (pan) {
        case 4: case 7: return 0;
        case 1: case 3: case 5: case 6: case 8: case 10: return 1;
        case 0: case 2: case 9: case 11: return 2;
        default: return -1;
    }
}

float DonenessWindows::Rate(float heat, float skillPower, bool hardMode) {
    float rate = heat + skillPower / 100.f;
    if (hardMode) rate -= 0.2f;
    return rate;
}

float DonenessWindows::Advance(float percent, float dt, float heat, float rate, bool tutorial) const {
    if (tutorial) {
        const auto& w = pastryTimeArr[2];
        // A step that lands on 20.4 in a window starting at 20 is pulled back to 20 on the next
        // call, and 20 passes the same test again, so the progress holds there.
        if (w[0] <= percent && percent < w[1]) return w[0];
        return percent + dt * heat;
    }
    return percent + dt * rate;
}

float DonenessWindows::Price(Doneness state, int sellPrice, float upSellPrice, int level, std::optional<float> treasure10,
                      std::optional<float> treasure11) const {
    if (level < 1) level = 1;
    // Each stage truncates before the next, so the order matters. With sellPrice 100, upSellPrice
    // 2.5 and level 4 the base is 100 + 7 = 107; UNDER_A at a factor of 0.5 gives 53; treasure 10
    // at 20 takes off 10 (from 10.6), leaving 43; treasure 11 at 10 gives 47.
    float price = static_cast<float>(sellPrice + TruncToInt(upSellPrice * static_cast<float>(level - 1)));
    price *= Factor(state);
    price = static_cast<float>(TruncToInt(price));
    if (treasure10 && state != Doneness::GOOD && state != Doneness::PERFECT)
        price = static_cast<float>(TruncToInt(price - static_cast<float>(TruncToInt(price * *treasure10 / 100.f))));
    if (treasure11) price = static_cast<float>(TruncToInt(price * (1.f + *treasure11 / 100.f)));
    return price;
}

}  // namespace bs
