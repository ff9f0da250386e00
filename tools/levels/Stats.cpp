// voltina-levels stats [DIR]: a table of every level: grid, elements, batteries, the shortest
// solution, the positions reachable and a difficulty.
//
// Difficulty: the chance that a player tapping the batteries at random wins with the stars within
// twice the shortest solution's taps, as minus its decimal logarithm. 1.0 means one random play in
// ten wins, 3.0 one in a thousand. It grows with the solution's length, with the number of
// batteries that do something, and with how many taps lose or lead astray, which the length or the
// number of positions alone do not tell. It is computed exactly over the explored positions (a tap
// that moves nothing counts as standing still).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

#include "rules/BatteryRules.h"
#include "rules/CollectableRules.h"
#include "rules/LevelFile.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

struct LevelStats {
  std::string name;
  std::string error;
  std::string grid;
  std::string elements;
  std::string batteries;
  std::string shortest;
  std::string hints;
  std::string positions;
  std::string difficulty;
  double ms = 0;
};

std::string ElementSummary(const rules::LevelData& level) {
  std::map<std::string, int> counts;
  for (const rules::LevelRecord& record : level.elements) {
    std::string tag;
    switch (record.keyword) {
      case rules::RecordKeyword::BLOCKER_2: tag = "blk2"; break;
      case rules::RecordKeyword::BLOCKER_4: tag = "blk4"; break;
      case rules::RecordKeyword::BUTTON_CAGE: tag = "cage"; break;
      case rules::RecordKeyword::CAGE_ONLY: tag = "cage+"; break;
      case rules::RecordKeyword::CONDUCTOR_SINGLE:
      case rules::RecordKeyword::CONDUCTOR_TRANSLATOR:
      case rules::RecordKeyword::CONDUCTOR_BLOCKER:
      case rules::RecordKeyword::CONDUCTOR_BENDER: tag = "cond"; break;
      case rules::RecordKeyword::SEMICONDUCTOR_SINGLE:
      case rules::RecordKeyword::SEMICONDUCTOR_BLOCKER:
      case rules::RecordKeyword::SEMICONDUCTOR_TRANSLATOR: tag = "semi"; break;
      case rules::RecordKeyword::INSULATOR_STATIC:
      case rules::RecordKeyword::INSULATOR_TWO_POINT: tag = "ins"; break;
      case rules::RecordKeyword::LONE_CHARGE_STATIC:
      case rules::RecordKeyword::LONE_CHARGE_VARY_FIELD: tag = "lone"; break;
      case rules::RecordKeyword::COLLECTABLE_COLORED: tag = rules::IsStar(record.Int("color")) ? "star" : "gift"; break;
      default: continue;  // faces and bodies are pictures
    }
    ++counts[tag];
  }
  if (!level.emptyNodes.empty()) counts["loose"] += static_cast<int>(level.emptyNodes.size());
  std::string text;
  for (const auto& [tag, n] : counts) text += (text.empty() ? "" : " ") + tag + ":" + std::to_string(n);
  return text.empty() ? "-" : text;
}

LevelStats StatsFor(const std::string& path, const SearchSettings& settings) {
  LevelStats s;
  s.name = LevelNameOf(path);
  rules::LevelData level;
  rules::BoardState board;
  if (!LoadBoard(path, level, board, s.error)) return s;
  s.grid = board.gridType == 1 ? "6x6" : "9x6";
  s.elements = ElementSummary(level);
  int tappable = 0;
  int limited = 0;
  for (const rules::BatteryState& b : board.batteries) {
    if (!rules::IsTappable(b)) continue;
    ++tappable;
    if (b.volts >= 0) ++limited;
  }
  s.batteries = std::to_string(tappable) + (limited ? " (" + std::to_string(limited) + " limited)" : "");
  const std::vector<int> hints = rules::HintPairsToTaps(level.hints);
  s.hints = hints.empty() ? "-" : std::to_string(hints.size());

  rules::SolveOptions options;
  options.goal = GoalFor(settings, s.name);
  options.bounds = settings.bounds;
  options.explore = true;
  const double start = NowMs();
  const rules::SolveResult result = rules::Solve(board, options);
  s.ms = NowMs() - start;
  const bool complete = !result.hitDepthBound && !result.hitStateBound;
  s.positions = std::to_string(result.states) + (complete ? "" : "+");
  if (result.status == rules::SolveStatus::Solved) {
    s.shortest = std::to_string(result.taps.size());
    const double d = rules::RandomPlayDifficulty(result, 2 * static_cast<int>(result.taps.size()));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", d);
    s.difficulty = text;
  } else {
    s.shortest = result.status == rules::SolveStatus::NoSolution ? "none" : ">" + std::to_string(result.depthSearched);
    s.difficulty = "-";
  }
  return s;
}

}  // namespace

int RunStats(Args& args) {
  args.AllowOnly({"jobs", "max-depth", "max-states", "objective", "stars", "ignore-stars"});
  // An exploring search keeps every position it meets, about a kilobyte each at its widest: the
  // bound and the number of levels searched at once keep the memory to a few hundred megabytes a job.
  const SearchSettings settings = ReadSearchSettings(args, 500000);
  const int jobs = static_cast<int>(args.GetInt("jobs", std::min(DefaultJobs(), 4), 1, 256));
  if (args.positional.size() > 1 && args.error.empty()) args.error = "stats takes one folder";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels stats: %s\n", args.error.c_str());
    return 2;
  }
  const std::string folder = args.positional.empty() ? "assets/Levels" : args.positional[0];
  std::string error;
  const std::vector<std::string> files = LevelFilesIn(folder, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "voltina-levels stats: %s\n", error.c_str());
    return 2;
  }

  // The solver is plain data and functions: levels are searched side by side in threads.
  std::vector<LevelStats> table(files.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < files.size();) table[i] = StatsFor(files[i], settings);
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::min<int>(jobs, static_cast<int>(files.size())); ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();

  std::printf("%-8s %-4s %-20s %-34s %-8s %-5s %-10s %s\n", "level", "grid", "batteries", "elements", "shortest",
              "hints", "positions", "difficulty");
  int unsolved = 0;
  for (const LevelStats& s : table) {
    if (!s.error.empty()) {
      std::printf("%-8s cannot be read: %s\n", s.name.c_str(), s.error.c_str());
      ++unsolved;
      continue;
    }
    if (s.difficulty == "-") ++unsolved;
    std::printf("%-8s %-4s %-20s %-34s %-8s %-5s %-10s %s\n", s.name.c_str(), s.grid.c_str(), s.batteries.c_str(),
                s.elements.c_str(), s.shortest.c_str(), s.hints.c_str(), s.positions.c_str(), s.difficulty.c_str());
  }
  std::printf(
      "%zu levels, %d without a solution within %s. positions: reachable positions short of the end "
      "(+: the search stopped at a bound). difficulty: -log10 of the chance that random taps win with the "
      "stars within twice the shortest solution.\n",
      table.size(), unsolved, BoundsText(settings.bounds).c_str());
  return 0;
}

}  // namespace levels
