#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A wall-clock reading in the player's local calendar, without a time zone. Fields
// compare in order, so `a < b` is "a is earlier". Month 1-12, day 1-31, hour 0-23.
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    // True when every field is in range for a real calendar date (year 1-9999).
    bool IsValid() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // Seconds since local midnight, 0 to 86399.
    int SecondsOfDay() const;
    // The same moment `seconds` later (negative: earlier), across days, months and
    // leap years. Only for valid values.
    LocalDateTime AddSeconds(long long seconds) const;
    // The date part only, at 00:00:00.
    LocalDateTime Date() const;
    // True when both fall on the same calendar day.
    bool SameDate(const LocalDateTime& other) const;
    // "2026-12-24T09:00:00".
    std::string ToString() const;
};

// Days in `month` of `year` (Gregorian leap years).
int DaysInMonth(int year, int month);

// Whole seconds from `from` to `to` (negative when `to` is earlier).
long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

// Parses "YYYY-MM-DDTHH:MM:SS" (as given to --clock). A space may stand for the T.
// Bad input gives no value and `*error` names what is wrong, e.g.
// "month 13 is out of range 1-12".
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text, std::string* error = nullptr);

// The device's local date and time. The game reads it through this interface so a
// test or --clock can fix it.
class IClock {
public:
    virtual ~IClock() = default;
    // The current local date and time.
    virtual LocalDateTime Now() const = 0;
};

// Reads the system's local time.
class SystemClock : public IClock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still until told otherwise: tests and --clock.
class FixedClock : public IClock {
public:
    explicit FixedClock(LocalDateTime start = {2026, 1, 1, 9, 0, 0});

    LocalDateTime Now() const override;
    // Jumps to `value` (must be valid; an invalid value is ignored).
    void Set(const LocalDateTime& value);
    // Moves the clock on. Fractions of a second accumulate, so sixty steps of 1/60 s
    // advance Now() by one second. Negative seconds move it back.
    void Advance(double seconds);

private:
    LocalDateTime base;
    double offset = 0.0;
};

} // namespace eng
