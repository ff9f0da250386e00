/*
 * Thin entry points through which tools choose the next level, set the language and question the
 * running board; the board queries read Game::Instance and answer false or 0 while there is no
 * board.
 */
#include "scenes/GameHooks.h"

#include <cstdlib>

#include "board/Battery.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "engine/render/Camera.h"
#include "progress/GameProgress.h"

namespace game {

void LevelNumbersFromName(const std::string& name, int& level, int& objective, int& location) {
    const MatchSetup s = MatchSetup::FromName(name);
    level = s.levelNumber;
    objective = s.objective;
    location = s.location;
}

std::string SetLevelToPlay(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return "--level wants a level name";
    Game::SetNextMatch(MatchSetup::FromName(nameOrPath));
    return "";
}

// Has no effect until a progress object exists, so create the store first.
void SetLanguageForRun(int language) {
    if (GameProgress* gp = GameProgress::Find()) gp->SetLanguage(language);
}

bool BoardReadyForTap() { return Game::Instance && Game::Instance->ReadyForTap(); }

int TapsAccepted() { return Game::Instance ? Game::Instance->m_tapsAccepted : 0; }

// `out` is written only on success. With 3 batteries, indices 0 to 2 are accepted and 3 is
// refused.
bool BatteryScreenPosition(int index, eng::Vec2& out) {
    Game* g = Game::Instance;
    eng::Camera* cam = eng::Camera::main();
    if (!g || !cam || index < 0 || index >= static_cast<int>(g->m_listBattery.size())) return false;
    out = cam->WorldToScreen(g->m_listBattery[index]->object()->position());
    return true;
}

}  // namespace game
