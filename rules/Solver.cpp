#include "rules/Solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/BatteryRules.h"
#include "rules/CollectableRules.h"
#include "rules/PushRule.h"
#include "rules/StateKey.h"
#include "rules/Tap.h"
#include "rules/TapPlan.h"
#include "rules/TapsLeft.h"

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

// The positions seen so far, numbered in the order they were added. Keys sit end to end in chunks
// that never move, and the slots of an open-addressed table hold a piece of each key's hash beside
// its number, so a lookup touches one slot and compares bytes only on a likely match. Hundreds of
// thousands of positions fit in a few flat arrays instead of as many heap nodes.
class PositionTable {
public:
  PositionTable() { m_slots.assign(std::size_t{1} << m_bits, 0); }

  std::size_t size() const { return m_keys.size(); }

  std::string_view Key(std::size_t number) const { return m_keys[number]; }

  static uint64_t Hash(std::string_view key) {
    // Spread the library hash so that both halves of the word are well mixed.
    uint64_t h = std::hash<std::string_view>{}(key);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
  }

  // The number of the position with this key and hash, or -1. Changes nothing: several threads
  // may look up at once while nobody adds.
  int Find(std::string_view key, uint64_t hash) const {
    std::size_t free = 0;
    return Probe(key, hash, free);
  }

  // The same, made ready for an Add: until then `free` is the slot the key would take.
  int FindForAdd(std::string_view key, uint64_t hash, std::size_t& free) {
    if ((size() + 1) * 2 > m_slots.size()) Grow();
    return Probe(key, hash, free);
  }

  // Adds a key FindForAdd did not find, into the slot it named; it gets the next number.
  int Add(std::string_view key, uint64_t hash, std::size_t free) {
    const uint32_t number = static_cast<uint32_t>(size());
    m_keys.push_back(Store(key));
    m_slots[free] = (hash & 0xffffffff00000000ull) | (number + 1);
    return static_cast<int>(number);
  }

  // Brings what a lookup of this hash will read toward the cache, a step at a time: the slot
  // (stage 0), the key's place (1), the key's bytes (2). A step needs the one before it done.
  [[gnu::always_inline]] void Prefetch(uint64_t hash, int stage) const {
    const std::size_t at = Home(hash >> 32);
    if (stage == 0) {
      Warm(&m_slots[at]);
      return;
    }
    const uint64_t slot = m_slots[at];
    if (slot == 0 || (slot >> 32) != (hash >> 32)) return;
    const uint32_t number = static_cast<uint32_t>(slot) - 1;
    if (stage == 1) Warm(&m_keys[number]);
    else Warm(m_keys[number].data());
  }

private:
  static constexpr std::size_t kChunk = 1u << 20;

  // Inlined early: the compiler takes a call that only prefetches for one that does nothing.
  [[gnu::always_inline]] static void Warm(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
  }
  std::size_t Mask() const { return m_slots.size() - 1; }
  // A key's first slot comes from the top of its hash, which its slot keeps: growing the table
  // moves the slots in order, without the keys or their hashes.
  std::size_t Home(uint64_t high) const { return static_cast<std::size_t>(high >> (32 - m_bits)); }
  int Probe(std::string_view key, uint64_t hash, std::size_t& free) const {
    for (std::size_t at = Home(hash >> 32);; at = (at + 1) & Mask()) {
      const uint64_t slot = m_slots[at];
      if (slot == 0) {
        free = at;
        return -1;
      }
      if ((slot >> 32) == (hash >> 32)) {
        const uint32_t number = static_cast<uint32_t>(slot) - 1;
        if (m_keys[number] == key) return static_cast<int>(number);
      }
    }
  }
  std::string_view Store(std::string_view key) {
    if (m_chunks.empty() || m_used + key.size() > kChunk) {
      m_chunks.push_back(std::make_unique<char[]>(std::max(kChunk, key.size())));
      m_used = 0;
    }
    char* at = m_chunks.back().get() + m_used;
    std::copy(key.begin(), key.end(), at);
    m_used += key.size();
    return std::string_view(at, key.size());
  }
  void Grow() {
    std::vector<uint64_t> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    ++m_bits;
    for (const uint64_t slot : old) {
      if (slot == 0) continue;
      std::size_t at = Home(slot >> 32);
      while (m_slots[at] != 0) at = (at + 1) & Mask();
      m_slots[at] = slot;
    }
  }

