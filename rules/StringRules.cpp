/*
 * Keeps the string as a singly linked list of bead indexes that runs from the red charge to the
 * blue one, stored in the anchors of the board itself. A step first asks which bead it would
 * release and relinks around it; a landing then links a released bead back in at that charge's end
 * and works out its release cells from the new neighbour. Links point only toward blue, so red-end
 * work follows an anchor directly, while blue-end work searches the beads. Measuring, colouring
 * and the snapshot walk the same links from the red end.
 */
#include "rules/StringRules.h"

#include <cmath>
#include <cstddef>

namespace rules {

namespace {

// Anchor walks stop after this many steps, so a damaged chain can never loop forever.
std::size_t WalkLimit(const BoardState& state) { return state.nodes.size() + 1; }

// The walks stop on this test alone, so the special anchor values must lie outside the bead index
// range.
bool IsNode(const BoardState& state, int anchor) {
  return anchor >= 0 && static_cast<std::size_t>(anchor) < state.nodes.size();
}

bool IsCharge(int chargeIndex) { return chargeIndex == RED_CHARGE || chargeIndex == BLUE_CHARGE; }

// Release cells of a bead at `bead` whose far-side neighbour is at `neighbour`.
void ComputeReleaseCells(Cell bead, Cell neighbour, bool& isDiagonal, Cell& first, Cell& second) {
  const int r = bead.row;
  const int c = bead.col;
  const int r2 = neighbour.row;
  const int c2 = neighbour.col;
  // A bead at row 2, column 3 with its neighbour at row 5, column 1 gets row 2, column 2 as first
  // cell and row 3, column 3 as second. The straight cases below write only the first cell and
  // never clear isDiagonal, so the flag has to be false before a pick-up; DisconnectNode sees to
  // that.
  if (r != r2 && c != c2) {
    isDiagonal = true;
    first = Cell{r, c - GetSign(c - c2)};   // a step toward the neighbour's column
    second = Cell{r - GetSign(r - r2), c};  // a step toward the neighbour's row
  } else if (c != c2) {
    first = Cell{r, c - GetSign(c - c2)};
  } else if (r != r2) {
    first = Cell{r - GetSign(r - r2), c};
  }
  // Same cell: the release cells keep their values.
}

}  // namespace

// ---- Linking --------------------------------------------------------------------------------

void SetAnchors(BoardState& state) {
  // Writes anchors only; release cells and diagonal flags keep their values.
  const int count = static_cast<int>(state.nodes.size());
  state.charges[RED_CHARGE].anchor = count > 0 ? 0 : ANCHOR_BLUE_CHARGE;
  for (int i = 0; i < count; ++i) {
    state.nodes[static_cast<std::size_t>(i)].anchor = i + 1 < count ? i + 1 : ANCHOR_BLUE_CHARGE;
  }
}

std::optional<Cell> AnchorCell(const BoardState& state, int anchor) {
  if (anchor == ANCHOR_BLUE_CHARGE) return state.charges[BLUE_CHARGE].cell;
  if (IsNode(state, anchor)) return state.nodes[static_cast<std::size_t>(anchor)].cell;
  return std::nullopt;
}

// Scans the beads instead of walking the chain, so it relies on at most one bead being anchored to
// blue. The result is -1 when red is linked straight to blue.
int LastNode(const BoardState& state) {
  for (std::size_t i = 0; i < state.nodes.size(); ++i) {
    if (state.nodes[i].anchor == ANCHOR_BLUE_CHARGE) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Adds to `chain` without clearing it. In a damaged chain that loops, beads repeat until the
// limit: with three beads, 0 -> 1 -> 0 gives 0, 1, 0, 1.
void AppendChainNodes(const BoardState& state, std::vector<int>& chain) {
  int anchor = state.charges[RED_CHARGE].anchor;
  for (std::size_t steps = 0; IsNode(state, anchor) && steps < WalkLimit(state); ++steps) {
    chain.push_back(anchor);
    anchor = state.nodes[static_cast<std::size_t>(anchor)].anchor;
  }
}

}  // namespace

std::vector<int> ChainNodes(const BoardState& state) {
  std::vector<int> chain;
  AppendChainNodes(state, chain);
  return chain;
}

// ---- Release --------------------------------------------------------------------------------

int FindNodeToDisconnect(const BoardState& state, int chargeIndex, Cell target) {
  if (!IsCharge(chargeIndex)) return -1;
  const ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  int found = -1;
  if (chargeIndex == RED_CHARGE) {
    // Only the red charge's own first bead can be released by it. (Taking any bead on the cell
    // would, where two beads share a cell, relink the red end past beads still in the chain or
    // onto a released bead, and break the string.)
    const int first = charge.anchor;
    if (IsNode(state, first)) {
      const NodeState& node = state.nodes[static_cast<std::size_t>(first)];
      if (!node.bulbNode && node.cell == charge.cell) found = first;
    }
  } else {
    // No link leads back from the blue charge, so its bead is searched for. The anchor test picks
    // the right one when several beads share the cell.
    for (std::size_t i = 0; i < state.nodes.size(); ++i) {
      const NodeState& node = state.nodes[i];
      if (!node.bulbNode && node.cell == charge.cell && node.anchor == ANCHOR_BLUE_CHARGE) {
        found = static_cast<int>(i);
        break;
      }
    }
  }
  if (found < 0) return -1;

  const NodeState& node = state.nodes[static_cast<std::size_t>(found)];
  const bool red = chargeIndex == RED_CHARGE;
  const Cell release = red ? node.redRelease : node.blueRelease;
  const Cell release2 = red ? node.redRelease2 : node.blueRelease2;
  // The second cell may be left over from an earlier pick-up, so it counts only while the bead is
  // diagonal. The flag is shared by both ends.
  if (target == release || (node.isDiagonal && target == release2)) return found;
  return -1;  // an ordinary step: the end segment stretches
}

void DisconnectNode(BoardState& state, int chargeIndex, int node) {
  if (!IsCharge(chargeIndex) || !IsNode(state, node)) return;
  NodeState& released = state.nodes[static_cast<std::size_t>(node)];
  ChargeState& red = state.charges[RED_CHARGE];
  if (chargeIndex == RED_CHARGE) {
    // Expects `node` to be red's own first bead, as FindNodeToDisconnect returns it; beads ahead
    // of it would drop out of the chain. The bead's anchor must be read before it is cleared
    // below.
    red.anchor = released.anchor;
  } else if (red.anchor == node) {
    // The released bead was the only one in the chain, so no bead precedes it and red links
    // straight to blue.
    red.anchor = ANCHOR_BLUE_CHARGE;
  } else {
    for (NodeState& before : state.nodes) {
      if (before.anchor == node) {
        before.anchor = ANCHOR_BLUE_CHARGE;
        break;
      }
    }
  }
  released.anchor = ANCHOR_NONE;
  released.isDiagonal = false;
}

// ---- Pick-up --------------------------------------------------------------------------------

int FindNodeToReconnect(const BoardState& state, Cell cell) {
  for (std::size_t i = 0; i < state.nodes.size(); ++i) {
    if (state.nodes[i].cell == cell && state.nodes[i].anchor == ANCHOR_NONE) return static_cast<int>(i);
  }
  return -1;
}

PickUp CheckReconnectToNode(BoardState& state, int chargeIndex, Cell cell) {
  PickUp pickUp;
  if (!IsCharge(chargeIndex)) return pickUp;
  const int node = FindNodeToReconnect(state, cell);
  if (node < 0) return pickUp;
  pickUp.node = node;
  NodeState& picked = state.nodes[static_cast<std::size_t>(node)];
  ChargeState& red = state.charges[RED_CHARGE];
  if (chargeIndex == RED_CHARGE) {
    // The bead takes over red's old anchor before red points at the bead; the other way round it
    // would be anchored to itself.
    picked.anchor = red.anchor;
    red.anchor = node;
    // Comes after the relink because it reads the bead's new anchor to find the neighbour.
    SetRedDisconnectCell(state, node);
    pickUp.segmentShown = true;
  } else {
    // Looked up before the picked bead is anchored to blue, or two beads would match and the wrong
    // one could be found.
    const int previous = LastNode(state);
    if (previous >= 0) {
      state.nodes[static_cast<std::size_t>(previous)].anchor = node;
    } else {
      // The chain was empty, so the bead hangs directly on red. With no previous bead its blue
      // release cells stay as they were and no segment is shown.
      red.anchor = node;
    }
    picked.anchor = ANCHOR_BLUE_CHARGE;
    pickUp.previous = previous;
    pickUp.segmentShown = SetBlueDisconnectCell(state, node, previous);
  }
  return pickUp;
}

void SetRedDisconnectCell(BoardState& state, int node) {
  if (!IsNode(state, node)) return;
  NodeState& bead = state.nodes[static_cast<std::size_t>(node)];
  // For the only bead in the chain the neighbour is the blue charge at its current cell.
  const std::optional<Cell> neighbour = AnchorCell(state, bead.anchor);
  if (!neighbour) return;
  ComputeReleaseCells(bead.cell, *neighbour, bead.isDiagonal, bead.redRelease, bead.redRelease2);
}

bool SetBlueDisconnectCell(BoardState& state, int node, int previous) {
  if (!IsNode(state, node) || !IsNode(state, previous)) return false;
  NodeState& bead = state.nodes[static_cast<std::size_t>(node)];
  const Cell neighbour = state.nodes[static_cast<std::size_t>(previous)].cell;
  ComputeReleaseCells(bead.cell, neighbour, bead.isDiagonal, bead.blueRelease, bead.blueRelease2);
  return true;
}

// ---- Colours --------------------------------------------------------------------------------

std::vector<SegmentColor> StringColors(const BoardState& state) {
  // Indexed by bead, not by place in the chain, so beads the walk doesn't reach stay None.
  std::vector<SegmentColor> colors(state.nodes.size(), SegmentColor::None);
  bool pastBulb = false;
  for (int node : ChainNodes(state)) {
    if (node == state.bulbNode) pastBulb = true;
    colors[static_cast<std::size_t>(node)] = pastBulb ? SegmentColor::Blue : SegmentColor::Red;
  }
  return colors;
}

// ---- Length watch ---------------------------------------------------------------------------

SegmentTension TensionForLength(float length) {
  // Both limits are exclusive and the larger is tested first: exactly 10 still vibrates and
  // exactly 8 is slack.
  if (length > VIBRATION_BREAK_LENGTH) return SegmentTension::Broken;
  if (length > VIBRATION_BEGIN_LENGTH) return SegmentTension::Vibrating;
  return SegmentTension::Slack;
}

float CellDistance(Cell a, Cell b) {
  const float dx = static_cast<float>(a.col - b.col) * CELL_SPACING;
  const float dy = static_cast<float>(a.row - b.row) * CELL_SPACING;
  return std::sqrt(dx * dx + dy * dy);
}

EndSegments MeasureEndSegments(const BoardState& state) {
  return MeasureEndSegments(state, state.charges[RED_CHARGE].cell, state.charges[BLUE_CHARGE].cell);
}

namespace {

struct Spot {
  float x, y;
};

Spot CentreOf(Cell c) { return {static_cast<float>(c.col) * CELL_SPACING, -static_cast<float>(c.row) * CELL_SPACING}; }

// Where a charge given at `cell` stands: inside a semiconductor it is part of the way from its entry
// cell to the exit, by the half steps it has covered.
Spot ChargeSpot(const BoardState& state, int index, Cell cell) {
  const ChargeState& c = state.charges[static_cast<std::size_t>(index)];
  Spot at = CentreOf(cell);
  // A cell other than the charge's own is taken as it stands, without the crossing. The zero test
  // guards the division; with 1 of 4 half steps covered the spot is a quarter of the way to the
  // exit.
  if (c.inSemiconduction && c.deltasToCover != 0 && cell == c.cell) {
    const Spot exit = CentreOf(c.semiconductionTarget);
    const float k = static_cast<float>(c.deltasCovered) / static_cast<float>(c.deltasToCover);
    at = {at.x + (exit.x - at.x) * k, at.y + (exit.y - at.y) * k};
  }
  return at;
}

float Distance(Spot a, Spot b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

}  // namespace

EndSegments MeasureEndSegments(const BoardState& state, Cell redCell, Cell blueCell) {
  EndSegments segments;
  const Spot red = ChargeSpot(state, RED_CHARGE, redCell), blue = ChargeSpot(state, BLUE_CHARGE, blueCell);
  const int first = state.charges[RED_CHARGE].anchor;
  if (IsNode(state, first)) {
    segments.red = Distance(red, CentreOf(state.nodes[static_cast<std::size_t>(first)].cell));
  } else if (first == ANCHOR_BLUE_CHARGE) {
    // Without beads the single segment from charge to charge counts as red's, and blue's stays
    // empty.
    segments.red = Distance(red, blue);
  }
  const int last = LastNode(state);
  if (last >= 0) {
    segments.blue = Distance(CentreOf(state.nodes[static_cast<std::size_t>(last)].cell), blue);
    segments.blueNode = last;
  }
  return segments;
}

ChainMeasure MeasureChain(const BoardState& state) {
  ChainMeasure measure;
  Cell at = state.charges[RED_CHARGE].cell;
  int anchor = state.charges[RED_CHARGE].anchor;
  // A sound chain of n beads has n + 1 segments and ends within the limit. Distances run between
  // cell centres, so a crossing in progress does not count here, unlike in MeasureEndSegments.
  for (std::size_t steps = 0; steps <= WalkLimit(state); ++steps) {
    const std::optional<Cell> next = AnchorCell(state, anchor);
    if (!next) break;
    measure.length += CellDistance(at, *next);
    ++measure.segments;
    // Must leave before the lines below, which use the anchor as a bead index.
    if (anchor == ANCHOR_BLUE_CHARGE) {
      measure.reachesBlue = true;
      break;
    }
    at = *next;
    anchor = state.nodes[static_cast<std::size_t>(anchor)].anchor;
  }
  return measure;
}

bool IsStringShortForFlicker(const ChainMeasure& measure) {
  // A chain that breaks off early also has few segments and little length, so it must reach blue
  // to qualify.
  return measure.reachesBlue && measure.segments <= 4 && measure.length < 8.5f;
}

// ---- Snapshot -------------------------------------------------------------------------------

ChainSnapshot RecordGame(const BoardState& state) {
  ChainSnapshot snapshot;
  RecordGame(state, snapshot);
  return snapshot;
}

void RecordGame(const BoardState& state, ChainSnapshot& into) {
  into.red = state.charges[RED_CHARGE].cell;
  into.blue = state.charges[BLUE_CHARGE].cell;
  // Needed because AppendChainNodes only adds to the list.
  into.chain.clear();
  AppendChainNodes(state, into.chain);
}

void RestoreRecordedGame(BoardState& state, const ChainSnapshot& snapshot) {
  state.charges[RED_CHARGE].cell = snapshot.red;
  state.charges[BLUE_CHARGE].cell = snapshot.blue;
  for (ChargeState& charge : state.charges) {
    charge.inSemiconduction = false;
    charge.semiconductionDir = 0;
    charge.deltasToCover = 0;
    charge.deltasCovered = 0;
    charge.semiconductionTarget = Cell{};
  }
  std::vector<bool> stored(state.nodes.size(), false);
  for (int node : snapshot.chain) {
    if (IsNode(state, node)) stored[static_cast<std::size_t>(node)] = true;
  }
  for (std::size_t i = 0; i < state.nodes.size(); ++i) {
    NodeState& node = state.nodes[i];
    // All anchors are cleared before any relinking, so that in the loop below an anchor other than
    // none marks a bead already linked.
    node.anchor = ANCHOR_NONE;
    if (!stored[i]) node.isDiagonal = false;  // released as a release would leave it
  }
  int previous = -1;
  for (int node : snapshot.chain) {
    if (!IsNode(state, node) || state.nodes[static_cast<std::size_t>(node)].anchor != ANCHOR_NONE) continue;
    // The previous bead has no anchor until its successor is linked, so the test above misses an
    // immediate repeat, which would anchor the bead to itself. A stored 0, 1, 1 thus becomes red
    // -> 0 -> 1 -> blue.
    if (node == previous) continue;
    if (previous < 0) {
      state.charges[RED_CHARGE].anchor = node;
    } else {
      state.nodes[static_cast<std::size_t>(previous)].anchor = node;
    }
    previous = node;
  }
  // Closes the chain at the blue end; if no stored bead could be linked, red goes straight to
  // blue.
  if (previous < 0) {
    state.charges[RED_CHARGE].anchor = ANCHOR_BLUE_CHARGE;
  } else {
    state.nodes[static_cast<std::size_t>(previous)].anchor = ANCHOR_BLUE_CHARGE;
  }
}

}  // namespace rules
