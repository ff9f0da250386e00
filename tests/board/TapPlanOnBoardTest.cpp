// The board plays the rules' plan of a tap: what the plan decided stands whatever happens on screen
// meanwhile, and a loss on the way ends what the movement would have done next.
#include "board/Battery.h"
#include "board/Game.h"
#include "rules/Match.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

// Red at (3, 1) is carried by a bender from (3, 2) up to (1, 2) and across onto the bulb at (1, 1),
// where blue waits with the chain at the bulb bead: battery 4 wins in one tap.
const char* kBenderOntoTheBulb =
    "GRID_TYPE,1,\nCHARGE,1,3,1,\nCHARGE,2,1,1,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,1,1,\nNODE,1,1,1,1,1,1,\nCONDUCTOR_BENDER,3,2,1,2,1,1,0,\n";

class TapPlanOnBoardTest : public BoardTest {};

TEST_F(TapPlanOnBoardTest, AWinStandsWhenTheChargerIsTakenUpDuringTheWinningMove) {
    auto s = Open("3_1", kBenderOntoTheBulb);
    game::Game* g = s->game();
    s->StepSeconds(2.5f);
    ASSERT_TRUE(g->ReadyForTap());
    g->OnClickBattery(g->m_listBattery[4]->object());
    s->StepSeconds(0.2f);
    g->OnChargerBtnClick();
    ASSERT_EQ(g->m_gameState, game::Game::GameState::CHARGING) << "the charger spark is out while red travels";
    s->StepSeconds(1.f);
    EXPECT_EQ(g->m_gameState, game::Game::GameState::WON);
}

TEST_F(TapPlanOnBoardTest, ALossOnTheWayEndsTheMovementsConsequences) {
    struct Case {
        const char* what;
        std::string extra;
        rules::ScoreBoard_Enemy enemy;
        rules::Cell red;  // where red is left: the travel never lands
    } cases[] = {
        {"an insulator beside the bender's path",
         "INSULATOR_STATIC,2,2,\n",
         rules::ScoreBoard_Enemy::INSULATOR,
         {3, 1}},
        {"the string past five cells at the bend", "NODE,3,6,3,6,3,6,\n", rules::ScoreBoard_Enemy::STRING, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kBenderOntoTheBulb;
        if (c.enemy == rules::ScoreBoard_Enemy::STRING) {
            // Red's first bead far below: the climb to (1, 2) stretches its segment too far (at the
            // start it is 8.5 units long, within the string's reach).
            text =
                "GRID_TYPE,1,\nCHARGE,1,3,1,\nCHARGE,2,1,1,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
                "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,1,1,\nNODE,6,4,6,4,6,4,\nNODE,1,1,1,1,1,1,\n"
                "CONDUCTOR_BENDER,3,2,1,2,1,1,0,\n";
        } else {
            text += c.extra;
        }
        auto s = Open("3_1", text);
        ASSERT_TRUE(s->Tap(4));
        s->StepSeconds(2.f);
        const game::SimulationResult r = s->Result();
        ASSERT_TRUE(r.continueOffer);
        EXPECT_EQ(*r.enemy, c.enemy);
        EXPECT_EQ(r.state, "PLAYING") << "no win while the continue is offered";
        EXPECT_EQ(r.red, c.red);

        // The model says the same.
        const rules::LevelResult read = rules::ParseLevelText(text, "case");
        rules::Match model(rules::BuildBoard(read.level), {});
        model.Play({4});
        EXPECT_TRUE(model.ContinueOffer());
        EXPECT_EQ(model.LastLoss()->enemy, c.enemy);
        EXPECT_EQ(model.Board().charges[rules::RED_CHARGE].cell, c.red);
    }
}

}  // namespace
