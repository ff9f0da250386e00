// The progression rules: what a win opens, how a win's stars and the trophies are credited, the
// level sets, and what the menu's level buttons show.
#include "progress/Unlocks.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"

namespace {

using game::GameProgress;
namespace unlocks = game::unlocks;

class UnlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        eng::World::Reset();
        // This flag is static, so neither the world reset nor new progress clears it. It is set to
        // false both before and after each test.
        GameProgress::m_justUnlockedObjectives = false;
        gp = GameProgress::CreateForTests();
        ASSERT_NE(gp, nullptr);
    }
    void TearDown() override {
        GameProgress::m_justUnlockedObjectives = false;
        eng::World::Reset();
    }
    // The frontier at `level` with `locations` open, and no announcement pending.
    void Reach(int level, int locations) {
        // The frontier may move down as well as up, since tests call this with 40 and later with
        // 15. Stars, bought level sets and the bests of each level are left as they were, so they
        // carry over between the cases of one test.
        gp->SetLevelsUnlocked(level);
        gp->SetLocationsUnlocked(locations);
        gp->SetNewLevelUnlocked(0);
        gp->SetNewLocationUnlocked(0);
    }
    // Stores the bests of objectives 1 to 3 directly, without CreditWin, so a case can also lower
    // a best that an earlier case raised.
    void Best(int level, int a, int b, int c) {
        gp->SetLevelProgressObjective(level, 1, a);
        gp->SetLevelProgressObjective(level, 2, b);
        gp->SetLevelProgressObjective(level, 3, c);
    }
    GameProgress* gp = nullptr;
};

// Three conditions must hold together: the won level is the frontier, the objective is 1, and a
// next level exists. Winning level 4 at frontier 4 gives 5, winning level 2 there changes nothing,
// and 105 stays 105 because it is the last level.
TEST_F(UnlocksTest, OnlyObjectiveOneOfTheFrontierLevelOpensTheNextLevel) {
    struct Case {
        int frontier, won, objective, unlockedAfter, newLevelFlag;
    } cases[] = {
        {4, 4, 1, 5, 1},       {4, 4, 2, 4, 0}, {4, 4, 3, 4, 0}, {4, 2, 1, 4, 0},  // a replay behind the frontier
        {105, 105, 1, 105, 0},
    };
    for (const Case& c : cases) {
        // With all seven locations open, no case can open another one, so only the level rule is
        // at work.
        Reach(c.frontier, 7);
        auto w = unlocks::CheckUnlockAfterGameWon(*gp, c.won, c.objective);
        EXPECT_EQ(gp->GetLevelsUnlocked(), c.unlockedAfter) << "level " << c.won << " objective " << c.objective;
        EXPECT_EQ(gp->GetNewLevelUnlocked(), c.newLevelFlag) << "level " << c.won << " objective " << c.objective;
        // The returned result and the stored announcement flag must tell the same story.
        EXPECT_EQ(w.levelOpened, c.newLevelFlag == 1);
    }
}

// The level's progress value carries the rule: it reads 1 while only objective 1 is open and
// becomes 3 when objectives 2 and 3 open together. Once it is 3, a repeated win finds nothing to
// open and leaves the announcement flag alone.
TEST_F(UnlocksTest, TheFirstWinOfObjectiveOneOpensTheOtherTwoOnce) {
    Reach(9, 1);
    EXPECT_FALSE(unlocks::IsObjectiveOpen(*gp, 9, 2));
    unlocks::CheckUnlockAfterGameWon(*gp, 9, 2);  // objectives 2 and 3 open nothing
    EXPECT_EQ(gp->GetLevelProgress(9), 1);
    EXPECT_FALSE(GameProgress::m_justUnlockedObjectives);

    auto w = unlocks::CheckUnlockAfterGameWon(*gp, 9, 1);  // with no star taken at all
    EXPECT_TRUE(w.objectivesOpened);
    EXPECT_EQ(gp->GetLevelProgress(9), 3);
    EXPECT_TRUE(GameProgress::m_justUnlockedObjectives);
    EXPECT_TRUE(unlocks::IsObjectiveOpen(*gp, 9, 2));
    EXPECT_TRUE(unlocks::IsObjectiveOpen(*gp, 9, 3));

    // The flag is lowered by hand so that a second announcement, which must not come, would be
    // visible.
    GameProgress::m_justUnlockedObjectives = false;
    EXPECT_FALSE(unlocks::CheckUnlockAfterGameWon(*gp, 9, 1).objectivesOpened);
    EXPECT_FALSE(GameProgress::m_justUnlockedObjectives);
}

