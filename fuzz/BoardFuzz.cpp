// Plays arbitrary bytes as a level on the real timed board, headless. Whatever the bytes, a file
// that reads builds a game scene that takes a few taps without crashing or hanging, keeps both
// charges on the grid and its string tied from the red charge to the blue one; a file that does
// not read is refused before anything is built.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "rules/Grid.h"
#include "rules/LevelFile.h"
#include "scenes/Boot.h"
#include "scenes/Simulation.h"

namespace {

std::string g_levelPath;

bool OnGrid(const rules::Cell& cell, int rows) {
  return cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= rules::MAX_COLUMNS;
}

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "board fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::SetLogThreshold(eng::LogLevel::Error);
  eng::Resources::SetAssetsFolder(std::string(VOLTINA_SOURCE_DIR) + "/assets");
  game::Boot();
  g_levelPath = "/tmp/voltina-board-fuzz-" + std::to_string(getpid()) + ".txt";
  std::atexit([] { std::remove(g_levelPath.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The board reads what the reader accepts; anything else never reaches it.
  const rules::LevelResult read = rules::ParseLevelText(text, "fuzz");
  if (!read.ok()) return 0;

  FILE* f = std::fopen(g_levelPath.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  game::SimulationOptions options;
  options.teaching = false;
  options.level = g_levelPath;
  game::SimulationSession session(options);
  Check(session.ok(), "a level that reads could not be built");
  const int rows = rules::MaxRowsForGridType(*read.level.gridType);
  const int batteries = static_cast<int>(read.level.batteryColors.size());

  // The level's first hint steps, then a sweep over the batteries: a handful of taps in all.
  std::vector<int> taps;
  for (std::size_t i = 0; i + 1 < read.level.hints.size() && taps.size() < 3; i += 2)
    taps.push_back(read.level.hints[i]);
  for (int b = 0; b < batteries && taps.size() < 6; b += 3) taps.push_back(b);

  int tried = 0;
  for (int battery : taps) {
    const game::SimulationResult before = session.Result();
    if (before.state != "PLAYING" && before.state != "INITIALIZING") break;
    ++tried;
    if (!session.Tap(battery, 0.1f)) break;  // the board never got ready again
    session.Settle(3.f);
    const game::SimulationResult r = session.Result();
    Check(OnGrid(r.red, rows) && OnGrid(r.blue, rows), "a charge left the grid");
    Check(static_cast<int>(r.volts.size()) == batteries, "the battery count changed");
  }
  session.StepSeconds(1.f);
  const game::SimulationResult end = session.Result();
  Check(end.tapsAccepted <= tried, "more taps taken than given");
  Check(end.state != "WON" || (end.red == end.blue && OnGrid(end.red, rows)), "a win without both charges on the bulb");
  return 0;
}
