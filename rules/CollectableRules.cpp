#include "rules/CollectableRules.h"

namespace rules {

void BuildCollectables(BoardState& state) {
  CollectablesState& collectables = state.elements.collectables;
  collectables = CollectablesState{};
  for (const LevelRecord& record : state.elements.records) {
    if (record.keyword != RecordKeyword::COLLECTABLE_COLORED) continue;
    CollectableItem item;
    item.cell = Cell{record.Int("row"), record.Int("col")};
    item.color = record.Int("color");
    item.points = record.Int("points");
    item.id = static_cast<int>(collectables.items.size()) + 1;
    collectables.items.push_back(item);
  }
}

int CollectableTaker(int code, const std::array<int, 2>& chargeColors, const std::array<bool, 2>& close) {
  int taker = -1;
  for (int i : {RED_CHARGE, BLUE_CHARGE}) {
    if (!close[static_cast<std::size_t>(i)]) continue;
    if (code >= COLLECTABLE_GOLD_STAR) {
      taker = i;  // the later close charge is the one remembered
    } else if ((code == COLLECTABLE_RED_STAR || code == COLLECTABLE_BLUE_STAR) &&
               chargeColors[static_cast<std::size_t>(i)] == code) {
      return i;
    }
  }
  return taker;
}

int CollectAt(BoardState& state, int chargeIndex, Cell cell) {
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return 0;
  const std::array<int, 2> colors{state.charges[0].color, state.charges[1].color};
  std::array<bool, 2> close{false, false};
  close[static_cast<std::size_t>(chargeIndex)] = true;
  int stars = 0;
  for (CollectableItem& item : state.elements.collectables.items) {
    if (item.picked || item.cell != cell) continue;
    if (CollectableTaker(item.color, colors, close) != chargeIndex) continue;
    item.picked = true;
    if (IsStar(item.color)) ++stars;
  }
  state.elements.collectables.starsCollected += stars;
  return stars;
}

int CollectAlong(BoardState& state, int chargeIndex, std::span<const Cell> path) {
  int stars = 0;
  for (const Cell& cell : path) stars += CollectAt(state, chargeIndex, cell);
  return stars;
}

bool MarkCollectableTaken(BoardState& state, int id) {
  for (CollectableItem& item : state.elements.collectables.items) {
    if (item.id != id || item.picked) continue;
    item.picked = true;
    if (IsStar(item.color)) ++state.elements.collectables.starsCollected;
    return true;
  }
  return false;
}

}  // namespace rules
