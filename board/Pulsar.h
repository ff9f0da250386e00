#pragma once
// Lights that run along the string: Pulsar along one random segment, Pulsar2 from a charge to
// the bulb bead (arrows on the first levels).
#include "engine/core/Behaviour.h"
#include "engine/render/Renderers.h"

namespace game {

class Game;

class Pulsar : public eng::Behaviour {
public:
    eng::SpriteRenderer* m_renderer = nullptr;
    Game* m_gameScript = nullptr;
    float m_delayMin = 0.5f, m_delayMax = 4.f;
    void Start() override;

private:
    eng::Task Run();
};

class Pulsar2 : public eng::Behaviour {
public:
    eng::SpriteRenderer* m_renderer = nullptr;
    Game* m_gameScript = nullptr;
    int m_color = 1;
    float m_pulseDelay = 8.f;
    bool m_pulseMoving = false;
    bool m_bArrow = true;
    void Start() override;
    void Update() override;

private:
    eng::Task Pulse();
    eng::Task Loop();
};

}  // namespace game
