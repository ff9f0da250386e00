#pragma once
// Lone charges: fixed charges with a circular field. A charge of the other colour that comes inside
// the field is pulled onto the lone charge's cell and dies there; one of the same colour is pushed
// one cell further away. A battery push onto a lone charge of the charge's own colour is refused
// (IsLoneChargePresent, ElementHooks.h).
#include <optional>
#include <vector>

#include "rules/Board.h"
#include "rules/ElementHooks.h"
#include "rules/FieldGeometry.h"
#include "rules/Outcome.h"

namespace rules {

inline constexpr float CHARGE_MAIN_RADIUS = 0.75f;     // added to the field's reach
inline constexpr float LONE_CHARGE_KILL_DIST = 0.2f;   // a charge this close to it dies
inline constexpr float LONE_CHARGE_SWING_RATE = 0.1f;  // strength change per second of a varying field

// The field reaches every point closer than this to the lone charge: the strength counts cells.
float LoneChargeReach(float fieldStrength);

// The strength of a varying field after `pingPong` (its running parameter, growing by
// LONE_CHARGE_SWING_RATE a second): from `start` to `target` and back, over and over. A target
// below the start swings the same way downwards.
float VaryingFieldStrength(float start, float target, float pingPong);

enum class LoneChargeEffect { Attract, Repel };

struct LoneChargeMove {
  LoneChargeEffect effect = LoneChargeEffect::Repel;
  std::optional<Cell> cell;  // where the charge is sent; none: repelled with nowhere to go
};

// What `lone` does to a charge of `chargeColor` inside its field (`CheckPushPullCharge`).
// `target` is the cell the charge is moving to, or the one it stands on; `current` the cell it
// stands on (during a movement, the cell it is leaving). The other colour is pulled onto the lone
// charge's cell. The same colour is sent one step further from the lone charge than `target`
// (diagonally when it is off both its row and column); when that leaves the grid it is nudged
// along the edge from `current` instead, toward the higher column or row, or the lower one at the
// last column or row.
LoneChargeMove DecideLoneChargeMove(const BoardState& state, const LoneChargeData& lone, int chargeColor, Cell target,
                                    Cell current);

// For a solver: what the lone charges make of one charge's straight movement from `from` to `to`
// (from == to for a charge at rest), as the timed board plays it out. The first field the path
// enters seizes the charge: a pull sends it onto the lone charge (a LONE_CHARGE loss), a push
// replaces the movement by one to the repelled cell, after which the charge may be pushed again
// from there. Varying fields are taken at their start strength.
struct LoneChargeRun {
  std::vector<Cell> landings;  // the cells its movements end on, in order (empty: it never moved)
  std::optional<Loss> loss;
};
LoneChargeRun TraceLoneCharges(const BoardState& state, int chargeIndex, Cell from, Cell to);

}  // namespace rules
