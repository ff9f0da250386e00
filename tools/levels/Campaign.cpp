// voltina-levels campaign [--out DIR] [--jobs N] [--only LIST] [--verify 0|1]
//
// Makes the game's 212 level files from the plan (CampaignPlan.h): the two tutorial levels as drawn
// there, and for every level 1 to 105 one board shared by both variants, with golden stars in
// variant 1 and coloured stars in variant 2. Everything is drawn from fixed seeds, so the same plan
// gives the same files whatever the number of jobs.
//
// How one level is made:
//   1. Random boards after the plan: a string from the bulb to each charge in straight runs with a
//      bead at every corner, batteries of random colours (grey props when the plan has fewer
//      batteries), and the plan's elements placed about the string's way. A size knob follows the
//      solutions found, so the boards tried drift toward the wanted length; a board that comes out
//      a few taps short is walked toward it one battery colour or element cell at a time.
//   2. A board is kept when its shortest solution (without stars) has the wanted length, give or
//      take one (two from 14 taps on, three from 18), no single battery tapped over and over wins
//      it (from level 4 on), the solution takes turns between enough batteries, the timed board
//      plays it the same way (in hint mode too), and each element the level is about matters: the
//      solution passes through it, or without it a shorter solution exists, or it makes taps along
//      the way lose (insulators, lone charges), or the solution spends a limited battery to the
//      end. In a level about limited volts, the battery the solution leans on most gets one volt
//      too few when the board stays within the plan that way, so the player has to find another
//      way.
//   3. Variant 1: three golden stars on cells the solution's charges land on, early, midway and
//      late. Variant 2: red and blue stars a step or two off each charge's way, kept when the
//      shortest play that takes them is longer by about the plan's detour; stars on the way when
//      no such detour is found.
//   4. Rewards: a volts pick-up on a cell the solution lands on; a photograph or a hidden spin token
//      off the way, on a cell some winning play with all three stars passes.
//   5. The file is written in the editor's form with HINTS = the solver's shortest solution that
//      takes all three stars, read back, and written again to make sure it reads back byte for byte.
// Then the files are played on the real board (as `verify` does); a level whose play fails there
// is made again from the next seed.
//
//   --out DIR     where the files go (assets/Levels)
//   --only LIST   only these levels, e.g. "a_1,12,40-45"
//   --jobs N      worker threads and verify processes
//   --verify 0    skip the play on the real board
//   --draws N     a level that finds no board fitting its plan draws up to N series, each from the
//                 next seed (1)
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include "rules/BatteryRules.h"
#include "rules/Board.h"
#include "rules/CollectableRules.h"
#include "rules/CollectableState.h"
#include "rules/LevelChecks.h"
#include "rules/LevelFile.h"
#include "rules/LevelGenerator.h"
#include "rules/Solver.h"
#include "rules/Tap.h"
#include "rules/TimerValues.h"
#include "tools/levels/Audit.h"
#include "tools/levels/CampaignPlan.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

using rules::Cell;
using rules::LevelData;
using rules::LevelRecord;
using rules::RecordKeyword;
using namespace campaign;

// ---- Search bounds ------------------------------------------------------------------------------

constexpr int kAttempts = 2880;               // boards tried for one level
constexpr int kBatch = 12;                    // boards judged side by side
constexpr std::size_t kTryStates = 200000;    // positions searched for a board tried
constexpr int kReach = 4;                     // taps short of the window a board is walked toward it
constexpr std::size_t kStarStates = 400000;   // positions searched with stars, for a detour or a reward
constexpr std::size_t kFinalStates = 450000;  // the final solve: `stats` explores up to 500000
constexpr float kBoardStart = 1.8f;           // seconds before the board takes taps
constexpr int kStarPoints = 100;
constexpr int kGiftPoints = 50;

// A solution this many taps shorter or longer than planned is kept: one, two for the long levels.
int SlackOf(const LevelPlan& plan) { return plan.shortest >= 18 ? 3 : plan.shortest >= 14 ? 2 : 1; }

// ---- Cells --------------------------------------------------------------------------------------

constexpr std::array<Cell, 4> kSteps = {Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}};  // right, up, left, down

Cell Add(Cell a, Cell step, int times = 1) { return Cell{a.row + step.row * times, a.col + step.col * times}; }
int Distance(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }
bool Contains(const std::vector<Cell>& cells, Cell c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}
std::string CellText(Cell c) { return "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")"; }

// The picture angle of a conductor whose tube leaves along `step`: 0 toward higher columns, 90 up the
// screen (toward row 1), 180 toward lower columns, 270 down.
int AngleOf(Cell step) {
  if (step.col > 0) return 0;
  if (step.row < 0) return 90;
  if (step.col < 0) return 180;
  return 270;
}

// The release step of a bead toward its neighbour along the string.
Cell StepToward(Cell from, Cell to) {
  if (from.col != to.col) return Cell{from.row, from.col - rules::GetSign(from.col - to.col)};
  if (from.row != to.row) return Cell{from.row - rules::GetSign(from.row - to.row), from.col};
  return from;
}

LevelRecord Record(RecordKeyword keyword, std::vector<int> ints, std::vector<float> floats = {}) {
  LevelRecord record;
  record.keyword = keyword;
  record.ints = std::move(ints);
  record.floats = std::move(floats);
  return record;
}

// The string in the file's order (red end, beads toward the bulb, the bulb bead, the blue side),
// from each charge's corners listed from the bulb outward.
std::vector<rules::NodeRecord> StringNodes(Cell bulb, const std::vector<Cell>& redSide,
                                           const std::vector<Cell>& blueSide) {
  std::vector<rules::NodeRecord> nodes;
  auto node = [](Cell at, Cell red, Cell blue) {
    return rules::NodeRecord{at.row, at.col, red.row, red.col, blue.row, blue.col, 0};
  };
  for (std::size_t i = redSide.size(); i-- > 0;) {
    const Cell at = redSide[i];
    const Cell toward = i == 0 ? bulb : redSide[i - 1];
    const Cell back = i + 1 < redSide.size() ? redSide[i + 1] : at;
    nodes.push_back(node(at, StepToward(at, toward), StepToward(at, back)));
  }
  nodes.push_back(node(bulb, bulb, bulb));
  for (std::size_t i = 0; i < blueSide.size(); ++i) {
    const Cell at = blueSide[i];
    const Cell toward = i == 0 ? bulb : blueSide[i - 1];
    const Cell back = i + 1 < blueSide.size() ? blueSide[i + 1] : at;
    nodes.push_back(node(at, StepToward(at, back), StepToward(at, toward)));
  }
  return nodes;
}

// ---- Records by family --------------------------------------------------------------------------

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
    default: return 0;
  }
}

const char* FeatureName(uint32_t feature) {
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

// The level without one family (volts: every battery unlimited).
LevelData Without(const LevelData& level, uint32_t feature) {
  LevelData out = level;
  if (feature == kVolts) {
    for (int& v : out.batteryVolts) v = -1;
    return out;
  }
  out.elements.clear();
  for (const LevelRecord& record : level.elements) {
    if (FeatureOf(record.keyword) != feature) out.elements.push_back(record);
  }
  return out;
}

// Cells that carry a picture of an element (stars and rewards stay off them).
std::vector<Cell> PictureCells(const LevelData& level) {
  std::vector<Cell> cells;
  for (const LevelRecord& r : level.elements) {
    switch (r.keyword) {
      case RecordKeyword::BLOCKER_2:
        cells.push_back({r.Int("row"), r.Int("col")});
        cells.push_back({r.Int("row2"), r.Int("col2")});
        break;
      case RecordKeyword::BLOCKER_4:
        for (int dr = 0; dr < 2; ++dr)
          for (int dc = 0; dc < 2; ++dc) cells.push_back({r.Int("row") + dr, r.Int("col") + dc});
        break;
      case RecordKeyword::BUTTON_CAGE:
        cells.push_back({r.Int("buttonRow"), r.Int("buttonCol")});
        cells.push_back({r.Int("cageRow"), r.Int("cageCol")});
        break;
      case RecordKeyword::INSULATOR_TWO_POINT: {
        const Cell a{r.Int("row"), r.Int("col")};
        const Cell b{r.Int("targetRow"), r.Int("targetCol")};
        const Cell step{rules::GetSign(b.row - a.row), rules::GetSign(b.col - a.col)};
        for (Cell c = a; c != b; c = Add(c, step)) cells.push_back(c);
        cells.push_back(b);
        break;
      }
      case RecordKeyword::COLLECTABLE_COLORED:
      case RecordKeyword::CONDUCTOR_FACE:
      case RecordKeyword::SEMICONDUCTOR_BODY: break;
      default: cells.push_back({r.Int("row"), r.Int("col")}); break;
    }
  }
  return cells;
}

// ---- Plays --------------------------------------------------------------------------------------

// Where each charge ends its movements along a play, tap by tap.
struct Landing {
  int tap = 0;
  int charge = 0;  // rules::RED_CHARGE or BLUE_CHARGE
  Cell cell;
};

std::vector<Landing> LandingsOf(rules::BoardState board, const std::vector<int>& taps) {
  std::vector<Landing> landings;
  for (std::size_t t = 0; t < taps.size(); ++t) {
    const rules::TapResult result = rules::ApplyTap(board, taps[t]);
    for (int charge : {rules::RED_CHARGE, rules::BLUE_CHARGE}) {
      const rules::ChargeMove& move = result.charges[static_cast<std::size_t>(charge)];
      if (move.landed && move.to != move.from) landings.push_back({static_cast<int>(t), charge, move.to});
    }
    if (result.loss || result.won) break;
  }
  return landings;
}

// Taps along the play that would lose to `enemy` instead of the play's own tap.
int HazardsAlong(rules::BoardState board, const std::vector<int>& taps, rules::ScoreBoard_Enemy enemy) {
  int hazards = 0;
  for (int tap : taps) {
    for (std::size_t b = 0; b < board.batteries.size(); ++b) {
      if (static_cast<int>(b) == tap || !rules::IsTappable(board.batteries[b])) continue;
      rules::BoardState probe = board;
      const rules::TapResult result = rules::ApplyTap(probe, static_cast<int>(b));
      if (result.loss && result.loss->enemy == enemy) ++hazards;
    }
    const rules::TapResult result = rules::ApplyTap(board, tap);
    if (result.loss || result.won) break;
  }
  return hazards;
}

// The play wins on its last tap and not before.
bool WinsExactly(rules::BoardState board, const std::vector<int>& taps) {
  const rules::PlayResult play = rules::PlayTaps(board, taps);
  return play.ok && play.won;
}

// A limited battery the play spends to its last volt.
bool SpendsLimitedBattery(const rules::BoardState& start, const std::vector<int>& taps) {
  for (std::size_t b = 0; b < start.batteries.size(); ++b) {
    const int volts = start.batteries[b].volts;
    if (volts <= 0) continue;
    if (std::count(taps.begin(), taps.end(), static_cast<int>(b)) >= volts) return true;
  }
  return false;
}

struct Read {
  LevelData level;
  rules::BoardState board;
  std::string text;
};

// The level with every lone charge's field shrunk to its own cell: the board as hint mode plays it,
// where lone charges neither pull nor push (a push onto one of the charge's own colour is still
// refused).
LevelData InertLoneCharges(LevelData level) {
  for (LevelRecord& r : level.elements) {
    if (r.keyword == RecordKeyword::LONE_CHARGE_STATIC && !r.floats.empty()) r.floats[0] = 0.f;
    if (r.keyword == RecordKeyword::LONE_CHARGE_VARY_FIELD && r.floats.size() >= 2) r.floats[0] = r.floats[1] = 0.f;
  }
  return level;
}

bool SameLandings(const std::vector<Landing>& a, const std::vector<Landing>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].tap != b[i].tap || a[i].charge != b[i].charge || a[i].cell != b[i].cell) return false;
  }
  return true;
}

