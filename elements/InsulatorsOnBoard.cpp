// The insulators on the board: creation, their per-frame watch over the charges, removal.
#include <algorithm>

#include "board/Game.h"
#include "elements/InsulatorCreator.h"
#include "elements/InsulatorStatic.h"
#include "elements/InsulatorTwoPoint.h"

namespace game {

void Game::CreateInsulatorStatic(int row, int col) {
    // Appending keeps creation order, which is what the index given to InsulatorAt counts by.
    m_listInsulators.push_back(std::make_shared<InsulatorStatic>(this, row, col));
    // Insulators built with the level appear one by one once the scene runs.
    if (m_gameState == GameState::INITIALIZING) InsulatorCreator::Ensure(this);
}

void Game::CreateInsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime) {
    m_listInsulators.push_back(std::make_shared<InsulatorTwoPoint>(this, row, col, targetRow, targetCol, speed, waitTime));
    if (m_gameState == GameState::INITIALIZING) InsulatorCreator::Ensure(this);
}

void Game::UpdateInsulators() {
    // The size is reread on each pass, so an insulator appended during the loop is updated in the
    // same frame.
    for (std::size_t i = 0; i < m_listInsulators.size(); ++i) m_listInsulators[i]->Update();
}

InsulatorBase* Game::InsulatorAt(int index) const {
    // The negative test comes first because the cast below would make -1 a huge index.
    if (index < 0 || index >= static_cast<int>(m_listInsulators.size())) return nullptr;
    return m_listInsulators[static_cast<size_t>(index)].get();
}

void Game::DestroyInsulator(InsulatorBase* insulator) {
    if (!insulator) return;
    // Must precede the erase, or InsulatorKillPlayer could follow a pointer to a freed insulator.
    if (m_insulatorKiller == insulator) m_insulatorKiller = nullptr;
    insulator->DestroyPicture();
    std::erase_if(m_listInsulators, [insulator](const auto& p) { return p.get() == insulator; });
}

// Ends because each call erases the insulator it is given, and taking the last one means no others
// have to shift.
void Game::DestroyInsulators() {
    while (!m_listInsulators.empty()) DestroyInsulator(m_listInsulators.back().get());
}

// Does nothing until a killer has been recorded, or after that killer has been destroyed.
void Game::InsulatorKillPlayer(int charge) {
    if (m_insulatorKiller) m_insulatorKiller->KillPlayer(charge);
}

}  // namespace game
