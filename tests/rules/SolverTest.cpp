// The level solver, its position key, the random level generator and the layout checks.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/CollectableRules.h"
#include "rules/LevelChecks.h"
#include "rules/LevelGenerator.h"
#include "rules/Solver.h"
#include "rules/StateKey.h"
#include "rules/Tap.h"
#include "rules/TapsLeft.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromFixture;
using test::BoardFromText;
using test::LevelText;
using test::ParseOk;

SolveResult SolveWin(const BoardState& board, SolveBounds bounds = {}) {
  SolveOptions options;
  options.bounds = bounds;
  return Solve(board, options);
}

// ---- Reference searches, written without the solver's pruning or bookkeeping ---------------------

bool Reaches(const BoardState& state, const SolveGoal& goal, int required, int tapsLeft) {
  for (std::size_t b = 0; b < state.batteries.size(); ++b) {
    BoardState next = state;
    const TapResult tap = ApplyTap(next, static_cast<int>(b));
    if (!tap.accepted || tap.loss) continue;
    if (tap.won) {
      if (StarsTaken(next, goal.kinds) >= required) return true;
      continue;
    }
    if (tapsLeft > 1 && Reaches(next, goal, required, tapsLeft - 1)) return true;
  }
  return false;
}

// Every tap sequence up to `maxTaps`, no positions merged: the shortest winning length, or -1.
int ShortestByEveryPlay(const BoardState& start, int maxTaps, SolveGoal goal = {}) {
  const int required = RequiredStars(start, goal);
  for (int taps = 1; taps <= maxTaps; ++taps) {
    if (Reaches(start, goal, required, taps)) return taps;
  }
  return -1;
}

// A plain breadth-first search over full keys, every tap followed: the shortest length, or -1.
int ShortestByPlainSearch(const BoardState& start, int maxTaps, SolveGoal goal = {}) {
  const int required = RequiredStars(start, goal);
  std::set<std::string> seen{StateKey(start)};
  std::vector<BoardState> layer{start};
  for (int depth = 1; depth <= maxTaps && !layer.empty(); ++depth) {
    std::vector<BoardState> next;
    for (const BoardState& state : layer) {
      for (std::size_t b = 0; b < state.batteries.size(); ++b) {
        BoardState child = state;
        const TapResult tap = ApplyTap(child, static_cast<int>(b));
        if (!tap.accepted || tap.loss) continue;
        if (tap.won) {
          if (StarsTaken(child, goal.kinds) >= required) return depth;
          continue;
        }
        if (seen.insert(StateKey(child)).second) next.push_back(std::move(child));
      }
    }
    layer = std::move(next);
  }
  return -1;
}

// ---- Solutions ----------------------------------------------------------------------------------

TEST(Solver, FindsTheShortestSolutionOfEachFixture) {
  struct Case {
    const char* fixture;
    std::size_t taps;
  };
  const Case cases[] = {
      {"two_taps_6x6.txt", 2},      // one battery pushes red and pulls blue onto the bulb
      {"vertical_9x6.txt", 3},      // a 9x6 board
      {"solver_turn_6x6.txt", 6},   // red turns a corner; four batteries take part
      {"solver_volts_6x6.txt", 8},  // the two-tap battery has one volt: the long way round
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const BoardState board = BoardFromFixture(c.fixture);
    const SolveResult result = SolveWin(board);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_EQ(result.taps.size(), c.taps);
    BoardState play = board;
    const PlayResult played = PlayTaps(play, result.taps);
    EXPECT_TRUE(played.ok && played.won) << played.message;
  }
}