// The level as its file reads back: the solver works on what the board will build.
std::optional<Read> ReadBack(const LevelData& level, const std::string& name) {
  Read read;
  read.text = rules::WriteLevelFile(level);
  rules::LevelResult parsed = rules::ParseLevelText(read.text, "Levels/" + name);
  if (!parsed.ok()) return std::nullopt;
  read.level = std::move(parsed.level);
  read.board = rules::BuildBoard(read.level);
  return read;
}

// A winning play the timed board plays the same way, in hint mode too:
//   - no lone charge pulls or pushes a charge along it (hint mode leaves them inert);
//   - no charge is left inside a semiconductor by the winning tap (the board tests the win only
//     when a movement ends with no charge moving, and a half step inside does not end one).
bool PlaysLikeTheBoard(const LevelData& level, const rules::BoardState& board, const std::vector<int>& taps) {
  rules::BoardState end = board;
  const rules::PlayResult play = rules::PlayTaps(end, taps);
  if (!play.ok || !play.won) return false;
  for (const rules::ChargeState& c : end.charges)
    if (c.inSemiconduction) return false;
  const bool hasLoneCharges = std::any_of(level.elements.begin(), level.elements.end(),
                                          [](const LevelRecord& r) { return FeatureOf(r.keyword) == kLoneCharge; });
  if (!hasLoneCharges) return true;
  const std::optional<Read> inert = ReadBack(InertLoneCharges(level), "inert");
  return inert && WinsExactly(inert->board, taps) &&
         SameLandings(LandingsOf(board, taps), LandingsOf(inert->board, taps));
}

rules::SolveResult SolveFor(const rules::BoardState& board, rules::StarKinds kinds, int stars, int maxDepth,
                            std::size_t maxStates) {
  rules::SolveOptions options;
  options.goal = {kinds, stars};
  options.bounds = {maxDepth, maxStates};
  // Every search here has a tight depth bound: positions that cannot win within it are left out.
  options.pruneByDistance = true;
  return rules::Solve(board, options);
}

// ---- Boards -------------------------------------------------------------------------------------

enum class Use : uint8_t {
  Free,
  Way,   // a cell the string runs over between beads
  Bead,  // a bead (a corner of the way)
  Bulb,
  Start,    // a charge's start cell
  Element,  // a cell holding an element's picture
};

// One random board after the plan: the string first, then batteries and elements about its way.
class BoardBuilder {
public:
  BoardBuilder(rules::LevelRandom& random, const LevelPlan& plan, double size)
      : m_random(random), m_plan(plan), m_rows(rules::MaxRowsForGridType(plan.grid)), m_size(size) {
    m_use.assign(static_cast<std::size_t>(m_rows * kCols), Use::Free);
    m_reserved.assign(m_use.size(), false);
  }

  std::optional<LevelData> Build() {
    LevelData level;
    level.gridType = m_plan.grid;
    m_bulb = Cell{m_random.Range(1, m_rows), m_random.Range(1, kCols)};
    Set(m_bulb, Use::Bulb);
    level.bulb = rules::BulbRecord{m_bulb.row, m_bulb.col, 0};

    AddBatteries(level);
    // Each side gets about half the size in cells of way, in runs that turn at every corner.
    const int total = std::max(2, static_cast<int>(std::lround(m_size)));
    const int redCells = std::max(1, total / 2 + m_random.Range(-1, 1));
    const int blueCells = std::max(1, total - redCells);
    std::vector<Cell> redSide = Walk(m_bulb, redCells, rules::COLOR_RED, level, m_redWay);
    std::vector<Cell> blueSide = Walk(m_bulb, blueCells, rules::COLOR_BLUE, level, m_blueWay);
    if (redSide.empty() || blueSide.empty()) return std::nullopt;
    m_redStart = redSide.back();
    m_blueStart = blueSide.back();
    Set(m_redStart, Use::Start);
    Set(m_blueStart, Use::Start);
    // Mostly a bead under each charge; sometimes the charge stands a run short of its first bead.
    if (!m_random.Chance(0.7)) redSide.pop_back();
    if (!m_random.Chance(0.7)) blueSide.pop_back();
    level.charges = {rules::ChargeRecord{rules::COLOR_RED, m_redStart.row, m_redStart.col, 0},
                     rules::ChargeRecord{rules::COLOR_BLUE, m_blueStart.row, m_blueStart.col, 0}};
    level.nodes = StringNodes(m_bulb, redSide, blueSide);

    const uint32_t features = m_plan.focus | m_plan.extras;
    auto has = [&](uint32_t f) { return (features & f) != 0; };
    auto focus = [&](uint32_t f) { return (m_plan.focus & f) != 0; };
    if (has(kCage) && !AddCage(level)) return std::nullopt;
    if (has(kPipe)) {
      const int n = focus(kPipe) ? m_random.Range(1, 2) : 1;
      int placed = 0;
      for (int i = 0; i < n; ++i) placed += AddPipe(level) ? 1 : 0;
      if (placed == 0 && focus(kPipe)) return std::nullopt;
    }
    if (has(kConductor) && !AddSome(focus(kConductor) ? m_random.Range(1, 2) : 1,
                                    [&] { return AddPassage(level, RecordKeyword::CONDUCTOR_SINGLE); }))
      return std::nullopt;
    if (has(kSemiconductor) && !AddSome(focus(kSemiconductor) && m_plan.shortest > 12 ? m_random.Range(1, 2) : 1,
                                        [&] { return AddPassage(level, RecordKeyword::SEMICONDUCTOR_SINGLE); }))
      return std::nullopt;
    if (has(kBlocker) && !AddSome(m_random.Range(1, m_plan.grid == 2 ? 3 : 2), [&] { return AddBlocker(level); }))
      return std::nullopt;
    if (has(kInsulator) && !AddSome(InsulatorCount(focus(kInsulator)), [&] { return AddInsulator(level); }))
      return std::nullopt;
    if (has(kMovingInsulator) && !AddSome(1, [&] { return AddMovingInsulator(level); })) return std::nullopt;
    if (has(kLoneCharge) && !AddSome(focus(kLoneCharge) && m_plan.grid == 2 ? m_random.Range(1, 2) : 1,
                                     [&] { return AddLoneCharge(level); }))
      return std::nullopt;
    return level;
  }

private:
  static constexpr int kCols = rules::MAX_COLUMNS;

  bool OnGrid(Cell c) const { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= kCols; }
  bool Inner(Cell c) const { return c.row > 1 && c.row < m_rows && c.col > 1 && c.col < kCols; }
  std::size_t Slot(Cell c) const { return static_cast<std::size_t>((c.row - 1) * kCols + (c.col - 1)); }
  Use At(Cell c) const { return OnGrid(c) ? m_use[Slot(c)] : Use::Element; }
  void Set(Cell c, Use use) { m_use[Slot(c)] = use; }
  bool Free(Cell c) const { return OnGrid(c) && At(c) == Use::Free && !m_reserved[Slot(c)]; }
  bool OnWay(Cell c) const {
    const Use u = At(c);
    return OnGrid(c) && (u == Use::Way || u == Use::Bead || u == Use::Bulb || u == Use::Start);
  }
  void Reserve(Cell c) {
    if (OnGrid(c)) m_reserved[Slot(c)] = true;
  }
  Cell RandomCell() { return Cell{m_random.Range(1, m_rows), m_random.Range(1, kCols)}; }
  Cell RandomStep() { return kSteps[static_cast<std::size_t>(m_random.Range(0, 3))]; }

  // Cells of way from the nearest one (0 on the way).
  int WayDistance(Cell c) const {
    int best = 99;
    for (int r = 1; r <= m_rows; ++r)
      for (int col = 1; col <= kCols; ++col)
        if (OnWay(Cell{r, col})) best = std::min(best, Distance(c, Cell{r, col}));
    return best;
  }

  // A cell that `ok` accepts, drawn at random.
  template <typename Ok>
  std::optional<Cell> Pick(Ok ok, int tries = 80) {
    for (int i = 0; i < tries; ++i) {
      const Cell c = RandomCell();
      if (ok(c)) return c;
    }
    return std::nullopt;
  }

  template <typename Add>
  bool AddSome(int count, Add add) {
    int placed = 0;
    for (int i = 0; i < count; ++i) placed += add() ? 1 : 0;
    return placed > 0;
  }

  int InsulatorCount(bool focus) {
    const int most = m_plan.grid == 2 ? 3 : 2;
    return focus ? m_random.Range(1, most) : m_random.Range(1, 2);
  }

  // Whether some live battery moves a charge of `color` standing on `cell` one step by `step`: a
  // battery pushes its own colour away and pulls the other one toward it, within its region.
  bool CanStep(const LevelData& level, int color, Cell cell, Cell step) const {
    const std::span<const rules::BatteryPlace> places = rules::BatteryPlaces(m_plan.grid);
    for (std::size_t i = 0; i < places.size() && i < level.batteryColors.size(); ++i) {
      const rules::BatteryPlace& p = places[i];
      const int batteryColor = level.batteryColors[i];
      if (batteryColor == rules::COLOR_PROP) continue;
      if (cell.col < p.left || cell.col > p.right || cell.row < p.top || cell.row > p.bottom) continue;
      const bool same = batteryColor == color;
      if (p.dir == rules::DIR_HORIZONTAL) {
        const bool left = p.x < rules::CellCentreX(cell.col);
        const int push = left ? (same ? 1 : -1) : (same ? -1 : 1);
        if (step.row == 0 && step.col == push) return true;
      } else {
        const bool above = p.y > rules::CellCentreY(m_plan.grid, cell.row);
        const int push = above ? (same ? 1 : -1) : (same ? -1 : 1);
        if (step.col == 0 && step.row == push) return true;
      }
    }
    return false;
  }

  // Runs of one to three cells (four on the 9x6 board) from `from`, turning at each corner, until
  // about `cells` cells of way are laid. The runs never cross the way laid so far, and the charge of
  // `color`, coming back along them, has a battery for the step off every corner bead (the step
  // that releases it) and mostly for the steps between. Returns the corners in walking order; `way`
  // gets every cell of the runs.
  std::vector<Cell> Walk(Cell from, int cells, int color, const LevelData& level, std::vector<Cell>& way) {
    std::vector<Cell> corners;
    Cell at = from;
    int lastAxis = -1;
    int laid = 0;
    const int longest = m_plan.grid == 2 ? 4 : 3;
    while (laid < cells && corners.size() < 5) {
      bool placed = false;
      for (int tries = 0; tries < 24 && !placed; ++tries) {
        const Cell step = RandomStep();
        const int axis = step.row != 0 ? 1 : 0;
        if (axis == lastAxis) continue;
        const int length = std::min(m_random.Range(1, longest), std::max(1, cells - laid + m_random.Range(0, 1)));
        bool clear = true;
        for (int k = 1; k <= length && clear; ++k) clear = Free(Add(at, step, k));
        const Cell back{-step.row, -step.col};
        if (clear && !CanStep(level, color, Add(at, step, length), back)) clear = false;
        for (int k = 1; k < length && clear; ++k) {
          if (!CanStep(level, color, Add(at, step, k), back) && !m_random.Chance(0.25)) clear = false;
        }
        if (!clear) continue;
        for (int k = 1; k < length; ++k) {
          Set(Add(at, step, k), Use::Way);
          way.push_back(Add(at, step, k));
        }
        const Cell corner = Add(at, step, length);
        Set(corner, Use::Bead);
        way.push_back(corner);
        corners.push_back(corner);
        at = corner;
        lastAxis = axis;
        laid += length;
        placed = true;
      }
      if (!placed) break;
    }
    return corners;
  }

