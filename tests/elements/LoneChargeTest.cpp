// Lone charges on the real board: the other colour pulled to its death, the own colour pushed one
// cell further (along the edge when the step leaves the grid), and a battery move onto a lone
// charge of the charge's own colour refused.
#include "board/Charge.h"
#include "tests/elements/InsulatorLoneChargeFixture.h"

using namespace fieldtest;
using boardtest::Cell;

namespace {

TEST_F(FieldElementBoardTest, ALoneChargePullsTheOtherColourOntoItselfAndTheLevelIsLost) {
    // Level 20: the lowered 6x6 board, where the lone charge must sit exactly on its cell.
    auto s = Open("20_1", Level({4, 5}, {6, 2}, "LONE_CHARGE_STATIC,4,2,1,1\n"));
    s->StepSeconds(2.5f);
    EXPECT_FALSE(s->Result().continueOffer);  // 4 units away: outside the field
    ASSERT_TRUE(s->Tap(kBlueBottomLeft));     // blue heads for (5,2), inside the field
    s->Settle();
    s->StepSeconds(0.5f);
    auto r = s->Result();
    ASSERT_TRUE(r.continueOffer);
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::LONE_CHARGE);
    EXPECT_EQ(r.chargeDied, 2);
    EXPECT_EQ(r.blue, Cell(4, 2));
}

TEST_F(FieldElementBoardTest, ALoneChargePushesItsOwnColourOneCellFurther) {
    struct Case {
        const char* what;
        rules::Cell red, blue;
        std::string lone;
        int battery;
        rules::Cell landed;
    } cases[] = {
        {"heading diagonally next to a field of reach 3.75: one cell further diagonally",
         {5, 5},
         {2, 5},
         "LONE_CHARGE_STATIC,3,3,2,1.5\n",
         kRedLeftTop,
         {1, 5}},
        {"heading for the edge cell above it: nudged along the edge past it",
         {4, 4},
         {1, 2},
         "LONE_CHARGE_STATIC,2,3,2,1\n",
         kRedRightTop,
         {1, 4}},
    };
    for (const Case& c : cases) {
        auto s = Open("20_1", Level(c.red, c.blue, c.lone));
        s->StepSeconds(2.5f);
        ASSERT_EQ(s->Result().blue, c.blue) << c.what;
        ASSERT_TRUE(s->Tap(c.battery)) << c.what;
        s->Settle();
        s->StepSeconds(1.f);
        auto r = s->Result();
        EXPECT_EQ(r.blue, c.landed) << c.what;
        EXPECT_FALSE(r.continueOffer) << c.what;
    }
}

TEST_F(FieldElementBoardTest, ABatteryMoveOntoALoneChargeOfTheSameColourIsRefused) {
    // A weak field (reach 1.75) leaves the blue charge resting next to it alone.
    auto s = Open("20_1", Level({5, 4}, {3, 4}, "LONE_CHARGE_STATIC,3,3,2,0.5\n"));
    s->StepSeconds(2.5f);
    ASSERT_TRUE(s->Tap(kRedLeftTop));  // pulls blue left, onto the lone charge
    s->Settle();
    s->StepSeconds(0.5f);
    auto r = s->Result();
    EXPECT_EQ(r.blue, Cell(3, 4));
    EXPECT_FALSE(r.continueOffer);
}

}  // namespace
