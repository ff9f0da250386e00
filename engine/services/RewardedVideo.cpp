/*
 * Runs one pretend show at a time, as a countdown. Show either fails at once or stores the
 * callback, and Update or CloseEarly later passes the result to End. End is the one way out of a
 * running show.
 */
#include "engine/services/RewardedVideo.h"

#include <cstdlib>

namespace eng {

namespace {

bool IsOff(const char* value) {
    if (!value) return false;
    const char* word = "off";
    for (int i = 0; i < 3; ++i) {
        char c = value[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return value[3] == '\0';
}

}  // namespace

RewardedVideoService::RewardedVideoService(const std::string& switchVariable) {
    if (!switchVariable.empty()) m_switchedOffByEnvironment = IsOff(std::getenv(switchVariable.c_str()));
}

void RewardedVideoService::Initialize(const std::string& gameId, bool testMode) {
    m_gameId = gameId;
    m_testMode = testMode;
    m_initialized = true;
}

bool RewardedVideoService::IsReady(const std::string& placement) const {
    return m_initialized && IsEnabled() && !m_showing && !placement.empty();
}

void RewardedVideoService::Show(const std::string& placement, ResultCallback onResult) {
    if (!IsReady(placement)) {
        if (onResult) onResult(RESULT_FAILED);
        return;
    }
    m_showing = true;
    // Copied at the start, so a later SetShowSeconds leaves this show alone. A length of 0 still
    // waits for an Update with a positive dt.
    m_secondsLeft = m_showSeconds;
    m_placement = placement;
    m_onResult = std::move(onResult);
}

void RewardedVideoService::Update(float dt) {
    // Written as a negation to turn away NaN too, which would keep the countdown from ever
    // reaching zero.
    if (!m_showing || !(dt > 0.0f)) return;
    m_secondsLeft -= dt;
    if (m_secondsLeft <= 0.0f) End(RESULT_FINISHED);
}

void RewardedVideoService::CloseEarly() {
    if (m_showing) End(RESULT_SKIPPED);
}

void RewardedVideoService::End(const char* result) {
    // The local keeps the running callback alive while a Show made from it fills m_onResult again.
    ResultCallback callback = std::move(m_onResult);
    m_onResult = nullptr;
    m_showing = false;
    m_secondsLeft = 0.0f;
    m_placement.clear();
    if (callback) callback(result);
}

}  // namespace eng
