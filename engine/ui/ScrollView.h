#pragma once
// A scroll view: a viewport rectangle that moves its content strip when a finger drags across it,
// along one axis. A drag begins once the finger has travelled DRAG_THRESHOLD reference units; from
// then on the touch clicks no button. On release the strip glides on with the finger's speed and
// slows down, is pulled back softly when it was dragged past its ends, and, with snap points,
// comes to rest on the snap point the glide leads to, one page at most from where it started.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"

namespace eng {

class ScrollView : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };
    static constexpr float DRAG_THRESHOLD = 24.f;  // reference units before a touch becomes a drag
    static constexpr float DECELERATION = 0.135f;  // share of the speed left after one second
    static constexpr float ELASTIC_TIME = 0.12f;   // seconds to pull back about two thirds of an overshoot
    static constexpr float SNAP_TIME = 0.16f;      // likewise towards a snap point
    static constexpr float STOP_SPEED = 8.f;       // reference units per second: below it the glide ends

    RectTransform* content = nullptr;  // the strip, moved by its anchored position along the axis
    Axis axis = Axis::Vertical;
    float minPos = 0, maxPos = 0;   // the strip's anchored position along the axis stays in [min, max]
    std::vector<float> snapPoints;  // optional resting positions (anchored position along the axis)
    std::function<void()> onMoved;  // called on every frame the strip moved

    // Where the strip stands along the axis, and a jump there (any glide stops).
    float Position() const;
    void SetPosition(float pos);
    // A smooth move to `pos`, as a snap would make it.
    void ScrollTo(float pos);
    bool Dragging() const { return m_dragging; }
    bool Moving() const { return m_dragging || m_gliding || m_hasTarget; }
    float Velocity() const { return m_velocity; }
    // The snap point the strip rests on or heads for (index into snapPoints), -1 without snap points.
    int SnapIndex() const;

    void Update() override;

private:
    float Along(Vec2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
    void Place(float pos);
    float Rubber(float pos) const;
    void Release();

    bool m_tracking = false;  // a touch began inside the viewport
    bool m_dragging = false;
    bool m_gliding = false;
    bool m_hasTarget = false;
    float m_target = 0;
    float m_startTouch = 0;  // along the axis, canvas units
    float m_startPos = 0;
    float m_lastTouch = 0;
    float m_velocity = 0;
    int m_startSnap = -1;
};

}  // namespace eng
