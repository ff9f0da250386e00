#include "scenes/GameHooks.h"

#include <cstdlib>

#include "board/Battery.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "engine/render/Camera.h"
#include "progress/GameProgress.h"

namespace game {

namespace {
int g_language = 0;
}  // namespace

void LevelNumbersFromName(const std::string& name, int& level, int& objective, int& location) {
    // "a_1" and "b_1" are the tutorials; "12_2" is level 12, variant 2; anything else plays as level 1.
    level = 1;
    objective = 1;
    location = 1;
    if (name == "a_1" || name == "b_1") {
        level = name == "a_1" ? -1 : 0;
        objective = 0;
        return;
    }
    size_t us = name.find('_');
    if (us == std::string::npos || us == 0) return;
    const std::string number = name.substr(0, us), variant = name.substr(us + 1);
    char* end = nullptr;
    long n = std::strtol(number.c_str(), &end, 10);
    long v = std::strtol(variant.c_str(), nullptr, 10);
    if (*end != '\0' || n < 1 || n > 105) return;
    level = static_cast<int>(n);
    objective = v == 2 ? 2 : 1;
    location = (level - 1) / 15 + 1;
}

std::string SetLevelToPlay(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return "--level wants a level name";
    Game::m_strLevelToPlay = nameOrPath;
    int level, objective, location;
    LevelNumbersFromName(LevelLoader::LevelNameOf(nameOrPath), level, objective, location);
    GameProgress::m_currentLevel = level;
    GameProgress::m_currentObjective = objective;
    GameProgress::m_currentLocation = location;
    return "";
}

void SetLanguageForRun(int language) { g_language = language; }

bool BoardReadyForTap() { return Game::Instance && Game::Instance->ReadyForTap(); }

int TapsAccepted() { return Game::Instance ? Game::Instance->m_tapsAccepted : 0; }

bool BatteryScreenPosition(int index, eng::Vec2& out) {
    Game* g = Game::Instance;
    eng::Camera* cam = eng::Camera::main();
    if (!g || !cam || index < 0 || index >= static_cast<int>(g->m_listBattery.size())) return false;
    out = cam->WorldToScreen(g->m_listBattery[index]->object()->position());
    return true;
}

}  // namespace game
