#pragma once
// What the board tells the screen around it (the in-game menu, or nothing in a bare board). The
// board calls these; it never reaches into the screen otherwise.
#include <string>

#include "rules/Outcome.h"

namespace game {

class BoardEvents {
public:
    virtual ~BoardEvents() = default;
    // The pause panel is up: the board takes no taps and its clock waits.
    virtual bool BoardPaused() const = 0;
    virtual void HideHUD() = 0;
    virtual void ShowLoadError(const std::string& message) = 0;
    virtual void ShowScoreboardWon(int starsCollected) = 0;
    virtual void ShowScoreboardLost(int charge, rules::ScoreBoard_Enemy enemy) = 0;
    // A tutorial level was won: the next one follows by itself.
    virtual void OnClickNextLeveDelayed() = 0;
    virtual void ShowVideoContinue(rules::ScoreBoard_Enemy enemy) = 0;
    virtual void ShowVideoCharge() = 0;
    virtual void ShowVideoHint() = 0;
    virtual void UpdateTimerDisplay(int timeLeft, int totalTime) = 0;
    virtual void UpdateChargerDisplay() = 0;
    virtual void UpdateHintsDisplay(int hintsLeft) = 0;
    virtual void DisableHintsBtn() = 0;
    virtual void AnimateHintsButton(const std::string& strAnim) = 0;
    virtual void DestroyHintsBtn() = 0;
    // The level starts again (the menu plays its curtain first).
    virtual void RestartGame() = 0;
};

}  // namespace game
