/*
 * Keeps a date as a count of 100-nanosecond ticks since 0001-01-01 plus a kind, and converts it to
 * calendar fields, between local and universal time, to a packed 64-bit number and to text.
 * Calendar work goes through day numbers relative to 1970, while time zone work asks the C library
 * for the offset at a given instant. The current time comes from one replaceable clock, the only
 * state shared here. Divisions that may meet negative values round down, so dates before 1970 or
 * before year 1 still fall on the right day.
 */
#include "engine/time/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace eng {

namespace {

// The packed form holds the kind in the top two bits and the ticks in the lower 62.
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr uint64_t kTicksCeiling = uint64_t{1} << kKindShift;
constexpr int64_t kDaysFrom0001To1970 = 719162;

// An empty function means the system clock is used. The static lives inside the function so that
// it is built on first use, even when called during start-up of another source file.
std::function<int64_t()>& ClockOverride() {
    static std::function<int64_t()> clock;
    return clock;
}

// Rounds toward minus infinity, where plain division rounds toward zero: FloorDiv(-1, 12) is -1,
// not 0. The quotient is lowered only when there is a remainder and the signs differ.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day is the last day of its year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year; (153 * mp + 2) / 5 gives the days before month mp, such as
    // 0 for March, 31 for April and 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, using the same March-based eras.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 of an era is the 29
    // February closing year 3: (1460 - 1) / 365 gives 3, where the plain division would already
    // give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February move back to the civil year they are written in, undoing the shift to
    // March.
    return {yoe + era * 400 + (m <= 2), m, d};
}

Civil CivilOfTicks(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, TimeSpan::TICKS_PER_DAY) - kDaysFrom0001To1970);
}

// Seconds east of universal time in force at the given universal second since 1970.
int64_t OffsetSecondsAt(int64_t unixSeconds) {
    if constexpr (sizeof(std::time_t) < sizeof(int64_t)) {
        // A narrow time_t cannot name far dates; use the rule at the edge of its range.
        constexpr int64_t lo = std::numeric_limits<std::time_t>::min();
        constexpr int64_t hi = std::numeric_limits<std::time_t>::max();
        unixSeconds = unixSeconds < lo ? lo : (unixSeconds > hi ? hi : unixSeconds);
    }
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // When the library cannot convert the instant, local time is taken to equal universal time.
    if (!localtime_r(&t, &local)) return 0;
    // timegm reads the local fields as if they were universal, so the difference from t is the
    // offset, daylight saving included.
    return static_cast<int64_t>(timegm(&local)) - static_cast<int64_t>(t);
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    // Rounding down puts a fraction of a second before 1970 into the second that contains it.
    const int64_t seconds = FloorDiv(utcTicks - DateTime::UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
    return OffsetSecondsAt(seconds) * TimeSpan::TICKS_PER_SECOND;
}

int64_t UtcToLocalTicks(int64_t utcTicks) { return utcTicks + OffsetTicksAtUtc(utcTicks); }

int64_t LocalToUtcTicks(int64_t localTicks) {
    // Find the instant whose local reading is localTicks. Twice a year the clock face repeats an
    // hour (either instant is taken) or skips one (a skipped reading maps past the change).
    const int64_t o1 = OffsetTicksAtUtc(localTicks);
    // The first guess uses the offset found by treating the local reading as universal; the second
    // look corrects it when a clock change lies in between.
    const int64_t u1 = localTicks - o1;
    const int64_t o2 = OffsetTicksAtUtc(u1);
    if (o2 == o1) return u1;
    const int64_t u2 = localTicks - o2;
    if (OffsetTicksAtUtc(u2) == o2) return u2;
    // Neither offset fits a skipped reading. If clocks jump from 02:00 (+1) to 03:00 (+2), 02:30
    // gives 00:30 and 01:30 universal; the later one is returned and reads back as 03:30.
    return u1 > u2 ? u1 : u2;
}

int64_t SystemUtcTicks() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UNIX_EPOCH_TICKS + std::chrono::duration_cast<Tick>(sinceEpoch).count();
}

// Rounds to the nearest tick, halves away from zero; the result must fit in 64 bits.
int64_t RoundTicks(double value, int64_t ticksPerUnit) {
    return static_cast<int64_t>(std::llround(value * static_cast<double>(ticksPerUnit)));
}