  std::vector<std::unique_ptr<char[]>> m_chunks;
  std::size_t m_used = 0;                // bytes taken in the last chunk
  std::vector<std::string_view> m_keys;  // by number, into the chunks
  int m_bits = 12;                       // the table has 2^m_bits slots
  std::vector<uint64_t> m_slots;         // 0: empty; else hash's high half << 32 | number + 1
};

// What one tap from a position led to, worked out before the table of positions is asked.
struct TapOutcome {
  int32_t move = 0;  // a MOVE_ code, or 0: a position whose key lies in the block's buffer
  uint32_t keyAt = 0;
  uint32_t keyLength = 0;
  uint64_t hash = 0;   // PositionTable::Hash of the key
  int32_t known = -1;  // the number of that position when the round was looked up, or -1
};

// The taps of a run of positions of one layer. The runs of a round are worked out (possibly at
// once, and while the round before is taken into the table), then looked up in the table, then
// taken into it one after another in position order, so the numbering and the solution found do
// not depend on how the work was shared.
struct Block {
  int first = 0;  // positions first .. last - 1
  int last = 0;
  std::vector<std::string_view> parentKeys;  // their keys, into the table's chunks
  std::string keys;
  std::vector<TapOutcome> outcomes;  // per position, one per tappable battery
  BoardState parent;                 // scratch boards, their buffers reused from run to run
  BoardState child;
  std::string parentKey;
  TapPlan plan;
  BoardState hintParent;  // the same as the hint player plays it (bothModes)
  BoardState hintChild;
  std::string hintParentKey;
  int leastPast = 0;  // pruned searches: the fewest taps past the bound a position left out needs
};

struct Expansion {
  const BoardState* base = nullptr;  // the start without its element records
  const std::vector<int>* tappable = nullptr;
  StarKinds kinds = StarKinds::Any;
  int required = 0;
  bool hintsMode = false;
  bool bothModes = false;
  const TapsLeftBound* bound = nullptr;  // positions needing more taps than `tapsLeft` are left out
  int tapsLeft = 0;
};

// A position left out by the bound on the taps left; taken as lying past the depth bound.
constexpr int32_t kMovePastBound = -100;

// Calls look(k) for each outcome k that `wanted`, in order, with the table's memory for the lookups
// a few ahead brought toward the cache: first their slots, then their keys' places, then the keys.
template <class Wanted, class Look>
void ForEachLookup(const PositionTable& table, const std::vector<TapOutcome>& outcomes, Wanted&& wanted, Look&& look) {
  constexpr std::size_t kSlotAhead = 24, kPlaceAhead = 12, kBytesAhead = 4;
  const std::size_t count = outcomes.size();
  const auto warm = [&](std::size_t k, int stage) {
    if (k < count && wanted(outcomes[k])) table.Prefetch(outcomes[k].hash, stage);
  };
  for (std::size_t k = 0; k < count; ++k) {
    warm(k + kSlotAhead, 0);
    warm(k + kPlaceAhead, 1);
    warm(k + kBytesAhead, 2);
    if (wanted(outcomes[k])) look(k);
  }
}

// One tap from a position: a MOVE_ code, or 0 when it leads to a position (key appended to `keys`).
int32_t TapFrom(const BoardState& from, const std::string& fromKey, int battery, const PlanOptions& options,
                const Expansion& e, BoardState& child, TapPlan& plan, std::string& keys, int& leastPast) {
  child = from;
  PlanTapInto(child, battery, options, plan);
  const TapResult& tap = plan.result;
  if (!tap.accepted) return MOVE_STANDS_STILL;
  if (tap.loss) return MOVE_LOSS;
  if (tap.won) return StarsTaken(child, e.kinds) >= e.required ? MOVE_WIN : MOVE_WIN_SHORT;
  if (e.bound) {
    const int need = (*e.bound)(child);
    if (need > e.tapsLeft) {
      leastPast = std::min(leastPast, need - e.tapsLeft);
      return kMovePastBound;
    }
  }
  const std::size_t keyAt = keys.size();
  AppendMovableKey(child, keys);
  if (std::string_view(keys).substr(keyAt) == fromKey) {
    keys.resize(keyAt);
    return MOVE_STANDS_STILL;
  }
  AppendVoltsKey(child, keys);
  return 0;
}

constexpr int32_t kNotPlayed = 1;

