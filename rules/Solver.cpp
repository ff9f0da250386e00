#include "rules/Solver.h"

#include <algorithm>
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

// The positions seen so far, numbered in the order they were added. Keys sit end to end in one
// buffer and the slots of an open-addressed table hold a piece of each key's hash beside its
// number, so a lookup touches one slot and compares bytes only on a likely match. Hundreds of
// thousands of positions fit in a few flat arrays instead of as many heap nodes.
class PositionTable {
public:
  PositionTable() { m_slots.assign(1u << 12, 0); }

  std::size_t size() const { return m_offsets.size() - 1; }

  std::string_view Key(std::size_t number) const { return KeyOf(static_cast<uint32_t>(number)); }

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

// What one tap from a position led to, worked out before the table of positions is asked.
struct TapOutcome {
  int32_t move = 0;  // a MOVE_ code, or 0: a position whose key lies in the block's buffer
  uint32_t keyAt = 0;
  uint32_t keyLength = 0;
};

// The taps of a run of positions of one layer. The runs of a round are worked out apart from the
// table (only read meanwhile), possibly at once, then taken into it one after another in position
// order, so the numbering and the solution found do not depend on how the work was shared.
struct Block {
  int first = 0;  // positions first .. last - 1
  int last = 0;
  std::string keys;
  std::vector<TapOutcome> outcomes;  // per position, one per tappable battery
  BoardState parent;                 // scratch boards, their buffers reused from run to run
  BoardState child;
  std::string parentKey;
  TapPlan plan;
  BoardState hintParent;  // the same as the hint player plays it (bothModes)
  BoardState hintChild;
  std::string hintParentKey;
};

struct Expansion {
  const PositionTable* seen = nullptr;
  const BoardState* base = nullptr;  // the start without its element records
  const std::vector<int>* tappable = nullptr;
  StarKinds kinds = StarKinds::Any;
  int required = 0;
  bool hintsMode = false;
  bool bothModes = false;
};

// One tap from a position: a MOVE_ code, or 0 when it leads to a position (key appended to `keys`).
int32_t TapFrom(const BoardState& from, const std::string& fromKey, int battery, const PlanOptions& options,
                const Expansion& e, BoardState& child, TapPlan& plan, std::string& keys) {
  child = from;
  PlanTapInto(child, battery, options, plan);
  const TapResult& tap = plan.result;
  if (!tap.accepted) return MOVE_STANDS_STILL;
  if (tap.loss) return MOVE_LOSS;
  if (tap.won) return StarsTaken(child, e.kinds) >= e.required ? MOVE_WIN : MOVE_WIN_SHORT;
  const std::size_t keyAt = keys.size();
  AppendMovableKey(child, keys);
  if (std::string_view(keys).substr(keyAt) == fromKey) {
    keys.resize(keyAt);
    return MOVE_STANDS_STILL;
  }
  AppendVoltsKey(child, keys);
  return 0;
}

void Expand(const Expansion& e, Block& block) {
  block.keys.clear();
  block.outcomes.clear();
  PlanOptions hintOptions;
  hintOptions.hintsMode = true;
  const PlanOptions playerOptions;
  const PlanOptions& options = e.hintsMode ? hintOptions : playerOptions;
  for (int at = block.first; at < block.last; ++at) {
    // Every position plays on from its key: the boards of a layer need not be kept.
    const std::string_view key = e.seen->Key(static_cast<std::size_t>(at));
    block.parent = *e.base;
    const std::size_t used = RestoreFromKeyStart(key, block.parent);
    block.parentKey.clear();
    AppendMovableKey(block.parent, block.parentKey);
    if (e.bothModes) {
      block.hintParent = *e.base;
      RestoreFromKeyStart(key.substr(used), block.hintParent);
      block.hintParentKey.clear();
      AppendMovableKey(block.hintParent, block.hintParentKey);
    }
    for (int battery : *e.tappable) {
      TapOutcome outcome;
      const std::size_t keyAt = block.keys.size();
      outcome.move = TapFrom(block.parent, block.parentKey, battery, options, e, block.child, block.plan, block.keys);
      if (e.bothModes) {
        // The position is both boards: a tap that moves either moves it; one that ends the play
        // either way ends it, and wins only when it wins both ways.
        const bool normalMoved = outcome.move == 0;
        // A board that stands still one way still counts the volts it spent.
        if (!normalMoved) AppendKey(block.child, block.keys);
        const int32_t hint = TapFrom(block.hintParent, block.hintParentKey, battery, hintOptions, e, block.hintChild,
                                     block.plan, block.keys);
        const bool hintMoved = hint == 0;
        if (!hintMoved) AppendKey(block.hintChild, block.keys);
        if (outcome.move == MOVE_LOSS || hint == MOVE_LOSS) {
          outcome.move = MOVE_LOSS;
        } else if (outcome.move == MOVE_WIN || outcome.move == MOVE_WIN_SHORT || hint == MOVE_WIN ||
                   hint == MOVE_WIN_SHORT) {
          outcome.move = outcome.move == MOVE_WIN && hint == MOVE_WIN ? MOVE_WIN
                         : outcome.move == hint                       ? MOVE_WIN_SHORT
                                                                      : MOVE_LOSS;
        } else if (!normalMoved && !hintMoved) {
          outcome.move = MOVE_STANDS_STILL;
        } else {
          outcome.move = 0;
        }
        if (outcome.move != 0) block.keys.resize(keyAt);
      }
      if (outcome.move == 0) {
        outcome.keyAt = static_cast<uint32_t>(keyAt);
        outcome.keyLength = static_cast<uint32_t>(block.keys.size() - keyAt);
      }
      block.outcomes.push_back(outcome);
    }
  }
}

std::vector<int> PathTo(int index, const std::vector<int>& parent, const std::vector<int>& parentTap) {
  std::vector<int> taps;
  for (int at = index; at > 0; at = parent[static_cast<std::size_t>(at)]) {
    taps.push_back(parentTap[static_cast<std::size_t>(at)]);
  }
  return {taps.rbegin(), taps.rend()};
}

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
  // Positions per block, and blocks per round: enough work to share between a few threads while
  // the keys of a round stay a few megabytes.
  constexpr int kBlockPositions = 256;
  constexpr int kRoundBlocks = 24;

