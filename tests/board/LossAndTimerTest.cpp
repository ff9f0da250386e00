// The string's length watch, the continue offer with its snapshot, the clock, the charger.
#include "board/Battery.h"
#include "board/Charge.h"
#include "progress/GameProgress.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

// A 9x6 board: red on bead N0 at (1,1) that it never releases; the red battery at place 0 above
// columns 1-3 pushes red one row down per tap, so the red end segment grows by 2 each tap.
const char* kLongString =
    "GRID_TYPE,2,\r\nCHARGE,1,1,1,\r\nCHARGE,2,9,6,\r\nBATTERY_COLORS,1,2,1,2,1,2,1,2,1,2,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,5,5,\r\nNODE,1,1,9,9,9,9,\r\nNODE,5,5,5,5,5,5,\r\n"
    "NODE,9,6,1,1,1,1,\r\n";

TEST_F(BoardTest, TheEndSegmentVibratesAboveEightAndBreaksAboveTen) {
    auto s = Open("20_1", kLongString);
    game::Charge* red = s->game()->m_listCharge[0];
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(s->Tap(0));  // 8 units
    s->Settle();
    s->Step(3);
    EXPECT_EQ(s->Result().red, Cell(5, 1));
    EXPECT_FALSE(red->m_vibrating);
    ASSERT_TRUE(s->Tap(0));  // exactly 10: vibrates, holds
    s->Settle();
    s->Step(3);
    EXPECT_TRUE(red->m_vibrating);
    EXPECT_FALSE(s->Result().continueOffer);
    ASSERT_TRUE(s->Tap(0));  // beyond 10: breaks mid-move
    s->Settle();
    s->Step(3);
    auto r = s->Result();
    EXPECT_TRUE(r.continueOffer);
    ASSERT_TRUE(r.enemy.has_value());
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::STRING);
    EXPECT_EQ(r.chargeDied, 1);
    EXPECT_EQ(r.state, "PLAYING");  // suspended until the player answers
}

TEST_F(BoardTest, ContinuingRestoresThePositionBeforeTheFatalTap) {
    auto s = Open("20_1", kLongString);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(s->Tap(0));
    s->StepSeconds(0.5f);
    ASSERT_TRUE(s->Result().continueOffer);
    s->AnswerContinue(true);
    s->StepSeconds(1.f);
    auto r = s->Result();
    EXPECT_FALSE(r.continueOffer);
    EXPECT_EQ(r.state, "PLAYING");
    EXPECT_EQ(r.red, Cell(6, 1));
    EXPECT_EQ(r.chain, (std::vector<rules::Cell>{Cell(1, 1), Cell(5, 5), Cell(9, 6)}));
    EXPECT_FLOAT_EQ(s->game()->m_listCharge[0]->object()->position().y, s->game()->GetPosFromRowCol(6, 1).y);
    // The board plays on.
    ASSERT_TRUE(s->Tap(1));
    s->Settle();
    EXPECT_EQ(s->Result().state, "PLAYING");
}

TEST_F(BoardTest, DecliningEndsTheMatchWithTheLostScoreboard) {
    auto s = Open("20_1", kLongString);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(s->Tap(0));
    s->StepSeconds(0.5f);
    s->AnswerContinue(false);
    s->Step(1);
    auto r = s->Result();
    EXPECT_EQ(r.state, "LOST");
    EXPECT_FALSE(r.continueOffer);
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::STRING);
}

TEST_F(BoardTest, TheClockEndsATimedLevelWithoutAnOffer) {
    auto s = Open("10_2", kLongString, /*objective=*/3);
    EXPECT_EQ(s->game()->m_timeLeft, 45);
    s->StepSeconds(44.5f);
    EXPECT_EQ(s->Result().state, "PLAYING");
    s->StepSeconds(1.f);
    auto r = s->Result();
    EXPECT_EQ(r.state, "LOST");
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::TIMER);
    EXPECT_EQ(r.chargeDied, -1);
    EXPECT_FALSE(r.continueOffer);
}

TEST_F(BoardTest, ASecondOfTheClockAlreadyRunningWhenTheOfferOpensStillCounts) {
    auto s = Open("1_2", kLongString, /*objective=*/3);  // 30 s
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(s->Tap(0, 0.f));
    // Wait for the last second, then make the fatal tap: the string breaks inside that second.
    while (s->game()->m_timeLeft > 1) s->Step();
    s->Step(20);
    ASSERT_TRUE(s->Tap(0, 0.f));
    s->StepSeconds(0.25f);
    ASSERT_TRUE(s->Result().continueOffer || s->Result().state == "LOST");
    s->StepSeconds(1.f);
    auto r = s->Result();
    EXPECT_EQ(r.state, "LOST");
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::TIMER);
    EXPECT_FALSE(r.continueOffer);
}

TEST_F(BoardTest, TheChargerRefillsABatteryFromTheStock) {
    std::string text = kLongString;
    text.replace(text.find("BATTERY_VOLTS,-1,"), 17, "BATTERY_VOLTS,1,");
    auto s = Open("20_1", text);
    ASSERT_TRUE(s->Tap(0));
    s->Settle();
    EXPECT_EQ(s->Result().volts[0], 0);
    auto* gp = game::GameProgress::Find();
    ASSERT_NE(gp, nullptr);
    int stock = gp->GetBatteryCharger();
    ASSERT_GT(stock, 0);
    // Press the charger, drag the spark onto battery 0 and let go there.
    s->game()->OnChargerBtnClick();
    EXPECT_EQ(s->game()->m_gameState, game::Game::GameState::CHARGING);
    eng::Vec2 at;
    ASSERT_TRUE(game::BatteryScreenPosition(0, at));
    s->runner().QueueTap(at);
    s->Step(3);
    EXPECT_EQ(s->game()->m_gameState, game::Game::GameState::PLAYING);
    EXPECT_EQ(gp->GetBatteryCharger(), stock - 1);
    s->StepSeconds(0.5f);
    EXPECT_EQ(s->Result().volts[0], 6);
    EXPECT_EQ(gp->GetBatteryChargedOnce(), 1);
    // A full battery takes no charge.
    s->game()->OnChargerBtnClick();
    s->runner().QueueTap(at);
    s->Step(3);
    EXPECT_EQ(gp->GetBatteryCharger(), stock - 1);
}

}  // namespace
