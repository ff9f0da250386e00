#pragma once
// A conductor on the board: a plain object (not a component) that owns its picture and knows the
// board. The board keeps every conductor in `Game::m_listConductors`, in level order; the rules in
// rules/ConductorRules.h decide what a conductor does with a charge's step, the board plays it.
//
// The four kinds:
//   ConductorSingle      carries a charge one cell beyond it, straight on;
//   ConductorTranslator  carries a charge to its target cell;
//   ConductorBlocker     a filler piece between conductors (angle or straight), a wall to pushes;
//   ConductorBender      carries a charge through its bend cell to its target cell.
// Every picture's animator takes the triggers "intro" and "pass".
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "rules/ConductorState.h"

namespace game {

class Game;

using ConductorType = rules::ConductorType;

class ConductorBase {
public:
    virtual ~ConductorBase() = default;
    ConductorBase(const ConductorBase&) = delete;
    ConductorBase& operator=(const ConductorBase&) = delete;

    // A conductor plays "pass" at most once in this many seconds (and not so soon after creation).
    static constexpr double PASS_COOLDOWN = 2.0;

    ConductorType m_type;
    int m_row = 0, m_col = 0;
    eng::Object* m_GO = nullptr;      // the picture, on the cell's centre; owned
    Game* m_GameScript = nullptr;     // the board, found by its object name "Game"; not owned
    eng::Animator* m_anim = nullptr;  // the picture's animator, or none
    double m_lastPassTimestamp = 0;   // game clock of the last "pass"; the creation time at first

    // Turns the picture about the view axis to `angle` degrees, keeping its other two angles.
    void RotateTo(float angle);
    // "pass", unless the last one was less than PASS_COOLDOWN ago or there is no animator.
    void TryAnimPass();
    void TriggerIntroAnim();
    // Destroys the picture, if it still exists, and leaves the board's list.
    void DestroyConductor();

protected:
    // Finds the board and keeps type and cell; every type but BLOCKER makes its own picture here.
    ConductorBase(ConductorType type, int row, int col);
    // Places `picture` on the conductor's cell and takes its animator.
    void SetPicture(eng::Object* picture);
};

class ConductorSingle : public ConductorBase {
public:
    ConductorSingle(int row, int col);
};

class ConductorTranslator : public ConductorBase {
public:
    ConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
    int m_targetRow = 0, m_targetCol = 0;
};

class ConductorBlocker : public ConductorBase {
public:
    // `type` 1 is the straight piece, turned to `angle`; any other type is the angle piece, which
    // joins every side and is never turned.
    ConductorBlocker(int row, int col, int angle, int type);
};

class ConductorBender : public ConductorBase {
public:
    ConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle);
    int m_benderRow = 0, m_benderCol = 0, m_targetRow = 0, m_targetCol = 0;
};

}  // namespace game
