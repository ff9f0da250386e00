#pragma once
// Collectables and stars: who takes which kind, and what a charge takes where it passes.
//
// The timed board tests closeness of pictures every few frames (a charge within 0.8 units of a
// collectable, which only happens on the collectable's own cell); the solver and the tests use the
// cells a charge stands on or crosses. Both choose the taker with CollectableTaker.
#include <array>
#include <span>

#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {

constexpr bool IsStar(int code) { return code >= COLLECTABLE_RED_STAR && code <= COLLECTABLE_GOLD_STAR; }
constexpr bool IsPhotograph(int code) { return code >= COLLECTABLE_PHOTO_FIRST && code <= COLLECTABLE_PHOTO_LAST; }
// The photograph's number 1..10 (the photographs screen's numbering), or 0 for other kinds.
constexpr int PhotographNumber(int code) { return IsPhotograph(code) ? code - (COLLECTABLE_PHOTO_FIRST - 1) : 0; }
// Kinds whose taking is recorded in the progress store and that do not come back in a later play.
constexpr bool IsRememberedReward(int code) {
  return code == COLLECTABLE_SPIN_TOKEN || code == COLLECTABLE_VOLTS || IsPhotograph(code);
}

// Which charge takes a collectable of kind `code`, given the colour of each charge (index order:
// red end first) and which of them are close to it; -1 when none does. Red and blue stars go only
// to the charge of their colour (the first such close charge); every kind from 3 up goes to any
// close charge, the later one when both are close; codes below 1 are never taken.
int CollectableTaker(int code, const std::array<int, 2>& chargeColors, const std::array<bool, 2>& close);

// A charge stands on `cell`: it takes every collectable there that it may take. Returns how many
// stars it took (added to starsCollected as well).
int CollectAt(BoardState& state, int chargeIndex, Cell cell);
// The same for every cell of a path, in order (the cells a movement crosses, its end included).
int CollectAlong(BoardState& state, int chargeIndex, std::span<const Cell> path);

// Marks the collectable with this id as taken (the timed board's pick-up, or a reward removed
// because an earlier play took it); a star counts in starsCollected. False when the id is unknown
// or the collectable was taken already.
bool MarkCollectableTaken(BoardState& state, int id);

}  // namespace rules
