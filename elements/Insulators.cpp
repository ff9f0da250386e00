/*
 * Holds the board's insulators from level record to removal and passes frames, events and losses
 * on to them. The record's keyword picks the kind to build, and each new insulator goes to the end
 * of the list. A loss takes two steps: OnEvent finds the killer by its index and remembers it,
 * then OnLoss has it play the kill, so the event must come first.
 */
#include "elements/Insulators.h"

#include <algorithm>

#include "board/Game.h"
#include "elements/InsulatorCreator.h"
#include "elements/InsulatorStatic.h"
#include "elements/InsulatorTwoPoint.h"

namespace game {

// The family must already exist in this game, because the result is dereferenced at once.
Insulators& Insulators::Of(Game& game) { return *game.Family<Insulators>(); }

void Insulators::Register() {
    using K = rules::RecordKeyword;
    RegisterFamily({"insulators",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<Insulators>(g); },
                    {K::INSULATOR_STATIC, K::INSULATOR_TWO_POINT}});
}

void Insulators::Build(const rules::LevelRecord& r) {
    if (r.keyword == rules::RecordKeyword::INSULATOR_STATIC) CreateInsulatorStatic(r.Int("row"), r.Int("col"));
    if (r.keyword == rules::RecordKeyword::INSULATOR_TWO_POINT)
        CreateInsulatorTwoPoint(r.Int("row"), r.Int("col"), r.Int("targetRow"), r.Int("targetCol"), r.Float("speed"),
                                r.Float("waitTime"));
}

void Insulators::CreateInsulatorStatic(int row, int col) {
    m_listInsulators.push_back(std::make_shared<InsulatorStatic>(&m_game, row, col));
    // Insulators built with the level appear one by one once the scene runs.
    if (m_game.m_gameState == Game::GameState::INITIALIZING) InsulatorCreator::Ensure(&m_game);
}

void Insulators::CreateInsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime) {
    m_listInsulators.push_back(
        std::make_shared<InsulatorTwoPoint>(&m_game, row, col, targetRow, targetCol, speed, waitTime));
    if (m_game.m_gameState == Game::GameState::INITIALIZING) InsulatorCreator::Ensure(&m_game);
}

void Insulators::Update() {
    // Indexing with the size reread on each pass stays valid if an update appends to the list;
    // iterators might not.
    for (std::size_t i = 0; i < m_listInsulators.size(); ++i) m_listInsulators[i]->Update();
}

void Insulators::OnEvent(const rules::TapEvent& e, Charge* charge) {
    (void)charge;
    // An index outside the list leaves the killer null, and OnLoss then does nothing.
    if (e.kind == rules::TapEventKind::Lost && e.loss.enemy == rules::ScoreBoard_Enemy::INSULATOR)
        m_insulatorKiller = InsulatorAt(e.index);
}

void Insulators::OnLoss(int charge, rules::ScoreBoard_Enemy enemy) {
    if (enemy == rules::ScoreBoard_Enemy::INSULATOR && m_insulatorKiller) m_insulatorKiller->KillPlayer(charge);
}

InsulatorBase* Insulators::InsulatorAt(int index) const {
    // With three insulators, 0 to 2 are valid, while -1 and 3 give null. The sign is tested before
    // the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(m_listInsulators.size())) return nullptr;
    return m_listInsulators[static_cast<size_t>(index)].get();
}

void Insulators::DestroyInsulator(InsulatorBase* insulator) {
    if (!insulator) return;
    // The killer is a plain pointer that keeps nothing alive, so it is cleared before the list
    // gives up its share.
    if (m_insulatorKiller == insulator) m_insulatorKiller = nullptr;
    insulator->DestroyPicture();
    // This drops the list's share; the object lives on while another shared pointer holds it.
    std::erase_if(m_listInsulators, [insulator](const auto& p) { return p.get() == insulator; });
}

void Insulators::DestroyInsulators() {
    while (!m_listInsulators.empty()) DestroyInsulator(m_listInsulators.back().get());
}

}  // namespace game
