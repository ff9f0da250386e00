// The prize wheels' tables, the free-spin clock and the daily check, and the store's items: which
// segment a final angle pays, the time-left text, the clock set back or forward, once per calendar
// day, items opened by "levels_unlocked" and worn by both charges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/World.h"
#include "engine/time/DateTime.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "progress/StoreItems.h"

namespace {

using game::GameProgress;
namespace rewards = game::rewards;
namespace store = game::store;
using Prize = rewards::Prize;

// The segments are 30 degrees wide and count down as z grows. With z brought into 0 to 360, the
// number is 13 minus z / 30 rounded up, so an upper edge belongs to its segment: 30 gives 12,
// 30.01 gives 11 and 180 gives 7. An exact whole turn (0, 360, 720) gives 13. Angles outside the
// turn wrap first: -30 is 330 and gives 2, and 390 is 30 and gives 12.
TEST(SpinWheel, TheSegmentComesFromTheFinalAngle) {
    struct Case {
        float z;
        int segment;
    };
    const Case cases[] = {
        {0.f, 13},    {0.01f, 12}, {30.f, 12},  {30.01f, 11}, {60.f, 11}, {180.f, 7},  {329.99f, 2}, {330.f, 2},
        {330.01f, 1}, {359.9f, 1}, {360.f, 13}, {-30.f, 2},   {-29.f, 1}, {-0.01f, 1}, {720.f, 13},  {390.f, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(rewards::SpinSegmentAt(c.z), c.segment) << "z = " << c.z;
}

// Segment 13, the exact whole turn, has no glow and pays zero spins, so landing there is worth
// nothing although its prize is Spins and not Nothing. The number field must equal the index used
// for the lookup, which catches a row inserted or moved in the table.
TEST(SpinWheel, EachSegmentPaysItsPrize) {
    struct Case {
        int segment;
        const char* glow;
        Prize prize;
        int amount;
    };
    const Case cases[] = {
        {1, "blue", Prize::Spins, 1},     {2, "blue", Prize::Hints, 1},   {3, "green", Prize::Charges, 1},
        {4, "blue", Prize::Nothing, 0},   {5, "red", Prize::Charges, 1},  {6, "green", Prize::Spins, 1},
        {7, "yellow", Prize::Nothing, 0}, {8, "red", Prize::Charges, 1},  {9, "yellow", Prize::Hints, 1},
        {10, "blue", Prize::Nothing, 0},  {11, "green", Prize::Spins, 2}, {12, "violet", Prize::Nothing, 0},
        {13, "", Prize::Spins, 0},
    };
    for (const Case& c : cases) {
        const rewards::SpinSegment& s = rewards::SpinSegmentInfo(c.segment);
        EXPECT_EQ(s.number, c.segment);
        EXPECT_STREQ(s.glow, c.glow) << c.segment;
        EXPECT_EQ(s.prize, c.prize) << c.segment;
        EXPECT_EQ(s.amount, c.amount) << c.segment;
    }
}

TEST(SpinWheel, EverySegmentsArcHoldsTheAnglesItPaysFor) {
    // The pointer meets the wheel's own angle 360 - z: segment k's arc must hold it for every z it pays.
    for (float z = 0.25f; z < 360.f; z += 0.5f) {
        const int k = rewards::SpinSegmentAt(z);
        const rewards::WheelArc arc = rewards::SpinSegmentArc(k);
        EXPECT_GT(360.f - z, arc.from) << z;
        EXPECT_LT(360.f - z, arc.to) << z;
    }
}

// At 30 the wheel still pays reward 6, and 30.5 already pays 5. Unlike on the spin wheel, 0 is no
// special case: it shares reward 6 with 15, and 360 wraps round to it. The rewards count down as
// the angle grows.
TEST(DailyWheel, ALaterRangeWinsAtASharedBoundary) {
    struct Case {
        float z;
        int reward;
    };
    const Case cases[] = {{0.f, 6},   {15.f, 6},  {30.f, 6},  {30.5f, 5}, {90.f, 5},  {120.f, 4}, {180.f, 4},
                          {195.f, 3}, {210.f, 3}, {240.f, 2}, {270.f, 2}, {300.f, 1}, {359.f, 1}, {360.f, 6}};
    for (const Case& c : cases) EXPECT_EQ(rewards::DailyRewardAt(c.z), c.reward) << "z = " << c.z;
    EXPECT_EQ(rewards::DailyInfo(1).prize, Prize::Coins);
    EXPECT_EQ(rewards::DailyInfo(1).amount, 10);
    EXPECT_EQ(rewards::DailyInfo(2).amount, 20);
    EXPECT_EQ(rewards::DailyInfo(3).prize, Prize::Hints);
    EXPECT_EQ(rewards::DailyInfo(6).prize, Prize::Hints);
}

// Fractions of a second are dropped, not rounded, so 1799.5 shows 29: 59. Negative time shows as
// zero, and hours are split off: 3725 is 1 hour, 2 minutes and 5 seconds. The uneven spaces around
// the colons are part of the expected text, which follows the label on a new line.
TEST(FreeSpinClock, TheTimeLeftTextCountsDownFromHalfAnHour) {
    struct Case {
        double left;
        const char* text;
    };
    const Case cases[] = {{1800, "00 : 30: 00"}, {1799.5, "00 : 29: 59"}, {61, "00 : 01: 01"},  {59.9, "00 : 00: 59"},
                          {0, "00 : 00: 00"},    {-5, "00 : 00: 00"},     {3725, "01 : 02: 05"}};
    for (const Case& c : cases)
        EXPECT_EQ(rewards::TimeLeftText(c.left, "Time to next spin"), std::string("Time to next spin\n") + c.text);
}

// The time left is 1800 minus the seconds passed, and it stays at 0 once the wait is over: 1
// second after the start leaves 1799, and three days later leaves 0.
TEST(FreeSpinClock, ASpinIsDueHalfAnHourAfterTheWaitStartedAndNeverBeforeIt) {
    const eng::DateTime since(2026, 3, 1, 12, 0, 0);
    struct Case {
        double secondsAfter;
        double left;
    };
    // A clock set back before the start waits the whole half hour again.
    const Case cases[] = {{0, 1800}, {1, 1799}, {1799, 1}, {1800, 0}, {86400 * 3, 0}, {-1, 1800}, {-86400, 1800}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rewards::SecondsToNextSpin(since, since.AddSeconds(c.secondsAfter)), c.left) << c.secondsAfter;
        // FreeSpinDue must agree with the time left in every row, so the wheel never offers a spin
        // while the text still counts down. The exact comparison with 0 works because these are
        // the literals from the table.
        EXPECT_EQ(rewards::FreeSpinDue(since, since.AddSeconds(c.secondsAfter)), c.left == 0) << c.secondsAfter;
    }
}

// Shared by the daily check and the store tests. The aliases give each group its own suite name on
// the same set-up, and each test starts from a new scene and new progress.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        gp = GameProgress::CreateForTests();
        ASSERT_NE(gp, nullptr);
    }
    void TearDown() override { eng::World::Reset(); }
    GameProgress* gp = nullptr;
};