  void AddBatteries(LevelData& level) {
    const int places = rules::BatteryCountForGridType(m_plan.grid);
    std::vector<int> order(static_cast<std::size_t>(places));
    for (int i = 0; i < places; ++i) order[static_cast<std::size_t>(i)] = i;
    for (int i = places - 1; i > 0; --i)
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(m_random.Range(0, i))]);
    const int live = m_plan.batteries > 0 ? std::min(m_plan.batteries, places) : places;
    level.batteryColors.assign(static_cast<std::size_t>(places), rules::COLOR_PROP);
    level.batteryVolts.assign(static_cast<std::size_t>(places), -1);
    for (int k = 0; k < live; ++k) {
      // Both colours among the live batteries: the first two are one of each.
      const int color = k == 0   ? rules::COLOR_RED
                        : k == 1 ? rules::COLOR_BLUE
                                 : (m_random.Chance(0.5) ? rules::COLOR_RED : rules::COLOR_BLUE);
      level.batteryColors[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = color;
    }
    if ((m_plan.focus | m_plan.extras) & kVolts) {
      const int limited = m_random.Range(1, m_plan.grid == 2 ? 3 : 2);
      for (int k = 0; k < limited; ++k) {
        const int place = order[static_cast<std::size_t>(m_random.Range(0, live - 1))];
        level.batteryVolts[static_cast<std::size_t>(place)] = m_random.Range(2, 4);
      }
    }
  }

  // A button cage around one charge's start cell, sometimes with a cage-only cell or two beside it
  // (on its way or free), and its button near the other charge's way.
  bool AddCage(LevelData& level) {
    const int color = m_random.Chance(0.5) ? rules::COLOR_RED : rules::COLOR_BLUE;
    const Cell cage = color == rules::COLOR_RED ? m_redStart : m_blueStart;
    const std::vector<Cell>& freeWay = color == rules::COLOR_RED ? m_blueWay : m_redWay;
    const Cell freeStart = color == rules::COLOR_RED ? m_blueStart : m_redStart;
    const std::optional<Cell> button = Pick([&](Cell c) {
      if (!Free(c) || Distance(c, cage) < 2) return false;
      for (Cell w : freeWay)
        if (Distance(c, w) <= 1) return true;
      return Distance(c, freeStart) <= 2;
    });
    if (!button) return false;
    Set(*button, Use::Element);
    Set(cage, Use::Element);
    level.elements.push_back(Record(RecordKeyword::BUTTON_CAGE, {button->row, button->col, cage.row, cage.col, color}));
    const int extra = m_random.Range(0, 2);
    Cell last = cage;
    for (int k = 0; k < extra; ++k) {
      bool done = false;
      for (int tries = 0; tries < 8 && !done; ++tries) {
        const Cell c = Add(last, RandomStep());
        if (!OnGrid(c) || c == m_bulb) continue;
        const Use u = At(c);
        if (!(Free(c) || u == Use::Way)) continue;
        Set(c, Use::Element);
        level.elements.push_back(Record(RecordKeyword::CAGE_ONLY, {c.row, c.col, color}));
        last = c;
        done = true;
      }
    }
    return true;
  }

  // A translator or a bender beside the way: its port, a tube of filler pieces, and a free cell (or
  // a cell of the way) where it lets the charge out.
  bool AddPipe(LevelData& level) {
    for (int tries = 0; tries < 60; ++tries) {
      const Cell port = RandomCell();
      if (!Free(port) || WayDistance(port) != 1) continue;
      const bool bender = m_random.Chance(0.45);
      const Cell d1 = RandomStep();
      std::vector<LevelRecord> records;
      std::vector<Cell> pieces{port};
      auto straight = [&](Cell c, Cell d) {
        pieces.push_back(c);
        records.push_back(Record(RecordKeyword::CONDUCTOR_BLOCKER, {c.row, c.col, d.row != 0 ? 90 : 0, 1}));
      };
      Cell at = port;
      Cell bend{};
      Cell exitStep = d1;
      if (!bender) {
        const int length = m_random.Range(1, m_plan.grid == 2 ? 3 : 2);
        for (int k = 0; k < length; ++k) {
          at = Add(at, d1);
          straight(at, d1);
        }
      } else {
        const int first = m_random.Range(0, 1);
        for (int k = 0; k < first; ++k) {
          at = Add(at, d1);
          straight(at, d1);
        }
        at = Add(at, d1);
        bend = at;
        pieces.push_back(bend);
        records.push_back(Record(RecordKeyword::CONDUCTOR_BLOCKER, {bend.row, bend.col, 0, 0}));
        exitStep = d1.row != 0 ? Cell{0, m_random.Chance(0.5) ? 1 : -1} : Cell{m_random.Chance(0.5) ? 1 : -1, 0};
        const int second = m_random.Range(0, 1);
        for (int k = 0; k < second; ++k) {
          at = Add(at, exitStep);
          straight(at, exitStep);
        }
      }
      const Cell target = Add(at, exitStep);
      bool clear = std::all_of(pieces.begin(), pieces.end(), [&](Cell c) { return Free(c); });
      const Use t = At(target);
      clear =
          clear && OnGrid(target) && !m_reserved[Slot(target)] && (t == Use::Free || t == Use::Way || t == Use::Bead);
      if (!clear) continue;
      if (std::count_if(pieces.begin(), pieces.end(), [&](Cell c) { return WayDistance(c) == 0; }) > 0) continue;
      for (Cell c : pieces) Set(c, Use::Element);
      Reserve(target);
      if (bender) {
        level.elements.push_back(Record(RecordKeyword::CONDUCTOR_BENDER,
                                        {port.row, port.col, bend.row, bend.col, target.row, target.col, AngleOf(d1)}));
      } else {
        level.elements.push_back(
            Record(RecordKeyword::CONDUCTOR_TRANSLATOR, {port.row, port.col, target.row, target.col, AngleOf(d1)}));
      }
      for (LevelRecord& r : records) level.elements.push_back(std::move(r));
      return true;
    }
    return false;
  }

  // A single conductor or semiconductor, mostly on the way between two beads: a charge passing it
  // lands (or comes out) on a neighbouring cell, so none of those holds an element, and it stays off
  // the edges so that no passage leaves the board.
  bool AddPassage(LevelData& level, RecordKeyword keyword) {
    const bool onWay = m_random.Chance(0.75);
    const std::optional<Cell> cell = Pick([&](Cell c) {
      if (!Inner(c) || m_reserved[Slot(c)]) return false;
      if (onWay ? At(c) != Use::Way : !(Free(c) && WayDistance(c) == 1)) return false;
      for (Cell s : kSteps) {
        const Cell n = Add(c, s);
        if (At(n) == Use::Element) return false;
      }
      return true;
    });
    if (!cell) return false;
    Set(*cell, Use::Element);
    for (Cell s : kSteps) Reserve(Add(*cell, s));
    level.elements.push_back(Record(keyword, {cell->row, cell->col}));
    return true;
  }

  // A two-cell blocker (or now and then a four-cell one) against the way.
  bool AddBlocker(LevelData& level) {
    if (m_random.Chance(0.3)) {
      for (int tries = 0; tries < 40; ++tries) {
        const Cell a{m_random.Range(1, m_rows - 1), m_random.Range(1, kCols - 1)};
        const std::array<Cell, 4> cells = {a, Add(a, Cell{0, 1}), Add(a, Cell{1, 0}), Add(a, Cell{1, 1})};
        if (!std::all_of(cells.begin(), cells.end(), [&](Cell c) { return Free(c); })) continue;
        if (std::none_of(cells.begin(), cells.end(), [&](Cell c) { return WayDistance(c) == 1; })) continue;
        for (Cell c : cells) Set(c, Use::Element);
        level.elements.push_back(Record(RecordKeyword::BLOCKER_4, {a.row, a.col}));
        return true;
      }
    }
    for (int tries = 0; tries < 60; ++tries) {
      const Cell a = RandomCell();
      const Cell b = Add(a, RandomStep());
      if (!Free(a) || !Free(b)) continue;
      if (WayDistance(a) != 1 && WayDistance(b) != 1) continue;
      Set(a, Use::Element);
      Set(b, Use::Element);
      level.elements.push_back(Record(RecordKeyword::BLOCKER_2, {a.row, a.col, b.row, b.col}));
      return true;
    }
    return false;
  }

  bool AddInsulator(LevelData& level) {
    const std::optional<Cell> c = Pick([&](Cell c) { return Free(c) && WayDistance(c) == 1; });
    if (!c) return false;
    Set(*c, Use::Element);
    level.elements.push_back(Record(RecordKeyword::INSULATOR_STATIC, {c->row, c->col}));
    return true;
  }

  // An insulator shuttling along one or two free cells beside the way.
  bool AddMovingInsulator(LevelData& level) {
    for (int tries = 0; tries < 60; ++tries) {
      const Cell a = RandomCell();
      const Cell step = RandomStep();
      const int length = m_random.Range(1, 2);
      bool clear = Free(a) && WayDistance(a) == 1;
      for (int k = 1; k <= length && clear; ++k) clear = Free(Add(a, step, k));
      if (!clear) continue;
      for (int k = 0; k <= length; ++k) Set(Add(a, step, k), Use::Element);
      const Cell b = Add(a, step, length);
      const float speed = m_random.Chance(0.5) ? 0.5f : 0.7f;
      level.elements.push_back(Record(RecordKeyword::INSULATOR_TWO_POINT, {a.row, a.col, b.row, b.col}, {speed, 1.0f}));
      return true;
    }
    return false;
  }

  // A lone charge near the way whose field reaches neither start cell nor the bulb.
  bool AddLoneCharge(LevelData& level) {
    const float strength = m_random.Chance(0.65) ? 1.0f : 0.5f;
    const std::optional<Cell> c = Pick([&](Cell c) {
      if (!Free(c)) return false;
      const int d = WayDistance(c);
      if (d < 1 || d > 2) return false;
      const int reach = strength >= 1.0f ? 1 : 0;
      for (Cell keep : {m_redStart, m_blueStart, m_bulb})
        if (Distance(c, keep) <= reach + 1) return false;
      return true;
    });
    if (!c) return false;
    Set(*c, Use::Element);
    if (strength >= 1.0f)
      for (Cell s : kSteps) Reserve(Add(*c, s));
    const int color = m_random.Chance(0.5) ? rules::COLOR_RED : rules::COLOR_BLUE;
    level.elements.push_back(Record(RecordKeyword::LONE_CHARGE_STATIC, {c->row, c->col, color}, {strength}));
    return true;
  }

  rules::LevelRandom& m_random;
  const LevelPlan& m_plan;
  int m_rows;
  double m_size;
  std::vector<Use> m_use;
  std::vector<bool> m_reserved;  // cells a passage or a field lets a charge onto: no element there
  Cell m_bulb;
  Cell m_redStart;
  Cell m_blueStart;
  std::vector<Cell> m_redWay;
  std::vector<Cell> m_blueWay;
};

// ---- Judging a board ----------------------------------------------------------------------------

int MinPairs(int level) { return level < 4 ? 1 : level < 8 ? 2 : level < 16 ? 3 : level < 40 ? 4 : 5; }
int MinBatteries(int level) { return level < 10 ? 2 : level < 30 ? 3 : 4; }

struct Judged {
  bool kept = false;
  bool tooLong = false;  // no solution within the bounds
  int length = -1;
  int drawnLength = -1;  // the board as drawn, when a walk toward the length kept another
  std::vector<int> taps;
  LevelData level;  // as read back (volts may have been tightened)
  std::string why;
};

std::string TapsText(const std::vector<int>& taps) { return HintsRecord(taps).substr(6); }

int LongestRun(const std::vector<int>& taps) {
  int longest = 0;
  for (std::size_t i = 0, run = 0; i < taps.size(); ++i) {
    run = i > 0 && taps[i] == taps[i - 1] ? run + 1 : 1;
    longest = std::max(longest, static_cast<int>(run));
  }
  return longest;
}