TEST(Solver, SaysWhenNoSolutionExistsAndWhenItStoppedAtABound) {
  // Red's first bead releases only toward a cell off the grid: red can never leave it.
  const SolveResult none = SolveWin(BoardFromFixture("solver_no_solution_6x6.txt"));
  EXPECT_EQ(none.status, SolveStatus::NoSolution);
  EXPECT_FALSE(none.hitDepthBound || none.hitStateBound);
  EXPECT_GT(none.states, 100u);
  EXPECT_TRUE(none.taps.empty());
  // Searches bounded deeper and deeper find nothing either, up to the depth bound.
  EXPECT_NE(SolveDeepening(BoardFromFixture("solver_no_solution_6x6.txt"), SolveOptions{}).status, SolveStatus::Solved);

  const BoardState turn = BoardFromFixture("solver_turn_6x6.txt");
  const SolveResult shallow = SolveWin(turn, SolveBounds{5, 2000000});
  EXPECT_EQ(shallow.status, SolveStatus::OutOfBounds);
  EXPECT_TRUE(shallow.hitDepthBound);
  EXPECT_EQ(shallow.depthSearched, 5);
  EXPECT_EQ(SolveWin(turn, SolveBounds{6, 2000000}).status, SolveStatus::Solved);

  const SolveResult small = SolveWin(turn, SolveBounds{60, 20});
  EXPECT_EQ(small.status, SolveStatus::OutOfBounds);
  EXPECT_TRUE(small.hitStateBound);
  EXPECT_LE(small.states, 20u);

  SolveOptions stopped;
  stopped.keepGoing = [] { return false; };
  const SolveResult cancelled = Solve(turn, stopped);
  EXPECT_EQ(cancelled.status, SolveStatus::OutOfBounds);
  EXPECT_TRUE(cancelled.cancelled);
}

TEST(Solver, TheSameAnswerWhateverOrderTheBlocksAreWorkedOutIn) {
  // The blocks of a layer run last to first: the positions, their numbers, the moves between them
  // and the solution are those of the plain run.
  bool split = false;
  const auto backwards = [&split](int count, const std::function<void(int)>& job) {
    split = split || count > 1;
    for (int i = count - 1; i >= 0; --i) job(i);
  };
  for (const char* name : {"solver_no_solution_6x6.txt", "elements_6x6.txt", "solver_short_stars_9x6.txt"}) {
    SCOPED_TRACE(name);
    const BoardState board = BoardFromFixture(name);
    for (const bool explore : {false, true}) {
      SolveOptions plain;
      plain.explore = explore;
      plain.bounds = {12, 200000};
      SolveOptions shared = plain;
      shared.parallel = backwards;
      const SolveResult a = Solve(board, plain);
      const SolveResult b = Solve(board, shared);
      EXPECT_EQ(a.status, b.status);
      EXPECT_EQ(a.taps, b.taps);
      EXPECT_EQ(a.states, b.states);
      EXPECT_EQ(a.depthSearched, b.depthSearched);
      EXPECT_EQ(a.moves, b.moves);
      EXPECT_EQ(a.depth, b.depth);
    }
  }
  EXPECT_TRUE(split);  // some layer was large enough to be shared out
}

TEST(Solver, TheShortestPlayThatWinsBothAsThePlayerAndAsTheHintPlayer) {
  // Insulators and lone charges act only on the player's board: the two ways can part.
  for (const char* name : {"insulator_6x6.txt", "lonecharge_6x6.txt", "solver_short_lone_charge_9x6.txt",
                           "elements_6x6.txt", "two_taps_6x6.txt"}) {
    SCOPED_TRACE(name);
    const BoardState board = BoardFromFixture(name);
    SolveOptions options;
    options.bounds = {30, 300000};
    const SolveResult both = SolveBothWays(board, options);
    SolveOptions together = options;
    together.bothModes = true;
    const SolveResult searched = Solve(board, together);
    ASSERT_EQ(both.status, searched.status);
    if (both.status != SolveStatus::Solved) continue;
    EXPECT_EQ(both.taps.size(), searched.taps.size());
    for (const SolveResult* result : {&both, &searched}) {
      BoardState played = board;
      const PlayResult plain = PlayTaps(played, result->taps);
      EXPECT_TRUE(plain.ok && plain.won) << plain.message;
      BoardState hinted = board;
      const PlayResult hints = PlayTapsAsHints(hinted, result->taps);
      EXPECT_TRUE(hints.ok && hints.won) << hints.message;
    }
    SolveOptions hintsOnly = options;
    hintsOnly.hintsMode = true;
    EXPECT_GE(both.taps.size(), Solve(board, options).taps.size());
    EXPECT_GE(both.taps.size(), Solve(board, hintsOnly).taps.size());
  }
}

