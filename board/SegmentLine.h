#pragma once
// A drawn segment of the string between one end (a charge or a bead) and whatever the chain
// anchors it to, scrolling its texture, with the jitter of a stretched segment. The red charge's
// segment and each bead's segments are all drawn by it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/Renderers.h"

namespace game {

class SegmentLine : public eng::Behaviour {
public:
    float m_scrollSpeed = 0.38f;
    bool m_frontLine = true;  // drawn from the end toward the anchor (else the other way)
    eng::LineRenderer* m_rend = nullptr;
    eng::Object* m_endGO = nullptr;          // the charge or bead the segment belongs to
    std::function<eng::Object*()> m_anchor;  // what the chain ties it to now, or null
    float m_offset = 0;
    bool m_fast = false;
    void ChangeVibrationSpeed(bool faster) { m_fast = faster; }
    void Update() override;
};

// Puts a segment between two points, with the jitter of a vibrating segment.
void PlaceSegment(eng::LineRenderer* rend, eng::Vec3 from, eng::Vec3 to, bool vibrating);

}  // namespace game
