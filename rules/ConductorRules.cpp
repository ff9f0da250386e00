#include "rules/ConductorRules.h"

#include "rules/PushRule.h"
#include "rules/StringRules.h"

namespace rules {

namespace {

Cell RecordCell(const LevelRecord& record, const char* row, const char* col) {
  return Cell{record.Int(row), record.Int(col)};
}

// The string's part of leaving `from` toward `to`: the bead under the charge is released when the
// step is its release step.
void ReleaseToward(BoardState& state, int chargeIndex, Cell to) {
  const int node = FindNodeToDisconnect(state, chargeIndex, to);
  if (node >= 0) DisconnectNode(state, chargeIndex, node);
}

}  // namespace

void BuildConductors(BoardState& state) {
  ConductorsState& conductors = state.elements.conductors;
  conductors = ConductorsState{};
  for (const LevelRecord& record : state.elements.records) {
    ConductorState c;
    switch (record.keyword) {
      case RecordKeyword::CONDUCTOR_SINGLE:
        c.type = ConductorType::SINGLE;
        break;
      case RecordKeyword::CONDUCTOR_TRANSLATOR:
        c.type = ConductorType::TRANSLATOR;
        c.target = RecordCell(record, "targetRow", "targetCol");
        c.angle = record.Int("angle");
        break;
      case RecordKeyword::CONDUCTOR_BLOCKER:
        c.type = ConductorType::BLOCKER;
        c.angle = record.Int("angle");
        c.fillerType = record.Int("type");
        break;
      case RecordKeyword::CONDUCTOR_BENDER:
        c.type = ConductorType::BENDER;
        c.bend = RecordCell(record, "benderRow", "benderCol");
        c.target = RecordCell(record, "targetRow", "targetCol");
        c.angle = record.Int("angle");
        break;
      default:
        continue;
    }
    c.cell = RecordCell(record, "row", "col");
    conductors.conductors.push_back(c);
  }
}

int FindConductor(const BoardState& state, Cell cell) {
  const auto& list = state.elements.conductors.conductors;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].cell == cell) return static_cast<int>(i);
  return -1;
}

ConductorPassage DecideConductorMove(const BoardState& state, int chargeIndex, Cell target) {
  ConductorPassage p;
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return p;
  p.conductor = FindConductor(state, target);
  if (p.conductor < 0) return p;
  const ConductorState& c = state.elements.conductors.conductors[static_cast<std::size_t>(p.conductor)];
  p.type = c.type;
  switch (c.type) {
    case ConductorType::SINGLE:
      p.landing = GetAdjacentCellFromPush(state, chargeIndex, target);
      break;
    case ConductorType::TRANSLATOR:
      p.landing = c.target;
      p.turn = c.cell;
      p.path = {c.cell, c.target, Cell{}};
      p.pathLength = 2;
      break;
    case ConductorType::BENDER:
      p.landing = c.target;
      p.turn = c.bend;
      p.path = {c.cell, c.bend, c.target};
      p.pathLength = 3;
      break;
    case ConductorType::BLOCKER:
      p.landing = state.charges[static_cast<std::size_t>(chargeIndex)].cell;
      break;
  }
  // A passage that would carry the charge off the grid is refused like a wall: the charge bumps.
  bool offGrid = !IsOnGrid(state, p.landing) || (c.type == ConductorType::BENDER && !IsOnGrid(state, c.bend));
  if (c.type != ConductorType::BLOCKER && offGrid) {
    p.type = ConductorType::BLOCKER;
    p.landing = state.charges[static_cast<std::size_t>(chargeIndex)].cell;
    p.pathLength = 0;
  }
  return p;
}

Cell TurnExitCell(const ConductorPassage& passage) {
  return Cell{passage.turn.row + GetSign(passage.landing.row - passage.turn.row),
              passage.turn.col + GetSign(passage.landing.col - passage.turn.col)};
}

ElementMove CheckMoveToConductor(BoardState& state, int chargeIndex, Cell target) {
  const ConductorPassage p = DecideConductorMove(state, chargeIndex, target);
  if (!p.Taken()) return {};
  ElementMove move;
  move.taken = true;
  if (!p.Moves()) return move;  // the bump: no cell change, no checks
  ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  if (p.type == ConductorType::TRANSLATOR) {
    // Before the travel starts, from the charge's own cell.
    CheckReconnectToNode(state, chargeIndex, charge.cell);
    ReleaseToward(state, chargeIndex, TurnExitCell(p));
  }
  if (p.type != ConductorType::SINGLE) {
    charge.cell = p.turn;
    CheckReconnectToNode(state, chargeIndex, p.turn);
    ReleaseToward(state, chargeIndex, TurnExitCell(p));
  }
  move.landing = p.landing;
  return move;
}

}  // namespace rules
