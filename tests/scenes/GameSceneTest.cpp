// The game scene as the scenes put it together: the board with every element family, the in-game
// menu listening to it, and a match setup that reaches the board.
#include "board/BoardEvents.h"
#include "board/Game.h"
#include "elements/Blockers.h"
#include "elements/Collectables.h"
#include "elements/Conductors.h"
#include "elements/Insulators.h"
#include "elements/LoneCharges.h"
#include "elements/Semiconductors.h"
#include "engine/core/World.h"
#include "guidance/HintsOnBoard.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

class GameSceneTest : public BoardTest {};

TEST_F(GameSceneTest, TheBoardHasEveryFamilyAndTellsTheMenu) {
    auto s = Open("20_2",
                  "GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,3,5,\nBATTERY_COLORS,1,1,2,2,1,1,2,2,\n"
                  "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,4,\nNODE,3,4,3,4,3,4,\n"
                  "CONDUCTOR_SINGLE,1,1,\nINSULATOR_STATIC,6,6,\nBLOCKER_4,5,1,\nCOLLECTABLE_COLORED,1,6,1,100,\n");
    game::Game* g = s->game();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->Family<game::Conductors>(), nullptr);
    EXPECT_NE(g->Family<game::Semiconductors>(), nullptr);
    EXPECT_NE(g->Family<game::Insulators>(), nullptr);
    EXPECT_NE(g->Family<game::LoneCharges>(), nullptr);
    EXPECT_NE(g->Family<game::Collectables>(), nullptr);
    EXPECT_NE(g->Family<game::Blockers>(), nullptr);
    EXPECT_NE(g->Family<game::HintsOnBoard>(), nullptr);
    // Each record went to its family.
    EXPECT_EQ(game::Conductors::Of(*g).m_listConductors.size(), 1u);
    EXPECT_EQ(game::Insulators::Of(*g).m_listInsulators.size(), 1u);
    EXPECT_EQ(game::Blockers::Of(*g).m_listBlockers.size(), 1u);
    EXPECT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 1u);
    // The menu hears the board.
    auto* menuObject = eng::World::Get().Find(game::MenuIngame::OBJECT_NAME);
    ASSERT_NE(menuObject, nullptr);
    EXPECT_EQ(g->m_events, static_cast<game::BoardEvents*>(menuObject->GetComponent<game::MenuIngame>()));
    // The setup's numbers reach the board and the progress store.
    EXPECT_EQ(g->m_setup.levelNumber, 20);
    EXPECT_EQ(g->m_setup.objective, 2);
    EXPECT_EQ(game::Game::CurrentLocation(), 2);
    s->StepSeconds(0.1f);
    EXPECT_EQ(game::GameProgress::Find()->GetLevelPlaying(), 20);
}

}  // namespace