// A location holds 15 levels, so winning level 15 at the frontier opens level 16 and location 2,
// and level 30 opens 31 and location 3. Level 14 opens a level but no location, and objective 2 of
// level 15 opens neither. After level 105 there is no eighth location.
TEST_F(UnlocksTest, TheLastLevelOfALocationOpensTheNextLocationOnce) {
    struct Case {
        int frontier, locations, won, objective, levelsAfter, locationsAfter, newLocationFlag;
    } cases[] = {
        {15, 1, 15, 1, 16, 2, 1},    {30, 2, 30, 1, 31, 3, 1},
        {40, 3, 15, 1, 40, 3, 0},  // a replay after location 3 is open leaves it at 3
        {15, 1, 15, 2, 15, 1, 0},    {14, 1, 14, 1, 15, 1, 0},
        {105, 7, 105, 1, 105, 7, 0},
    };
    // Levels 15 and 30 lead into level sets: here both sets are bought, so only the location counts.
    gp->SetLevelSetUnlocked(2);
    gp->SetLevelSetUnlocked(4);
    for (const Case& c : cases) {
        Reach(c.frontier, c.locations);
        unlocks::CheckUnlockAfterGameWon(*gp, c.won, c.objective);
        EXPECT_EQ(gp->GetLevelsUnlocked(), c.levelsAfter) << "won " << c.won;
        EXPECT_EQ(gp->GetLocationsUnlocked(), c.locationsAfter) << "won " << c.won;
        EXPECT_EQ(gp->GetNewLocationUnlocked(), c.newLocationFlag) << "won " << c.won;
    }
}

// The two tutorials are levels -1 and 0, and new progress starts at -1. Winning them moves the
// frontier from -1 to 0 and then to 1, the first ordinary level.
TEST_F(UnlocksTest, TheTutorialLevelsOpenTheNextLevelOnce) {
    EXPECT_EQ(gp->GetLevelsUnlocked(), -1);
    unlocks::CheckUnlockTutorialAfterGameWon(*gp, -1);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 0);
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 1);
    // The announcement is cleared so that a repeated win that raised it again would be noticed.
    gp->SetNewLevelUnlocked(0);
    unlocks::CheckUnlockTutorialAfterGameWon(*gp, -1);  // the first tutorial again
    EXPECT_EQ(gp->GetLevelsUnlocked(), 0);
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 0);
    EXPECT_EQ(gp->GetTutorialStage(), 0);

    auto w = unlocks::CheckUnlockTutorialAfterGameWon(*gp, 0);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 1);
    EXPECT_EQ(gp->GetTutorialStage(), 1);
    EXPECT_TRUE(w.tutorialDone);
    // The stage is put back to 0 to see whether winning the second tutorial again writes it. The
    // frontier is already at 1, so it must stay 0.
    gp->SetTutorialStage(0);
    unlocks::CheckUnlockTutorialAfterGameWon(*gp, 0);
    EXPECT_EQ(gp->GetTutorialStage(), 0);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 1);
}

