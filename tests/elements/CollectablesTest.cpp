// Collectables on the real board: stars by colour and their count, the rewards remembered in the
// progress store across replays and a reset, photographs on view, the clean-up after a win, the
// check frequencies and the stars' entrance.
#include "board/Charge.h"
#include "elements/CollectableColored.h"
#include "elements/Collectables.h"
#include "elements/StarAnimator.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "tests/elements/CollectableBlockerFixture.h"

using namespace elementtest;

namespace {

std::string Collectable(rules::Cell at, int code) {
    return "COLLECTABLE_COLORED," + CellText(at) + "," + std::to_string(code) + ",100,\r\n";
}

game::CollectableColored* At(game::Game* g, size_t i) {
    return static_cast<game::CollectableColored*>(game::Collectables::Of(*g).m_listCollectables.at(i));
}

// Replays the level (a new "game" scene) and returns the new board.
game::Game* Replay(game::SimulationSession& s) {
    game::Game* old = s.game();
    old->RestartGame();
    s.Step(2);
    EXPECT_NE(s.game(), nullptr);
    return s.game();
}

TEST_F(ElementBoardTest, StarsAreTakenOnlyByTheirColour) {
    // Red star on (3,4), blue star on (3,3): the first tap puts each charge on the other's star,
    // the second swaps them over.
    auto s = Open("1_1", Level(Cell(3, 2), Cell(3, 5), Collectable({3, 4}, 1) + Collectable({3, 3}, 2)));
    game::Game* g = s->game();
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.3f);
    EXPECT_EQ(s->Result().red, Cell(3, 3));
    EXPECT_EQ(s->Result().blue, Cell(3, 4));
    EXPECT_EQ(g->m_starsCollected, 0);
    EXPECT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 2u);

    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.3f);
    EXPECT_EQ(s->Result().red, Cell(3, 4));
    EXPECT_EQ(g->m_starsCollected, 2);
    EXPECT_TRUE(game::Collectables::Of(*g).m_listCollectables.empty());
}

TEST_F(ElementBoardTest, StarsCountInEveryPlayAnew) {
    auto s = Open("1_1", Level(Cell(3, 2), Cell(3, 5), Collectable({3, 3}, 3) + Collectable({3, 4}, 3)));
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.3f);
    EXPECT_EQ(s->Result().stars, 2);
    EXPECT_TRUE(game::Collectables::Of(*s->game()).m_listCollectables.empty());
    // A star's pick effect plays on after the star has gone.
    EXPECT_NE(eng::World::Get().Find("StarPickFx"), nullptr);

    game::Game* g = Replay(*s);
    EXPECT_EQ(g->m_starsCollected, 0);
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 2u);
    EXPECT_NE(At(g, 0)->m_GO, nullptr);
    EXPECT_FALSE(At(g, 0)->m_pickedAlready);
}

TEST_F(ElementBoardTest, RewardsAreRememberedAcrossPlaysUntilAReset) {
    game::GameProgress::m_spinCollected = false;
    game::GameProgress::m_achievementDone = false;
    // A spin token for red on (3,3), photograph 3 for blue on (3,4), volts under blue's start and a
    // golden star out of reach. Level 1, objective 1.
    const std::string level =
        Level(Cell(3, 2), Cell(3, 5),
              Collectable({3, 3}, 4) + Collectable({3, 4}, 8) + Collectable({3, 5}, 5) + Collectable({1, 6}, 3));
    auto s = Open("1_1", level);
    game::Game* g = s->game();
    game::GameProgress* gp = game::GameProgress::Find();
    ASSERT_NE(gp, nullptr);
    // The records exist from the start, at 0.
    for (const char* key : {"coin_invisible1_11", "memento1_2", "collectable_volts1_13"}) {
        EXPECT_TRUE(gp->Store()->HasKey(key)) << key;
        EXPECT_EQ(gp->Store()->GetInt(key, -1), 0) << key;
    }
    const int spins = gp->GetSpinsLeft();
    const int charger = gp->GetBatteryCharger();

    // A tap on the photograph before it is taken changes nothing.
    game::Collectables::Of(*g).OnMementoTapped();
    ASSERT_NE(game::Collectables::Of(*g).m_memento, nullptr);
    EXPECT_NE(game::Collectables::Of(*g).m_memento->m_GO, nullptr);

    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.3f);
    EXPECT_EQ(gp->GetSpinsLeft(), spins + 1);
    EXPECT_EQ(gp->GetBatteryCharger(), charger + 2);
    EXPECT_EQ(gp->GetInvisibleCoinCollected(1, 1, 1), 1);
    EXPECT_EQ(gp->GetMementoCollected(1, 2), 1);
    EXPECT_EQ(gp->GetVoltCollected(1, 1, 3), 1);
    EXPECT_EQ(gp->GetMementoStatus(3), 2);
    EXPECT_EQ(gp->GetMementoPicked(), 1);
    EXPECT_TRUE(game::GameProgress::m_spinCollected);
    EXPECT_TRUE(game::GameProgress::m_achievementDone);
    EXPECT_EQ(s->Result().stars, 0);

    // The photograph stays on view until it is tapped, then hides and goes 2 s later.
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 2u);
    EXPECT_EQ(game::Collectables::Of(*g).m_listCollectables[0], game::Collectables::Of(*g).m_memento);
    s->StepSeconds(3.f);
    ASSERT_NE(game::Collectables::Of(*g).m_memento->m_GO, nullptr);
    game::Collectables::Of(*g).OnMementoTapped();
    EXPECT_NE(eng::World::Get().Find("memento_3"), nullptr);
    s->StepSeconds(1.9f);
    EXPECT_NE(eng::World::Get().Find("memento_3"), nullptr);
    s->StepSeconds(0.2f);
    EXPECT_EQ(eng::World::Get().Find("memento_3"), nullptr);
    EXPECT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 2u);  // taken, still listed

    // Replay: only the star is back.
    g = Replay(*s);
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 1u);
    EXPECT_EQ(At(g, 0)->m_color, 3);
    EXPECT_EQ(At(g, 0)->m_ID, 4);
    EXPECT_EQ(eng::World::Get().Find("memento_3"), nullptr);

    // A reset of progress brings every reward back.
    gp->ResetGame();
    g = Replay(*s);
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(At(g, i)->m_ID, static_cast<int>(i) + 1);
}

