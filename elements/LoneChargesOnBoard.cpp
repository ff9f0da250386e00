// The lone charges on the board: creation, their pull and push, removal.
#include <algorithm>

#include "board/Charge.h"
#include "board/Game.h"
#include "elements/LoneChargeStatic.h"
#include "elements/LoneChargeVaryField.h"
#include "rules/LoneChargeRules.h"

namespace game {

void Game::CreateLoneChargeStatic(int row, int col, int color, float fieldStrength) {
    m_listLoneCharges.push_back(std::make_shared<LoneChargeStatic>(this, row, col, color, fieldStrength));
}

void Game::CreateLoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget) {
    // The new lone charge joins the same list as the fixed ones, so updates and removal treat both
    // kinds alike through the base class.
    m_listLoneCharges.push_back(
        std::make_shared<LoneChargeVaryField>(this, row, col, color, fieldStrengthStart, fieldStrengthTarget));
}

void Game::UpdateLoneCharges() {
    for (std::size_t i = 0; i < m_listLoneCharges.size(); ++i) m_listLoneCharges[i]->Update();
}

bool Game::IsLoneChargePresent(const Charge* charge, int row, int col) const {
    // A null charge gives false before its index is read. The rules are asked by index, not by
    // pointer.
    return charge && rules::IsLoneChargePresent(m_board, charge->m_index, {row, col});
}

void Game::DestroyLoneCharge(LoneChargeBase* loneCharge) {
    if (!loneCharge) return;
    loneCharge->DestroyPicture();
    // May free the lone charge, so the caller's pointer must not be used afterwards.
    std::erase_if(m_listLoneCharges, [loneCharge](const auto& p) { return p.get() == loneCharge; });
}

// Relies on each call erasing its entry; otherwise the list would never empty.
void Game::DestroyLoneCharges() {
    while (!m_listLoneCharges.empty()) DestroyLoneCharge(m_listLoneCharges.back().get());
}

}  // namespace game
