// voltina-levels audit [DIR] [--json] [--jobs N] [--max-states N] [--dead-end-states N]
//
// Measures every level file on the rules (ApplyTap and the solver) and checks the campaign's criteria
// (CampaignPlan.h: introductions, breathers, limits). Exit code 0 when every criterion holds, 1 when
// one fails, 2 for a usage error.
//
// Sections: element uses | dead ends | one file | criteria | output | the command.
//
// What is measured, per file:
//   - the solution: the HINTS taps when they win with the objective's three stars, else the solver's
//     shortest; `shortest` is always the solver's;
//   - each element use (an element record; a translator or bender with its filler pieces; a button
//     cage with its cage-only cells; the volt limit of a battery): the shortest solution with the
//     stars once it is taken away, whether the solution still wins with the stars without it, and
//     the roles it plays:
//       carry   the solution's charge is taken over by it (conductors, semiconductors)
//       stop    the solution's charge bumps against it
//       steer   the solution goes another way without it (a lone charge's push, a cage's button)
//       detour  without it a shorter solution exists: it closes a shortcut
//       trap    taps beside the solution lose on it
//       budget  the solution spends the battery to its last volt
//     A use changes nothing when the shortest length stays and the solution still wins with the stars;
//   - wrong taps: at each step of the solution, every other tap that neither loses nor wins and
//     changes the board (volts included); a dead end is one after which no win remains, proven by
//     searching every position reachable from it (stars do not count here: a win is a win);
//   - rows spanned by the cells the charges stand on along the solution, the longest run of taps on
//     one battery, the batteries used;
//   - the difficulty figure:
//         sum over the solution's steps of log10(choices) + 0.1 x dead-end taps + 0.2 x batteries used
//     where choices are the taps at that step that move something and do not lose (the solution's
//     own included). The sum is minus the decimal logarithm of the chance that a player who only
//     avoids taps that lose or do nothing finds the solution: it grows with the length and with the
//     branching, and a step with one sensible tap adds nothing. Silent dead ends and batteries to
//     keep in mind add to it;
//   - objective 2 files: the stars that ask for a detour (the shortest play that takes that star
//     alone is longer than the shortest win without stars), and the likeness of the solution to
//     objective 1's: 1 - (edit distance of the two tap lists) / (the longer list's length).
#include "tools/levels/Audit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <thread>
#include <unordered_map>

#include "rules/BatteryRules.h"
#include "rules/Board.h"
#include "rules/CollectableRules.h"
#include "rules/LevelFile.h"
#include "rules/Solver.h"
#include "rules/StateKey.h"
#include "rules/Tap.h"
#include "tools/levels/CampaignPlan.h"
#include "tools/levels/LevelTools.h"