TEST(Solver, AgreesWithSearchesThatMergeAndPruneNothing) {
  // Fixtures, then random layouts with elements.
  std::vector<BoardState> boards;
  for (const char* name : {"two_taps_6x6.txt", "vertical_9x6.txt", "solver_turn_6x6.txt", "diagonal_6x6.txt"}) {
    boards.push_back(BoardFromFixture(name));
  }
  // Levels the generator made with short solutions, one family or two each.
  for (const char* name :
       {"solver_short_conductors_6x6.txt", "solver_short_volts_6x6.txt", "solver_short_cage_6x6.txt",
        "solver_short_semiconductors_6x6.txt", "solver_short_stars_9x6.txt", "solver_short_lone_charge_9x6.txt"}) {
    boards.push_back(BoardFromFixture(name));
  }
  const std::size_t fixturesEnd = boards.size();
  LevelRandom random(7);
  for (int i = 0; i < 24; ++i) {
    LayoutOptions layout;
    layout.gridType = i % 3 == 0 ? 2 : 1;
    if (i % 2)
      layout.elements = {GenElement::Blocker2, GenElement::Cage, GenElement::Conductor, GenElement::Semiconductor,
                         GenElement::Volts};
    boards.push_back(BuildBoard(ParseOk(WriteLevelFile(RandomLayout(random, layout)))));
  }
  int solved = 0;
  int solvedShort = 0;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    SCOPED_TRACE("board " + std::to_string(i));
    const SolveResult result = SolveWin(boards[i], SolveBounds{8, 2000000});
    const int found = result.status == SolveStatus::Solved ? static_cast<int>(result.taps.size()) : -1;
    EXPECT_EQ(found, ShortestByPlainSearch(boards[i], 8));
    // Leaving out the positions that cannot win within the bound finds a solution as short.
    SolveOptions pruned;
    pruned.bounds = SolveBounds{8, 2000000};
    pruned.pruneByDistance = true;
    const SolveResult quick = Solve(boards[i], pruned);
    EXPECT_EQ(quick.status == SolveStatus::Solved ? static_cast<int>(quick.taps.size()) : -1, found);
    // So do searches bounded deeper and deeper.
    SolveOptions deepening;
    deepening.bounds = SolveBounds{8, 2000000};
    const SolveResult deep = SolveDeepening(boards[i], deepening);
    EXPECT_EQ(deep.status == SolveStatus::Solved ? static_cast<int>(deep.taps.size()) : -1, found);
    // Every play of up to four taps for the fixtures, of three for the random layouts.
    const int depth = i < fixturesEnd ? 4 : 3;
    const int every = ShortestByEveryPlay(boards[i], depth);
    EXPECT_EQ(found >= 1 && found <= depth ? found : -1, every);
    if (found > 0) ++solved;
    if (found >= 1 && found <= depth) ++solvedShort;
  }
  // The comparisons saw real solutions, not only failures.
  EXPECT_GE(solved, 10);
  EXPECT_GE(solvedShort, 8);
}

