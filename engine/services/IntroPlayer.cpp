/*
 * Counts an intro's time from Play through the steps given to Update, which alone calls the end
 * callback; Skip drops it uncalled.
 */
#include "engine/services/IntroPlayer.h"

namespace eng {

void IntroPlayer::Play(float seconds, std::function<void()> onEnd) {
    m_length = seconds > 0.0f ? seconds : 0.0f;
    m_elapsed = 0.0f;
    m_playing = true;
    m_finished = false;
    m_onEnd = std::move(onEnd);
}

void IntroPlayer::Update(float dt) {
    if (!m_playing) return;
    if (dt > 0.0f) m_elapsed += dt;
    if (m_elapsed < m_length) return;
    m_elapsed = m_length;
    m_playing = false;
    m_finished = true;
    // Moved to a local first: the callback may call Play, and clearing m_onEnd after the call
    // would wipe the new one.
    std::function<void()> onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd) onEnd();
}

void IntroPlayer::Skip() {
    m_playing = false;
    m_onEnd = nullptr;
}

float IntroPlayer::Progress() const {
    if (m_length <= 0.0f) return m_finished ? 1.0f : 0.0f;
    const float p = m_elapsed / m_length;
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

}  // namespace eng
