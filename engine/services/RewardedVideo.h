#pragma once
// A stand-in for a rewarded video advertisement service: the logic of one, without videos.
//
// A show runs for a set time (5 s unless changed) and then reports "Finished"; closing it
// early reports "Skipped"; asking for a show while the service is not started, switched off or
// already showing reports "Failed" at once. Time moves only through Update(dt), so a show is
// fully deterministic. Whoever draws the advertisement's card reads IsShowing / SecondsLeft and
// calls CloseEarly when the player closes it.
#include <functional>
#include <string>

namespace eng {

class RewardedVideoService {
public:
    static constexpr const char* RESULT_FINISHED = "Finished";
    static constexpr const char* RESULT_SKIPPED = "Skipped";
    static constexpr const char* RESULT_FAILED = "Failed";
    static constexpr float DEFAULT_SHOW_SECONDS = 5.0f;

    using ResultCallback = std::function<void(const std::string& result)>;

    // switchVariable names an environment variable that turns the service off when it holds
    // "off" (any letter case), read once here; empty for none.
    explicit RewardedVideoService(const std::string& switchVariable = "");

    // Whether this device offers the service at all: false when switched off from the
    // environment.
    bool IsSupported() const { return !m_switchedOffByEnvironment; }
    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return m_initialized; }
    const std::string& GameId() const { return m_gameId; }
    bool TestMode() const { return m_testMode; }

    // Ready when started, enabled, supported, not showing, and the placement has a name.
    bool IsReady(const std::string& placement) const;
    // Starts a show; onResult is called exactly once with the result (at once when the
    // placement is not ready). It is called after the service has left the show, so it may
    // start another.
    void Show(const std::string& placement, ResultCallback onResult);
    void Update(float dt);
    void CloseEarly();

    bool IsShowing() const { return m_showing; }
    float SecondsLeft() const { return m_showing ? m_secondsLeft : 0.0f; }
    const std::string& ShowingPlacement() const { return m_placement; }

    // Switching off affects later requests; a show already running plays on.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled && !m_switchedOffByEnvironment; }
    void SetShowSeconds(float seconds) { m_showSeconds = seconds > 0.0f ? seconds : 0.0f; }
    float ShowSeconds() const { return m_showSeconds; }

private:
    void End(const char* result);

    bool m_switchedOffByEnvironment = false;
    bool m_enabled = true;
    bool m_initialized = false;
    bool m_testMode = false;
    std::string m_gameId;
    float m_showSeconds = DEFAULT_SHOW_SECONDS;

    bool m_showing = false;
    float m_secondsLeft = 0.0f;
    std::string m_placement;
    ResultCallback m_onResult;
};

}  // namespace eng