namespace levels::audit {

namespace {

using rules::BoardState;
using rules::LevelData;
using rules::LevelRecord;
using rules::RecordKeyword;
using namespace campaign;

// Set against the sum of logarithms in AuditBoard: ten dead-end taps add 1.0, as much as one step
// with ten choices.
constexpr double kDeadEndWeight = 0.1;
// Five different batteries in the solution add 1.0.
constexpr double kBatteryWeight = 0.2;

std::string CellText(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

// The families are bits: a plan's focus is a mask of them, tested with & in AuditBoard. A result
// of 0 means the record is no element use, and UsesOf skips it. Volt limits do not come from here,
// as they belong to batteries and not to element records; UsesOf and AuditBoard read those off the
// board.
uint32_t FeatureOf(RecordKeyword keyword) {
  switch (keyword) {
    case RecordKeyword::INSULATOR_STATIC: return kInsulator;
    case RecordKeyword::INSULATOR_TWO_POINT: return kMovingInsulator;
    case RecordKeyword::BLOCKER_2:
    case RecordKeyword::BLOCKER_4: return kBlocker;
    case RecordKeyword::CONDUCTOR_SINGLE: return kConductor;
    case RecordKeyword::CONDUCTOR_TRANSLATOR:
    case RecordKeyword::CONDUCTOR_BENDER:
    case RecordKeyword::CONDUCTOR_BLOCKER: return kPipe;
    case RecordKeyword::SEMICONDUCTOR_SINGLE:
    case RecordKeyword::SEMICONDUCTOR_BLOCKER:
    case RecordKeyword::SEMICONDUCTOR_TRANSLATOR: return kSemiconductor;
    case RecordKeyword::LONE_CHARGE_STATIC:
    case RecordKeyword::LONE_CHARGE_VARY_FIELD: return kLoneCharge;
    case RecordKeyword::BUTTON_CAGE:
    case RecordKeyword::CAGE_ONLY: return kCage;
    default: return 0;  // stars and rewards, pictures
  }
}

// Takes one family, not a mask; a value outside the cases comes out as "?".
const char* FamilyName(uint32_t feature) {
  switch (feature) {
    case kInsulator: return "insulator";
    case kMovingInsulator: return "moving insulator";
    case kBlocker: return "blocker";
    case kVolts: return "volts";
    case kConductor: return "conductor";
    case kPipe: return "pipe";
    case kSemiconductor: return "semiconductor";
    case kLoneCharge: return "lone charge";
    case kCage: return "cage";
    default: return "?";
  }
}

// The table starts at level 1, so level 3 reads kLevels[2]. Files without a level number carry
// level 0 and get nullptr, which the caller has to test for.
const LevelPlan* PlanOf(int level) {
  return level >= 1 && level <= static_cast<int>(kLevels.size()) ? &kLevels[static_cast<std::size_t>(level - 1)]
                                                                 : nullptr;
}
// Fifteen levels make a location: levels 1 to 15 give 1, level 16 gives (16 - 1) / 15 + 1 = 2.
int LocationOf(int level) { return (level - 1) / 15 + 1; }

rules::SolveResult SolveFor(const BoardState& board, const rules::SolveGoal& goal, int depth, std::size_t states,
                            bool prune = false) {
  rules::SolveOptions options;
  options.goal = goal;
  options.bounds = {depth, states};
  options.pruneByDistance = prune;
  return rules::Solve(board, options);
}

// A search for a play of at most `depth` taps: positions that cannot win within it are left out.
rules::SolveResult SolveWithin(const BoardState& board, const rules::SolveGoal& goal, int depth, std::size_t states) {
  return SolveFor(board, goal, depth, states, true);
}

// The board is taken by value because the play changes it; the caller's board stays at the start
// position.
bool WinsWithStars(BoardState board, const std::vector<int>& taps, const rules::SolveGoal& goal) {
  // The number of stars asked for is read before the taps are played, the number taken after, on
  // the same copy.
  const int required = rules::RequiredStars(board, goal);
  const rules::PlayResult play = rules::PlayTaps(board, taps);
  return play.ok && play.won && rules::StarsTaken(board, goal.kinds) >= required;
}

// ---- Element uses -------------------------------------------------------------------------------

// What to take away for one use: records by line, and batteries whose volt limit goes.
struct Removal {
  // UsesOf fills in the family and the text, AnalyseUse the rest.
  ElementUse use;
  // A record is known by its line in the level file, which is the same in the level's two record
  // lists.
  std::set<int> lines;
  // Battery places, used as indices into batteryVolts and into the board's batteries.
  std::vector<int> batteries;
};

// Works on a copy and leaves the level as it is. Records go from both lists, so that neither still
// holds an element the other has lost; the caller builds a new board from the result.
LevelData Without(const LevelData& level, const Removal& removal) {
  LevelData out = level;
  auto gone = [&](const LevelRecord& r) { return removal.lines.count(r.line) > 0; };
  std::erase_if(out.records, gone);
  std::erase_if(out.elements, gone);
  for (int b : removal.batteries) {
    // A negative number stands for no limit, as UsesOf reads it too. A place past the end of the
    // list has no limit to clear.
    if (static_cast<std::size_t>(b) < out.batteryVolts.size()) out.batteryVolts[static_cast<std::size_t>(b)] = -1;
  }
  return out;
}

// The uses come in a fixed order: elements in file order, then filler pieces that no translator or
// bender reached, then the batteries with a volt limit.
std::vector<Removal> UsesOf(const LevelData& level, const BoardState& board) {
  std::vector<Removal> uses;
  // Filler pieces belong to the translator or bender whose port they touch, piece by piece.
  std::vector<const LevelRecord*> pieces;
  for (const LevelRecord& r : level.elements)
    if (r.keyword == RecordKeyword::CONDUCTOR_BLOCKER) pieces.push_back(&r);
  // Lines of the filler pieces already given to an element. It is shared by the whole loop, so a
  // piece that two elements could reach goes to the one that stands first in the file, and is
  // taken away with that one alone.
  std::set<int> claimed;
  std::vector<int> cageOnly;
  for (const LevelRecord& r : level.elements)
    if (r.keyword == RecordKeyword::CAGE_ONLY) cageOnly.push_back(r.line);

  for (const LevelRecord& r : level.elements) {
    const uint32_t feature = FeatureOf(r.keyword);
    // Filler pieces are passed over here: they go with their translator or bender, or get a use of
    // their own in the loop after this one.
    if (feature == 0 || r.keyword == RecordKeyword::CONDUCTOR_BLOCKER) continue;
    Removal removal;
    removal.use.feature = feature;
    removal.use.what = std::string(rules::KeywordName(r.keyword));
    if (r.keyword == RecordKeyword::BUTTON_CAGE) {
      removal.use.what += " " + CellText(r.Int("cageRow"), r.Int("cageCol"));
      removal.lines.insert(cageOnly.begin(), cageOnly.end());  // the enclosure goes with its cage
    } else {
      removal.use.what += " " + CellText(r.Int("row"), r.Int("col"));
    }
    removal.lines.insert(r.line);
    if (r.keyword == RecordKeyword::CONDUCTOR_TRANSLATOR || r.keyword == RecordKeyword::CONDUCTOR_BENDER) {
      // The cells reached so far, starting with the element's own. Each piece claimed joins them,
      // so a whole chain is followed and not just the pieces beside the element.
      std::vector<rules::Cell> reach{{r.Int("row"), r.Int("col")}};
      // Passes repeat until one claims nothing, because pieces stand in file order and not in
      // chain order. With the element at (2,2) and the pieces listed as (2,4), (2,3), the first
      // pass claims (2,3), the second (2,4), and the third ends the loop.
      for (bool grew = true; grew;) {
        grew = false;
        for (const LevelRecord* p : pieces) {
          if (claimed.count(p->line)) continue;
          const rules::Cell c{p->Int("row"), p->Int("col")};
          const bool touches = std::any_of(reach.begin(), reach.end(), [&](rules::Cell a) {
            // Side neighbours have a distance of 1; diagonal ones have 2 and do not touch.
            return std::abs(a.row - c.row) + std::abs(a.col - c.col) == 1;
          });
          if (!touches) continue;
          claimed.insert(p->line);
          removal.lines.insert(p->line);
          reach.push_back(c);
          grew = true;
        }
      }
    }
    uses.push_back(std::move(removal));
  }
  // A piece that no translator or bender connects to is still something a player sees, so it is
  // measured alone, in the pipe family.
  for (const LevelRecord* p : pieces) {
    if (claimed.count(p->line)) continue;
    Removal removal;
    removal.use.feature = kPipe;
    removal.use.what = "CONDUCTOR_BLOCKER " + CellText(p->Int("row"), p->Int("col"));
    removal.lines.insert(p->line);
    uses.push_back(std::move(removal));
  }
  for (const rules::BatteryState& b : board.batteries) {
    // A limit of 0 counts as a limit; a negative one is no limit, and a battery that cannot be
    // tapped has nothing to spend.
    if (!rules::IsTappable(b) || b.volts < 0) continue;
    Removal removal;
    removal.use.feature = kVolts;
    removal.use.what = "volts of battery " + std::to_string(b.place) + " (" + std::to_string(b.volts) + ")";
    removal.batteries.push_back(b.place);
    uses.push_back(std::move(removal));
  }
  return uses;
}

// Compares what two taps did, charge by charge in the same slot. Of a loss only its presence is
// compared, not its reason, and volts are not looked at.
bool SameMove(const rules::TapResult& a, const rules::TapResult& b) {
  if (a.accepted != b.accepted || a.won != b.won || a.loss.has_value() != b.loss.has_value()) return false;
  for (std::size_t i = 0; i < a.charges.size(); ++i) {
    const rules::ChargeMove& x = a.charges[i];
    const rules::ChargeMove& y = b.charges[i];
    if (x.kind != y.kind || x.to != y.to || x.releasedNode != y.releasedNode) return false;
  }
  return true;
}

// Plays the solution on the board and on the board without the use side by side: where they part,
// what the use did to the solution's tap; before that, the taps beside the solution that lose with
// the use and not without it.
void RolesAlong(const BoardState& with, const BoardState& without, const std::vector<int>& taps,
                const std::vector<int>& tappable, ElementUse& use) {
  // Two boards played in step, one with the use and one without. Up to the first differing move
  // the charges have done the same on both, which is what makes the comparison fair; after it the
  // boards have parted, so the loop stops there.
  BoardState a = with;
  BoardState b = without;
  int traps = 0;
  std::string way;
  for (int tap : taps) {
    for (int other : tappable) {
      if (other == tap) continue;
      // The taps beside the solution are tried on copies, since ApplyTap changes the board it is
      // given and the walk must go on from a and b.
      BoardState pa = a;
      BoardState pb = b;
      const rules::TapResult ra = rules::ApplyTap(pa, other);
      const rules::TapResult rb = rules::ApplyTap(pb, other);
      // Counted at the step where the boards part as well, because these taps are tried before the
      // solution's own.
      if (ra.loss && !rb.loss) ++traps;
    }
    const rules::TapResult ra = rules::ApplyTap(a, tap);
    const rules::TapResult rb = rules::ApplyTap(b, tap);
    if (!SameMove(ra, rb)) {
      // The role starts as "steer" and is raised by what the charges did on the board with the
      // use. "carry" outranks "stop": the loop ends at a carry but goes on after a bump, so a red
      // charge that bumps and a blue one that is carried give "carry".
      way = "steer";
      for (const rules::ChargeMove& m : ra.charges) {
        if (m.kind == rules::ChargeMoveKind::TakenByElement || m.kind == rules::ChargeMoveKind::SemiconductorStep) {
          way = "carry";
          break;
        }
        if (m.kind == rules::ChargeMoveKind::Bumped) way = "stop";
      }
      break;
    }
    // The play is over on the board with the use, so later taps would mean nothing.
    if (ra.won || ra.loss) break;
  }
  // This gives at most one of carry, stop and steer, with "trap" beside it. AnalyseUse adds
  // "detour" and "budget".
  if (!way.empty()) use.roles.push_back(way);
  if (traps > 0) use.roles.push_back("trap");
}

// Builds the board without the use and asks first whether the solution still wins there. The
// answer decides how far the solver has to look, and both answers together decide whether the use
// matters.
void AnalyseUse(const LevelData& level, const BoardState& board, const rules::SolveGoal& goal, int shortest,
                const std::vector<int>& solution, const std::vector<int>& tappable, const Settings& settings,
                Removal& removal) {
  ElementUse& use = removal.use;
  use.lines.assign(removal.lines.begin(), removal.lines.end());
  use.batteries = removal.batteries;
  const BoardState without = rules::BuildBoard(Without(level, removal));
  // The cheap question comes first: playing a handful of taps may spare a search to the full
  // depth.
  use.solutionStillWins = WinsWithStars(without, solution, goal);
  if (use.solutionStillWins) {
    // No longer than the solution: only a shorter one is looked for.
    const rules::SolveResult r = SolveWithin(without, goal, shortest, settings.maxStates);
    // With a shortest of 6, a win found in 4 taps records 4 and later earns "detour". A search
    // that ran out of positions cannot rule a shorter win out, so it records kAtMostKnown and not
    // 6.
    use.shortestWithout = r.status == rules::SolveStatus::Solved ? static_cast<int>(r.taps.size())
                          : r.hitStateBound                      ? kAtMostKnown
                                                                 : shortest;
  } else {
    // The solution fails without the use, so no length is known to be enough and the search runs
    // to the full depth.
    const rules::SolveResult r = SolveFor(without, goal, settings.maxDepth, settings.maxStates);
    if (r.status == rules::SolveStatus::Solved) {
      use.shortestWithout = static_cast<int>(r.taps.size());
    } else if (r.status == rules::SolveStatus::NoSolution) {
      // The solver finished and found nothing: the level cannot be won with its stars without this
      // use.
      use.shortestWithout = kGone;
    } else {
      // Every play up to depthSearched taps failed: longer than the solution when that is past it.
      use.shortestWithout = r.depthSearched >= shortest ? kUnknown : kAtMostKnown;
    }
  }
  // Both halves are needed. When the length stays at 6 but by other taps, the solution fails and
  // the use did change something.
  use.changesNothing = use.solutionStillWins && use.shortestWithout == shortest;
  RolesAlong(board, without, solution, tappable, use);
  // The test for >= 0 admits real tap counts and leaves out the marks for gone, longer and not
  // known.
  if (use.shortestWithout >= 0 && use.shortestWithout < shortest) use.roles.push_back("detour");
  // Uses other than volt limits have no batteries here. The first battery of the removal is the
  // one looked at.
  if (!removal.batteries.empty()) {
    const int b = removal.batteries[0];
    const int volts = board.batteries[static_cast<std::size_t>(b)].volts;
    // A battery with 3 volts that the solution taps 3 times is spent to the end. One with 0 volts
    // is left out, as 0 taps would otherwise meet a limit of 0.
    if (volts > 0 && std::count(solution.begin(), solution.end(), b) >= volts) use.roles.push_back("budget");
  }
}

// The shortest solution changes without the use: longer, shorter or gone (a bound past the
// solution's length counts as longer).
bool LengthChanges(const ElementUse& use, int shortest) {
  // Past these two marks, a search that ended without an answer is not taken as a change: what is
  // not proven does not count for the use.
  if (use.shortestWithout == kGone || use.shortestWithout == kUnknown) return true;
  return use.shortestWithout >= 0 && use.shortestWithout != shortest;
}

// ---- Dead ends ----------------------------------------------------------------------------------

// Whether a win remains from a position. Known answers are kept: the positions of the solution win;
// every position a search reaches without a win, having searched them all, is dead. The search goes
// best first, toward the nearest position of the solution (charges' cells and beads held), so a
// position that can rejoin the solution finds it after a few taps; a dead one has to be searched
// through whatever the order.
class Fates {
public:
  // Undecided means the bound on positions was hit before a win or a proof was found. It is not
  // stored, so the same position asked about again is searched again.
  enum Fate { Winnable, Dead, Undecided };

  // The bound holds for one call of Of, not for the object's lifetime.
  Fates(std::vector<int> tappable, std::size_t bound) : m_tappable(std::move(tappable)), m_bound(bound) {}

  // The caller vouches that a win remains from this position. Besides the known answer it leaves a
  // sketch that pulls later searches toward it, so the solution's positions should be marked
  // before Of is first called.
  void MarkWinnable(const BoardState& state) {
    m_known[rules::StateKey(state)] = true;
    m_way.push_back(Sketch(state));
  }

  // Ends early at a win or at a position known to win; otherwise it works through what can be
  // reached from here. Either result is stored for later calls, so neighbouring questions along
  // one solution share their work.
  Fate Of(const BoardState& from) {
    const std::string startKey = rules::StateKey(from);
    if (const auto it = m_known.find(startKey); it != m_known.end()) return it->second ? Winnable : Dead;
    // A position's number is its place in keys, parent and states alike; the map finds the number
    // by key.
    std::unordered_map<std::string, int> index;
    std::vector<const std::string*> keys;
    std::vector<int> parent;
    std::vector<BoardState> states;
    using Entry = std::pair<int, int>;  // distance, position
    // std::greater turns the queue around so that the smallest distance comes out first. Among
    // equal distances the position found earlier goes first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    auto add = [&](std::string key, int up, BoardState state) {
      const int at = static_cast<int>(keys.size());
      const auto it = index.emplace(std::move(key), at).first;
      // Pointers to the keys in an unordered_map stay valid when it rehashes, so the long keys are
      // held once.
      keys.push_back(&it->first);
      parent.push_back(up);
      // The distance has to be read here, before the next line moves the state away.
      open.push({Distance(state), at});
      states.push_back(std::move(state));
    };
    // Where a win can be reached, it can be reached from the positions that led there too, so the
    // chain of parents is marked up to the start, whose parent is -1. Positions off that chain
    // stay unknown: they were not shown to win or to be dead.
    auto won = [&](int at) {
      for (; at >= 0; at = parent[static_cast<std::size_t>(at)]) m_known[*keys[static_cast<std::size_t>(at)]] = true;
      return Winnable;
    };
    add(startKey, -1, from);
    bool bounded = false;
    std::string parentKey;
    std::string key;
    while (!open.empty()) {
      const int at = open.top().second;
      open.pop();
      // A position enters the queue once and is taken out once, so its state can be moved out
      // instead of copied, which also frees its memory as the search goes on.
      const BoardState state = std::move(states[static_cast<std::size_t>(at)]);
      parentKey.clear();
      // The key without the volts, to recognise taps that moved nothing.
      rules::AppendMovableKey(state, parentKey);
      for (int battery : m_tappable) {
        BoardState child = state;
        const rules::TapResult tap = rules::ApplyTap(child, battery);
        // A tap refused or lost leads nowhere; it is no way on from here.
        if (!tap.accepted || tap.loss) continue;
        if (tap.won) return won(at);
        key.clear();
        rules::AppendMovableKey(child, key);
        if (key == parentKey) continue;  // volts spent on nothing: no better than the parent
        // The volts complete the key. m_known is filled under StateKey and looked up by this
        // two-part key, so the two must spell a position in the same way; otherwise known answers
        // would be missed.
        rules::AppendVoltsKey(child, key);
        if (const auto known = m_known.find(key); known != m_known.end()) {
          if (known->second) return won(at);
          // A child known to be dead needs no second search, and leaving it out does not weaken
          // the proof for its parent.
          continue;
        }
        if (index.count(key)) continue;
        // At the bound new positions are dropped, but those already queued are still worked
        // through, since one of them may win. Once something was dropped the search can no longer
        // prove a dead end.
        if (index.size() >= m_bound) {
          bounded = true;
          continue;
        }
        add(key, at, std::move(child));
      }
    }
    if (bounded) return Undecided;
    // The queue ran empty with nothing dropped: each child of these positions lost, changed only
    // volts, was known to be dead, or is in this same set. None of them wins, so the whole set is
    // dead and not just the start.
    for (const auto& [k, i] : index) m_known[k] = false;
    return Dead;
  }

private:
  // What the distance to the solution's positions reads: the charges' cells and the beads held.
  struct Shape {
    // The cell of charges[0].
    rules::Cell red;
    // The cell of charges[1].
    rules::Cell blue;
    // One flag for each node of the board, in the board's order.
    std::vector<bool> held;
  };
  // Flags are matched by node number later, so the positions compared must come from one level's
  // board.
  static Shape Sketch(const BoardState& s) {
    Shape shape{s.charges[0].cell, s.charges[1].cell, {}};
    for (const rules::NodeState& n : s.nodes) shape.held.push_back(n.Connected());
    return shape;
  }
  // Grid steps of both charges plus one for each node whose flag differs, to the nearest marked
  // position. A red charge two cells off, the blue one in place and one differing bead give 3. It
  // orders the search and decides nothing, so a poor guess costs time but not the right answer.
  // With nothing marked the distance is equal for all positions, and they are taken in the order
  // found.
  int Distance(const BoardState& s) const {
    int best = 1 << 30;
    for (const Shape& w : m_way) {
      int d = std::abs(s.charges[0].cell.row - w.red.row) + std::abs(s.charges[0].cell.col - w.red.col) +
              std::abs(s.charges[1].cell.row - w.blue.row) + std::abs(s.charges[1].cell.col - w.blue.col);
      for (std::size_t i = 0; i < w.held.size() && i < s.nodes.size(); ++i)
        d += s.nodes[i].Connected() != w.held[i] ? 1 : 0;
      best = std::min(best, d);
    }
    return best;
  }

  std::vector<int> m_tappable;
  std::size_t m_bound;
  // True when a win remains, false when the position is dead; a missing key means not known. It
  // grows over the calls of Of.
  std::unordered_map<std::string, bool> m_known;
  std::vector<Shape> m_way;
};

// ---- One file -----------------------------------------------------------------------------------

void WalkSolution(const LevelData& level, const BoardState& board, const std::vector<int>& tappable,
                  const Settings& settings, FileAudit& f) {
  // Stars do not decide whether a win remains: searched without them, positions are fewer.
  LevelData bare = level;
  auto star = [](const LevelRecord& r) { return r.keyword == RecordKeyword::COLLECTABLE_COLORED; };
  // Taken from both lists, as in Without, so that the board built next has no coloured stars.
  std::erase_if(bare.records, star);
  std::erase_if(bare.elements, star);
  BoardState start = rules::BuildBoard(bare);
  start.elements.records.clear();  // the families' state is built; taps read only that

  // One object for the whole walk, so what the first step's searches prove is at hand for the
  // later steps.
  Fates fates(tappable, settings.deadEndStates);
  {
    BoardState p = start;
    for (int tap : f.solution) {
      // The position before each tap is marked, and the won one after the last tap is not. This
      // pass must be finished before the walk below, whose searches are led by these marks.
      fates.MarkWinnable(p);
      rules::ApplyTap(p, tap);
    }
  }
  std::vector<int> rows;
  // The start cells count as well, so the list is not empty and the first cells a charge leaves
  // are part of the span.
  for (const rules::ChargeState& c : board.charges) rows.push_back(c.cell.row);
  BoardState p = start;
  std::string here;
  std::string there;
  for (std::size_t k = 0; k < f.solution.size(); ++k) {
    const int tap = f.solution[k];
    // Two keys of the position answer two questions: the one without volts tells whether a tap
    // moves something, the whole one whether it changes the board in any way.
    here.clear();
    rules::AppendMovableKey(p, here);
    const std::string whole = rules::StateKey(p);
    int choices = 0;
    for (int battery : tappable) {
      BoardState child = p;
      const rules::TapResult r = rules::ApplyTap(child, battery);
      if (!r.accepted || r.loss) {
        // Losing at once is an open loss: the player sees it. It counts neither as a choice nor as
        // a wrong tap.
        if (r.loss && battery != tap) ++f.openLosses;
        continue;
      }
      there.clear();
      rules::AppendMovableKey(child, there);
      // A tap that spends a volt and moves nothing is not a choice. It still goes on as a wrong
      // tap, since the volt spent may be the one the solution needs.
      const bool moved = r.won || there != here;
      if (moved) ++choices;
      if (battery == tap || r.won || rules::StateKey(child) == whole) continue;
      ++f.wrongTaps;
      // A negative step limit means no limit; with a limit of 2, steps 0 and 1 are searched. Wrong
      // taps are counted before this line and so stay complete, while the dead ends then cover the
      // searched steps alone.
      if (!settings.deadEnds || (settings.deadEndSteps >= 0 && static_cast<int>(k) >= settings.deadEndSteps)) continue;
      const Fates::Fate fate = fates.Of(child);
      if (fate == Fates::Dead) {
        ++f.deadEnds;
        // Kept by battery so that criterion 5 can name the taps.
        if (k == 0) f.fatalFirstTaps.push_back(battery);
      } else if (fate == Fates::Undecided) {
        ++f.undecided;
      }
    }
    // At least 1, because the difficulty takes the logarithm: log10(1) adds 0, while log10(0)
    // would be minus infinity.
    f.choices.push_back(std::max(1, choices));
    // The walk moves on once the other taps of this step have been tried from the same position.
    const rules::TapResult r = rules::ApplyTap(p, tap);
    for (const rules::ChargeMove& m : r.charges)
      if (m.landed) rows.push_back(m.to.row);
  }
  const auto [lo, hi] = std::minmax_element(rows.begin(), rows.end());
  // Both end rows count: charges seen between rows 2 and 5 span 4.
  f.rowsSpanned = *hi - *lo + 1;
}

// f.shortest bounds the searches here: a play that takes the required stars is also a win with
// fewer of them, so no longer play has to be looked at.
void ColouredStarDetours(const LevelData& level, const BoardState& board, const Settings& settings, FileAudit& f) {
  std::vector<int> stars;
  for (const LevelRecord& r : level.elements) {
    if (r.keyword != RecordKeyword::COLLECTABLE_COLORED) continue;
    // Other colour codes are not counted, and they stay on the board in the searches below.
    const int code = r.Int("color");
    if (code == rules::COLLECTABLE_RED_STAR || code == rules::COLLECTABLE_BLUE_STAR) stars.push_back(r.line);
  }
  // Set before the early returns, so that the report shows the number even when no comparison
  // could be made.
  f.colouredStars = static_cast<int>(stars.size());
  if (stars.empty()) return;
  const rules::SolveResult none = SolveWithin(board, {rules::StarKinds::Coloured, 0}, f.shortest, settings.maxStates);
  if (none.status != rules::SolveStatus::Solved) return;
  f.shortestNoStars = static_cast<int>(none.taps.size());
  for (int line : stars) {
    // With the other stars gone, a goal of one star can be met by this star alone.
    Removal others;
    for (int other : stars)
      if (other != line) others.lines.insert(other);
    const BoardState alone = rules::BuildBoard(Without(level, others));
    const rules::SolveResult r = SolveWithin(alone, {rules::StarKinds::Coloured, 1}, f.shortest, settings.maxStates);
    // When the shortest win without stars takes 8 taps and the one with this star 10, it asks for
    // a detour; at 8 it lies on the way. A search that did not finish counts as no detour.
    if (r.status == rules::SolveStatus::Solved && static_cast<int>(r.taps.size()) > f.shortestNoStars)
      ++f.starsAskingDetour;
  }
}

// The caller sets the name, level and variant beforehand, because the goal, the plan and the
// introductions are looked up by them. The steps build on each other: shortest play, the solution
// to measure, its uses, the walk along it, then the difficulty. Without a solution it returns
// early, with the error set and the later measures not taken.
FileAudit AuditBoard(FileAudit f, const LevelData& level, const BoardState& board, const Settings& settings) {
  f.grid = board.gridType == 1 ? 1 : 2;
  const rules::SolveGoal goal{rules::StarKindsForLevelName(f.name), -1};
  // The HINTS' length bounds the search for the shortest play, when they win; only when they do
  // not is the search bounded by depth alone.
  const std::vector<int> hints = rules::HintPairsToTaps(level.hints);
  const bool hintsWin = !hints.empty() && WinsWithStars(board, hints, goal);
  rules::SolveResult solved;
  // A win by the HINTS proves that a play of this length exists, which lets the solver leave out
  // positions that cannot win in time.
  if (hintsWin) solved = SolveWithin(board, goal, static_cast<int>(hints.size()), settings.maxStates);
  // Not tried when the first search ran out of positions: this wider one has the same limit on
  // them.
  if (solved.status != rules::SolveStatus::Solved && !solved.hitStateBound)
    solved = SolveFor(board, goal, settings.maxDepth, settings.maxStates);
  if (solved.status != rules::SolveStatus::Solved) {
    f.error = solved.status == rules::SolveStatus::NoSolution
                  ? "no solution with the stars"
                  : "no solution within " + std::to_string(settings.maxDepth) + " taps and " +
                        std::to_string(settings.maxStates) + " positions";
    return f;
  }
  f.shortest = static_cast<int>(solved.taps.size());
  f.hintsLength = static_cast<int>(hints.size());
  f.hintsWin = hintsWin;
  // Winning HINTS are measured even when they are longer than f.shortest, as they are the play the
  // file shows. The two lengths may therefore differ.
  f.solution = f.hintsWin ? hints : solved.taps;
  // The batteries the solver tapped, so that the audit tries the same taps.
  const std::vector<int>& tappable = solved.tappable;

  const LevelPlan* plan = PlanOf(f.level);
  std::vector<Removal> removals = settings.uses ? UsesOf(level, board) : std::vector<Removal>{};
  for (Removal& removal : removals) {
    // A use is planned when the level's plan names its family; a file without a plan has no
    // planned uses.
    removal.use.planned = plan && (plan->focus & removal.use.feature);
    AnalyseUse(level, board, goal, f.shortest, f.solution, tappable, settings, removal);
    f.uses.push_back(std::move(removal.use));
  }
  // The family a level brings in, taken away as a whole.
  for (const Introduction& intro : kIntroductions) {
    // A level may have several introductions, and each adds its own entry to f.introduced.
    if (intro.level != f.level || !settings.uses) continue;
    Removal family;
    family.use.feature = intro.feature;
    family.use.what =
        intro.feature == kVolts ? std::string("every volt limit") : std::string("every ") + FamilyName(intro.feature);
    bool holds = false;
    for (const LevelRecord& r : level.elements) {
      // Matched by family and not by keyword: for pipes this takes translators, benders and filler
      // pieces together.
      if (FeatureOf(r.keyword) != intro.feature) continue;
      family.lines.insert(r.line);
      holds = true;
    }
    if (intro.feature == kVolts) {
      for (const rules::BatteryState& b : board.batteries) {
        if (rules::IsTappable(b) && b.volts >= 0) {
          family.batteries.push_back(b.place);
          holds = true;
        }
      }
    }
    // The level lacks the element it should introduce. Recorded as changing nothing and with no
    // role, the entry makes criterion 1 fail in FileMisses.
    if (!holds) {
      family.use.shortestWithout = f.shortest;
      family.use.changesNothing = true;
      family.use.what = std::string("no ") + FamilyName(intro.feature);
    } else {
      AnalyseUse(level, board, goal, f.shortest, f.solution, tappable, settings, family);
    }
    f.introduced.push_back(std::move(family.use));
  }

  // Has to come before the difficulty, which reads the choices and dead ends counted here.
  WalkSolution(level, board, tappable, settings, f);
  int run = 0;
  for (std::size_t i = 0; i < f.solution.size(); ++i) {
    // The taps 6,6,7,7,7 give the runs 1,2,1,2,3, so the longest is 3.
    run = i > 0 && f.solution[i] == f.solution[i - 1] ? run + 1 : 1;
    f.longestRun = std::max(f.longestRun, run);
  }
  f.batteriesUsed = static_cast<int>(std::set<int>(f.solution.begin(), f.solution.end()).size());
  double sum = 0;
  for (int c : f.choices) sum += std::log10(static_cast<double>(c));
  // Three steps with 1, 2 and 5 choices sum to 0 + 0.30 + 0.70 = 1.0; three dead ends add 0.3 and
  // two batteries 0.4, which makes 1.7.
  f.difficulty = sum + kDeadEndWeight * f.deadEnds + kBatteryWeight * f.batteriesUsed;
  if (goal.kinds == rules::StarKinds::Coloured) ColouredStarDetours(level, board, settings, f);
  return f;
}

// A file that cannot be loaded still comes back, with its error, so it stays in the report and
// misses criterion 0.
FileAudit AuditFile(const std::string& path, const Settings& settings) {
  FileAudit f;
  f.path = path;
  f.name = LevelNameOf(path);
  // A name without a level number gets 0 for both, which marks the file as measured but not
  // judged.
  if (!LevelNumberOf(f.name, f.level, f.variant)) f.level = f.variant = 0;
  LevelData level;
  BoardState board;
  if (!LoadBoard(path, level, board, f.error)) return f;
  return AuditBoard(std::move(f), level, board, settings);
}

}  // namespace

// ---- Measures -----------------------------------------------------------------------------------

double TapLikeness(const std::vector<int>& a, const std::vector<int>& b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // Two empty lists are alike; answering here also avoids 0 / 0 at the end.
  if (n == 0 && m == 0) return 1;
  // One row of the edit distance table is enough: after round i, row[j] is the distance between
  // the first i taps of a and the first j taps of b. It starts as 0, 1, 2, ..., the cost of adding
  // j taps to nothing.
  std::vector<std::size_t> row(m + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= n; ++i) {
    // Holds the previous round's row[j - 1], which is overwritten before the next column needs it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t up = row[j];
      // The cheapest of leaving out a tap of a, adding a tap of b, and matching the two, which
      // costs nothing when they are equal.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  // For 6,6,7,7 against 6,6,4,7 one tap differs: 1 - 1/4 = 0.75.
  return 1.0 - static_cast<double>(row[m]) / static_cast<double>(std::max(n, m));
}

namespace {

// Ranks count from 1 in rising order, and equal values share the mean of the places they fill:
// 1.0, 2.0, 2.0, 3.0 get the ranks 1, 2.5, 2.5, 4.
std::vector<double> Ranks(const std::vector<double>& v) {
  std::vector<std::size_t> order(v.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Places are sorted and not the values, so each rank can be put back where its value stood. The
  // order among equal values does not matter, as they share a rank.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
  std::vector<double> ranks(v.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    const double rank = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = rank;
    i = j + 1;
  }
  return ranks;
}

// Sorts its own copy. An even number of values gives the mean of the middle two: 1, 2, 4, 9 give
// 3. No values give 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

// Spearman's rank correlation: the ordinary correlation taken on ranks, so it tells whether y
// rises with x and not by how much. The result runs from -1 to 1. Lists of unequal length or with
// fewer than three values give 0.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
  if (x.size() != y.size() || x.size() < 3) return 0;
  const std::vector<double> rx = Ranks(x);
  const std::vector<double> ry = Ranks(y);
  const double n = static_cast<double>(x.size());
  const double mx = std::accumulate(rx.begin(), rx.end(), 0.0) / n;
  const double my = std::accumulate(ry.begin(), ry.end(), 0.0) / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < rx.size(); ++i) {
    sxy += (rx[i] - mx) * (ry[i] - my);
    sxx += (rx[i] - mx) * (rx[i] - mx);
    syy += (ry[i] - my) * (ry[i] - my);
  }
  // When one side holds equal values throughout there is no spread to divide by, and the answer is
  // 0.
  if (sxx == 0 || syy == 0) return 0;
  return sxy / std::sqrt(sxx * syy);
}

// ---- Criteria -----------------------------------------------------------------------------------

bool Report::Pass() const {
  // An empty list passes, so the answer means something only once Judge has filled in the
  // criteria.
  return std::all_of(criteria.begin(), criteria.end(), [](const Criterion& c) { return c.pass; });
}

// Points into the report's own list, so it holds while that list is not changed; nullptr when no
// criterion has the number.
const Criterion* Report::Find(int number) const {
  for (const Criterion& c : criteria)
    if (c.number == number) return &c;
  return nullptr;
}

namespace {

std::string Fixed(double v, int digits = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

std::string Percent(double share) { return Fixed(100.0 * share, 0) + " %"; }

std::string ShortestText(int value) {
  switch (value) {
    case kGone: return "gone";
    case kUnknown: return "longer";
    case kAtMostKnown: return "?";
    default: return std::to_string(value);
  }
}

// A miss of the whole campaign is passed without a file. In the file's own list, misses of one
// criterion in a row leave its number once: two misses of 5 give one 5, while both texts are kept
// with the criterion.
void Miss(Criterion& c, FileAudit* f, const std::string& text) {
  c.pass = false;
  c.misses.push_back((f ? f->name + ": " : std::string()) + text);
  if (f && (f->misses.empty() || f->misses.back() != c.number)) f->misses.push_back(c.number);
}

}  // namespace

// Rebuilds the removal from the lines and batteries AnalyseUse stored in the use, so an audited
// use can be taken away again later. An introduction that found no element has empty lists, and
// the level comes back unchanged.
LevelData WithoutUse(const LevelData& level, const ElementUse& use) {
  Removal removal;
  removal.lines.insert(use.lines.begin(), use.lines.end());
  removal.batteries = use.batteries;
  return Without(level, removal);
}

// Judges one file by itself; what needs several files is left to Judge. The file is not const
// because its likeness to objective 1 is stored on the way. Without an objective 1 file criterion
// 3 is skipped.
std::vector<FileMiss> FileMisses(FileAudit& f, const FileAudit* objective1) {
  const AuditLimits& limits = kAuditLimits;
  std::vector<FileMiss> misses;
  auto miss = [&](int criterion, std::string text) { misses.push_back({criterion, std::move(text)}); };
  // Without a solution the measures were not taken, so nothing more can be judged.
  if (!f.error.empty()) {
    miss(0, f.error);
    return misses;
  }
  if (!f.hintsWin) miss(0, "its HINTS do not win with the stars (" + std::to_string(f.hintsLength) + " taps)");
  if (f.level <= 0) return misses;  // tutorials and other files are measured, not judged

  // An introduced element must change the length of the shortest play and also act on the
  // solution. "trap" and "budget" are not enough: they can hold without the charges going another
  // way.
  for (const ElementUse& use : f.introduced) {
    const bool way = std::any_of(use.roles.begin(), use.roles.end(), [](const std::string& r) {
      return r == "carry" || r == "stop" || r == "steer" || r == "detour";
    });
    if (!LengthChanges(use, f.shortest) || !way) {
      miss(1, use.what + ": without it the shortest is " + ShortestText(use.shortestWithout) + " (with it " +
                  std::to_string(f.shortest) + ")");
    }
  }
  // Six rows would fit on a 6x6 board, so such a solution does not show what the taller one is
  // for.
  if (f.level == kTallBoardIntroduction && f.rowsSpanned <= 6)
    miss(1, "the first 9x6 board: its solution spans " + std::to_string(f.rowsSpanned) + " rows");

  // Unplanned uses that change nothing are not missed one by one; Judge weighs them as a share of
  // the uses.
  for (const ElementUse& use : f.uses)
    if (use.changesNothing && use.planned)
      miss(2, use.what + " (planned " + FamilyName(use.feature) + ") changes nothing");

  // An objective 1 file with an error has no solution to compare with.
  if (f.variant == 2 && objective1 && objective1->error.empty()) {
    f.likeness = TapLikeness(objective1->solution, f.solution);
    if (f.likeness >= limits.likenessBelow) miss(3, "tap likeness " + Fixed(f.likeness) + " to " + objective1->name);
  }

  if (!f.fatalFirstTaps.empty()) {
    std::string list;
    for (int b : f.fatalFirstTaps) list += (list.empty() ? "" : ",") + std::to_string(b);
    miss(5, "first taps on battery " + list + " leave no win");
  }
  // Undecided taps are among the wrong taps but not among the dead ends, so what the search could
  // not prove is not held against the file.
  if (f.wrongTaps > 0 && f.deadEnds > limits.deadShareAtMost * f.wrongTaps)
    miss(5, std::to_string(f.deadEnds) + " of " + std::to_string(f.wrongTaps) + " wrong taps leave no win");

  if (f.grid == 2 && f.rowsSpanned < limits.rowsAtLeast)
    miss(6, "the solution spans " + std::to_string(f.rowsSpanned) + " rows of 9");
  if (f.variant == 2 && f.starsAskingDetour == 0)
    miss(6, "none of its " + std::to_string(f.colouredStars) + " coloured stars asks for a detour");

  if (f.longestRun > limits.runAtMost) miss(7, std::to_string(f.longestRun) + " taps in a row on one battery");
  return misses;
}

namespace {

// First turns each file's own misses into criteria results, then adds the criteria that compare
// files: 2, 4, 7 and 8. The files must have been measured before.
void Judge(Report& report) {
  const AuditLimits& limits = kAuditLimits;
  // Files with a level number. The pointers here and in byName go into report.files, which must
  // not grow or be reordered while they are in use.
  std::vector<FileAudit*> judged;
  std::map<std::string, FileAudit*> byName;
  for (FileAudit& f : report.files) {
    byName[f.name] = &f;
    if (f.level > 0) judged.push_back(&f);
  }
  // A title's place is its criterion's number, and the numbers in FileMisses and below rely on
  // that order.
  const std::array<const char*, 9> titles = {
      "every file reads and has a solution with its stars",
      "each introduction needs its element",
      "no planned element changes nothing; few element uses do",
      "objective 2 plays unlike objective 1",
      "difficulty climbs within a location and from one to the next",
      "no silent dead ends at the first tap, few along the solution",
      "9x6 boards use their rows; objective 2 stars ask for a detour",
      "each element plays several roles; no long runs on one battery",
      "the difficulty figure separates levels",
  };
  // A criterion starts as passed and stays so until Miss records something against it.
  for (std::size_t i = 0; i < titles.size(); ++i) report.criteria.push_back({static_cast<int>(i), titles[i], true, {}});
  auto criterion = [&](int number) -> Criterion& { return report.criteria[static_cast<std::size_t>(number)]; };

  // What each file misses by itself.
  for (FileAudit& f : report.files) {
    const FileAudit* objective1 = nullptr;
    if (f.variant == 2) {
      // The partner is found by name: 12_2 is compared with 12_1.
      const auto it = byName.find(std::to_string(f.level) + "_1");
      if (it != byName.end()) objective1 = it->second;
    }
    for (FileMiss& m : FileMisses(f, objective1)) Miss(criterion(m.criterion), &f, m.text);
  }

  Criterion& c2 = criterion(2);
  for (FileAudit* f : judged) {
    for (const ElementUse& use : f->uses) {
      ++report.uses;
      if (use.changesNothing) ++report.usesChangingNothing;
    }
  }
  // Planned uses count in this share too, although each of them that changes nothing is also a
  // miss of its own file.
  if (report.uses > 0 && report.usesChangingNothing > limits.unchangedShare * report.uses) {
    Miss(c2, nullptr,
         std::to_string(report.usesChangingNothing) + " of " + std::to_string(report.uses) +
             " element uses change nothing (" + Percent(static_cast<double>(report.usesChangingNothing) / report.uses) +
             ", at most " + Percent(limits.unchangedShare) + ")");
  }

  Criterion& c4 = criterion(4);
  {
    // The map keeps the locations in rising order. Objective 1 files alone make the curve, and
    // files with an error have no difficulty to add.
    std::map<int, std::vector<FileAudit*>> locations;
    for (FileAudit* f : judged)
      if (f->variant == 1 && f->error.empty()) locations[LocationOf(f->level)].push_back(f);
    const LocationCurve* previous = nullptr;
    for (auto& [location, files] : locations) {
      // Rank correlation, drops and the text of a miss all rely on the files standing in level
      // order.
      std::sort(files.begin(), files.end(), [](FileAudit* a, FileAudit* b) { return a->level < b->level; });
      std::vector<double> number;
      std::vector<double> figure;
      for (FileAudit* f : files) {
        number.push_back(f->level);
        figure.push_back(f->difficulty);
      }
      LocationCurve curve{location, static_cast<int>(files.size()), RankCorrelation(number, figure), Median(figure)};
      // Below three files RankCorrelation answers 0 because it cannot tell, and that 0 must not
      // count as a flat curve.
      if (files.size() >= 3 && curve.rank < limits.rankAtLeast)
        Miss(c4, nullptr, "location " + std::to_string(location) + ": rank correlation " + Fixed(curve.rank));
      // Each level is compared with the one before it among the files at hand, so a gap in the
      // numbers joins its two neighbours. A breather is meant to be easier and may drop.
      for (std::size_t i = 1; i < files.size(); ++i) {
        const double drop = figure[i - 1] - figure[i];
        const bool breather = std::find(kBreathers.begin(), kBreathers.end(), files[i]->level) != kBreathers.end();
        if (drop > limits.dropAtMost && !breather)
          Miss(c4, files[i], "difficulty drops by " + Fixed(drop) + " after " + files[i - 1]->name);
      }
      report.curve.push_back(curve);
      if (previous && curve.median < previous->median)
        Miss(c4, nullptr,
             "location " + std::to_string(location) + ": median " + Fixed(curve.median) + " below location " +
                 std::to_string(previous->location) + "'s " + Fixed(previous->median));
      previous = &report.curve.back();
    }
  }

  Criterion& c7 = criterion(7);
  {
    // Roles gathered over the judged files, each once for its family. A family that no judged file
    // uses has no entry and is not judged.
    std::map<uint32_t, std::set<std::string>> roles;
    for (FileAudit* f : judged)
      for (const ElementUse& use : f->uses) roles[use.feature].insert(use.roles.begin(), use.roles.end());
    for (const auto& [feature, set] : roles) {
      std::string list;
      for (const std::string& r : set) list += (list.empty() ? "" : " ") + r;
      report.familyRoles.push_back(std::string(FamilyName(feature)) + ": " + (list.empty() ? "-" : list));
      if (static_cast<int>(set.size()) < limits.rolesAtLeast)
        Miss(c7, nullptr,
             std::string(FamilyName(feature)) + " plays " + std::to_string(set.size()) + " role" +
                 (set.size() == 1 ? "" : "s") + (list.empty() ? "" : " (" + list + ")"));
    }
  }

  Criterion& c8 = criterion(8);
  {
    // Unlike the difficulty curve this takes both objectives, each in a group of its own.
    std::map<std::pair<int, int>, std::vector<FileAudit*>> groups;
    for (FileAudit* f : judged)
      if (f->error.empty()) groups[{LocationOf(f->level), f->variant}].push_back(f);
    for (const auto& [key, files] : groups) {
      // A single file has nothing to be told apart from.
      if (files.size() < 2) continue;
      std::map<std::string, int> seen;
      // Told apart at the resolution the table prints.
      for (FileAudit* f : files) ++seen[Fixed(f->difficulty)];
      int alone = 0;
      for (FileAudit* f : files) alone += seen[Fixed(f->difficulty)] == 1 ? 1 : 0;
      // With the figures 1.20, 1.20, 2.50 and 3.10, two of the four levels stand alone.
      if (alone < limits.distinctAtLeast * static_cast<double>(files.size())) {
        std::string shared;
        // Lists the shared figures with their counts, such as "1.20 x2".
        for (const auto& [value, n] : seen)
          if (n > 1) shared += (shared.empty() ? "" : ", ") + value + " x" + std::to_string(n);
        Miss(c8, nullptr,
             "location " + std::to_string(key.first) + " objective " + std::to_string(key.second) + ": " +
                 std::to_string(alone) + " of " + std::to_string(files.size()) +
                 " levels have a figure of their own (" + shared + ")");
      }
    }
  }
}

}  // namespace

// Audits a level held in memory. The name stands in for the path and still decides the objective,
// the plan and the introductions, so it has to be in the form of a file's name, such as 12_2. The
// result is measured but not judged.
FileAudit AuditLevel(const std::string& name, const LevelData& level, const Settings& settings) {
  FileAudit f;
  f.path = name;
  f.name = name;
  if (!LevelNumberOf(f.name, f.level, f.variant)) f.level = f.variant = 0;
  return AuditBoard(std::move(f), level, rules::BuildBoard(level), settings);
}

Report AuditFiles(const std::vector<std::string>& files, const Settings& settings) {
  Report report;
  // The list has its full size before the threads start: each thread writes to the slot of the
  // file it took, so no lock is needed and the report keeps the order of the input.
  report.files.resize(files.size());
  // The last levels are the longest to search: they go first, so that no thread is left with one.
  std::vector<std::size_t> order(files.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts the order of work and not the files; equal levels keep their order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    int la = 0, lb = 0, v = 0;
    LevelNumberOf(LevelNameOf(files[a]), la, v);
    LevelNumberOf(LevelNameOf(files[b]), lb, v);
    return la > lb;
  });
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // Each fetch of the counter hands a place to one thread. At the end every thread draws one
    // number past the last file and stops.
    for (std::size_t i; (i = next++) < order.size();) {
      const double start = NowMs();
      report.files[order[i]] = AuditFile(files[order[i]], settings);
      // Set after the audit, whose result replaces the whole slot.
      report.files[order[i]].ms = NowMs() - start;
    }
  };
  std::vector<std::thread> threads;
  // No more threads than files, but at least one.
  const int jobs = std::max(1, std::min<int>(settings.jobs, static_cast<int>(files.size())));
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  // Judge reads all the files, so every thread has to be done first.
  for (std::thread& t : threads) t.join();
  Judge(report);
  return report;
}

// ---- Output -------------------------------------------------------------------------------------

std::string ReportTable(const Report& report) {
  std::string out;
  // snprintf cuts a longer line at the buffer's size. The misses further down are appended
  // directly, as their text has no such limit.
  char line[512];
  std::snprintf(line, sizeof line, "%-7s %-4s %5s %5s %-17s %5s %-14s %-7s %4s %4s %5s %6s %s\n", "level", "grid",
                "short", "hints", "uses (unchanged)", "like", "wrong/dead/?", "fatal", "rows", "run", "batt", "diff",
                "misses");
  out += line;
  for (const FileAudit& f : report.files) {
    // A file with an error gets a short row, as there are no measures for the other columns.
    if (!f.error.empty()) {
      std::snprintf(line, sizeof line, "%-7s %s\n", f.name.c_str(), f.error.c_str());
      out += line;
      continue;
    }
    int unchanged = 0;
    for (const ElementUse& u : f.uses) unchanged += u.changesNothing ? 1 : 0;
    std::string fatal;
    for (int b : f.fatalFirstTaps) fatal += (fatal.empty() ? "" : ",") + std::to_string(b);
    std::string misses;
    for (int m : f.misses) misses += (misses.empty() ? "" : ",") + std::to_string(m);
    const std::string uses = std::to_string(f.uses.size()) + " (" + std::to_string(unchanged) + ")";
    const std::string wrong =
        std::to_string(f.wrongTaps) + "/" + std::to_string(f.deadEnds) + "/" + std::to_string(f.undecided);
    // The widths repeat those of the heading and must change with them. Strings built inside the
    // call live until it returns, so their c_str() can be passed.
    std::snprintf(line, sizeof line, "%-7s %-4s %5d %5s %-17s %5s %-14s %-7s %4d %4d %5d %6.2f %s\n", f.name.c_str(),
                  f.grid == 1 ? "6x6" : "9x6", f.shortest, f.hintsWin ? std::to_string(f.hintsLength).c_str() : "fails",
                  uses.c_str(), f.likeness >= 0 ? Fixed(f.likeness).c_str() : "-", wrong.c_str(),
                  fatal.empty() ? "-" : fatal.c_str(), f.rowsSpanned, f.longestRun, f.batteriesUsed, f.difficulty,
                  misses.empty() ? "-" : misses.c_str());
    out += line;
    for (const ElementUse& u : f.uses) {
      // Uses that change the play and were not planned are left out of the table; ReportJson lists
      // them too.
      if (!u.changesNothing && !u.planned) continue;
      std::string roles;
      for (const std::string& r : u.roles) roles += (roles.empty() ? "" : " ") + r;
      std::snprintf(line, sizeof line, "          %-34s %-8s without: %-6s solution %-10s%s%s\n", u.what.c_str(),
                    u.planned ? "planned" : "", ShortestText(u.shortestWithout).c_str(),
                    u.solutionStillWins ? "wins" : "fails", u.changesNothing ? "CHANGES NOTHING " : "",
                    roles.empty() ? "" : ("[" + roles + "]").c_str());
      out += line;
    }
  }
  out += "\ndifficulty by location (objective 1): location levels rank-correlation median\n";
  for (const LocationCurve& c : report.curve) {
    std::snprintf(line, sizeof line, "  %d %3d %6.2f %6.2f\n", c.location, c.levels, c.rank, c.median);
    out += line;
  }
  out += "roles by element family:";
  for (const std::string& r : report.familyRoles) out += "\n  " + r;
  out += "\n\n";
  int failed = 0;
  for (const Criterion& c : report.criteria) {
    std::snprintf(line, sizeof line, "%-4s %d %s (%zu miss%s)\n", c.pass ? "ok" : "FAIL", c.number, c.title.c_str(),
                  c.misses.size(), c.misses.size() == 1 ? "" : "es");
    out += line;
    for (const std::string& m : c.misses) out += "       " + m + "\n";
    failed += c.pass ? 0 : 1;
  }
  std::snprintf(line, sizeof line, "%zu files, %d element uses (%d change nothing), %d criteria fail\n",
                report.files.size(), report.uses, report.usesChangingNothing, failed);
  out += line;
  return out;
}

namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Joins what `each` makes of the items into a JSON array, with a comma before every item but the
// first; an empty list gives []. The function must return a std::string holding valid JSON, as
// nothing is quoted here.
template <typename T, typename F>
std::string List(const std::vector<T>& items, F each) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + each(items[i]);
  return out + "]";
}

