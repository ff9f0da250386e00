#include "rules/Board.h"

#include <iterator>
#include <optional>

#include "rules/ElementHooks.h"
#include "rules/StringRules.h"

namespace rules {

namespace {

// 6x6 board, top-left y 5: the top pair one cell above row 1, the bottom pair mirrored, the side
// batteries one cell outside the columns at 1.5 cells above the centre and 3 cells lower.
constexpr BatteryPlace kPlacesLess[] = {
    {-3, 7, 0, 1, 3, 1, 6, DIR_VERTICAL},    {3, 7, 0, 4, 6, 1, 6, DIR_VERTICAL},
    {-3, -7, 180, 1, 3, 1, 6, DIR_VERTICAL}, {3, -7, 180, 4, 6, 1, 6, DIR_VERTICAL},
    {-7, 3, 90, 1, 6, 1, 3, DIR_HORIZONTAL}, {-7, -3, 90, 1, 6, 4, 6, DIR_HORIZONTAL},
    {7, 3, 270, 1, 6, 1, 3, DIR_HORIZONTAL}, {7, -3, 270, 1, 6, 4, 6, DIR_HORIZONTAL},
};

// 9x6 board, top-left y 8: the side batteries at 3 cells above the centre, then 3 cells lower each.
constexpr BatteryPlace kPlacesMore[] = {
    {-3, 10, 0, 1, 3, 1, 9, DIR_VERTICAL},    {3, 10, 0, 4, 6, 1, 9, DIR_VERTICAL},
    {-3, -10, 180, 1, 3, 1, 9, DIR_VERTICAL}, {3, -10, 180, 4, 6, 1, 9, DIR_VERTICAL},
    {-7, 6, 90, 1, 6, 1, 3, DIR_HORIZONTAL},  {-7, 0, 90, 1, 6, 4, 6, DIR_HORIZONTAL},
    {-7, -6, 90, 1, 6, 7, 9, DIR_HORIZONTAL}, {7, 6, 270, 1, 6, 1, 3, DIR_HORIZONTAL},
    {7, 0, 270, 1, 6, 4, 6, DIR_HORIZONTAL},  {7, -6, 270, 1, 6, 7, 9, DIR_HORIZONTAL},
};

static_assert(std::size(kPlacesLess) == BatteryCountForGridType(1));
static_assert(std::size(kPlacesMore) == BatteryCountForGridType(2));

Cell At(const std::vector<int>& v, std::size_t row) { return Cell{v[row], v[row + 1]}; }

}  // namespace

std::span<const BatteryPlace> BatteryPlaces(int gridType) {
  if (gridType == 1) return kPlacesLess;
  return kPlacesMore;
}

BoardState BuildBoard(const LevelData& level) {
  BoardState state;
  std::optional<Cell> bulb;
  std::size_t chargeCount = 0;
  for (const LevelRecord& record : level.records) {
    const std::vector<int>& v = record.ints;
    // The reader guarantees the field counts; a hand-made record that lacks them is passed over.
    if (v.size() < RecordFields(record.keyword).size() && !IsElementRecord(record.keyword)) {
      continue;
    }
    switch (record.keyword) {
      case RecordKeyword::GRID_TYPE:
        state.gridType = v[0];
        break;
      case RecordKeyword::BULB:
        bulb = At(v, 0);
        break;
      case RecordKeyword::CHARGE:
        if (chargeCount < state.charges.size()) {
          ChargeState& charge = state.charges[chargeCount++];
          charge.color = v[0];
          charge.cell = At(v, 1);
        }
        break;
      case RecordKeyword::NODE: {
        NodeState node;
        node.cell = At(v, 0);
        node.redRelease = At(v, 2);
        node.blueRelease = At(v, 4);
        node.nodeIndex = static_cast<int>(state.nodes.size());
        // The bulb bead is recognised as the bead is read, against the bulb read so far.
        if (bulb && node.cell == *bulb) {
          node.bulbNode = true;
          state.bulbNode = node.nodeIndex;
        }
        state.nodes.push_back(node);
        break;
      }
      case RecordKeyword::EMPTY_NODE:
        // Takes the next bead index without using it up.
        state.emptyNodes.push_back(LooseNode{At(v, 0), At(v, 2), At(v, 4), static_cast<int>(state.nodes.size())});
        break;
      case RecordKeyword::BATTERY_COLORS:
      case RecordKeyword::BATTERY_VOLTS:
      case RecordKeyword::HINTS:
        break;
      default:
        state.elements.records.push_back(record);
        break;
    }
  }
  state.maxRows = MaxRowsForGridType(state.gridType);
  state.maxColumns = MAX_COLUMNS;
  state.bulb = bulb.value_or(Cell{});

  const std::span<const BatteryPlace> places = BatteryPlaces(state.gridType);
  state.batteries.reserve(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const BatteryPlace& place = places[i];
    BatteryState battery;
    battery.color = i < level.batteryColors.size() ? level.batteryColors[i] : COLOR_PROP;
    battery.volts = i < level.batteryVolts.size() ? level.batteryVolts[i] : 0;
    battery.place = static_cast<int>(i);
    battery.left = place.left;
    battery.right = place.right;
    battery.top = place.top;
    battery.bottom = place.bottom;
    battery.dir = place.dir;
    battery.x = place.x;
    battery.y = place.y;
    state.batteries.push_back(battery);
  }

  SetAnchors(state);
  BuildElements(state);
  return state;
}

}  // namespace rules
