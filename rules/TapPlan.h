#pragma once
// A tap decided once. The rules turn a battery tap into a plan: for each charge the ordered legs of
// its movement (plain step, bump, conductor legs, half steps through a semiconductor, the moves a
// lone charge forces), and the events on them in time order (bead released, bead picked up,
// collectable taken, cage button, string tension, contact with an insulator, a lone charge's pull
// or push, landing, win, loss). The instant model (ApplyTap, the solver, the level tools) applies
// the plan at once; the timed board plays the same plan with its easing, sounds and effects and
// decides nothing itself.
//
// Things that move with time (two-point insulators, varying lone-charge fields) are functions of
// the level clock: the seconds the board has been playing. A plan made with a clock samples them on
// a fixed grid of that clock, so every caller that asks at the same clock gets the same answer,
// whatever its frame rate. A plan made without a clock (the solver) takes a varying field at its
// start strength and a shuttling insulator as a danger to any charge that comes to rest near its
// track.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "rules/Board.h"
#include "rules/FieldGeometry.h"
#include "rules/Outcome.h"
#include "rules/Tap.h"

namespace rules {

// ---- Timings of the movements, seconds ------------------------------------------------------------
inline constexpr float STEP_TIME = 0.3f;                   // the plain one-cell move, eased
inline constexpr float BUMP_TIME = 0.3f;                   // a refused step: a tilt in place
inline constexpr float TRANSLATOR_LEG_TIME = 0.22f;        // each leg of a translator's travel
inline constexpr float BENDER_LEG_TIME = 0.2f;             // each leg of a bender's travel
inline constexpr float HALF_STEP_TIME = 0.2f;              // one half-cell step inside a semiconductor
inline constexpr float SEIZED_MOVE_TIME = 0.3f;            // the move a lone charge forces, eased
inline constexpr float COLLECTABLE_COLLISION_DIST = 0.8f;  // a charge closer than this takes it
// The grid of the level clock on which moving elements are tested.
inline constexpr float CLOCK_SAMPLE = 1.f / 120.f;

// ---- Clocked elements ---------------------------------------------------------------------------
// Where a two-point insulator is after `clock` seconds of play: it shuttles from its cell to its
// target and back, each leg taking 1 / speed seconds, pausing waitTime at each end.
Point TwoPointInsulatorAt(const BoardState& state, const InsulatorData& insulator, float clock);
// The field strength of a lone charge after `clock` seconds of play.
float LoneChargeStrengthAt(const LoneChargeData& lone, float clock);

// ---- Plans --------------------------------------------------------------------------------------
enum class LegKind {
  Step,      // the plain one-cell move
  Bump,      // a refused step: no displacement
  Conduct,   // a single conductor: one eased move over two cells
  Travel,    // one leg of a translator's or bender's travel
  HalfStep,  // a half-cell step inside a semiconductor
  Seized,    // pulled or pushed by a lone charge
};

struct Leg {
  LegKind kind = LegKind::Step;
  Point from;
  Point to;
  float start = 0;  // seconds after the plan's start
  float duration = 0;
  PushVector push;       // the push that started the movement
  int element = -1;      // Conduct/Travel: the conductor; HalfStep: the semiconductor; Seized: the lone charge
  bool first = false;    // the first leg of its movement
  bool attract = false;  // Seized: pulled onto the lone charge

  float End() const { return start + duration; }
  // Steps, conductor moves and seized moves ease in and out (a smooth step); the others are linear.
  bool Eased() const { return kind == LegKind::Step || kind == LegKind::Conduct || kind == LegKind::Seized; }
  // The eased fraction of the way covered at plan time t (clamped to the leg).
  float Fraction(float t) const {
    if (duration <= 0) return 1;
    const float u = std::clamp((t - start) / duration, 0.f, 1.f);
    return Eased() ? u * u * (3 - 2 * u) : u;
  }
  Point At(float t) const {
    const float f = Fraction(t);
    return Point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
  }
  // The plan time at which the eased fraction reaches f.
  float TimeAtFraction(float f) const;
};

enum class TapEventKind {
  BeadReleased,      // index: bead
  BeadPickedUp,      // index: bead, flag: the bead now shows the picking end's segment
  Collected,         // index: collectable item (CollectablesState::items)
  CageButton,        // the button cage unlocked
  Tension,           // index: 0 the red end segment, 1 the blue end; flag: vibrating
  LoneChargeSeized,  // index: lone charge, flag: pulled
  Turned,            // a conductor travel reached its turning cell `cell`
  Landed,            // a movement ended on `cell`
  BumpEnded,
  Lost,  // `loss`; index: the insulator or lone charge that caused it, else -1
  Won,
};

struct TapEvent {
  float time = 0;
  TapEventKind kind = TapEventKind::Landed;
  int charge = -1;  // RED_CHARGE or BLUE_CHARGE, -1 for the board
  int index = -1;
  bool flag = false;
  Cell cell;
  Loss loss;
  int stage = -1;  // with PlanOptions::keepStages: index in TapPlan::stages of the board after it
};

struct PlanOptions {
  std::optional<float> clock;  // the level clock at the plan's start; none: timeless
  bool hintsMode = false;      // insulators and lone charges leave the charges alone
  bool keepStages = false;     // keep the board after the tap's immediate part and after each event
  bool tension = false;        // report vibration changes of the end segments
};

struct TapPlan {
  TapResult result;
  std::array<std::vector<Leg>, 2> legs;  // RED_CHARGE, BLUE_CHARGE
  std::vector<TapEvent> events;          // time order
  // keepStages: stages[0] is the board right after the tap's immediate part (volt spent, beads
  // released, a semiconductor entered); each event names the stage after it.
  std::vector<BoardState> stages;
  float end = 0;  // when the last leg ends
  // The end segments' tension when the plan starts and when it ends (tension option).
  std::array<bool, 2> vibratingAtStart{};
  std::array<bool, 2> vibratingAtEnd{};
};

// Plans a tap on battery `batteryIndex` and applies it to `state`, which ends as the board after
// the plan (a loss stops the plan: what would have followed it does not happen).
TapPlan PlanTap(BoardState& state, int batteryIndex, const PlanOptions& options);
// The same into a plan kept from an earlier tap (its storage is reused).
void PlanTapInto(BoardState& state, int batteryIndex, const PlanOptions& options, TapPlan& plan);

// What happens to charges at rest at the level clock `clock`: a shuttling insulator reaching one,
// a growing field seizing one, a charge resting on a collectable. Returns a plan starting then when
// anything does (applied to `state`), or none.
std::optional<TapPlan> PlanAtRest(BoardState& state, float clock, const PlanOptions& options);

// The board holds something that moves with the clock: a shuttling insulator, a swinging field.
bool HasClockedElements(const BoardState& state);
// PlanAtRest would find something at this moment; looks only, allocates nothing.
bool AnythingAtRest(const BoardState& state, float clock, const PlanOptions& options);
// The first moment of the clock grid in (from, to] at which PlanAtRest finds something, or none.
// Only what moves with the clock can reach charges at rest, unless the board has just been set
// (`justSet`: the level starts, a continue puts the charges back), when a charge may stand on a
// collectable or inside a field. Allocates nothing.
std::optional<float> FirstMomentAtRest(const BoardState& state, float from, float to, bool justSet,
                                       const PlanOptions& options);

// The end segments' tension of a board at rest (red end, blue end): longer than the vibration
// length.
std::array<bool, 2> RestingTension(const BoardState& state);

}  // namespace rules