// Rows between the highest and the lowest cell the charges stand on along a play.
int RowsSpanned(const rules::BoardState& board, const std::vector<int>& taps) {
  int lo = 99, hi = 0;
  for (const rules::ChargeState& c : board.charges) {
    lo = std::min(lo, c.cell.row);
    hi = std::max(hi, c.cell.row);
  }
  for (const Landing& l : LandingsOf(board, taps)) {
    lo = std::min(lo, l.cell.row);
    hi = std::max(hi, l.cell.row);
  }
  return hi - lo + 1;
}

// The solution's shape: enough turns between enough batteries, no long runs on one.
std::string ShapeFault(const LevelPlan& plan, const std::vector<int>& taps, int tappable) {
  const std::vector<int> pairs = rules::TapsToHintPairs(taps);
  std::set<int> used(taps.begin(), taps.end());
  int longest = 0;
  for (std::size_t i = 1; i < pairs.size(); i += 2) longest = std::max(longest, pairs[i]);
  const int runLimit = kAuditLimits.runAtMost;
  if (static_cast<int>(pairs.size() / 2) < std::min(MinPairs(plan.level), static_cast<int>(taps.size())))
    return "too few turns";
  if (static_cast<int>(used.size()) < std::min(MinBatteries(plan.level), tappable)) return "too few batteries";
  if (LongestRun(taps) > runLimit) return "a long run on one battery";
  return "";
}

// The audit's bounds, so that a board kept here passes `voltina-levels audit` as it is.
audit::Settings AuditSettings() {
  audit::Settings settings;
  settings.jobs = 1;
  return settings;
}

// The first criterion of the audit a file misses by itself, as a reason; the HINTS a board without
// stars lacks do not count.
std::string AuditFault(audit::FileAudit& f, const audit::FileAudit* objective1) {
  for (const audit::FileMiss& m : audit::FileMisses(f, objective1)) {
    if (m.criterion == 0 && f.error.empty()) continue;
    std::string words;  // the reason without its figures, so that like reasons count together
    for (char c : m.text.substr(0, m.text.find(" ("))) {
      if ((c >= '0' && c <= '9') || c == ',' || c == '.') continue;
      if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
      words += c;
    }
    return "audit " + std::to_string(m.criterion) + ": " + words;
  }
  return "";
}

bool Matters(const Read& read, const std::vector<int>& taps, uint32_t feature, const std::string& name) {
  const int length = static_cast<int>(taps.size());
  if (feature == kVolts && SpendsLimitedBattery(read.board, taps)) return true;
  const std::optional<Read> without = ReadBack(Without(read.level, feature), name);
  if (!without) return false;
  if (!WinsExactly(without->board, taps)) return true;  // the solution goes through it
  if (feature == kInsulator || feature == kMovingInsulator || feature == kLoneCharge) {
    const auto enemy =
        feature == kLoneCharge ? rules::ScoreBoard_Enemy::LONE_CHARGE : rules::ScoreBoard_Enemy::INSULATOR;
    if (HazardsAlong(read.board, taps, enemy) - HazardsAlong(without->board, taps, enemy) >= 2) return true;
  }
  if (length > 1) {
    const rules::SolveResult shorter = SolveFor(without->board, rules::StarKinds::Golden, 0, length - 1, kTryStates);
    if (shorter.status == rules::SolveStatus::Solved) return true;  // it makes the level longer
  }
  return false;
}

Judged Judge(const LevelData& layout, const LevelPlan& plan, const std::string& name, bool relocate = true);

std::vector<Cell> Forbidden(const LevelData& level);

// Cells the play's charges land on that no bead, element or reward holds: where an element moved
// onto the play's way makes it go another way.
std::vector<Cell> OpenLandings(const LevelData& level, const rules::BoardState& board, const std::vector<int>& taps) {
  std::vector<Cell> cells;
  const std::vector<Cell> forbidden = Forbidden(level);
  for (const Landing& l : LandingsOf(board, taps)) {
    bool bead = false;
    for (const rules::NodeRecord& n : level.nodes) bead = bead || (n.row == l.cell.row && n.col == l.cell.col);
    if (!bead && !Contains(forbidden, l.cell) && !Contains(cells, l.cell)) cells.push_back(l.cell);
  }
  return cells;
}

bool Movable(RecordKeyword keyword) {
  return keyword == RecordKeyword::INSULATOR_STATIC || keyword == RecordKeyword::LONE_CHARGE_STATIC ||
         keyword == RecordKeyword::BLOCKER_2 || keyword == RecordKeyword::INSULATOR_TWO_POINT;
}

// The level with element `i` (an insulator, a lone charge or a two-cell blocker) moved so that its
// first cell is `cell`; nothing when its other cell would leave the board or land on a picture
// (`forbidden`, the level's `Forbidden` cells).
std::optional<LevelData> MovedOnto(const LevelData& level, std::size_t i, Cell cell, int grid,
                                   const std::vector<Cell>& forbidden) {
  LevelData moved = level;
  LevelRecord& m = moved.elements[i];
  const int dr = cell.row - m.ints[0];
  const int dc = cell.col - m.ints[1];
  m.ints[0] += dr;
  m.ints[1] += dc;
  if (m.keyword == RecordKeyword::BLOCKER_2 || m.keyword == RecordKeyword::INSULATOR_TWO_POINT) {
    m.ints[2] += dr;
    m.ints[3] += dc;
    const Cell other{m.ints[2], m.ints[3]};
    if (other.row < 1 || other.col < 1 || other.row > rules::MaxRowsForGridType(grid) ||
        other.col > rules::MAX_COLUMNS || Contains(forbidden, other))
      return std::nullopt;
  }
  return moved;
}

// A planned element that changes nothing, moved onto a cell where the solution's charges land, so
// that the solution found has to go another way: insulators, lone charges and two-cell blockers
// (the records of `feature` in `level`). The first board that is kept so.
std::optional<Judged> Relocated(const LevelData& level, const std::vector<int>& taps, uint32_t feature,
                                const LevelPlan& plan, const std::string& name) {
  const std::optional<Read> read = ReadBack(level, name);
  if (!read) return std::nullopt;
  const std::vector<Cell> cells = OpenLandings(level, read->board, taps);
  const std::vector<Cell> forbidden = Forbidden(level);
  int tries = 0;
  for (std::size_t i = 0; i < level.elements.size(); ++i) {
    const LevelRecord& r = level.elements[i];
    if (!Movable(r.keyword) || FeatureOf(r.keyword) != feature) continue;
    // The latest landings first: a detour late in the play keeps its start as it was.
    for (std::size_t k = cells.size(); k-- > 0 && tries < 4;) {
      const std::optional<LevelData> moved = MovedOnto(level, i, cells[k], plan.grid, forbidden);
      if (!moved) continue;
      ++tries;
      Judged again = Judge(*moved, plan, name, false);
      if (again.kept) return again;
    }
  }
  return std::nullopt;
}

// A board that came out a few taps short of the plan, walked toward its length: each step tries the
// boards one change away (a battery of the other colour, or an element moved onto a cell the
// shortest solution lands on) and goes on from the one whose solution comes closest to the plan's
// length from below. A board that reaches the window is judged as any other; the first one kept is
// returned. The walk draws nothing at random, so the files still follow from the seeds alone.
std::optional<Judged> TowardTheLength(const LevelData& layout, const std::vector<int>& taps, const LevelPlan& plan,
                                      const std::string& name) {
  constexpr int kSteps = 4;
  constexpr std::size_t kNeighbours = 28;
  const int lowest = plan.shortest - SlackOf(plan);
  const int maxLength = plan.shortest + SlackOf(plan);
  LevelData level = layout;
  std::vector<int> play = taps;
  std::optional<Read> read = ReadBack(level, name);
  if (!read) return std::nullopt;
  std::set<std::string> seen{read->text};
  for (int step = 0; step < kSteps; ++step) {
    std::vector<LevelData> next;
    for (std::size_t b = 0; b < level.batteryColors.size(); ++b) {
      const int color = level.batteryColors[b];
      if (color != rules::COLOR_RED && color != rules::COLOR_BLUE) continue;
      LevelData swapped = level;
      swapped.batteryColors[b] = color == rules::COLOR_RED ? rules::COLOR_BLUE : rules::COLOR_RED;
      next.push_back(std::move(swapped));
    }
    const std::vector<Cell> cells = OpenLandings(level, read->board, play);
    const std::vector<Cell> forbidden = Forbidden(level);
    for (std::size_t i = 0; i < level.elements.size(); ++i) {
      if (!Movable(level.elements[i].keyword)) continue;
      for (std::size_t k = cells.size(); k-- > 0 && next.size() < kNeighbours;)
        if (std::optional<LevelData> moved = MovedOnto(level, i, cells[k], plan.grid, forbidden))
          next.push_back(*moved);
    }
    // The board to go on from, as laid out and as read back, and its shortest solution.
    struct Step {
      LevelData level;
      Read read;
      std::vector<int> taps;
    };
    int bestLength = static_cast<int>(play.size());
    std::optional<Step> best;
    for (const LevelData& candidate : next) {
      if (!rules::CheckLayout(candidate).empty()) continue;
      std::optional<Read> r = ReadBack(candidate, name);
      if (!r || !seen.insert(r->text).second) continue;
      const rules::SolveResult solved = SolveFor(r->board, rules::StarKinds::Golden, 0, maxLength, kTryStates);
      if (solved.status != rules::SolveStatus::Solved) continue;
      const int length = static_cast<int>(solved.taps.size());
      if (length >= lowest) {
        Judged judged = Judge(candidate, plan, name);
        if (judged.kept) return judged;
        continue;
      }
      if (length > bestLength) {
        bestLength = length;
        best = Step{candidate, std::move(*r), solved.taps};
      }
    }
    if (!best) return std::nullopt;
    level = std::move(best->level);
    read = std::move(best->read);
    play = std::move(best->taps);
  }
  return std::nullopt;
}