using DailyCheck = ProgressTest;

// The check compares calendar dates, not a span of 24 hours: after a payment at 9:30 on 1 March,
// one second past midnight is already due, about fourteen and a half hours later. The date must
// also be later than the paid one, so 28 February is not due although it is a different day.
TEST_F(DailyCheck, OncePerCalendarDayAndNeverForAClockSetBack) {
    const eng::DateTime morning(2026, 3, 1, 9, 30, 0);
    EXPECT_TRUE(rewards::DailyRewardDue(*gp, morning)) << "never paid";
    // The loop below marks no further payment, so every row is judged against this one moment.
    rewards::MarkDailyRewardPaid(*gp, morning);
    struct Case {
        eng::DateTime now;
        bool due;
        const char* why;
    };
    const Case cases[] = {
        {eng::DateTime(2026, 3, 1, 9, 31, 0), false, "a minute later"},
        {eng::DateTime(2026, 3, 1, 23, 59, 59), false, "the same day"},
        {eng::DateTime(2026, 3, 2, 0, 0, 1), true, "the next day"},
        {eng::DateTime(2026, 3, 9, 12, 0, 0), true, "a week later"},
        {eng::DateTime(2026, 2, 28, 20, 0, 0), false, "the clock set back a day"},
        {eng::DateTime(2025, 3, 1, 9, 30, 0), false, "the clock set back a year"},
    };
    for (const Case& c : cases) EXPECT_EQ(rewards::DailyRewardDue(*gp, c.now), c.due) << c.why;
    // The daily wheel keeps its own day: the spin wheel's moment is left alone.
    const std::string spinMoment = gp->Store()->GetString(GameProgress::KEY_DATE_TIME);
    rewards::MarkDailyRewardPaid(*gp, eng::DateTime(2026, 3, 2, 8, 0, 0));
    EXPECT_EQ(gp->Store()->GetString(GameProgress::KEY_DATE_TIME), spinMoment);
}