TEST(TapsLeftBound, NeverCountsMoreTapsThanAShippedSolutionStillTakes) {
  // Every shipped level with every element family: along its HINTS, the bound after k of n taps is
  // at most n - k, or a search pruned by it could miss the shortest solution.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels")) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const LevelResult read = ParseLevelText(test::ReadBytes(entry.path().string()), entry.path().stem().string());
    ASSERT_TRUE(read.ok());
    BoardState board = BuildBoard(read.level);
    const TapsLeftBound bound(board);
    const std::vector<int> taps = HintPairsToTaps(read.level.hints);
    for (std::size_t k = 0; k < taps.size(); ++k) {
      ASSERT_LE(bound(board), static_cast<int>(taps.size() - k)) << "after " << k << " taps";
      ApplyTap(board, taps[k]);
    }
    EXPECT_EQ(bound(board), 0);
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(Solver, TakesTheObjectivesStars) {
  // The two-tap fixture with golden stars where its charges pass and one beside their way.
  const std::string text =
      LevelText(1, {3, 1}, {3, 5}, {3, 3},
                {{{3, 1}, {3, 2}, {3, 2}}, {{3, 3}, {3, 4}, {3, 2}}, {{3, 5}, {3, 4}, {3, 4}}}) +
      "COLLECTABLE_COLORED,3,2,3,100\nCOLLECTABLE_COLORED,3,4,3,100\nCOLLECTABLE_COLORED,2,3,3,100\n";
  const BoardState board = BoardFromText(text);
  SolveOptions options;
  options.goal = SolveGoal{StarKinds::Golden, -1};
  const SolveResult stars = Solve(board, options);
  ASSERT_EQ(stars.status, SolveStatus::Solved);
  EXPECT_EQ(stars.starsRequired, 3);
  EXPECT_GT(stars.taps.size(), 2u);  // the plain win misses the star at (2, 3)
  EXPECT_EQ(static_cast<int>(stars.taps.size()),
            ShortestByEveryPlay(board, static_cast<int>(stars.taps.size()), options.goal));
  BoardState play = board;
  EXPECT_TRUE(PlayTaps(play, stars.taps).won);
  EXPECT_EQ(StarsTaken(play, StarKinds::Golden), 3);

  // Coloured stars are another objective's: the golden ones do not count for it.
  options.goal = SolveGoal{StarKinds::Coloured, -1};
  EXPECT_EQ(RequiredStars(board, options.goal), 0);
  EXPECT_EQ(Solve(board, options).taps.size(), 2u);
}

TEST(Solver, StarGoalsFollowTheObjective) {
  struct Case {
    const char* name;
    StarKinds kinds;
  };
  const Case names[] = {{"12_1", StarKinds::Golden}, {"12_2", StarKinds::Coloured}, {"105_2", StarKinds::Coloured},
                        {"106_1", StarKinds::Any},   {"a_1", StarKinds::Any},       {"12_3", StarKinds::Any},
                        {"x12_1", StarKinds::Any},   {"12_", StarKinds::Any}};
  for (const Case& c : names) EXPECT_EQ(StarKindsForLevelName(c.name), c.kinds) << c.name;

  // Three stars are asked for even where more are offered; fewer when the level has fewer.
  std::string text = LevelText(1, {3, 1}, {3, 5}, {3, 3}, {{{3, 3}, {3, 3}, {3, 3}}});
  BoardState board = BoardFromText(text +
                                   "COLLECTABLE_COLORED,1,1,1,0\nCOLLECTABLE_COLORED,1,2,2,0\n"
                                   "COLLECTABLE_COLORED,1,3,3,0\n");
  EXPECT_EQ(RequiredStars(board, {StarKinds::Coloured, -1}), 2);
  EXPECT_EQ(RequiredStars(board, {StarKinds::Golden, -1}), 1);
  EXPECT_EQ(RequiredStars(board, {StarKinds::Any, -1}), 3);
  EXPECT_EQ(RequiredStars(board, {StarKinds::Any, 1}), 1);
}

// ---- Position key -------------------------------------------------------------------------------

TEST(StateKey, ChangesWithEverythingATapCanChange) {
  BoardState base =
      BoardFromText(LevelText(1, {3, 1}, {3, 5}, {3, 3},
                              {{{3, 1}, {3, 2}, {3, 2}}, {{3, 3}, {3, 4}, {3, 2}}, {{3, 5}, {3, 4}, {3, 4}}}, {},
                              {-1, 2, -1, -1, -1, -1, -1, -1}) +
                    "COLLECTABLE_COLORED,2,2,3,0\nBUTTON_CAGE,1,1,3,1,1\n");
  ASSERT_EQ(base.elements.collectables.items.size(), 1u);
  ASSERT_TRUE(base.elements.blockers.buttonCage.has_value());
  const std::string key = StateKey(base);

  struct Change {
    const char* what;
    std::function<void(BoardState&)> apply;
  };
  const Change changes[] = {
      {"red cell",
       [](BoardState& s) {
         s.charges[RED_CHARGE].cell = {3, 2};
       }},
      {"blue cell",
       [](BoardState& s) {
         s.charges[BLUE_CHARGE].cell = {4, 5};
       }},
      {"red end's first bead", [](BoardState& s) { s.charges[RED_CHARGE].anchor = 1; }},
      {"a bead released", [](BoardState& s) { s.nodes[0].anchor = ANCHOR_NONE; }},
      {"a red release cell",
       [](BoardState& s) {
         s.nodes[1].redRelease = {2, 3};
       }},
      {"a blue release cell",
       [](BoardState& s) {
         s.nodes[2].blueRelease = {4, 5};
       }},
      {"a release cell past one byte",
       [](BoardState& s) {
         s.nodes[2].blueRelease = {3 + 256, 4};
       }},
      {"a diagonal bead", [](BoardState& s) { s.nodes[1].isDiagonal = true; }},
      {"volts", [](BoardState& s) { s.batteries[1].volts = 1; }},
      {"a charge inside a semiconductor",
       [](BoardState& s) {
         s.charges[RED_CHARGE].inSemiconduction = true;
         s.charges[RED_CHARGE].semiconductionDir = DIR_HORIZONTAL;
       }},
      {"a star taken",
       [](BoardState& s) {
         s.elements.collectables.items[0].picked = true;
         s.elements.collectables.starsCollected = 1;
       }},
      {"the cage unlocked", [](BoardState& s) { s.elements.blockers.buttonCage->unlocked = true; }},
  };
  for (const Change& change : changes) {
    BoardState changed = base;
    change.apply(changed);
    EXPECT_NE(StateKey(changed), key) << change.what;
  }

  // A push vector is written by every push before anything reads it: outside a semiconductor it is
  // not part of the position.
  BoardState pushed = base;
  pushed.charges[RED_CHARGE].pushDir = {1, 0};
  EXPECT_EQ(StateKey(pushed), key);

  // Steps inside a semiconductor are counted: two passages at different steps differ.
  BoardState inside = base;
  inside.charges[BLUE_CHARGE].inSemiconduction = true;
  inside.charges[BLUE_CHARGE].deltasToCover = 4;
  inside.charges[BLUE_CHARGE].deltasCovered = 1;
  BoardState further = inside;
  further.charges[BLUE_CHARGE].deltasCovered = 2;
  EXPECT_NE(StateKey(inside), StateKey(further));

  // Volts apart, the movable key is the same.
  BoardState spent = base;
  spent.batteries[1].volts = 1;
  std::string a;
  std::string b;
  AppendMovableKey(base, a);
  AppendMovableKey(spent, b);
  EXPECT_EQ(a, b);
}

// Every position the taps reach from each fixture, played on from a board restored from its key
// alone, plays as the position itself: the same key after every tap, the same tap outcomes.
TEST(StateKey, APositionRestoredFromItsKeyPlaysOnAlike) {
  for (const char* name :
       {"elements_6x6.txt", "diagonal_6x6.txt", "insulator_6x6.txt", "lonecharge_6x6.txt", "solver_short_cage_6x6.txt",
        "solver_short_conductors_6x6.txt", "solver_short_lone_charge_9x6.txt", "solver_short_semiconductors_6x6.txt",
        "solver_short_stars_9x6.txt", "solver_short_volts_6x6.txt", "vertical_9x6.txt"}) {
    SCOPED_TRACE(name);
    const BoardState start = BoardFromFixture(name);
    std::set<std::string> seen{StateKey(start)};
    std::vector<BoardState> layer{start};
    int mismatches = 0;
    for (int depth = 0; depth < 8 && !layer.empty() && seen.size() < 20000; ++depth) {
      std::vector<BoardState> next;
      for (const BoardState& state : layer) {
        BoardState restored = start;
        ASSERT_TRUE(RestoreFromKey(StateKey(state), restored));
        for (std::size_t b = 0; b < state.batteries.size(); ++b) {
          BoardState child = state;
          BoardState twin = restored;
          const TapResult tap = ApplyTap(child, static_cast<int>(b));
          const TapResult twinTap = ApplyTap(twin, static_cast<int>(b));
          const bool alike = tap.accepted == twinTap.accepted && tap.won == twinTap.won &&
                             tap.loss.has_value() == twinTap.loss.has_value() && StateKey(child) == StateKey(twin);
          if (!alike && ++mismatches <= 3) ADD_FAILURE() << "battery " << b << " at depth " << depth;
          if (!tap.accepted || tap.loss || tap.won) continue;
          if (seen.insert(StateKey(child)).second) next.push_back(std::move(child));
        }
      }
      layer = std::move(next);
    }
    EXPECT_EQ(mismatches, 0);
  }
  // A key of another board does not fit.
  BoardState other = BoardFromFixture("vertical_9x6.txt");
  EXPECT_FALSE(RestoreFromKey(StateKey(BoardFromFixture("elements_6x6.txt")), other));
}

// ---- Hints --------------------------------------------------------------------------------------

TEST(HintPairs, GroupConsecutiveTapsOnOneBattery) {
  struct Case {
    std::vector<int> taps;
    std::vector<int> pairs;
  };
  const Case cases[] = {
      {{}, {}},
      {{4}, {4, 1}},
      {{4, 4, 5, 5, 5, 4}, {4, 2, 5, 3, 4, 1}},
      {{0, 1, 0}, {0, 1, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TapsToHintPairs(c.taps), c.pairs);
    EXPECT_EQ(HintPairsToTaps(c.pairs), c.taps);
  }
  EXPECT_EQ(HintPairsToTaps({3, 1, 5}), (std::vector<int>{3}));  // an odd last value is left out
  EXPECT_EQ(HintPairsToTaps({3, 2, 5, -1, 6, 1}), (std::vector<int>{3, 3}));
}

// ---- Difficulty ---------------------------------------------------------------------------------

TEST(RandomPlayDifficulty, IsTheChanceOfARandomWinAsItsLogarithm) {
  SolveResult graph;
  graph.tappable = {0, 1};
  graph.moves = {{1, MOVE_STANDS_STILL}, {MOVE_WIN, MOVE_LOSS}};
  // Within 2 taps: 0 -> 1 -> win, 1/4. Within 3: also 0 -> 0 -> 1 -> win, 1/8 more.
  EXPECT_NEAR(RandomPlayDifficulty(graph, 1), -1, 1e-12);  // no win in one tap
  EXPECT_NEAR(RandomPlayDifficulty(graph, 2), -std::log10(0.25), 1e-12);
  EXPECT_NEAR(RandomPlayDifficulty(graph, 3), -std::log10(0.375), 1e-12);

  graph.moves = {{MOVE_WIN, MOVE_WIN}};
  EXPECT_NEAR(RandomPlayDifficulty(graph, 1), 0, 1e-12);
}

TEST(RandomPlayDifficulty, ComesFromAnExploringSearch) {
  SolveOptions options;
  options.explore = true;
  const SolveResult explored = Solve(BoardFromFixture("two_taps_6x6.txt"), options);
  ASSERT_EQ(explored.status, SolveStatus::Solved);
  EXPECT_EQ(explored.taps.size(), 2u);
  ASSERT_EQ(explored.moves.size(), explored.states);
  EXPECT_EQ(explored.tappable.size(), 8u);
  for (const std::vector<int32_t>& moves : explored.moves) EXPECT_EQ(moves.size(), 8u);
  // An exploring search goes on past the first win: it knows more positions than a stopping one.
  EXPECT_GT(explored.states, SolveWin(BoardFromFixture("two_taps_6x6.txt")).states);
  // Two taps of battery 4 among 8 batteries: at least 1/64 within 4 taps, and not every play.
  const double d = RandomPlayDifficulty(explored, 4);
  EXPECT_GT(d, 0);
  EXPECT_LE(d, std::log10(64.0));
}

// ---- Generator ----------------------------------------------------------------------------------

TEST(LevelGenerator, KeepsLevelsWhoseShortestSolutionFitsTheRange) {
  GenerateOptions options;
  options.layout.gridType = 1;
  options.layout.elements = {GenElement::Blocker2, GenElement::Volts};
  options.minLength = 4;
  options.maxLength = 7;
  LevelRandom random(11);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("level " + std::to_string(k));
    const std::optional<GeneratedLevel> generated = GenerateLevel(random, options);
    ASSERT_TRUE(generated.has_value());
    const std::string text = WriteLevelFile(generated->level);
    const LevelData read = ParseOk(text);
    EXPECT_TRUE(CheckLayout(read).empty());
    EXPECT_EQ(read.hints, TapsToHintPairs(generated->solution));

    const BoardState board = BuildBoard(read);
    const SolveResult solved = SolveWin(board);
    ASSERT_EQ(solved.status, SolveStatus::Solved);
    EXPECT_EQ(solved.taps.size(), generated->solution.size());
    EXPECT_GE(solved.taps.size(), 4u);
    EXPECT_LE(solved.taps.size(), 7u);
    EXPECT_EQ(SingleBatteryWin(board, {}, 7), -1);
  }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameLevels) {
  LayoutOptions layout;
  layout.gridType = 2;
  layout.elements = {GenElement::Blocker4, GenElement::Stars, GenElement::Cage, GenElement::LoneCharge};
  LevelRandom a(99);
  LevelRandom b(99);
  LevelRandom c(100);
  const std::string first = WriteLevelFile(RandomLayout(a, layout));
  EXPECT_EQ(first, WriteLevelFile(RandomLayout(b, layout)));
  EXPECT_NE(first, WriteLevelFile(RandomLayout(c, layout)));
}

TEST(LevelGenerator, LayoutsAreSound) {
  LevelRandom random(5);
  for (int i = 0; i < 200; ++i) {
    LayoutOptions layout;
    layout.gridType = 1 + i % 2;
    layout.objective = 1 + i % 2;
    layout.elements = {GenElement::Blocker2,  GenElement::Blocker4,      GenElement::Cage,     GenElement::Stars,
                       GenElement::Conductor, GenElement::Semiconductor, GenElement::Insulator};
    const LevelResult read = ParseLevelText(WriteLevelFile(RandomLayout(random, layout)), "generated");
    ASSERT_TRUE(read.ok()) << read.error->ToString();
    const std::vector<LayoutProblem> problems = CheckLayout(read.level);
    EXPECT_TRUE(problems.empty()) << "layout " << i << ": " << problems.front().message;
    // The string starts whole: every bead linked, the bulb bead among them.
    const BoardState board = BuildBoard(read.level);
    EXPECT_GE(board.bulbNode, 0);
    EXPECT_EQ(ChainNodes(board).size(), board.nodes.size());
  }
}

TEST(LevelGenerator, ElementListsReadByFamilyOrKeyword) {
  std::vector<GenElement> elements;
  EXPECT_EQ(ParseGenElements("blocker2,BLOCKER_4,stars,blocker2", elements), "");
  EXPECT_EQ(elements, (std::vector<GenElement>{GenElement::Blocker2, GenElement::Blocker4, GenElement::Stars}));
  EXPECT_EQ(ParseGenElements("", elements), "");
  EXPECT_TRUE(elements.empty());
  EXPECT_NE(ParseGenElements("blocker2,wormhole", elements).find("wormhole"), std::string::npos);
}

// ---- Layout checks ------------------------------------------------------------------------------

TEST(CheckLayout, FindsWhatNoShippedLevelMayHave) {
  const std::string good = LevelText(1, {3, 1}, {3, 5}, {3, 3},
                                     {{{3, 1}, {3, 2}, {3, 2}}, {{3, 3}, {3, 3}, {3, 3}}, {{3, 5}, {3, 4}, {3, 4}}});
  EXPECT_TRUE(CheckLayout(ParseOk(good)).empty());

  struct Case {
    const char* what;
    std::string text;
    const char* message;  // a part of the problem's text
  };
  const std::string blueFirst =
      "GRID_TYPE,1\nCHARGE,2,3,1\nCHARGE,1,3,5\nBATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\n"
      "BULB,3,3\nNODE,3,3,3,3,3,3\n";
  const Case cases[] = {
      {"blue charge first", blueFirst, "not the red one"},
      {"no bead on the bulb", LevelText(1, {3, 1}, {3, 5}, {3, 3}, {{{3, 2}, {3, 3}, {3, 3}}}),
       "no bead lies on the bulb"},
      {"bead off the grid", good + "NODE,7,1,6,1,6,1\n", "off the 6x6 grid"},
      {"bulb off a 9x6 grid", LevelText(2, {3, 1}, {3, 5}, {10, 3}, {{{10, 3}, {10, 3}, {10, 3}}}), "off the 9x6 grid"},
      {"star off the grid", good + "COLLECTABLE_COLORED,2,7,3,0\n", "COLLECTABLE_COLORED cell (2, 7) is off"},
      {"translator to nowhere", good + "CONDUCTOR_TRANSLATOR,2,2,0,2,90\n", "sends a charge to (0, 2)"},
      {"two conductors on a cell", good + "CONDUCTOR_SINGLE,2,2\nCONDUCTOR_BLOCKER,2,2,90,1\n", "two conductors"},
      {"conductor over semiconductor", good + "SEMICONDUCTOR_SINGLE,2,2\nCONDUCTOR_SINGLE,2,2\n",
       "semiconductor never acts"},
      {"overlapping blockers", good + "BLOCKER_4,4,4\nBLOCKER_2,5,5,6,5\n", "two blockers"},
      {"star under a blocker", good + "BLOCKER_4,4,4\nCOLLECTABLE_COLORED,5,5,3,0\n", "lies under the BLOCKER_4"},
      {"bulb under a blocker", good + "BLOCKER_2,3,3,2,3\n", "the bulb at (3, 3) lies under"},
  };
  for (const Case& c : cases) {
    const std::vector<LayoutProblem> problems = CheckLayout(ParseOk(c.text));
    bool found = false;
    for (const LayoutProblem& p : problems) found = found || p.message.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.what << (problems.empty() ? ": no problem found" : ": found " + problems.front().message);
  }

  // A charge may start in its cage; insulators and lone charges on cells of their own hide nothing.
  EXPECT_TRUE(
      CheckLayout(ParseOk(good + "BUTTON_CAGE,1,1,3,1,1\nINSULATOR_STATIC,6,6\nLONE_CHARGE_STATIC,6,1,2,1\n")).empty());
}

}  // namespace
}  // namespace rules
