#pragma once
// Win and loss decisions.

#include <optional>

#include "rules/Board.h"
#include "rules/StringRules.h"

namespace rules {

// The cause of a loss, as the scoreboard shows it.
enum class ScoreBoard_Enemy { TIMER = 0, STRING = 1, INSULATOR = 2, LONE_CHARGE = 3 };

// A loss as `GameLost(charge, enemy)` receives it: `charge` 1 for the red end, 2 for the blue end,
// -1 for the clock.
struct Loss {
  int charge = -1;
  ScoreBoard_Enemy enemy = ScoreBoard_Enemy::TIMER;
  int breakingNode = -1;  // STRING at the blue end: the bead whose segment broke
};

// A broken end segment (longer than VIBRATION_BREAK_LENGTH), the red end first.
std::optional<Loss> CheckStringBreak(const EndSegments& segments);

// Charges standing on the bulb's cell (0, 1 or 2). The bulb is dimmed to half opacity while any
// stands there; the timed board sets that after every win test.
int CountChargesOnBulb(const BoardState& state);

// The win test (`CheckGameWon`): both charges on the bulb's cell, the red charge anchored to the bulb
// bead and the bulb bead to the blue charge. The timed board runs it at the end of every charge
// movement, and only once no charge movement or bump of the tap is still running.
bool CheckGameWon(const BoardState& state);

}  // namespace rules
