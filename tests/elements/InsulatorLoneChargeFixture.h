#pragma once
// The board test fixture with the insulator and lone charge pictures registered, and level texts
// built from the rules tests' helper plus element records.
#include <string>

#include "art/InsulatorArt.h"
#include "art/LoneChargeArt.h"
#include "engine/render/Resources.h"
#include "tests/board/BoardFixture.h"
#include "tests/rules/RulesTestSupport.h"

namespace fieldtest {

class FieldElementBoardTest : public boardtest::BoardTest {
protected:
    static void SetUpTestSuite() {
        BoardTest::SetUpTestSuite();
        auto add = [](const std::string& path, eng::SpriteDef def) {
            eng::Resources::RegisterSprite(path, std::move(def));
        };
        art::RegisterInsulatorArt(add);
        art::RegisterLoneChargeArt(add);
    }
};

// A 6x6 level with the editor's default batteries (unlimited volts), no beads, and `elements`
// (records, one a line) after the spine.
inline std::string Level(rules::Cell red, rules::Cell blue, const std::string& elements) {
    return rules::test::LevelText(1, red, blue, {1, 1}, {}) + elements;
}

// Battery places of a 6x6 board with the default colours.
inline constexpr int kBlueTopLeft = 0;     // columns 1-3: pushes blue down, pulls red up
inline constexpr int kBlueBottomLeft = 2;  // columns 1-3: pushes blue up, pulls red down
inline constexpr int kRedLeftTop = 4;      // rows 1-3: pushes red right, pulls blue left
inline constexpr int kRedRightTop = 6;     // rows 1-3: pushes red left, pulls blue right

}  // namespace fieldtest
