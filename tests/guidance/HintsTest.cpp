// The hint player: counting through a solution of pairs, the expected-battery gate on the real
// board, the hint stock and the restart that starts with hints, and the replay prompt.
#include <algorithm>
#include <fstream>
#include <sstream>
#include "guidance/HintsOnBoard.h"

#include "board/Battery.h"
#include "board/Charge.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "guidance/HintSteps.h"
#include "guidance/Hints.h"
#include "guidance/TutorialManager.h"
#include "progress/GameProgress.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

// Red at (3, 1) and blue at (3, 5) meet on the bulb at (3, 3) with two taps on the red battery at
// place 4 (2 volts). The solution (4, 1), (5, 1), (4, 1) puts a tap on the blue battery at place 5
// in between, whose region holds no charge. The blue battery at place 0 (3 volts) would pull red
// up: it is never part of the solution.
std::string PairsLevel() {
    std::ifstream in(std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/hints_pairs_6x6.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HintsTest : public BoardTest {
protected:
    void SetUp() override {
        game::GameProgress::m_startWithHints = false;
        eng::ClearSilentAudioLog();
    }
    void TearDown() override { game::GameProgress::m_startWithHints = false; }

    // Opens the level and lets the board start playing.
    std::unique_ptr<game::SimulationSession> Play(const std::string& name, const std::string& text) {
        auto s = Open(name, text);
        s->StepSeconds(2.f);
        EXPECT_EQ(s->Result().state, "PLAYING");
        return s;
    }
    static int HintsLeft() { return game::GameProgress::Find()->GetHintsLeft(); }
};

// ---- counting -------------------------------------------------------------------------------

TEST(HintSteps, APairAsksForItsTapsAndTheCharacterLeavesOnTheLastOne) {
    // (b0, 2), (b1, 1): the first tap on b0 hops on b0, the second flies to b1, the tap on b1 ends it.
    game::HintSteps steps;
    steps.Reset({0, 2, 1, 1});
    ASSERT_TRUE(steps.SetNextBatteryParameters());
    struct Shown {
        int battery;
        bool newPair;
    };
    const Shown expected[] = {{0, false}, {0, false}, {1, true}};
    for (const Shown& e : expected) {
        game::HintSteps::NextPos p = steps.GetNextPos();
        EXPECT_EQ(p.batteryIndex, e.battery);
        EXPECT_EQ(p.newPair, e.newPair);
        EXPECT_EQ(steps.m_currentBatteryIndex, e.battery);
        EXPECT_FALSE(steps.m_usedUp);
    }
    EXPECT_EQ(steps.GetNextPos().batteryIndex, -1);
    EXPECT_TRUE(steps.m_usedUp);
    EXPECT_EQ(steps.m_currentBatteryIndex, 1) << "the last battery stays the expected one";
    EXPECT_EQ(steps.GetNextPos().batteryIndex, -1);
}

TEST(HintSteps, APairWithoutTapsIsPassedOver) {
    // A pair asking for no tap would hold the player on its battery for good.
    game::HintSteps steps;
    steps.Reset({3, 1, 6, 0, 2, 2});
    ASSERT_TRUE(steps.SetNextBatteryParameters());
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(steps.GetNextPos().batteryIndex);
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 2, -1}));
    EXPECT_EQ(game::HintSteps::ExpandTaps({3, 1, 6, 0, 2, 2}), (std::vector<int>{3, 2, 2}));
    EXPECT_FALSE(game::HintSteps::HasSteps({4, 0}));
    EXPECT_FALSE(game::HintSteps::HasSteps({}));
}

// ---- the board in hint mode -----------------------------------------------------------------

TEST_F(HintsTest, OnlyTheExpectedBatteryIsTakenAndTheSolutionWins) {
    auto s = Play("12_1", PairsLevel());
    game::Game* g = s->game();
    game::HintsOnBoard::Of(*g).OnHintsBtnClick();
    ASSERT_TRUE(g->m_hintsMode);
    EXPECT_EQ(HintsLeft(), 2);
    ASSERT_NE(game::HintsOnBoard::Of(*g).m_hintsScript, nullptr);
    EXPECT_EQ(s->ExpectedHintBattery(), 4);

    // Battery 0 is not expected: no volt, no move, no tap counted, no sound.
    auto before = s->Result();
    ASSERT_TRUE(s->Tap(0));
    s->Settle();
    auto after = s->Result();
    EXPECT_EQ(after.volts[0], 3);
    EXPECT_EQ(after.red, before.red);
    EXPECT_EQ(after.blue, before.blue);
    EXPECT_EQ(after.tapsAccepted, 0);
    for (const std::string& e : eng::SilentAudioLog()) EXPECT_EQ(e.find("battery_tap"), std::string::npos) << e;
    EXPECT_EQ(s->ExpectedHintBattery(), 4);

    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    EXPECT_EQ(s->ExpectedHintBattery(), 5);
    EXPECT_EQ(std::count(eng::SilentAudioLog().begin(), eng::SilentAudioLog().end(), "play:Sounds/battery_tap"), 1)
        << "the expected battery sounds its tap";
    ASSERT_TRUE(s->Tap(0));  // still not expected
    ASSERT_TRUE(s->Tap(5));
    s->StepSeconds(1.f);  // the flight (0.5 s wait, 0.35 s on the way) lands on battery 4
    EXPECT_EQ(s->ExpectedHintBattery(), 4);
    eng::Vec3 at = game::HintsOnBoard::Of(*g).m_hintsScript->m_charHintGO->position();
    eng::Vec3 battery4 = g->m_listBattery[4]->object()->position();
    EXPECT_NEAR(at.x, battery4.x, 1e-4);
    EXPECT_NEAR(at.y, battery4.y, 1e-4);
    EXPECT_TRUE(game::HintsOnBoard::Of(*g).m_hintsScript->CharacterShown());

    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(0.5f);
    auto end = s->Result();
    EXPECT_EQ(end.state, "WON");
    EXPECT_EQ(end.volts, (std::vector<int>{3, -1, -1, -1, 0, 2, -1, -1}));
    EXPECT_EQ(end.tapsAccepted, 3);
    EXPECT_TRUE(game::HintsOnBoard::Of(*g).m_hintsScript->UsedUp());
    EXPECT_FALSE(game::HintsOnBoard::Of(*g).m_hintsScript->CharacterShown())
        << "the character leaves once the solution is shown out";
}

