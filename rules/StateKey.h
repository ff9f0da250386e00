#pragma once
// A compact key of everything a battery tap can change on the board, so that two positions with
// equal keys play the same from then on. The solver deduplicates positions by it.
//
// What goes in: the charges' cells, the red end's first bead, each charge's passage through a
// semiconductor, every bead's anchor and release cells, the volts of every battery, and the dynamic
// state of each element family (AppendKey overloads below). What stays out: anything fixed for the
// whole level (cells of beads and elements, battery places and colours, charge colours) and the
// charges' push vectors outside a semiconductor, which every push writes before anything reads it.
//
// The key is bytes, not text: small numbers and cells take one byte, others an escape and more.
#include <string>
#include <string_view>

#include "rules/Board.h"

namespace rules {

// Appends the key of the whole board.
void AppendKey(const BoardState& state, std::string& out);
std::string StateKey(const BoardState& state);

// The other way: sets everything a key holds on `state`, a board of the same level (its start, say),
// so that it plays on as the position the key was made from. A charge's push vector outside a
// semiconductor is not in the key and keeps its value. False when the key does not fit the board.
bool RestoreFromKey(std::string_view key, BoardState& state);
// The same for a key at the start of `key`: the bytes it took, or 0 when it does not fit.
std::size_t RestoreFromKeyStart(std::string_view key, BoardState& state);

// The same key without the batteries' volts: two positions with equal movable keys differ at most
// in volts spent.
void AppendMovableKey(const BoardState& state, std::string& out);
// The volts part alone (one value per battery, place order).
void AppendVoltsKey(const BoardState& state, std::string& out);

// One part per element family. A family whose elements never change during play appends nothing.
void AppendKey(const ConductorsState& conductors, std::string& out);
void AppendKey(const SemiconductorsState& semiconductors, std::string& out);
void AppendKey(const InsulatorsState& insulators, std::string& out);
void AppendKey(const LoneChargesState& loneCharges, std::string& out);
void AppendKey(const CollectablesState& collectables, std::string& out);
void AppendKey(const BlockersState& blockers, std::string& out);

}  // namespace rules
