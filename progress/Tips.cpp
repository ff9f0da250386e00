/*
 * Hands out loading-screen tips in rotation, with the position kept in the progress store rather
 * than in this object. GetTip picks the number and TipText turns it into text.
 */
#include "progress/Tips.h"

#include <array>

#include "progress/GameProgress.h"

namespace game {

namespace {
// m_strTipUseSpinwheel .. m_strTipSpinCharge
const std::array<const char*, Tips::MAX_TIPS> kTips = {
    "Use Spin Wheel to earn hints",
    "Hairstyle, Eyewear and Costumes are unlocked with levels",
    "Hints will solve the puzzle without losing life",
    "Use Spin Wheel to earn more spins",
    "Clear 3 modes with 3 stars to win a Trophy",
    "Collect hidden photos to unlock an Achievement",
    "Extra charge will power up a dead battery",
    "Use Spin Wheel to get battery charge",
};
}  // namespace

std::string Tips::TipText(int n) {
    if (n < 1 || n > MAX_TIPS) return " ";
    return kTips[static_cast<size_t>(n - 1)];
}

std::string Tips::GetTip(int forcedTipNum) const {
    int n = forcedTipNum;
    if (forcedTipNum == 0) {
        n = m_gameProgressScript ? m_gameProgressScript->GetTipNumber() : 1;
        // The old number stays in n, so the tip shown is the one before the step: 8 is shown and 1
        // is stored. Without a store, tip 1 comes back each time.
        if (m_gameProgressScript) m_gameProgressScript->SetTipNumber(n + 1 > MAX_TIPS ? 1 : n + 1);
    }
    return TipText(n);
}

}  // namespace game
