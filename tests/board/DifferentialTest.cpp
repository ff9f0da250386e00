// The rules and the real board play the same: random taps on random levels, applied at once by
// rules::ApplyTap and played out on the headless board, compared after every tap.
#include <fstream>
#include <iterator>
#include <sstream>

#include "board/Battery.h"
#include "board/Game.h"
#include "rules/LevelGenerator.h"
#include "rules/Match.h"
#include "rules/Solver.h"
#include "rules/StringRules.h"
#include "rules/Tap.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

std::string CellsText(const std::vector<rules::Cell>& cells) {
    std::ostringstream o;
    for (const rules::Cell& c : cells) o << "(" << c.row << "," << c.col << ")";
    return o.str();
}

std::vector<rules::Cell> ChainCells(const rules::BoardState& board) {
    std::vector<rules::Cell> cells;
    for (int n : rules::ChainNodes(board)) cells.push_back(board.nodes[static_cast<std::size_t>(n)].cell);
    return cells;
}

// Taps the battery and lets the tap land. The board drops a touch that comes while a charge's
// animation is between two states (its idle reactions play at random): such a tap is made again.
bool TapTaken(game::SimulationSession& session, int battery) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const game::SimulationResult now = session.Result();
        if (now.continueOffer || now.state == "WON" || now.state == "LOST") return false;
        const int before = now.tapsAccepted;
        if (!session.Tap(battery)) return false;
        session.Settle();
        if (session.Result().tapsAccepted > before) return true;
    }
    return false;
}

struct Family {
    const char* tag;  // the test's name
    const char* name;
    std::vector<rules::GenElement> elements;
};

