// voltina-levels solve FILE: the shortest winning play that takes the objective's stars, printed
// as the level file's HINTS record. --jobs N: threads for the search (6 or the cores, if fewer).
// The search is bounded deeper and deeper, leaving out the positions that cannot win within each
// bound (SolveDeepening); --both-modes searches plainly.
#include <algorithm>
#include <cstdio>

#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

const char* KindsText(rules::StarKinds kinds) {
  switch (kinds) {
    case rules::StarKinds::Golden: return " golden";
    case rules::StarKinds::Coloured: return " coloured";
    case rules::StarKinds::Any: break;
  }
  return "";
}

}  // namespace

int RunSolve(Args& args) {
  args.AllowOnly({"max-depth", "max-states", "objective", "stars", "ignore-stars", "hints-mode", "both-modes", "jobs"});
  // Threads for one search; the answer does not depend on them.
  const int jobs = static_cast<int>(args.GetInt("jobs", std::min(DefaultJobs(), 6), 1, 64));
  const SearchSettings settings = ReadSearchSettings(args);
  if (args.positional.size() != 1 && args.error.empty()) args.error = "solve takes one level file";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels solve: %s\n", args.error.c_str());
    return 2;
  }
  const std::string& path = args.positional[0];
  rules::LevelData level;
  rules::BoardState board;
  std::string error;
  if (!LoadBoard(path, level, board, error)) {
    std::fprintf(stderr, "voltina-levels solve: %s\n", error.c_str());
    return 2;
  }
  rules::SolveOptions options;
  options.goal = GoalFor(settings, LevelNameOf(path));
  options.bounds = settings.bounds;
  // As the hint player plays it: insulators and lone charges leave the charges alone.
  options.hintsMode = args.Has("hints-mode");
  // Both ways at once: the shortest play that wins with the stars as the player and as the hint
  // player plays it, the play a HINTS record must be.
  const bool bothModes = args.Has("both-modes");
  options.parallel = ParallelFor(jobs);
  const double start = NowMs();
  const rules::SolveResult result =
      bothModes ? rules::SolveBothWays(board, options) : rules::SolveDeepening(board, options);
  const double ms = NowMs() - start;

  const int stars = result.starsRequired;
  const std::string goal = stars > 0 ? "a win with " + std::to_string(stars) + KindsText(options.goal.kinds) +
                                           (stars == 1 ? " star" : " stars")
                                     : "a win";
  switch (result.status) {
    case rules::SolveStatus::Solved:
      std::printf("%s\n", HintsRecord(result.taps).c_str());
      std::fprintf(stderr, "%s in %zu taps; %zu positions searched in %.1f ms\n", goal.c_str(), result.taps.size(),
                   result.states, ms);
      return 0;
    case rules::SolveStatus::NoSolution:
      std::printf("no solution: %s is out of reach from all %zu reachable positions\n", goal.c_str(), result.states);
      return 1;
    case rules::SolveStatus::OutOfBounds:
      std::printf(
          "no solution within %s: %s was not found (%zu positions, every play of up to %d taps searched; "
          "raise --max-depth or --max-states)\n",
          BoundsText(options.bounds).c_str(), goal.c_str(), result.states, result.depthSearched);
      return 1;
  }
  return 1;
}

}  // namespace levels
