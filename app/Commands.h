#pragma once
#include "app/Args.h"

namespace app {
int RunDesktop(Args& args);
int RunScreenshot(Args& args);
int RunSimulate(Args& args);
int RunBench(Args& args, const char* argv0);
// Sets the level and scene a run opens with; returns an error text or "".
std::string PrepareScene(Args& args, std::string& scene, bool forScreenshot);
}  // namespace app
