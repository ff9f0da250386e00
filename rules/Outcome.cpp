/*
 * Judges a board without changing it: whether an end segment of the string has broken, and whether
 * both charges sit on the bulb with the string running from the red charge through the bulb bead
 * to the blue charge.
 */
#include "rules/Outcome.h"

namespace rules {

std::optional<Loss> CheckStringBreak(const EndSegments& segments) {
  if (segments.red && TensionForLength(*segments.red) == SegmentTension::Broken) {
    return Loss{COLOR_RED, ScoreBoard_Enemy::STRING, -1};
  }
  if (segments.blue && TensionForLength(*segments.blue) == SegmentTension::Broken) {
    return Loss{COLOR_BLUE, ScoreBoard_Enemy::STRING, segments.blueNode};
  }
  return std::nullopt;
}

int CountChargesOnBulb(const BoardState& state) {
  int count = 0;
  for (const ChargeState& charge : state.charges) {
    if (charge.cell == state.bulb) ++count;
  }
  return count;
}

bool CheckGameWon(const BoardState& state) {
  if (CountChargesOnBulb(state) != 2) return false;
  const int bulbNode = state.bulbNode;
  // A bulb bead index outside the node list means no win, and the test keeps the lookup below in
  // range.
  if (bulbNode < 0 || static_cast<std::size_t>(bulbNode) >= state.nodes.size()) return false;
  return state.charges[RED_CHARGE].anchor == bulbNode &&
         state.nodes[static_cast<std::size_t>(bulbNode)].anchor == ANCHOR_BLUE_CHARGE;
}

}  // namespace rules
