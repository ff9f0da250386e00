#pragma once
// The level solver: a breadth-first search over board positions, one battery tap per step, played
// by ApplyTap, so every element rule the taps know joins the search by itself.
//
// Positions are deduplicated by StateKey. A tap is pruned when it changes nothing but volts (a
// bump, a dead battery, a region with no charge): the position it leads to differs from its parent
// only by volts spent, and any solution from there also solves the parent at the same length. A
// tap that loses is a dead end; so is a win that misses stars the goal asks for.
//
// Only the keys are kept: a position is played on from the start board with its key restored
// (RestoreFromKey), so a layer of positions costs its keys and nothing more. The taps of a layer
// can be worked out on several threads (SolveOptions::parallel); the positions are numbered and the
// solution chosen in one order whatever the threads do.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/Board.h"

namespace rules {

// Which stars the goal counts. Each objective has its own level file: variant 1 carries golden
// stars, variant 2 coloured (red and blue) ones.
enum class StarKinds {
  Golden,    // objective 1
  Coloured,  // objectives 2 and 3
  Any,       // a level of no known objective
};

// The objective's star kinds for a level name such as "12_2"; Any for other names.
StarKinds StarKindsForLevelName(const std::string& name);
// The star kinds of a given objective (1 Golden, 2 or 3 Coloured, else Any).
StarKinds StarKindsForObjective(int objective);
bool CountsForGoal(StarKinds kinds, int collectableCode);

// Stars of those kinds still on the board, and stars of those kinds taken.
int StarsOnBoard(const BoardState& state, StarKinds kinds);
int StarsTaken(const BoardState& state, StarKinds kinds);

struct SolveGoal {
  StarKinds kinds = StarKinds::Any;
  // Stars of `kinds` a winning play must take; -1: all three the level offers (or as many as it
  // has, when it has fewer).
  int starsRequired = -1;
};

// The stars a goal asks for on this board.
int RequiredStars(const BoardState& start, const SolveGoal& goal);

struct SolveBounds {
  int maxDepth = 60;                // taps
  std::size_t maxStates = 2000000;  // distinct positions kept
};

struct SolveOptions {
  SolveGoal goal;
  SolveBounds bounds;
  // Keep searching after the first solution, to count every reachable position and record the
  // moves between them (stats); the shortest solution is still the first one found.
  bool explore = false;
  // Plays as the hint player does: insulators and lone charges leave the charges alone.
  bool hintsMode = false;
  // Plays every tap both ways, as the player and as the hint player (hintsMode): a solution wins with
  // the stars both ways at its last tap, and no tap before loses or wins either way.
  bool bothModes = false;
  // Leaves out positions from which no win fits within the depth bound (TapsLeftBound). The answer
  // is as short, but may be another solution of that length, and a search that runs out of
  // positions ends OutOfBounds rather than NoSolution. Not with `explore` or `bothModes`.
  bool pruneByDistance = false;
  // Works out the taps of a layer's positions in blocks, and takes the round of blocks before into
  // the table beside them: parallel(n, job) calls job(0) .. job(n - 1), on any threads in any order,
  // and returns when all are done. Empty: one after another. The answer is the same either way.
  std::function<void(int, const std::function<void(int)>&)> parallel;
  // Asked now and then; the search gives up (OutOfBounds, `cancelled`) once it answers false.
  std::function<bool()> keepGoing;
};

enum class SolveStatus {
  Solved,       // `taps` is a shortest solution
  NoSolution,   // every reachable position was searched: the level cannot be won with the stars
  OutOfBounds,  // no solution within the bounds; the search stopped at one of them
};

// One tap from a position, as recorded by an exploring search.
inline constexpr int32_t MOVE_LOSS = -1;          // the tap loses
inline constexpr int32_t MOVE_WIN = -2;           // the tap wins with the stars the goal asks for
inline constexpr int32_t MOVE_WIN_SHORT = -3;     // the tap wins but misses stars
inline constexpr int32_t MOVE_STANDS_STILL = -4;  // nothing moved (at most volts were spent)
inline constexpr int32_t MOVE_UNEXPLORED = -5;    // the position beyond lies past the bounds

struct SolveResult {
  SolveStatus status = SolveStatus::NoSolution;
  std::vector<int> taps;  // battery places, one per tap
  int starsRequired = 0;
  std::size_t states = 0;  // distinct positions reached (the start included)
  int depthSearched = 0;   // every position up to this many taps was expanded
  bool hitDepthBound = false;
  bool hitStateBound = false;
  bool cancelled = false;
  // Searches pruned by distance: the least depth bound under which a position left out would be
  // kept (0: none was left out). A deeper search needs at least this bound to find anything new.
  int deeperBound = 0;

  std::vector<int> tappable;  // the batteries that take taps (prop batteries do not)
  // Exploring searches only: for each position (in discovery order, 0 the start) one entry per
  // tappable battery: the index of the position it leads to, or one of the MOVE_ codes.
  std::vector<std::vector<int32_t>> moves;
  std::vector<int> depth;  // taps from the start to each position
};

SolveResult Solve(const BoardState& start, const SolveOptions& options);

// The shortest solution found by searches pruned by distance (pruneByDistance), bounded deeper each
// time up to the options' depth bound: the first bound is what the start needs at least, the next
// four taps deeper or what the positions left out need, if more. Each search keeps far fewer
// positions than a plain one; the answer is as short, with `states` counting the positions of all
// the searches together.
SolveResult SolveDeepening(const BoardState& start, const SolveOptions& options);

// The shortest play that wins with the goal's stars both as the player and as the hint player plays
// it: what a HINTS record must be. No such play is shorter than either way's shortest, so when one
// way's shortest solution also wins the other way, the longer of the two is the answer; only when
// neither does are the two ways searched together (bothModes), a far larger search.
SolveResult SolveBothWays(const BoardState& start, const SolveOptions& options);

// Plays taps from a position; false as soon as a tap is not accepted, loses, or the play wins
// before its last tap. `won` tells whether the last tap won.
struct PlayResult {
  bool ok = false;
  bool won = false;
  int tapsPlayed = 0;
  std::string message;
};
PlayResult PlayTaps(BoardState& state, const std::vector<int>& taps);
// The same as the hint player plays them (insulators and lone charges leave the charges alone).
PlayResult PlayTapsAsHints(BoardState& state, const std::vector<int>& taps);

// HINTS pairs (battery, consecutive taps) from single taps, and back. Expanding stops at a pair
// with a negative tap count; an odd last value is ignored.
std::vector<int> TapsToHintPairs(const std::vector<int>& taps);
std::vector<int> HintPairsToTaps(const std::vector<int>& pairs);

// A difficulty from an exploring search: minus the decimal logarithm of the chance that a player
// tapping the tappable batteries at random wins with the stars within `tapLimit` taps. 0 means
// every random play wins; each unit is ten times rarer. Negative when the search found no win.
double RandomPlayDifficulty(const SolveResult& explored, int tapLimit);

}  // namespace rules
