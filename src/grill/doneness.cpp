/*
 * Carries a pastry from cooking progress to a doneness state, its picture and its selling price.
 * Each frame Advance raises the progress by a rate such as the one Rate returns. At take-off
 * StateAt asks Window where that progress lies and turns the answer into a state, which Price
 * converts to money through Factor. Nothing here changes the tables in Doneness, so the same input
 * gives the same result while they stay put.
 */
#include "grill/doneness.h"

#include <cmath>
#include <limits>

namespace bs {

int PictureOfState(BurnState state) {
    switch (state) {
        case BurnState::UNDER_A: return BurnPicture::UnderA;
        case BurnState::UNDER_B: return BurnPicture::UnderB;
        case BurnState::GOOD: return BurnPicture::Good;
        case BurnState::PERFECT: return BurnPicture::Perfect;
        case BurnState::BURNT_B: return BurnPicture::BurntB;
        case BurnState::BURNT_A: return BurnPicture::BurntA;
        case BurnState::NONE: break;
    }
    return -1;
}

int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.f;  // largest float below 2^31
    // Casting a float outside int's range is undefined, so the limits are tested before the cast.
    // Values such as 3e9 or infinity stop at the largest int.
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int Doneness::Window(float persent) const {
    // The upper bound is excluded, so where two windows meet, the shared value belongs to the
    // later one. NaN fails every comparison and ends at -1.
    for (int i = 0; i < 4; ++i)
        if (burnTimeArr[i][0] <= persent && persent < burnTimeArr[i][1]) return i;
    if (persent >= burnTimeArr[4][0]) return 4;
    return -1;
}

BurnState Doneness::StateAt(float persent, int picture, BurnState previous) const {
    switch (Window(persent)) {
        case 0: return BurnState::UNDER_A;
        case 1: return BurnState::UNDER_B;
        case 2: return picture == BurnPicture::Good ? BurnState::GOOD : BurnState::PERFECT;
        case 3: return BurnState::BURNT_B;
        case 4: return BurnState::BURNT_A;
        default: return previous;
    }
}

float Doneness::Factor(BurnState state) const {
    switch (state) {
        case BurnState::UNDER_A:
        case BurnState::BURNT_A: return burnPriceArr[0];
        case BurnState::UNDER_B:
        case BurnState::BURNT_B: return burnPriceArr[1];
        case BurnState::PERFECT: return burnPriceArr[2];
        case BurnState::GOOD:
        case BurnState::NONE: break;
    }
    return 1.f;
}

int Doneness::HeatClass(int pan) {
    switch (pan) {
        case 4: case 7: return 0;
        case 1: case 3: case 5: case 6: case 8: case 10: return 1;
        case 0: case 2: case 9: case 11: return 2;
        default: return -1;
    }
}

float Doneness::Rate(float heat, float skillPower, bool hardMode) {
    float rate = heat + skillPower / 100.f;
    if (hardMode) rate -= 0.2f;
    return rate;
}

float Doneness::Advance(float persent, float dt, float heat, float rate, bool tutorial) const {
    if (tutorial) {
        const auto& w = burnTimeArr[2];
        // Progress that overshot the window's start is pulled back to it on the next frame, so a
        // pastry that has entered window 2 does not go on to burn.
        if (w[0] <= persent && persent < w[1]) return w[0];
        return persent + dt * heat;
    }
    return persent + dt * rate;
}

float Doneness::Price(BurnState state, int sellPrice, float upSellPrice, int level, std::optional<float> treasure10,
                      std::optional<float> treasure11) const {
    if (level < 1) level = 1;
    // With sellPrice 100, upSellPrice 2.5 and level 4, 7.5 truncates to 7 and the base is 107.
    // Factor 0.5 then gives 53, a treasure 10 of 10 takes off 5 to leave 48, and a treasure 11 of
    // 20 makes 57.6, which ends as 57. Truncating at each step matters: reordering them changes
    // prices.
    float price = static_cast<float>(sellPrice + TruncToInt(upSellPrice * static_cast<float>(level - 1)));
    price *= Factor(state);
    price = static_cast<float>(TruncToInt(price));
    if (treasure10 && state != BurnState::GOOD && state != BurnState::PERFECT)
        price = static_cast<float>(TruncToInt(price - static_cast<float>(TruncToInt(price * *treasure10 / 100.f))));
    if (treasure11) price = static_cast<float>(TruncToInt(price * (1.f + *treasure11 / 100.f)));
    return price;
}

}  // namespace bs
