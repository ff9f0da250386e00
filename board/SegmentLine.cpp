/*
 * Keeps a line stretched between two moving objects by rewriting its points each frame, while its
 * texture offset grows with elapsed time. When there is no anchor the texture still scrolls but
 * the points stay as they were.
 */
#include "board/SegmentLine.h"

#include "engine/core/Time.h"
#include "engine/time/Random.h"

namespace game {

void PlaceSegment(eng::LineRenderer* rend, eng::Vec3 from, eng::Vec3 to, bool vibrating) {
    if (!vibrating) {
        rend->points.resize(2);
        rend->points[0] = from;
        rend->points[1] = to;
        return;
    }
    auto j = eng::Random::Global().InsideUnitSphere();
    rend->points.resize(3);
    rend->points[0] = from;
    // The middle point shifts by up to 0.2 in x and y, redrawn on each call, which makes the
    // shake.
    rend->points[1] = (from + to) * 0.5f + eng::Vec3{j.x * 0.2f, j.y * 0.2f, -0.5f};
    rend->points[2] = to;
}

void SegmentLine::Update() {
    if (!m_rend || !m_endGO || !m_anchor) return;
    m_offset += eng::Time::deltaTime() * m_scrollSpeed;
    m_rend->textureOffset.x = m_offset;
    eng::Object* anchor = m_anchor();
    if (!anchor) return;
    const eng::Vec3 a = m_endGO->position(), b = anchor->position();
    if (m_frontLine) PlaceSegment(m_rend, a, b, m_fast);
    else PlaceSegment(m_rend, b, a, m_fast);
}

}  // namespace game