TEST_F(DailyCheck, PrizesGoToTheirKeys) {
    // Starting counts are read first and compared as differences, so the test does not depend on
    // what new progress contains.
    const int spins = gp->GetSpinsLeft(), hints = gp->GetHintsLeft(), charges = gp->GetBatteryCharger(),
              coins = gp->GetTotalCoinsCollected();
    rewards::Pay(*gp, Prize::Spins, 2);
    rewards::Pay(*gp, Prize::Hints, 1);
    rewards::Pay(*gp, Prize::Charges, 1);
    rewards::Pay(*gp, Prize::Coins, 20);
    // Nothing is given an amount of 5 on purpose: the amount must be ignored. The counters are
    // compared after all five payments, so one that landed on the wrong counter would show as
    // well.
    rewards::Pay(*gp, Prize::Nothing, 5);
    EXPECT_EQ(gp->GetSpinsLeft(), spins + 2);
    EXPECT_EQ(gp->GetHintsLeft(), hints + 1);
    EXPECT_EQ(gp->GetBatteryCharger(), charges + 1);
    EXPECT_EQ(gp->GetTotalCoinsCollected(), coins + 20);
}

using StoreItems = ProgressTest;

// The levels column is the number of unlocked levels, and an item opens at exactly its own level:
// hairstyle 1 is closed at 3 and open at 4. Item 0 is open even at -1, where new progress starts.
// Indexes outside a slot's range, such as -1 and 10, are closed even with all 105 levels, so
// asking about them must not read past the table.
TEST_F(StoreItems, AnItemOpensAtItsLevel) {
    struct Case {
        store::Slot slot;
        int item, levels;
        bool open;
    };
    const Case cases[] = {
        {store::Slot::Hair, 0, -1, true},    {store::Slot::Hair, 1, 3, false},   {store::Slot::Hair, 1, 4, true},
        {store::Slot::Hair, 2, 11, false},   {store::Slot::Hair, 2, 12, true},   {store::Slot::Hair, 6, 52, true},
        {store::Slot::Hair, 7, 105, false},  {store::Slot::Eye, 1, 5, false},    {store::Slot::Eye, 6, 54, true},
        {store::Slot::Neck, 1, 10, true},    {store::Slot::Neck, 6, 55, false},  {store::Slot::Eye, 7, 105, false},
        {store::Slot::Neck, 10, 105, false}, {store::Slot::Eye, -1, 105, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::IsOpen(c.slot, c.item, c.levels), c.open)
            << static_cast<int>(c.slot) << " item " << c.item << " at " << c.levels;
    // Hairstyle 7 needs a level beyond the last one: the store offers no button for it.
    EXPECT_EQ(store::OfferedCount(store::Slot::Hair), 7);
    // Seven offered items are indexes 0 to 6, so the count includes the default item 0.
    EXPECT_EQ(store::OfferedCount(store::Slot::Eye), 7);
    EXPECT_EQ(store::OfferedCount(store::Slot::Neck), 7);
}

// Hairstyle 2 needs level 12. At 11, Wear returns false and both charges keep item 0; at 12 the
// same call succeeds. Wear takes no colour, so one call has to write both the red and the blue
// charge.
TEST_F(StoreItems, WearingDressesBothChargesAndALockedItemChangesNothing) {
    gp->SetLevelsUnlocked(11);
    EXPECT_FALSE(store::Wear(*gp, store::Slot::Hair, 2));
    EXPECT_EQ(gp->GetFemaleHair(), 0);
    EXPECT_EQ(gp->GetMaleHair(), 0);
    gp->SetLevelsUnlocked(12);
    EXPECT_TRUE(store::Wear(*gp, store::Slot::Hair, 2));
    EXPECT_TRUE(store::Wear(*gp, store::Slot::Eye, 1));
    EXPECT_TRUE(store::Wear(*gp, store::Slot::Neck, 1));
    for (bool red : {true, false}) {
        EXPECT_EQ(store::Worn(*gp, store::Slot::Hair, red), 2);
        EXPECT_EQ(store::Worn(*gp, store::Slot::Eye, red), 1);
        EXPECT_EQ(store::Worn(*gp, store::Slot::Neck, red), 1);
    }
    // The default look is item 0 in every slot, for both charges.
    store::RestoreDefaultLook(*gp);
    for (bool red : {true, false})
        for (store::Slot s : {store::Slot::Hair, store::Slot::Eye, store::Slot::Neck})
            EXPECT_EQ(store::Worn(*gp, s, red), 0);
    // The last argument picks the folder, Red for true and Blue for false. The Eye slot's pieces
    // lie under Specs, not under the slot's own name, so these paths have to match the asset
    // folders exactly.
    EXPECT_EQ(store::PiecePath(store::Slot::Eye, 3, false), "Charges/Blue/Specs/3");
    EXPECT_EQ(store::PiecePath(store::Slot::Neck, 1, true), "Charges/Red/Neck/1");
}

}  // namespace
