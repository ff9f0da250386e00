#pragma once
// The bulb: the goal cell, its glass, filament and glow.
#include "engine/core/Behaviour.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"

namespace game {

class Bulb : public eng::Behaviour {
public:
    struct RowColParams {
        int row = 0, col = 0;
    };
    eng::ParticleSystem* m_glowSteadyFX = nullptr;
    int m_row = 0, m_col = 0;
    eng::SpriteRenderer* m_glass = nullptr;
    eng::Object* m_glow = nullptr;
    void SetRowColParams(RowColParams p);
    void GameEndGlow();
    void SetOpacity(float a);
    void Update() override;

private:
    float m_glowPulse = 0;
};

}  // namespace game
