#pragma once
// A further cage cell of the button cage's enclosure.
#include "engine/core/Object.h"

namespace game {

class Game;

class CageOnly {
public:
    eng::Object* m_GO = nullptr;  // its cage picture; null once the cage is open
    int m_row = 0, m_col = 0;
    int m_color = 0;  // kept from the level; the cage rule uses the button cage's colour
    Game* m_gameScript = nullptr;
    eng::Object* m_topGO = nullptr;
    eng::Object* m_rightGO = nullptr;
    eng::Object* m_bottomGO = nullptr;
    eng::Object* m_leftGO = nullptr;

    CageOnly(Game* game, int row, int col, int color);
    CageOnly(const CageOnly&) = delete;
    CageOnly& operator=(const CageOnly&) = delete;

    // Shows the bars scattering and removes the picture.
    void OpenCage(float fxLife);
};

}  // namespace game
