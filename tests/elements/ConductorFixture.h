#pragma once
// The real board, headless, on small level texts with conductors and semiconductors; shared by the
// conductor and semiconductor tests.
#include <algorithm>
#include <string>
#include <vector>

#include "art/ConductorArt.h"
#include "art/SemiconductorArt.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "tests/board/BoardFixture.h"

namespace conductortest {

using boardtest::Cell;

class ConductorBoardTest : public boardtest::BoardTest {
protected:
    static void SetUpTestSuite() {
        BoardTest::SetUpTestSuite();
        auto add = [](const std::string& path, eng::SpriteDef def) {
            eng::Resources::RegisterSprite(path, std::move(def));
        };
        art::RegisterConductorArt(add);
        art::RegisterSemiconductorArt(add);
    }

    // Red at `red`, blue at (6, 6) out of the batteries used here, the bulb bead at (4, 4), then
    // `elements`. Places: 4 (left of rows 1-3) pushes red right, 6 (right of rows 1-3) pushes it
    // left, 0 (above columns 1-3) pulls it up, 2 (below columns 1-3) pulls it down.
    static std::string Level(rules::Cell red, const std::string& elements, const std::string& beadsBeforeBulb = "") {
        return "GRID_TYPE,1,\r\nCHARGE,1," + std::to_string(red.row) + "," + std::to_string(red.col) +
               ",\r\nCHARGE,2,6,6,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\n"
               "BULB,4,4,\r\n" +
               beadsBeforeBulb + "NODE,4,4,4,4,4,4,\r\n" + elements;
    }

    static game::Charge* Red(game::SimulationSession& s) { return s.game()->m_listCharge[0]; }

    static eng::Vec3 Centre(game::SimulationSession& s, rules::Cell c) {
        return s.game()->GetPosFromRowCol(c.row, c.col);
    }

    // Steps until no movement runs, noting each cell the red charge takes and its positions.
    struct Trace {
        std::vector<rules::Cell> cells;
        std::vector<eng::Vec3> positions;
    };
    static Trace Follow(game::SimulationSession& s, float maxSeconds = 3.f) {
        Trace t;
        const double end = eng::World::Get().time() + maxSeconds;
        t.cells.push_back(s.game()->m_board.charges[0].cell);
        while (eng::World::Get().time() < end) {
            s.Step();
            const rules::Cell c = s.game()->m_board.charges[0].cell;
            if (!(c == t.cells.back())) t.cells.push_back(c);
            t.positions.push_back(Red(s)->object()->position());
            if (!s.game()->m_bLerping) break;
        }
        return t;
    }

    static float Near(const std::vector<eng::Vec3>& path, eng::Vec3 p) {
        float best = 1e9f;
        for (const eng::Vec3& q : path) best = std::min(best, (q - p).xy().Length());
        return best;
    }
};

}  // namespace conductortest
