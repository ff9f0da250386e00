#include "rules/BatteryRules.h"

namespace rules {

bool IsTappable(const BatteryState& battery) { return battery.color != COLOR_PROP; }

bool IsBatteryDead(const BatteryState& battery) { return battery.volts == 0; }

VoltSpend SpendVolt(BatteryState& battery) {
  VoltSpend spend;
  if (battery.volts <= 0) return spend;  // dead or unlimited
  --battery.volts;
  spend.spent = true;
  spend.died = battery.volts == 0;
  return spend;
}

bool TryChargingBattery(BatteryState& battery) {
  // A prop takes no taps, so volts given to it would be a battery charge thrown away.
  if (!IsTappable(battery) || battery.volts == -1 || battery.volts >= MAX_VOLTS) return false;
  battery.volts = MAX_VOLTS;
  return true;
}

}  // namespace rules
