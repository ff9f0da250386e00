#pragma once
// The walk of the hint player through a level's recorded solution: a list of pairs (battery
// index, number of taps in a row). A pair (b, n) asks for n taps on battery b; the character shows
// one position per tap still to come and leaves b on the n-th tap. Plain data, so the board, the
// tests and the tools walk a solution the same way.
#include <vector>

namespace game {

struct HintSteps {
    std::vector<int> m_listHints;
    int m_currentBatteryIndex = -1;  // the battery expected now; -1 before the first pair
    int m_currentTapsTotal = 0;      // taps of the current pair
    int m_currentTapsRemaining = 0;  // positions of the current pair still to show
    int m_listPosition = 0;          // index in m_listHints of the next pair (0, 2, 4, ...)
    bool m_usedUp = false;           // the last pair has been shown out

    // Starts over on a solution.
    void Reset(std::vector<int> listHints);

    // Takes the next pair into the current one. A pair that asks for no tap is passed over: it
    // would keep the player on one battery for good. False, with m_usedUp set and the current
    // battery kept, when the list has no further pair.
    bool SetNextBatteryParameters();

    struct NextPos {
        int batteryIndex = -1;  // where the character goes; -1 when the solution is used up
        bool newPair = false;   // a new pair was taken for it (a flight, not a hop)
    };
    // The next position to show: takes the next pair first when the current one is shown out, and
    // counts the position off the current pair.
    NextPos GetNextPos();

    // A recorded solution with at least one tap to show.
    static bool HasSteps(const std::vector<int>& listHints);
    // The solution as the battery taps it stands for, one entry per tap.
    static std::vector<int> ExpandTaps(const std::vector<int>& listHints);
};

}  // namespace game
