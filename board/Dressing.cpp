// The board's dressing: location fillers, props, background grey levels, guide tiles.
#include "board/Game.h"

namespace game {

void Game::CreateFillers() {}
void Game::CreateProps() {}

void Game::SetBGPartsColor() {
    for (eng::Object* o : m_listBGParts)
        if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->color = eng::Color::Grey(m_BGPartColor / 255.f);
}

void Game::CheckTileColors() {}

}  // namespace game
