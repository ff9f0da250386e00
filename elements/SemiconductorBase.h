#pragma once
// A semiconductor on the board: a plain object (not a component) that owns its picture and knows
// the board. The board keeps every semiconductor in `Game::m_listSemiconductors`, in level order;
// the rules in rules/SemiconductorRules.h decide the crossing, the board plays its half steps.
//
// The three kinds:
//   SemiconductorSingle      crossed to the cell beyond it in four half steps;
//   SemiconductorTranslator  carries a charge in half steps to its target, pushes on its axis only;
//   SemiconductorBlocker     refuses every push.
// The pictures' animator takes "intro" and the triggers that say where a charge sits inside:
// "left", "right", "top", "bottom", "center", "idle" (no charge inside) and "no_dir".
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "rules/SemiconductorState.h"

namespace game {

class Game;

using SemiconductorType = rules::SemiconductorType;

class SemiconductorBase {
public:
    virtual ~SemiconductorBase() = default;
    SemiconductorBase(const SemiconductorBase&) = delete;
    SemiconductorBase& operator=(const SemiconductorBase&) = delete;

    SemiconductorType m_type;
    int m_row = 0, m_col = 0;
    eng::Object* m_GO = nullptr;      // the picture, on the cell's centre; owned
    Game* m_GameScript = nullptr;     // the board, found by its object name "Game"; not owned
    eng::Animator* m_anim = nullptr;  // the picture's animator, or none

    // Fires the trigger `strDir` if the picture has an animator.
    void TryAnimateDirection(std::string_view strDir);
    void TriggerIntroAnim();
    // Destroys the picture, if it still exists, and leaves the board's list.
    void DestroySemiconductor();

protected:
    SemiconductorBase(SemiconductorType type, int row, int col);
};

class SemiconductorSingle : public SemiconductorBase {
public:
    SemiconductorSingle(int row, int col);
};

class SemiconductorBlocker : public SemiconductorBase {
public:
    SemiconductorBlocker(int row, int col);
};

class SemiconductorTranslator : public SemiconductorBase {
public:
    SemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
    int m_targetRow = 0, m_targetCol = 0;
    int m_dir = 0;  // the axis it accepts: 1 horizontal, 2 vertical
};

// The trigger that shows where a charge sits after `deltasCovered` half steps of a crossing on axis
// `semiconductionDir` (1 horizontal, 2 vertical): "idle" at either end (0 or 4 steps), the part it
// entered by after one step, "center" after two, the far part after three, "no_dir" beyond four.
std::string_view SemiconductorTriggerFor(int deltasCovered, int semiconductionDir);

}  // namespace game