// The battery takes the tap and spends a volt, and its push reaches neither charge.
bool PushesNeither(const BoardState& state, int battery) {
  const BatteryState& tapped = state.batteries[static_cast<std::size_t>(battery)];
  if (!IsTappable(tapped) || IsBatteryDead(tapped)) return false;
  for (int charge : {RED_CHARGE, BLUE_CHARGE})
    if (DecidePush(state, charge, tapped).acts) return false;
  return true;
}

void Expand(const Expansion& e, Block& block) {
  block.keys.clear();
  block.outcomes.clear();
  block.leastPast = std::numeric_limits<int>::max();
  PlanOptions hintOptions;
  hintOptions.hintsMode = true;
  const PlanOptions playerOptions;
  const PlanOptions& options = e.hintsMode ? hintOptions : playerOptions;
  for (int at = block.first; at < block.last; ++at) {
    // Every position plays on from its key: the boards of a layer need not be kept.
    const std::string_view key = block.parentKeys[static_cast<std::size_t>(at - block.first)];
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
    // A tap that pushes neither charge plays the same from a position whatever the battery: the
    // string is looked at where the charges rest, and nothing else happens. The first such tap is
    // played; the others take its outcome.
    int32_t unpushed = kNotPlayed;
    for (int battery : *e.tappable) {
      TapOutcome outcome;
      const std::size_t keyAt = block.keys.size();
      const bool pushesNeither = !e.bothModes && PushesNeither(block.parent, battery);
      if (pushesNeither && unpushed != kNotPlayed) {
        outcome.move = unpushed;
      } else {
        outcome.move = TapFrom(block.parent, block.parentKey, battery, options, e, block.child, block.plan, block.keys,
                               block.leastPast);
        // Only an outcome that leaves no position behind is shared.
        if (pushesNeither && (outcome.move == MOVE_STANDS_STILL || outcome.move == MOVE_LOSS)) unpushed = outcome.move;
      }
      if (e.bothModes) {
        // The position is both boards: a tap that moves either moves it; one that ends the play
        // either way ends it, and wins only when it wins both ways.
        const bool normalMoved = outcome.move == 0;
        // A board that stands still one way still counts the volts it spent.
        if (!normalMoved) AppendKey(block.child, block.keys);
        const int32_t hint = TapFrom(block.hintParent, block.hintParentKey, battery, hintOptions, e, block.hintChild,
                                     block.plan, block.keys, block.leastPast);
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
        outcome.hash = PositionTable::Hash(std::string_view(block.keys).substr(keyAt, outcome.keyLength));
      }
      block.outcomes.push_back(outcome);
    }
  }
}

// The positions a block's taps lead to, as the table knows them now.
void LookUp(const PositionTable& seen, Block& block) {
  std::vector<TapOutcome>& outcomes = block.outcomes;
  ForEachLookup(
      seen, outcomes, [](const TapOutcome& o) { return o.move == 0; },
      [&](std::size_t k) {
        TapOutcome& o = outcomes[k];
        o.known = seen.Find(std::string_view(block.keys).substr(o.keyAt, o.keyLength), o.hash);
      });
}

std::vector<int> PathTo(int index, const std::vector<int>& parent, const std::vector<int>& parentTap) {
  std::vector<int> taps;
  for (int at = index; at > 0; at = parent[static_cast<std::size_t>(at)]) {
    taps.push_back(parentTap[static_cast<std::size_t>(at)]);
  }
  return {taps.rbegin(), taps.rend()};
}

// The positions found so far, how each was first reached, and the solution once one is found.
struct Search {
  Search(const SolveOptions& options, SolveResult& result) : options(options), result(result) {}

  const SolveOptions& options;
  SolveResult& result;
  PositionTable seen;
  std::vector<int> parent{-1};
  std::vector<int> parentTap{-1};
  bool solved = false;
  int solutionParent = -1;
  int solutionTap = -1;

  bool Done() const { return solved && !options.explore; }