Judged Judge(const LevelData& layout, const LevelPlan& plan, const std::string& name, bool relocate) {
  Judged judged;
  if (!rules::CheckLayout(layout).empty()) {
    judged.why = "layout";
    return judged;
  }
  std::optional<Read> read = ReadBack(layout, name);
  if (!read) {
    judged.why = "does not read back";
    return judged;
  }
  const int maxLength = plan.shortest + SlackOf(plan);
  const rules::SolveResult solved = SolveFor(read->board, rules::StarKinds::Golden, 0, maxLength, kTryStates);
  if (solved.status == rules::SolveStatus::NoSolution) {
    judged.why = "no solution";
    return judged;
  }
  if (solved.status != rules::SolveStatus::Solved) {
    judged.tooLong = true;
    judged.why = solved.hitStateBound ? "too many positions" : "no solution within " + std::to_string(maxLength);
    return judged;
  }
  judged.length = static_cast<int>(solved.taps.size());
  judged.taps = solved.taps;
  if (judged.length < plan.shortest - SlackOf(plan)) {
    judged.why = "too short";
    return judged;
  }
  if (!PlaysLikeTheBoard(read->level, read->board, judged.taps)) {
    judged.why = "plays unlike the board";
    return judged;
  }
  if (plan.level > 3 && rules::SingleBatteryWin(read->board, {rules::StarKinds::Any, 0}, 40) >= 0) {
    judged.why = "one battery wins it";
    return judged;
  }
  int tappable = 0;
  for (const rules::BatteryState& b : read->board.batteries) tappable += rules::IsTappable(b) ? 1 : 0;
  if (std::string fault = ShapeFault(plan, judged.taps, tappable); !fault.empty()) {
    judged.why = fault;
    return judged;
  }

  // A level about limited volts: a battery the solution leans on gets one volt too few (the busiest
  // first), so that the player has to find another, longer way.
  if (plan.focus & kVolts) {
    std::map<int, int> uses;
    for (int t : judged.taps) ++uses[t];
    std::vector<int> order;
    for (const auto& [battery, n] : uses)
      if (n >= 2 && n - 1 <= rules::MAX_VOLTS) order.push_back(battery);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return uses[a] > uses[b]; });
    bool tightened = false;
    for (int battery : order) {
      LevelData tighter = read->level;
      tighter.batteryVolts[static_cast<std::size_t>(battery)] = uses[battery] - 1;
      std::optional<Read> r = ReadBack(tighter, name);
      if (!r) continue;
      const rules::SolveResult again = SolveFor(r->board, rules::StarKinds::Golden, 0, maxLength, kTryStates);
      if (again.status == rules::SolveStatus::Solved && static_cast<int>(again.taps.size()) > judged.length &&
          ShapeFault(plan, again.taps, tappable).empty() && PlaysLikeTheBoard(r->level, r->board, again.taps) &&
          rules::SingleBatteryWin(r->board, {rules::StarKinds::Any, 0}, 40) < 0) {
        read = std::move(r);
        judged.taps = again.taps;
        judged.length = static_cast<int>(again.taps.size());
        tightened = true;
        break;
      }
    }
    if (!tightened) {
      judged.why = "no volt limit makes it longer";
      return judged;
    }
  }

  if (plan.grid == 2 && RowsSpanned(read->board, judged.taps) < kAuditLimits.rowsAtLeast) {
    judged.why = "too few rows";
    return judged;
  }
  for (uint32_t bit = 0; bit < kFeatureCount; ++bit) {
    const uint32_t feature = 1u << bit;
    if ((plan.focus & feature) && !Matters(*read, judged.taps, feature, name)) {
      if (relocate)
        if (std::optional<Judged> moved = Relocated(read->level, judged.taps, feature, plan, name)) return *moved;
      judged.why = std::string(FeatureName(feature)) + " does not matter";
      return judged;
    }
  }

  // The audit's measures of the board without stars: every planned element changes something, the
  // introduction needs its family, no first tap silently loses, few wrong taps do; elements besides
  // the plan's that change nothing are taken away.
  // First the cheap measures: the first step's wrong taps, the runs and rows, the figure without
  // the dead ends further on (they add at most a little).
  {
    audit::Settings first = AuditSettings();
    first.uses = false;
    first.deadEndSteps = 1;
    audit::FileAudit glance = audit::AuditLevel(name, read->level, first);
    if (std::string fault = AuditFault(glance, nullptr); !fault.empty()) {
      judged.why = fault;
      return judged;
    }
    if (glance.difficulty > plan.difficulty + kDifficultyBand) {
      judged.why = "too hard";
      return judged;
    }
    if (glance.difficulty + 0.1 * kAuditLimits.deadShareAtMost * glance.wrongTaps < plan.difficulty - kDifficultyBand) {
      judged.why = "too easy";
      return judged;
    }
  }
  audit::Settings quick = AuditSettings();
  quick.deadEnds = false;
  audit::FileAudit measured = audit::AuditLevel(name, read->level, quick);
  {
    std::set<int> lines;
    std::vector<int> batteries;
    for (const audit::ElementUse& use : measured.uses) {
      if (!use.changesNothing || (use.planned && use.feature != kVolts)) continue;
      lines.insert(use.lines.begin(), use.lines.end());
      batteries.insert(batteries.end(), use.batteries.begin(), use.batteries.end());
    }
    if (!lines.empty() || !batteries.empty()) {
      LevelData stripped = read->level;
      std::erase_if(stripped.elements, [&](const LevelRecord& r) { return lines.count(r.line) > 0; });
      std::erase_if(stripped.records, [&](const LevelRecord& r) { return lines.count(r.line) > 0; });
      for (int b : batteries) stripped.batteryVolts[static_cast<std::size_t>(b)] = -1;
      if (std::optional<Read> r = ReadBack(stripped, name)) {
        const rules::SolveResult again = SolveFor(r->board, rules::StarKinds::Golden, 0, judged.length, kTryStates);
        if (again.status == rules::SolveStatus::Solved && again.taps.size() == judged.taps.size() &&
            ShapeFault(plan, again.taps, tappable).empty() && PlaysLikeTheBoard(r->level, r->board, again.taps) &&
            rules::SingleBatteryWin(r->board, {rules::StarKinds::Any, 0}, 40) < 0) {
          judged.taps = again.taps;
          read = std::move(r);
          measured = audit::AuditLevel(name, read->level, quick);
        }
      }
    }
  }
  if (std::string fault = AuditFault(measured, nullptr); !fault.empty()) {
    if (relocate && (fault.starts_with("audit 1") || fault.starts_with("audit 2"))) {
      for (const audit::ElementUse& use : measured.uses) {
        if (!use.planned || !use.changesNothing) continue;
        if (std::optional<Judged> moved = Relocated(read->level, judged.taps, use.feature, plan, name)) return *moved;
        break;
      }
      for (const audit::ElementUse& use : measured.introduced) {
        if (std::optional<Judged> moved = Relocated(read->level, judged.taps, use.feature, plan, name)) return *moved;
      }
    }
    judged.why = fault;
    return judged;
  }
  if (measured.difficulty > plan.difficulty + kDifficultyBand) {
    judged.why = "too hard";
    return judged;
  }
  // The wrong taps' fates now; the element uses are those measured above.
  audit::Settings walk = AuditSettings();
  walk.uses = false;
  audit::FileAudit full = audit::AuditLevel(name, read->level, walk);
  full.uses = std::move(measured.uses);
  full.introduced = std::move(measured.introduced);
  if (std::string fault = AuditFault(full, nullptr); !fault.empty()) {
    judged.why = fault;
    return judged;
  }
  if (std::abs(full.difficulty - plan.difficulty) > kDifficultyBand) {
    judged.why = full.difficulty > plan.difficulty ? "too hard" : "too easy";
    return judged;
  }
  judged.level = read->level;
  judged.kept = true;
  return judged;
}

// ---- Threads ------------------------------------------------------------------------------------

// Threads shared by every level being made. A level's driver hands out batches of leaf work (boards
// to judge, star sets to try) and helps with leaf work while it waits, so the last levels to finish
// get every thread. Results go to fixed slots and are read in slot order, so the files do not depend
// on the number of threads or on their timing.
class WorkPool {
public:
  explicit WorkPool(int threads) {
    for (int t = 0; t < threads; ++t) m_threads.emplace_back([this] { Work(); });
  }
  ~WorkPool() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }

  // fn(0) .. fn(n - 1) as leaf work; returns when all are done. The calling thread helps.
  void Leaves(std::size_t n, const std::function<void(std::size_t)>& fn) { Run(n, fn, true, true); }
  // fn(0) .. fn(n - 1), each a driver that may hand out leaves; returns when all are done.
  void Drivers(std::size_t n, const std::function<void(std::size_t)>& fn) { Run(n, fn, false, false); }

private:
  struct Batch {
    std::size_t left = 0;
  };
  struct Job {
    std::function<void()> fn;
    std::shared_ptr<Batch> batch;
  };

  void Run(std::size_t n, const std::function<void(std::size_t)>& fn, bool leaf, bool help) {
    auto batch = std::make_shared<Batch>();
    batch->left = n;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (std::size_t i = 0; i < n; ++i) (leaf ? m_leaves : m_drivers).push_back({[&fn, i] { fn(i); }, batch});
    }
    m_wake.notify_all();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (batch->left > 0) {
      if (help && !m_leaves.empty()) {
        Job job = std::move(m_leaves.front());
        m_leaves.pop_front();
        lock.unlock();
        Finish(job);
        lock.lock();
        continue;
      }
      m_wake.wait(lock);
    }
  }

  void Finish(Job& job) {
    job.fn();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      --job.batch->left;
    }
    m_wake.notify_all();
  }

  void Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      if (m_stop) return;
      std::deque<Job>* queue = !m_leaves.empty() ? &m_leaves : !m_drivers.empty() ? &m_drivers : nullptr;
      if (!queue) {
        m_wake.wait(lock);
        continue;
      }
      Job job = std::move(queue->front());
      queue->pop_front();
      lock.unlock();
      Finish(job);
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Job> m_leaves;
  std::deque<Job> m_drivers;
  bool m_stop = false;
  std::vector<std::thread> m_threads;
};

// ---- Stars and rewards --------------------------------------------------------------------------

struct Variant {
  LevelData level;  // as read back, with stars, reward and HINTS
  std::vector<int> taps;
  std::string note;
};

std::vector<Cell> Forbidden(const LevelData& level) {
  std::vector<Cell> cells = PictureCells(level);
  if (level.bulb) cells.push_back({level.bulb->row, level.bulb->col});
  for (const rules::ChargeRecord& c : level.charges) cells.push_back({c.row, c.col});
  for (const LevelRecord& r : level.elements) {
    if (r.keyword == RecordKeyword::COLLECTABLE_COLORED) cells.push_back({r.Int("row"), r.Int("col")});
  }
  return cells;
}

LevelData WithCollectable(LevelData level, Cell cell, int code, int points) {
  level.elements.push_back(Record(RecordKeyword::COLLECTABLE_COLORED, {cell.row, cell.col, code, points}));
  return level;
}

// The final solve: the solver's shortest play with all three stars of the variant, as `stats` and
// the hint player will see it.
// `solved`: the solver's play for this very level, when a search with these goals and no more
// positions than the final one has found it already.
std::optional<Variant> Finish(const LevelData& level, const std::string& name, int maxDepth, std::string note,
                              const std::vector<int>* solved = nullptr) {
  std::optional<Read> read = ReadBack(level, name);
  if (!read) return std::nullopt;
  std::vector<int> taps;
  if (solved) {
    taps = *solved;
  } else {
    const rules::SolveResult result =
        SolveFor(read->board, rules::StarKindsForLevelName(name), -1, maxDepth, kFinalStates);
    if (result.status != rules::SolveStatus::Solved) return std::nullopt;
    taps = result.taps;
  }
  if (!PlaysLikeTheBoard(read->level, read->board, taps)) return std::nullopt;
  Variant v;
  v.level = read->level;
  v.level.hints = rules::TapsToHintPairs(taps);
  v.level.hintsForm = rules::HintsForm::Recorded;
  v.taps = taps;
  v.note = std::move(note);
  return v;
}

// Three stars on landings of the solution, spread over its early, middle and late taps.
// `colour`: golden stars (false), or each star the colour of the charge that lands there.
std::vector<std::pair<Cell, int>> StarsOnTheWay(rules::LevelRandom& random, const LevelData& level,
                                                const std::vector<Landing>& landings, int taps, bool colour,
                                                std::vector<Cell> avoid) {
  std::vector<std::pair<Cell, int>> stars;
  const std::vector<Cell> forbidden = Forbidden(level);
  for (int part = 0; part < 3; ++part) {
    std::vector<Landing> pool;
    for (const Landing& l : landings) {
      if (Contains(forbidden, l.cell) || Contains(avoid, l.cell)) continue;
      const int third = std::min(2, l.tap * 3 / std::max(1, taps));
      if (third == part) pool.push_back(l);
    }
    // Coloured stars: one for each charge at least, where the way allows.
    if (colour && part == 2 && !stars.empty()) {
      const bool redHas =
          std::any_of(stars.begin(), stars.end(), [](auto& s) { return s.second == rules::COLLECTABLE_RED_STAR; });
      const bool blueHas =
          std::any_of(stars.begin(), stars.end(), [](auto& s) { return s.second == rules::COLLECTABLE_BLUE_STAR; });
      const int want = !redHas ? rules::RED_CHARGE : !blueHas ? rules::BLUE_CHARGE : -1;
      if (want >= 0 && std::any_of(pool.begin(), pool.end(), [&](const Landing& l) { return l.charge == want; }))
        pool.erase(std::remove_if(pool.begin(), pool.end(), [&](const Landing& l) { return l.charge != want; }),
                   pool.end());
    }
    if (pool.empty()) {
      for (const Landing& l : landings)
        if (!Contains(forbidden, l.cell) && !Contains(avoid, l.cell)) pool.push_back(l);
    }
    // Stars apart from each other where the way allows.
    std::vector<Landing> apart;
    for (const Landing& l : pool) {
      if (std::all_of(stars.begin(), stars.end(), [&](const auto& s) { return Distance(s.first, l.cell) >= 2; }))
        apart.push_back(l);
    }
    if (!apart.empty()) pool = std::move(apart);
    if (pool.empty()) break;
    const Landing& l = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size()) - 1))];
    const int code = !colour                         ? rules::COLLECTABLE_GOLD_STAR
                     : l.charge == rules::RED_CHARGE ? rules::COLLECTABLE_RED_STAR
                                                     : rules::COLLECTABLE_BLUE_STAR;
    stars.push_back({l.cell, code});
    avoid.push_back(l.cell);
  }
  return stars;
}

