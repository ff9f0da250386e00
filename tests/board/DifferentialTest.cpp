// The rules and the real board play the same: random taps on random levels, applied at once by
// rules::ApplyTap and played out on the headless board, compared after every tap.
#include <sstream>

#include "rules/LevelGenerator.h"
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

struct Family {
    const char* name;
    std::vector<rules::GenElement> elements;
};

// Insulators and lone charges act through time between taps, which one tap applied at once does
// not model; every other family joins.
const Family kFamilies[] = {
    {"string only", {}},
    {"blockers", {rules::GenElement::Blocker2, rules::GenElement::Blocker4}},
    {"cage", {rules::GenElement::Cage, rules::GenElement::Blocker2}},
    {"conductors", {rules::GenElement::Conductor, rules::GenElement::Blocker2}},
    {"semiconductors", {rules::GenElement::Semiconductor}},
    {"stars and volts", {rules::GenElement::Stars, rules::GenElement::Volts}},
    {"everything", {rules::GenElement::Blocker2, rules::GenElement::Cage, rules::GenElement::Conductor,
                    rules::GenElement::Semiconductor, rules::GenElement::Stars, rules::GenElement::Volts}},
};

class DifferentialTest : public BoardTest {};

TEST_F(DifferentialTest, RandomTapsPlayAlikeOnTheRulesAndTheBoard) {
    constexpr int kLevelsPerFamily = 4;
    constexpr int kTapsPerLevel = 14;
    rules::LevelRandom random(20240611);
    for (const Family& family : kFamilies) {
        for (int n = 0; n < kLevelsPerFamily; ++n) {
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
                const int battery = tappable[static_cast<std::size_t>(random.Range(0, static_cast<int>(tappable.size()) - 1))];
                taps += (taps.empty() ? "" : ",") + std::to_string(battery);
                SCOPED_TRACE(std::string(family.name) + " level " + std::to_string(n) + ", taps " + taps + "\n" + text);

                const rules::TapResult tap = rules::ApplyTap(board, battery);
                ASSERT_TRUE(session->Tap(battery)) << "the board never took the tap";
                session->Settle();
                const game::SimulationResult r = session->Result();

                EXPECT_EQ(r.red, board.charges[rules::RED_CHARGE].cell);
                EXPECT_EQ(r.blue, board.charges[rules::BLUE_CHARGE].cell);
                EXPECT_EQ(CellsText(r.chain), CellsText(ChainCells(board)));
                EXPECT_EQ(r.stars, board.elements.collectables.starsCollected);
                EXPECT_EQ(r.volts[static_cast<std::size_t>(battery)], board.batteries[static_cast<std::size_t>(battery)].volts);
                if (tap.loss) {
                    EXPECT_TRUE(r.continueOffer || r.state == "LOST") << "the board plays on: " << r.state;
                    ASSERT_TRUE(r.enemy.has_value());
                    EXPECT_EQ(*r.enemy, tap.loss->enemy);
                    EXPECT_EQ(r.chargeDied.value_or(0), tap.loss->charge);
                    break;
                }
                EXPECT_FALSE(r.continueOffer) << "the board lost where the rules did not";
                EXPECT_EQ(r.state, tap.won ? "WON" : "PLAYING");
                if (tap.won || r.state != "PLAYING" || r.continueOffer) break;
            }
        }
    }
}

// The solver's solutions, played as taps on the real board, win it with the stars the solver
// counted.
TEST_F(DifferentialTest, GeneratedSolutionsWinTheBoard) {
    rules::LevelRandom random(77);
    rules::GenerateOptions options;
    options.minLength = 3;
    options.maxLength = 7;
    for (int n = 0; n < 6; ++n) {
        options.layout.gridType = 1 + n % 2;
        options.layout.objective = 1 + (n / 2) % 2;
        options.layout.elements = kFamilies[static_cast<std::size_t>(n)].elements;
        const std::optional<rules::GeneratedLevel> generated = rules::GenerateLevel(random, options);
        ASSERT_TRUE(generated.has_value()) << kFamilies[static_cast<std::size_t>(n)].name;
        const std::string text = rules::WriteLevelFile(generated->level);
        SCOPED_TRACE(text);
        auto session = Open(options.layout.objective == 1 ? "3_1" : "3_2", text, options.layout.objective);
        for (int battery : generated->solution) ASSERT_TRUE(session->Tap(battery));
        session->Settle();
        session->StepSeconds(0.5f);
        const game::SimulationResult r = session->Result();
        EXPECT_EQ(r.state, "WON");
        rules::BoardState board = rules::BuildBoard(rules::ParseLevelText(text, "generated").level);
        rules::PlayTaps(board, generated->solution);
        EXPECT_EQ(r.stars, board.elements.collectables.starsCollected);
    }
}

}  // namespace