  // Takes the worked-out taps of a round's blocks into the table, in position order. Positions
  // the round's lookup found keep their numbers; the others are looked up again, as the round's
  // earlier taps may have added them.
  void Take(const std::vector<Block>& blocks, int used, int depth) {
    // Lookups ahead of the one under way bring their slots, then their keys, toward the cache.
    constexpr std::size_t kSlotAhead = 32, kPlaceAhead = 16, kBytesAhead = 6;
    const std::vector<int>& tappable = result.tappable;
    const std::size_t branches = tappable.size();
    for (int b = 0; b < used && !Done(); ++b) {
      const Block& block = blocks[static_cast<std::size_t>(b)];
      const std::vector<TapOutcome>& outcomes = block.outcomes;
      const auto warm = [&](std::size_t k, int stage) {
        if (k < outcomes.size() && outcomes[k].move == 0 && outcomes[k].known < 0)
          seen.Prefetch(outcomes[k].hash, stage);
      };
      for (int at = block.first; at < block.last; ++at) {
        const std::size_t row = static_cast<std::size_t>(at - block.first) * branches;
        std::vector<int32_t>* moves = options.explore ? &result.moves[static_cast<std::size_t>(at)] : nullptr;
        for (std::size_t t = 0; t < branches; ++t) {
          const std::size_t k = row + t;
          warm(k + kSlotAhead, 0);
          warm(k + kPlaceAhead, 1);
          warm(k + kBytesAhead, 2);
          const TapOutcome& outcome = outcomes[k];
          int32_t move = outcome.move;
          if (move == MOVE_WIN && !solved) {
            solved = true;
            solutionParent = at;
            solutionTap = tappable[t];
          } else if (move == kMovePastBound) {
            result.hitDepthBound = true;
            const int deeper = options.bounds.maxDepth + block.leastPast;
            result.deeperBound = result.deeperBound == 0 ? deeper : std::min(result.deeperBound, deeper);
            move = MOVE_UNEXPLORED;
          } else if (move == 0 && outcome.known >= 0) {
            move = outcome.known;
          } else if (move == 0) {
            const std::string_view key = std::string_view(block.keys).substr(outcome.keyAt, outcome.keyLength);
            std::size_t free = 0;
            const int found = seen.FindForAdd(key, outcome.hash, free);
            if (found >= 0) {
              move = found;
            } else if (seen.size() >= options.bounds.maxStates) {
              result.hitStateBound = true;
              move = MOVE_UNEXPLORED;
            } else {
              move = seen.Add(key, outcome.hash, free);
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
          if (Done()) break;
        }
        if (Done()) break;
      }
    }
  }
};

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
  // Positions per block, and blocks per round. Small blocks keep the threads evenly busy to the end
  // of a round. An exploring search ends with the round that found the solution, so the positions
  // it counts depend on the round's size (6144 positions): the figures `stats` prints come from it.
  constexpr int kBlockPositions = 64;
  constexpr int kRoundBlocks = 96;

  SolveResult result;
  result.starsRequired = RequiredStars(start, options.goal);

  for (std::size_t i = 0; i < start.batteries.size(); ++i) {
    if (IsTappable(start.batteries[i])) result.tappable.push_back(static_cast<int>(i));
  }

  // The element records have been turned into each family's state when the board was built; the
  // taps read only that state, so the copies made for every tap leave the records behind.
  BoardState base = start;
  base.elements.records.clear();

  Search search(options, result);
  {
    const std::string key = options.bothModes ? StateKey(base) + StateKey(base) : StateKey(base);
    std::size_t free = 0;
    const uint64_t hash = PositionTable::Hash(key);
    search.seen.FindForAdd(key, hash, free);
    search.seen.Add(key, hash, free);
  }
  if (options.explore) {
    result.moves.emplace_back();
    result.depth.push_back(0);
  }

  Expansion expansion;
  expansion.base = &base;
  expansion.tappable = &result.tappable;
  expansion.kinds = options.goal.kinds;
  expansion.required = result.starsRequired;
  expansion.hintsMode = options.hintsMode && !options.bothModes;
  expansion.bothModes = options.bothModes;
  std::optional<TapsLeftBound> bound;
  if (options.pruneByDistance && !options.explore && !options.bothModes) {
    bound.emplace(base);
    expansion.bound = &*bound;
  }

  const auto share = [&](int count, const std::function<void(int)>& job) {
    if (options.parallel && count > 1) {
      options.parallel(count, job);
    } else {
      for (int j = 0; j < count; ++j) job(j);
    }
  };

  // Two sets of blocks: while one round's taps are worked out, the round before is taken into the
  // table. The rounds of a layer all start from positions numbered before the layer began, so one
  // never waits for another to be taken in; a round is looked up once the round before is in.
  std::array<std::vector<Block>, 2> rounds{std::vector<Block>(kRoundBlocks), std::vector<Block>(kRoundBlocks)};
  int layerBegin = 0;
  int layerEnd = 1;

  for (int depth = 0; layerBegin < layerEnd; ++depth) {
    if (depth >= options.bounds.maxDepth) {
      result.hitDepthBound = true;
      break;
    }
    expansion.tapsLeft = options.bounds.maxDepth - depth - 1;
    const std::vector<Block>* pending = nullptr;  // looked up, not taken in yet
    int pendingUsed = 0;
    std::size_t which = 0;
    for (int roundBegin = layerBegin; roundBegin < layerEnd && !search.solved && !result.cancelled;) {
      if (options.keepGoing && !options.keepGoing()) {
        if (pending) search.Take(*pending, pendingUsed, depth);
        pending = nullptr;
        // The round taken in just now may have solved it: the search then ends as it would have.
        result.cancelled = !search.solved;
        break;
      }
      std::vector<Block>& blocks = rounds[which];
      int used = 0;
      for (int at = roundBegin; at < layerEnd && used < kRoundBlocks; at += kBlockPositions, ++used) {
        Block& block = blocks[static_cast<std::size_t>(used)];
        block.first = at;
        block.last = std::min(at + kBlockPositions, layerEnd);
        block.parentKeys.clear();
        for (int p = block.first; p < block.last; ++p) block.parentKeys.push_back(search.seen.Key(p));
      }
      roundBegin = blocks[static_cast<std::size_t>(used - 1)].last;
      const std::vector<Block>* taking = pending;
      const int takingUsed = pendingUsed;
      const int first = taking ? 1 : 0;  // job 0 takes the round before in, when there is one
      share(used + first, [&](int j) {
        if (j < first) search.Take(*taking, takingUsed, depth);
        else Expand(expansion, blocks[static_cast<std::size_t>(j - first)]);
      });
      pending = nullptr;
      // A round worked out after the search was solved is left out.
      if (search.solved) break;
      share(used, [&](int b) { LookUp(search.seen, blocks[static_cast<std::size_t>(b)]); });
      pending = &blocks;
      pendingUsed = used;
      which = 1 - which;
    }
    // The layer's last round.
    if (pending && !search.solved && !result.cancelled) search.Take(*pending, pendingUsed, depth);
    if (result.cancelled) break;
    result.depthSearched = depth + 1;
    if (search.Done()) break;
    // Positions past the state bound were not kept: this layer is searched, the next cannot be.
    if (result.hitStateBound) break;
    layerBegin = layerEnd;
    layerEnd = static_cast<int>(search.seen.size());
  }
  if (options.explore) {
    // Positions left unexpanded at the depth bound: their taps lie beyond it.
    for (std::vector<int32_t>& moves : result.moves) {
      if (moves.empty()) moves.assign(result.tappable.size(), MOVE_UNEXPLORED);
    }
  }

  result.states = search.parent.size();
  if (search.solved) {
    result.status = SolveStatus::Solved;
    result.taps = PathTo(search.solutionParent, search.parent, search.parentTap);
    result.taps.push_back(search.solutionTap);
  } else if (result.hitDepthBound || result.hitStateBound || result.cancelled) {
    result.status = SolveStatus::OutOfBounds;
  } else {
    result.status = SolveStatus::NoSolution;
  }
  return result;
}

// ---- Plays and hints ----------------------------------------------------------------------------

SolveResult SolveDeepening(const BoardState& start, const SolveOptions& options) {
  SolveOptions bounded = options;
  bounded.pruneByDistance = true;
  bounded.explore = false;
  const int limit = options.bounds.maxDepth;
  BoardState first = start;
  first.elements.records.clear();
  int depth = std::max(1, TapsLeftBound(first)(first));
  std::size_t states = 0;
  SolveResult result;
  while (true) {
    bounded.bounds.maxDepth = std::min(depth, limit);
    result = Solve(start, bounded);
    states += result.states;
    // Solved, out of positions, cancelled, or nothing was left out: this search's answer stands.
    if (result.status != SolveStatus::OutOfBounds || result.hitStateBound || result.cancelled) break;
    if (result.deeperBound == 0) {
      // Every position within the bound was searched and none was left out by distance.
      if (bounded.bounds.maxDepth >= limit || !result.hitDepthBound) break;
      depth = bounded.bounds.maxDepth + 1;
      continue;
    }
    if (bounded.bounds.maxDepth >= limit) break;
    // Four taps deeper at a time: every search short of the answer costs nearly as much as the one
    // that finds it, and a bound past the answer still finds a shortest solution (each position
    // of a solution within the bound is kept).
    depth = std::max(result.deeperBound, bounded.bounds.maxDepth + 4);
  }
  result.states = states;
  return result;
}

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