std::string Ints(const std::vector<int>& v) {
  return List(v, [](int x) { return std::to_string(x); });
}
std::string Strings(const std::vector<std::string>& v) { return List(v, Quote); }

// shortest_without is written as a string because it can be a word such as "gone" as well as a
// number.
std::string UseJson(const ElementUse& u) {
  return "{\"what\":" + Quote(u.what) + ",\"family\":" + Quote(FamilyName(u.feature)) +
         ",\"planned\":" + (u.planned ? "true" : "false") +
         ",\"shortest_without\":" + Quote(ShortestText(u.shortestWithout)) +
         ",\"solution_still_wins\":" + (u.solutionStillWins ? "true" : "false") +
         ",\"changes_nothing\":" + (u.changesNothing ? "true" : "false") + ",\"roles\":" + Strings(u.roles) + "}";
}

}  // namespace

std::string ReportJson(const Report& report) {
  std::string out = "{\"pass\":" + std::string(report.Pass() ? "true" : "false");
  out += ",\"criteria\":" + List(report.criteria, [](const Criterion& c) {
           return "{\"number\":" + std::to_string(c.number) + ",\"title\":" + Quote(c.title) +
                  ",\"pass\":" + (c.pass ? "true" : "false") + ",\"misses\":" + Strings(c.misses) + "}";
         });
  out += ",\"locations\":" + List(report.curve, [](const LocationCurve& c) {
           return "{\"location\":" + std::to_string(c.location) + ",\"levels\":" + std::to_string(c.levels) +
                  ",\"rank\":" + Fixed(c.rank, 3) + ",\"median\":" + Fixed(c.median, 3) + "}";
         });
  out += ",\"uses\":" + std::to_string(report.uses) +
         ",\"uses_changing_nothing\":" + std::to_string(report.usesChangingNothing);
  out += ",\"family_roles\":" + Strings(report.familyRoles);
  out +=
      ",\"files\":" + List(report.files, [](const FileAudit& f) {
        std::string o = "{\"name\":" + Quote(f.name) + ",\"level\":" + std::to_string(f.level) +
                        ",\"variant\":" + std::to_string(f.variant) + ",\"grid\":" + Quote(f.grid == 1 ? "6x6" : "9x6");
        // A file with an error closes its object here, without the measures, so a reader has to
        // look for "error" before using them.
        if (!f.error.empty()) return o + ",\"error\":" + Quote(f.error) + ",\"misses\":" + Ints(f.misses) + "}";
        o += ",\"shortest\":" + std::to_string(f.shortest) + ",\"hints_win\":" + (f.hintsWin ? "true" : "false") +
             ",\"hints_length\":" + std::to_string(f.hintsLength) + ",\"solution\":" + Ints(f.solution) +
             ",\"uses\":" + List(f.uses, UseJson) + ",\"introduced\":" + List(f.introduced, UseJson) +
             ",\"wrong_taps\":" + std::to_string(f.wrongTaps) + ",\"dead_ends\":" + std::to_string(f.deadEnds) +
             ",\"undecided\":" + std::to_string(f.undecided) + ",\"open_losses\":" + std::to_string(f.openLosses) +
             ",\"fatal_first_taps\":" + Ints(f.fatalFirstTaps) + ",\"choices\":" + Ints(f.choices) +
             ",\"rows_spanned\":" + std::to_string(f.rowsSpanned) + ",\"longest_run\":" + std::to_string(f.longestRun) +
             ",\"batteries_used\":" + std::to_string(f.batteriesUsed) + ",\"difficulty\":" + Fixed(f.difficulty, 3);
        // The star counts are measured for objective 2 alone, and the other files leave the keys
        // out.
        if (f.variant == 2) {
          o += ",\"coloured_stars\":" + std::to_string(f.colouredStars) +
               ",\"stars_asking_detour\":" + std::to_string(f.starsAskingDetour) +
               ",\"shortest_no_stars\":" + std::to_string(f.shortestNoStars);
        }
        // A negative likeness means no comparison was made; the key is then missing.
        if (f.likeness >= 0) o += ",\"likeness\":" + Fixed(f.likeness, 3);
        return o + ",\"misses\":" + Ints(f.misses) + ",\"ms\":" + Fixed(f.ms, 1) + "}";
      });
  return out + "}\n";
}

}  // namespace levels::audit

