/*
 * Turns a wheel's final angle into a table entry and its prize, and keeps the clocks that decide
 * when a wheel may be used. Angles are normalised before lookup, and table lookups by number clamp
 * out-of-range input. The clocks take the current time as an argument, so their results depend
 * only on what is passed in and, for the daily wheel, on the stored date.
 */
#include "progress/Rewards.h"

#include <cmath>
#include <cstdio>

#include "progress/GameProgress.h"

namespace game::rewards {

void Pay(GameProgress& gp, Prize prize, int amount) {
    switch (prize) {
        case Prize::Nothing: break;
        case Prize::Spins: gp.AddSpinsLeftBy(amount); break;
        case Prize::Hints: gp.AddHintsLeftBy(amount); break;
        case Prize::Charges: gp.AddBatteryChargerBy(amount); break;
        case Prize::Coins: gp.AddTotalCoinsCollectedBy(amount); break;
    }
}

const std::array<SpinSegment, 13>& SpinTable() {
    static const std::array<SpinSegment, 13> table = {{
        {1, "blue", Prize::Spins, 1},
        {2, "blue", Prize::Hints, 1},
        {3, "green", Prize::Charges, 1},
        {4, "blue", Prize::Nothing, 0},
        {5, "red", Prize::Charges, 1},
        {6, "green", Prize::Spins, 1},
        {7, "yellow", Prize::Nothing, 0},
        {8, "red", Prize::Charges, 1},
        {9, "yellow", Prize::Hints, 1},
        {10, "blue", Prize::Nothing, 0},
        {11, "green", Prize::Spins, 2},
        {12, "violet", Prize::Nothing, 0},
        {13, "", Prize::Spins, 0},
    }};
    return table;
}

// fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become 330.
float NormalizeAngle(float z) {
    float a = std::fmod(z, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 360.f) a = 0.f;  // -1e-6 rounds up to 360
    return a;
}

int SpinSegmentAt(float z) {
    const float a = NormalizeAngle(z);
    // For z = 45, 315 / 30 + 1 = 11.5 gives segment 11. The edge z = 330 gives exactly 2, so a
    // boundary belongs to the segment whose range ends there.
    const int k = static_cast<int>(std::floor((360.f - a) / SPIN_SEGMENT_DEGREES + 1.f));
    return k < 1 ? 1 : k > 13 ? 13 : k;
}

const SpinSegment& SpinSegmentInfo(int segment) {
    const auto& t = SpinTable();
    return t[static_cast<size_t>(segment < 1 ? 0 : segment > 13 ? 12 : segment - 1)];
}

const std::array<DailySegment, 6>& DailyTable() {
    static const std::array<DailySegment, 6> table = {{
        {270, 360, 1, "yellow", Prize::Coins, 10},
        {210, 270, 2, "green", Prize::Coins, 20},
        {180, 210, 3, "violet", Prize::Hints, 1},
        {90, 180, 4, "yellow", Prize::Coins, 10},
        {30, 90, 5, "green", Prize::Coins, 20},
        {0, 30, 6, "violet", Prize::Hints, 1},
    }};
    return table;
}

int DailyRewardAt(float z) {
    const float a = NormalizeAngle(z);
    int reward = 6;
    // No early exit, because the last match must win: 90 fits segments 4 and 5 and yields 5.
    for (const DailySegment& s : DailyTable())
        if (a >= s.from && a <= s.to) reward = s.number;
    return reward;
}

const DailySegment& DailyInfo(int number) {
    const auto& t = DailyTable();
    return t[static_cast<size_t>(number < 1 ? 0 : number > 6 ? 5 : number - 1)];
}

// The ends swap because the wheel's own angle runs against z: 300 to 330 becomes 30 to 60.
WheelArc WheelAngleRange(float zFrom, float zTo) { return {360.f - zTo, 360.f - zFrom}; }

WheelArc SpinSegmentArc(int segment) {
    // Segment k pays for 360 - 30 k < z <= 390 - 30 k.
    return WheelAngleRange(360.f - SPIN_SEGMENT_DEGREES * segment, 390.f - SPIN_SEGMENT_DEGREES * segment);
}

double SecondsToNextSpin(const eng::DateTime& since, const eng::DateTime& now) {
    const double elapsed = (now - since).TotalSeconds();
    if (elapsed < 0) return NEXT_SPIN_INTERVAL;
    return elapsed >= NEXT_SPIN_INTERVAL ? 0.0 : NEXT_SPIN_INTERVAL - elapsed;
}

bool FreeSpinDue(const eng::DateTime& since, const eng::DateTime& now) { return SecondsToNextSpin(since, now) <= 0.0; }

// Fractions of a second are dropped, so 3725.9 reads "01 : 02: 05", and negative input reads as
// zero.
std::string TimeLeftText(double secondsLeft, const std::string& heading) {
    double r = secondsLeft < 0 ? 0 : secondsLeft;
    int h = static_cast<int>(std::floor(r / 3600.0));
    if (r / 3600.0 < 1) h = 0;
    r -= 3600.0 * h;
    int m = static_cast<int>(std::floor(r / 60.0));
    if (r / 60.0 < 1) m = 0;
    const int s = static_cast<int>(std::floor(std::fmod(r - 60.0 * m, 60.0)));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d : %02d: %02d", h, m, s);
    return heading + "\n" + buf;
}

// A missing store and a missing key look the same to callers: no reward paid yet.
std::optional<eng::DateTime> LastDailyReward(const GameProgress& gp) {
    if (!gp.Store() || !gp.Store()->HasKey(KEY_DAILY_REWARD_DATE)) return std::nullopt;
    return eng::DateTime::FromBinaryText(gp.Store()->GetString(KEY_DAILY_REWARD_DATE));
}

bool DailyRewardDue(const GameProgress& gp, const eng::DateTime& now) {
    const std::optional<eng::DateTime> last = LastDailyReward(gp);
    if (!last) return true;
    // Whole dates are compared, not 24 hours: a reward paid at 23:59 is due again two minutes
    // later.
    return now.Date() > last->Date();
}

void MarkDailyRewardPaid(GameProgress& gp, const eng::DateTime& now) {
    if (!gp.Store()) return;
    // The time of day is cut off before storing, so only the date is kept.
    gp.Store()->SetString(KEY_DAILY_REWARD_DATE, now.Date().ToBinaryText());
    gp.Save();
}

}  // namespace game::rewards
