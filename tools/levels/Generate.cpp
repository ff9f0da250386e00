// voltina-levels generate: random levels whose shortest solution has a length in a range, written
// in the editor's file form with the HINTS of that solution.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "rules/LevelGenerator.h"
#include "tools/levels/LevelTools.h"

namespace levels {

int RunGenerate(Args& args) {
  args.AllowOnly({"grid", "elements", "min-len", "max-len", "seed", "count", "out", "objective", "attempts",
                  "max-states", "name"});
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

  rules::LevelRandom random(static_cast<uint64_t>(seed));
  int written = 0;
  for (int k = 1; k <= count; ++k) {
    const std::optional<rules::GeneratedLevel> generated = rules::GenerateLevel(random, options);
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
    std::printf("%s: %zu taps, %s (layout %d, %zu positions)\n", path.c_str(), generated->solution.size(),
                HintsRecord(generated->solution).c_str(), generated->triedLayouts, generated->states);
  }
  return written == count ? 0 : 1;
}

}  // namespace levels
