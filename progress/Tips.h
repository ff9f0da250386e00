#pragma once
// The one-line tips of the loading screen, shown one after the other: each call with 0 moves the
// stored "tip_number" on (back to 1 after the last) and answers the tip it pointed at.
#include <string>

namespace game {

class GameProgress;

class Tips {
public:
    static constexpr int MAX_TIPS = 8;

    explicit Tips(GameProgress* progress) : m_gameProgressScript(progress) {}
    // `forcedTipNum` 0: the stored tip, and the store moves on; otherwise that tip. A single
    // blank for a number outside 1..8.
    std::string GetTip(int forcedTipNum) const;
    // The text of tip 1..8 (blank outside).
    static std::string TipText(int n);

private:
    GameProgress* m_gameProgressScript;
};

}  // namespace game
