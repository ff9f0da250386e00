/*
 * Builds and removes the picture of a lone charge: a humming body with its halo, and a separate
 * particle object whose shrinking rings show the field. The colour picks the sprites and object
 * names once, in the constructor. The field strength sets the ring size through SetFieldScale,
 * which can be called again whenever the strength changes. Data packs the current state for the
 * rules.
 */
#include "elements/LoneChargeBase.h"

#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "rules/LoneChargeRules.h"

namespace game {

namespace {

// The lone charge hums: its halo breathes and its body sways a little.
class LoneChargeHum : public eng::Behaviour {
public:
    eng::SpriteRenderer* m_halo = nullptr;
    eng::Object* m_body = nullptr;
    float m_phase = 0;
    void Update() override {
        m_phase += eng::Time::deltaTime();
        const float s = std::sin(m_phase * 3.1f);
        // The sine runs from -1 to 1, so the halo's alpha moves between 0.25 and 0.65, and the
        // body's scale below between 0.97 and 1.03.
        if (m_halo) m_halo->color.a = 0.45f + 0.2f * s;
        if (m_body) {
            m_body->transform.scale = {1.f + 0.03f * s, 1.f + 0.03f * s, 1};
            m_body->transform.position = {0, 0.04f * std::sin(m_phase * 1.7f), 0};
        }
    }
};

}  // namespace

LoneChargeBase::LoneChargeBase(Game* game, LoneChargeType type, int row, int col, int color, float fieldStrength)
    : m_type(type), m_row(row), m_col(col), m_color(color), m_fieldStrength(fieldStrength), m_gameScript(game) {
    m_maxRows = game->GetMaxRows();
    m_maxCols = game->GetMaxColumns();
    const bool red = m_color == 1;
    auto& w = eng::World::Get();
    // Placed like every other piece on its cell, the lowered board of later locations included.
    const eng::Vec3 at = game->GetPosFromRowCol(row, col);

    m_GO = w.CreateObject(red ? "lone_charge_red" : "lone_charge_blue");
    m_GO->transform.position = at;
    auto* halo = AddSprite(m_GO, "halo", "FX/Glow", "Elements", 1, {}, 2.2f);
    halo->color = red ? eng::Color::Hex(0xff5a6e, 0.5f) : eng::Color::Hex(0x4aa8ff, 0.5f);
    auto* body = AddSprite(m_GO, "body", red ? "LoneCharge/Red" : "LoneCharge/Blue", "Elements", 2);
    auto* hum = m_GO->AddComponent<LoneChargeHum>();
    hum->m_halo = halo;
    hum->m_body = body->object();

    // The field is an object of its own, so it needs its own position here and its own Destroy
    // call later.
    m_fieldGO = w.CreateObject(red ? "lone_charge_field_red" : "lone_charge_field_blue");
    m_fieldGO->transform.position = at;
    m_particleSystem = m_fieldGO->AddComponent<eng::ParticleSystem>();
    m_particleSystem->SetSprite(red ? "LoneCharge/FieldRed" : "LoneCharge/FieldBlue");
    m_particleSystem->SetSortingLayer("Cells");
    m_particleSystem->sortingOrder = 5;
    // Rings that close in on the lone charge from the edge of its field, fading as they go.
    auto& s = m_particleSystem->settings;
    s.looping = true;
    s.duration = 0.8f;
    // With the steady rate at 0, rings come from the burst alone. A ring lives 2.4 seconds, three
    // times the 0.8-second loop, so rings overlap.
    s.burst = 1;
    s.rate = 0;
    s.lifetimeMin = s.lifetimeMax = 2.4f;
    // Rings don't travel: they close in by shrinking around the centre.
    s.speedMin = s.speedMax = 0;
    // Rings look the same at any turn; unturned quads keep them round.
    s.startRotationMin = s.startRotationMax = 0.f;
    s.spinMin = s.spinMax = 0.f;
    s.endSizeFactor = 0.3f;
    s.fadeOut = 0.9f;
    s.startColor = s.startColor2 = eng::Color::White().WithAlpha(0.85f);
    // Comes after the particle system is created, since SetFieldScale returns early without one.
    SetFieldScale(m_fieldStrength);
}

rules::LoneChargeData LoneChargeBase::Data() const {
    rules::LoneChargeData d;
    d.type = m_type;
    d.cell = {m_row, m_col};
    d.color = m_color;
    d.fieldStrength = m_fieldStrength;
    return d;
}

void LoneChargeBase::SetFieldScale(float scale) {
    if (!m_particleSystem) return;
    // Equal minimum and maximum give no random spread in size. A strength of 1.5 gives 1.5 * 4.4 =
    // 6.6.
    m_particleSystem->settings.startSizeMin = m_particleSystem->settings.startSizeMax = scale * m_fieldScaleFactor;
}

void LoneChargeBase::DestroyPicture() {
    auto& w = eng::World::Get();
    if (m_GO) {
        if (m_fieldGO) w.Destroy(m_fieldGO);
        w.Destroy(m_GO);
    }
    // Clearing the pointers makes a second call harmless and turns later SetFieldScale calls into
    // no-ops.
    m_GO = m_fieldGO = nullptr;
    m_particleSystem = nullptr;
}

}  // namespace game
