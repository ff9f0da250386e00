#include "rules/TapPlan.h"

// Sections:
//   [easing]     legs and their eased fractions
//   [clocked]    shuttling insulators and varying fields as functions of the level clock
//   [planner]    the tap's immediate part, then the movements played forward in time: actions at
//                leg ends, and the first thing that happens on the way between two of them
//   [entry]      PlanTap, PlanAtRest, RestingTension

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "rules/BatteryRules.h"
#include "rules/BlockerRules.h"
#include "rules/CollectableRules.h"
#include "rules/ConductorRules.h"
#include "rules/ElementHooks.h"
#include "rules/InsulatorRules.h"
#include "rules/LoneChargeRules.h"
#include "rules/PushRule.h"
#include "rules/SemiconductorRules.h"
#include "rules/StringRules.h"

namespace rules {

// ---- [easing] -----------------------------------------------------------------------------------

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kEps = 1e-5f;

// The u in [0, 1] whose smooth step is e.
float InverseSmooth(float e) {
  e = std::clamp(e, 0.f, 1.f);
  return 0.5f - std::sin(std::asin(1 - 2 * e) / 3);
}

Point Lerp(Point a, Point b, float f) { return Point{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

}  // namespace

float Leg::TimeAtFraction(float f) const {
  const float u = Eased() ? InverseSmooth(f) : std::clamp(f, 0.f, 1.f);
  return start + u * duration;
}

// ---- [clocked] ----------------------------------------------------------------------------------

Point TwoPointInsulatorAt(const BoardState& state, const InsulatorData& insulator, float clock) {
  const Point a = CellCentre(state, insulator.cell);
  if (insulator.type != InsulatorType::TWO_POINT || insulator.speed <= 0) return a;
  const Point b = CellCentre(state, insulator.target);
  const float legTime = 1.f / insulator.speed;
  const float cycle = legTime + std::max(0.f, insulator.waitTime);
  const float p = std::fmod(std::max(0.f, clock), 2 * cycle);
  const bool forward = p < cycle;
  const float q = forward ? p : p - cycle;
  const Point from = forward ? a : b, to = forward ? b : a;
  return q < legTime ? Lerp(from, to, q / legTime) : to;
}

float LoneChargeStrengthAt(const LoneChargeData& lone, float clock) {
  if (lone.type != LoneChargeType::STATIC_VARYING_FIELD) return lone.fieldStrength;
  return VaryingFieldStrength(lone.fieldStrengthStart, lone.fieldStrengthTarget, LONE_CHARGE_SWING_RATE * clock);
}

// ---- [planner] ----------------------------------------------------------------------------------

namespace {

enum class ActionKind { LegEnd, Turn, Land, HalfStepEnd, BumpEnd };

struct Action {
  float time = 0;
  int charge = 0;
  int seq = 0;
  ActionKind kind = ActionKind::LegEnd;
  Cell cell;             // Turn: the turning cell; Land / HalfStepEnd with landing: where it lands
  Cell exitCell;         // Turn: the release is looked for toward this cell
  bool landing = false;  // HalfStepEnd: the step ends the crossing
};

// The first thing found on the way, in the board's order for one moment: the string, the
// insulators, the lone charges, the collectables, the tension.
enum class FoundKind { Break = 0, Insulator = 1, LoneKill = 2, LoneSeize = 3, Collect = 4, Tension = 5 };

struct Found {
  float time = kNever;
  FoundKind kind = FoundKind::Tension;
  int charge = -1;
  int index = -1;
  bool flag = false;
  Loss loss;
  bool Better(float t, FoundKind k, int c) const {
    if (t < time - kEps) return true;
    if (t > time + kEps) return false;
    if (static_cast<int>(k) != static_cast<int>(kind)) return static_cast<int>(k) < static_cast<int>(kind);
    return c < charge;
  }
};

int ColourCode(const BoardState& state, int charge) {
  return state.charges[static_cast<std::size_t>(charge)].color == COLOR_RED ? 1 : 2;
}

// Where a charge at rest stands: its cell, or its place on the way through a semiconductor.
Point RestingPoint(const BoardState& state, int charge) {
  const ChargeState& c = state.charges[static_cast<std::size_t>(charge)];
  const Point entry = CellCentre(state, c.cell);
  if (!c.inSemiconduction || c.deltasToCover == 0) return entry;
  const Point exit = CellCentre(state, c.semiconductionTarget);
  return Lerp(entry, exit, static_cast<float>(c.deltasCovered) / static_cast<float>(c.deltasToCover));
}

class Planner {
public:
  Planner(BoardState& state, const PlanOptions& options, TapPlan& plan)
      : m_state(state), m_options(options), m_plan(plan) {
    m_actions.clear();
    for (int i : {RED_CHARGE, BLUE_CHARGE}) {
      m_start[static_cast<std::size_t>(i)] = m_cursor[static_cast<std::size_t>(i)] = RestingPoint(state, i);
      m_headingTo[static_cast<std::size_t>(i)] = state.charges[static_cast<std::size_t>(i)].cell;
    }
    if (options.tension) m_vibrating = RestingTension(state);
    m_plan.vibratingAtStart = m_vibrating;
  }

  // ---- the tap's immediate part ----

  void Tap(const BatteryState& tapped) {
    TapResult& result = m_plan.result;
    for (int index : {RED_CHARGE, BLUE_CHARGE}) {
      const std::size_t slot = static_cast<std::size_t>(index);
      ChargeMove& move = result.charges[slot];
      ChargeState& charge = m_state.charges[slot];
      move.from = move.to = charge.cell;
      move.decision = DecidePush(m_state, index, tapped);
      const PushDecision& decision = move.decision;
      if (!decision.acts) continue;
      SetChargePushDirection(m_state, index, tapped.dir, decision.push);

      if (decision.semiconducting) {
        move.kind = ChargeMoveKind::SemiconductorStep;
        HalfStep(index, false);
        continue;
      }
      if (decision.refusal != PushRefusal::None) {
        move.kind = ChargeMoveKind::Bumped;
        Bump(index);
        continue;
      }
      m_released = false;
      const int node = FindNodeToDisconnect(m_state, index, decision.target);
      if (node >= 0) {
        m_released = true;
        RecordGame();  // before the relink: the snapshot holds the chain as it was
        Release(index, node, 0);
        move.releasedNode = node;
      }
      const ConductorPassage passage = DecideConductorMove(m_state, index, decision.target);
      if (passage.Taken()) {
        move.kind = ChargeMoveKind::TakenByElement;
        if (!passage.Moves()) Bump(index);
        else Conduct(index, passage);
        continue;
      }
      const SemiconductorEntry entry = DecideSemiconductorEntry(m_state, index, decision.target, tapped.dir);
      if (entry.Taken()) {
        move.kind = ChargeMoveKind::TakenByElement;
        if (entry.enters) {
          RecordGameBeforeElementMove();
          EnterSemiconductor(m_state, index, entry);
          HalfStep(index, true, entry.semiconductor);
        }
        continue;
      }
      if (charge.inSemiconduction) {
        move.kind = ChargeMoveKind::TakenByElement;
        continue;
      }
      if (!m_released) RecordGame();
      move.kind = ChargeMoveKind::Stepped;
      AddLeg(index, LegKind::Step, CellCentre(m_state, decision.target), 0, STEP_TIME, true);
      m_headingTo[slot] = decision.target;
      Schedule(index, ActionKind::Land, STEP_TIME, decision.target);
    }
    Stage();
  }

  // ---- forward in time ----

  void Run() {
    float t = 0;
    constexpr int kMaxSteps = 4096;  // every step takes an action or settles a finding
    for (int guard = 0; guard < kMaxSteps && !m_finished; ++guard) {
      const int next = NextAction();
      const float until = next >= 0 ? m_actions[static_cast<std::size_t>(next)].time : t;
      const Found found = FindOnTheWay(t, until);
      // A charge at rest met nothing where it stopped: it meets nothing more until it moves.
      if (found.time > t + kEps)
        for (int c : {RED_CHARGE, BLUE_CHARGE})
          if (!CoveringLeg(c, t, until)) m_fresh[static_cast<std::size_t>(c)] = false;
      if (found.time <= until + kEps && found.time < kNever) {
        t = std::max(t, found.time);
        Settle(found, t);
        continue;
      }
      if (next < 0) break;
      Action action = m_actions[static_cast<std::size_t>(next)];
      m_actions.erase(m_actions.begin() + next);
      t = std::max(t, action.time);
      Take(action, t);
    }
    float end = 0;
    for (const auto& legs : m_plan.legs)
      for (const Leg& leg : legs) end = std::max(end, leg.End());
    m_plan.end = end;
    m_plan.vibratingAtEnd = m_options.tension ? RestingTension(m_state) : std::array<bool, 2>{};
    for (int index : {RED_CHARGE, BLUE_CHARGE}) {
      ChargeMove& move = m_plan.result.charges[static_cast<std::size_t>(index)];
      move.to = m_state.charges[static_cast<std::size_t>(index)].cell;
    }
  }

  // Something happens to the charges at rest at this moment.
  bool SomethingAtRest() {
    m_fresh = {true, true};
    return FindOnTheWay(0, 0).time <= kEps;
  }

  // At rest: the state as it stands, one moment of the clock.
  bool AtRest() {
    Stage();
    m_fresh = {true, true};
    const Found found = FindOnTheWay(0, 0);
    if (found.time > kEps) return false;
    Settle(found, 0);
    Run();
    return true;
  }

private:
  // ---- building ----

  void AddLeg(int charge, LegKind kind, Point to, float start, float duration, bool first, int element = -1,
              bool attract = false) {
    const std::size_t slot = static_cast<std::size_t>(charge);
    Leg leg;
    leg.kind = kind;
    leg.from = m_cursor[slot];
    leg.to = to;
    leg.start = start;
    leg.duration = duration;
    leg.push = m_state.charges[slot].pushDir;
    leg.element = element;
    leg.first = first;
    leg.attract = attract;
    m_plan.legs[slot].push_back(leg);
    m_cursor[slot] = to;  // the next leg of the movement starts where this one ends
  }

  void Schedule(int charge, ActionKind kind, float time, Cell cell = {}, Cell exitCell = {}, bool landing = false) {
    Action a;
    a.time = time;
    a.charge = charge;
    a.seq = m_seq++;
    a.kind = kind;
    a.cell = cell;
    a.exitCell = exitCell;
    a.landing = landing;
    m_actions.push_back(a);
  }

  void Bump(int charge) {
    AddLeg(charge, LegKind::Bump, m_cursor[static_cast<std::size_t>(charge)], 0, BUMP_TIME, true);
    Schedule(charge, ActionKind::BumpEnd, BUMP_TIME);
  }

  // One half step inside a semiconductor: the entering one, or a later tap's.
  void HalfStep(int charge, bool entering, int semiconductor = -1) {
    const std::size_t slot = static_cast<std::size_t>(charge);
    ChargeState& c = m_state.charges[slot];
    const Cell entryCell = c.cell;
    const Cell exitCell = c.semiconductionTarget;
    const int total = c.deltasToCover;
    Crossing crossing = Crossing::Inside;
    if (entering) {
      if (c.deltasCovered == 0) crossing = Crossing::BackOut;
      else if (c.deltasCovered == total) crossing = Crossing::Through;
    } else {
      if (!c.inSemiconduction) return;
      crossing = StepInSemiconductor(m_state, charge);
    }
    const int covered = crossing == Crossing::Through ? total : crossing == Crossing::BackOut ? 0 : c.deltasCovered;
    const float f = total != 0 ? static_cast<float>(covered) / static_cast<float>(total) : 0.f;
    const Point to = Lerp(CellCentre(m_state, entryCell), CellCentre(m_state, exitCell), f);
    if (semiconductor < 0) {
      // The semiconductor lies one cell from the entry cell toward the exit.
      const Cell inside{entryCell.row + GetSign(exitCell.row - entryCell.row),
                        entryCell.col + GetSign(exitCell.col - entryCell.col)};
      semiconductor = FindSemiconductor(m_state, inside);
    }
    AddLeg(charge, LegKind::HalfStep, to, 0, HALF_STEP_TIME, entering, semiconductor);
    const bool lands = crossing != Crossing::Inside;
    m_headingTo[slot] = lands ? m_state.charges[slot].cell : entryCell;
    Schedule(charge, ActionKind::HalfStepEnd, HALF_STEP_TIME, m_state.charges[slot].cell, {}, lands);
  }

  void Conduct(int charge, const ConductorPassage& passage) {
    const std::size_t slot = static_cast<std::size_t>(charge);
    RecordGameBeforeElementMove();
    m_headingTo[slot] = passage.landing;
    if (passage.type == ConductorType::SINGLE) {
      AddLeg(charge, LegKind::Conduct, CellCentre(m_state, passage.landing), 0, STEP_TIME, true, passage.conductor);
      Schedule(charge, ActionKind::Land, STEP_TIME, passage.landing);
      return;
    }
    const float legTime = passage.type == ConductorType::TRANSLATOR ? TRANSLATOR_LEG_TIME : BENDER_LEG_TIME;
    const Cell exitCell = TurnExitCell(passage);
    if (passage.type == ConductorType::TRANSLATOR) {
      // Before the travel starts, from the charge's own cell.
      PickUpAt(charge, m_state.charges[slot].cell, 0);
      ReleaseToward(charge, exitCell, 0);
    }
    // Translator: conductor, target (turning at the conductor); bender: conductor, bend, target
    // (turning at the bend).
    const int turnAfter = passage.type == ConductorType::TRANSLATOR ? 0 : 1;
    float start = 0;
    for (int i = 0; i < passage.pathLength; ++i) {
      const Cell cell = passage.path[static_cast<std::size_t>(i)];
      AddLeg(charge, LegKind::Travel, CellCentre(m_state, cell), start, legTime, i == 0, passage.conductor);
      start += legTime;
      if (i == turnAfter) Schedule(charge, ActionKind::Turn, start, passage.turn, exitCell);
      else if (i + 1 == passage.pathLength) Schedule(charge, ActionKind::Land, start, passage.landing);
      else Schedule(charge, ActionKind::LegEnd, start);
    }
  }

  // ---- the string ----

  void RecordGame() {
    if (m_recorded || IsAnyChargeSemiConducting(m_state)) return;
    rules::RecordGame(m_state, m_plan.result.snapshot);
    m_plan.result.snapshotTaken = true;
    m_recorded = true;
  }

  // A conductor or a semiconductor is about to move a charge: the snapshot as the plain step takes
  // it, unless a bead was released for this step (the release took it).
  void RecordGameBeforeElementMove() {
    if (m_released) return;
    RecordGame();
  }

  void Release(int charge, int node, float time) {
    DisconnectNode(m_state, charge, node);
    TapEvent e;
    e.time = time;
    e.kind = TapEventKind::BeadReleased;
    e.charge = charge;
    e.index = node;
    Emit(e);
  }

  void ReleaseToward(int charge, Cell to, float time) {
    const int node = FindNodeToDisconnect(m_state, charge, to);
    if (node >= 0) Release(charge, node, time);
  }

  PickUp PickUpAt(int charge, Cell cell, float time) {
    const PickUp p = CheckReconnectToNode(m_state, charge, cell);
    if (p.node >= 0) {
      TapEvent e;
      e.time = time;
      e.kind = TapEventKind::BeadPickedUp;
      e.charge = charge;
      e.index = p.node;
      e.flag = p.segmentShown;
      Emit(e);
    }
    return p;
  }

  // ---- actions at the ends of legs ----

  int NextAction() const {
    int best = -1;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
      const Action& a = m_actions[i];
      if (best < 0) {
        best = static_cast<int>(i);
        continue;
      }
      const Action& b = m_actions[static_cast<std::size_t>(best)];
      if (a.time < b.time - kEps || (std::fabs(a.time - b.time) <= kEps && a.seq < b.seq)) best = static_cast<int>(i);
    }
    return best;
  }

  bool Moving(int charge) const {
    for (const Action& a : m_actions)
      if (a.charge == charge) return true;
    return false;
  }

  void Take(const Action& a, float t) {
    const std::size_t slot = static_cast<std::size_t>(a.charge);
    m_fresh[slot] = true;  // a leg ended: where it stops is looked at
    switch (a.kind) {
      case ActionKind::LegEnd:
        return;
      case ActionKind::Turn: {
        m_state.charges[slot].cell = a.cell;
        TapEvent e;
        e.time = t;
        e.kind = TapEventKind::Turned;
        e.charge = a.charge;
        e.cell = a.cell;
        Emit(e);
        PickUpAt(a.charge, a.cell, t);
        ReleaseToward(a.charge, a.exitCell, t);
        return;
      }
      case ActionKind::HalfStepEnd:
        // A half step that does not end the crossing runs no checks.
        if (!a.landing) return;
        Land(a.charge, a.cell, t);
        return;
      case ActionKind::Land:
        m_state.charges[slot].cell = a.cell;
        Land(a.charge, a.cell, t);
        return;
      case ActionKind::BumpEnd: {
        m_pushPull[slot] = false;
        TapEvent e;
        e.time = t;
        e.kind = TapEventKind::BumpEnded;
        e.charge = a.charge;
        Emit(e);
        // When the other charge landed while this one bumped, its win test was skipped: run it now.
        WinTest(a.charge, t);
        return;
      }
    }
  }

  void Land(int charge, Cell cell, float t) {
    const std::size_t slot = static_cast<std::size_t>(charge);
    ChargeMove& move = m_plan.result.charges[slot];
    move.landed = true;
    m_headingTo[slot] = cell;
    m_pushPull[slot] = false;
    m_inert[slot] = 0;
    move.pickUp = PickUpAt(charge, cell, t);
    if (PressCageButton(m_state, charge)) {
      TapEvent e;
      e.time = t;
      e.kind = TapEventKind::CageButton;
      e.charge = charge;
      e.cell = cell;
      Emit(e);
    }
    TapEvent e;
    e.time = t;
    e.kind = TapEventKind::Landed;
    e.charge = charge;
    e.cell = cell;
    Emit(e);
    // Without a clock a shuttling insulator reaches, sooner or later, a charge resting near its track.
    if (!m_options.clock && !m_options.hintsMode) {
      const Point at = CellCentre(m_state, cell);
      const auto& list = m_state.elements.insulators.list;
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].type != InsulatorType::TWO_POINT) continue;
        if (EntryAlongPath(CellCentre(m_state, list[i].cell), CellCentre(m_state, list[i].target), at,
                           INSULATOR_COLLISION_DIST)) {
          Lose(Loss{ColourCode(m_state, charge), ScoreBoard_Enemy::INSULATOR, -1}, static_cast<int>(i), charge, t);
          return;
        }
      }
    }
    WinTest(charge, t);
  }

  void WinTest(int charge, float t) {
    if (m_finished) return;
    if (Moving(1 - charge)) return;  // the last movement of the tap runs the test
    if (!CheckGameWon(m_state)) return;
    m_plan.result.won = true;
    TapEvent e;
    e.time = t;
    e.kind = TapEventKind::Won;
    e.charge = charge;
    Emit(e);
    m_finished = true;
    m_actions.clear();
  }

  void Lose(const Loss& loss, int cause, int charge, float t) {
    m_plan.result.loss = loss;
    TapEvent e;
    e.time = t;
    e.kind = TapEventKind::Lost;
    e.charge = charge;
    e.index = cause;
    e.loss = loss;
    Emit(e);
    m_finished = true;
    // What the movements would have done next does not happen; the legs under way run out on screen.
    if (t > kEps)
      for (auto& legs : m_plan.legs) std::erase_if(legs, [t](const Leg& leg) { return leg.start >= t - kEps; });
    m_actions.clear();
  }

  // ---- what happens on the way ----

  // Where a charge is at plan time t: on the leg under way, else where its last leg ended.
  Point PointAt(int charge, float t) const {
    const std::size_t slot = static_cast<std::size_t>(charge);
    Point at = m_start[slot];
    for (const Leg& leg : m_plan.legs[slot]) {
      if (leg.start <= t + kEps && t <= leg.End() + kEps) return leg.At(t);
      if (leg.End() <= t) at = leg.to;
    }
    return at;
  }

  // The leg that covers the whole interval [t0, t1], t0 < t1, or null (the charge is at rest).
  const Leg* CoveringLeg(int charge, float t0, float t1) const {
    if (t1 - t0 <= kEps) return nullptr;
    for (const Leg& leg : m_plan.legs[static_cast<std::size_t>(charge)])
      if (leg.start <= t0 + kEps && leg.End() >= t1 - kEps) return &leg;
    return nullptr;
  }

  // A charge's way over [t0, t1]: where it stands at both ends and the leg that covers it, if any.
  // Everything met on the way is measured against the same way.
  struct Way {
    int charge = 0;
    float t0 = 0;
    float t1 = 0;
    Point from;
    Point to;
    const Leg* leg = nullptr;
  };

  Way WayOf(int charge, float t0, float t1) const {
    return Way{charge, t0, t1, PointAt(charge, t0), PointAt(charge, t1), CoveringLeg(charge, t0, t1)};
  }

  // The first moment of the way at which the charge comes closer than `radius` to `p`.
  static float Entry(const Way& way, Point p, float radius) {
    const std::optional<float> g = EntryAlongPath(way.from, way.to, p, radius);
    if (!g) return kNever;
    if (!way.leg || *g <= 0) return way.t0;
    const float f0 = way.leg->Fraction(way.t0), f1 = way.leg->Fraction(way.t1);
    return std::clamp(way.leg->TimeAtFraction(f0 + *g * (f1 - f0)), way.t0, way.t1);
  }

  // The first moment of the way at which the charge is further than `length` from the fixed
  // point: the distance along a straight leg is largest at one of its ends.
  float Exceeds(const Way& way, Point p, float length) const {
    if (FartherThan(way.from, p, length)) return way.t0;
    if (!FartherThan(way.to, p, length)) return kNever;
    float lo = way.t0, hi = way.t1;
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
      const float mid = 0.5f * (lo + hi);
      if (FartherThan(PointAt(way.charge, mid), p, length)) hi = mid;
      else lo = mid;
    }
    return hi;
  }

  // The moments of the clock grid in [t0, t1] (plan time), or of the plan's own grid without a clock.
  template <class F>
  void OnGrid(float t0, float t1, F&& visit) const {
    const float origin = m_options.clock.value_or(0.f);
    const float first = std::ceil((origin + t0) / CLOCK_SAMPLE - 1e-3f) * CLOCK_SAMPLE - origin;
    for (float g = first; g <= t1 + kEps; g += CLOCK_SAMPLE)
      if (visit(std::max(g, t0))) return;
  }

  Found FindOnTheWay(float t0, float t1) const {
    Found found;
    const BoardState& s = m_state;
    const bool fields = !m_options.hintsMode;
    const std::array<int, 2> colors{s.charges[0].color, s.charges[1].color};

    const std::array<Way, 2> ways{WayOf(RED_CHARGE, t0, t1), WayOf(BLUE_CHARGE, t0, t1)};

    // The string: each end segment against its fixed bead; the two charges tied straight together
    // both move, so that segment is followed on the clock grid.
    const int blueNode = LastNode(s);
    const int redAnchor = s.charges[RED_CHARGE].anchor;
    if (redAnchor >= 0) {
      const float t = Exceeds(ways[RED_CHARGE], CellCentre(s, s.nodes[static_cast<std::size_t>(redAnchor)].cell),
                              VIBRATION_BREAK_LENGTH);
      if (found.Better(t, FoundKind::Break, RED_CHARGE))
        found = Found{t, FoundKind::Break, RED_CHARGE, -1, false, Loss{1, ScoreBoard_Enemy::STRING, -1}};
    } else if (redAnchor == ANCHOR_BLUE_CHARGE) {
      OnGrid(t0, t1, [&](float g) {
        if (!FartherThan(PointAt(RED_CHARGE, g), PointAt(BLUE_CHARGE, g), VIBRATION_BREAK_LENGTH)) return false;
        if (found.Better(g, FoundKind::Break, RED_CHARGE))
          found = Found{g, FoundKind::Break, RED_CHARGE, -1, false, Loss{1, ScoreBoard_Enemy::STRING, -1}};
        return true;
      });
    }
    if (blueNode >= 0) {
      const float t = Exceeds(ways[BLUE_CHARGE], CellCentre(s, s.nodes[static_cast<std::size_t>(blueNode)].cell),
                              VIBRATION_BREAK_LENGTH);
      if (found.Better(t, FoundKind::Break, BLUE_CHARGE))
        found = Found{t, FoundKind::Break, BLUE_CHARGE, -1, false, Loss{2, ScoreBoard_Enemy::STRING, blueNode}};
    }

    for (int c : {RED_CHARGE, BLUE_CHARGE}) {
      const std::size_t slot = static_cast<std::size_t>(c);
      // What does not move with the clock can only be met on the way, or where a movement stops.
      const Way& way = ways[slot];
      const bool exact = m_fresh[slot] || way.leg != nullptr;
      if (fields) {
        const auto& insulators = s.elements.insulators.list;
        for (std::size_t i = 0; i < insulators.size(); ++i) {
          const InsulatorData& ins = insulators[i];
          if (ins.type == InsulatorType::STATIC) {
            if (!exact) continue;
            const float t = Entry(way, CellCentre(s, ins.cell), INSULATOR_COLLISION_DIST);
            if (found.Better(t, FoundKind::Insulator, c))
              found = Found{t,     FoundKind::Insulator,
                            c,     static_cast<int>(i),
                            false, Loss{ColourCode(s, c), ScoreBoard_Enemy::INSULATOR, -1}};
          } else if (m_options.clock) {
            const float origin = *m_options.clock;
            OnGrid(t0, t1, [&](float g) {
              if (!CloserThan(PointAt(c, g), TwoPointInsulatorAt(s, ins, origin + g), INSULATOR_COLLISION_DIST))
                return false;
              if (found.Better(g, FoundKind::Insulator, c))
                found = Found{g,     FoundKind::Insulator,
                              c,     static_cast<int>(i),
                              false, Loss{ColourCode(s, c), ScoreBoard_Enemy::INSULATOR, -1}};
              return true;
            });
          }
        }
        const auto& lones = s.elements.loneCharges.list;
        for (std::size_t i = 0; i < lones.size(); ++i) {
          const LoneChargeData& lone = lones[i];
          const Point at = CellCentre(s, lone.cell);
          const float kill = exact ? Entry(way, at, LONE_CHARGE_KILL_DIST) : kNever;
          if (found.Better(kill, FoundKind::LoneKill, c))
            found = Found{kill,  FoundKind::LoneKill,
                          c,     static_cast<int>(i),
                          false, Loss{ColourCode(s, c), ScoreBoard_Enemy::LONE_CHARGE, -1}};
          if (m_pushPull[slot] || (m_inert[slot] >> (i % 32)) & 1u) continue;
          if (lone.type == LoneChargeType::STATIC_VARYING_FIELD && m_options.clock) {
            const float origin = *m_options.clock;
            OnGrid(t0, t1, [&](float g) {
              if (!CloserThan(PointAt(c, g), at, LoneChargeReach(LoneChargeStrengthAt(lone, origin + g)))) return false;
              if (found.Better(g, FoundKind::LoneSeize, c))
                found = Found{g, FoundKind::LoneSeize, c, static_cast<int>(i), false, {}};
              return true;
            });
          } else if (exact) {
            const float strength = lone.type == LoneChargeType::STATIC ? lone.fieldStrength : lone.fieldStrengthStart;
            const float t = Entry(way, at, LoneChargeReach(strength));
            if (found.Better(t, FoundKind::LoneSeize, c))
              found = Found{t, FoundKind::LoneSeize, c, static_cast<int>(i), false, {}};
          }
        }
      }
      const auto& items = s.elements.collectables.items;
      for (std::size_t i = 0; i < items.size() && exact; ++i) {
        const CollectableItem& item = items[i];
        if (item.picked) continue;
        std::array<bool, 2> close{false, false};
        close[slot] = true;
        if (CollectableTaker(item.color, colors, close) != c) continue;
        const float t = Entry(way, CellCentre(s, item.cell), COLLECTABLE_COLLISION_DIST);
        if (found.Better(t, FoundKind::Collect, c))
          found = Found{t, FoundKind::Collect, c, static_cast<int>(i), false, {}};
      }
    }

    if (m_options.tension) {
      // Only how the segments look: followed on the clock grid.
      OnGrid(t0, t1, [&](float g) {
        const std::array<bool, 2> now = TensionAt(g);
        for (int end : {0, 1}) {
          if (now[static_cast<std::size_t>(end)] == m_vibrating[static_cast<std::size_t>(end)]) continue;
          if (found.Better(g, FoundKind::Tension, end))
            found = Found{g, FoundKind::Tension, end, end, now[static_cast<std::size_t>(end)], {}};
          return true;
        }
        return false;
      });
    }
    return found;
  }

  std::array<bool, 2> TensionAt(float t) const {
    const BoardState& s = m_state;
    std::array<bool, 2> out{};
    const int redAnchor = s.charges[RED_CHARGE].anchor;
    const Point red = PointAt(RED_CHARGE, t), blue = PointAt(BLUE_CHARGE, t);
    if (redAnchor >= 0)
      out[0] =
          FartherThan(red, CellCentre(s, s.nodes[static_cast<std::size_t>(redAnchor)].cell), VIBRATION_BEGIN_LENGTH);
    else if (redAnchor == ANCHOR_BLUE_CHARGE) out[0] = FartherThan(red, blue, VIBRATION_BEGIN_LENGTH);
    const int last = LastNode(s);
    if (last >= 0)
      out[1] = FartherThan(blue, CellCentre(s, s.nodes[static_cast<std::size_t>(last)].cell), VIBRATION_BEGIN_LENGTH);
    return out;
  }

  void Settle(const Found& f, float t) {
    switch (f.kind) {
      case FoundKind::LoneKill:
        // It dies on the lone charge's cell; nothing of a landing happens there.
        m_state.charges[static_cast<std::size_t>(f.charge)].cell =
            m_state.elements.loneCharges.list[static_cast<std::size_t>(f.index)].cell;
        Lose(f.loss, f.index, f.charge, t);
        return;
      case FoundKind::Break:
      case FoundKind::Insulator:
        Lose(f.loss, f.index, f.charge, t);
        return;
      case FoundKind::Collect: {
        CollectableItem& item = m_state.elements.collectables.items[static_cast<std::size_t>(f.index)];
        MarkCollectableTaken(m_state, item.id);
        if (IsStar(item.color)) ++m_plan.result.stars;
        TapEvent e;
        e.time = t;
        e.kind = TapEventKind::Collected;
        e.charge = f.charge;
        e.index = f.index;
        e.cell = item.cell;
        Emit(e);
        return;
      }
      case FoundKind::Tension: {
        m_vibrating[static_cast<std::size_t>(f.index)] = f.flag;
        TapEvent e;
        e.time = t;
        e.kind = TapEventKind::Tension;
        e.index = f.index;
        e.flag = f.flag;
        Emit(e);
        return;
      }
      case FoundKind::LoneSeize:
        Seize(f.charge, f.index, t);
        return;
    }
  }

  void Seize(int charge, int lone, float t) {
    const std::size_t slot = static_cast<std::size_t>(charge);
    const LoneChargeData& data = m_state.elements.loneCharges.list[static_cast<std::size_t>(lone)];
    const Cell current = m_state.charges[slot].cell;
    const LoneChargeMove move =
        DecideLoneChargeMove(m_state, data, m_state.charges[slot].color, m_headingTo[slot], current);
    if (!move.cell) {
      // Pushed with nowhere to go: the movement runs on, and this field lets it be until it stops.
      m_inert[slot] |= 1u << (static_cast<unsigned>(lone) % 32);
      return;
    }
    if (++m_seizures > 64) {  // each push sends the charge further away; this only guards odd data
      m_inert[slot] = ~0u;
      return;
    }
    m_pushPull[slot] = true;
    // The movement under way stops here and its ends are not reached.
    const Point at = PointAt(charge, t);
    std::vector<Leg>& legs = m_plan.legs[slot];
    for (std::size_t i = 0; i < legs.size(); ++i) {
      if (!(legs[i].start <= t + kEps && t <= legs[i].End() + kEps)) continue;
      if (t < legs[i].End() - kEps) {
        legs[i].duration = std::max(0.f, t - legs[i].start);
        legs[i].to = at;
      }
      legs.resize(i + 1);
      break;
    }
    std::erase_if(m_actions, [charge](const Action& a) { return a.charge == charge; });
    m_cursor[slot] = at;
    const bool attract = move.effect == LoneChargeEffect::Attract;
    TapEvent e;
    e.time = t;
    e.kind = TapEventKind::LoneChargeSeized;
    e.charge = charge;
    e.index = lone;
    e.flag = attract;
    e.cell = *move.cell;
    Emit(e);
    AddLeg(charge, LegKind::Seized, CellCentre(m_state, *move.cell), t, SEIZED_MOVE_TIME, true, lone, attract);
    m_headingTo[slot] = *move.cell;
    Schedule(charge, ActionKind::Land, t + SEIZED_MOVE_TIME, *move.cell);
    m_plan.result.charges[slot].landed = false;
  }

  void Emit(TapEvent e) {
    if (m_options.keepStages && m_staged) {
      m_plan.stages.push_back(m_state);
      e.stage = static_cast<int>(m_plan.stages.size()) - 1;
    }
    m_plan.events.push_back(e);
  }

  // The board right after the tap's immediate part.
  void Stage() {
    m_staged = true;
    if (!m_options.keepStages) return;
    m_plan.stages.push_back(m_state);
    for (TapEvent& e : m_plan.events) e.stage = 0;
  }

  BoardState& m_state;
  const PlanOptions& m_options;
  TapPlan& m_plan;
  // A planner runs to its end before another starts on the same thread: the actions' storage is
  // the thread's, kept from plan to plan so that the solver's taps allocate nothing for it.
  static std::vector<Action>& ActionStore() {
    thread_local std::vector<Action> store;
    return store;
  }
  std::vector<Action>& m_actions = ActionStore();
  int m_seq = 0;
  bool m_finished = false;
  bool m_recorded = false;
  bool m_released = false;
  int m_seizures = 0;
  bool m_staged = false;
  std::array<bool, 2> m_fresh{};    // the charge stopped (or the plan began at rest): look where it is
  std::array<Point, 2> m_start{};   // where each charge stood when the plan began
  std::array<Point, 2> m_cursor{};  // where the next leg added for a charge starts
  std::array<Cell, 2> m_headingTo{};
  std::array<bool, 2> m_pushPull{};
  std::array<unsigned, 2> m_inert{};
  std::array<bool, 2> m_vibrating{};
};

}  // namespace

