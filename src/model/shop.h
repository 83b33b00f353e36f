#pragma once
// The shop's once-a-day offers as dates: the day the daily bonus was taken, the day
// the royal offers were last bought (one date shared by the six; which of them were
// bought is the wallet's), and the day a rewarded ad was last counted. An offer taken
// on a date comes back only on a later calendar day, so a clock set back never gives
// it twice, and a purchase never moves a date back.

#include <optional>
#include <tuple>

namespace bs::model {

/// A calendar day.
struct Date {
    int year = 0, month = 0, day = 0;
    bool operator==(const Date&) const = default;
};

/// `today` falls on a later calendar day than `stored` (the whole date at once: a
/// later month with an earlier day is still later).
inline bool IsLaterDay(const Date& stored, const Date& today) {
    return std::tie(today.year, today.month, today.day) > std::tie(stored.year, stored.month, stored.day);
}

class Shop {
public:
    /// Takes the saved dates (none where nothing is stored).
    void Load(std::optional<Date> dailyBonus, std::optional<Date> royal, std::optional<Date> adCounted);

    // ---- the daily bonus -------------------------------------------------------------
    std::optional<Date> DailyBonusTaken() const { return dailyBonus_; }
    /// Never taken, or taken on an earlier day than `today`.
    bool DailyBonusAvailable(const Date& today) const;
    /// Takes today's bonus: false, and nothing changed, when it is not available.
    bool TakeDailyBonus(const Date& today);

    // ---- the royal offers --------------------------------------------------------------
    /// The day the royal offers were last bought.
    std::optional<Date> RoyalDate() const { return royal_; }
    /// An offer bought on the shop's date stays sold out until a later day; `bought`
    /// is the wallet's count of it.
    bool RoyalSoldOut(int bought, const Date& today) const;
    /// An offer counted as bought that a later day gives back.
    bool RoyalGivenBack(int bought, const Date& today) const;
    /// A royal offer bought `today`: the shared date moves on to today, never back (a
    /// clock set back keeps the later date, and with it the offers bought on it).
    void BuyRoyal(const Date& today);

    // ---- the rewarded ads --------------------------------------------------------------
    /// The day an ad was last rewarded.
    std::optional<Date> AdCounted() const { return ad_; }
    /// The day's ads come back: one was counted on an earlier day than `today`.
    bool AdsRenewed(const Date& today) const { return ad_ && IsLaterDay(*ad_, today); }
    void CountAd(const Date& today) { ad_ = today; }

private:
    std::optional<Date> dailyBonus_;
    std::optional<Date> royal_;
    std::optional<Date> ad_;
};

}  // namespace bs::model
