#pragma once
// The one kind of collectable: a red, blue or golden star, a hidden spin token, a volts pick-up or
// one of the ten photographs, by its kind code (rules/CollectableState.h).
#include "elements/CollectableBase.h"
#include "engine/render/Animator.h"

namespace game {

class CollectableColored : public CollectableBase {
public:
    int m_color = 0;                       // kind code
    int m_points = 0;                      // from the level file; no effect on play
    int m_ID = 0;                          // 1 for the first collectable of the level file, 2 for the second, ...
    eng::Animator* m_anim = nullptr;       // stars and photographs
    eng::Object* m_starPick_FX = nullptr;  // stars: the pick effect inside the picture
    bool m_pickedAlready = false;

    CollectableColored(Game* game, int row, int col, int color, int points);

    // Every 3rd or 4th frame: a close charge that may take it takes it.
    // Fires the taker's spin and answers true when a charge close enough may take it.
    // Lets a star's pick effect play on its own, then DestroyCollectable.
    void RemoveCollectable();
    // Destroys the picture and leaves the board's list.
    void DestroyCollectable();
    // The photograph on view was tapped: it hides and its picture goes 2 s later.
    void RemoveMemento();

    bool IsStar() const override;
    void TryAnimateIdle() override;
    void TriggerIntroAnim() override;

    static constexpr float PICK_FX_HEIGHT = 0.6f;  // reward effects show this far above the pick-up
    static constexpr float PICK_FX_LIFE = 2.f;
    static constexpr float STAR_PICK_FX_LIFE = 2.5f;
    static constexpr float MEMENTO_HIDE_TIME = 2.f;

    // Taken by a charge: its sound, effect and reward.
    void Collect();

private:
    // The reward's record key is written as 0 when the store does not hold it yet.
    void EnsureRecordKey() const;
};

}  // namespace game
