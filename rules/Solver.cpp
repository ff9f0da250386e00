#include "rules/Solver.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "rules/BatteryRules.h"
#include "rules/CollectableRules.h"
#include "rules/StateKey.h"
#include "rules/Tap.h"
#include "rules/TapPlan.h"

namespace rules {

// ---- Goal ---------------------------------------------------------------------------------------

StarKinds StarKindsForObjective(int objective) {
  if (objective == 1) return StarKinds::Golden;
  if (objective == 2 || objective == 3) return StarKinds::Coloured;
  return StarKinds::Any;
}

StarKinds StarKindsForLevelName(const std::string& name) {
  // "<level>_<variant>" with a level number of 1 to 105: the variant is the objective's file.
  const std::size_t us = name.find('_');
  if (us == std::string::npos || us == 0 || us + 1 >= name.size()) return StarKinds::Any;
  int level = 0;
  for (std::size_t i = 0; i < us; ++i) {
    if (name[i] < '0' || name[i] > '9' || level > 1000) return StarKinds::Any;
    level = level * 10 + (name[i] - '0');
  }
  const std::string variant = name.substr(us + 1);
  if (level < 1 || level > 105) return StarKinds::Any;
  if (variant == "1") return StarKinds::Golden;
  if (variant == "2") return StarKinds::Coloured;
  return StarKinds::Any;
}

bool CountsForGoal(StarKinds kinds, int code) {
  switch (kinds) {
    case StarKinds::Golden:
      return code == COLLECTABLE_GOLD_STAR;
    case StarKinds::Coloured:
      return code == COLLECTABLE_RED_STAR || code == COLLECTABLE_BLUE_STAR;
    case StarKinds::Any:
      return IsStar(code);
  }
  return false;
}

int StarsOnBoard(const BoardState& state, StarKinds kinds) {
  int count = 0;
  for (const CollectableItem& item : state.elements.collectables.items) {
    if (!item.picked && CountsForGoal(kinds, item.color)) ++count;
  }
  return count;
}

int StarsTaken(const BoardState& state, StarKinds kinds) {
  int count = 0;
  for (const CollectableItem& item : state.elements.collectables.items) {
    if (item.picked && CountsForGoal(kinds, item.color)) ++count;
  }
  return count;
}

int RequiredStars(const BoardState& start, const SolveGoal& goal) {
  constexpr int kStarsPerObjective = 3;
  if (goal.starsRequired >= 0) return goal.starsRequired;
  const int offered = StarsOnBoard(start, goal.kinds) + StarsTaken(start, goal.kinds);
  return offered < kStarsPerObjective ? offered : kStarsPerObjective;
}

// ---- Search -------------------------------------------------------------------------------------

namespace {

struct Frontier {
  int index = 0;
  BoardState state;
};

// The positions seen so far, numbered in the order they were added. Keys sit end to end in one
// buffer and the slots of an open-addressed table hold a piece of each key's hash beside its
// number, so a lookup touches one slot and compares bytes only on a likely match. Hundreds of
// thousands of positions fit in a few flat arrays instead of as many heap nodes.
class PositionTable {
public:
  PositionTable() { m_slots.assign(1u << 12, 0); }

  std::size_t size() const { return m_offsets.size() - 1; }

  // The number of the position with this key, or -1.
  int Find(std::string_view key) const {
    const uint64_t hash = Hash(key);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const uint64_t slot = m_slots[at];
      if (slot == 0) return -1;
      if ((slot >> 32) == (hash >> 32)) {
        const uint32_t number = static_cast<uint32_t>(slot) - 1;
        if (KeyOf(number) == key) return static_cast<int>(number);
      }
    }
  }

