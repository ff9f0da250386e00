#pragma once
// Board tests of collectables, blockers and cages: small levels around two charges that stand on
// beads no step releases, with the family's art registered.
#include <string>

#include "art/BlockersArt.h"
#include "art/CollectablesArt.h"
#include "engine/render/Resources.h"
#include "tests/board/BoardFixture.h"

namespace elementtest {

using boardtest::Cell;

inline std::string CellText(rules::Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); }

// A 6x6 level: red and blue on beads whose release cells lie off the board, the bulb and its bead
// in the bottom-left corner, the given battery colours (unlimited volts) and element records.
// Default colours: places 0..7 = 2,1,2,1,1,2,1,2 (place 4 is red, left of rows 1-3).
inline std::string Level(rules::Cell red, rules::Cell blue, const std::string& elements,
                         const std::string& colors = "2,1,2,1,1,2,1,2") {
    return "GRID_TYPE,1,\r\nCHARGE,1," + CellText(red) + ",\r\nCHARGE,2," + CellText(blue) + ",\r\nBATTERY_COLORS," +
           colors + ",\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,6,1,\r\nNODE," + CellText(red) +
           ",9,9,9,9,\r\nNODE,6,1,6,1,6,1,\r\nNODE," + CellText(blue) + ",9,9,9,9,\r\n" + elements;
}

class ElementBoardTest : public boardtest::BoardTest {
protected:
    static void SetUpTestSuite() {
        boardtest::BoardTest::SetUpTestSuite();
        auto add = [](const std::string& path, eng::SpriteDef def) {
            eng::Resources::RegisterSprite(path, std::move(def));
        };
        art::RegisterCollectablesArt(add);
        art::RegisterBlockersArt(add);
    }
};

}  // namespace elementtest
