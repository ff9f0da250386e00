#pragma once
// A decorative insect of the game scene: now and then it flies in from above or below the screen,
// settles near the board's edge for a few seconds, turns and flies off the same side. It never
// touches play. The picture faces +x (angle 0) and its wings beat while it flies.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderers.h"

namespace game {

class Insect : public eng::Behaviour {
public:
    enum class Kind { Bee, Ladybird, Butterfly };
    enum class Phase { HIDDEN, FLYING_IN, SETTLED, FLYING_OUT };

    // How far from the screen's centre line the insect settles: further on the tall 9-row board.
    float m_baseTargetY = 9.f;
    static constexpr float BASE_TARGET_Y_6X6 = 9.f;
    static constexpr float BASE_TARGET_Y_9X6 = 11.5f;
    static constexpr float TURN_SPEED = 300.f;  // degrees per second while it turns to fly off

    explicit Insect(Kind kind) : m_kind(kind) {}
    void Start() override;
    void Update() override;

    Kind kind() const { return m_kind; }
    Phase phase() const { return m_phase; }
    bool Visible() const { return m_visible; }
    // Where it sits between its flights in and out; valid from the moment it shows.
    eng::Vec3 SettlePoint() const { return m_settle; }
    eng::Vec3 StartPoint() const { return m_start; }
    bool CameFromTop() const { return m_fromTop; }

    static float BaseTargetYForGridType(int gridType) { return gridType == 2 ? BASE_TARGET_Y_9X6 : BASE_TARGET_Y_6X6; }
    // Turns `current` towards `target` (degrees) by at most `maxDelta`, the short way round.
    static float RotateTowardsAngle(float current, float target, float maxDelta);
    // The angle (degrees) of the direction from one point to another.
    static float AngleOf(eng::Vec3 from, eng::Vec3 to);

    // Builds an insect of the kind (body, wings, shadow) as a scene root.
    static Insect* Create(Kind kind);

private:
    eng::Task FlightLoop();
    void SetVisible(bool visible);
    void BeatWings();

    Kind m_kind;
    Phase m_phase = Phase::HIDDEN;
    bool m_visible = true;
    bool m_fromTop = true;
    eng::Vec3 m_start, m_settle;
    float m_wingClock = 0;
    std::vector<eng::SpriteRenderer*> m_renderers;  // everything that shows: body, wings, shadow
    eng::Object* m_wingLeft = nullptr;
    eng::Object* m_wingRight = nullptr;
    eng::Object* m_shadow = nullptr;
};

// The visitors of the game scene: a bee, a ladybird and a butterfly. Call after the board ("Game")
// has been created, so they read its grid once the level is built.
void CreateInsects();

}  // namespace game