  // Adds a key not in the table yet; it gets the next number.
  int Add(std::string_view key) {
    if ((size() + 1) * 2 > m_slots.size()) Grow();
    const uint32_t number = static_cast<uint32_t>(size());
    m_keys.append(key);
    m_offsets.push_back(m_keys.size());
    Place(Hash(key), number);
    return static_cast<int>(number);
  }

private:
  static uint64_t Hash(std::string_view key) {
    // Spread the library hash so that both halves of the word are well mixed.
    uint64_t h = std::hash<std::string_view>{}(key);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
  }
  std::size_t Mask() const { return m_slots.size() - 1; }
  std::string_view KeyOf(uint32_t number) const {
    return std::string_view(m_keys).substr(m_offsets[number], m_offsets[number + 1] - m_offsets[number]);
  }
  void Place(uint64_t hash, uint32_t number) {
    std::size_t at = hash & Mask();
    while (m_slots[at] != 0) at = (at + 1) & Mask();
    m_slots[at] = (hash & 0xffffffff00000000ull) | (number + 1);
  }
  void Grow() {
    m_slots.assign(m_slots.size() * 2, 0);
    for (uint32_t n = 0; n < size(); ++n) Place(Hash(KeyOf(n)), n);
  }

  std::string m_keys;
  std::vector<std::size_t> m_offsets{0};
  std::vector<uint64_t> m_slots;  // 0: empty; else hash's high half << 32 | number + 1
};

std::vector<int> PathTo(int index, const std::vector<int>& parent, const std::vector<int>& parentTap) {
  std::vector<int> taps;
  for (int at = index; at > 0; at = parent[static_cast<std::size_t>(at)]) {
    taps.push_back(parentTap[static_cast<std::size_t>(at)]);
  }
  return {taps.rbegin(), taps.rend()};
}

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
  SolveResult result;
  result.starsRequired = RequiredStars(start, options.goal);
  const int required = result.starsRequired;
  const StarKinds kinds = options.goal.kinds;
  PlanOptions hintOptions;
  hintOptions.hintsMode = true;

  for (std::size_t i = 0; i < start.batteries.size(); ++i) {
    if (IsTappable(start.batteries[i])) result.tappable.push_back(static_cast<int>(i));
  }
  const std::vector<int>& tappable = result.tappable;

  PositionTable seen;
  std::vector<int> parent{-1};
  std::vector<int> parentTap{-1};
  seen.Add(StateKey(start));
  if (options.explore) {
    result.moves.emplace_back();
    result.depth.push_back(0);
  }

  std::vector<Frontier> frontier;
  frontier.push_back({0, start});
  // The element records have been turned into each family's state when the board was built; the
  // taps read only that state, so the copies made for every tap leave the records behind.
  frontier.back().state.elements.records.clear();
  std::string parentKey;
  std::string key;
  BoardState child;
  bool solved = false;
  int solutionParent = -1;
  int solutionTap = -1;

  for (int depth = 0; !frontier.empty(); ++depth) {
    if (depth >= options.bounds.maxDepth) {
      result.hitDepthBound = true;
      break;
    }
    std::vector<Frontier> next;
    for (Frontier& at : frontier) {
      if (options.keepGoing && (at.index & 1023) == 0 && !options.keepGoing()) {
        result.cancelled = true;
        break;
      }
      parentKey.clear();
      AppendMovableKey(at.state, parentKey);
      std::vector<int32_t>* moves = options.explore ? &result.moves[static_cast<std::size_t>(at.index)] : nullptr;
      for (int battery : tappable) {
        // Assigning into the same scratch board reuses its buffers; a position kept moves it away.
        child = at.state;
        const TapResult tap = options.hintsMode ? ApplyTap(child, battery, hintOptions) : ApplyTap(child, battery);
        int32_t move = 0;
        if (!tap.accepted) {
          move = MOVE_STANDS_STILL;
        } else if (tap.loss) {
          move = MOVE_LOSS;
        } else if (tap.won) {
          const bool enough = StarsTaken(child, kinds) >= required;
          move = enough ? MOVE_WIN : MOVE_WIN_SHORT;
          if (enough && !solved) {
            solved = true;
            solutionParent = at.index;
            solutionTap = battery;
          }
        } else {
          key.clear();
          AppendMovableKey(child, key);
          if (key == parentKey) {
            move = MOVE_STANDS_STILL;
          } else {
            AppendVoltsKey(child, key);
            const int found = seen.Find(key);
            if (found >= 0) {
              move = found;
            } else if (seen.size() >= options.bounds.maxStates) {
              result.hitStateBound = true;
              move = MOVE_UNEXPLORED;
            } else {
              const int index = seen.Add(key);
              parent.push_back(at.index);
              parentTap.push_back(battery);
              if (options.explore) {
                result.moves.emplace_back();
                result.depth.push_back(depth + 1);
                moves = &result.moves[static_cast<std::size_t>(at.index)];  // the table may have moved
              }
              next.push_back({index, std::move(child)});
              move = index;
            }
          }
        }
        if (moves) moves->push_back(move);
        if (solved && !options.explore) break;
      }
      if (solved && !options.explore) break;
    }
    if (result.cancelled) break;
    result.depthSearched = depth + 1;
    if (solved && !options.explore) break;
    // Positions past the state bound were not kept: this layer is searched, the next cannot be.
    if (result.hitStateBound) break;
    frontier = std::move(next);
  }
  if (options.explore) {
    // Positions left unexpanded at the depth bound: their taps lie beyond it.
    for (std::vector<int32_t>& moves : result.moves) {
      if (moves.empty()) moves.assign(tappable.size(), MOVE_UNEXPLORED);
    }
  }

