#pragma once
// Particles drawn on a screen's canvas, above its panels: the scoreboard's confetti and the
// twinkles around the achievements' star. Each particle is a small image child of the emitter's
// object; they are made when the effect starts, reused, and hidden when they die.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/Ui.h"

namespace game {

class UiParticles : public eng::Behaviour {
public:
    struct Settings {
        std::vector<std::string> sprites;  // each particle takes one at random
        std::vector<eng::Color> colors;    // and one of these tints (white when empty)
        int maxParticles = 40;
        int burst = 20;                        // particles at the start
        float rate = 0;                        // particles per second while it plays (0: the burst alone)
        float duration = 0;                    // how long it emits at `rate` (0: until stopped)
        eng::Vec2 area{0, 0};                  // particles start anywhere in this box around the emitter
        float speedMin = 200, speedMax = 600;  // canvas units per second
        float angle = 90, spread = 360;        // direction in degrees (90 = up) and cone
        float gravity = 0;                     // canvas units per second squared, downwards
        float drag = 0;                        // share of the speed lost per second
        float lifeMin = 1, lifeMax = 2;
        float sizeMin = 30, sizeMax = 50;
        float spinMin = -180, spinMax = 180;  // degrees per second
        bool flutter = false;                 // paper-like: the width swings as it falls
        float fadeIn = 0.f;                   // seconds to appear
        float fadeOut = 0.4f;                 // share of the life spent fading
        float startScale = 1.f, endScale = 1.f;
    } settings;

    void Play();
    void Stop();  // no new particles; the living ones finish
    void Clear();
    bool IsPlaying() const { return m_playing; }
    int LiveCount() const;

    void Update() override;

private:
    struct Particle {
        eng::Object* obj = nullptr;
        eng::UiImage* img = nullptr;
        eng::RectTransform* rt = nullptr;
        eng::Vec2 pos, vel;
        float size = 0, rot = 0, spin = 0, age = 0, life = 0, phase = 0;
        eng::Color color;
        bool alive = false;
    };
    void Emit(int n);
    float Rand(float a, float b);
    void Apply(Particle& p);

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0, m_debt = 0;
    uint32_t m_rng = 0x9e3779b9u;
};

}  // namespace game
