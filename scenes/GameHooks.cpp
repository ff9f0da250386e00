#include "scenes/GameHooks.h"

namespace game {

// Until the board lands these only remember what they are given.
namespace {
std::string g_level = "1_1";
int g_language = 0;
}  // namespace

std::string SetLevelToPlay(const std::string& nameOrPath) {
    g_level = nameOrPath;
    return "";
}
void SetLanguageForRun(int language) { g_language = language; }
bool BoardReadyForTap() { return false; }
bool BatteryScreenPosition(int, eng::Vec2&) { return false; }

}  // namespace game
