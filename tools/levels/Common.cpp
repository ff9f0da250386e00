// What the level commands share: level folders, loading, search settings, timing.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <tuple>

#include "rules/Board.h"
#include "tools/levels/LevelTools.h"

namespace levels {

// ---- Level files --------------------------------------------------------------------------------

std::string LevelNameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Splits a name such as "12_2" at its first underscore into level 12 and variant 2. Both outputs
// are written only on success, so after a false return they keep the caller's values. "a_1" is
// refused because strtol stops at the letter and leaves `end` on it.
bool LevelNumberOf(const std::string& name, int& level, int& variant) {
  const std::size_t us = name.find('_');
  if (us == std::string::npos || us == 0 || us + 1 >= name.size()) return false;
  char* end = nullptr;
  const std::string number = name.substr(0, us);  // `end` points into it, so it must outlive the test
  const long n = std::strtol(number.c_str(), &end, 10);
  // A number too large for long is clamped by strtol to the largest long, so it still fails the
  // upper bound here.
  if (*end != '\0' || n < 1 || n > 105) return false;
  const std::string v = name.substr(us + 1);
  const long m = std::strtol(v.c_str(), &end, 10);
  if (*end != '\0' || v.empty()) return false;
  level = static_cast<int>(n);
  variant = static_cast<int>(m);
  return true;
}

// Returns one path for a single level or the sorted .txt entries of a folder. An empty list with
// `error` untouched means that the folder was read but holds no levels.
std::vector<std::string> LevelFilesIn(const std::string& folder, std::string* error) {
  std::vector<std::string> files;
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status looks at the link itself, not its target, so a dangling link does not count as
  // missing and goes on to be returned as one level.
  const fs::file_type type = fs::symlink_status(folder, ec).type();
  if (type == fs::file_type::not_found || type == fs::file_type::none) {
    if (error) *error = "no such folder or file: " + folder;
    return files;
  }
  // Anything but a folder is one level: the reader tells a FIFO or a broken link as such.
  if (!fs::is_directory(folder, ec)) return {folder};
  fs::directory_iterator it(folder, ec);
  if (ec) {
    if (error) *error = "cannot list " + folder + ": " + ec.message();
    return files;
  }
  for (const fs::directory_entry& entry : it) {
    // With an error code passed in, is_directory returns false on failure instead of throwing,
    // which is what keeps a broken link in the list.
    std::error_code entryError;
    // Named like a level but not a file (a FIFO, a broken link): kept, and reported when read.
    if (entry.path().extension() == ".txt" && !entry.is_directory(entryError)) files.push_back(entry.path().string());
  }
  // Tutorials ("a_1", "b_1") first, then levels by number and variant, then the rest by name.
  auto rank = [](const std::string& path) {
    const std::string name = LevelNameOf(path);
    int level = 0;
    int variant = 0;
    if (name == "a_1") return std::tuple<int, int, int, std::string>{0, -1, 0, name};
    if (name == "b_1") return std::tuple<int, int, int, std::string>{0, 0, 0, name};
    // Tuples compare field by field, so "9_2" sorts before "10_1", where plain text order would
    // put "10_1" first.
    if (LevelNumberOf(name, level, variant)) return std::tuple<int, int, int, std::string>{1, level, variant, name};
    return std::tuple<int, int, int, std::string>{2, 0, 0, name};
  };
  std::sort(files.begin(), files.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  return files;
}

// On failure only `error` is set; `level` and `board` are left as they were.
bool LoadBoard(const std::string& path, rules::LevelData& level, rules::BoardState& board, std::string& error) {
  rules::LevelResult read = rules::LoadLevelFile(path);
  if (!read.ok()) {
    error = read.error->ToString();
    return false;
  }
  // The move comes first, so the board must be built from `level`: `read.level` has been emptied
  // into it by then.
  level = std::move(read.level);
  board = rules::BuildBoard(level);
  return true;
}

// ---- Search settings ----------------------------------------------------------------------------

SearchSettings ReadSearchSettings(Args& args, std::size_t defaultStates) {
  SearchSettings s;
  s.bounds.maxDepth = static_cast<int>(args.GetInt("max-depth", s.bounds.maxDepth, 1, 1000));
  s.bounds.maxStates =
      static_cast<std::size_t>(args.GetInt("max-states", static_cast<long>(defaultStates), 1, 200000000));
  // The default -1 lies outside the accepted 1 to 3 and marks the option as not given; GoalFor
  // then picks the star kinds by the level's name.
  s.objective = static_cast<int>(args.GetInt("objective", -1, 1, 3));
  // Here 0 is a valid request, so -1 is what tells a missing option from "no stars required".
  s.stars = static_cast<int>(args.GetInt("stars", -1, 0, 99));
  s.ignoreStars = args.Has("ignore-stars");
  return s;
}

rules::SolveGoal GoalFor(const SearchSettings& settings, const std::string& levelName) {
  rules::SolveGoal goal;
  goal.kinds = settings.objective > 0 ? rules::StarKindsForObjective(settings.objective)
                                      : rules::StarKindsForLevelName(levelName);
  // ignoreStars wins over a given star count; otherwise the count is passed on unchanged, -1
  // included.
  goal.starsRequired = settings.ignoreStars ? 0 : settings.stars;
  return goal;
}

std::string BoundsText(const rules::SolveBounds& bounds) {
  return std::to_string(bounds.maxDepth) + " taps and " + std::to_string(bounds.maxStates) + " positions";
}

// Pairs flattened to 6, 2, 7, 2 give "HINTS,6,2,7,2".
std::string HintsRecord(const std::vector<int>& taps) {
  std::string record = "HINTS";
  for (int value : rules::TapsToHintPairs(taps)) record += "," + std::to_string(value);
  return record;
}

// ---- Timing -------------------------------------------------------------------------------------

double NowMs() {
  using namespace std::chrono;
  // The steady clock never steps back, but its starting point is arbitrary, so only the difference
  // between two calls means anything.
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Takes a copy because sorting reorders it. For 4, 1, 3, 2 the median is (2 + 3) / 2 = 2.5, the
// worst 4 and the total 10. The early return for no times protects the indexing and back() below.
TimeFigures Figures(std::vector<double> times) {
  TimeFigures f;
  if (times.empty()) return f;
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  f.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  f.worst = times.back();
  for (double t : times) f.total += t;
  return f;
}

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, which becomes one job; a
  // 64-thread machine is capped at 32.
  return cores == 0 ? 1 : static_cast<int>(std::min(cores, 32u));
}

}  // namespace levels