TEST_F(ElementBoardTest, AfterAWinOnlyHiddenSpinTokensStay) {
    auto s = Open("1_1", Level(Cell(3, 2), Cell(3, 5),
                               Collectable({1, 6}, 3) + Collectable({2, 6}, 4) + Collectable({4, 6}, 5) +
                                   Collectable({5, 6}, 6)));
    game::Game* g = s->game();
    // Other screens may use the same names (the scoreboard's stars): count, don't just find.
    auto count = [](const std::string& name) {
        int n = 0;
        std::vector<const eng::Object*> stack;
        for (auto& r : eng::World::Get().roots()) stack.push_back(r.get());
        while (!stack.empty()) {
            const eng::Object* o = stack.back();
            stack.pop_back();
            if (o->name() == name) ++n;
            for (auto& c : o->children()) stack.push_back(c.get());
        }
        return n;
    };
    const int stars = count("star_1"), mementos = count("memento_1");
    game::Collectables::Of(*g).DestroyCollectables();
    s->Step(1);
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 1u);
    EXPECT_EQ(At(g, 0)->m_color, 4);
    EXPECT_NE(At(g, 0)->m_GO, nullptr);
    EXPECT_EQ(count("star_1"), stars - 1);
    EXPECT_EQ(count("memento_1"), mementos - 1);
    // The photograph is gone with its picture: a late tap does nothing.
    game::Collectables::Of(*g).OnMementoTapped();
}

TEST_F(ElementBoardTest, CheckFrequenciesAlternateAcrossLevelsAndIdsRestart) {
    const std::string items = Collectable({1, 6}, 3) + Collectable({2, 6}, 3) + Collectable({4, 6}, 3);
    auto s = Open("1_1", Level(Cell(3, 2), Cell(3, 5), items));
    game::Game* g = s->game();
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const int f = game::Collectables::Of(*g).m_listCollectables[i]->m_frequency;
        EXPECT_TRUE(f == 3 || f == 4);
        if (i > 0) {
            EXPECT_EQ(f, 7 - game::Collectables::Of(*g).m_listCollectables[i - 1]->m_frequency);
        }
        EXPECT_EQ(At(g, i)->m_ID, static_cast<int>(i) + 1);
    }
    const int last = game::Collectables::Of(*g).m_listCollectables[2]->m_frequency;
    g = Replay(*s);
    ASSERT_EQ(game::Collectables::Of(*g).m_listCollectables.size(), 3u);
    EXPECT_EQ(game::Collectables::Of(*g).m_listCollectables[0]->m_frequency, 7 - last);
    EXPECT_EQ(At(g, 0)->m_ID, 1);
}

TEST_F(ElementBoardTest, StarsMakeTheirEntranceInListOrder) {
    auto s = Open(
        "1_1", Level(Cell(3, 2), Cell(3, 5), Collectable({1, 6}, 3) + Collectable({2, 6}, 4) + Collectable({4, 6}, 1)));
    game::Game* g = s->game();
    auto* animator = eng::World::Get().CreateObject("StarAnimator")->AddComponent<game::StarAnimator>();
    animator->m_gameScript = g;
    s->StepSeconds(1.1f);
    EXPECT_EQ(At(g, 0)->m_anim->CurrentState(), "star_intro");
    EXPECT_EQ(At(g, 1)->m_anim, nullptr);  // spin tokens have no animator
    EXPECT_EQ(At(g, 2)->m_anim->CurrentState(), "star_idle");
    s->StepSeconds(0.5f);
    EXPECT_EQ(At(g, 2)->m_anim->CurrentState(), "star_intro");
    s->StepSeconds(1.f);
    EXPECT_EQ(At(g, 0)->m_anim->CurrentState(), "star_idle");
}

}  // namespace
