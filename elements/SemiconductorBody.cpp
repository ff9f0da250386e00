/*
 * Swings the object's x and y scale in opposite directions with a coroutine stepped once a frame;
 * starting it again first stops the running one, so that two do not write the scale together.
 */
#include "elements/SemiconductorBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

void SemiconductorBody::StartWobble() {
    StopCoroutine(m_wobbleId);
    m_wobbleId = StartCoroutine(WobbleBody());
}

eng::Task SemiconductorBody::WobbleBody() {
    constexpr float kTwoPi = 6.28318531f;
    float t = 0.f;
    float speed = 1.f;
    while (t < 1.f) {
        const float s = std::sin(kTwoPi * t);
        object()->transform.scale = {1.f - 0.15f * s, 1.f + 0.2f * s, 1.f};
        co_await eng::NextFrame();
        const float dt = eng::Time::deltaTime();
        t += speed * dt;
        // The speed never drops under 0.7, so t keeps moving towards 1.
        if (t > 0.75f) speed = std::max(0.7f, speed - 0.5f * dt);
    }
    object()->transform.scale = {1.f, 1.f, 1.f};
}

}  // namespace game
