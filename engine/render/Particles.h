#pragma once
// A particle effect with the few settings the game changes: start size, start rotation, play/stop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderers.h"
#include "engine/render/TickList.h"

namespace eng {

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    struct Settings {
        const Sprite* sprite = nullptr;
        float duration = 1.f;  // emission time of one cycle
        bool looping = false;
        bool playOnAwake = true;
        float rate = 0.f;  // particles per second while emitting
        int burst = 10;    // particles at the start of a cycle
        float lifetimeMin = 0.5f, lifetimeMax = 1.f;
        float speedMin = 1.f, speedMax = 3.f;
        float startSizeMin = 0.3f, startSizeMax = 0.6f;
        float startRotationMin = 0.f, startRotationMax = 360.f;  // degrees
        float spinMin = 0.f, spinMax = 0.f;                      // degrees per second
        float spreadDegrees = 360.f;                             // emission cone, centred on the object's up
        float gravity = 0.f;                                     // world units per second squared, downwards
        float endSizeFactor = 1.f;
        Color startColor = Color::White();
        Color startColor2 = Color::White();  // each particle picks between the two
        float fadeOut = 1.f;                 // alpha falls to 0 over the last part of the life
    } settings;

    void SetSprite(const std::string& path) { settings.sprite = Resources::GetSprite(path); }
    void Play();
    void Stop(bool clear = false);
    bool isPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    void Tick(float dt);

    struct Particle {
        Vec2 pos, vel;
        float size, rotation, spin, age, life;
        Color color;
    };
    const std::vector<Particle>& particles() const { return m_particles; }

private:
    friend class TickList<ParticleSystem>;
    float Rand(float a, float b);
    void Emit(int n);
    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_awoken = false;
    float m_time = 0, m_emitDebt = 0;
    uint64_t m_rng;
    size_t m_tickSlot = TickList<ParticleSystem>::kNoSlot;
};

}  // namespace eng
