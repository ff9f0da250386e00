#pragma once
// Feeds a list of battery taps into a headless run: before each tap it waits until the board is
// ready, then a gap more, then presses and lifts a touch at the battery's screen position.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "scenes/GameHooks.h"

namespace game {

// "3,1,5" -> {3, 1, 5}; returns an error text or "".
std::string ParseTapList(const std::string& text, std::vector<int>& out);

class TapDriver {
public:
    TapDriver(eng::Runner& runner, std::vector<int> taps, float gap)
        : m_runner(runner), m_taps(std::move(taps)), m_gap(gap) {}
    // Call before every step. Returns true once every tap has gone in.
    bool BeforeStep();
    bool Done() const { return m_next >= m_taps.size() && m_phase == 0; }
    size_t TapsSent() const { return m_next; }
    double LastTapTime() const { return m_lastTapTime; }

private:
    eng::Runner& m_runner;
    std::vector<int> m_taps;
    float m_gap;
    size_t m_next = 0;
    int m_phase = 0;  // 0 waiting for ready, 1 waiting out the gap, 2 tap in flight
    double m_readyAt = 0;
    double m_lastTapTime = 0;
    int m_flightFrames = 0;
    int m_acceptedBefore = 0;
    int m_retries = 0;
};

}  // namespace game
