#pragma once
// The calendar rules of the shop's once-a-day offers. A date the game keeps is three
// int preferences (year, month, day), read from the game's clock service so that
// --clock and the tests move the days. An offer taken on a stored date comes back
// only on a later calendar day: a clock set back never gives it twice.

#include <optional>
#include <string_view>

#include "core/pref_keys.h"
#include "model/shop.h"
#include "platform/services/clock.h"

namespace bs::shop {

/// The three preferences keys of one stored date.
struct DateKeys {
    std::string_view year, month, day;
};

/// Where the shop keeps its three days.
inline constexpr DateKeys kDailyBonusKeys{PrefKey::DailyBonus_year, PrefKey::DailyBonus_mon, PrefKey::DailyBonus_day};
inline constexpr DateKeys kAdKeys{PrefKey::AdYear, PrefKey::AdMon, PrefKey::AdDay};
inline constexpr DateKeys kRoyalKeys{PrefKey::RoyalYear, PrefKey::RoyalMon, PrefKey::RoyalDay};

/// Now, as the game's clock service says (the system clock where none is set).
eng::LocalDateTime Now();

/// The stored date, or none while its year key is absent (then the month and day
/// keys, left over from elsewhere, are deleted).
std::optional<eng::LocalDateTime> StoredDate(const DateKeys& keys);
/// Stores `date` under the keys and saves the preferences.
void StoreDate(const DateKeys& keys, const eng::LocalDateTime& date);

/// The calendar day of a moment.
inline model::Date DayOf(const eng::LocalDateTime& t) { return {t.year, t.month, t.day}; }
/// Today, as the game's clock service says.
inline model::Date Today() { return DayOf(Now()); }
/// The stored day (see StoredDate).
std::optional<model::Date> StoredDay(const DateKeys& keys);
/// Stores `day` under the keys and saves the preferences.
void StoreDay(const DateKeys& keys, const model::Date& day);

/// `today` falls on a later calendar day than `stored`.
bool IsLaterDay(const eng::LocalDateTime& stored, const eng::LocalDateTime& today);
/// Seconds from `now` to the next midnight (1 to 86,400).
int SecondsToMidnight(const eng::LocalDateTime& now);

}  // namespace bs::shop