// Every family the generator places; insulators and lone charges static ones (a shuttling
// insulator crossing a movement depends on timing that one tap applied at once does not follow).
const Family kFamilies[] = {
    {"StringOnly", "string only", {}},
    {"Blockers", "blockers", {rules::GenElement::Blocker2, rules::GenElement::Blocker4}},
    {"Cage", "cage", {rules::GenElement::Cage, rules::GenElement::Blocker2}},
    {"Conductors", "conductors", {rules::GenElement::Conductor, rules::GenElement::Blocker2}},
    {"Semiconductors", "semiconductors", {rules::GenElement::Semiconductor}},
    {"StarsAndVolts", "stars and volts", {rules::GenElement::Stars, rules::GenElement::Volts}},
    {"Insulators", "insulators", {rules::GenElement::Insulator, rules::GenElement::Blocker2}},
    {"LoneCharges", "lone charges", {rules::GenElement::LoneCharge}},
    {"Everything",
     "everything",
     {rules::GenElement::Blocker2, rules::GenElement::Cage, rules::GenElement::Conductor,
      rules::GenElement::Semiconductor, rules::GenElement::Stars, rules::GenElement::Volts}},
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

class DifferentialTest : public BoardTest, public ::testing::WithParamInterface<Family> {};

// Each family on its own, so that a divergence names the family it lies in.
TEST_P(DifferentialTest, RandomTapsPlayAlikeOnTheRulesAndTheBoard) {
    constexpr int kLevels = 16;
    constexpr int kTapsPerLevel = 20;
    const Family& family = GetParam();
    uint64_t seed = 20240611;
    for (const char* c = family.tag; *c; ++c) seed = seed * 31 + static_cast<unsigned char>(*c);
    rules::LevelRandom random(seed);
    int compared = 0;
    for (int n = 0; n < kLevels; ++n) {
        rules::LayoutOptions layout;
        layout.gridType = 1 + n % 2;
        layout.objective = 1 + (n / 2) % 2;
        layout.elements = family.elements;
        const std::string text = rules::WriteLevelFile(rules::RandomLayout(random, layout));
        const rules::LevelResult read = rules::ParseLevelText(text, "differential");
        ASSERT_TRUE(read.ok()) << read.error->ToString();
        rules::BoardState board = rules::BuildBoard(read.level);
        std::vector<int> tappable;
        for (std::size_t b = 0; b < board.batteries.size(); ++b) {
            if (board.batteries[b].color != rules::COLOR_PROP) tappable.push_back(static_cast<int>(b));
        }

        // Levels 16 and up stand in location 2, whose 6x6 boards sit one unit lower.
        auto session = Open(n % 2 ? "3_1" : "20_1", text, layout.objective);
        ASSERT_TRUE(session->ok());
        std::string taps;
        for (int t = 0; t < kTapsPerLevel; ++t) {
            const int battery =
                tappable[static_cast<std::size_t>(random.Range(0, static_cast<int>(tappable.size()) - 1))];
            taps += (taps.empty() ? "" : ",") + std::to_string(battery);
            SCOPED_TRACE("level " + std::to_string(n) + ", taps " + taps + "\n" + text);

            const rules::TapResult tap = rules::ApplyTap(board, battery);
            const bool taken = TapTaken(*session, battery);
            session->StepSeconds(0.2f);  // the string watch and the loss see the tap's end
            const game::SimulationResult r = session->Result();
            ASSERT_TRUE(taken || r.continueOffer || r.state == "WON" || r.state == "LOST")
                << "the board never took the tap";
            ++compared;

            EXPECT_EQ(r.red, board.charges[rules::RED_CHARGE].cell);
            EXPECT_EQ(r.blue, board.charges[rules::BLUE_CHARGE].cell);
            EXPECT_EQ(CellsText(r.chain), CellsText(ChainCells(board)));
            EXPECT_EQ(r.stars, board.elements.collectables.starsCollected);
            EXPECT_EQ(r.volts[static_cast<std::size_t>(battery)],
                      board.batteries[static_cast<std::size_t>(battery)].volts);
            if (tap.loss) {
                EXPECT_TRUE(r.continueOffer || r.state == "LOST") << "the board plays on: " << r.state;
                ASSERT_TRUE(r.enemy.has_value());
                EXPECT_EQ(*r.enemy, tap.loss->enemy);
                EXPECT_EQ(r.chargeDied.value_or(0), tap.loss->charge);
                break;
            }
            EXPECT_FALSE(r.continueOffer)
                << "the board lost where the rules did not: enemy " << (r.enemy ? static_cast<int>(*r.enemy) : -1)
                << ", charge " << r.chargeDied.value_or(0);
            EXPECT_EQ(r.state, tap.won ? "WON" : "PLAYING");
            if (tap.won || r.state != "PLAYING" || r.continueOffer || ::testing::Test::HasFailure()) break;
        }
    }
    EXPECT_GE(compared, kLevels * 5);  // the levels were played, not lost at once
}

INSTANTIATE_TEST_SUITE_P(Families, DifferentialTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.tag); });

// The solver's solutions, played as taps on the real board, win it with the stars it counted.
class SolutionOnBoardTest : public BoardTest {};

TEST_F(SolutionOnBoardTest, SolverSolutionsWinTheBoard) {
    for (const char* name :
         {"solver_turn_6x6.txt", "solver_volts_6x6.txt", "solver_short_conductors_6x6.txt",
          "solver_short_volts_6x6.txt", "solver_short_cage_6x6.txt", "solver_short_semiconductors_6x6.txt",
          "solver_short_stars_9x6.txt", "solver_short_lone_charge_9x6.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
        const rules::LevelResult read = rules::LoadLevelFile(path);
        ASSERT_TRUE(read.ok());
        const rules::BoardState start = rules::BuildBoard(read.level);
        const rules::SolveResult solved = rules::Solve(start, {});
        ASSERT_EQ(solved.status, rules::SolveStatus::Solved);
        rules::BoardState board = start;
        ASSERT_TRUE(rules::PlayTaps(board, solved.taps).won);

        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto session = Open("3_1", text);
        for (int battery : solved.taps) ASSERT_TRUE(TapTaken(*session, battery));
        session->StepSeconds(0.5f);
        const game::SimulationResult r = session->Result();
        EXPECT_EQ(r.state, "WON");
        EXPECT_EQ(r.stars, board.elements.collectables.starsCollected);
        EXPECT_EQ(r.stars, solved.starsRequired);
    }
}

}  // namespace

