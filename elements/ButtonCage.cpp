/*
 * Holds the pictures of the button and its cage and takes them down in stages. Unlocking removes
 * the cage, greys the button and opens the family's cage-only cells; after a win the button goes
 * too. Each removed picture's pointer is cleared, so later calls skip it.
 */
#include "elements/ButtonCage.h"

#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "elements/BlockerLook.h"
#include "elements/Blockers.h"
#include "elements/CageOnly.h"
#include "engine/core/World.h"

namespace game {

ButtonCage::ButtonCage(Game* game, int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor)
    : m_buttonRow(buttonRow),
      m_buttonCol(buttonCol),
      m_cageRow(cageRow),
      m_cageCol(cageCol),
      m_chargeColor(chargeColor),
      m_gameScript(game) {
    m_buttonGO = BuildCageButtonPicture(game->GetPosFromRowCol(buttonRow, buttonCol))->object();
    CagePicture p = BuildCagePicture("cage", chargeColor, game->GetPosFromRowCol(cageRow, cageCol));
    m_cageGO = p.root;
    m_topGO = p.top;
    m_rightGO = p.right;
    m_bottomGO = p.bottom;
    m_leftGO = p.left;
}

void ButtonCage::UnlockCage() {
    auto& w = eng::World::Get();
    if (m_cageGO) w.Destroy(m_cageGO);
    // The walls are children of the cage root and go with it. Clearing all five pointers together
    // keeps SetCageBorders from destroying a wall a second time.
    m_cageGO = m_topGO = m_rightGO = m_bottomGO = m_leftGO = nullptr;
    m_cageUnlocked = true;
    if (m_buttonGO)
        if (auto* sr = m_buttonGO->GetComponent<eng::SpriteRenderer>()) sr->color = eng::Color::Grey(0.5f);
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayCageOpen();
    // Cells that are already open ignore the call.
    if (m_gameScript)
        for (CageOnly* c : Blockers::Of(*m_gameScript).m_listCageOnly) c->OpenCage(CAGE_GRID_FX_LIFE);
}

void ButtonCage::DestroyCage() {
    if (m_buttonGO) eng::World::Get().Destroy(m_buttonGO);
    m_buttonGO = nullptr;
}

// Leaves m_cageUnlocked as it was, because replacing a cage is not opening it.
void ButtonCage::DestroyPictures() {
    DestroyCage();
    if (m_cageGO) eng::World::Get().Destroy(m_cageGO);
    m_cageGO = m_topGO = m_rightGO = m_bottomGO = m_leftGO = nullptr;
}

}  // namespace game
