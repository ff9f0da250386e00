/*
 * Builds the bulb's sprites and glow for its cell, then lights it at the end of the game.
 * SetRowColParams has to come first; until then the other methods find null pointers and do
 * nothing.
 */
#include "board/Bulb.h"

#include <cmath>

#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

// Creates new child objects on each call, so it is meant to run once per bulb.
void Bulb::SetRowColParams(RowColParams p) {
    m_row = p.row;
    m_col = p.col;
    auto* o = object();
    auto* glow = AddSprite(o, "BulbGlow", "Bulb/Glow", "Elements", -1, {}, 1.f);
    glow->color = eng::Color::Hex(0xfff3a0, 0.9f);
    glow->ambient = true;  // it pulses
    m_glow = glow->object();
    m_glow->SetActive(false);
    AddSprite(o, "base", "Bulb/Base", "Elements", 0);
    auto* fil = AddSprite(o, "filament", "Bulb/Filament", "Elements", 1);
    fil->color = eng::Color::White();
    fil->object()->SetActive(false);
    m_glass = AddSprite(o, "glass", "Bulb/Glass", "Elements", 2);
    auto* steady = eng::World::Get().CreateObject("BulbSteadyGlow", o);
    m_glowSteadyFX = steady->AddComponent<eng::ParticleSystem>();
    m_glowSteadyFX->SetSprite("FX/Glow");
    m_glowSteadyFX->SetSortingLayer("Effects");
    auto& s = m_glowSteadyFX->settings;
    // Keeps the particles still until GameEndGlow calls Play.
    s.playOnAwake = false;
    s.looping = true;
    s.rate = 6;
    s.burst = 2;
    s.speedMin = 0.2f;
    s.speedMax = 0.8f;
    s.startSizeMin = 0.6f;
    s.startSizeMax = 1.4f;
    s.startColor = eng::Color::Hex(0xfff3a0, 0.7f);
    s.startColor2 = eng::Color::Hex(0xffffff, 0.5f);
}

void Bulb::SetOpacity(float a) {
    if (m_glass) m_glass->color.a = a;
}

void Bulb::GameEndGlow() {
    if (m_glow) m_glow->SetActive(true);
    if (m_glowSteadyFX) m_glowSteadyFX->Play();
}

void Bulb::Update() {
    // The active flag of the glow doubles as the switch for the pulse, so an unlit bulb does no
    // work here.
    if (!m_glow || !m_glow->activeSelf()) return;
    m_glowPulse += eng::Time::deltaTime();
    // Swings the scale between 0.92 and 1.08, once in about 1.6 seconds.
    float s = 1.f + std::sin(m_glowPulse * 4.f) * 0.08f;
    m_glow->transform.scale = {s, s, 1};
}

}  // namespace game
