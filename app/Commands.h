#pragma once
#include <set>
#include <string>
#include <vector>

#include "app/Args.h"
#include "engine/sdl/Runner.h"
#include "scenes/Drive.h"

namespace app {
int RunDesktop(Args& args);
int RunScreenshot(Args& args);
int RunSimulate(Args& args);
int RunBench(Args& args, const char* argv0);
int RunDrive(Args& args);
// The headless run of `drive` and of `screenshot` with steps: the scene, the progress keys of
// --progress on a fresh memory store, the steps from the positional words. An error text or "".
std::string StartDrivenRun(Args& args, eng::Runner& runner, const char* command, bool draw, int w, int h,
                           std::vector<game::DriveStep>& steps, std::string& scene);
// The game's window beside a bare SDL2 program's: first frame, idle CPU, memory.
int RunBenchVsBare(Args& args, const char* argv0);
// Sets the level and scene a run opens with; returns an error text or "".
std::string PrepareScene(Args& args, std::string& scene, bool forScreenshot);
// "" when every tap names a battery place of the level; otherwise what is wrong. A level that
// cannot be read passes: the run itself reports it, with its file and line.
std::string CheckTapsOnLevel(const std::string& level, const std::vector<int>& taps);
// The options each command takes, for Args::UnknownOption.
const std::set<std::string>& KnownOptions(const std::string& command);
}  // namespace app
