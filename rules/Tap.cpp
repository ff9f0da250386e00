#include "rules/Tap.h"

#include "rules/CollectableRules.h"
#include "rules/InsulatorRules.h"
#include "rules/LoneChargeRules.h"

#include "rules/ElementHooks.h"

namespace rules {

TapResult ApplyTap(BoardState& state, int batteryIndex) {
  TapResult result;
  if (batteryIndex < 0 || static_cast<std::size_t>(batteryIndex) >= state.batteries.size()) return result;
  BatteryState& battery = state.batteries[static_cast<std::size_t>(batteryIndex)];
  if (!IsTappable(battery)) return result;
  result.accepted = true;

  if (IsBatteryDead(battery)) {
    result.batteryDead = true;
    return result;
  }
  // Timed board: the tap animation, then the volt; the last volt kills the battery after this tap.
  result.volts = SpendVolt(battery);
  const BatteryState tapped = battery;

  // At most one snapshot per tap, taken before the tap's first change, none while a charge is
  // inside a semiconductor.
  bool gameJustRecorded = false;
  auto recordGame = [&] {
    if (gameJustRecorded || IsAnyChargeSemiConducting(state)) return;
    result.snapshot = RecordGame(state);
    result.snapshotTaken = true;
    gameJustRecorded = true;
  };

  // The push rule, red first. Cells stay as they were before the tap until the movements land.
  for (int index : {RED_CHARGE, BLUE_CHARGE}) {
    ChargeMove& move = result.charges[static_cast<std::size_t>(index)];
    move.from = move.to = state.charges[static_cast<std::size_t>(index)].cell;
    move.decision = DecidePush(state, index, tapped);
    const PushDecision& decision = move.decision;
    if (!decision.acts) continue;
    SetChargePushDirection(state, index, tapped.dir, decision.push);

    if (decision.semiconducting) {
      const ElementMove step = HandleSemiconductorChargeMovement(state, index, decision.push);
      move.kind = ChargeMoveKind::SemiconductorStep;
      if (step.landing) {
        move.to = *step.landing;
        move.landed = true;
      }
      continue;
    }
    if (decision.refusal != PushRefusal::None) {
      move.kind = ChargeMoveKind::Bumped;  // timed board: the 0.3 s bump sequence
      continue;
    }

    bool nodeDisconnected = false;
    const int node = FindNodeToDisconnect(state, index, decision.target);
    if (node >= 0) {
      nodeDisconnected = true;
      recordGame();  // before the relink: the snapshot holds the chain as it was
      DisconnectNode(state, index, node);
      move.releasedNode = node;  // timed board: release effect and sound
    }

    ElementMove taken = CheckMoveToConductor(state, index, decision.target);
    if (!taken.taken) taken = CheckMoveToSemiconductor(state, index, decision.target, tapped.dir);
    if (taken.taken) {
      move.kind = ChargeMoveKind::TakenByElement;
      if (taken.landing) {
        move.to = *taken.landing;
        move.landed = true;
      }
      continue;
    }
    if (state.charges[static_cast<std::size_t>(index)].inSemiconduction) {
      move.kind = ChargeMoveKind::TakenByElement;
      continue;
    }

    if (!nodeDisconnected) recordGame();
    move.kind = ChargeMoveKind::Stepped;  // timed board: the 0.3 s plain movement
    move.to = decision.target;
    move.landed = true;
  }

  // The string watch. The anchors are now as the releases left them; a charge moves in a straight
  // line, and the distance from a fixed bead to it (or between the two charges moving alike) is
  // largest at one end of the movement, so the start and the end of the movements cover it all.
  const ChargeMove& red = result.charges[RED_CHARGE];
  const ChargeMove& blue = result.charges[BLUE_CHARGE];
  result.loss = CheckStringBreak(MeasureEndSegments(state, red.from, blue.from));
  if (!result.loss) result.loss = CheckStringBreak(MeasureEndSegments(state, red.to, blue.to));

  // The movements end, red's first: pick-up, then the cage button, for each charge that landed.
  bool anyLanded = false;
  for (int index : {RED_CHARGE, BLUE_CHARGE}) {
    ChargeMove& move = result.charges[static_cast<std::size_t>(index)];
    // Insulators end the level when a movement meets them; a charge at rest beside one is safe.
    if (!result.loss && move.landed && FindInsulatorTouching(state, move.from, move.to) >= 0)
      result.loss = Loss{index == RED_CHARGE ? 1 : 2, ScoreBoard_Enemy::INSULATOR, -1};
    // Lone charges seize a charge whose path enters their field: a pull is a loss, a push moves it on.
    LoneChargeRun run = TraceLoneCharges(state, index, move.from, move.landed ? move.to : move.from);
    if (!result.loss && run.loss) result.loss = run.loss;
    // The run lists where the movement ends (its own end, or the cells the lone charges sent it to).
    std::vector<Cell> landings = run.landings;
    if (landings.empty() && move.landed && !run.loss) landings.push_back(move.to);
    for (const Cell& cell : landings) {
      anyLanded = true;
      move.landed = true;
      move.to = cell;
      state.charges[static_cast<std::size_t>(index)].cell = cell;
      move.pickUp = CheckReconnectToNode(state, index, cell);
      // The timed board takes a collectable when a charge comes close to it; a landing stands for it.
      result.stars += CollectAt(state, index, cell);
      CheckButtonCagePress(state, index);
    }
  }
  // The win test once the last of the tap's movements has ended, a bump's end included, so a
  // landing that ends while the other charge is still bumping is not missed.
  // A half step inside a semiconductor runs no checks when it ends; while one runs beside a landing,
  // the landing's win test finds a charge still moving and the board plays on.
  bool halfStepping = false;
  for (const ChargeMove& m : result.charges)
    if (m.kind == ChargeMoveKind::SemiconductorStep && !m.landed) halfStepping = true;
  if (anyLanded && !halfStepping) result.won = CheckGameWon(state);

  // EXTENSION POINT: insulators and lone charges act through distances over time, between taps;
  // their losses are added here once their rules exist.
  return result;
}

}  // namespace rules
