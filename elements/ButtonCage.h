#pragma once
// The level's cage with its button: while locked it holds the charge of its colour inside the cage
// cells and keeps the other charge out; a charge ending a move on the button opens it for good.
#include "engine/core/Object.h"

namespace game {

class Game;

class ButtonCage {
public:
    eng::Object* m_buttonGO = nullptr;  // on the button cell
    eng::Object* m_cageGO = nullptr;    // on the cage cell; null once the cage is open
    int m_buttonRow = 0, m_buttonCol = 0;
    int m_cageRow = 0, m_cageCol = 0;
    int m_chargeColor = 0;  // 1 red, 2 blue: the caged charge
    bool m_cageUnlocked = false;
    Game* m_gameScript = nullptr;
    eng::Object* m_topGO = nullptr;  // the cage picture's walls
    eng::Object* m_rightGO = nullptr;
    eng::Object* m_bottomGO = nullptr;
    eng::Object* m_leftGO = nullptr;

    static constexpr float CAGE_GRID_FX_LIFE = 2.f;

    ButtonCage(Game* game, int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor);
    ButtonCage(const ButtonCage&) = delete;
    ButtonCage& operator=(const ButtonCage&) = delete;

    // The cage opens: its picture goes, the button greys, every cage-only cell's bars scatter.
    void UnlockCage();
    // Removes the button's picture (after a win).
    void DestroyCage();
    // Removes every picture of this cage (a later button cage of the level replaces it).
    void DestroyPictures();
};

}  // namespace game
