#pragma once
// One of the two player pieces: the red (female, +) and the blue (male, -) charge.
// Its cell and string anchor live in the board's rule data; this class runs its movements and
// its look: face, blinks, reactions, tilt, the line of cells it lights while moving.
#include <string>
#include <vector>

#include "board/SegmentLine.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderers.h"
#include "rules/TapPlan.h"

namespace game {

using ChargeLine = SegmentLine;  // the segments drawn from this end

class Game;

class Charge : public eng::Behaviour {
public:
    struct RowColParams {
        int row = 0, col = 0;
        bool lerp = false;
    };

    Charge(Game* game, int index, int color);

    eng::Object* m_redLine_GO = nullptr;
    eng::Animator* m_anim = nullptr;
    eng::SpriteRenderer* m_eyeRenderer = nullptr;
    eng::SpriteRenderer* m_mouthRenderer = nullptr;
    Game* m_gameScript;
    int m_index;  // 0 the red end of the string, 1 the blue end
    int m_color;
    int m_targetRow = 0, m_targetCol = 0;
    bool m_moving = false;
    bool m_inConduction = false;
    double m_lastExcitedTimestamp = -100;
    inline static const std::string m_strSpin = "anim_charge_spin";
    inline static const std::string m_strExcited = "anim_charge_excited";
    inline static const std::string m_strLeft = "anim_charge_left";
    inline static const std::string m_strRight = "anim_charge_right";
    inline static const std::string m_strUp = "anim_charge_up";
    inline static const std::string m_strDown = "anim_charge_down";
    double m_lastEyeBlinkTImestamp = 0;
    bool m_eyeBlinking = false;
    eng::SpriteRenderer* m_hairRenderer = nullptr;
    eng::SpriteRenderer* m_specsRenderer = nullptr;
    eng::SpriteRenderer* m_neckRenderer = nullptr;
    eng::Object* m_glowFx_GO = nullptr;
    std::vector<ChargeLine*> m_chargeLineScript;
    bool m_vibrating = false;
    static constexpr float FINAL_ALPHA = 0.59f;
    int m_dir = 1;
    int m_cellStart = 0, m_cellEnd = 0, m_cellStep = 1;
    static constexpr float MAX_CELL_ALPHA = 0.6f;
    static constexpr float SHRINK_SCALE = 0.7f;

    // The cell the rules hold for this charge.
    int Row() const;
    int Col() const;
    eng::Object* AnchorObject() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetRowColParams(RowColParams p);
    // One leg of a planned movement: its start, every frame at plan time t, its end.
    void BeginLeg(const rules::Leg& leg);
    void FollowLeg(const rules::Leg& leg, float t);
    void EndLeg(const rules::Leg& leg, bool last);
    void ScaleDownCharge();
    void ScaleUpCharge();
    void ResetCharge();
    void TriggerSad();
    void TriggerSad2();
    void TriggerSpin();
    void TriggerExcited();
    void TriggerShrink();
    bool IsPlayingSpecialAnim() const;
    bool IsAnimationTransition() const;
    void GameEndTrigger();
    void SetImages();
    void ShowCells(eng::Vec2 pushDir);
    void HideCells();
    void BrightenCells(float lerp);
    void DestroyGlowFX();
    void DestroyLines();
    void DestroyLinesDelayed(float delay);
    void SetLineSpeed(float speed, bool fast);
    void MoveLineBreakFX();
    void Explode();

private:
    eng::Task ScaleTo(float from, float to);
    eng::Task GameEndAnim();
    eng::Task LineBreakFX();
    eng::Task Blink();
    eng::Task FadeInLines();
    void SetMoveTrigger(eng::Vec2 pushDir);
    void BuildLook();
    void BuildAnimator();
    bool m_idleSet = false;
    eng::CoroutineId m_scaleId = 0;
    eng::Object* m_rig = nullptr;
    float m_blinkWait = 3.f;
};

}  // namespace game
