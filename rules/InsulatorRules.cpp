/*
 * Fills the insulator list from the level's records and judges contact by world distances:
 * CheckInsulatorDistances for one insulator at one moment, FindInsulatorTouching for a whole
 * planned movement. Only the latter reads the list, and the index it returns follows record order.
 * The mood is passed in by the caller, so neither check changes the board.
 */
#include "rules/InsulatorRules.h"

namespace rules {

void BuildInsulators(BoardState& state) {
  InsulatorsState& out = state.elements.insulators;
  out.list.clear();
  for (const LevelRecord& record : state.elements.records) {
    if (record.keyword == RecordKeyword::INSULATOR_STATIC) {
      InsulatorData insulator;
      insulator.type = InsulatorType::STATIC;
      insulator.cell = Cell{record.Int("row"), record.Int("col")};
      insulator.target = insulator.cell;
      out.list.push_back(insulator);
    } else if (record.keyword == RecordKeyword::INSULATOR_TWO_POINT) {
      InsulatorData insulator;
      insulator.type = InsulatorType::TWO_POINT;
      insulator.cell = Cell{record.Int("row"), record.Int("col")};
      insulator.target = Cell{record.Int("targetRow"), record.Int("targetCol")};
      insulator.speed = record.Float("speed");
      insulator.waitTime = record.Float("waitTime");
      out.list.push_back(insulator);
    }
  }
}

InsulatorCheck CheckInsulatorDistances(bool angry, std::span<const float> distances, bool hintsMode) {
  InsulatorCheck check;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const float d = distances[i];
    if (!hintsMode && d < INSULATOR_COLLISION_DIST) {
      check.touched = static_cast<int>(i);
      return check;
    }
    if (INSULATOR_COLLISION_DIST < d && d < INSULATOR_ANGRY_DIST) {
      ++check.counted;
      if (!angry) {
        // The new mood holds for the charges still to come: calm with distances 3.5 and 4.2 counts
        // both, since 4.2 is under 4.3, while 4.2 then 3.5 counts one.
        angry = true;
        check.turnsAngry = true;
      }
    } else if (angry && d < INSULATOR_ANGRY_DIST + INSULATOR_CALM_SLACK) {
      ++check.counted;
    }
  }
  return check;
}

int FindInsulatorTouching(const BoardState& state, Cell from, Cell to) {
  const Point a = CellCentre(state, from), b = CellCentre(state, to);
  const std::vector<InsulatorData>& list = state.elements.insulators.list;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const InsulatorData& insulator = list[i];
    const Point at = CellCentre(state, insulator.cell);
    // For a shuttle the roles swap: the insulator's leg is the path and the charge's landing cell
    // is the fixed point, so `from` plays no part.
    const bool met =
        insulator.type == InsulatorType::STATIC
            ? EntryAlongPath(a, b, at, INSULATOR_COLLISION_DIST).has_value()
            : EntryAlongPath(at, CellCentre(state, insulator.target), b, INSULATOR_COLLISION_DIST).has_value();
    if (met) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace rules