  result.states = parent.size();
  if (solved) {
    result.status = SolveStatus::Solved;
    result.taps = PathTo(solutionParent, parent, parentTap);
    result.taps.push_back(solutionTap);
  } else if (result.hitDepthBound || result.hitStateBound || result.cancelled) {
    result.status = SolveStatus::OutOfBounds;
  } else {
    result.status = SolveStatus::NoSolution;
  }
  return result;
}

// ---- Plays and hints ----------------------------------------------------------------------------

PlayResult PlayTaps(BoardState& state, const std::vector<int>& taps) {
  PlayResult play;
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const TapResult tap = ApplyTap(state, taps[i]);
    play.tapsPlayed = static_cast<int>(i) + 1;
    const std::string at = "tap " + std::to_string(i + 1) + " (battery " + std::to_string(taps[i]) + ")";
    if (!tap.accepted) {
      play.message = at + " is not a battery that takes taps";
      return play;
    }
    if (tap.loss) {
      play.message = at + " loses";
      return play;
    }
    if (tap.won) {
      play.won = true;
      if (i + 1 < taps.size()) {
        play.message = at + " wins before the last tap";
        return play;
      }
    }
  }
  play.ok = true;
  if (!play.won) play.message = "the taps end without a win";
  return play;
}

std::vector<int> TapsToHintPairs(const std::vector<int>& taps) {
  std::vector<int> pairs;
  for (int battery : taps) {
    if (!pairs.empty() && pairs[pairs.size() - 2] == battery) {
      ++pairs.back();
    } else {
      pairs.push_back(battery);
      pairs.push_back(1);
    }
  }
  return pairs;
}

std::vector<int> HintPairsToTaps(const std::vector<int>& pairs) {
  std::vector<int> taps;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i + 1] < 0) break;
    taps.insert(taps.end(), static_cast<std::size_t>(pairs[i + 1]), pairs[i]);
  }
  return taps;
}

// ---- Difficulty ---------------------------------------------------------------------------------

double RandomPlayDifficulty(const SolveResult& explored, int tapLimit) {
  const std::size_t count = explored.moves.size();
  const std::size_t branches = explored.tappable.size();
  if (count == 0 || branches == 0) return -1;
  const double share = 1.0 / static_cast<double>(branches);
  std::vector<double> chance(count, 0.0);
  std::vector<double> after(count, 0.0);
  chance[0] = 1.0;
  double won = 0;
  for (int tap = 0; tap < tapLimit; ++tap) {
    std::fill(after.begin(), after.end(), 0.0);
    bool any = false;
    for (std::size_t s = 0; s < count; ++s) {
      const double p = chance[s];
      if (p == 0) continue;
      any = true;
      for (int32_t move : explored.moves[s]) {
        const double q = p * share;
        if (move >= 0) {
          after[static_cast<std::size_t>(move)] += q;
        } else if (move == MOVE_WIN) {
          won += q;
        } else if (move == MOVE_STANDS_STILL) {
          after[s] += q;  // volts spent on a tap that moves nothing are not followed
        }
      }
    }
    if (!any) break;
    chance.swap(after);
  }
  if (won <= 0) return -1;
  return -std::log10(won);
}

}  // namespace rules
