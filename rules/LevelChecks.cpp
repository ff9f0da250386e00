/*
 * Examines a level that has already been read and returns its layout problems as text with line
 * numbers, without changing the level or stopping at the first one. CheckLayout first looks at
 * charges, bulb, beads and batteries, then turns the element records into a flat list of occupied
 * cells. Two passes over that list follow, one for elements sharing a cell and one for things
 * lying under a blocker. FamilyOf and CellsOf supply what those passes need to know about a
 * keyword.
 */
#include "rules/LevelChecks.h"

#include <algorithm>
#include <optional>

#include "rules/BlockerRules.h"
#include "rules/Grid.h"

namespace rules {

namespace {

std::string CellText(Cell cell) { return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.col) + ")"; }

// Records are compared by family, not by keyword, so a CONDUCTOR_SINGLE and a CONDUCTOR_BENDER on
// one cell count as two conductors. None marks records that are not reported for sharing a cell.
enum class Family { None, Conductor, Semiconductor, Blocker, LoneCharge, Insulator, CageOnly };

Family FamilyOf(RecordKeyword keyword) {
  switch (keyword) {
    case RecordKeyword::CONDUCTOR_SINGLE:
    case RecordKeyword::CONDUCTOR_TRANSLATOR:
    case RecordKeyword::CONDUCTOR_BLOCKER:
    case RecordKeyword::CONDUCTOR_BENDER:
      return Family::Conductor;
    case RecordKeyword::SEMICONDUCTOR_SINGLE:
    case RecordKeyword::SEMICONDUCTOR_BLOCKER:
    case RecordKeyword::SEMICONDUCTOR_TRANSLATOR:
      return Family::Semiconductor;
    case RecordKeyword::BLOCKER_2:
    case RecordKeyword::BLOCKER_4:
      return Family::Blocker;
    case RecordKeyword::LONE_CHARGE_STATIC:
    case RecordKeyword::LONE_CHARGE_VARY_FIELD:
      return Family::LoneCharge;
    case RecordKeyword::INSULATOR_STATIC:
      return Family::Insulator;
    case RecordKeyword::CAGE_ONLY:
      return Family::CageOnly;
    // Button cages and collectables, for instance, have no family: sharing a cell is not reported
    // for them, but lying under a blocker is.
    default:
      return Family::None;
  }
}

const char* FamilyName(Family family) {
  switch (family) {
    case Family::Conductor:
      return "conductors";
    case Family::Semiconductor:
      return "semiconductors";
    case Family::Blocker:
      return "blockers";
    case Family::LoneCharge:
      return "lone charges";
    case Family::Insulator:
      return "insulators";
    case Family::CageOnly:
      return "cage cells";
    case Family::None:
      break;
  }
  return "elements";
}

// A cell a record names: one it stands on, or one it sends a charge to (conductor and
// semiconductor targets, bender turns, a shuttle's far end).
struct RecordCell {
  Cell cell;
  bool occupies = true;
};

// The field names must match the record's own field table, since LevelRecord::Int asserts on an
// unknown name and yields 0 when asserts are off. A new keyword that stands on cells needs a case
// here, or CheckLayout sees nothing of it.
std::vector<RecordCell> CellsOf(const LevelRecord& record) {
  auto at = [&](const char* row, const char* col, bool occupies = true) {
    return RecordCell{Cell{record.Int(row), record.Int(col)}, occupies};
  };
  switch (record.keyword) {
    case RecordKeyword::CONDUCTOR_SINGLE:
    case RecordKeyword::CONDUCTOR_BLOCKER:
    case RecordKeyword::SEMICONDUCTOR_SINGLE:
    case RecordKeyword::SEMICONDUCTOR_BLOCKER:
    case RecordKeyword::INSULATOR_STATIC:
    case RecordKeyword::LONE_CHARGE_STATIC:
    case RecordKeyword::LONE_CHARGE_VARY_FIELD:
    case RecordKeyword::CAGE_ONLY:
    case RecordKeyword::COLLECTABLE_COLORED:
      return {at("row", "col")};
    case RecordKeyword::CONDUCTOR_TRANSLATOR:
    case RecordKeyword::SEMICONDUCTOR_TRANSLATOR:
    case RecordKeyword::INSULATOR_TWO_POINT:
      return {at("row", "col"), at("targetRow", "targetCol", false)};
    case RecordKeyword::CONDUCTOR_BENDER:
      return {at("row", "col"), at("benderRow", "benderCol", false), at("targetRow", "targetCol", false)};
    case RecordKeyword::BUTTON_CAGE:
      return {at("buttonRow", "buttonCol"), at("cageRow", "cageCol")};
    case RecordKeyword::BLOCKER_2:
      return {at("row", "col"), at("row2", "col2")};
    case RecordKeyword::BLOCKER_4: {
      std::vector<RecordCell> cells;
      for (Cell cell : Blocker4Cells(Cell{record.Int("row"), record.Int("col")})) cells.push_back({cell, true});
      return cells;
    }
    default:
      return {};  // faces and bodies are pictures placed by world position
  }
}

}  // namespace

