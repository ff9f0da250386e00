// Semiconductors on the real board: the crossing in half steps with its animations and the
// charge's shrinking, leaving backwards, the other axis ignored, translators of any target, the
// staggered appearance and the bodies.
#include "elements/SemiconductorBase.h"
#include "elements/SemiconductorBody.h"
#include "elements/SemiconductorCreator.h"
#include "elements/Semiconductors.h"
#include "tests/elements/ConductorFixture.h"

using namespace conductortest;

namespace {

// Checks charges that need several pushes to cross a semiconductor, each push taking them part of
// the way. After the entry push of a single, the model still has the charge on its entry cell
// while the object already stands between two cells, so the tests read both the charge state and,
// through X and Scale, the object. State gives the animation of a semiconductor by its index in
// the board's list. Battery places and level texts come from the fixture shared with the conductor
// tests.
class SemiconductorBoard : public ConductorBoardTest {
protected:
    static std::string State(game::SimulationSession& s, size_t i = 0) {
        return game::Semiconductors::Of(*s.game()).m_listSemiconductors.at(i)->m_anim->CurrentState();
    }
    static float X(game::SimulationSession& s) { return Red(s)->object()->position().x; }
    static float Scale(game::SimulationSession& s) { return Red(s)->object()->transform.scale.x; }
};

// The sign of covered tells the direction of travel and dir the axis, 1 for left-right and 2 for
// top-bottom. Counts four apart name the same part: 1 and -3 are both "left", since one step in
// from the left is the same spot as three steps in from the right. 0 and 4 steps either way are
// "idle", outside the part, and more than 4 gives "no_dir".
TEST(SemiconductorTrigger, NamesThePartTheChargeSitsIn) {
    const struct Case {
        int covered, dir;
        const char* trigger;
    } cases[] = {
        {0, 1, "idle"},    {1, 1, "left"},   {-1, 1, "right"}, {2, 1, "center"}, {-2, 1, "center"}, {3, 1, "right"},
        {-3, 1, "left"},   {4, 1, "idle"},   {-4, 1, "idle"},  {5, 1, "no_dir"}, {-6, 1, "no_dir"}, {1, 2, "top"},
        {-1, 2, "bottom"}, {3, 2, "bottom"}, {-3, 2, "top"},   {2, 2, "center"}, {4, 2, "idle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::SemiconductorTriggerFor(c.covered, c.dir), c.trigger) << c.covered << "/" << c.dir;
}

// Four pushes of one unit each take red from the centre of (2, 1) at x = -5 to that of (2, 3) at x
// = -1, with stops at -4, -3 and -2.
TEST_F(SemiconductorBoard, ASingleIsCrossedByTheEntryAndThreeMorePushes) {
    auto s = Open("1_1", Level({2, 1}, "SEMICONDUCTOR_SINGLE,2,2,\r\n"));
    // A reference to the live state, so each later check sees the latest push; it is valid only
    // while the session is open.
    const rules::ChargeState& red = s->game()->m_board.charges[0];
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.2f);
    EXPECT_EQ(red.cell, Cell(2, 1));
    EXPECT_TRUE(red.inSemiconduction);
    EXPECT_NEAR(X(*s), -4.f, 1e-4f) << "half a cell in";
    EXPECT_EQ(State(*s), "semi_left");
    EXPECT_NEAR(Scale(*s), game::Charge::SHRINK_SCALE, 1e-4f);

    // The top battery's region holds the charge, but its axis is not the crossing's.
    ASSERT_TRUE(s->Tap(0));
    s->Settle();
    EXPECT_NEAR(X(*s), -4.f, 1e-4f);
    EXPECT_NEAR(Red(*s)->object()->position().y, s->game()->GetPosFromRowCol(2, 1).y, 1e-4f);
    // The tap was accepted yet neither advanced nor undid the crossing, so the next push right
    // continues with the second half step.
    EXPECT_EQ(red.deltasCovered, 1);

    const struct Step {
        float x;
        const char* state;
    } steps[] = {{-3.f, "semi_center"}, {-2.f, "semi_right"}, {-1.f, "semi_idle"}};
    for (const Step& st : steps) {
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        EXPECT_NEAR(X(*s), st.x, 1e-4f);
        EXPECT_EQ(State(*s), st.state);
    }
    s->StepSeconds(0.2f);
    // The model's cell is now the one beyond the semiconductor on (2, 2).
    EXPECT_EQ(red.cell, Cell(2, 3));
    EXPECT_FALSE(red.inSemiconduction);
    EXPECT_NEAR(Scale(*s), 1.f, 1e-4f) << "grown back on the way out";
}

// Place 6 pushes left, so red goes from x = -4 back to -5. That ends the crossing at once, and the
// remaining half steps are not needed.
TEST_F(SemiconductorBoard, OnePushBackAfterTheFirstStepLeavesByTheEntryCell) {
    auto s = Open("1_1", Level({2, 1}, "SEMICONDUCTOR_SINGLE,2,2,\r\n"));
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    ASSERT_TRUE(s->Tap(6));
    s->Settle();
    s->StepSeconds(0.2f);
    const rules::ChargeState& red = s->game()->m_board.charges[0];
    EXPECT_EQ(red.cell, Cell(2, 1));
    EXPECT_FALSE(red.inSemiconduction);
    EXPECT_NEAR(X(*s), -5.f, 1e-4f);
    EXPECT_EQ(State(*s), "semi_idle");
    EXPECT_NEAR(Scale(*s), 1.f, 1e-4f);
}

// Entered from (2, 5), a semiconductor on (2, 6) would let the charge out on (2, 7), beyond the
// sixth column. The entry itself is refused, so the charge is not left stuck half way in.
TEST_F(SemiconductorBoard, ASingleOnTheEdgeRefusesACrossingOffTheGrid) {
    auto s = Open("1_1", Level({2, 5}, "SEMICONDUCTOR_SINGLE,2,6,\r\n"));
    const rules::ChargeState& red = s->game()->m_board.charges[0];
    const float x = X(*s);
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.5f);
    EXPECT_EQ(red.cell, Cell(2, 5));
    EXPECT_FALSE(red.inSemiconduction);
    EXPECT_NEAR(X(*s), x, 1e-4f) << "bumped back onto its cell";
    // The refused push does not end the level.
    EXPECT_EQ(s->game()->m_gameState, game::Game::GameState::PLAYING);
}

TEST_F(SemiconductorBoard, ATranslatorBringsTheChargeOntoItsTargetsCentre) {
    // Targets off the push's line too: each step retraces the entering step.
    for (rules::Cell target : {Cell(2, 4), Cell(1, 4), Cell(3, 5)}) {
        auto s = Open("1_1", Level({2, 1}, "SEMICONDUCTOR_TRANSLATOR,2,2," + std::to_string(target.row) + "," +
                                               std::to_string(target.col) + ",1,\r\n"));
        const rules::ChargeState& red = s->game()->m_board.charges[0];
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        EXPECT_NEAR(Scale(*s), 1.f, 1e-4f) << "a translator does not shrink the charge";
        // The number of steps belongs to this crossing, so it is read once the charge has entered.
        // The entering tap was the first step, hence the loop starts at 1: a count of 4 would take
        // three more taps.
        const int steps = red.deltasToCover;
        for (int i = 1; i < steps; ++i) {
            // The same push right is used even for targets in rows 1 and 3, where the charge also
            // has to move up or down.
            ASSERT_TRUE(s->Tap(4));
            s->Settle();
        }
        EXPECT_EQ(red.cell, target);
        EXPECT_FALSE(red.inSemiconduction);
        EXPECT_LT((Red(*s)->object()->position() - Centre(*s, target)).xy().Length(), 1e-3f)
            << target.row << "," << target.col;
    }
}

// The checks fall at 0.95, 1.05, 1.25 and 1.55 s: the first intro starts between the first two,
// the second one within the next 0.2 s, and by the last the creator has removed itself.
TEST_F(SemiconductorBoard, TheCreatorIntroducesTheSemiconductorsAfterASecond) {
    auto s = Open("1_1", Level({2, 1}, "SEMICONDUCTOR_SINGLE,2,2,\r\nSEMICONDUCTOR_BLOCKER,2,3,\r\n"));
    eng::World::Get().CreateObject("SemiconductorCreator")->AddComponent<game::SemiconductorCreator>()->m_gameScript =
        s->game();
    s->StepSeconds(0.95f);
    EXPECT_EQ(State(*s, 0), "semi_idle");
    s->StepSeconds(0.1f);
    EXPECT_EQ(State(*s, 0), "semi_intro");
    EXPECT_EQ(State(*s, 1), "semi_idle");
    s->StepSeconds(0.2f);
    EXPECT_EQ(State(*s, 1), "semi_intro");
    s->StepSeconds(0.3f);
    EXPECT_EQ(eng::World::Get().Find("SemiconductorCreator"), nullptr);
}

TEST_F(SemiconductorBoard, BodiesLieWhereTheLevelPutsThemAndWobbleOnce) {
    auto s = Open("31_1", Level({2, 1}, "SEMICONDUCTOR_BODY,1.5,-0.5,-45,2,\r\n"));
    ASSERT_EQ(game::Semiconductors::Of(*s->game()).m_listSemiBody.size(), 1u);
    eng::Object* o = game::Semiconductors::Of(*s->game()).m_listSemiBody[0];
    auto* body = o->GetComponent<game::SemiconductorBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_type, 2);
    EXPECT_FLOAT_EQ(o->transform.euler.z, -45.f);
    EXPECT_FLOAT_EQ(o->position().x, 1.5f);
    EXPECT_FLOAT_EQ(o->position().y, -1.5f) << "lowered with the board of a later location";

    body->StartWobble();
    s->StepSeconds(0.25f);
    // During the wobble the body is stretched in y while it is squeezed in x.
    EXPECT_GT(o->transform.scale.y, 1.15f);
    EXPECT_LT(o->transform.scale.x, 0.9f);
    // By 1.25 s after its start the wobble must be over and both scales back at 1, with no second
    // swing running.
    s->StepSeconds(1.f);
    EXPECT_FLOAT_EQ(o->transform.scale.x, 1.f);
    EXPECT_FLOAT_EQ(o->transform.scale.y, 1.f);
}

}  // namespace
