#pragma once
// Dates and times as a signed 64-bit count of 100-nanosecond ticks since 0001-01-01 00:00 in
// the proleptic Gregorian calendar, with a kind telling whether the ticks count local time,
// universal time or neither.
//
// The binary form (ToBinary / FromBinary) packs a moment into one 64-bit integer: the low 62
// bits carry ticks and the top two bits the kind (0 unspecified, 1 universal, 2 local). A local
// time is stored as its universal ticks with the top bit set, so it reads back correctly after
// the device changed time zone. The decimal text of that integer is what the progress store
// keeps (ToBinaryText / FromBinaryText).
//
// Local time comes from the C library's time-zone rules (TZ, tzset).
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                  seconds * TICKS_PER_SECOND) {}
    // Fractions are rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return m_ticks; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TICKS_PER_MILLISECOND; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
    double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
    // Components: whole days, then the hours (-23..23), minutes (-59..59), seconds and
    // milliseconds left over; all carry the sign of the span.
    constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>((m_ticks / TICKS_PER_HOUR) % 24); }
    constexpr int Minutes() const { return static_cast<int>((m_ticks / TICKS_PER_MINUTE) % 60); }
    constexpr int Seconds() const { return static_cast<int>((m_ticks / TICKS_PER_SECOND) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((m_ticks / TICKS_PER_MILLISECOND) % 1000); }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t MIN_TICKS = 0;                          // 0001-01-01 00:00:00
    static constexpr int64_t MAX_TICKS = 3155378975999999999;        // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;  // 1970-01-01 00:00:00

    // 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}
    // A calendar date and time of day; fields beyond their range carry over into the next
    // larger one (month 13 is January of the next year, day 0 the last day of the month before).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);

    // The current moment from the clock (the system clock unless a test replaced it).
    static DateTime Now();     // local
    static DateTime UtcNow();  // universal
    // Replaces the clock with one that returns universal ticks; an empty function puts the
    // system clock back.
    static void SetClockForTests(std::function<int64_t()> utcTicks);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TICKS_PER_HOUR) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TICKS_PER_MINUTE) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TimeSpan::TICKS_PER_SECOND) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000); }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TICKS_PER_DAY, m_kind); }

    DateTime AddTicks(int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
    DateTime AddSeconds(double seconds) const { return AddTicks(TimeSpan::FromSeconds(seconds).Ticks()); }
    DateTime AddMinutes(double minutes) const { return AddTicks(TimeSpan::FromMinutes(minutes).Ticks()); }
    DateTime AddHours(double hours) const { return AddTicks(TimeSpan::FromHours(hours).Ticks()); }
    DateTime AddDays(double days) const { return AddTicks(TimeSpan::FromDays(days).Ticks()); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    // The span between two readings on the clock face: the kinds are not converted, as when
    // a local "now" is compared with a local time read back from the store.
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }

    // Comparisons look at the ticks only.
    bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

    // Conversions between the zones; an unspecified time is taken to be in the other zone.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    int64_t ToBinary() const;
    // A local result is given in the time zone in force now.
    static DateTime FromBinary(int64_t data);
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    // Nothing when the text is not a whole decimal 64-bit integer.
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Format letters: yyyy (or yy), MM / M, dd / d, HH / H, mm / m, ss / s, f... (fraction of a
    // second, one digit per letter); any other character is copied.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace eng
