/*
 * Answers whether an offer is open by comparing its stored date with the day passed in; the class
 * reads no clock itself.
 */
#include "model/shop.h"

namespace bs::model {

void Shop::Load(std::optional<Date> dailyBonus, std::optional<Date> royal, std::optional<Date> adCounted) {
    dailyBonus_ = dailyBonus;
    royal_ = royal;
    ad_ = adCounted;
}

bool Shop::DailyBonusAvailable(const Date& today) const { return !dailyBonus_ || IsLaterDay(*dailyBonus_, today); }

bool Shop::TakeDailyBonus(const Date& today) {
    if (!DailyBonusAvailable(today)) return false;
    dailyBonus_ = today;
    return true;
}

// With a stored date and a positive count, exactly one of RoyalSoldOut and RoyalGivenBack holds;
// without either, both are false.
bool Shop::RoyalSoldOut(int bought, const Date& today) const {
    return royal_ && bought > 0 && !IsLaterDay(*royal_, today);
}

bool Shop::RoyalGivenBack(int bought, const Date& today) const {
    return royal_ && bought > 0 && IsLaterDay(*royal_, today);
}

void Shop::BuyRoyal(const Date& today) {
    if (!royal_ || IsLaterDay(*royal_, today)) royal_ = today;
}

}  // namespace bs::model