// A win adds the difference to the old best, not its full stars: a best of 1 raised to 3 adds 2.
// The trophy comes when this win brings the last of the three objectives to 3, so 1, 3, 3 becoming
// 3, 3, 3 adds one. With 3, 3, 3 beforehand nothing is added, and 0, 3, 3 becoming 2, 3, 3 adds
// stars but no trophy.
TEST_F(UnlocksTest, StarsAboveTheBestCountOnceAndTheTrophyWithTheLastThirdStar) {
    struct Case {
        int a, b, c;  // bests of objectives 1..3 before
        int objective, stars;
        int best, starsAdded, trophiesAdded;
    } cases[] = {
        {1, 0, 0, 1, 3, 3, 2, 0}, {1, 3, 3, 1, 3, 3, 2, 1},  // the last objective reaches 3: the trophy
        {3, 3, 2, 3, 3, 3, 1, 1}, {2, 0, 0, 1, 1, 2, 0, 0},  // fewer than the best: nothing
        {2, 0, 0, 1, 2, 2, 0, 0}, {3, 3, 3, 2, 3, 3, 0, 0},  // a trophy counts once
        {0, 3, 3, 1, 2, 2, 2, 0},
    };
    for (const Case& c : cases) {
        Best(7, c.a, c.b, c.c);
        // The totals keep growing from case to case, so they are read again before each win and
        // compared as differences.
        int stars = gp->GetTotalStarsCollected(), trophies = gp->GetTotalTrophiesCollected();
        auto credit = unlocks::CreditWin(*gp, 7, c.objective, c.stars);
        EXPECT_EQ(gp->GetLevelProgressObjective(7, c.objective), c.best) << c.a << c.b << c.c << " +" << c.stars;
        EXPECT_EQ(gp->GetTotalStarsCollected() - stars, c.starsAdded) << c.a << c.b << c.c << " +" << c.stars;
        EXPECT_EQ(gp->GetTotalTrophiesCollected() - trophies, c.trophiesAdded) << c.a << c.b << c.c << " +" << c.stars;
        EXPECT_EQ(credit.stars, c.starsAdded);
        EXPECT_EQ(credit.trophies, c.trophiesAdded);
    }
}

// Buying set 1 takes 1000 coins and moves the frontier from 7 to 8, the set's first level. A
// second purchase is refused and must leave the coins untouched.
TEST_F(UnlocksTest, ALevelSetCostsItsPriceAndOpensItsFirstLevel) {
    Reach(7, 1);
    int coins = gp->GetTotalCoinsCollected();
    ASSERT_TRUE(unlocks::UnlockLevelSet(*gp, 1));
    EXPECT_EQ(gp->GetTotalCoinsCollected(), coins - 1000);
    EXPECT_EQ(gp->GetLevelSetUnlocked(1), 1);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 8);
    EXPECT_FALSE(unlocks::UnlockLevelSet(*gp, 1)) << "bought once";
    EXPECT_EQ(gp->GetTotalCoinsCollected(), coins - 1000);

    Reach(40, 3);  // set 3 opens level 23, already open: the frontier stays
    // The frontier becomes the higher of its old value and the set's first level, so a purchase
    // never takes open levels away: 40 stays although set 3 begins at 23.
    ASSERT_TRUE(unlocks::UnlockLevelSet(*gp, 3));
    EXPECT_EQ(gp->GetLevelsUnlocked(), 40);
    EXPECT_FALSE(unlocks::UnlockLevelSet(*gp, 8));
}

TEST_F(UnlocksTest, ALevelSetIsAGateThatStarsOrCoinsOpen) {
    // Winning level 7 reaches set 1 but level 8 waits while the stars are below 32.
    Reach(7, 1);
    // 20 stars are below the mark of 32, so the win reaches the gate without passing it.
    gp->AddTotalStarsCollectedBy(20);
    auto w = unlocks::CheckUnlockAfterGameWon(*gp, 7, 1);
    EXPECT_FALSE(w.levelOpened);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 7);
    // The 1 records that the level before the set has been won. SetWaiting combines this with the
    // set still being closed, and the record is what lets stars credited later open the set.
    EXPECT_EQ(gp->GetPreviousLevelToSet(1), 1);
    EXPECT_TRUE(unlocks::SetWaiting(*gp, 1));
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 0);

    // The win's own stars bring the total to the mark: the set opens when they are credited.
    gp->AddTotalStarsCollectedBy(9);
    // The best is put back to 0 so that the win counts in full: 20 + 9 makes 29, and the win's 3
    // stars make exactly 32. Reaching the mark is enough; it need not be passed.
    gp->SetLevelProgressObjective(7, 1, 0);
    unlocks::CreditWin(*gp, 7, 1, 3);
    EXPECT_EQ(gp->GetTotalStarsCollected(), 32);
    EXPECT_EQ(gp->GetLevelSetUnlocked(1), 1);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 8);
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 1);
    EXPECT_FALSE(unlocks::SetWaiting(*gp, 1));

    // Already over the mark when the level before the set is won: the next level opens at once.
    Reach(15, 1);
    // The total is now 112. Set 1 stays open, as Reach does not close sets, so this win depends on
    // the gate before level 16 alone.
    gp->AddTotalStarsCollectedBy(80);
    EXPECT_TRUE(unlocks::CheckUnlockAfterGameWon(*gp, 15, 1).levelOpened);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 16);
    EXPECT_EQ(gp->GetLocationsUnlocked(), 2);

    // A set not yet reached never opens by stars, however many.
    Reach(20, 2);
    // Set 3 begins at level 23 and the frontier is 20, so the level before it has not been won.
    // The expected 0 also shows that a set already open is not counted as opened again.
    gp->AddTotalStarsCollectedBy(500);
    EXPECT_EQ(unlocks::OpenLevelSetsByStars(*gp), 0);
    EXPECT_EQ(gp->GetLevelSetUnlocked(3), 0);
    EXPECT_FALSE(unlocks::SetWaiting(*gp, 3));
}