// ---- [entry] ------------------------------------------------------------------------------------

void PlanTapInto(BoardState& state, int batteryIndex, const PlanOptions& options, TapPlan& plan) {
  // A fresh result that keeps the snapshot's storage.
  std::vector<int> chain = std::move(plan.result.snapshot.chain);
  chain.clear();
  plan.result = TapResult{};
  plan.result.snapshot.chain = std::move(chain);
  for (auto& legs : plan.legs) legs.clear();
  plan.events.clear();
  plan.stages.clear();
  plan.end = 0;
  plan.vibratingAtStart = plan.vibratingAtEnd = {};
  if (batteryIndex < 0 || static_cast<std::size_t>(batteryIndex) >= state.batteries.size()) return;
  BatteryState& battery = state.batteries[static_cast<std::size_t>(batteryIndex)];
  if (!IsTappable(battery)) return;
  plan.result.accepted = true;
  if (IsBatteryDead(battery)) {
    plan.result.batteryDead = true;
    return;
  }
  // The tap animation, then the volt; the last volt kills the battery after this tap.
  plan.result.volts = SpendVolt(battery);
  const BatteryState tapped = battery;
  Planner planner(state, options, plan);
  planner.Tap(tapped);
  planner.Run();
}

TapPlan PlanTap(BoardState& state, int batteryIndex, const PlanOptions& options) {
  TapPlan plan;
  PlanTapInto(state, batteryIndex, options, plan);
  return plan;
}

