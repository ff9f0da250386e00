// Blockers and cages on the real board: refused pushes, the cage's hold and its button, the
// pictures of each location and the merged cage walls.
#include "board/Charge.h"
#include "elements/BlockerBase.h"
#include "elements/Blockers.h"
#include "elements/ButtonCage.h"
#include "elements/CageOnly.h"
#include "engine/core/World.h"
#include "rules/BlockerRules.h"
#include "tests/elements/CollectableBlockerFixture.h"

using namespace elementtest;

namespace {

int WallsOf(const eng::Object* cage) {
    int n = 0;
    for (const auto& child : cage->children())
        if (!child->destroyed() && child->name() != "floor") ++n;
    return n;
}

const eng::SpriteRenderer* Picture(const game::BlockerBase* b) { return b->m_GO->GetComponent<eng::SpriteRenderer>(); }

TEST_F(ElementBoardTest, BlockersOfBothSizesRefuseAPush) {
    // A vertical pair over (2,3) and (3,3), a square over (4,4) to (5,5).
    auto s = Open("1_1", Level(Cell(3, 2), Cell(5, 6), "BLOCKER_2,2,3,3,3,\r\nBLOCKER_4,4,4,\r\n"));
    game::Game* g = s->game();
    ASSERT_EQ(game::Blockers::Of(*g).m_listBlockers.size(), 2u);
    ASSERT_TRUE(s->Tap(4));  // red battery on the left pushes red right onto (3,3)
    s->Settle();
    ASSERT_TRUE(s->Tap(7));  // blue battery on the right pushes blue left onto (5,5)
    s->Settle();
    auto r = s->Result();
    EXPECT_EQ(r.red, Cell(3, 2));
    EXPECT_EQ(r.blue, Cell(5, 6));
    EXPECT_EQ(r.tapsAccepted, 2);

    // The pair lies across two rows, so its picture is turned; each sits between its cells and
    // is tinted with the background.
    const game::BlockerBase* pair = game::Blockers::Of(*g).m_listBlockers[0];
    const game::BlockerBase* square = game::Blockers::Of(*g).m_listBlockers[1];
    EXPECT_FLOAT_EQ(pair->m_GO->transform.euler.z, -90.f);
    EXPECT_FLOAT_EQ(square->m_GO->transform.euler.z, 0.f);
    eng::Vec3 mid2 = (g->GetPosFromRowCol(2, 3) + g->GetPosFromRowCol(3, 3)) * 0.5f;
    eng::Vec3 mid4 = (g->GetPosFromRowCol(4, 4) + g->GetPosFromRowCol(5, 5)) * 0.5f;
    EXPECT_NEAR(pair->m_GO->position().y, mid2.y, 1e-4);
    EXPECT_NEAR(pair->m_GO->position().x, mid2.x, 1e-4);
    EXPECT_NEAR(square->m_GO->position().x, mid4.x, 1e-4);
    EXPECT_NEAR(square->m_GO->position().y, mid4.y, 1e-4);
    for (const game::BlockerBase* b : game::Blockers::Of(*g).m_listBlockers)
        EXPECT_NE(std::find(g->m_listBGParts.begin(), g->m_listBGParts.end(), b->m_GO), g->m_listBGParts.end());
    EXPECT_TRUE(rules::IsChargeBlocked(g->m_board, {5, 5}));
    EXPECT_FALSE(rules::IsChargeBlocked(g->m_board, {6, 5}));
}

TEST_F(ElementBoardTest, BlockerPicturesFollowTheLocation) {
    // Locations 1 to 4 have their own art; the others borrow that of location 1.
    const int expected[] = {0, 1, 2, 3, 4, 1, 1, 1};
    for (int location = 1; location <= 7; ++location) {
        auto s = Open("1_1", Level(Cell(3, 2), Cell(5, 6), "BLOCKER_2,1,4,1,5,\r\nBLOCKER_4,4,4,\r\n"), 1, location);
        game::Game* g = s->game();
        ASSERT_EQ(game::Blockers::Of(*g).m_listBlockers.size(), 2u);
        const std::string art = "Blocker/" + std::to_string(expected[location]) + "/";
        ASSERT_NE(Picture(game::Blockers::Of(*g).m_listBlockers[0])->sprite, nullptr);
        EXPECT_EQ(Picture(game::Blockers::Of(*g).m_listBlockers[0])->sprite->path, art + "2")
            << "location " << location;
        EXPECT_EQ(Picture(game::Blockers::Of(*g).m_listBlockers[1])->sprite->path, art + "4")
            << "location " << location;
        EXPECT_FLOAT_EQ(game::Blockers::Of(*g).m_listBlockers[0]->m_GO->transform.euler.z, 0.f);
    }
}

TEST_F(ElementBoardTest, TheCageHoldsItsChargeUntilTheButtonIsPressed) {
    // Red is caged in (3,2) + (3,3); the button is at (2,4).
    auto s = Open("1_1", Level(Cell(3, 2), Cell(3, 5), "BUTTON_CAGE,2,4,3,2,1,\r\nCAGE_ONLY,3,3,1,\r\n"));
    game::Game* g = s->game();
    ASSERT_NE(game::Blockers::Of(*g).m_buttonCage, nullptr);
    ASSERT_EQ(game::Blockers::Of(*g).m_listCageOnly.size(), 1u);

    ASSERT_TRUE(s->Tap(4));  // red moves within the cage, blue comes left
    s->Settle();
    EXPECT_EQ(s->Result().red, Cell(3, 3));
    EXPECT_EQ(s->Result().blue, Cell(3, 4));
    ASSERT_TRUE(s->Tap(4));  // red may not leave, blue may not enter
    s->Settle();
    EXPECT_EQ(s->Result().red, Cell(3, 3));
    EXPECT_EQ(s->Result().blue, Cell(3, 4));
    EXPECT_FALSE(game::Blockers::Of(*g).m_buttonCage->m_cageUnlocked);
    EXPECT_FALSE(rules::IsChargeCageMoveAllowed(g->m_board, 0, {3, 4}));

    ASSERT_TRUE(s->Tap(1));  // the red battery above columns 4-6 pulls blue up onto the button
    s->Settle();
    EXPECT_EQ(s->Result().blue, Cell(2, 4));
    EXPECT_TRUE(game::Blockers::Of(*g).m_buttonCage->m_cageUnlocked);
    EXPECT_EQ(game::Blockers::Of(*g).m_buttonCage->m_cageGO, nullptr);
    EXPECT_EQ(game::Blockers::Of(*g).m_listCageOnly[0]->m_GO, nullptr);
    const auto* button = game::Blockers::Of(*g).m_buttonCage->m_buttonGO->GetComponent<eng::SpriteRenderer>();
    EXPECT_FLOAT_EQ(button->color.r, 0.5f);
    EXPECT_FLOAT_EQ(button->color.b, 0.5f);

    ASSERT_TRUE(s->Tap(4));  // both go where they please now
    s->Settle();
    EXPECT_EQ(s->Result().red, Cell(3, 4));
    EXPECT_EQ(s->Result().blue, Cell(2, 3));
}

TEST_F(ElementBoardTest, CageWallsMergeInLocationFourOnly) {
    const std::string cage = "BUTTON_CAGE,1,6,3,2,1,\r\nCAGE_ONLY,3,3,1,\r\nCAGE_ONLY,4,3,1,\r\n";
    struct Case {
        int location;
        int cageWalls, firstWalls, secondWalls;
    } cases[] = {{4, 3, 2, 3}, {1, 4, 4, 4}, {6, 4, 4, 4}};
    for (const Case& c : cases) {
        auto s = Open("46_1", Level(Cell(3, 2), Cell(5, 6), cage), 1, c.location);
        s->Step(2);  // walls go at the end of a frame
        game::Game* g = s->game();
        ASSERT_EQ(game::Blockers::Of(*g).m_listCageOnly.size(), 2u);
        EXPECT_EQ(WallsOf(game::Blockers::Of(*g).m_buttonCage->m_cageGO), c.cageWalls) << "location " << c.location;
        EXPECT_EQ(WallsOf(game::Blockers::Of(*g).m_listCageOnly[0]->m_GO), c.firstWalls) << "location " << c.location;
        EXPECT_EQ(WallsOf(game::Blockers::Of(*g).m_listCageOnly[1]->m_GO), c.secondWalls) << "location " << c.location;
        if (c.location == 4) {
            EXPECT_EQ(game::Blockers::Of(*g).m_buttonCage->m_rightGO, nullptr);
            EXPECT_EQ(game::Blockers::Of(*g).m_listCageOnly[0]->m_leftGO, nullptr);
            EXPECT_EQ(game::Blockers::Of(*g).m_listCageOnly[0]->m_bottomGO, nullptr);
            EXPECT_EQ(game::Blockers::Of(*g).m_listCageOnly[1]->m_topGO, nullptr);
            EXPECT_NE(game::Blockers::Of(*g).m_listCageOnly[1]->m_bottomGO, nullptr);
        }
    }
}

}  // namespace
