// Conductors on the real board: the moves they take over, the bump, the pass animation's pause,
// the staggered appearance, the pictures, and the removal after a win.
#include "board/GameRecorder.h"
#include "elements/ConductorBase.h"
#include "elements/ConductorCreator.h"
#include "elements/ConductorFace.h"
#include "elements/Conductors.h"
#include "engine/core/Time.h"
#include "tests/elements/ConductorFixture.h"

using namespace conductortest;

namespace {

// Drives single conductors, translators, benders and blockers by tapping batteries, then compares
// the cells the model gives the charge with the place where its object stands. The movement tests
// tap first and then call Follow, which notes a cell only when it changes, so an expected list is
// the route without repeats. The animation and creator tests step the shared world by measured
// times and read animator states in between. Where a test needs several levels, it opens a new
// session for each.
class ConductorBoard : public ConductorBoardTest {};

// The start and landing cells lie two apart with the conductor on (3, 2) between them, once along
// the row and once down the column. From (3, 1) the trace must read (3, 1), (3, 3); a recorded (3,
// 2) would mean that the model had stopped on the way.
TEST_F(ConductorBoard, ASingleConductorCarriesTheChargeTwoCellsInOneMove) {
    const struct Case {
        rules::Cell red;
        int place;
        rules::Cell landing;
    } cases[] = {
        {{3, 1}, 4, {3, 3}},  // pushed right across (3, 2)
        {{2, 2}, 2, {4, 2}},  // pulled down across (3, 2)
    };
    for (const Case& c : cases) {
        auto s = Open("1_1", Level(c.red, "CONDUCTOR_SINGLE,3,2,\r\n"));
        ASSERT_TRUE(s->Tap(c.place));
        const Trace t = Follow(*s);
        EXPECT_EQ(t.cells, (std::vector<rules::Cell>{c.red, c.landing})) << "one move, never stopping on the conductor";
        // The trace covers only the model's cell, so the object's own resting place is checked as
        // well, in x and y.
        EXPECT_LT((Red(*s)->object()->position() - Centre(*s, c.landing)).xy().Length(), 1e-4f);
        EXPECT_FALSE(Red(*s)->m_inConduction);
        EXPECT_FALSE(Red(*s)->m_moving);
    }
}

// The cases enter (3, 2) from the left, from above, from below and from the right. Unlike a single
// conductor, a translator does hold the charge on its own cell for a while: from (4, 2) the trace
// reads (4, 2), (3, 2), (5, 5).
TEST_F(ConductorBoard, ATranslatorEndsOnItsTargetWhateverThePush) {
    const struct Case {
        rules::Cell red;
        int place;
    } cases[] = {{{3, 1}, 4}, {{2, 2}, 2}, {{4, 2}, 0}, {{3, 3}, 6}};
    for (const Case& c : cases) {
        auto s = Open("1_1", Level(c.red, "CONDUCTOR_TRANSLATOR,3,2,5,5,0,\r\n"));
        ASSERT_TRUE(s->Tap(c.place));
        const Trace t = Follow(*s);
        EXPECT_EQ(t.cells, (std::vector<rules::Cell>{c.red, Cell(3, 2), Cell(5, 5)}))
            << "from " << c.red.row << "," << c.red.col;
        // Follow stops at the first frame with m_bLerping clear, so red can be here only if the
        // flag stays set from the first leg through to the end of the second.
        EXPECT_LT((Red(*s)->object()->position() - Centre(*s, {5, 5})).xy().Length(), 1e-4f);
        EXPECT_FALSE(Red(*s)->m_inConduction);
    }
}

// The record names the conductor's cell (3, 2), the bend cell (3, 4) and the end cell (1, 4). Red
// runs right along row 3 and then up column 4, and the conductor's own cell does not appear in the
// trace.
TEST_F(ConductorBoard, ABenderTakesTheChargeThroughItsBendCell) {
    auto s = Open("1_1", Level({3, 1}, "CONDUCTOR_BENDER,3,2,3,4,1,4,0,\r\n"));
    ASSERT_TRUE(s->Tap(4));
    const Trace t = Follow(*s);
    EXPECT_EQ(t.cells, (std::vector<rules::Cell>{Cell(3, 1), Cell(3, 4), Cell(1, 4)}));
    // Near gives the smallest distance over the recorded frames, so one frame has to fall on the
    // bend itself; a path that cut the corner would fail here although its cells were right.
    EXPECT_LT(Near(t.positions, Centre(*s, {3, 4})), 1e-3f) << "the path turns on the bend cell's centre";
    EXPECT_LT((Red(*s)->object()->position() - Centre(*s, {1, 4})).xy().Length(), 1e-4f);
}

TEST_F(ConductorBoard, AConductorBlockerBumpsAfterTheStringLetGo) {
    // Red stands on bead B, released by a step onto the blocker's cell.
    auto s = Open("1_1", Level({3, 1}, "CONDUCTOR_BLOCKER,3,2,90,1,\r\n", "NODE,3,1,3,2,3,1,\r\n"));
    const eng::Vec3 before = Red(*s)->object()->position();
    ASSERT_TRUE(s->Tap(4));
    const Trace t = Follow(*s);
    // Only the start cell is listed: the model never put red on the blocker's cell.
    EXPECT_EQ(t.cells, (std::vector<rules::Cell>{Cell(3, 1)}));
    // Each frame is checked, not just the last, so a lunge toward the blocker and back would fail
    // too.
    for (const eng::Vec3& p : t.positions) EXPECT_LT((p - before).xy().Length(), 1e-4f);
    // The bulb's bead is all that remains, although the release cell (3, 2) was never occupied.
    EXPECT_EQ(s->Result().chain, (std::vector<rules::Cell>{Cell(4, 4)})) << "B was released all the same";
}

TEST_F(ConductorBoard, PassPlaysAtMostOnceInTwoSeconds) {
    auto s = Open("1_1", Level({3, 1}, "CONDUCTOR_SINGLE,3,2,\r\n"));
    game::ConductorBase* c = game::Conductors::Of(*s->game()).m_listConductors.at(0);
    const double created = c->m_lastPassTimestamp;
    c->TryAnimPass();  // just created: too soon
    s->Step();
    // The timestamp moves only when a pass is played, so an unchanged value shows that the call
    // was refused.
    EXPECT_EQ(c->m_lastPassTimestamp, created);
    EXPECT_NE(c->m_anim->CurrentState(), "conductor_pass");

    ASSERT_TRUE(s->Tap(4));  // across it to the right
    const double first = c->m_lastPassTimestamp;
    EXPECT_GT(first, created);
    EXPECT_EQ(c->m_anim->CurrentState(), "conductor_pass");
    s->Settle();
    ASSERT_TRUE(s->Tap(6, 0.1f));  // straight back across it, well within 2 s
    s->Settle();
    // Proves that red did cross the conductor again, so the unchanged timestamp below comes from
    // the pause and not from a missed crossing.
    EXPECT_EQ(s->Result().red, Cell(3, 1));
    EXPECT_EQ(c->m_lastPassTimestamp, first);

    // Steps only the time still lacking: if the first pass was at 1.0 s and it is now 1.8 s, this
    // runs 1.25 s and ends at 3.05 s, just beyond the pause.
    s->StepSeconds(static_cast<float>(first + 2.05 - eng::Time::time()));
    ASSERT_TRUE(s->Tap(4, 0.f));
    EXPECT_GT(c->m_lastPassTimestamp, first);
    EXPECT_EQ(c->m_anim->CurrentState(), "conductor_pass");
}

// The checks fall at 0.75, 0.85, 1.07 and 1.37 s. With the first intro at 0.8 s the second begins
// between 0.9 and 1.0 s, so it is still idle at 0.85 s and under way by 1.07 s whatever the gap.
TEST_F(ConductorBoard, TheCreatorIntroducesTheConductorsOneByOneThenGoes) {
    auto s = Open("1_1", Level({3, 1}, "CONDUCTOR_SINGLE,3,2,\r\nCONDUCTOR_BLOCKER,2,2,0,0,\r\n"));
    auto* creatorObj = eng::World::Get().CreateObject("ConductorCreator");
    creatorObj->AddComponent<game::ConductorCreator>()->m_gameScript = s->game();
    const auto& list = game::Conductors::Of(*s->game()).m_listConductors;
    s->StepSeconds(0.75f);
    EXPECT_EQ(list[0]->m_anim->CurrentState(), "conductor_idle");
    s->StepSeconds(0.1f);
    EXPECT_EQ(list[0]->m_anim->CurrentState(), "conductor_intro");
    EXPECT_EQ(list[1]->m_anim->CurrentState(), "conductor_idle") << "the second comes 0.1 to 0.2 s later";
    s->StepSeconds(0.22f);
    EXPECT_EQ(list[1]->m_anim->CurrentState(), "conductor_intro");
    s->StepSeconds(0.3f);
    EXPECT_EQ(eng::World::Get().Find("ConductorCreator"), nullptr);
    // Closes the first board before the next one opens, because both use the one world that Find
    // searches by name.
    s.reset();

    // Without conductors it still waits its 0.8 s before it goes.
    auto none = Open("1_1", Level({3, 1}, ""));
    eng::World::Get().CreateObject("ConductorCreator")->AddComponent<game::ConductorCreator>()->m_gameScript =
        none->game();
    none->StepSeconds(0.7f);
    EXPECT_NE(eng::World::Get().Find("ConductorCreator"), nullptr);
    none->StepSeconds(0.2f);
    EXPECT_EQ(eng::World::Get().Find("ConductorCreator"), nullptr);
}

TEST_F(ConductorBoard, PicturesStandOnTheirCellsAndOnlyTurnWhereTheyMay) {
    const std::string elements =
        "CONDUCTOR_TRANSLATOR,1,1,1,4,270,\r\nCONDUCTOR_BLOCKER,1,2,90,0,\r\nCONDUCTOR_BLOCKER,1,3,90,1,\r\n"
        "CONDUCTOR_BENDER,2,1,2,3,4,3,180,\r\nCONDUCTOR_FACE,-3.5,2.25,45,\r\n";
    // Level 31 has a lowered board, so the face's height is compared with that of cell (1, 1): the
    // difference must be 2.25 - 5 = -2.75 on both levels.
    for (int location : {1, 3}) {
        auto s = Open(location == 1 ? "1_1" : "31_1", Level({3, 1}, elements));
        game::Game* g = s->game();
        const auto& list = game::Conductors::Of(*g).m_listConductors;
        ASSERT_EQ(list.size(), 4u);
        // Both blocker records ask for 90 degrees, but only the one ending in 1 turns; the one
        // ending in 0 stays at 0.
        const float angles[] = {270.f, 0.f, 90.f, 180.f};  // the angle piece keeps 0
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_FLOAT_EQ(list[i]->m_GO->transform.euler.z, angles[i]) << i;
            EXPECT_LT((list[i]->m_GO->position() - g->GetPosFromRowCol(list[i]->m_row, list[i]->m_col)).xy().Length(),
                      1e-5f);
            EXPECT_NE(list[i]->m_anim, nullptr);
        }
        // Faces have a list of their own, which is why five records give four conductors above.
        ASSERT_EQ(game::Conductors::Of(*g).m_listCondFace.size(), 1u);
        eng::Object* face = game::Conductors::Of(*g).m_listCondFace[0];
        EXPECT_NE(face->GetComponent<game::ConductorFace>(), nullptr);
        EXPECT_FLOAT_EQ(face->transform.euler.z, 45.f);
        // The face goes down with the board on later locations, as the conductors do.
        EXPECT_FLOAT_EQ(face->position().y - g->GetPosFromRowCol(1, 1).y, 2.25f - 5.f) << "location " << location;
        // Only the height follows the board; x stays as the record gives it.
        EXPECT_FLOAT_EQ(face->position().x, -3.5f);
    }
}