  SolveResult result;
  result.starsRequired = RequiredStars(start, options.goal);

  for (std::size_t i = 0; i < start.batteries.size(); ++i) {
    if (IsTappable(start.batteries[i])) result.tappable.push_back(static_cast<int>(i));
  }
  const std::vector<int>& tappable = result.tappable;
  const std::size_t branches = tappable.size();

  // The element records have been turned into each family's state when the board was built; the
  // taps read only that state, so the copies made for every tap leave the records behind.
  BoardState base = start;
  base.elements.records.clear();

  PositionTable seen;
  std::vector<int> parent{-1};
  std::vector<int> parentTap{-1};
  seen.Add(options.bothModes ? StateKey(base) + StateKey(base) : StateKey(base));
  if (options.explore) {
    result.moves.emplace_back();
    result.depth.push_back(0);
  }

  Expansion expansion;
  expansion.seen = &seen;
  expansion.base = &base;
  expansion.tappable = &tappable;
  expansion.kinds = options.goal.kinds;
  expansion.required = result.starsRequired;
  expansion.hintsMode = options.hintsMode && !options.bothModes;
  expansion.bothModes = options.bothModes;

  std::vector<Block> blocks(kRoundBlocks);
  bool solved = false;
  int solutionParent = -1;
  int solutionTap = -1;
  int layerBegin = 0;
  int layerEnd = 1;