std::optional<TapPlan> PlanAtRest(BoardState& state, float clock, const PlanOptions& options) {
  PlanOptions at = options;
  at.clock = clock;
  // Nothing can change at rest without something that moves with the clock, or a collectable under
  // a charge.
  TapPlan plan;
  Planner planner(state, at, plan);
  if (!planner.AtRest()) return std::nullopt;
  return plan;
}

bool HasClockedElements(const BoardState& state) {
  for (const InsulatorData& ins : state.elements.insulators.list)
    if (ins.type == InsulatorType::TWO_POINT) return true;
  for (const LoneChargeData& lone : state.elements.loneCharges.list)
    if (lone.type == LoneChargeType::STATIC_VARYING_FIELD) return true;
  return false;
}

std::optional<float> FirstMomentAtRest(const BoardState& state, float from, float to, bool justSet,
                                       const PlanOptions& options) {
  if (!justSet && !HasClockedElements(state)) return std::nullopt;
  for (float g = std::floor(from / CLOCK_SAMPLE + 1.f + 1e-3f) * CLOCK_SAMPLE; g <= to + 1e-6f; g += CLOCK_SAMPLE)
    if (AnythingAtRest(state, g, options)) return g;
  return std::nullopt;
}

bool AnythingAtRest(const BoardState& state, float clock, const PlanOptions& options) {
  PlanOptions at = options;
  at.clock = clock;
  at.keepStages = false;
  at.tension = false;
  TapPlan unused;
  // The planner only looks here; it changes the board only when it settles what it found.
  Planner planner(const_cast<BoardState&>(state), at, unused);
  return planner.SomethingAtRest();
}

std::array<bool, 2> RestingTension(const BoardState& state) {
  const EndSegments ends = MeasureEndSegments(state);
  return {ends.red && *ends.red > VIBRATION_BEGIN_LENGTH, ends.blue && *ends.blue > VIBRATION_BEGIN_LENGTH};
}

}  // namespace rules
