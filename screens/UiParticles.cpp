/*
 * Runs a particle effect made of UI images placed under the owning object. Play starts it with a
 * burst, Update adds particles at the set rate, and Emit gives each one its random start values.
 * Update then ages and moves the live ones, and Apply writes their state to the image. Dead
 * particles are hidden and stay in m_particles for reuse by Emit. Stop only ends the emission and
 * lets live particles finish, while Clear hides them all at once.
 */
#include "screens/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

float UiParticles::Rand(float a, float b) {
    // A small xorshift: the effect looks alike on every run and leaves the game's random source alone.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The low 24 bits fit a float exactly and give a fraction from 0 to just under 1. The state
    // must not be 0, since the shifts would keep it there and every call would return a.
    return a + (b - a) * static_cast<float>(m_rng & 0xffffff) / static_cast<float>(0x1000000);
}

// Particles still alive from an earlier run stay, and the new burst comes on top of them.
void UiParticles::Play() {
    m_playing = true;
    m_time = 0;
    m_debt = 0;
    Emit(settings.burst);
}

void UiParticles::Stop() { m_playing = false; }

void UiParticles::Clear() {
    m_playing = false;
    for (Particle& p : m_particles) {
        p.alive = false;
        if (p.obj) p.obj->SetActive(false);
    }
}

int UiParticles::LiveCount() const {
    return static_cast<int>(
        std::count_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.alive; }));
}

void UiParticles::Emit(int n) {
    const Settings& s = settings;
    for (int i = 0; i < n; ++i) {
        Particle* slot = nullptr;
        for (Particle& p : m_particles)
            if (!p.alive) {
                slot = &p;
                break;
            }
        if (!slot) {
            // At the limit the rest of the request is dropped, not saved for later.
            if (static_cast<int>(m_particles.size()) >= s.maxParticles) return;
            m_particles.emplace_back();
            slot = &m_particles.back();
            slot->obj = object()->CreateChild("p" + std::to_string(m_particles.size()));
            slot->rt = slot->obj->AddComponent<eng::RectTransform>();
            slot->img = slot->obj->AddComponent<eng::UiImage>();
            slot->img->raycastTarget = false;
        }
        Particle& p = *slot;
        // Taking off 0.001 keeps the index in range: with 3 sprites the value stays below 3, so
        // the cast gives 0 to 2.
        if (!s.sprites.empty())
            p.img->SetSprite(s.sprites[static_cast<size_t>(Rand(0, static_cast<float>(s.sprites.size()) - 0.001f))]);
        p.color = s.colors.empty()
                      ? eng::Color::White()
                      : s.colors[static_cast<size_t>(Rand(0, static_cast<float>(s.colors.size()) - 0.001f))];
        p.pos = {Rand(-0.5f, 0.5f) * s.area.x, Rand(-0.5f, 0.5f) * s.area.y};
        // The spread is the full width in degrees: angle 90 with spread 40 gives 70 to 110.
        const float a = (s.angle + Rand(-0.5f, 0.5f) * s.spread) * eng::kDeg2Rad;
        const float v = Rand(s.speedMin, s.speedMax);
        p.vel = {std::cos(a) * v, std::sin(a) * v};
        p.size = Rand(s.sizeMin, s.sizeMax);
        p.rot = Rand(0, 360);
        p.spin = Rand(s.spinMin, s.spinMax);
        p.life = Rand(s.lifeMin, s.lifeMax);
        p.phase = Rand(0, 2 * eng::kPi);
        p.age = 0;
        p.alive = true;
        p.obj->SetActive(true);
        // A reused object still has its last particle's size, place and colour, so the new state
        // is written at once.
        Apply(p);
    }
}

void UiParticles::Apply(Particle& p) {
    const Settings& s = settings;
    const float u = p.life > 0 ? std::min(p.age / p.life, 1.f) : 1.f;
    float alpha = 1.f;
    if (s.fadeIn > 0 && p.age < s.fadeIn) alpha = p.age / s.fadeIn;
    // fadeIn is in seconds, but fadeOut is a share of the life: with 0.25 and a life of 2 s,
    // fading starts at 1.5 s and alpha is 0.5 at 1.75 s.
    if (s.fadeOut > 0 && u > 1.f - s.fadeOut) alpha = std::min(alpha, (1.f - u) / s.fadeOut);
    const float scale = eng::Lerp(s.startScale, s.endScale, u);
    float w = p.size * scale, h = p.size * scale;
    if (s.flutter) w *= 0.25f + 0.75f * std::fabs(std::cos(p.age * 6.f + p.phase));
    p.rt->sizeDelta = {w, h};
    p.rt->anchoredPosition = p.pos;
    p.obj->transform.euler.z = p.rot;
    p.img->color = p.color.WithAlpha(p.color.a * alpha);
}

void UiParticles::Update() {
    const float dt = eng::Time::deltaTime();
    const Settings& s = settings;
    if (m_playing) {
        m_time += dt;
        // A duration of 0 or less runs until Stop or Clear.
        if (s.duration > 0 && m_time >= s.duration) m_playing = false;
        if (m_playing && s.rate > 0) {
            m_debt += s.rate * dt;
            const int n = static_cast<int>(m_debt);
            // The fraction is carried over: 20 per second at 0.016 s adds 0.32 a frame, so the
            // fourth frame emits one and keeps 0.28.
            m_debt -= static_cast<float>(n);
            Emit(n);
        }
    }
    for (Particle& p : m_particles) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            p.obj->SetActive(false);
            continue;
        }
        p.vel.y -= s.gravity * dt;
        // The floor of 0 keeps a long frame from turning the velocity round: drag 5 over 0.3 s
        // would give a factor of -0.5.
        if (s.drag > 0) p.vel = p.vel * std::max(0.f, 1.f - s.drag * dt);
        if (s.flutter) p.vel.x += std::sin(p.age * 3.f + p.phase) * 120.f * dt;
        p.pos += p.vel * dt;
        p.rot += p.spin * dt;
        Apply(p);
    }
}

}  // namespace game
