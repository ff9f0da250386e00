// Battery taps on the real board: the push rule, bumps, volts, the string's release and pick-up.
#include "board/Battery.h"
#include "board/Charge.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

// Red at (3, rc) and blue at (3, bc), each on a bead that no step here releases, the bulb bead
// below them; the red battery at place 4 stands left of rows 1-3.
std::string RowLevel(int rc, int bc, int volts4 = -1) {
    return "GRID_TYPE,1,\r\nCHARGE,1,3," + std::to_string(rc) + ",\r\nCHARGE,2,3," + std::to_string(bc) +
           ",\r\nBATTERY_COLORS,2,1,1,2,1,2,2,1,\r\nBATTERY_VOLTS,-1,-1,-1,-1," + std::to_string(volts4) +
           ",-1,-1,-1,\r\nBULB,5,3,\r\nNODE,3," + std::to_string(rc) + ",1,1,1,1,\r\nNODE,5,3,5,3,5,3,\r\nNODE,3," +
           std::to_string(bc) + ",1,1,1,1,\r\n";
}

TEST_F(BoardTest, ARedBatteryPushesRedAwayAndPullsBlueIn) {
    struct Case {
        int redCol, blueCol, redAfter, blueAfter;
    } cases[] = {
        {2, 5, 3, 4},  // both inside the region, one cell each
        {1, 6, 2, 5},
    };
    for (const Case& c : cases) {
        auto s = Open("1_1", RowLevel(c.redCol, c.blueCol));
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        auto r = s->Result();
        EXPECT_EQ(r.red, Cell(3, c.redAfter)) << "red from column " << c.redCol;
        EXPECT_EQ(r.blue, Cell(3, c.blueAfter)) << "blue from column " << c.blueCol;
        EXPECT_EQ(r.tapsAccepted, 1);
    }
}

TEST_F(BoardTest, AStepOffTheBoardIsABumpAndStillSpendsTheVolt) {
    // A blue battery on the left (place 4) pushes blue right: blue in column 6 has nowhere to go,
    // while red is pulled left into column 1.
    std::string text = RowLevel(2, 6, 3);
    text.replace(text.find("BATTERY_COLORS,2,1,1,2,1,"), 25, "BATTERY_COLORS,2,1,1,2,2,");
    auto s = Open("1_1", text);
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    auto r = s->Result();
    EXPECT_EQ(r.blue, Cell(3, 6));
    EXPECT_EQ(r.red, Cell(3, 1));
    EXPECT_EQ(r.volts[4], 2);
}

TEST_F(BoardTest, ABatteryWithTwoVoltsActsTwiceThenDies) {
    auto s = Open("1_1", RowLevel(1, 6, 2));
    ASSERT_TRUE(s->Tap(4));
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    EXPECT_EQ(s->Result().red, Cell(3, 3));
    EXPECT_EQ(s->Result().volts[4], 0);
    ASSERT_TRUE(s->Tap(4));  // accepted as a tap, but nothing moves
    s->Settle();
    auto r = s->Result();
    EXPECT_EQ(r.red, Cell(3, 3));
    EXPECT_EQ(r.blue, Cell(3, 4));
    EXPECT_EQ(r.tapsAccepted, 3);
}

TEST_F(BoardTest, AReleasedBeadIsPickedUpAgainWithNewReleaseCells) {
    // Red stands on B (3,2) whose red release cell is (3,3); B's anchor C lies at (3,5).
    std::string text =
        "GRID_TYPE,1,\r\nCHARGE,1,3,2,\r\nCHARGE,2,6,6,\r\nBATTERY_COLORS,2,1,1,2,1,2,1,1,\r\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,5,\r\nNODE,3,2,3,3,1,1,\r\nNODE,3,5,3,5,3,5,\r\n"
        "NODE,6,6,1,1,1,1,\r\n";
    auto s = Open("1_1", text);
    ASSERT_TRUE(s->Tap(4));  // red pushed right onto (3,3): B is released
    s->Settle();
    auto r = s->Result();
    EXPECT_EQ(r.red, Cell(3, 3));
    EXPECT_EQ(r.chain, (std::vector<rules::Cell>{Cell(3, 5), Cell(6, 6)}));
    ASSERT_TRUE(s->Tap(6));  // the red battery on the right pushes red back left onto B
    s->Settle();
    r = s->Result();
    EXPECT_EQ(r.red, Cell(3, 2));
    EXPECT_EQ(r.chain, (std::vector<rules::Cell>{Cell(3, 2), Cell(3, 5), Cell(6, 6)}));
    const rules::NodeState& b = s->game()->m_board.nodes[0];
    EXPECT_EQ(b.redRelease, Cell(3, 3));  // one step toward its anchor C
    EXPECT_FALSE(b.isDiagonal);
}

TEST_F(BoardTest, BothChargesOnTheBulbWinOnlyWhenTheStringIsReduced) {
    std::string wins =
        "GRID_TYPE,1,\r\nCHARGE,1,3,2,\r\nCHARGE,2,3,4,\r\nBATTERY_COLORS,2,1,1,2,1,2,2,1,\r\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nNODE,3,2,3,3,3,1,\r\nNODE,3,3,3,3,3,3,\r\nNODE,3,4,3,5,"
        "3,3,\r\n";
    auto s = Open("1_1", wins);
    ASSERT_TRUE(s->Tap(4));
    s->StepSeconds(1.f);
    EXPECT_EQ(s->Result().state, "WON");

    // The same board whose blue bead is not released by the step: both charges on the bulb, no win.
    std::string keeps = wins;
    keeps.replace(keeps.find("NODE,3,4,3,5,3,3,"), 17, "NODE,3,4,3,5,1,1,");
    auto t = Open("1_1", keeps);
    ASSERT_TRUE(t->Tap(4));
    t->StepSeconds(1.f);
    auto r = t->Result();
    EXPECT_EQ(r.state, "PLAYING");
    EXPECT_EQ(r.red, Cell(3, 3));
    EXPECT_EQ(r.blue, Cell(3, 3));
    EXPECT_EQ(r.chain.size(), 2u);
}

TEST_F(BoardTest, OnLaterLocationsASixBySixBoardSitsOneUnitLower) {
    std::string text = RowLevel(2, 5);
    auto first = Open("1_1", text);
    float y1 = first->game()->m_listCharge[0]->object()->position().y;
    float b1 = first->game()->m_listBattery[4]->object()->position().y;
    first.reset();
    auto later = Open("16_1", text);
    EXPECT_FLOAT_EQ(later->game()->m_listCharge[0]->object()->position().y, y1 - 1.f);
    EXPECT_FLOAT_EQ(later->game()->m_listBattery[4]->object()->position().y, b1 - 1.f);
    EXPECT_EQ(later->game()->m_listCells.size(), 36u);
    EXPECT_FLOAT_EQ(later->game()->m_listCells[13]->position().x, -3.f);  // row 3, col 2
}

}  // namespace
