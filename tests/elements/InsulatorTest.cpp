// Insulators on the real board: contact ends the level, resting beside one only angers it, and a
// two-point insulator keeps still and harmless for its first second.
#include <cmath>
#include "elements/Insulators.h"

#include "board/Charge.h"
#include "elements/InsulatorBase.h"
#include "elements/InsulatorTwoPoint.h"
#include "tests/elements/InsulatorLoneChargeFixture.h"

using namespace fieldtest;
using boardtest::Cell;

namespace {

TEST_F(FieldElementBoardTest, AnInsulatorAngeredByAChargeBesideItKillsItAtTheStartOfAMoveTowardIt) {
    // Level 20: location 2, the lowered 6x6 board. Red rests next to the insulator (2 units away).
    auto s = Open("20_1", Level({3, 3}, {5, 3}, "INSULATOR_STATIC,3,4\n"));
    game::Game* g = s->game();
    s->StepSeconds(4.f);
    ASSERT_EQ(game::Insulators::Of(*g).m_listInsulators.size(), 1u);
    game::InsulatorBase* insulator = game::Insulators::Of(*g).m_listInsulators[0].get();
    EXPECT_FALSE(s->Result().continueOffer);
    EXPECT_EQ(insulator->m_animType, 1);

    game::Charge* red = g->m_listCharge[0];
    const eng::Vec3 start = g->GetPosFromRowCol(3, 3);
    ASSERT_TRUE(s->Tap(kRedLeftTop, 0.f));  // pushes red right, onto the insulator's cell
    int frames = 0;
    while (!s->Result().continueOffer && frames < 20) {
        s->Step();
        ++frames;
    }
    auto r = s->Result();
    ASSERT_TRUE(r.continueOffer);
    EXPECT_EQ(*r.enemy, rules::ScoreBoard_Enemy::INSULATOR);
    EXPECT_EQ(r.chargeDied, 1);
    EXPECT_EQ(game::Insulators::Of(*g).m_insulatorKiller, insulator);
    EXPECT_LT(std::hypot(red->object()->position().x - start.x, red->object()->position().y - start.y), 0.5f);

    // Declined: the insulator gloats; the blue charge was far away and only turns sad.
    s->AnswerContinue(false);
    s->Step(2);
    EXPECT_EQ(s->Result().state, "LOST");
    EXPECT_TRUE(insulator->m_anim->IsInState("happy"));
    EXPECT_FALSE(g->m_bothChargesExplode);
}

}  // namespace