namespace {

// One level, one list of taps, the rules and the board compared after every tap: the outcome and
// the charges' cells.
void PlayBoth(std::unique_ptr<game::SimulationSession> session, const std::string& text, const std::vector<int>& taps) {
    rules::BoardState board = rules::BuildBoard(rules::ParseLevelText(text, "case").level);
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        const rules::TapResult tap = rules::ApplyTap(board, taps[i]);
        ASSERT_TRUE(TapTaken(*session, taps[i]));
        session->StepSeconds(0.3f);
        const game::SimulationResult r = session->Result();
        EXPECT_EQ(r.red, board.charges[rules::RED_CHARGE].cell);
        EXPECT_EQ(r.blue, board.charges[rules::BLUE_CHARGE].cell);
        EXPECT_EQ(r.continueOffer || r.state == "LOST", tap.loss.has_value()) << "board " << r.state;
        EXPECT_EQ(r.state == "WON", tap.won) << "board " << r.state;
        if (tap.loss || tap.won) return;
    }
}

class SemiconductorPassageTest : public BoardTest {};

// Red is pulled up into a semiconductor: half a cell further from its first bead than its cell
// says, the end segment is longer than the string allows.
TEST_F(SemiconductorPassageTest, AHalfStepStretchesTheStringAlike) {
    const std::string text =
        "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,5,4,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,5,5,\nNODE,5,6,5,5,5,6,\nNODE,5,5,5,5,5,5,\n"
        "SEMICONDUCTOR_SINGLE,1,2,\n";
    PlayBoth(Open("3_1", text), text, {0});
}

// Red's crossing ends on the bulb in the tap that takes blue, standing on the bulb, half a cell
// into the same semiconductor from the other side.
TEST_F(SemiconductorPassageTest, ACrossingOntoTheBulbBesideAHalfStepEndsAlike) {
    const std::string text =
        "GRID_TYPE,1,\nCHARGE,1,3,6,\nCHARGE,2,3,3,\nBATTERY_COLORS,2,1,2,1,2,2,1,2,\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,4,\nNODE,3,4,3,4,3,4,\nSEMICONDUCTOR_SINGLE,3,5,\n";
    PlayBoth(Open("3_1", text), text, {6, 6, 6, 6});
}

}  // namespace

