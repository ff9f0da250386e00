#pragma once
// voltina-levels: the level tools. Each command lives in its own file.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Args.h"
#include "rules/LevelFile.h"
#include "rules/Solver.h"

namespace levels {

// The command line: "command [positional...] [--name value | --flag]...".
using eng::Args;

// The level files of a folder (*.txt), tutorials first, then by level number and variant, then
// any other name alphabetically; a file alone when `folder` names one.
std::vector<std::string> LevelFilesIn(const std::string& folder, std::string* error);
// "Levels/12_2.txt" -> "12_2".
std::string LevelNameOf(const std::string& path);
// The level number (1..105) and variant of "12_2"; false for other names.
bool LevelNumberOf(const std::string& name, int& level, int& variant);

// Reads a level file and builds its board; `error` says why it could not.
bool LoadBoard(const std::string& path, rules::LevelData& level, rules::BoardState& board, std::string& error);

// The search bounds and goal options shared by solve, stats and generate:
//   --max-depth N  --max-states N  --objective 1|2  --stars N  --ignore-stars
struct SearchSettings {
  rules::SolveBounds bounds;
  int objective = -1;  // -1: from the level name
  int stars = -1;      // -1: all three the objective offers
  bool ignoreStars = false;
};
// `defaultStates` is the position bound when --max-states is not given.
SearchSettings ReadSearchSettings(Args& args, std::size_t defaultStates = rules::SolveBounds{}.maxStates);
rules::SolveGoal GoalFor(const SearchSettings& settings, const std::string& levelName);
std::string BoundsText(const rules::SolveBounds& bounds);
// "HINTS,4,1,5,2" for the taps.
std::string HintsRecord(const std::vector<int>& taps);

// Milliseconds since an arbitrary start.
double NowMs();
// Median and largest of a list of times.
struct TimeFigures {
  double median = 0;
  double worst = 0;
  double total = 0;
};
TimeFigures Figures(std::vector<double> times);

// The commands; each returns the process exit code.
int RunSolve(Args& args);
int RunPlay(Args& args);
int RunVerify(Args& args);
int RunStats(Args& args);
int RunGenerate(Args& args);
int RunBench(Args& args);
int RunTidy(Args& args);

// Starts the game's headless machinery (assets, registrations); false with a message when the
// assets folder cannot be found. `--assets DIR` or VOLTINA_ASSETS name it.
bool BootGame(const Args& args);

// One level of verify: the outcome and how long it took.
struct VerifyOptions {
  bool requireStars = true;
  float tapGap = 0.3f;
  bool isolated = false;  // each level in a worker process of its own (threads otherwise)
};
struct LevelVerdict {
  bool ok = false;
  std::string summary;                // one line: what the plays gave
  std::vector<std::string> problems;  // why it fails
  std::vector<std::string> notes;     // worth knowing, not a failure
  double ms = 0;
};
LevelVerdict VerifyLevel(const std::string& path, const VerifyOptions& options);
// The problems of a teaching level's HINTS against the sequence its tutorial plays (a_1, b_1;
// nothing for any other level).
std::vector<std::string> CheckTutorialSequence(const std::string& name, const rules::LevelData& level);
// Every file through VerifyLevel in `jobs` worker processes; `quiet` silences the board's log.
std::vector<LevelVerdict> VerifyAll(const std::vector<std::string>& files, const VerifyOptions& options, int jobs,
                                    bool quiet);

// Runs `work` for every index in [0, count) spread over `jobs` forked worker processes and
// returns one text per index. A worker that dies takes only the level it was on with it: that
// level's text is `crashed(index)` and the rest are run again.
struct ForkedResult {
  std::string text;
  bool crashed = false;
};
std::vector<ForkedResult> RunForked(std::size_t count, int jobs, bool quietWorkers,
                                    const std::function<std::string(std::size_t)>& work);
// The same work on threads: each thread plays in a world of its own.
std::vector<std::string> RunThreaded(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& work);
int DefaultJobs();
// For rules::SolveOptions::parallel: the solver's blocks on up to `jobs` threads, the calling one
// among them, the others kept from call to call; empty (one after another) for 1.
std::function<void(int, const std::function<void(int)>&)> ParallelFor(int jobs);

}  // namespace levels