TEST_F(ConductorBoard, AWinRemovesTheConductorsAndKeepsTheFaces) {
    // The conductor carries red onto the bulb as blue is pulled onto it: the level is won.
    const std::string text =
        "GRID_TYPE,1,\r\nCHARGE,1,3,2,\r\nCHARGE,2,3,5,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,4,\r\nNODE,3,4,3,4,3,4,\r\nCONDUCTOR_SINGLE,3,3,\r\n"
        "CONDUCTOR_FACE,0,0,0,\r\n";
    auto s = Open("1_1", text);
    // Kept only as an address to compare later; the win removes the object, so it must not be
    // dereferenced after that.
    eng::Object* picture = game::Conductors::Of(*s->game()).m_listConductors.at(0)->m_GO;
    // One tap does both moves: red goes from (3, 2) over the conductor to (3, 4), and blue is
    // pulled one cell left from (3, 5).
    ASSERT_TRUE(s->Tap(4));
    s->StepSeconds(0.4f);
    ASSERT_EQ(s->Result().state, "WON");
    s->StepSeconds(0.5f);
    EXPECT_TRUE(game::Conductors::Of(*s->game()).m_listConductors.empty());
    // Turns false if a root object still is the old picture, so true at the end means that the
    // picture has gone.
    bool pictureLeft = true;
    for (auto& root : eng::World::Get().roots()) pictureLeft = pictureLeft && root.get() != picture;
    EXPECT_TRUE(pictureLeft);
    ASSERT_EQ(game::Conductors::Of(*s->game()).m_listCondFace.size(), 1u);
    EXPECT_NE(eng::World::Get().Find("conductor_face"), nullptr);
}

TEST_F(ConductorBoard, AConductorTapKeepsTheSnapshotOfJustBeforeIt) {
    // A plain step first, then the conductor's: a continue after the second tap goes back to the
    // position between the two.
    auto s = Open("1_1", Level({3, 1}, "CONDUCTOR_SINGLE,3,3,\r\n"));
    ASSERT_TRUE(s->Tap(4));  // plain step to (3, 2)
    s->Settle();
    ASSERT_TRUE(s->Tap(4));  // across the conductor to (3, 4)
    s->Settle();
    EXPECT_EQ(s->Result().red, Cell(3, 4));
    const game::GameRecorder* rec = s->game()->m_gameRecorder;
    ASSERT_NE(rec, nullptr);
    // (3, 1) would be a snapshot left over from the first tap, and (3, 4) one taken after the
    // conductor had already moved red.
    EXPECT_EQ(rec->m_snapshot.red, Cell(3, 2));
}

}  // namespace