LevelData WithStars(LevelData level, const std::vector<std::pair<Cell, int>>& stars) {
  for (const auto& [cell, code] : stars) level = WithCollectable(std::move(level), cell, code, kStarPoints);
  return level;
}

// Cells a step or two off a charge's way: where a detour takes it.
std::vector<Cell> CellsOffTheWay(const LevelData& level, const std::vector<Cell>& way, const std::vector<Cell>& avoid) {
  const int rows = rules::MaxRowsForGridType(level.gridType.value_or(1));
  const std::vector<Cell> forbidden = Forbidden(level);
  std::vector<Cell> cells;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= rules::MAX_COLUMNS; ++c) {
      const Cell cell{r, c};
      if (Contains(way, cell) || Contains(forbidden, cell) || Contains(avoid, cell)) continue;
      int d = 99;
      for (Cell w : way) d = std::min(d, Distance(cell, w));
      if (d >= 1 && d <= 2) cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<Cell> WayOf(const std::vector<Landing>& landings, int charge, Cell start) {
  std::vector<Cell> way{start};
  for (const Landing& l : landings)
    if (l.charge == charge && !Contains(way, l.cell)) way.push_back(l.cell);
  return way;
}

Cell StartOf(const LevelData& level, int charge) {
  const rules::ChargeRecord& c = level.charges[static_cast<std::size_t>(charge)];
  return Cell{c.row, c.col};
}

// Variant 1: golden stars on the way.
// `shortcut`: cells a shorter play lands on once the level's new family is taken away; stars on
// cells both plays pass keep the family needed with the stars too.
std::optional<Variant> GoldenVariant(rules::LevelRandom& random, const LevelData& board, const std::vector<int>& taps,
                                     const std::string& name, const std::vector<Cell>& shortcut) {
  const std::optional<Read> read = ReadBack(board, name);
  if (!read) return std::nullopt;
  std::vector<Landing> landings = LandingsOf(read->board, taps);
  if (!shortcut.empty()) {
    std::vector<Landing> common;
    for (const Landing& l : landings)
      if (Contains(shortcut, l.cell)) common.push_back(l);
    if (common.size() >= 3) landings = std::move(common);
  }
  for (int tries = 0; tries < 6; ++tries) {
    const auto stars = StarsOnTheWay(random, board, landings, static_cast<int>(taps.size()), false, {});
    if (stars.size() < 3) return std::nullopt;
    std::optional<Variant> v = Finish(WithStars(board, stars), name, static_cast<int>(taps.size()), "");
    if (v) return v;
  }
  return std::nullopt;
}

// Variant 2: red and blue stars that ask for a detour of about `detour` taps.
// `objective1`: the golden-star variant's solution, which the coloured play must not repeat.
std::optional<Variant> ColouredVariant(WorkPool& pool, rules::LevelRandom& random, const LevelData& board,
                                       const std::vector<int>& taps, const std::vector<int>& objective1,
                                       const LevelPlan& plan, const std::string& name) {
  const std::optional<Read> read = ReadBack(board, name);
  if (!read) return std::nullopt;
  const int length = static_cast<int>(taps.size());
  const std::vector<Landing> landings = LandingsOf(read->board, taps);
  const std::array<std::vector<Cell>, 2> ways = {
      WayOf(landings, rules::RED_CHARGE, StartOf(board, rules::RED_CHARGE)),
      WayOf(landings, rules::BLUE_CHARGE, StartOf(board, rules::BLUE_CHARGE))};
  const int limit = rules::TimerValues::TimeLimitForLevel(plan.level);
  // The clock of objective 3: the board's start, one tap a second and the last movement must fit.
  const int longest = std::min(length + plan.detour + 2, static_cast<int>(static_cast<float>(limit) - kBoardStart) - 3);

  // Star sets: one or two stars off a charge's way, the others on the ways; one red and one blue
  // at least. A second round of sets when the first finds no detour.
  static_assert(kStarStates <= kFinalStates, "a detour's play must be the final solve's");
  const std::vector<Cell> forbidden = Forbidden(board);
  std::optional<Variant> best;
  for (int round = 0; round < 3 && plan.detour > 0 && !best; ++round) {
    std::vector<std::vector<std::pair<Cell, int>>> sets;
    for (int t = 0; t < 8; ++t) {
      const int off = plan.detour >= 3 && random.Chance(0.5) ? 2 : 1;
      std::vector<std::pair<Cell, int>> stars;
      std::vector<Cell> taken;
      for (int k = 0; k < 3; ++k) {
        const int charge = k == 0 ? rules::RED_CHARGE : k == 1 ? rules::BLUE_CHARGE : random.Range(0, 1);
        const int code = charge == rules::RED_CHARGE ? rules::COLLECTABLE_RED_STAR : rules::COLLECTABLE_BLUE_STAR;
        std::vector<Cell> cells;
        if (k < off) {
          cells = CellsOffTheWay(board, ways[static_cast<std::size_t>(charge)], taken);
        } else {
          for (Cell c : ways[static_cast<std::size_t>(charge)])
            if (!Contains(forbidden, c) && !Contains(taken, c)) cells.push_back(c);
        }
        if (cells.empty()) break;
        const Cell cell = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size()) - 1))];
        stars.push_back({cell, code});
        taken.push_back(cell);
      }
      if (stars.size() == 3) sets.push_back(std::move(stars));
    }
    std::vector<int> got(sets.size(), -1);
    std::vector<std::vector<int>> plays(sets.size());
    pool.Leaves(sets.size(), [&](std::size_t i) {
      const std::optional<Read> starred = ReadBack(WithStars(board, sets[i]), name);
      if (!starred) return;
      const rules::SolveResult solved = SolveFor(starred->board, rules::StarKinds::Coloured, -1, longest, kStarStates);
      if (solved.status != rules::SolveStatus::Solved) return;
      got[i] = static_cast<int>(solved.taps.size());
      plays[i] = solved.taps;
    });
    // The set whose detour comes nearest the plan's, the first of equals.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      if (got[i] <= length || LongestRun(plays[i]) > kAuditLimits.runAtMost) continue;
      if (audit::TapLikeness(objective1, plays[i]) >= kAuditLimits.likenessBelow) continue;
      if (plan.grid == 2 && RowsSpanned(read->board, plays[i]) < kAuditLimits.rowsAtLeast) continue;
      order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return std::abs(got[a] - (length + plan.detour)) < std::abs(got[b] - (length + plan.detour));
    });
    for (std::size_t i : order) {
      best = Finish(WithStars(board, sets[i]), name, got[i], "detour +" + std::to_string(got[i] - length), &plays[i]);
      if (best) break;
    }
  }
  if (best || plan.detour > 0) return best;  // no detour found: the next board
  for (int t = 0; t < 6; ++t) {
    const auto stars = StarsOnTheWay(random, board, landings, length, true, {});
    if (stars.size() < 3) return std::nullopt;
    std::optional<Variant> v = Finish(WithStars(board, stars), name, length, plan.detour > 0 ? "no detour" : "");
    if (v) return v;
  }
  return std::nullopt;
}

// The plan's reward in a finished variant: volts on the way, a photograph or a spin token hidden off
// it where a winning play with all three stars still passes.
std::optional<Variant> WithGift(WorkPool& workers, rules::LevelRandom& random, const Variant& variant,
                                const LevelPlan& plan, const std::string& name) {
  const std::optional<Read> read = ReadBack(variant.level, name);
  if (!read) return std::nullopt;
  const int length = static_cast<int>(variant.taps.size());
  const std::vector<Landing> landings = LandingsOf(read->board, variant.taps);
  LevelData bare = variant.level;
  bare.hints.clear();
  bare.hintsForm = rules::HintsForm::None;
  const std::vector<Cell> forbidden = Forbidden(bare);
  const int code = plan.gift.code;
  const std::string what = code == kGiftVolts       ? "volts"
                           : code == kGiftSpinToken ? "spin token"
                                                    : "photo " + std::to_string(code - 5);
  auto onTheWay = [&]() -> std::optional<Variant> {
    std::vector<Cell> pool;
    for (const Landing& l : landings)
      if (!Contains(forbidden, l.cell) && !Contains(pool, l.cell)) pool.push_back(l.cell);
    if (pool.empty()) return std::nullopt;
    const Cell cell = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size()) - 1))];
    return Finish(WithCollectable(bare, cell, code, kGiftPoints), name, length,
                  variant.note + (variant.note.empty() ? "" : ", ") + what + " on the way at " + CellText(cell));
  };
  if (code == kGiftVolts) return onTheWay();

  const bool golden = plan.gift.variant == 1;
  std::vector<Cell> way = WayOf(landings, rules::RED_CHARGE, StartOf(bare, rules::RED_CHARGE));
  const std::vector<Cell> blueWay = WayOf(landings, rules::BLUE_CHARGE, StartOf(bare, rules::BLUE_CHARGE));
  std::vector<Cell> pool = CellsOffTheWay(bare, way, {});
  for (Cell c : CellsOffTheWay(bare, blueWay, {}))
    if (!Contains(pool, c) && !Contains(way, c)) pool.push_back(c);
  pool.erase(std::remove_if(pool.begin(), pool.end(), [&](Cell c) { return Contains(blueWay, c); }), pool.end());
  std::vector<Cell> candidates;
  for (int t = 0; t < 10 && !pool.empty(); ++t) {
    const std::size_t pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size()) - 1));
    candidates.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // A fourth star of the objective's kind on the cell: a winning play that takes all four passes it.
  std::vector<int> fetch(candidates.size(), -1);
  workers.Leaves(candidates.size(), [&](std::size_t i) {
    const Cell cell = candidates[i];
    int probeCode = rules::COLLECTABLE_GOLD_STAR;
    if (!golden) {
      int dRed = 99, dBlue = 99;
      for (Cell w : way) dRed = std::min(dRed, Distance(cell, w));
      for (Cell w : blueWay) dBlue = std::min(dBlue, Distance(cell, w));
      probeCode = dRed <= dBlue ? rules::COLLECTABLE_RED_STAR : rules::COLLECTABLE_BLUE_STAR;
    }
    const std::optional<Read> probe = ReadBack(WithCollectable(bare, cell, probeCode, kStarPoints), name);
    if (!probe) return;
    const rules::SolveResult solved = SolveFor(
        probe->board, golden ? rules::StarKinds::Golden : rules::StarKinds::Coloured, 4, length + 8, kStarStates);
    if (solved.status == rules::SolveStatus::Solved) fetch[i] = static_cast<int>(solved.taps.size()) - length;
  });
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (fetch[i] < 0) continue;
    std::optional<Variant> v =
        Finish(WithCollectable(bare, candidates[i], code, kGiftPoints), name, length,
               variant.note + (variant.note.empty() ? "" : ", ") + what + " hidden at " + CellText(candidates[i]) +
                   " (+" + std::to_string(fetch[i]) + " taps to fetch)");
    if (v) return v;
  }
  return onTheWay();
}

