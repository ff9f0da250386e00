#pragma once
// The board's dressing: location fillers, props, background grey levels, and the guide tiles of
// the first levels.
#include <array>

#include "board/ElementFamily.h"

namespace eng {
class Object;
}

namespace game {

class Dressing : public ElementFamily {
public:
    explicit Dressing(Game& game) : ElementFamily(game) {}

    void Start() override;
    void Update() override;

    void CreateFillers();
    void CreateProps();
    void SetBGPartsColor();
    void CheckTileColors();
    // The guide tiles of the first levels, made with the props; none on later levels.
    void CreateGuideTiles();
    // The location whose art dresses the board (the current one, or 1 / 2 inside the level editor).
    int DressingLocation() const;
    // True while the level editor is open (the board was started from it).
    static bool EditorPresent();

    // The six guide tiles under the board's m_tilesColorParent_GO, in pairs 0-1, 2-3, 4-5 (pair k
    // stands k + 1 cells from the bulb bead on both sides).
    std::array<eng::Object*, 6> m_tilesColor_GO{};
    // The location's prop (window light, fridge, bathroom light), or null.
    eng::Object* m_prop_GO = nullptr;
};

}  // namespace game
