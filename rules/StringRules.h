#pragma once
// The string of beads: linking, release, pick-up, release cells, colours, the length watch and the
// snapshot used to continue after a loss.
//
// The chain: red charge -> first bead -> ... -> last bead -> blue charge, each link an anchor
// (Board.h). Invariant during play: following anchors from the red charge reaches the blue charge
// through every connected bead exactly once.

#include <optional>
#include <vector>

#include "rules/Board.h"

namespace rules {

// ---- Linking --------------------------------------------------------------------------------

// Links the initial chain in bead order: red -> bead 0 -> ... -> last bead -> blue; red -> blue
// when there is no bead. Called once when the level has been read (BuildBoard does it); the editor
// calls it again after it changes the bead list.
void SetAnchors(BoardState& state);

// The cell of an anchor: the bead's cell, or the blue charge's cell; none for ANCHOR_NONE.
std::optional<Cell> AnchorCell(const BoardState& state, int anchor);

// The bead whose anchor is the blue charge (the last bead of the chain), or -1.
int LastNode(const BoardState& state);

// The connected beads from the red end to the blue end.
std::vector<int> ChainNodes(const BoardState& state);

// ---- Release (`CheckDisconnectToNode`) --------------------------------------------------------
// The timed board calls these for a charge still on its old cell, about to step to `target`: from
// the push rule before every possible step, and from a conductor movement at its turning cell toward
// the next leg. In between the two calls it takes the tap's snapshot (RecordGame) if none was taken
// yet and no charge is inside a semiconductor, so the snapshot holds the chain before the relink;
// after DisconnectNode it hides the bead's segment visuals, plays the release effect and sound.

// The bead the step releases, or -1. Red: its first bead (its anchor), when that bead lies under it
// and is not a bulb bead. Blue: the bead anchored to it, when that bead lies under it and is not a
// bulb bead. The step releases the bead when `target` is the bead's release cell for that end, or
// its second release cell when the bead is diagonal.
int FindNodeToDisconnect(const BoardState& state, int chargeIndex, Cell target);

// Relinks the chain around `node` and marks it released (anchor none, diagonal cleared).
void DisconnectNode(BoardState& state, int chargeIndex, int node);

// ---- Pick-up (`CheckReconnectToNode`) ---------------------------------------------------------
// The timed board calls this when any movement of a charge lands it on a cell (plain movement end,
// semiconductor step that ends a crossing, conductor turning and final cells), with the charge's new
// cell already set, before the cage button and the win checks. Both charges landing in one frame
// are handled one after the other, in the order their movements end. No effect or sound.

struct PickUp {
  int node = -1;              // the bead picked up, or -1
  int previous = -1;          // blue end: the bead before it (toward the red end), or -1
  bool segmentShown = false;  // the bead now shows the picking end's segment colour
};

// The first released bead on `cell`, in bead order, or -1. Loose beads are never picked up.
int FindNodeToReconnect(const BoardState& state, Cell cell);

// Picks up the first released bead on `cell` into the picking charge's end of the chain and
// recomputes that end's release cells of the bead.
PickUp CheckReconnectToNode(BoardState& state, int chargeIndex, Cell cell);

// Release cells of a bead just picked up by red: from the bead toward its anchor. Writes the red
// cells only.
void SetRedDisconnectCell(BoardState& state, int node);
// The same for blue, from the bead toward `previous`; nothing (and no segment) when there is no
// previous bead. Returns whether a segment is shown.
bool SetBlueDisconnectCell(BoardState& state, int node, int previous);

// ---- Colours (`SetStringColors`) --------------------------------------------------------------
// At the scene start and after a restore: the beads before the bulb bead show their red segment,
// the bulb bead and every bead after it their blue segment; released beads none.

enum class SegmentColor { None, Red, Blue };
std::vector<SegmentColor> StringColors(const BoardState& state);

// ---- Length watch -----------------------------------------------------------------------------
// Beads never move, so only the two end segments change length. The timed board measures the
// distances between the objects' current positions (a charge mid-movement can break the string)
// and classifies them with TensionForLength: the red end every third frame, the blue end every
// frame, while neither won nor lost nor offering to continue.

inline constexpr float VIBRATION_BEGIN_LENGTH = 8.0f;   // longer than this vibrates
inline constexpr float VIBRATION_BREAK_LENGTH = 10.0f;  // longer than this breaks (five cells)

enum class SegmentTension { Slack, Vibrating, Broken };
SegmentTension TensionForLength(float length);

// World distance between two cell centres.
float CellDistance(Cell a, Cell b);

struct EndSegments {
  std::optional<float> red;   // red charge to its anchor
  std::optional<float> blue;  // the last bead to the blue charge
  int blueNode = -1;          // that last bead
};
// The end segments with the charges on their cells, or on the cells given.
EndSegments MeasureEndSegments(const BoardState& state);
EndSegments MeasureEndSegments(const BoardState& state, Cell redCell, Cell blueCell);

// The whole chain from the red charge: segment count and total length (`CheckLengthForFlicker`).
struct ChainMeasure {
  int segments = 0;
  float length = 0;
  bool reachesBlue = false;
};
ChainMeasure MeasureChain(const BoardState& state);
// The filament flickers only for a chain of at most 4 segments shorter than 8.5 units.
bool IsStringShortForFlicker(const ChainMeasure& measure);

// ---- Snapshot (`GameRecorder`) ----------------------------------------------------------------
// Taken at the scene start and at most once per tap before the tap's first change; restored after a
// watched video to continue from the position before the fatal tap.

struct ChainSnapshot {
  Cell red;
  Cell blue;
  std::vector<int> chain;  // connected beads from the red end to the blue end
};
ChainSnapshot RecordGame(const BoardState& state);
// The same into a snapshot kept from before (its storage is reused).
void RecordGame(const BoardState& state, ChainSnapshot& into);
// Puts both charges back on their stored cells (ending any semiconductor passage) and relinks the
// stored chain. A bead outside the stored chain (picked up after the snapshot) becomes released, so
// every bead is again either in the chain or free to be picked up. Volts are not restored.
void RestoreRecordedGame(BoardState& state, const ChainSnapshot& snapshot);

}  // namespace rules
