#pragma once
// Insulators: they end the level when a charge touches them. They act only through distances
// between world positions, never block a cell, and the push rule does not consult them.
#include <span>

#include "rules/Board.h"
#include "rules/ElementHooks.h"
#include "rules/FieldGeometry.h"

namespace rules {

inline constexpr float INSULATOR_COLLISION_DIST = 1.96f;  // closer than this touches
inline constexpr float INSULATOR_ANGRY_DIST = 4.0f;       // closer than this (not touching) angers
inline constexpr float INSULATOR_CALM_SLACK = 0.3f;       // an angry one stays angry this much further

// One mood and contact check of an insulator (`CheckDistanceWithCharges`), given its mood and the
// distances to the charges in the board's order (red first). A touch ends the check at once; in
// hint mode nothing touches, and a charge that close only keeps an angry insulator angry.
struct InsulatorCheck {
  int touched = -1;         // index in `distances` of the charge that touched, or -1
  bool turnsAngry = false;  // it was calm and a charge came inside the angry band
  int counted = 0;          // charges near enough to keep it angry (up to the touch, if any)
};
InsulatorCheck CheckInsulatorDistances(bool angry, std::span<const float> distances, bool hintsMode);

// For a solver: the first insulator (list order) that a charge's straight movement from `from` to
// `to` meets, or -1. A static insulator is met when the path comes closer than
// INSULATOR_COLLISION_DIST to it; a two-point insulator when `to` lies that close to its shuttle
// path, since it shuttles forever and reaches a charge resting there sooner or later. A two-point
// insulator crossing the path during the movement itself depends on timing and is not modelled.
int FindInsulatorTouching(const BoardState& state, Cell from, Cell to);

}  // namespace rules
