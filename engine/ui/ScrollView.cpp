/*
 * Turns the first touch into movement of the content strip. Update converts the touch to canvas
 * units, arms tracking on a press inside the viewport and starts a drag past the threshold;
 * lifting the finger hands over to Release, which picks a target or a free glide. Frames without a
 * drag then advance that glide or target. Positions are written through Place, which reports
 * changes to onMoved.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
// The step depends on elapsed time, not frame count: with dt equal to `seconds`, k = 1 - 1/e =
// 0.63, and two half steps end where one full step does.
float Approach(float from, float to, float seconds, float dt) {
    // An exponential approach: about two thirds of the way every `seconds`.
    const float k = 1.f - std::exp(-dt / std::max(seconds, 1e-4f));
    return from + (to - from) * k;
}
}  // namespace

float ScrollView::Position() const {
    if (!content) return 0;
    return Along(content->anchoredPosition);
}

void ScrollView::Place(float pos) {
    if (!content) return;
    const float before = Position();
    if (axis == Axis::Horizontal) content->anchoredPosition.x = pos;
    else content->anchoredPosition.y = pos;
    // Runs after the write, so the callback reads the new position; a strip standing still makes
    // no call.
    if (before != pos && onMoved) onMoved();
}

void ScrollView::SetPosition(float pos) {
    m_gliding = m_hasTarget = false;
    m_velocity = 0;
    // minPos may be the larger of the two, and std::clamp needs its bounds in order.
    Place(std::clamp(pos, std::min(minPos, maxPos), std::max(minPos, maxPos)));
}

void ScrollView::ScrollTo(float pos) {
    m_gliding = false;
    m_hasTarget = true;
    m_target = std::clamp(pos, std::min(minPos, maxPos), std::max(minPos, maxPos));
}

int ScrollView::SnapIndex() const {
    if (snapPoints.empty()) return -1;
    // During a snap the destination counts, not the point being passed. On a tie the lower index
    // wins.
    const float at = m_hasTarget ? m_target : Position();
    int best = 0;
    for (int i = 1; i < static_cast<int>(snapPoints.size()); ++i)
        if (std::fabs(snapPoints[i] - at) < std::fabs(snapPoints[best] - at)) best = i;
    return best;
}

float ScrollView::Rubber(float pos) const {
    // Past an end the strip follows the finger at a third of its travel.
    const float lo = std::min(minPos, maxPos), hi = std::max(minPos, maxPos);
    // With lo = 0, a requested -30 is shown at -10.
    if (pos < lo) return lo - (lo - pos) / 3.f;
    if (pos > hi) return hi + (pos - hi) / 3.f;
    return pos;
}

void ScrollView::Release() {
    m_dragging = false;
    const float lo = std::min(minPos, maxPos), hi = std::max(minPos, maxPos);
    const float pos = Position();
    if (!snapPoints.empty()) {
        // Where the glide would end, then the nearest snap point to it, at most one page away.
        const float projected = pos + m_velocity * 0.25f;
        int best = 0;
        for (int i = 1; i < static_cast<int>(snapPoints.size()); ++i)
            if (std::fabs(snapPoints[i] - projected) < std::fabs(snapPoints[best] - projected)) best = i;
        // Starting from snap 2, a projected 5 becomes 3. At snap 0 the lower bound of -1 does no
        // harm, because best is never negative.
        if (m_startSnap >= 0) best = std::clamp(best, m_startSnap - 1, m_startSnap + 1);
        ScrollTo(snapPoints[static_cast<size_t>(best)]);
        return;
    }
    if (pos < lo || pos > hi) {
        ScrollTo(std::clamp(pos, lo, hi));
        return;
    }
    m_gliding = std::fabs(m_velocity) > STOP_SPEED;
}

void ScrollView::Update() {
    if (!content) return;
    const float dt = Time::deltaTime();
    UiCanvas* cv = Ui::CanvasOf(object());
    const bool blocked = !cv || cv->inputBlocked;
    if (Input::touchCount() > 0 && cv) {
        const Touch& t = Input::GetTouch(0);
        const float at = Along(cv->ScreenToCanvas(t.position));
        if (t.phase == TouchPhase::Began) {
            // The press alone decides tracking, so a drag under way continues if the canvas
            // becomes blocked later.
            m_tracking = !blocked && Ui::WorldRectOf(object()).Contains(cv->ScreenToCanvas(t.position));
            if (m_tracking) {
                m_startTouch = m_lastTouch = at;
                m_startPos = Position();
                // Taken before the drag drops the target, so a second quick swipe counts its page
                // from where the first was heading.
                m_startSnap = SnapIndex();
                m_velocity = 0;
            }
        } else if (m_tracking && (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary)) {
            if (!m_dragging && std::fabs(at - m_startTouch) >= DRAG_THRESHOLD) {
                m_dragging = true;
                m_gliding = m_hasTarget = false;
                // Measuring restarts here; otherwise the strip would jump by the threshold
                // distance on the first drag frame.
                m_startTouch = at;
                m_startPos = Position();
                Ui::CancelPointerPress();
            }
            if (m_dragging) {
                const float step = at - m_lastTouch;
                // Each frame takes 60% of the new speed: a steady 1000 units/s reads 600, 840,
                // 936. A finger held still decays it the same way, so lifting after a pause does
                // not fling the strip.
                if (dt > 0) m_velocity = Lerp(m_velocity, step / dt, 0.6f);
                Place(Rubber(m_startPos + (at - m_startTouch)));
            }
            m_lastTouch = at;
        } else if (m_tracking && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
            m_tracking = false;
            if (m_dragging) {
                // An unchanged position is skipped, since a zero step would damp the fling.
                if (dt > 0 && at != m_lastTouch) m_velocity = Lerp(m_velocity, (at - m_lastTouch) / dt, 0.6f);
                Release();
            }
        }
    } else if (m_tracking) {
        // The touch disappeared without an end phase, or the canvas is gone; the drag is finished
        // as usual.
        m_tracking = false;
        if (m_dragging) Release();
    }
    if (m_dragging) return;
    const float lo = std::min(minPos, maxPos), hi = std::max(minPos, maxPos);
    if (m_gliding) {
        // Scaling by the power of dt keeps the slowdown independent of frame rate: 800 units/s
        // becomes 108 after one second.
        m_velocity *= std::pow(DECELERATION, dt);
        float pos = Position() + m_velocity * dt;
        if (pos < lo || pos > hi) {
            // The strip runs into its end: it stops there softly.
            m_gliding = false;
            m_velocity = 0;
            ScrollTo(std::clamp(pos, lo, hi));
            // Only 30% of the overshoot is shown: with hi = 500, a step to 520 lands on 506, and
            // the target set above pulls it back.
            Place(pos < lo ? lo - (lo - pos) * 0.3f : hi + (pos - hi) * 0.3f);
        } else {
            Place(pos);
            if (std::fabs(m_velocity) < STOP_SPEED) m_gliding = false;
        }
    } else if (m_hasTarget) {
        float pos = Approach(Position(), m_target, snapPoints.empty() ? ELASTIC_TIME : SNAP_TIME, dt);
        // An exponential approach never quite arrives, so the last half unit is closed in one
        // step.
        if (std::fabs(pos - m_target) < 0.5f) {
            pos = m_target;
            m_hasTarget = false;
        }
        m_velocity = 0;
        Place(pos);
    }
}

}  // namespace eng
