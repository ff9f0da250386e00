#include "scenes/TapDriver.h"

#include <cstdlib>

namespace game {

std::string ParseTapList(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty()) return "";
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        char* end = nullptr;
        long v = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || v < 0 || v > 99)
            return "--taps wants battery indices separated by commas, found '" + item + "'";
        out.push_back(static_cast<int>(v));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return "";
}

bool TapDriver::BeforeStep() {
    if (m_next >= m_taps.size() && m_phase == 0) return true;
    double now = eng::World::Get().time();
    switch (m_phase) {
        case 0:
            if (BoardReadyForTap()) {
                m_phase = 1;
                m_readyAt = now;
            }
            break;
        case 1:
            if (!BoardReadyForTap()) {
                m_phase = 0;
            } else if (now - m_readyAt + 1e-6 >= m_gap) {
                eng::Vec2 p;
                m_acceptedBefore = TapsAccepted();
                if (BatteryScreenPosition(m_taps[m_next], p)) m_runner.QueueTap(p);
                ++m_next;
                m_lastTapTime = now;
                m_phase = 2;
                m_flightFrames = 0;
            }
            break;
        case 2:
            // press and lift take two frames; one more lets the board take the tap
            if (++m_flightFrames >= 3) {
                m_phase = 0;
                // A touch that met the charges between two animation states is dropped by the board,
                // as a player's would be; the driver taps that battery again.
                if (TapsAccepted() == m_acceptedBefore && m_retries < 3) {
                    --m_next;
                    ++m_retries;
                } else {
                    m_retries = 0;
                }
            }
            break;
    }
    return false;
}

}  // namespace game