  for (int depth = 0; layerBegin < layerEnd; ++depth) {
    if (depth >= options.bounds.maxDepth) {
      result.hitDepthBound = true;
      break;
    }
    for (int roundBegin = layerBegin; roundBegin < layerEnd && !solved && !result.cancelled;) {
      if (options.keepGoing && !options.keepGoing()) {
        result.cancelled = true;
        break;
      }
      int used = 0;
      for (int at = roundBegin; at < layerEnd && used < kRoundBlocks; at += kBlockPositions, ++used) {
        blocks[static_cast<std::size_t>(used)].first = at;
        blocks[static_cast<std::size_t>(used)].last = std::min(at + kBlockPositions, layerEnd);
      }
      roundBegin = blocks[static_cast<std::size_t>(used - 1)].last;
      const std::function<void(int)> job = [&](int b) { Expand(expansion, blocks[static_cast<std::size_t>(b)]); };
      if (options.parallel && used > 1) {
        options.parallel(used, job);
      } else {
        for (int b = 0; b < used; ++b) job(b);
      }

      for (int b = 0; b < used && !(solved && !options.explore); ++b) {
        const Block& block = blocks[static_cast<std::size_t>(b)];
        for (int at = block.first; at < block.last; ++at) {
          const TapOutcome* outcomes = &block.outcomes[static_cast<std::size_t>(at - block.first) * branches];
          std::vector<int32_t>* moves = options.explore ? &result.moves[static_cast<std::size_t>(at)] : nullptr;
          for (std::size_t t = 0; t < branches; ++t) {
            int32_t move = outcomes[t].move;
            if (move == MOVE_WIN && !solved) {
              solved = true;
              solutionParent = at;
              solutionTap = tappable[t];
            } else if (move == 0) {
              const std::string_view key =
                  std::string_view(block.keys).substr(outcomes[t].keyAt, outcomes[t].keyLength);
              const int found = seen.Find(key);
              if (found >= 0) {
                move = found;
              } else if (seen.size() >= options.bounds.maxStates) {
                result.hitStateBound = true;
                move = MOVE_UNEXPLORED;
              } else {
                move = seen.Add(key);
                parent.push_back(at);
                parentTap.push_back(tappable[t]);
                if (options.explore) {
                  result.moves.emplace_back();
                  result.depth.push_back(depth + 1);
                  moves = &result.moves[static_cast<std::size_t>(at)];  // the table may have moved
                }
              }
            }
            if (moves) moves->push_back(move);
            if (solved && !options.explore) break;
          }
          if (solved && !options.explore) break;
        }
      }
    }
    if (result.cancelled) break;
    result.depthSearched = depth + 1;
    if (solved && !options.explore) break;
    // Positions past the state bound were not kept: this layer is searched, the next cannot be.
    if (result.hitStateBound) break;
    layerBegin = layerEnd;
    layerEnd = static_cast<int>(seen.size());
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

SolveResult SolveBothWays(const BoardState& start, const SolveOptions& options) {
  SolveOptions normal = options;
  normal.hintsMode = false;
  normal.bothModes = false;
  SolveOptions hints = normal;
  hints.hintsMode = true;
  const int required = RequiredStars(start, options.goal);
  const auto winsWithStars = [&](const std::vector<int>& taps, bool asHints) {
    BoardState play = start;
    const PlayResult played = asHints ? PlayTapsAsHints(play, taps) : PlayTaps(play, taps);
    return played.ok && played.won && StarsTaken(play, options.goal.kinds) >= required;
  };
  SolveResult first = Solve(start, normal);
  if (first.status != SolveStatus::Solved || winsWithStars(first.taps, true)) return first;
  SolveResult second = Solve(start, hints);
  if (second.status != SolveStatus::Solved) return second;
  if (winsWithStars(second.taps, false)) return second;
  SolveOptions both = normal;
  both.bothModes = true;
  // Nothing shorter than the hint player's own shortest wins both ways.
  return Solve(start, both);
}

namespace {

PlayResult PlayTapsWith(BoardState& state, const std::vector<int>& taps, const PlanOptions* plan) {
  PlayResult play;
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const TapResult tap = plan ? ApplyTap(state, taps[i], *plan) : ApplyTap(state, taps[i]);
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

}  // namespace

PlayResult PlayTaps(BoardState& state, const std::vector<int>& taps) { return PlayTapsWith(state, taps, nullptr); }

PlayResult PlayTapsAsHints(BoardState& state, const std::vector<int>& taps) {
  PlanOptions options;
  options.hintsMode = true;
  return PlayTapsWith(state, taps, &options);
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
