/*
 * Walks a flat list of battery and tap-count pairs with a cursor that advances two entries at a
 * time. GetNextPos loads the next pair by itself when the current one runs out, so {4, 2, 7, 1}
 * yields 4, 4, 7 and then -1.
 */
#include "guidance/HintSteps.h"

#include <cstddef>

namespace game {

void HintSteps::Reset(std::vector<int> listHints) {
    *this = HintSteps{};
    // The list came by value, so the wipe above cannot empty it, even if the caller passed this
    // object's own list.
    m_listHints = std::move(listHints);
}

bool HintSteps::SetNextBatteryParameters() {
    // Pairs come whole; a lone battery index at the end has no tap count and is no pair.
    while (m_listPosition + 1 < static_cast<int>(m_listHints.size())) {
        const int battery = m_listHints[static_cast<std::size_t>(m_listPosition)];
        const int taps = m_listHints[static_cast<std::size_t>(m_listPosition) + 1];
        m_listPosition += 2;
        if (taps < 1) continue;
        m_currentBatteryIndex = battery;
        m_currentTapsTotal = taps;
        m_currentTapsRemaining = taps;
        return true;
    }
    m_usedUp = true;
    return false;
}

HintSteps::NextPos HintSteps::GetNextPos() {
    NextPos next;
    if (m_currentTapsRemaining <= 0) {
        if (!SetNextBatteryParameters()) return next;
        // Stays false for a pair that was loaded by calling SetNextBatteryParameters directly.
        next.newPair = true;
    }
    next.batteryIndex = m_currentBatteryIndex;
    --m_currentTapsRemaining;
    return next;
}

bool HintSteps::HasSteps(const std::vector<int>& listHints) {
    for (std::size_t k = 1; k < listHints.size(); k += 2)
        if (listHints[k] > 0) return true;
    return false;
}

std::vector<int> HintSteps::ExpandTaps(const std::vector<int>& listHints) {
    std::vector<int> taps;
    for (std::size_t k = 1; k < listHints.size(); k += 2)
        for (int n = 0; n < listHints[k]; ++n) taps.push_back(listHints[k - 1]);
    return taps;
}

}  // namespace game