// Pads with zeros to at least width digits and never cuts a longer number; a minus sign is not
// counted in the width.
void AppendNumber(std::string& out, int64_t value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    const std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(RoundTicks(seconds, TICKS_PER_SECOND)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(RoundTicks(minutes, TICKS_PER_MINUTE)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(RoundTicks(hours, TICKS_PER_HOUR)); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(RoundTicks(days, TICKS_PER_DAY)); }

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
    int64_t y = year;
    int64_t m0 = static_cast<int64_t>(month) - 1;  // zero-based, may lie outside 0..11
    // Months outside 1..12 carry into the year: month 13 of 2024 becomes January 2025, and month 0
    // becomes December 2023.
    y += FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    // The day is added to the first of the month as a plain offset, so day 0 is the last day of
    // the month before. Hours, minutes and seconds carry over in the same way below.
    const int64_t days = DaysFromCivil(y, m0 + 1, 1) + kDaysFrom0001To1970 + (static_cast<int64_t>(day) - 1);
    m_ticks = days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
              second * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::UtcNow() {
    const auto& clock = ClockOverride();
    return DateTime(clock ? clock() : SystemUtcTicks(), DateTimeKind::Utc);
}

// Goes through UtcNow, so a test clock governs local time too.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetClockForTests(std::function<int64_t()> utcTicks) { ClockOverride() = std::move(utcTicks); }

int DateTime::Year() const { return static_cast<int>(CivilOfTicks(m_ticks).year); }
int DateTime::Month() const { return CivilOfTicks(m_ticks).month; }
int DateTime::Day() const { return CivilOfTicks(m_ticks).day; }

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(m_ticks, TimeSpan::TICKS_PER_DAY) % 7 + 7 + 1) % 7);
}

// A value of unspecified kind is read as local time here, whereas ToLocalTime reads it as
// universal.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(m_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(UtcToLocalTicks(m_ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (m_kind) {
        case DateTimeKind::Local: {
            // Universal ticks; an instant before 0001-01-01 (possible east of Greenwich) wraps
            // to the top of the 62-bit range and is unwrapped on reading.
            int64_t utc = LocalToUtcTicks(m_ticks);
            uint64_t bits = utc < 0 ? static_cast<uint64_t>(utc) + kTicksCeiling : static_cast<uint64_t>(utc);
            // Kind 2 sets the top bit, so a packed local value is a negative number.
            return static_cast<int64_t>((bits & kTicksMask) | (uint64_t{2} << kKindShift));
        }
        case DateTimeKind::Utc:
            return static_cast<int64_t>((static_cast<uint64_t>(m_ticks) & kTicksMask) | (uint64_t{1} << kKindShift));
        case DateTimeKind::Unspecified: break;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(m_ticks) & kTicksMask);
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    const uint64_t kind = bits >> kKindShift;
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (kind >= 2) {  // local (3 is local with the repeated-hour mark)
        // Offsets are shorter than a day, so only a wrapped negative instant can land in the last
        // day of the range: -1 is stored as 2^62 - 1 and comes back as -1.
        if (static_cast<uint64_t>(ticks) > kTicksCeiling - TimeSpan::TICKS_PER_DAY) {
            ticks -= static_cast<int64_t>(kTicksCeiling);
        }
        return DateTime(UtcToLocalTicks(ticks), DateTimeKind::Local);
    }
    return DateTime(ticks, kind == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be one number: trailing characters, leading spaces, a plus sign or a
    // value beyond 64 bits give nullopt. A minus sign is accepted, as packed local values need it.
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return FromBinary(value);
}

std::string DateTime::ToString(std::string_view format) const {
    const Civil c = CivilOfTicks(m_ticks);
    // The remainder takes the sign of the ticks, so a second modulo brings it into 0 to just under
    // one second.
    const int64_t fraction =
        ((m_ticks % TimeSpan::TICKS_PER_SECOND) + TimeSpan::TICKS_PER_SECOND) % TimeSpan::TICKS_PER_SECOND;
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        // A run of the same letter forms one field, and its length selects the width.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        const int width = run >= 2 ? 2 : 1;
        switch (ch) {
            case 'y':
                // Two letters give the year within its century, 2005 as "05"; one, three or four
                // letters give at least four digits.
                if (run == 2) AppendNumber(out, c.year % 100, 2);
                else AppendNumber(out, c.year, static_cast<int>(run < 4 ? 4 : run));
                break;
            case 'M': AppendNumber(out, c.month, width); break;
            case 'd': AppendNumber(out, c.day, width); break;
            case 'H': AppendNumber(out, Hour(), width); break;
            case 'm': AppendNumber(out, Minute(), width); break;
            case 's': AppendNumber(out, Second(), width); break;
            case 'f': {
                const size_t digits = run > 7 ? 7 : run;
                int64_t scaled = fraction;
                // Drops the digits not asked for without rounding: 1234567 ticks with "fff" gives
                // 123. Padding keeps leading zeros, so 500000 ticks with "ff" gives "05".
                for (size_t k = digits; k < 7; ++k) scaled /= 10;
                AppendNumber(out, scaled, static_cast<int>(digits));
                break;
            }
            // Any other character, including separators, is copied as it stands; there is no
            // quoting or escaping.
            default: out.append(run, ch); break;
        }
        i += run;
    }
    return out;
}

}  // namespace eng
