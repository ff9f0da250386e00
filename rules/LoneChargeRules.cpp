/*
 * Loads lone charges from the level's records and works out what their fields do to a charge.
 * BuildLoneCharges must run first, since the presence test and the trace read the list it fills.
 * TraceLoneCharges finds the first field on a path, asks DecideLoneChargeMove where the charge is
 * sent, and repeats from that cell until no field catches it or it is lost.
 */
#include "rules/LoneChargeRules.h"

#include <cmath>

namespace rules {

void BuildLoneCharges(BoardState& state) {
  LoneChargesState& out = state.elements.loneCharges;
  // Cleared so that building again does not double the list. The list follows the record order,
  // which settles ties in TraceLoneCharges.
  out.list.clear();
  for (const LevelRecord& record : state.elements.records) {
    if (record.keyword == RecordKeyword::LONE_CHARGE_STATIC) {
      LoneChargeData lone;
      lone.type = LoneChargeType::STATIC;
      lone.cell = Cell{record.Int("row"), record.Int("col")};
      lone.color = record.Int("color");
      lone.fieldStrength = lone.fieldStrengthStart = lone.fieldStrengthTarget = record.Float("fieldStrength");
      out.list.push_back(lone);
    } else if (record.keyword == RecordKeyword::LONE_CHARGE_VARY_FIELD) {
      LoneChargeData lone;
      lone.type = LoneChargeType::STATIC_VARYING_FIELD;
      lone.cell = Cell{record.Int("row"), record.Int("col")};
      lone.color = record.Int("color");
      lone.fieldStrengthStart = record.Float("fieldStrengthStart");
      lone.fieldStrengthTarget = record.Float("fieldStrengthTarget");
      // The current strength begins at the start value; this is the one TraceLoneCharges reads.
      lone.fieldStrength = lone.fieldStrengthStart;
      out.list.push_back(lone);
    }
  }
}

bool IsLoneChargePresent(const BoardState& state, int chargeIndex, Cell cell) {
  // The index is checked before it is used on the charges; any other index simply finds no lone
  // charge.
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return false;
  const int color = state.charges[static_cast<std::size_t>(chargeIndex)].color;
  for (const LoneChargeData& lone : state.elements.loneCharges.list)
    if (lone.cell == cell && lone.color == color) return true;
  return false;
}

float LoneChargeReach(float fieldStrength) { return CELL_SPACING * fieldStrength + CHARGE_MAIN_RADIUS; }

float VaryingFieldStrength(float start, float target, float pingPong) {
  const float length = std::fabs(target - start);
  // Equal ends would make the period 0, and fmod by 0 gives NaN.
  if (length <= 0) return start;
  // A triangle wave: 0 up to length and back down, period 2 x length.
  const float t = std::fmod(std::fmax(pingPong, 0.f), 2 * length);
  // From 0.3 to 1.2 the length is 0.9: a pingPong of 1.2 gives p = 0.9 - 0.3 = 0.6 and strength
  // 0.9, on the way back down.
  const float p = length - std::fabs(t - length);
  return target >= start ? start + p : start - p;
}

LoneChargeMove DecideLoneChargeMove(const BoardState& state, const LoneChargeData& lone, int chargeColor, Cell target,
                                    Cell current) {
  LoneChargeMove move;
  if (chargeColor != lone.color) {
    move.effect = LoneChargeEffect::Attract;
    move.cell = lone.cell;
    return move;
  }
  move.effect = LoneChargeEffect::Repel;
  // With the lone charge at (3,3), a target of (3,4) gives (3,5) and (2,4) gives (1,5).
  const int a = GetSign(target.row - lone.cell.row);
  const int b = GetSign(target.col - lone.cell.col);
  const Cell candidate{target.row + a, target.col + b};
  const bool rowValid = 1 <= candidate.row && candidate.row <= state.maxRows;
  const bool colValid = 1 <= candidate.col && candidate.col <= state.maxColumns;
  if (rowValid && colValid) {
    move.cell = candidate;
  } else if (colValid) {
    int col = candidate.col;
    // Straight against the edge there is no sideways direction, so one is chosen: the next column,
    // or the previous one at the last column. A diagonal push keeps the column it already has. Off
    // the grid both ways, as from (2,2) through (1,1), neither branch runs and the cell stays
    // empty.
    if (b == 0) col = col + 1 > state.maxColumns ? col - 1 : col + 1;
    if (col >= 1) move.cell = Cell{current.row, col};
  } else if (rowValid) {
    int row = candidate.row;
    if (a == 0) row = row + 1 > state.maxRows ? row - 1 : row + 1;
    if (row >= 1) move.cell = Cell{row, current.col};
  }
  return move;
}

LoneChargeRun TraceLoneCharges(const BoardState& state, int chargeIndex, Cell from, Cell to) {
  LoneChargeRun run;
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return run;
  const ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  const std::vector<LoneChargeData>& list = state.elements.loneCharges.list;
  bool moving = !(from == to);
  // Each push sends the charge to a cell no nearer the lone charge; the bound only guards odd data.
  constexpr int kMaxPushes = 64;
  for (int push = 0; push <= kMaxPushes; ++push) {
    const Point a = CellCentre(state, from), b = CellCentre(state, to);
    int seizing = -1;
    float earliest = 2.f;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::optional<float> t =
          EntryAlongPath(a, b, CellCentre(state, list[i].cell), LoneChargeReach(list[i].fieldStrength));
      // Strictly less, so of two fields entered at the same moment the one earlier in the list
      // wins.
      if (t && *t < earliest) {
        earliest = *t;
        seizing = static_cast<int>(i);
      }
    }
    if (seizing < 0) break;
    const LoneChargeData& lone = list[static_cast<std::size_t>(seizing)];
    const LoneChargeMove move = DecideLoneChargeMove(state, lone, charge.color, to, from);
    if (!move.cell) break;  // pushed with nowhere to go: the movement runs on
    run.landings.push_back(*move.cell);
    if (move.effect == LoneChargeEffect::Attract) {
      run.loss = Loss{charge.color == COLOR_RED ? 1 : 2, ScoreBoard_Enemy::LONE_CHARGE};
      return run;
    }
    // Lone charges leave the charge alone until that movement ends; then it rests on the new cell.
    from = to = *move.cell;
    moving = false;
  }
  // Only an original movement that no push replaced is added here; a landing after a push is
  // already in the list.
  if (moving) run.landings.push_back(to);
  return run;
}

}  // namespace rules
