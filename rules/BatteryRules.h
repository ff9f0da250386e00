#pragma once
// Battery volts: which batteries take taps, spending and death, refilling.

#include "rules/Board.h"

namespace rules {

inline constexpr int MAX_VOLTS = 6;

// Prop batteries (colour 3) are decoration and take no taps; every other battery does, dead ones
// included (a tap on a dead battery counts as a tap but moves nothing).
bool IsTappable(const BatteryState& battery);

// 0 volts: a tap on it changes nothing on the board.
bool IsBatteryDead(const BatteryState& battery);

struct VoltSpend {
  bool spent = false;  // one volt was taken (never for an unlimited battery)
  bool died = false;   // that was the last volt: play the death after this tap
};
// One tap's volt (`UpdateVolts(-1)`), called by the push rule after the dead-battery test and
// before the charges are pushed; the tap with the last volt still acts.
VoltSpend SpendVolt(BatteryState& battery);

// The charger's drop on a battery (`TryChargingBattery`): refused for a prop, an unlimited or a full battery;
// otherwise the battery is filled to MAX_VOLTS. The timed board refuses a battery already refilling
// before asking, lights the pips one by one, and takes one charge from the charger stock on true.
bool TryChargingBattery(BatteryState& battery);

}  // namespace rules
