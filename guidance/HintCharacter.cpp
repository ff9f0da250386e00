/*
 * Assembles the hint pictures from sprites and particle systems on one sorting layer and sets them
 * in motion through two small behaviours. The helper's root holds the position its caller gives
 * it, while bobbing and wing flutter act on child objects, so moving or scaling the root does not
 * disturb the idle motion. The helper and the hand get no end of life here, whereas the effects
 * schedule their own destruction. Sorting orders run from the ring at 28 through trail, halo,
 * wings, spark and appear sparkles to the hand at 40.
 */
#include "guidance/HintCharacter.h"

#include <algorithm>
#include <cmath>

#include "art/HintArt.h"
#include "board/Visuals.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"

namespace game {

namespace {

constexpr const char* kLayer = "Effects";
const eng::Color kSparkGold = eng::Color::Hex(0xfff0a0);
const eng::Color kSparkWhite = eng::Color::Hex(0xfffbe8);

// The helper's idle life: the spark bobs over its point and the wings flutter.
class HintFlutter : public eng::Behaviour {
public:
    eng::Object* m_body = nullptr;
    eng::Object* m_wingLeft = nullptr;
    eng::Object* m_wingRight = nullptr;
    float m_bodyY = 0.8f;

    void Update() override {
        m_time += eng::Time::deltaTime();
        // Computed from the rest height rather than added to the current one, so the bob cannot
        // drift; a rest height of 1 gives 0.9 to 1.1, one cycle in about 2.4 seconds.
        if (m_body) m_body->transform.position.y = m_bodyY + 0.1f * std::sin(m_time * 2.6f);
        // The wings beat as mirror images about 3.5 times a second: the right one swings between 4
        // and 32 degrees, the left between -4 and -32.
        const float flap = 14.f * std::sin(m_time * 22.f);
        if (m_wingRight) m_wingRight->transform.euler.z = 18.f + flap;
        if (m_wingLeft) m_wingLeft->transform.euler.z = -18.f - flap;
    }

private:
    float m_time = 0;
};

// A ring that widens from `from` to `to` times its size and fades out over its life.
class HintRing : public eng::Behaviour {
public:
    eng::SpriteRenderer* m_renderer = nullptr;
    float m_life = 0.7f, m_from = 0.5f, m_to = 1.6f, m_alpha = 0.9f;

