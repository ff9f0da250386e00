// The collectables on the board: stars, spin tokens, volts and photographs.
#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/CollectableColored.h"
#include "elements/ElementKeeper.h"
#include "progress/GameProgress.h"
#include "rules/CollectableRules.h"

namespace game {

// Makes the collectable through the keeper on the game's object and lists it; the list holds plain
// pointers that the other methods search.
void Game::CreateCollectableColored(int row, int col, int color, int points) {
    // The level's numbering starts again with its first collectable.
    if (m_listCollectables.empty()) CollectableBase::m_totalCount = 0;
    auto* c = ElementKeeper::On(*object()).Make<CollectableColored>(this, row, col, color, points);
    m_listCollectables.push_back(c);
    if (rules::IsPhotograph(color)) m_memento = c;
}

// `item` is an index into the rules' items. It leads to an id, and the id to the first listed
// collectable not yet picked; an index out of range, or an id already picked, does nothing.
void Game::OnCollected(int item, Charge* charge) {
    const auto& items = m_board.elements.collectables.items;
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    const int id = items[static_cast<size_t>(item)].id;
    for (CollectableBase* base : m_listCollectables) {
        auto* c = static_cast<CollectableColored*>(base);
        if (c->m_ID != id || c->m_pickedAlready) continue;
        // The charge is optional: without one the collectable is still collected, only no spin is
        // triggered.
        if (charge) charge->TriggerSpin();
        c->m_pickedAlready = true;
        c->Collect();
        return;
    }
}

void Game::UpdateStarsCollected() {
    ++m_starsCollected;
    // The HUD reads m_starsCollected as it draws its star counter.
}

void Game::DestroyCollectables() {
    // Hidden spin tokens stay on the board.
    for (size_t i = m_listCollectables.size(); i-- > 0;) {
        // The cast relies on CreateCollectableColored putting nothing but CollectableColored into
        // the list.
        auto* c = static_cast<CollectableColored*>(m_listCollectables[i]);
        if (c->m_color != rules::COLLECTABLE_SPIN_TOKEN) c->DestroyCollectable();
    }
}

void Game::RemoveAlreadyCollectedCollectable() {
    GameProgress* gp = m_gameProgressScript;
    // Without progress data nothing counts as taken, and every collectable stays.
    if (!gp) return;
    const int level = CurrentLevel();
    const int objective = CurrentObjective();
    for (size_t i = m_listCollectables.size(); i-- > 0;) {
        auto* c = static_cast<CollectableColored*>(m_listCollectables[i]);
        // Progress is asked by m_ID, so a collectable must get the same id in each play of the
        // level. Any answer other than 1 leaves it on the board.
        bool taken = false;
        if (c->m_color == rules::COLLECTABLE_SPIN_TOKEN) taken = gp->GetInvisibleCoinCollected(level, objective, c->m_ID) == 1;
        else if (c->m_color == rules::COLLECTABLE_VOLTS) taken = gp->GetVoltCollected(level, objective, c->m_ID) == 1;
        else if (rules::IsPhotograph(c->m_color)) taken = gp->GetMementoCollected(level, c->m_ID) == 1;
        if (!taken) continue;
        // Marks the item in the rules state as well, since removing the picture alone would not
        // change that state.
        rules::MarkCollectableTaken(m_board, c->m_ID);
        c->RemoveCollectable();
    }
}

void Game::OnMementoTapped() {
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayBtnClick();
    // The click sounds even when the level has no photograph; only the hiding needs one.
    if (m_memento) m_memento->RemoveMemento();
}

}  // namespace game