std::vector<LayoutProblem> CheckLayout(const LevelData& level) {
  std::vector<LayoutProblem> problems;
  auto problem = [&](int line, std::string message) { problems.push_back({line, std::move(message)}); };

  // A level without a grid type is checked as the 6x6 board, so the remaining checks still have
  // limits to work with.
  const int gridType = level.gridType.value_or(1);
  const int rows = MaxRowsForGridType(gridType);
  auto onGrid = [&](Cell c) { return c.row >= 1 && c.row <= rows && c.col >= 1 && c.col <= MAX_COLUMNS; };
  const std::string gridText = std::to_string(rows) + "x" + std::to_string(MAX_COLUMNS) + " grid";

  // Charges.
  if (level.charges.size() != 2) {
    problem(0, "has " + std::to_string(level.charges.size()) + " charges; a level ties exactly two");
  } else {
    if (level.charges[0].color != COLOR_RED) problem(level.charges[0].line, "the first CHARGE is not the red one");
    if (level.charges[1].color != COLOR_BLUE) problem(level.charges[1].line, "the second CHARGE is not the blue one");
  }
  for (const ChargeRecord& charge : level.charges) {
    if (!onGrid(Cell{charge.row, charge.col})) {
      problem(charge.line, "charge at " + CellText(Cell{charge.row, charge.col}) + " is off the " + gridText);
    }
  }

  // Bulb and beads.
  std::optional<Cell> bulb;
  if (level.bulb) {
    bulb = Cell{level.bulb->row, level.bulb->col};
    if (!onGrid(*bulb)) problem(level.bulb->line, "the bulb at " + CellText(*bulb) + " is off the " + gridText);
  } else {
    problem(0, "has no BULB");
  }
  // Set by a bead on the bulb's cell, whether or not that cell is on the grid.
  bool bulbBead = false;
  for (const NodeRecord& node : level.nodes) {
    const Cell cell{node.row, node.col};
    if (bulb && cell == *bulb) bulbBead = true;
    if (!onGrid(cell)) problem(node.line, "bead at " + CellText(cell) + " is off the " + gridText);
  }
  for (const NodeRecord& node : level.emptyNodes) {
    const Cell cell{node.row, node.col};
    if (!onGrid(cell)) problem(node.line, "loose bead at " + CellText(cell) + " is off the " + gridText);
  }
  if (bulb && !bulbBead) problem(level.bulb->line, "no bead lies on the bulb's cell " + CellText(*bulb));

  // Batteries.
  const std::size_t places = static_cast<std::size_t>(BatteryCountForGridType(gridType));
  // Running over the grid's places rather than the stored values makes a short array give one
  // problem per missing place; the size test comes first so that nothing past the end is read.
  for (std::size_t i = 0; i < places; ++i) {
    if (i >= level.batteryColors.size() || level.batteryColors[i] < COLOR_RED || level.batteryColors[i] > COLOR_PROP) {
      problem(0, "battery place " + std::to_string(i) + " has no colour");
    }
    if (i >= level.batteryVolts.size() || level.batteryVolts[i] < -1 || level.batteryVolts[i] > 6) {
      problem(0, "battery place " + std::to_string(i) + " has no volt count");
    }
  }

  // Elements: on the grid, and not hidden.
  struct Placed {
    Cell cell;
    Family family;
    RecordKeyword keyword;
    int line;
  };
  std::vector<Placed> placed;
  std::vector<Placed> blocked;
  for (const LevelRecord& record : level.elements) {
    const std::string name(KeywordName(record.keyword));
    for (const RecordCell& rc : CellsOf(record)) {
      if (!onGrid(rc.cell)) {
        // The wording follows the flag: "BLOCKER_2 cell (7, 1) is off the 6x6 grid", but
        // "CONDUCTOR_BENDER sends a charge to (7, 1), off the 6x6 grid".
        problem(record.line, name + (rc.occupies ? " cell " : " sends a charge to ") + CellText(rc.cell) +
                                 (rc.occupies ? " is off the " : ", off the ") + gridText);
        // An off-grid cell is left out of `placed`, so it brings no second problem about sharing
        // or blockers.
        continue;
      }
      if (!rc.occupies) continue;
      const Family family = FamilyOf(record.keyword);
      placed.push_back({rc.cell, family, record.keyword, record.line});
      if (family == Family::Blocker) blocked.push_back(placed.back());
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Placed& b = placed[j];
      // Cells with the same line come from one record, which may cover several cells and cannot
      // hide itself.
      if (a.cell != b.cell || a.line == b.line) continue;
      const bool sameFamily = a.family != Family::None && a.family == b.family;
      // Either order counts, because which of the two is listed first does not change which one
      // takes the step.
      const bool semiUnderConductor = (a.family == Family::Semiconductor && b.family == Family::Conductor) ||
                                      (a.family == Family::Conductor && b.family == Family::Semiconductor);
      if (sameFamily) {
        problem(a.line, std::string(KeywordName(a.keyword)) + " at " + CellText(a.cell) + " shares its cell with " +
                            std::string(KeywordName(b.keyword)) + " of line " + std::to_string(b.line) + ": two " +
                            FamilyName(a.family) + " on one cell, only the first acts");
      } else if (semiUnderConductor) {
        problem(a.line, "a conductor and a semiconductor share " + CellText(a.cell) + " (line " +
                            std::to_string(b.line) + "): the semiconductor never acts");
      }
    }
  }
  // What a charge must reach, under a blocker. The charges' own start cells are already reached.
  auto isStart = [&](Cell cell) {
    return std::any_of(level.charges.begin(), level.charges.end(), [&](const ChargeRecord& c) {
      return Cell{c.row, c.col} == cell;
    });
  };
  // Stops at the first blocker found, so a thing under two blockers is reported once; the blockers
  // sharing that cell are already reported above.
  auto underBlocker = [&](Cell cell, int line, const std::string& what) {
    for (const Placed& b : blocked) {
      if (b.cell == cell && b.line != line) {
        problem(line, what + " at " + CellText(cell) + " lies under the " + std::string(KeywordName(b.keyword)) +
                          " of line " + std::to_string(b.line) + ": no push can reach it");
        return;
      }
    }
  };
  if (bulb) underBlocker(*bulb, level.bulb->line, "the bulb");
  for (const NodeRecord& node : level.nodes) {
    const Cell cell{node.row, node.col};
    if (!isStart(cell)) underBlocker(cell, node.line, "bead");
  }
  for (const Placed& p : placed) {
    // Blockers were compared with each other above, and lone charges and static insulators act
    // through distances, so none of them needs a charge to land on its cell.
    if (p.family == Family::Blocker || p.family == Family::LoneCharge || p.family == Family::Insulator) continue;
    underBlocker(p.cell, p.line, std::string(KeywordName(p.keyword)));
  }
  return problems;
}

}  // namespace rules
