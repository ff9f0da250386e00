/*
 * Checks calendar arithmetic, formatting, time spans, zone conversion and the stored binary form
 * of date-times against fixed values. The calendar and span tests work on plain tick counts and
 * use no zone, while tests that depend on local time run in a fixture that switches the
 * process-wide TZ variable and puts it back afterwards. Within those, a test picks a zone, builds
 * a local time, turns it into a binary number or its decimal text, and reads it back in the same
 * or another zone. The last test swaps the clock itself, so that the current time is a known
 * number.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

// Zones written as POSIX rules, so the tests do not depend on the installed zone database.
constexpr const char* kUtc = "UTC0";
// POSIX offsets count westward, so -1 means one hour east of Greenwich. Summer time runs from the
// last Sunday in March to the last Sunday in October, when it ends at 03:00 local time.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kIndia = "IST-5:30";
constexpr const char* kKiribati = "LINT-14";

// A tick is 100 ns, counted from 0001-01-01: 730119 days * 86400 s * 10,000,000 gives this number.
constexpr int64_t kTicks2000 = 630822816000000000;  // 2000-01-01 00:00
constexpr uint64_t kLocalMark = uint64_t{1} << 63;

// TZ and the test clock belong to the whole process, so a test that changes either must use this
// fixture or it would affect the tests that run after it.
class InZone : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) m_saved = tz;
    }
    void TearDown() override {
        // An unset TZ and an empty one are different states, hence the optional: a variable that
        // was absent is removed again rather than set to an empty text.
        if (m_saved) setenv("TZ", m_saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        // The clock installed by a test may hold a reference to one of its locals, so it must not
        // outlive the test.
        DateTime::SetClockForTests(nullptr);
    }
    // Changing the variable alone is not enough: tzset makes the C library read the new rule
    // before the next conversion.
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> m_saved;
};

TEST(DateTimeCalendar, TicksMatchTheCalendar) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
        int dayOfWeek;
        const char* text;
    };
    // The rows sit on the edges of the calendar: tick zero, dates before 1970, the day after
    // February in the non-leap years 1900 and 2100, and the leap day of 2000, which is 31 + 28 =
    // 59 days after 1 January. The last row is the start of the final second, 9999999 ticks below
    // the maximum. Days of the week count from Sunday = 0.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, "0001-01-01 00:00:00"},
        {1970, 1, 1, 0, 0, 0, DateTime::UNIX_EPOCH_TICKS, 4, "1970-01-01 00:00:00"},
        {2000, 1, 1, 0, 0, 0, kTicks2000, 6, "2000-01-01 00:00:00"},
        {2000, 2, 29, 12, 0, 0, kTicks2000 + (59 * 24 + 12) * TimeSpan::TICKS_PER_HOUR, 2, "2000-02-29 12:00:00"},
        {1900, 3, 1, 0, 0, 0, 599317056000000000, 4, "1900-03-01 00:00:00"},
        {1969, 7, 20, 20, 17, 40, 621214138600000000, 0, "1969-07-20 20:17:40"},
        {2100, 3, 1, 0, 0, 0, 662431392000000000, 1, "2100-03-01 00:00:00"},
        {9999, 12, 31, 23, 59, 59, DateTime::MAX_TICKS - 9999999, 5, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Ticks(), c.ticks);
        EXPECT_EQ(t.Kind(), DateTimeKind::Local);
        // Going back from the bare ticks checks the reverse calculation on its own, without
        // reusing the fields given to the first constructor.
        const DateTime back(c.ticks, DateTimeKind::Unspecified);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.ToString(), c.text);
    }
}

TEST(DateTimeCalendar, FieldsOutOfRangeCarryOver) {
    EXPECT_EQ(DateTime(2023, 13, 1).ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(DateTime(2024, 3, 0).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(DateTime(2023, 0, 31).ToString(), "2022-12-31 00:00:00");
    // Carries run upwards from the seconds: 61 s is 1 min 1 s, 62 min is 1 h 2 min, and 26 h is
    // the next day at 02:00.
    EXPECT_EQ(DateTime(2024, 1, 1, 25, 61, 61).ToString(), "2024-01-02 02:02:01");
}

TEST(DateTimeCalendar, AddingCrossesDaysMonthsAndLeapYears) {
    const DateTime t(2100, 2, 28, 23, 59, 30);  // 2100 is no leap year
    EXPECT_EQ(t.AddSeconds(30).ToString(), "2100-03-01 00:00:00");
    EXPECT_EQ(t.AddDays(1).ToString(), "2100-03-01 23:59:30");
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 0, 0).AddSeconds(3600).ToString(), "1970-01-01 00:00:00");
    // No 29 February lies between the two dates, so 365 days is exactly one year here.
    EXPECT_EQ(t.AddDays(-365).ToString(), "2099-02-28 23:59:30");
    EXPECT_EQ(t.AddSeconds(0.25).ToString("ss.fff"), "30.250");
    EXPECT_EQ(t.AddDays(0.5).ToString("yyyy-MM-dd HH:mm"), "2100-03-01 11:59");
    EXPECT_EQ(t.AddSeconds(1).Kind(), DateTimeKind::Local);
}

TEST(DateTimeCalendar, FormatLetters) {
    // 1234567 ticks are 0.1234567 s, which gives each of the seven f places a different digit.
    const DateTime t = DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1234567);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 07:08:09");
    EXPECT_EQ(t.ToString("d/M/yy H:m:s"), "5/3/24 7:8:9");
    EXPECT_EQ(t.ToString("HH:mm:ss.fffffff"), "07:08:09.1234567");
    EXPECT_EQ(t.ToString("[dd] T"), "[05] T");
}

TEST(TimeSpanTest, TotalsAndComponents) {
    const DateTime a(2024, 1, 30, 22, 0, 0);
    // The arguments are days, hours, minutes and seconds: 86400 + 7200 + 180 + 4 = 93784 s, the
    // total expected below.
    const DateTime b = a + TimeSpan(1, 2, 3, 4);
    const TimeSpan d = b - a;
    EXPECT_EQ(d.Days(), 1);
    EXPECT_EQ(d.Hours(), 2);
    EXPECT_EQ(d.Minutes(), 3);
    EXPECT_EQ(d.Seconds(), 4);
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 93784.0);
    EXPECT_DOUBLE_EQ(d.TotalMinutes(), 93784.0 / 60);
    EXPECT_DOUBLE_EQ(d.TotalHours(), 93784.0 / 3600);
    EXPECT_DOUBLE_EQ(d.TotalDays(), 93784.0 / 86400);
    EXPECT_EQ(b.ToString(), "2024-02-01 00:03:04");

    const TimeSpan back = a - b;  // earlier minus later: every part negative
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Minutes(), -3);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -93784.0);

    // 90 minutes: the minutes part is 30, the total 90.
    const TimeSpan ninety = TimeSpan::FromMinutes(90);
    EXPECT_EQ(ninety.Minutes(), 30);
    EXPECT_EQ(ninety.Hours(), 1);
    EXPECT_DOUBLE_EQ(ninety.TotalMinutes(), 90.0);
    // Components leave out what the larger units already hold: 1.5 s has 500 in its milliseconds
    // part, not 1500.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Milliseconds(), 500);
    EXPECT_LT(a, b);
    EXPECT_EQ(a, b - TimeSpan(1, 2, 3, 4));
}

TEST_F(InZone, BinaryFormOfALocalTimeHoldsUniversalTicksAndTheLocalMark) {
    Zone(kUtc);
    EXPECT_EQ(static_cast<uint64_t>(DateTime(2000, 1, 1).ToBinary()), kLocalMark | kTicks2000);
    Zone(kBerlin);  // one hour east in winter, two in summer
    EXPECT_EQ(static_cast<uint64_t>(DateTime(2000, 1, 1).ToBinary()),
              kLocalMark | (kTicks2000 - TimeSpan::TICKS_PER_HOUR));
    // 02:00 in Berlin summer time is 00:00 universal. The right-hand side uses Ticks(), which are
    // the calendar reading without any zone shift, so they can stand for that universal midnight.
    EXPECT_EQ(static_cast<uint64_t>(DateTime(2000, 7, 1, 2, 0, 0).ToBinary()),
              kLocalMark | static_cast<uint64_t>(DateTime(2000, 7, 1).Ticks()));
    Zone(kNewYork);
    EXPECT_EQ(static_cast<uint64_t>(DateTime(1999, 12, 31, 19, 0, 0).ToBinary()), kLocalMark | kTicks2000);

    // The two top bits carry the kind.
    EXPECT_EQ(static_cast<uint64_t>(DateTime(kTicks2000, DateTimeKind::Utc).ToBinary()) >> 62, 1u);
    // Local is binary 10, so bit 63 is set and the signed value is negative; universal is 01 and
    // unspecified 00, which is why the latter equals its plain ticks.
    EXPECT_EQ(static_cast<uint64_t>(DateTime(kTicks2000, DateTimeKind::Local).ToBinary()) >> 62, 2u);
    EXPECT_EQ(DateTime(kTicks2000, DateTimeKind::Unspecified).ToBinary(), kTicks2000);
    EXPECT_EQ(DateTime::FromBinary(DateTime(kTicks2000, DateTimeKind::Utc).ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(kTicks2000).Kind(), DateTimeKind::Unspecified);
}

TEST_F(InZone, LocalTimesRoundTripThroughBinaryAndText) {
    const DateTime moments[] = {
        DateTime(1, 1, 1, 0, 0, 0),  // east of Greenwich its instant lies before year 1
        DateTime(1, 1, 1, 12, 30, 0),
        DateTime(1899, 12, 31, 23, 59, 59),
        DateTime(1969, 7, 20, 20, 17, 40),
        DateTime(1970, 1, 1),
        DateTime(2024, 2, 29, 13, 14, 15).AddTicks(1234567),
        DateTime(2024, 11, 3, 1, 30, 0),  // New York sees this hour twice
        DateTime(2100, 12, 31, 23, 59, 59),
        DateTime(9999, 12, 31, 0, 0, 0),
    };
    // The zones cover a zero offset, summer time on both sides of Greenwich, a half-hour offset
    // and one of 14 hours, which pushes the earliest moment furthest below year 1.
    for (const char* zone : {kUtc, kBerlin, kNewYork, kIndia, kKiribati}) {
        Zone(zone);
        for (const DateTime& t : moments) {
            SCOPED_TRACE(std::string(zone) + " " + t.ToString());
            const DateTime back = DateTime::FromBinary(t.ToBinary());
            // For the repeated hour in New York either offset would do, as long as writing and
            // reading choose the same one; otherwise the result would be an hour off.
            EXPECT_EQ(back.Ticks(), t.Ticks());
            EXPECT_EQ(back.Kind(), DateTimeKind::Local);

            // The store keeps the decimal text.
            const std::string text = t.ToBinaryText();
            EXPECT_EQ(text, std::to_string(t.ToBinary()));
            const std::optional<DateTime> parsed = DateTime::FromBinaryText(text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->Ticks(), t.Ticks());
        }
    }
}

TEST_F(InZone, ReadingInAnotherZoneKeepsTheInstant) {
    Zone(kUtc);
    // The text holds the instant but not the zone it was written in. Noon universal therefore
    // reads as 14:00 at +2, 08:00 at -4 and 17:30 at +5:30.
    const std::string saved = DateTime(2024, 6, 1, 12, 0, 0).ToBinaryText();
    Zone(kBerlin);
    EXPECT_EQ(DateTime::FromBinaryText(saved)->ToString(), "2024-06-01 14:00:00");
    Zone(kNewYork);
    EXPECT_EQ(DateTime::FromBinaryText(saved)->ToString(), "2024-06-01 08:00:00");
    Zone(kIndia);
    EXPECT_EQ(DateTime::FromBinaryText(saved)->ToString(), "2024-06-01 17:30:00");
}

TEST_F(InZone, SkippedLocalHourMapsPastTheChange) {
    Zone(kNewYork);  // 2024-03-10 02:00 EST jumps to 03:00 EDT
    // 02:30 does not exist on this day. Taken at the winter offset of -5 h it is 07:30 universal,
    // which the summer offset of -4 h shows as 03:30.
    const DateTime skipped(2024, 3, 10, 2, 30, 0);
    EXPECT_EQ(DateTime::FromBinary(skipped.ToBinary()).ToString(), "2024-03-10 03:30:00");
    EXPECT_EQ(skipped.ToUniversalTime().ToString(), "2024-03-10 07:30:00");
}

TEST(DateTimeText, OnlyWholeDecimalIntegersParse) {
    // The long number is 2^63, one more than a signed 64-bit integer can hold; it must be refused
    // rather than wrapped or clamped.
    for (const char* bad : {"", "abc", "123x", " 123", "123 ", "+5", "9223372036854775808", "1e9", "0x10"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(bad).has_value()) << '"' << bad << '"';
    }
    EXPECT_TRUE(DateTime::FromBinaryText("-9223372036854775808").has_value());
    // This value has no kind bits, so it is read as unspecified and its ticks do not depend on the
    // machine's zone. That is why this test can do without the fixture.
    EXPECT_EQ(DateTime::FromBinaryText("630822816000000000")->Ticks(), kTicks2000);
}

TEST_F(InZone, NowFollowsTheReplaceableClockInLocalTime) {
    int64_t utc = kTicks2000;
    // The capture is by reference, so raising utc later moves the clock on without installing it
    // again.
    DateTime::SetClockForTests([&utc] { return utc; });
    Zone(kBerlin);
    EXPECT_EQ(DateTime::Now().ToString(), "2000-01-01 01:00:00");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), kTicks2000);

    // The spin-wheel pattern: store now, read it back later, subtract from a later now.
    const std::string stored = DateTime::Now().ToBinaryText();
    utc += TimeSpan(0, 0, 31, 5).Ticks();
    // Both readings are local with the same winter offset, 01:00:00 and 01:31:05, so the offset
    // cancels out and the 31 min 5 s remain.
    const TimeSpan waited = DateTime::Now() - *DateTime::FromBinaryText(stored);
    EXPECT_EQ(waited.Minutes(), 31);
    EXPECT_EQ(waited.Seconds(), 5);

    // Passing null brings the system clock back. Its value cannot be known in advance, so only a
    // wide span of years is checked.
    DateTime::SetClockForTests(nullptr);
    const DateTime real = DateTime::UtcNow();
    EXPECT_GE(real.Year(), 2024);
    EXPECT_LT(real.Year(), 2200);
}

}  // namespace
