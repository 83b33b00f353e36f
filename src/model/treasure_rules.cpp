/*
 * Computes powers, prices and the ad draw's date rule from the arguments alone, with no stored
 * state.
 */
#include "model/treasure_rules.h"

#include "model/amount.h"

namespace bs::model::treasure {

float Power(float power, float powerAdd, int level) {
    return level >= 2 ? power + powerAdd * static_cast<float>(level) : power;
}

float DrawDiscount(float power, float powerAdd, int level) {
    if (level >= 2) return power / 10.f + (powerAdd / 10.f) * static_cast<float>(level);
    return power / 10.f;
}

int MaxLevelMileage(int grade) {
    constexpr int kMile[4] = {10, 5, 3, 1};
    return grade >= 1 && grade <= 4 ? kMile[grade - 1] : 0;
}

int DiscountedGoldPrice(int basePrice, std::optional<float> discount) {
    if (!discount) return basePrice;
    const float p = static_cast<float>(basePrice);
    // The reduction is truncated, not the price: 50 percent off 25 takes 12 and leaves 13.
    return basePrice - Whole(static_cast<double>(*discount / 100.f * p));
}

// Only a count of exactly ten is reduced: at 100 each, 10 draws cost 900 and 11 cost 1100.
int BatchPrice(int onePrice, int count) { return count == 10 ? onePrice * 9 : onePrice * count; }

UpgradeBand Band(int level) {
    UpgradeBand b;
    if (level >= 1 && level <= 30) {
        b.pieces = 1;
        b.gold = level * 25;
    } else if (level >= 31 && level <= 60) {
        b.pieces = 2;
        b.gold = level * 26;
    } else if (level >= 61 && level <= 90) {
        b.pieces = 3;
        // Multiplying first matters, as 27 / 100 alone is 0 in integers; level 61 gives 1647 / 100
        // = 16.
        b.royal = level * 27 / 100;
    } else if (level >= 91 && level < kMaxLevel) {
        // The top level is excluded, so it falls through with zero pieces and Exists() is false.
        b.pieces = 4;
        b.royal = level * 28 / 100;
        b.mileage = level * 28 / 10;
    }
    return b;
}

bool AdDrawStillUsed(std::optional<int> storedDate, int storedMonth, int storedDay, int todayYear, int todayMonth,
                     int todayDay) {
    // A clock set back before the stored date also counts as used, because the comparison is not
    // plain equality.
    if (storedDate) return DateNumber(todayYear, todayMonth, todayDay) <= *storedDate;
    return !(todayMonth > storedMonth || todayDay > storedDay);
}

}  // namespace bs::model::treasure