// ---- One level ----------------------------------------------------------------------------------

struct Made {
  std::string name;                                      // "12" or "a_1"
  std::vector<std::pair<std::string, LevelData>> files;  // level name, finished level
  std::vector<std::string> lines;                        // what to report
  std::string error;
};

uint64_t SeedOf(int level, int salt) {
  return 0xC0FFEEull * 1000003ull + static_cast<uint64_t>(level) * 7919ull + static_cast<uint64_t>(salt) * 104729ull;
}

std::string Summary(const std::string& name, const Variant& v) {
  std::string line = name + ": " + std::to_string(v.taps.size()) + " taps " + TapsText(v.taps);
  if (!v.note.empty()) line += " (" + v.note + ")";
  return line;
}

Made MakeLevel(WorkPool& pool, const LevelPlan& plan, int salt) {
  Made made;
  made.name = std::to_string(plan.level);
  rules::LevelRandom random(SeedOf(plan.level, salt + plan.seed));
  const std::string name1 = std::to_string(plan.level) + "_1";
  const std::string name2 = std::to_string(plan.level) + "_2";

  // The size knob: cells of way for both charges together; it follows the lengths found.
  double size = plan.shortest * (plan.grid == 2 ? 1.0 : 0.9) + 1.0;
  std::map<std::string, int> rejects;
  int tried = 0;
  double judgeMs = 0;
  for (int drawn = 0; drawn < kAttempts; drawn += kBatch) {
    // A batch of boards drawn with the same knob, judged side by side, read in drawing order.
    std::vector<std::optional<LevelData>> layouts;
    for (int i = 0; i < kBatch; ++i) layouts.push_back(BoardBuilder(random, plan, size).Build());
    std::vector<Judged> verdicts(layouts.size());
    const double judgeStart = NowMs();
    pool.Leaves(layouts.size(), [&](std::size_t i) {
      if (!layouts[i]) return;
      verdicts[i] = Judge(*layouts[i], plan, name1);
      // A board a few taps short of the window (the only verdict with a length below it).
      const Judged& first = verdicts[i];
      const int lowest = plan.shortest - SlackOf(plan);
      if (first.length >= lowest - kReach && first.length < lowest)
        if (std::optional<Judged> reached = TowardTheLength(*layouts[i], first.taps, plan, name1)) {
          reached->drawnLength = first.length;
          verdicts[i] = std::move(*reached);
        }
    });
    judgeMs += NowMs() - judgeStart;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      if (!layouts[i]) {
        ++rejects["no room"];
        continue;
      }
      ++tried;
      const Judged& judged = verdicts[i];
      if (judged.tooLong) {
        size = std::max(2.0, size - 0.35);
      } else if (judged.length >= 0) {
        // As far up for a board that came out short as down for one out of reach: a single short
        // board must not throw the knob far past the boards that fit. The knob follows the boards
        // as drawn.
        const int drawn = judged.drawnLength >= 0 ? judged.drawnLength : judged.length;
        size = std::clamp(size + std::clamp(0.3 * (plan.shortest - drawn), -0.35, 0.35), 2.0, 40.0);
      }
      if (!judged.kept) {
        ++rejects[judged.why];
        continue;
      }
      const double starStart = NowMs();
      std::vector<Cell> shortcut;
      for (const Introduction& intro : kIntroductions) {
        if (intro.level != plan.level || intro.feature == kVolts || judged.length < 2) continue;
        if (const std::optional<Read> w = ReadBack(Without(judged.level, intro.feature), name1)) {
          const rules::SolveResult r = SolveFor(w->board, rules::StarKinds::Golden, 0, judged.length - 1, kTryStates);
          if (r.status == rules::SolveStatus::Solved)
            for (const Landing& l : LandingsOf(w->board, r.taps)) shortcut.push_back(l.cell);
        }
      }
      std::optional<Variant> golden = GoldenVariant(random, judged.level, judged.taps, name1, shortcut);
      const double colourStart = NowMs();
      std::optional<Variant> coloured =
          ColouredVariant(pool, random, judged.level, judged.taps, golden ? golden->taps : judged.taps, plan, name2);
      const double colourEnd = NowMs();
      if (!golden || !coloured) {
        ++rejects["no stars"];
        continue;
      }
      const int limit = rules::TimerValues::TimeLimitForLevel(plan.level);
      if (kBoardStart + static_cast<float>(coloured->taps.size()) + 3.f > static_cast<float>(limit)) {
        ++rejects["too long for the clock"];
        continue;
      }
      if (plan.gift.variant == 1) golden = WithGift(pool, random, *golden, plan, name1);
      if (plan.gift.variant == 2) coloured = WithGift(pool, random, *coloured, plan, name2);
      if (!golden || !coloured) {
        ++rejects["no reward cell"];
        continue;
      }
      // Both files as `voltina-levels audit` will see them.
      std::array<audit::FileAudit, 2> audits;
      pool.Leaves(2, [&](std::size_t i) {
        audits[i] =
            audit::AuditLevel(i == 0 ? name1 : name2, i == 0 ? golden->level : coloured->level, AuditSettings());
      });
      std::string fault = AuditFault(audits[0], nullptr);
      if (fault.empty()) fault = AuditFault(audits[1], &audits[0]);
      if (fault.empty() && std::abs(audits[0].difficulty - plan.difficulty) > kDifficultyBand)
        fault = audits[0].difficulty > plan.difficulty ? "stars make it too hard" : "stars make it too easy";
      if (!fault.empty()) {
        ++rejects["variants: " + fault];
        continue;
      }
      made.files.push_back({name1, golden->level});
      made.files.push_back({name2, coloured->level});
      char timing[160];
      std::snprintf(timing, sizeof timing, " [judge %.1f s, golden %.1f s, coloured %.1f s, reward %.1f s]",
                    judgeMs / 1000, (colourStart - starStart) / 1000, (colourEnd - colourStart) / 1000,
                    (NowMs() - colourEnd) / 1000);
      std::string why;
      for (const auto& [reason, n] : rejects) why += (why.empty() ? "" : ", ") + reason + " " + std::to_string(n);
      char figures[96];
      std::snprintf(figures, sizeof figures, ", difficulty %.2f (plan %.1f) and %.2f", audits[0].difficulty,
                    plan.difficulty, audits[1].difficulty);
      made.lines.push_back(Summary(name1, *golden) + figures + ", board " + std::to_string(tried) + " tried" + timing +
                           (why.empty() ? "" : " {" + why + "}"));
      made.lines.push_back(Summary(name2, *coloured));
      return made;
    }
  }
  std::string why;
  for (const auto& [reason, n] : rejects) why += (why.empty() ? "" : ", ") + reason + " " + std::to_string(n);
  made.error =
      "level " + made.name + ": no board fits the plan in " + std::to_string(kAttempts) + " tries (" + why + ")";
  return made;
}

// The tutorial levels, as drawn in the plan: their hints are the tutorial's sequence, and they must
// win on exactly those taps.
Made MakeTutorial(const TutorialPlan& plan) {
  Made made;
  made.name = plan.name;
  LevelData level;
  level.gridType = 1;
  const Cell bulb{plan.bulb.row, plan.bulb.col};
  level.bulb = rules::BulbRecord{bulb.row, bulb.col, 0};
  auto side = [](const std::array<CellPlan, 3>& way, int corners) {
    std::vector<Cell> cells;
    for (int i = corners; i-- > 0;)
      cells.push_back(Cell{way[static_cast<std::size_t>(i)].row, way[static_cast<std::size_t>(i)].col});
    return cells;  // from the bulb outward
  };
  const std::vector<Cell> red = side(plan.redWay, plan.redCorners);
  const std::vector<Cell> blue = side(plan.blueWay, plan.blueCorners);
  level.charges = {rules::ChargeRecord{rules::COLOR_RED, red.back().row, red.back().col, 0},
                   rules::ChargeRecord{rules::COLOR_BLUE, blue.back().row, blue.back().col, 0}};
  level.nodes = StringNodes(bulb, red, blue);
  level.batteryColors.assign(plan.batteryColors.begin(), plan.batteryColors.end());
  level.batteryVolts.assign(level.batteryColors.size(), -1);
  level.hints.assign(plan.hints.begin(), plan.hints.end());
  level.hintsForm = rules::HintsForm::Recorded;
  const std::optional<Read> read = ReadBack(level, plan.name);
  if (!read || !rules::CheckLayout(read->level).empty()) {
    made.error = std::string(plan.name) + ": the drawn level does not read back sound";
    return made;
  }
  const std::vector<int> taps = rules::HintPairsToTaps(read->level.hints);
  if (!WinsExactly(read->board, taps)) {
    made.error = std::string(plan.name) + ": the tutorial's taps do not win it";
    return made;
  }
  const rules::SolveResult shortest = SolveFor(read->board, rules::StarKinds::Any, 0, 20, kFinalStates);
  made.files.push_back({plan.name, read->level});
  made.lines.push_back(std::string(plan.name) + ": " + std::to_string(taps.size()) + " taps " + TapsText(taps) +
                       " (the tutorial's sequence; shortest " +
                       (shortest.status == rules::SolveStatus::Solved ? std::to_string(shortest.taps.size()) : "?") +
                       ")");
  return made;
}

// ---- The command --------------------------------------------------------------------------------

// "a_1,12,40-45" -> the work items: "a_1", "b_1" and level numbers.
bool ParseOnly(const std::string& list, std::set<std::string>& names, std::string& error) {
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty()) continue;
    if (item == "a_1" || item == "b_1") {
      names.insert(item);
      continue;
    }
    const std::size_t dash = item.find('-');
    int lo = 0, hi = 0;
    try {
      lo = std::stoi(item.substr(0, dash));
      hi = dash == std::string::npos ? lo : std::stoi(item.substr(dash + 1));
    } catch (...) {
      error = "--only: cannot read '" + item + "'";
      return false;
    }
    if (lo < 1 || hi > 105 || lo > hi) {
      error = "--only: levels run from 1 to 105, not '" + item + "'";
      return false;
    }
    for (int n = lo; n <= hi; ++n) names.insert(std::to_string(n));
  }
  return true;
}

bool WriteFile(const std::string& path, const LevelData& level, std::string& error) {
  const std::string text = rules::WriteLevelFile(level);
  // The editor opens and saves it unchanged.
  const rules::LevelResult again = rules::ParseLevelText(text, path);
  if (!again.ok() || rules::WriteLevelFile(again.level) != text) {
    error = path + ": does not read back byte for byte";
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

// Makes every item on the pool's threads, the longest plans first.
std::vector<Made> MakeAll(WorkPool& pool, const std::vector<std::string>& items,
                          const std::map<std::string, int>& salts) {
  std::vector<Made> made(items.size());
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = i;
  auto cost = [&](std::size_t i) {
    if (items[i] == "a_1" || items[i] == "b_1") return 0;
    const LevelPlan& p = kLevels[static_cast<std::size_t>(std::stoi(items[i]) - 1)];
    return p.shortest * p.grid * (1 + std::popcount(p.focus));
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cost(a) > cost(b); });
  std::mutex print;
  pool.Drivers(order.size(), [&](std::size_t k) {
    const std::size_t i = order[k];
    const std::string& item = items[i];
    if (item == "a_1") {
      made[i] = MakeTutorial(kTutorialLaws);
    } else if (item == "b_1") {
      made[i] = MakeTutorial(kTutorialRegions);
    } else {
      const int salt = salts.count(item) ? salts.at(item) : 0;
      made[i] = MakeLevel(pool, kLevels[static_cast<std::size_t>(std::stoi(item) - 1)], salt);
    }
    std::lock_guard<std::mutex> lock(print);
    std::fprintf(stderr, "  made %-4s%s\n", item.c_str(), made[i].error.empty() ? "" : " (failed)");
  });
  return made;
}

}  // namespace

