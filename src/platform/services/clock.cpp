/*
 * Does calendar arithmetic by turning a date and time into one count of seconds from 1970-01-01
 * and back, with no time zone involved. AddSeconds, SecondsBetween and FixedClock::Now go through
 * that count, DayOfWeek through the day count beneath it. Parsing checks the shape of the text
 * first and the ranges second, so its number reader can assume digits. FixedClock keeps a base
 * date and a separate offset, joined only when read.
 */
#include "platform/services/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace eng {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(int year, int month, int day)
{
    // Years start in March here, so the leap day comes last, and January and February belong to
    // the year before. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, giving 4
    // * 146097 + 135080 - 719468 = 0.
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    // Integer division truncates toward zero, so negative years are shifted to round down: y = -1
    // gives era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = month > 2 ? month - 3 : month + 9;
    // March to July spans 153 days, as does August to December. The +2 makes the division land on
    // each month's first day: mp 1 gives 31, mp 2 gives 61.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with leap days taken out of doe before dividing by 365. Day -1
// gives doe 135079, yoe 369, doy 305 and mp 9, which is 1969-12-31.
void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

long long ToSeconds(const LocalDateTime& t)
{
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.SecondsOfDay();
}

LocalDateTime FromSeconds(long long total)
{
    long long days = total / 86400;
    long long rest = total % 86400;
    // A negative total leaves a negative remainder, so a day is borrowed: -1 becomes day -1 with
    // 86399 seconds, or 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) {
        *error = std::move(text);
    }
}

} // namespace

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool LocalDateTime::IsValid() const
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

int LocalDateTime::DayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    const long long days = DaysFromCivil(year, month, day);
    // Below -4 the plain remainder could be negative, so the second branch shifts it into 0 to 6:
    // day -5 gives 0 + 6, a Saturday.
    return static_cast<int>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}

int LocalDateTime::SecondsOfDay() const { return hour * 3600 + minute * 60 + second; }

LocalDateTime LocalDateTime::AddSeconds(long long seconds) const { return FromSeconds(ToSeconds(*this) + seconds); }

LocalDateTime LocalDateTime::Date() const { return {year, month, day, 0, 0, 0}; }

bool LocalDateTime::SameDate(const LocalDateTime& other) const
{
    return year == other.year && month == other.month && day == other.day;
}

std::string LocalDateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) { return ToSeconds(to) - ToSeconds(from); }

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text, std::string* error)
{
    constexpr std::string_view kShape = "YYYY-MM-DDTHH:MM:SS";
    const auto shapeError = [&] {
        SetError(error, fmt::format("\"{}\" is not a date and time; expected {}, for example 2026-12-24T09:00:00",
                                    text, kShape));
        return std::nullopt;
    };
    if (text.size() != kShape.size()) {
        return shapeError();
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const char want = kShape[i];
        const char got = text[i];
        const bool isDigitSlot = want != '-' && want != ':' && want != 'T';
        if (isDigitSlot ? (got < '0' || got > '9') : !(got == want || (want == 'T' && got == ' '))) {
            return shapeError();
        }
    }
    const auto number = [&](std::size_t at, std::size_t width) {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    LocalDateTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    const auto rangeError = [&](std::string_view what, int value, int low, int high) {
        SetError(error, fmt::format("{} {} is out of range {}-{} in \"{}\"", what, value, low, high, text));
        return std::nullopt;
    };
    if (t.year < 1) {
        return rangeError("year", t.year, 1, 9999);
    }
    if (t.month < 1 || t.month > 12) {
        return rangeError("month", t.month, 1, 12);
    }
    // The month must be checked first, since DaysInMonth returns 0 for a bad one. 2026-02-29 fails
    // here with the range 1-28.
    if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) {
        return rangeError("day", t.day, 1, DaysInMonth(t.year, t.month));
    }
    // Two digits cannot form a negative number, so only the upper bound needs a test.
    if (t.hour > 23) {
        return rangeError("hour", t.hour, 0, 23);
    }
    if (t.minute > 59) {
        return rangeError("minute", t.minute, 0, 59);
    }
    if (t.second > 59) {
        return rangeError("second", t.second, 0, 59);
    }
    return t;
}

LocalDateTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (60) is folded into 59 so the value stays valid.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

// An invalid start falls back to the LocalDateTime defaults, 2000-01-01T00:00:00.
FixedClock::FixedClock(LocalDateTime start) : base(start.IsValid() ? start : LocalDateTime{}) {}

// Rounds down, so an offset of -0.5 reads as one second before base.
LocalDateTime FixedClock::Now() const
{
    // The small allowance keeps sums of frame steps such as 60 x (1/60) from landing
    // just below a whole second.
    return base.AddSeconds(static_cast<long long>(std::floor(offset + 1e-6)));
}

void FixedClock::Set(const LocalDateTime& value)
{
    if (value.IsValid()) {
        base = value;
        // Drops any fraction left from Advance, so the next second is counted in full from value.
        offset = 0.0;
    }
}

void FixedClock::Advance(double seconds)
{
    // Beyond a few thousand years the calendar leaves its valid range.
    constexpr double kLimit = 1e11;
    if (std::isfinite(seconds)) {
        offset = std::clamp(offset + seconds, -kLimit, kLimit);
    }
}

} // namespace eng
