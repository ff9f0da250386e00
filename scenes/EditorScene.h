#pragma once
// The level editor's way to the real board without a window: its "Verify" plays the open level's
// hint taps on a headless board session (the one `voltina-levels verify` plays on).
#include <atomic>
#include <string>
#include <vector>

namespace game {

// Plays `taps` on a headless board built from `levelText` under `levelName` (its objective follows
// from the name). Polls `cancel` between frames and counts the taps taken in `progress`. Returns
// the line the editor shows; `won` and `stars` tell the outcome.
std::string VerifyLevelOnBoard(const std::string& levelName, const std::string& levelText, const std::vector<int>& taps,
                               const std::atomic<bool>& cancel, std::atomic<long>& progress, bool& won, int& stars);

// Gives the editor its verifier (once; later calls change nothing).
void InstallEditorVerifier();

}  // namespace game
