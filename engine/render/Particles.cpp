/*
 * Simulates particles and leaves the drawing to others. A global system, installed once per
 * thread, ticks the active effects: living particles age and move first, then a playing effect
 * emits new ones at the object's position. Particles hold world positions, so they don't follow
 * the object once emitted, and they live on after Stop unless it clears them.
 */
#include "engine/render/Particles.h"
#include "engine/core/ThreadKept.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {
namespace {
TickList<ParticleSystem>& All() {
    // Components still alive when the thread ends take themselves out of it as they go.
    thread_local ThreadKept<TickList<ParticleSystem>> list;
    return list.Get();
}
thread_local uint64_t g_seedCounter = 0x9E3779B97F4A7C15ull;
void EnsureSystem() {
    thread_local bool installed = false;
    if (installed) return;
    installed = true;
    World::AddGlobalSystem([](float dt) {
        All().ForEach([dt](ParticleSystem* p) {
            if (p->ActiveAndEnabled()) p->Tick(dt);
        });
    });
}
}  // namespace

ParticleSystem::ParticleSystem() : m_rng(g_seedCounter += 0x9E3779B97F4A7C15ull) {
    ambient = true;  // effects: sparks, glows, confetti
    EnsureSystem();
    All().Add(this);
}
ParticleSystem::~ParticleSystem() { All().Remove(this); }

float ParticleSystem::Rand(float a, float b) {
    // splitmix64: deterministic for a given creation order
    uint64_t z = (m_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so u runs from 0 to just under 1.
    float u = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return a + (b - a) * u;
}

void ParticleSystem::Play() {
    m_playing = true;
    m_time = 0;
    m_emitDebt = 0;
    Emit(settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

void ParticleSystem::Emit(int n) {
    if (!object()) return;
    Vec3 origin = object()->position();
    // Angle 0 points right, so 90 is added to get the object's up. On an unturned object a spread
    // of 90 gives 45 to 135 degrees.
    float up = object()->WorldAngleZ() + 90.f;
    for (int i = 0; i < n; ++i) {
        Particle p;
        float ang = (up + Rand(-settings.spreadDegrees * 0.5f, settings.spreadDegrees * 0.5f)) * kDeg2Rad;
        float sp = Rand(settings.speedMin, settings.speedMax);
        p.pos = origin.xy();
        p.vel = {std::cos(ang) * sp, std::sin(ang) * sp};
        p.size = Rand(settings.startSizeMin, settings.startSizeMax);
        p.rotation = Rand(settings.startRotationMin, settings.startRotationMax);
        p.spin = Rand(settings.spinMin, settings.spinMax);
        p.age = 0;
        p.life = Rand(settings.lifetimeMin, settings.lifetimeMax);
        p.color = Rand(0, 1) < 0.5f ? settings.startColor : settings.startColor2;
        m_particles.push_back(p);
    }
}

void ParticleSystem::Tick(float dt) {
    // Autoplay waits for the first tick, so settings can still be changed after construction. An
    // effect already started by Play doesn't burst twice.
    if (!m_awoken) {
        m_awoken = true;
        if (settings.playOnAwake && !m_playing) Play();
    }
    for (Particle& p : m_particles) {
        p.age += dt;
        p.vel.y -= settings.gravity * dt;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_playing) return;
    m_time += dt;
    if (m_time < settings.duration) {
        m_emitDebt += settings.rate * dt;
        int n = static_cast<int>(m_emitDebt);
        // The fraction carries over: rate 10 at dt 0.125 adds 1.25 a tick and emits 1, 1, 1, then
        // 2.
        m_emitDebt -= n;
        Emit(n);
    } else if (settings.looping) {
        m_time = 0;
        Emit(settings.burst);
    } else {
        // Only emission ends here; particles already out finish their lives.
        m_playing = false;
    }
}

}  // namespace eng