    void Update() override {
        m_time += eng::Time::deltaTime();
        // Held at 1, because past that point the easing below would shrink the ring again.
        const float t = std::min(1.f, m_time / m_life);
        // Eases out: halfway through its life a ring going from 0.45 to 1.5 has made three
        // quarters of its growth and stands near 1.24, while its alpha has dropped by just half.
        const float k = eng::Lerp(m_from, m_to, 1.f - (1.f - t) * (1.f - t));
        object()->transform.scale = {k, k, 1};
        if (m_renderer) m_renderer->color.a = m_alpha * (1.f - t);
    }

private:
    float m_time = 0;
};

// Sparkles stay upright: a turned particle quad is drawn sheared.
void Upright(eng::ParticleSystem::Settings& s) {
    s.startRotationMin = s.startRotationMax = 0.f;
    s.spinMin = s.spinMax = 0.f;
}

eng::Object* Ring(eng::Vec3 pos, float life, float from, float to, eng::Color color) {
    auto& w = eng::World::Get();
    // Created without a parent, so the ring stays where it was spawned when the helper flies on.
    auto* sr = AddSprite(nullptr, "hint_ring", art::HINT_PULSE, kLayer, 28, pos);
    sr->color = color;
    auto* ring = sr->object()->AddComponent<HintRing>();
    ring->m_renderer = sr;
    ring->m_life = life;
    ring->m_from = from;
    ring->m_to = to;
    ring->m_alpha = color.a;
    // Sets the starting size at once, so the ring does not depend on its first Update for it.
    sr->object()->transform.scale = {from, from, 1};
    // The delay equals the fade time, so the ring goes as it turns invisible; a caller must not
    // use the returned pointer beyond that.
    w.Destroy(sr->object(), life);
    return sr->object();
}

}  // namespace

eng::Object* CreateHintCharacter(eng::Vec3 pos) {
    auto& w = eng::World::Get();
    eng::Object* root = w.CreateObject("hint_char");
    root->transform.position = pos;
    eng::Object* body = w.CreateObject("body", root);
    body->transform.position = {0, 1.f, 0};
    body->transform.scale = {1.15f, 1.15f, 1};
    auto* glow = AddSprite(body, "glow", art::HINT_GLOW, kLayer, 30, {}, 1.1f);
    glow->color = eng::Color::Hex(0xffe27a, 0.55f);
    auto* wingR = AddSprite(body, "wing_r", art::HINT_WING, kLayer, 31, {0.22f, 0.12f, 0});
    auto* wingL = AddSprite(body, "wing_l", art::HINT_WING, kLayer, 31, {-0.22f, 0.12f, 0});
    wingL->object()->transform.scale = {-1, 1, 1};
    AddSprite(body, "spark", art::HINT_CHARACTER, kLayer, 32, {});

    // Sparkles shed all the time: standing still they hang about it, in flight they trail behind.
    eng::Object* trailObj = w.CreateObject("trail", body);
    auto* trail = trailObj->AddComponent<eng::ParticleSystem>();
    trail->SetSortingLayer(kLayer);
    trail->sortingOrder = 29;
    trail->SetSprite(art::HINT_TRAIL);
    auto& s = trail->settings;
    s.looping = true;
    s.duration = 1.f;
    s.rate = 30.f;
    // No burst, just the steady rate: 30 a second living 0.4 to 0.8 seconds keeps roughly 12 to 24
    // sparkles in the air.
    s.burst = 0;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.8f;
    s.speedMin = 0.2f;
    s.speedMax = 0.8f;
    s.startSizeMin = 0.3f;
    s.startSizeMax = 0.55f;
    s.endSizeFactor = 0.3f;
    s.gravity = 0.6f;
    s.startColor = kSparkGold;
    s.startColor2 = kSparkWhite;
    Upright(s);

    auto* flutter = root->AddComponent<HintFlutter>();
    flutter->m_body = body;
    flutter->m_wingLeft = wingL->object();
    flutter->m_wingRight = wingR->object();
    // Takes the rest height from where the body was placed; the field's default of 0.8 would make
    // it drop on the first Update.
    flutter->m_bodyY = body->transform.position.y;
    return root;
}

eng::Object* CreateHintHand(eng::Vec3 pos, float angleDegrees) {
    auto& w = eng::World::Get();
    eng::Object* root = w.CreateObject("hint_hand");
    root->transform.position = pos;
    root->transform.euler.z = angleDegrees;
    AddSprite(root, "hand", art::HINT_HAND, kLayer, 40, {});
    return root;
}

eng::Object* SpawnHintAppearFx(eng::Vec3 pos, float life) {
    auto& w = eng::World::Get();
    eng::Object* o = w.CreateObject("hint_appear");
    // Raised by the same unit as the helper's body, so the burst opens around the spark and not at
    // the point below it.
    o->transform.position = pos + eng::Vec3{0, 1.f, 0};
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer(kLayer);
    ps->sortingOrder = 33;
    ps->SetSprite(art::HINT_TRAIL);
    auto& s = ps->settings;
    s.burst = 26;
    s.duration = 0.6f;
    s.rate = 20.f;
    s.speedMin = 1.f;
    s.speedMax = 3.6f;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 1.1f;
    s.startSizeMin = 0.4f;
    s.startSizeMax = 0.8f;
    s.endSizeFactor = 0.2f;
    s.startColor = kSparkGold;
    s.startColor2 = kSparkWhite;
    Upright(s);
    // The ring lasts 0.9 seconds at most and is cut to `life` when that is shorter, so it does not
    // outlive the sparkle object.
    Ring(o->transform.position, std::min(life, 0.9f), 0.3f, 2.2f, eng::Color::Hex(0xfff2b0, 0.9f));
    w.Destroy(o, life);
    return o;
}

eng::Object* SpawnHintPulseRing(eng::Vec3 pos, float life) {
    return Ring(pos, life, 0.45f, 1.5f, eng::Color::Hex(0xffe890, 0.7f));
}

}  // namespace game