TEST_F(HintsTest, AHintIsSpentOnceAndAfterATapTheLevelRestartsWithHints) {
    auto s = Play("12_1", PairsLevel());
    ASSERT_TRUE(s->Tap(4));  // a tap that takes effect: the solution must start from the beginning
    s->Settle();
    game::HintsOnBoard::Of(*s->game()).OnHintsBtnClick();
    EXPECT_EQ(HintsLeft(), 2);
    EXPECT_TRUE(game::GameProgress::m_startWithHints);
    s->StepSeconds(1.1f);  // the curtain closes and the scene loads again
    game::Game* g = s->game();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->m_hintsMode);
    EXPECT_FALSE(game::GameProgress::m_startWithHints) << "the restarted board clears the flag";
    EXPECT_EQ(s->Result().volts[4], 2) << "the level starts from its first position";
    EXPECT_EQ(s->ExpectedHintBattery(), 4);

    s->StepSeconds(2.f);
    game::HintsOnBoard::Of(*g).OnHintsBtnClick();  // hint mode is on: the button does nothing
    EXPECT_EQ(HintsLeft(), 2);
    EXPECT_EQ(s->ExpectedHintBattery(), 4);
}

TEST_F(HintsTest, TheStockDecidesWhatTheButtonDoes) {
    struct Case {
        const char* level;
        int stock;
        bool hintMode;
        int stockAfter;
    } cases[] = {
        {"12_1", 3, true, 2},
        {"a_1", 3, true, 3},    // tutorial levels spend nothing
        {"12_1", 0, false, 0},  // the video offer opens instead; nothing else happens
        {"12_1", -2, false, -2},
    };
    for (const Case& c : cases) {
        auto s = Play(c.level, PairsLevel());
        game::GameProgress::Find()->SetHintsLeft(c.stock);
        game::HintsOnBoard::Of(*s->game()).OnHintsBtnClick();
        EXPECT_EQ(s->game()->m_hintsMode, c.hintMode) << c.level << " with " << c.stock;
        EXPECT_EQ(HintsLeft(), c.stockAfter) << c.level << " with " << c.stock;
        EXPECT_FALSE(game::GameProgress::m_startWithHints);
    }
}

TEST_F(HintsTest, TheTutorialsPointWithTheHand) {
    struct Case {
        const char* level;
        eng::Vec3 createdAt;
    } cases[] = {{"a_1", {7, 3, 0}}, {"b_1", {3, -7, 0}}};
    for (const Case& c : cases) {
        auto s = Play(c.level, PairsLevel());
        // The hint player on its own: the tutorial's pages, which launch it, are left out.
        game::TutorialManager::Of(*s->game())->m_tutShown = false;
        game::TutorialManager::m_allowBatteryTaps = true;
        game::HintsOnBoard::Of(*s->game()).OnHintsBtnClick();
        game::Hints* h = game::HintsOnBoard::Of(*s->game()).m_hintsScript;
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->IsHand());
        EXPECT_EQ(h->m_charHintCreatePos, c.createdAt);
        EXPECT_FLOAT_EQ(h->m_charHintGO->transform.euler.z, 46.4f);
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        EXPECT_EQ(s->game()->m_batteryTapCount, 1);
    }
}

TEST_F(HintsTest, ALevelWithoutASolutionSpendsNoHint) {
    std::string text = PairsLevel();
    text = text.substr(0, text.find("HINTS"));
    auto s = Play("12_1", text);
    game::HintsOnBoard::Of(*s->game()).OnHintsBtnClick();
    EXPECT_FALSE(s->game()->m_hintsMode);
    EXPECT_EQ(HintsLeft(), 3);
}

// ---- replay prompt --------------------------------------------------------------------------

TEST(HintsPrompt, ThePromptComesWithTheThirdStartInLocationOneAndTheFourthElsewhere) {
    eng::World::Reset();
    game::GameProgress* gp = game::GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    struct Case {
        int location;
        const char* level;
        std::vector<const char*> starts;
        std::vector<bool> prompts;
    } cases[] = {
        {1, "3_1", {"3_1", "3_1", "3_1", "3_1"}, {false, false, true, true}},
        {2, "20_1", {"20_1", "20_1", "20_1", "20_1"}, {false, false, false, true}},
        {1, "3_1", {"3_1", "3_1", "4_1", "3_1", "3_1"}, {false, false, false, false, false}},
        {1, "3_1", {"3_1", "3_2", "3_2", "3_2"}, {false, false, false, true}},  // each objective's file counts apart
    };
    for (const Case& c : cases) {
        gp->SetLevelReplaying("a_1");
        gp->SetLevelReplayCount(0);
        std::vector<bool> prompts;
        for (const char* file : c.starts) prompts.push_back(game::CountStartForHintsPrompt(*gp, file, c.location));
        EXPECT_EQ(prompts, c.prompts) << c.level << " in location " << c.location;
        EXPECT_EQ(gp->GetLevelReplaying(), c.starts.back());
    }
    eng::World::Reset();
}

}  // namespace
