#pragma once
// Command-line parsing shared by the commands: "--name value" options after a command word.
#include <string>

#include "engine/core/Args.h"

namespace app {

using eng::Args;

bool ParseSize(const std::string& s, int& w, int& h);

}  // namespace app