namespace {

// Every element kind the generator places, those that move with the clock included.
const Family kClockedFamilies[] = {
    {"AllConductors",
     "every conductor kind",
     {rules::GenElement::Conductor, rules::GenElement::Translator, rules::GenElement::Bender,
      rules::GenElement::ConductorBlocker}},
    {"AllSemiconductors",
     "every semiconductor kind",
     {rules::GenElement::Semiconductor, rules::GenElement::SemiconductorTranslator,
      rules::GenElement::SemiconductorBlocker}},
    {"MovingInsulators", "both insulator kinds", {rules::GenElement::Insulator, rules::GenElement::MovingInsulator}},
    {"VaryingFields", "both lone-charge kinds", {rules::GenElement::LoneCharge, rules::GenElement::VaryingField}},
    {"CagesAndRewards",
     "cages, buttons and every collectable",
     {rules::GenElement::Cage, rules::GenElement::Stars, rules::GenElement::Rewards, rules::GenElement::Volts}},
    {"EveryKind",
     "every kind at once",
     {rules::GenElement::Blocker2, rules::GenElement::Cage, rules::GenElement::Conductor, rules::GenElement::Bender,
      rules::GenElement::Translator, rules::GenElement::Semiconductor, rules::GenElement::SemiconductorTranslator,
      rules::GenElement::MovingInsulator, rules::GenElement::VaryingField, rules::GenElement::Stars,
      rules::GenElement::Rewards}},
};

class LockstepTest : public BoardTest, public ::testing::WithParamInterface<Family> {};

// The model (rules::Match) and the board, frame by frame side by side, take the same taps at the
// same frames: after every tap, and while what moves with the clock plays on, they agree.
TEST_P(LockstepTest, TheModelAndTheBoardPlayAlikeFrameByFrame) {
    constexpr int kLevels = 12;
    constexpr int kTapsPerLevel = 16;
    const Family& family = GetParam();
    uint64_t seed = 77031;
    for (const char* c = family.tag; *c; ++c) seed = seed * 31 + static_cast<unsigned char>(*c);
    rules::LevelRandom random(seed);
    int compared = 0;
    for (int n = 0; n < kLevels; ++n) {
        rules::LayoutOptions layout;
        layout.gridType = 1 + n % 2;
        layout.objective = 1 + (n / 2) % 2;
        layout.elements = family.elements;
        const std::string text = rules::WriteLevelFile(rules::RandomLayout(random, layout));
        const rules::LevelResult read = rules::ParseLevelText(text, "lockstep");
        ASSERT_TRUE(read.ok()) << read.error->ToString();
        std::vector<int> tappable;
        rules::Match model(rules::BuildBoard(read.level), rules::MatchOptions{});
        for (std::size_t b = 0; b < model.Board().batteries.size(); ++b)
            if (model.Board().batteries[b].color != rules::COLOR_PROP) tappable.push_back(static_cast<int>(b));

        auto session = Open(n % 2 ? "3_1" : "20_1", text, layout.objective);
        ASSERT_TRUE(session->ok());
        game::Game* g = session->game();
        model.Frame();  // the session has run the scene's first frame
        auto step = [&] {
            session->Step(1);
            model.Frame();
        };
        auto agree = [&](const std::string& when) {
            SCOPED_TRACE(when);
            const game::SimulationResult r = session->Result();
            const rules::BoardState& m = model.Board();
            EXPECT_NEAR(g->m_levelClock, model.Clock(), 1e-4f);
            EXPECT_EQ(r.red, m.charges[rules::RED_CHARGE].cell);
            EXPECT_EQ(r.blue, m.charges[rules::BLUE_CHARGE].cell);
            EXPECT_EQ(CellsText(r.chain), CellsText(ChainCells(m)));
            EXPECT_EQ(r.stars, m.elements.collectables.starsCollected);
            for (std::size_t b = 0; b < m.batteries.size(); ++b) EXPECT_EQ(r.volts[b], m.batteries[b].volts);
            EXPECT_EQ(r.continueOffer, model.ContinueOffer());
            EXPECT_EQ(r.state == "WON", model.State() == rules::MatchState::Won);
            if (model.ContinueOffer() && model.LastLoss() && r.enemy) {
                EXPECT_EQ(*r.enemy, model.LastLoss()->enemy);
                EXPECT_EQ(r.chargeDied.value_or(0), model.LastLoss()->charge);
            }
        };
        std::string taps;
        for (int t = 0; t < kTapsPerLevel; ++t) {
            // Both ready (the board also waits out its animations' turns), then a short gap.
            int guard = 0;
            while (!(g->ReadyForTap() && model.Ready()) && guard++ < 600) {
                const bool over = model.State() == rules::MatchState::Won || model.State() == rules::MatchState::Lost;
                if (over || model.ContinueOffer() || session->Result().continueOffer) break;
                step();
            }
            if (!(g->ReadyForTap() && model.Ready())) break;
            for (int f = random.Range(0, 20); f > 0; --f) step();
            if (!(g->ReadyForTap() && model.Ready())) continue;
            const int battery =
                tappable[static_cast<std::size_t>(random.Range(0, static_cast<int>(tappable.size()) - 1))];
            taps += (taps.empty() ? "" : ",") + std::to_string(battery);
            SCOPED_TRACE("level " + std::to_string(n) + ", taps " + taps + "\n" + text);
            g->OnClickBattery(g->m_listBattery[static_cast<std::size_t>(battery)]->object());
            ASSERT_TRUE(model.Tap(battery));
            for (int f = 0; f < 60; ++f) step();  // the plan plays out, and the clock runs on a while
            agree("after the tap");
            ++compared;
            if (::testing::Test::HasFailure() || model.ContinueOffer() || model.State() != rules::MatchState::Playing)
                break;
        }
    }
    EXPECT_GE(compared, kLevels * 3);
}

INSTANTIATE_TEST_SUITE_P(Clocked, LockstepTest, ::testing::ValuesIn(kClockedFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.tag); });

}  // namespace
