#pragma once
// The prize wheels' tables and clocks, shared by the wheels' code and their drawings: the spin
// wheel's twelve segments, the daily wheel's six, which segment a final angle lands on, paying a
// prize into the store, the free-spin clock and the daily check.
//
// Angles are the wheel's final rotation z in degrees, taken into 0 <= z < 360. A segment is drawn
// where it pays: under the pointer at the top, a wheel turned by z shows its own angle 360 - z,
// counted anticlockwise from the top (see WheelAngleRange).
//
// Sections: [prizes] [spin wheel] [daily wheel] [clocks]
#include <array>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace game {

class GameProgress;

namespace rewards {

// ---- [prizes] -------------------------------------------------------------------------------------
enum class Prize { Nothing, Spins, Hints, Charges, Coins };

// Adds the prize to "spins_left", "hints_left", "battery_charger" or "total_coins_collected".
void Pay(GameProgress& gp, Prize prize, int amount);

// ---- [spin wheel] ---------------------------------------------------------------------------------
struct SpinSegment {
    int number;        // 1..13 (13: the wheel stopped exactly at 0)
    const char* glow;  // the glow dots' colour and the segment's paint; "" for 13
    Prize prize;
    int amount;
};
constexpr int SPIN_SEGMENTS = 12;
constexpr float SPIN_SEGMENT_DEGREES = 30.f;

// Segments 1..13 in order.
const std::array<SpinSegment, 13>& SpinTable();
// The angle taken into [0, 360).
float NormalizeAngle(float z);
// floor((360 - z) / 30 + 1) of the normalised angle: 1..12, and 13 for z = 0.
int SpinSegmentAt(float z);
const SpinSegment& SpinSegmentInfo(int segment);

// ---- [daily wheel] --------------------------------------------------------------------------------
struct DailySegment {
    float from, to;     // the range of z, both ends included
    int number;         // 1..6
    const char* paint;  // the segment's colour on the wheel
    Prize prize;
    int amount;
};
constexpr int DAILY_SEGMENTS = 6;
// In the order they are tested: a later range wins at a shared boundary.
const std::array<DailySegment, 6>& DailyTable();
int DailyRewardAt(float z);
const DailySegment& DailyInfo(int number);

// Where a range of final angles [zFrom, zTo] sits on the wheel itself: the wheel's own angles,
// anticlockwise from the top, that the pointer meets for them ({360 - zTo, 360 - zFrom}).
struct WheelArc {
    float from, to;
};
WheelArc WheelAngleRange(float zFrom, float zTo);
// The arc of spin segment 1..12 on the wheel: {30 (k - 1), 30 k}.
WheelArc SpinSegmentArc(int segment);

// ---- [clocks] -------------------------------------------------------------------------------------
constexpr double NEXT_SPIN_INTERVAL = 1800.0;  // seconds
// The daily wheel keeps its own stored moment (the local date of the last daily reward paid).
constexpr const char* KEY_DAILY_REWARD_DATE = "daily_reward_date";

// Seconds until the free spin, from the moment the wait started: 1800 at the start, 0 when due.
// A clock set back before `since` waits the whole interval again rather than paying.
double SecondsToNextSpin(const eng::DateTime& since, const eng::DateTime& now);
bool FreeSpinDue(const eng::DateTime& since, const eng::DateTime& now);
// `heading` + "\n" + "hh : mm: ss" of the seconds left.
std::string TimeLeftText(double secondsLeft, const std::string& heading);

// The stored date of the last daily reward, if any.
std::optional<eng::DateTime> LastDailyReward(const GameProgress& gp);
// True when no daily reward was paid on `now`'s calendar day or later: once per calendar day, and
// never again while the clock reads a day before the one stored.
bool DailyRewardDue(const GameProgress& gp, const eng::DateTime& now);
// Stores `now`'s calendar day as the day of the last daily reward and flushes the store.
void MarkDailyRewardPaid(GameProgress& gp, const eng::DateTime& now);

}  // namespace rewards
}  // namespace game
