#pragma once
// The calendar rules of the shop's once-a-day offers. A date the game keeps is three
// int preferences (year, month, day), read from the game's clock service so that
// --clock and the tests move the days. An offer taken on a stored date comes back
// only on a later calendar day: a clock set back never gives it twice.

#include <optional>
#include <string_view>

#include "platform/services/clock.h"

namespace bs::shop {

/// The three preferences keys of one stored date.
struct DateKeys {
    std::string_view year, month, day;
};

/// Now, as the game's clock service says (the system clock where none is set).
eng::LocalDateTime Now();

/// The stored date, or none while its year key is absent (then the month and day
/// keys, left over from elsewhere, are deleted).
std::optional<eng::LocalDateTime> StoredDate(const DateKeys& keys);
/// Stores `date` under the keys and saves the preferences.
void StoreDate(const DateKeys& keys, const eng::LocalDateTime& date);

/// `today` falls on a later calendar day than `stored`.
bool IsLaterDay(const eng::LocalDateTime& stored, const eng::LocalDateTime& today);
/// Seconds from `now` to the next midnight (1 to 86,400).
int SecondsToMidnight(const eng::LocalDateTime& now);

}  // namespace bs::shop
