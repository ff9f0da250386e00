// voltina-levels generate: random levels whose shortest solution has a length in a range, written
// in the editor's file form with the HINTS of that solution.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "rules/LevelGenerator.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

// Layouts are drawn one after another from the level's own random sequence and tried side by side;
// the first that fits, in drawing order, is kept. The same seed thus gives the same levels whatever
// the number of jobs.
std::optional<rules::GeneratedLevel> Generate(uint64_t seed, const rules::GenerateOptions& options, int jobs) {
  rules::LevelRandom random(seed);
  std::mutex lock;
  std::vector<std::optional<rules::GeneratedLevel>> kept;
  int drawn = 0;
  std::atomic<int> best{options.attempts};  // the lowest index known to fit
  auto worker = [&] {
    while (true) {
      rules::LevelData layout;
      int index = 0;
      {
        std::lock_guard<std::mutex> guard(lock);
        if (drawn >= best) return;
        index = drawn++;
        layout = rules::RandomLayout(random, options.layout);
        kept.emplace_back();
      }
      // A layout drawn after one that fits is of no use: its search stops.
      std::optional<rules::GeneratedLevel> fit =
          rules::KeepIfFit(layout, options, [&best, index] { return index < best.load(); });
      std::lock_guard<std::mutex> guard(lock);
      if (fit && index < best) best = index;
      kept[static_cast<std::size_t>(index)] = std::move(fit);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  if (best >= options.attempts) return std::nullopt;
  std::optional<rules::GeneratedLevel> level = std::move(kept[static_cast<std::size_t>(best)]);
  level->triedLayouts = best + 1;
  return level;
}

}  // namespace

int RunGenerate(Args& args) {
  args.AllowOnly({"grid", "elements", "min-len", "max-len", "seed", "count", "out", "objective", "attempts",
                  "max-states", "name", "jobs"});
  rules::GenerateOptions options;
  for (const char* required : {"grid", "min-len", "max-len"}) {
    if (!args.Has(required) && args.error.empty()) args.error = std::string("--") + required + " is needed";
  }
  options.layout.gridType = static_cast<int>(args.GetInt("grid", 1, 1, 2));
  options.layout.objective = static_cast<int>(args.GetInt("objective", 1, 1, 2));
  options.minLength = static_cast<int>(args.GetInt("min-len", 1, 1, 200));
  options.maxLength = static_cast<int>(args.GetInt("max-len", 20, 1, 200));
  options.attempts = static_cast<int>(args.GetInt("attempts", options.attempts, 1, 10000000));
  options.bounds.maxStates =
      static_cast<std::size_t>(args.GetInt("max-states", static_cast<long>(options.bounds.maxStates), 1, 200000000));
  const int jobs = static_cast<int>(args.GetInt("jobs", DefaultJobs(), 1, 256));
  const long seed = args.GetInt("seed", 1, 0, 0x7fffffffL);
  const int count = static_cast<int>(args.GetInt("count", 1, 1, 100000));
  const std::string out = args.Get("out", ".");
  const std::string prefix = args.Get("name", "gen_s" + std::to_string(seed) + "_");
  if (args.error.empty() && options.minLength > options.maxLength) args.error = "--min-len is above --max-len";
  if (args.error.empty()) {
    const std::string bad = rules::ParseGenElements(args.Get("elements", ""), options.layout.elements);
    if (!bad.empty()) args.error = "--elements: " + bad;
  }
  if (!args.positional.empty() && args.error.empty()) args.error = "generate takes no file names; use --out DIR";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels generate: %s\n", args.error.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (!std::filesystem::is_directory(out)) {
    std::fprintf(stderr, "voltina-levels generate: cannot make the folder %s\n", out.c_str());
    return 2;
  }

  int written = 0;
  for (int k = 1; k <= count; ++k) {
    // Each level draws from a sequence of its own, so that one level's tries leave the next alone.
    const uint64_t levelSeed = rules::LevelRandom(static_cast<uint64_t>(seed)).Next() + static_cast<uint64_t>(k);
    const std::optional<rules::GeneratedLevel> generated = Generate(levelSeed, options, jobs);
    if (!generated) {
      std::printf("no level with a shortest solution of %d to %d taps in %d layouts\n", options.minLength,
                  options.maxLength, options.attempts);
      break;
    }
    const std::string path = (std::filesystem::path(out) / (prefix + std::to_string(k) + ".txt")).string();
    std::ofstream file(path, std::ios::binary);
    file << rules::WriteLevelFile(generated->level);
    if (!file) {
      std::fprintf(stderr, "voltina-levels generate: cannot write %s\n", path.c_str());
      return 2;
    }
    ++written;
    std::printf("%s: %zu taps, %s (layout %d tried, %zu positions)\n", path.c_str(), generated->solution.size(),
                HintsRecord(generated->solution).c_str(), generated->triedLayouts, generated->states);
  }
  return written == count ? 0 : 1;
}

}  // namespace levels
