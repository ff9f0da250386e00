/*
 * Runs the level's collectables from their records to their removal. Build fills
 * m_listCollectables, and the later steps search that list; the rules board holds its own items,
 * and the id ties the two together. Removing rewards taken earlier has to come after creation,
 * because it walks the same list.
 */
#include "elements/Collectables.h"

#include <string>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/CollectableColored.h"
#include "elements/ElementKeeper.h"
#include "progress/GameProgress.h"
#include "rules/CollectableRules.h"

namespace game {

// Dereferences the family without a check, so it must already exist on this game.
Collectables& Collectables::Of(Game& game) { return *game.Family<Collectables>(); }

void Collectables::Register() {
    RegisterFamily({"collectables",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<Collectables>(g); },
                    {rules::RecordKeyword::COLLECTABLE_COLORED}});
}

void Collectables::Build(const rules::LevelRecord& r) {
    CreateCollectableColored(r.Int("row"), r.Int("col"), r.Int("color"), r.Int("points"));
}

void Collectables::CreateCollectableColored(int row, int col, int color, int points) {
    // The level's numbering starts again with its first collectable.
    if (m_listCollectables.empty()) CollectableBase::m_totalCount = 0;
    auto* c = ElementKeeper::On(*m_game.object()).Make<CollectableColored>(&m_game, row, col, color, points);
    m_listCollectables.push_back(c);
    // A later photograph replaces an earlier one here, and a tap hides only the one kept.
    if (rules::IsPhotograph(color)) m_memento = c;
}

void Collectables::OnEvent(const rules::TapEvent& e, Charge* charge) {
    if (e.kind != rules::TapEventKind::Collected) return;
    const auto& items = m_game.m_board.elements.collectables.items;
    // The event carries an index into the rules' items, not into m_listCollectables, so it is
    // checked and turned into an id first.
    if (e.index < 0 || e.index >= static_cast<int>(items.size())) return;
    const int id = items[static_cast<size_t>(e.index)].id;
    for (CollectableBase* base : m_listCollectables) {
        auto* c = static_cast<CollectableColored*>(base);
        if (c->m_ID != id || c->m_pickedAlready) continue;
        if (charge) charge->TriggerSpin();
        // Set before Collect, so a repeated event for the same id finds nothing left to collect.
        c->m_pickedAlready = true;
        c->Collect();
        return;
    }
}

bool Collectables::OnTap(eng::Object& collider) {
    // Matches the root name given by BuildCollectablePicture; other colliders return false and
    // stay unhandled.
    if (collider.name().find("memento") == std::string::npos) return false;
    OnMementoTapped();
    return true;
}

void Collectables::UpdateStarsCollected() {
    // The HUD reads the board's star count as it draws its star counter.
    ++m_game.m_starsCollected;
}

void Collectables::DestroyCollectables() {
    // Hidden spin tokens stay on the board.
    for (size_t i = m_listCollectables.size(); i-- > 0;) {
        auto* c = static_cast<CollectableColored*>(m_listCollectables[i]);
        if (c->m_color != rules::COLLECTABLE_SPIN_TOKEN) c->DestroyCollectable();
    }
}

void Collectables::RemoveAlreadyCollectedCollectable() {
    GameProgress* gp = m_game.m_gameProgressScript;
    if (!gp) return;
    const int level = Game::CurrentLevel();
    const int objective = Game::CurrentObjective();
    for (size_t i = m_listCollectables.size(); i-- > 0;) {
        auto* c = static_cast<CollectableColored*>(m_listCollectables[i]);
        // Tokens and volts are remembered per level and objective, photographs per level only.
        // Stars match no case and always come back.
        bool taken = false;
        if (c->m_color == rules::COLLECTABLE_SPIN_TOKEN)
            taken = gp->GetInvisibleCoinCollected(level, objective, c->m_ID) == 1;
        else if (c->m_color == rules::COLLECTABLE_VOLTS) taken = gp->GetVoltCollected(level, objective, c->m_ID) == 1;
        else if (rules::IsPhotograph(c->m_color)) taken = gp->GetMementoCollected(level, c->m_ID) == 1;
        if (!taken) continue;
        // The rules board and the picture are separate, so both must be told; otherwise the rules
        // would still hold an item that is no longer seen.
        rules::MarkCollectableTaken(m_game.m_board, c->m_ID);
        c->RemoveCollectable();
    }
}

void Collectables::OnMementoTapped() {
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayBtnClick();
    if (m_memento) m_memento->RemoveMemento();
}

}  // namespace game