int RunCampaign(Args& args) {
  args.AllowOnly({"out", "only", "jobs", "verify", "assets", "draws"});
  const std::string out = args.Get("out", "assets/Levels");
  const int jobs = static_cast<int>(args.GetInt("jobs", DefaultJobs(), 1, 256));
  const bool verify = args.Get("verify", "1") != "0";
  // Series of boards drawn for a level that finds none fitting its plan, each from the next seed.
  const int draws = static_cast<int>(args.GetInt("draws", 1, 1, 20));
  std::set<std::string> only;
  if (args.Has("only") && args.error.empty()) ParseOnly(args.Get("only"), only, args.error);
  if (!args.positional.empty() && args.error.empty()) args.error = "campaign takes no file names; use --out DIR";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels campaign: %s\n", args.error.c_str());
    return 2;
  }
  // Every level the plan names once, photographs each once.
  {
    std::set<int> photos;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
      const LevelPlan& p = kLevels[i];
      const bool photo = p.gift.code >= kGiftPhoto1 && p.gift.code <= kGiftPhoto1 + 9;
      if (p.level != static_cast<int>(i) + 1 || (photo && !photos.insert(p.gift.code).second)) {
        std::fprintf(stderr, "voltina-levels campaign: the plan is out of order at level %zu\n", i + 1);
        return 2;
      }
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (!std::filesystem::is_directory(out)) {
    std::fprintf(stderr, "voltina-levels campaign: cannot make the folder %s\n", out.c_str());
    return 2;
  }

  std::vector<std::string> items;
  for (const char* tutorial : {"a_1", "b_1"})
    if (only.empty() || only.count(tutorial)) items.push_back(tutorial);
  for (const LevelPlan& p : kLevels)
    if (only.empty() || only.count(std::to_string(p.level))) items.push_back(std::to_string(p.level));

  const double start = NowMs();
  std::map<std::string, int> salts;
  std::map<std::string, Made> results;
  std::vector<std::string> pending = items;
  if (verify && !BootGame(args)) return 2;
  constexpr int kRounds = 5;
  std::set<std::string> failing;  // items whose last play on the board failed
  for (int round = 0; round < kRounds && !pending.empty(); ++round) {
    std::fprintf(stderr, "campaign: making %zu level%s (round %d)\n", pending.size(), pending.size() == 1 ? "" : "s",
                 round + 1);
    std::vector<Made> made;
    const double roundStart = NowMs();
    {
      WorkPool pool(jobs);
      made = MakeAll(pool, pending, salts);
    }
    std::fprintf(stderr, "campaign: made in %.1f s\n", (NowMs() - roundStart) / 1000.0);
    std::vector<std::string> written;  // paths
    std::vector<std::string> writtenItem;
    for (std::size_t i = 0; i < pending.size(); ++i) {
      Made& m = made[i];
      if (m.error.empty()) {
        for (const auto& [name, level] : m.files) {
          const std::string path = (std::filesystem::path(out) / (name + ".txt")).string();
          std::string error;
          if (!WriteFile(path, level, error)) {
            m.error = error;
            break;
          }
          written.push_back(path);
          writtenItem.push_back(pending[i]);
        }
      }
      results[pending[i]] = m;
    }
    std::set<std::string> retry;
    if (verify && !written.empty()) {
      VerifyOptions options;
      const std::vector<LevelVerdict> verdicts = VerifyAll(written, options, jobs, true);
      for (std::size_t i = 0; i < written.size(); ++i) {
        if (verdicts[i].ok) continue;
        Made& m = results[writtenItem[i]];
        m.lines.push_back(LevelNameOf(written[i]) + " fails on the board: " +
                          (verdicts[i].problems.empty() ? verdicts[i].summary : verdicts[i].problems[0]));
        std::fprintf(stderr, "  %s fails on the board: %s\n", LevelNameOf(written[i]).c_str(),
                     verdicts[i].problems.empty() ? verdicts[i].summary.c_str() : verdicts[i].problems[0].c_str());
        retry.insert(writtenItem[i]);
      }
    }
    for (const std::string& item : pending) {
      if (retry.count(item)) {
        failing.insert(item);
      } else {
        failing.erase(item);
      }
    }
    // Levels that found no board draw another series from the next seed, while draws are left.
    for (const std::string& item : pending) {
      Made& m = results[item];
      if (m.error.empty() || !m.files.empty() || salts[item] + 1 >= draws || round + 1 >= kRounds) continue;
      std::fprintf(stderr, "  %s: %s; drawing again\n", item.c_str(), m.error.c_str());
      retry.insert(item);
      m.error.clear();
    }
    pending.clear();
    for (const std::string& item : retry) {
      if (item == "a_1" || item == "b_1") continue;  // drawn by hand: nothing to draw again
      ++salts[item];
      pending.push_back(item);
    }
  }
  int failed = static_cast<int>(failing.size());

  for (const std::string& item : items) {
    const Made& m = results[item];
    for (const std::string& line : m.lines) std::printf("%s\n", line.c_str());
    if (!m.error.empty()) {
      std::printf("FAILED %s\n", m.error.c_str());
      ++failed;
    }
  }
  std::printf("%zu levels made in %s (%.1f s, %d jobs)%s\n", items.size(), out.c_str(), (NowMs() - start) / 1000.0,
              jobs, failed ? (", " + std::to_string(failed) + " failed").c_str() : "");
  return failed ? 1 : 0;
}

// voltina-levels tidy [DIR] [--only LIST] [--jobs N]
//
// Takes off both files of a level the elements that are not what the level is about and change
// nothing in either file (the audit's "changes nothing": the shipped solution still wins with the
// stars and the shortest solution keeps its length), one at a time, each kept off only when both
// files still pass the audit's own measures, their HINTS stay the shortest solution, and objective
// 1's figure stays within the plan's band. A wall that stops nothing or a limit that never binds
// only clutters a board. The HINTS are unchanged; the files are written back in place.
namespace {

// A use of one file found in the other by what it names.
const audit::ElementUse* UseNamed(const audit::FileAudit& f, const std::string& what) {
  for (const audit::ElementUse& u : f.uses)
    if (u.what == what) return &u;
  return nullptr;
}

struct TidyPair {
  int number = 0;
  std::array<std::string, 2> paths;
  std::array<LevelData, 2> levels;
  std::vector<std::string> removed;
  std::string error;
};

// Both files as the audit judges them, and whether they pass what the campaign asks of a level.
// The files are taken as read back, as they will be written, so the lines the uses name are theirs.
bool PairPasses(TidyPair& pair, std::array<audit::FileAudit, 2>& audits) {
  for (int v = 0; v < 2; ++v) {
    const std::string name = std::to_string(pair.number) + "_" + std::to_string(v + 1);
    const std::optional<Read> read = ReadBack(pair.levels[static_cast<std::size_t>(v)], name);
    if (!read) return false;
    pair.levels[static_cast<std::size_t>(v)] = read->level;
    audits[static_cast<std::size_t>(v)] = audit::AuditLevel(name, read->level, AuditSettings());
  }
  for (int v = 0; v < 2; ++v) {
    audit::FileAudit& f = audits[static_cast<std::size_t>(v)];
    if (!f.error.empty() || !f.hintsWin || f.shortest != f.hintsLength) return false;
    if (!AuditFault(f, v == 1 ? &audits[0] : nullptr).empty()) return false;
  }
  const LevelPlan& plan = kLevels[static_cast<std::size_t>(pair.number - 1)];
  return std::abs(audits[0].difficulty - plan.difficulty) <= kDifficultyBand;
}

void TidyLevel(TidyPair& pair) {
  std::array<audit::FileAudit, 2> audits;
  if (!PairPasses(pair, audits)) {
    pair.error = "does not pass the audit's measures as it is; left alone";
    return;
  }
  std::set<std::string> tried;
  while (true) {
    const audit::ElementUse* pick = nullptr;
    const audit::ElementUse* other = nullptr;
    for (const audit::ElementUse& u : audits[0].uses) {
      if (u.planned || !u.changesNothing || tried.count(u.what)) continue;
      const audit::ElementUse* twin = UseNamed(audits[1], u.what);
      if (!twin || !twin->changesNothing) continue;
      pick = &u;
      other = twin;
      break;
    }
    if (!pick) return;
    tried.insert(pick->what);
    TidyPair trial = pair;
    trial.levels[0] = audit::WithoutUse(pair.levels[0], *pick);
    trial.levels[1] = audit::WithoutUse(pair.levels[1], *other);
    std::array<audit::FileAudit, 2> again;
    if (!PairPasses(trial, again)) continue;
    pair.levels = trial.levels;
    pair.removed.push_back(pick->what);
    audits = std::move(again);
  }
}

}  // namespace

int RunTidy(Args& args) {
  args.AllowOnly({"only", "jobs"});
  const std::string dir = args.positional.empty() ? "assets/Levels" : args.positional[0];
  const int jobs = static_cast<int>(args.GetInt("jobs", DefaultJobs(), 1, 256));
  std::set<std::string> only;
  if (args.Has("only") && args.error.empty()) ParseOnly(args.Get("only"), only, args.error);
  if (args.positional.size() > 1 && args.error.empty()) args.error = "tidy takes one folder";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels tidy: %s\n", args.error.c_str());
    return 2;
  }
  std::vector<TidyPair> pairs;
  for (const LevelPlan& plan : kLevels) {
    if (!only.empty() && !only.count(std::to_string(plan.level))) continue;
    TidyPair pair;
    pair.number = plan.level;
    bool ok = true;
    for (int v = 0; v < 2; ++v) {
      const std::string path =
          (std::filesystem::path(dir) / (std::to_string(plan.level) + "_" + std::to_string(v + 1) + ".txt")).string();
      if (only.empty() && !std::filesystem::exists(path)) {
        ok = false;  // a folder of some levels only
        break;
      }
      rules::LevelResult read = rules::LoadLevelFile(path);
      if (!read.ok()) {
        std::fprintf(stderr, "voltina-levels tidy: %s\n", read.error ? read.error->ToString().c_str() : path.c_str());
        ok = false;
        break;
      }
      pair.paths[static_cast<std::size_t>(v)] = path;
      pair.levels[static_cast<std::size_t>(v)] = std::move(read.level);
    }
    if (ok) pairs.push_back(std::move(pair));
  }
  const double start = NowMs();
  {
    WorkPool pool(jobs);
    pool.Drivers(pairs.size(), [&](std::size_t i) { TidyLevel(pairs[i]); });
  }
  int changed = 0;
  int failed = 0;
  for (TidyPair& pair : pairs) {
    if (!pair.error.empty()) {
      std::printf("%d: %s\n", pair.number, pair.error.c_str());
      continue;
    }
    if (pair.removed.empty()) continue;
    std::string list;
    for (const std::string& what : pair.removed) list += (list.empty() ? "" : ", ") + what;
    for (int v = 0; v < 2; ++v) {
      std::string error;
      if (!WriteFile(pair.paths[static_cast<std::size_t>(v)], pair.levels[static_cast<std::size_t>(v)], error)) {
        std::printf("%d: %s\n", pair.number, error.c_str());
        ++failed;
      }
    }
    std::printf("%d: took off %s\n", pair.number, list.c_str());
    ++changed;
  }
  std::printf("%zu levels looked at in %s, %d tidied (%.1f s, %d jobs)\n", pairs.size(), dir.c_str(), changed,
              (NowMs() - start) / 1000.0, jobs);
  return failed ? 1 : 0;
}

}  // namespace levels

// The command's entry for the dispatch in Main.cpp.
int RunCampaignCommand(levels::Args& args) { return levels::RunCampaign(args); }
int RunTidyCommand(levels::Args& args) { return levels::RunTidy(args); }