// The frontier is level 16, the first button of location 2, which puts the first locked level
// right behind it at 17.
TEST_F(UnlocksTest, TheMenuShowsTheOpenLevelsUpToTheFirstLockedOne) {
    Reach(16, 2);
    Best(3, 3, 3, 3);
    Best(16, 3, 0, 3);
    auto view = unlocks::ComputeMenuUnlockView(*gp);
    EXPECT_FALSE(view.locationLocked[2]);
    // This array is indexed by the location number itself, while the levels array starts at 0 for
    // level 1 and needs the shift made in the lambda below.
    for (int n = 3; n <= 7; ++n) EXPECT_TRUE(view.locationLocked[static_cast<size_t>(n)]) << "location " << n;
    EXPECT_TRUE(view.secondTutorialAvailable);

    // The lambda holds view by reference, so after view is assigned again further down it reads
    // the new result.
    auto level = [&](int n) { return view.levels[static_cast<size_t>(n - 1)]; };
    EXPECT_TRUE(level(1).available);
    EXPECT_TRUE(level(1).lineWhite);
    EXPECT_TRUE(level(3).trophy);
    EXPECT_TRUE(level(15).lineWhite);
    EXPECT_TRUE(level(16).available);
    EXPECT_FALSE(level(16).lineWhite) << "the first button of a location has no incoming line";
    EXPECT_FALSE(level(16).trophy);
    // The ticks stand for objectives 1 to 3 in order. The bests 3, 0, 3 tick the first and last,
    // and the missing middle one also keeps the trophy away, while level 3 with 3, 3, 3 has it.
    EXPECT_EQ(level(16).ticks, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(level(17).visited);
    EXPECT_FALSE(level(17).available);
    EXPECT_FALSE(level(18).visited) << "the refresh stops at the first locked level";

    // At -1 not even the second tutorial is open. Level 1 is now the first locked level, so the
    // refresh stops there and level 2 is not visited, although the bests of levels 3 and 16 are
    // still stored.
    Reach(-1, 1);
    view = unlocks::ComputeMenuUnlockView(*gp);
    EXPECT_FALSE(view.secondTutorialAvailable);
    EXPECT_FALSE(level(1).available);
    EXPECT_FALSE(level(2).visited);
}

// With 15 buttons per location, level 16 is location 2, button 1, and level 105 is location 7,
// button 15. LevelOfButton must undo this: 6 * 15 + 15 gives 105. In file names objective 1 ends
// in _1, and both objectives 2 and 3 end in _2, so they share one file. The tutorials -1 and 0 use
// the letters a and b in place of a number.
TEST(UnlockNumbers, LevelsLocationsAndFileNames) {
    struct Case {
        int level, objective;
        const char* file;
        int location, button;
    } cases[] = {
        {1, 1, "1_1", 1, 1},      {15, 3, "15_2", 1, 15}, {16, 2, "16_2", 2, 1},
        {105, 1, "105_1", 7, 15}, {-1, 0, "a_1", 0, 0},   {0, 0, "b_1", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unlocks::LevelFileName(c.level, c.objective), c.file);
        // The tutorials belong to no location or button, so the zeros in their rows are never
        // compared.
        if (c.level < 1) continue;
        EXPECT_EQ(unlocks::LocationOfLevel(c.level), c.location) << c.level;
        EXPECT_EQ(unlocks::ButtonOfLevel(c.level), c.button) << c.level;
        EXPECT_EQ(unlocks::LevelOfButton(c.location, c.button), c.level);
    }
}

}  // namespace
