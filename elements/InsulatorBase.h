#pragma once
// An insulator: an enemy standing on a cell (static) or shuttling between two cells (two-point).
// It watches the distance to both charges, grows angry when one comes near, calms down when they
// leave, and ends the level when a charge touches it. A plain object owning its picture.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "rules/InsulatorState.h"

namespace game {

class Game;
using InsulatorType = rules::InsulatorType;

class InsulatorBase {
public:
    InsulatorBase(Game* game, InsulatorType type, int row, int col);
    virtual ~InsulatorBase() = default;
    InsulatorBase(const InsulatorBase&) = delete;
    InsulatorBase& operator=(const InsulatorBase&) = delete;

    InsulatorType m_type;
    int m_row, m_col;  // the starting cell; a two-point insulator leaves it
    eng::Object* m_GO = nullptr;
    Game* m_gameScript;
    eng::Animator* m_anim = nullptr;
    int m_animType = 0;  // 0 calm ("idle"), 1 angry
    float m_angerDetectTImestamp = 0;
    float m_baseDelayAnger = 1.5f;

    // The per-frame step while the board plays.
    virtual void Update() {}
    // Mood and contact check against both charges.
    void CheckDistanceWithCharges();
    // The insulator's part of the final loss; `charge` is the colour code of the touched charge.
    void KillPlayer(int charge);
    void TriggerIntroAnim();
    // Hidden until its intro (the staggered appearance at the start of the scene).
    void HideForIntro();
    // Removes the picture; the insulator does nothing more.
    void DestroyPicture();

protected:
    // The lettered expression bubbles: 1 surprised, 2 angry, 3 laughing; a life of 0 keeps it.
    void ShowExpression(int number, float life);
};

}  // namespace game
