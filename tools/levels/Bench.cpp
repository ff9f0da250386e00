// voltina-levels bench [DIR]: solver time per level, and the time verify takes.
#include <cstdio>

#include "tools/levels/LevelTools.h"

namespace levels {

// Times the solver and then verification over the level files of one folder, printing one line of
// figures for each. Levels are solved one after another, with the jobs count going to the search
// itself; VerifyAll then gets the whole file list and the same count. The game is booted only
// between the two, so a failed boot returns 2 after the solver's line is already out.
int RunBench(Args& args) {
  args.AllowOnly({"jobs", "max-depth", "max-states", "objective", "stars", "ignore-stars", "assets", "tap-gap"});
  const SearchSettings settings = ReadSearchSettings(args);
  const int jobs = static_cast<int>(args.GetInt("jobs", DefaultJobs(), 1, 256));
  VerifyOptions verify;
  verify.tapGap = static_cast<float>(args.GetNumber("tap-gap", verify.tapGap, 0.0, 5.0));
  if (args.positional.size() > 1 && args.error.empty()) args.error = "bench takes one folder";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels bench: %s\n", args.error.c_str());
    return 2;
  }
  const std::string folder = args.positional.empty() ? "assets/Levels" : args.positional[0];
  std::string error;
  const std::vector<std::string> files = LevelFilesIn(folder, &error);
  if (!error.empty() || files.empty()) {
    std::fprintf(stderr, "voltina-levels bench: %s\n", error.empty() ? "no level files" : error.c_str());
    return 2;
  }

  // The solver, one level after another, each search on the --jobs threads.
  std::vector<double> solveMs;
  std::string worstLevel;
  // Below any measured time, so the first level loaded takes the name even at 0 ms; on a tie the
  // earlier level keeps it.
  double worst = -1;
  int solved = 0;
  for (const std::string& path : files) {
    rules::LevelData level;
    rules::BoardState board;
    // A file that does not load adds no time, so the count printed below can be smaller than the
    // number of files.
    if (!LoadBoard(path, level, board, error)) continue;
    rules::SolveOptions options;
    options.goal = GoalFor(settings, LevelNameOf(path));
    options.bounds = settings.bounds;
    options.parallel = ParallelFor(jobs);
    const double start = NowMs();
    const rules::SolveResult result = rules::SolveDeepening(board, options);  // as `solve` searches
    const double ms = NowMs() - start;
    solveMs.push_back(ms);
    if (result.status == rules::SolveStatus::Solved) ++solved;
    if (ms > worst) {
      worst = ms;
      worstLevel = LevelNameOf(path);
    }
  }
  const TimeFigures solve = Figures(solveMs);
  std::printf("solve:  %zu levels (%d solved), median %.2f ms, worst %.2f ms (%s), total %.0f ms, bounds %s\n",
              solveMs.size(), solved, solve.median, solve.worst, worstLevel.c_str(), solve.total,
              BoundsText(settings.bounds).c_str());

  // Verify, as the command runs it.
  if (!BootGame(args)) return 2;
  const double start = NowMs();
  const std::vector<LevelVerdict> verdicts = VerifyAll(files, verify, jobs, true);
  const double wall = NowMs() - start;
  std::vector<double> levelMs;
  int ok = 0;
  for (const LevelVerdict& v : verdicts) {
    levelMs.push_back(v.ms);
    if (v.ok) ++ok;
  }
  const TimeFigures per = Figures(levelMs);
  // Wall time and work differ once jobs overlap: four levels of 500 ms each are 2.00 s of work,
  // however short the wall time.
  std::printf(
      "verify: %zu levels (%d ok) in %.2f s on %d jobs; per level median %.1f ms, worst %.1f ms, "
      "%.2f s of work in all\n",
      verdicts.size(), ok, wall / 1000.0, jobs, per.median, per.worst, per.total / 1000.0);
  // Unsolved or failed levels change the counts, not the exit code.
  return 0;
}

}  // namespace levels