// ---- The command --------------------------------------------------------------------------------

namespace levels {

int RunAudit(int argc, char** argv) {
  // The names listed as flags take no value; the other options read one.
  Args args = eng::ParseArgs(argc, argv, {.flags = {"json", "help"}});
  args.AllowOnly({"json", "jobs", "max-states", "dead-end-states", "max-depth", "help"});
  audit::Settings settings;
  // Without --jobs at most 8 threads are used, even where the default would be higher; the option
  // itself allows up to 256.
  settings.jobs = static_cast<int>(args.GetInt("jobs", std::min(DefaultJobs(), 8), 1, 256));
  settings.maxStates =
      static_cast<std::size_t>(args.GetInt("max-states", static_cast<long>(settings.maxStates), 1, 50000000));
  settings.deadEndStates =
      static_cast<std::size_t>(args.GetInt("dead-end-states", static_cast<long>(settings.deadEndStates), 1, 50000000));
  settings.maxDepth = static_cast<int>(args.GetInt("max-depth", settings.maxDepth, 1, 1000));
  // An earlier error is kept, so the message names the first thing that went wrong.
  if (args.positional.size() > 1 && args.error.empty()) args.error = "audit takes one folder";
  if (!args.error.empty() || args.Has("help")) {
    if (!args.error.empty()) std::fprintf(stderr, "voltina-levels audit: %s\n", args.error.c_str());
    std::fprintf(stderr,
                 "usage: voltina-levels audit [DIR] [--json] [--jobs N] [--max-states N] [--dead-end-states N] "
                 "[--max-depth N]\n");
    // Asking for help is a success, but a wrong argument beside --help still gives 2.
    return args.error.empty() ? 0 : 2;
  }
  const std::string folder = args.positional.empty() ? "assets/Levels" : args.positional[0];
  std::string error;
  const std::vector<std::string> files = LevelFilesIn(folder, &error);
  // An empty folder is an error here: with no files to miss anything, the criteria would all hold
  // and the audit would pass.
  if (!error.empty() || files.empty()) {
    std::fprintf(stderr, "voltina-levels audit: %s\n",
                 error.empty() ? ("no level files in " + folder).c_str() : error.c_str());
    return 2;
  }
  const double start = NowMs();
  const audit::Report report = audit::AuditFiles(files, settings);
  const std::string text = args.Has("json") ? audit::ReportJson(report) : audit::ReportTable(report);
  // The report goes to stdout and the timing to stderr, so the JSON can be piped on as it is.
  std::fputs(text.c_str(), stdout);
  std::fprintf(stderr, "audit: %zu files in %.1f s on %d threads\n", files.size(), (NowMs() - start) / 1000.0,
               settings.jobs);
  return report.Pass() ? 0 : 1;
}

}  // namespace levels

// The command's entry for the dispatch in Main.cpp; it reads its own flags (--json).
int RunAuditCommand(int argc, char** argv) { return levels::RunAudit(argc, argv); }
