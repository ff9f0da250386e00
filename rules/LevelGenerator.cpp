/*
 * Turns a seed and a set of options into a playable level by drawing layouts at random and
 * throwing away those that do not fit. A layout is drawn in one pass over a grid of used cells:
 * bulb, string and charges first, then batteries, then the chosen elements on cells still free.
 * Each candidate is then checked, written out and read back, tried with single batteries and
 * finally solved, and the solver's taps become its hints. Every choice comes from one LevelRandom,
 * so adding, dropping or reordering a draw changes the levels that a seed gives.
 */
#include "rules/LevelGenerator.h"

#include <algorithm>
#include <array>

#include "rules/BatteryRules.h"
#include "rules/Board.h"
#include "rules/CollectableState.h"
#include "rules/LevelChecks.h"
#include "rules/Tap.h"

namespace rules {

// ---- Random source ------------------------------------------------------------------------------

uint64_t LevelRandom::Next() {
  // The state moves by a fixed step and wraps modulo 2^64; only the copy in z is mixed, so the
  // mixing never feeds back into the sequence.
  uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int LevelRandom::Range(int lo, int hi) {
  // An empty or one-value range returns lo without a draw, so the sequence does not advance here.
  if (hi <= lo) return lo;
  // The subtraction is done in int, so hi - lo must fit one. Range(1, 4) has span 4, remainders 0
  // to 3, and so gives 1 to 4.
  const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(Next() % span);
}

// The top 53 bits, as many as a double holds exactly, are scaled into [0, 1). So p = 0 never
// succeeds and p = 1 always does, and either way one draw is spent.
bool LevelRandom::Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

// ---- Element names ------------------------------------------------------------------------------

namespace {

struct ElementName {
  GenElement element;
  const char* name;
  const char* keyword;  // the record keyword accepted for it, or null
};

// Parsing, naming and the list of known names all read this table, so a new GenElement needs a row
// here. The row order is the order in which GenElementNames lists them.
constexpr ElementName kNames[] = {
    {GenElement::Blocker2, "blocker2", "BLOCKER_2"},
    {GenElement::Blocker4, "blocker4", "BLOCKER_4"},
    {GenElement::Cage, "cage", "BUTTON_CAGE"},
    {GenElement::Stars, "stars", "COLLECTABLE_COLORED"},
    {GenElement::Conductor, "conductor", "CONDUCTOR_SINGLE"},
    {GenElement::Semiconductor, "semiconductor", "SEMICONDUCTOR_SINGLE"},
    {GenElement::LoneCharge, "lone-charge", "LONE_CHARGE_STATIC"},
    {GenElement::Insulator, "insulator", "INSULATOR_STATIC"},
    {GenElement::Volts, "volts", nullptr},
    {GenElement::Translator, "translator", "CONDUCTOR_TRANSLATOR"},
    {GenElement::Bender, "bender", "CONDUCTOR_BENDER"},
    {GenElement::ConductorBlocker, "conductor-blocker", "CONDUCTOR_BLOCKER"},
    {GenElement::SemiconductorTranslator, "semiconductor-translator", "SEMICONDUCTOR_TRANSLATOR"},
    {GenElement::SemiconductorBlocker, "semiconductor-blocker", "SEMICONDUCTOR_BLOCKER"},
    {GenElement::MovingInsulator, "moving-insulator", "INSULATOR_TWO_POINT"},
    {GenElement::VaryingField, "varying-field", "LONE_CHARGE_VARY_FIELD"},
    {GenElement::Rewards, "rewards", nullptr},
};

}  // namespace

// Items are matched exactly, with no trimming and with case respected. On an unknown item, `out`
// keeps the elements found before it.
std::string ParseGenElements(const std::string& list, std::vector<GenElement>& out) {
  out.clear();
  std::size_t pos = 0;
  while (pos <= list.size()) {
    const std::size_t comma = list.find(',', pos);
    const std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    // After the last item pos goes one past the size, which ends the loop. A trailing comma leaves
    // pos equal to the size, giving one more empty item that is skipped, so "stars," reads like
    // "stars".
    pos = comma == std::string::npos ? list.size() + 1 : comma + 1;
    if (item.empty()) continue;
    const ElementName* found = nullptr;
    for (const ElementName& n : kNames) {
      // The null test must come first: comparing a std::string with a null pointer is undefined,
      // and volts and rewards have no keyword.
      if (item == n.name || (n.keyword && item == n.keyword)) found = &n;
    }
    if (!found) return "unknown element '" + item + "' (known: " + GenElementNames() + ")";
    // A repeated element is kept once, even under its two spellings: "stars,COLLECTABLE_COLORED"
    // gives a single Stars.
    if (std::find(out.begin(), out.end(), found->element) == out.end()) out.push_back(found->element);
  }
  return "";
}

std::string GenElementName(GenElement element) {
  for (const ElementName& n : kNames) {
    if (n.element == element) return n.name;
  }
  return "?";
}

std::string GenElementNames() {
  std::string names;
  for (const ElementName& n : kNames) names += (names.empty() ? "" : ",") + std::string(n.name);
  return names;
}

// ---- Layout -------------------------------------------------------------------------------------

namespace {

// Order matters: entries 0 and 1 change the row, 2 and 3 the column. Walk and AddBender tell the
// axis of a step by testing whether its index is below 2.
constexpr std::array<Cell, 4> kSteps = {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}};

// The release step of a bead toward its neighbour along the string (one cell toward it).
Cell StepToward(Cell from, Cell to) {
  // From (3,5) toward (3,2) this gives (3,4). Corners in one straight run differ in a single
  // coordinate; if both differ, the column is stepped first.
  if (from.col != to.col) return Cell{from.row, from.col - GetSign(from.col - to.col)};
  if (from.row != to.row) return Cell{from.row - GetSign(from.row - to.row), from.col};
  return from;
}

// Builds one layout and is then spent, since the used cells are never cleared between builds. It
// keeps references to the random source and the options, so both must outlive it.
class LayoutBuilder {
public:
  LayoutBuilder(LevelRandom& random, const LayoutOptions& options)
      : m_random(random), m_options(options), m_rows(MaxRowsForGridType(options.gridType)) {
    // One flag for each cell, row by row, in the order that Slot computes.
    m_used.assign(static_cast<std::size_t>(m_rows * MAX_COLUMNS), false);
  }

  LevelData Build() {
    LevelData level;
    level.fileName = "generated";
    level.gridType = m_options.gridType;
    const Cell bulb = RandomCell();
    // Marked before the walks so that no corner of the string can land on the bulb.
    Use(bulb);
    level.bulb = BulbRecord{bulb.row, bulb.col, 0};

    // Each end of the string: corners of a walk away from the bulb, the charge on the last one.
    std::vector<Cell> redSide = Walk(bulb);
    // Runs after the red walk has marked its corners, so the blue corners avoid them. The cells
    // between corners stay unmarked, so the two sides may cross.
    std::vector<Cell> blueSide = Walk(bulb);
    // Both starts are taken before the last corners may be dropped below: the charge stays on that
    // corner even when its bead goes. back() relies on Walk returning at least one corner.
    const Cell redStart = redSide.back();
    const Cell blueStart = blueSide.back();
    // A bead under a charge at the start, or the charge a step short of its first bead.
    if (!m_random.Chance(0.6)) redSide.pop_back();
    if (!m_random.Chance(0.6)) blueSide.pop_back();
    level.charges = {ChargeRecord{COLOR_RED, redStart.row, redStart.col, 0},
                     ChargeRecord{COLOR_BLUE, blueStart.row, blueStart.col, 0}};

    // String order: red end, red-side beads toward the bulb, the bulb bead, blue-side beads.
    auto node = [](Cell at, Cell red, Cell blue) {
      return NodeRecord{at.row, at.col, red.row, red.col, blue.row, blue.col, 0};
    };
    // Counts down with an unsigned index, and an emptied side simply adds no beads. With the bulb
    // at (3,3) and red corners (3,5), (1,5), the beads come out as (1,5) with red step (2,5), then
    // (3,5) with red step (3,4) and blue step (2,5). The outermost bead has no neighbour behind
    // it, so its blue step is its own cell.
    for (std::size_t i = redSide.size(); i-- > 0;) {
      const Cell at = redSide[i];
      const Cell toward = i == 0 ? bulb : redSide[i - 1];
      const Cell back = i + 1 < redSide.size() ? redSide[i + 1] : at;
      level.nodes.push_back(node(at, StepToward(at, toward), StepToward(at, back)));
    }
    level.nodes.push_back(node(bulb, bulb, bulb));
    for (std::size_t i = 0; i < blueSide.size(); ++i) {
      const Cell at = blueSide[i];
      const Cell toward = i == 0 ? bulb : blueSide[i - 1];
      const Cell back = i + 1 < blueSide.size() ? blueSide[i + 1] : at;
      // The arguments swap places compared with the red side: along the whole string the red step
      // points toward the blue end and the blue step toward the red end.
      level.nodes.push_back(node(at, StepToward(at, back), StepToward(at, toward)));
    }

    const bool limitedVolts = Has(GenElement::Volts);
    const int places = BatteryCountForGridType(m_options.gridType);
    for (int i = 0; i < places; ++i) {
      level.batteryColors.push_back(m_random.Chance(0.5) ? COLOR_RED : COLOR_BLUE);
      // Colours and volts are parallel lists, one entry per battery place. The 0.35 draw happens
      // only when Volts was asked for; other batteries get -1.
      level.batteryVolts.push_back(limitedVolts && m_random.Chance(0.35) ? m_random.Range(1, 4) : -1);
    }

    // The elements are placed in this fixed order, whatever the order of the options list. Each
    // takes cells away from the later ones, and one that finds no room is left out without an
    // error.
    if (Has(GenElement::Stars)) AddStars(level);
    if (Has(GenElement::Cage)) AddCage(level, redStart, blueStart);
    if (Has(GenElement::Blocker4)) AddBlocker4(level);
    if (Has(GenElement::Blocker2)) {
      for (int n = m_random.Range(1, 2); n > 0; --n) AddBlocker2(level);
    }
    if (Has(GenElement::Conductor)) {
      for (int n = m_random.Range(1, 2); n > 0; --n) AddAt(level, RecordKeyword::CONDUCTOR_SINGLE, {}, {});
    }
    if (Has(GenElement::Semiconductor)) {
      for (int n = m_random.Range(1, 2); n > 0; --n) AddAt(level, RecordKeyword::SEMICONDUCTOR_SINGLE, {}, {});
    }
    if (Has(GenElement::LoneCharge)) {
      // Picking a colour with Range needs COLOR_RED to be directly below COLOR_BLUE; the same
      // holds for the varying field and the cage.
      AddAt(level, RecordKeyword::LONE_CHARGE_STATIC, {m_random.Range(COLOR_RED, COLOR_BLUE)}, {0.5f});
    }
    if (Has(GenElement::Insulator)) AddAt(level, RecordKeyword::INSULATOR_STATIC, {}, {});
    if (Has(GenElement::Translator)) AddTargeted(level, RecordKeyword::CONDUCTOR_TRANSLATOR, false, {0});
    if (Has(GenElement::Bender)) AddBender(level);
    if (Has(GenElement::ConductorBlocker)) AddAt(level, RecordKeyword::CONDUCTOR_BLOCKER, {0, 1}, {});
    if (Has(GenElement::SemiconductorTranslator)) AddTargeted(level, RecordKeyword::SEMICONDUCTOR_TRANSLATOR, true, {});
    if (Has(GenElement::SemiconductorBlocker)) AddAt(level, RecordKeyword::SEMICONDUCTOR_BLOCKER, {}, {});
    if (Has(GenElement::MovingInsulator)) {
      // Speeds run from 0.5 to 1.5 in steps of 0.25.
      const float speed = 0.5f + 0.25f * static_cast<float>(m_random.Range(0, 4));
      AddTargeted(level, RecordKeyword::INSULATOR_TWO_POINT, true, {}, {speed, 0.5f});
    }
    if (Has(GenElement::VaryingField)) {
      AddAt(level, RecordKeyword::LONE_CHARGE_VARY_FIELD, {m_random.Range(COLOR_RED, COLOR_BLUE)}, {0.3f, 1.2f});
    }
    if (Has(GenElement::Rewards)) {
      AddAt(level, RecordKeyword::COLLECTABLE_COLORED, {COLLECTABLE_SPIN_TOKEN, 0}, {}, true);
      AddAt(level, RecordKeyword::COLLECTABLE_COLORED, {COLLECTABLE_VOLTS, 0}, {}, true);
      AddAt(level, RecordKeyword::COLLECTABLE_COLORED,
            {m_random.Range(COLLECTABLE_PHOTO_FIRST, COLLECTABLE_PHOTO_LAST), 0}, {}, true);
    }
    return level;
  }

private:
  bool Has(GenElement e) const {
    return std::find(m_options.elements.begin(), m_options.elements.end(), e) != m_options.elements.end();
  }
  bool OnGrid(Cell c) const { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= MAX_COLUMNS; }
  // Rows and columns count from 1, so cell (2,3) is slot MAX_COLUMNS + 2. The cell must be on the
  // grid.
  std::size_t Slot(Cell c) const { return static_cast<std::size_t>((c.row - 1) * MAX_COLUMNS + (c.col - 1)); }
  // The grid test must run first, because Slot is meaningless for a cell outside and would index
  // past the flags.
  bool Free(Cell c) const { return OnGrid(c) && !m_used[Slot(c)]; }
  // Has no bounds check of its own; callers pass cells that were drawn on the grid or passed Free.
  void Use(Cell c) { m_used[Slot(c)] = true; }
  Cell RandomCell() { return Cell{m_random.Range(1, m_rows), m_random.Range(1, MAX_COLUMNS)}; }

  // A free cell the string runs over (where the charges are bound to pass), or any free cell.
  std::optional<Cell> CellOnTheWay() {
    // Run cells may since have been taken by a corner or an element, so each pick is tested again.
    // A cell passed over twice is listed twice and is picked more often.
    for (int tries = 0; tries < 16 && !m_runCells.empty(); ++tries) {
      const Cell c = m_runCells[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(m_runCells.size()) - 1))];
      if (Free(c)) return c;
    }
    return RandomFreeCell();
  }

  std::optional<Cell> RandomFreeCell() {
    // Draws at random rather than scanning, so on a crowded grid it can give up although a free
    // cell exists. The cell found is not marked; the caller does that once it is sure to use it.
    for (int tries = 0; tries < 64; ++tries) {
      const Cell c = RandomCell();
      if (Free(c)) return c;
    }
    return std::nullopt;
  }

  // One to three straight runs of one to three cells from `from`, turning at each corner; the
  // corners are new cells. Returns the corners in walking order (at least one).
  std::vector<Cell> Walk(Cell from) {
    std::vector<Cell> corners;
    const int runs = m_random.Range(1, 3);
    Cell at = from;
    int lastAxis = -1;
    // Keeps going past the drawn number of runs while there is no corner yet, since Build needs
    // one. Once a corner exists, a run that cannot be placed just ends the walk.
    for (int run = 0; run < runs || corners.empty(); ++run) {
      bool placed = false;
      for (int tries = 0; tries < 16 && !placed; ++tries) {
        const int d = m_random.Range(0, 3);
        const int axis = d < 2 ? 0 : 1;
        // Refusing the axis of the previous run forces a turn at each corner. The refused draw
        // still counts as one of the 16 tries.
        if (axis == lastAxis) continue;
        const int length = m_random.Range(1, 3);
        const Cell step = kSteps[static_cast<std::size_t>(d)];
        const Cell to{at.row + step.row * length, at.col + step.col * length};
        if (!Free(to)) continue;
        // Only the cells strictly between the two corners are noted, two for a run of length 3.
        // They are not marked used, which lets elements sit under the string, and they are not
        // tested, so a run may pass over used cells.
        for (int k = 1; k < length; ++k) m_runCells.push_back(Cell{at.row + step.row * k, at.col + step.col * k});
        Use(to);
        corners.push_back(to);
        at = to;
        lastAxis = axis;
        placed = true;
      }
      if (!placed) {
        if (!corners.empty()) break;
        lastAxis = -1;  // boxed in on the first run: any axis will do
        if (run > 64) {
          // No free neighbour cell at all: settle for any free cell.
          const std::optional<Cell> any = RandomFreeCell();
          // This cell need not be in line with `from`. If even that search fails, the corner is
          // `from` itself, so the result is never empty.
          const Cell c = any.value_or(from);
          if (any) Use(c);
          corners.push_back(c);
        }
      }
    }
    return corners;
  }

  void AddRecord(LevelData& level, RecordKeyword keyword, std::vector<int> ints, std::vector<float> floats) {
    LevelRecord record;
    record.keyword = keyword;
    record.ints = std::move(ints);
    record.floats = std::move(floats);
    level.elements.push_back(std::move(record));
  }

  // A one-cell element on a free cell: its row and column, then `more` integer fields.
  void AddAt(LevelData& level, RecordKeyword keyword, std::vector<int> more, std::vector<float> floats,
             bool onTheWay = false) {
    // The 0.7 draw is made only for elements that ask to be on the way; the rest go straight to
    // any free cell.
    const std::optional<Cell> c = onTheWay && m_random.Chance(0.7) ? CellOnTheWay() : RandomFreeCell();
    if (!c) return;
    Use(*c);
    std::vector<int> ints{c->row, c->col};
    ints.insert(ints.end(), more.begin(), more.end());
    AddRecord(level, keyword, std::move(ints), std::move(floats));
  }

  // An element on a free cell with a free target cell: anywhere, or (straight) in its row or column,
  // two or more cells away; a straight one gives its axis when `withAxis` (1 across, 2 down).
  void AddTargeted(LevelData& level, RecordKeyword keyword, bool straight, std::vector<int> more,
                   std::vector<float> floats = {}) {
    // Nothing is marked until both cells are accepted, so a failed try leaves the grid as it was.
    for (int tries = 0; tries < 32; ++tries) {
      const std::optional<Cell> a = RandomFreeCell();
      if (!a) return;
      // Also drawn for a straight element, which then overwrites it, so these draws are part of
      // the sequence in both cases.
      Cell b = RandomCell();
      int axis = 0;
      if (straight) {
        axis = m_random.Range(1, 2);
        const int length = m_random.Range(2, 3) * (m_random.Chance(0.5) ? 1 : -1);
        b = axis == 1 ? Cell{a->row, a->col + length} : Cell{a->row + length, a->col};
      }
      // The start is not marked yet, so Free alone would accept it as its own target. A straight
      // target may also fall outside: from (4,2) across by -2 is (4,0), which leads to another
      // try.
      if (!Free(b) || b == *a) continue;
      Use(*a);
      Use(b);
      std::vector<int> ints{a->row, a->col, b.row, b.col};
      // The keyword decides whether the axis is written, not `straight`: the moving insulator is
      // straight too but gets no axis field.
      if (keyword == RecordKeyword::SEMICONDUCTOR_TRANSLATOR) ints.push_back(axis);
      ints.insert(ints.end(), more.begin(), more.end());
      // Moving `floats` inside the loop is sound only because the function returns right after.
      AddRecord(level, keyword, std::move(ints), std::move(floats));
      return;
    }
  }

  // A bender: from its cell a straight run to the bend, then a straight run across to the target.
  void AddBender(LevelData& level) {
    for (int tries = 0; tries < 32; ++tries) {
      const std::optional<Cell> a = RandomFreeCell();
      if (!a) return;
      const int d = m_random.Range(0, 3);
      const Cell step = kSteps[static_cast<std::size_t>(d)];
      // Picks from the other pair of kSteps, so the second run is at right angles to the first.
      // From (2,2), down 2 bends at (4,2), and right 3 ends at (4,5). With runs of at least 1 and
      // a turn, the three cells always differ, so no equality test is needed.
      const Cell across = kSteps[static_cast<std::size_t>(d < 2 ? m_random.Range(2, 3) : m_random.Range(0, 1))];
      const int run = m_random.Range(1, 3), run2 = m_random.Range(1, 3);
      const Cell bend{a->row + step.row * run, a->col + step.col * run};
      const Cell target{bend.row + across.row * run2, bend.col + across.col * run2};
      if (!OnGrid(bend) || !Free(target) || !Free(bend)) continue;
      Use(*a);
      Use(bend);
      Use(target);
      AddRecord(level, RecordKeyword::CONDUCTOR_BENDER, {a->row, a->col, bend.row, bend.col, target.row, target.col, 0},
                {});
      return;
    }
  }

  // Three stars of the objective's kind, mostly where the string runs.
  void AddStars(LevelData& level) {
    for (int n = 0; n < 3; ++n) {
      // Each coloured star draws its own kind, so one level can mix red and blue; golden stars
      // spend no draw here.
      const int kind = m_options.objective == 1 ? COLLECTABLE_GOLD_STAR
                                                : (m_random.Chance(0.5) ? COLLECTABLE_RED_STAR : COLLECTABLE_BLUE_STAR);
      AddAt(level, RecordKeyword::COLLECTABLE_COLORED, {kind, 100}, {}, true);
    }
  }

  void AddBlocker2(LevelData& level) {
    for (int tries = 0; tries < 32; ++tries) {
      const std::optional<Cell> a = RandomFreeCell();
      if (!a) return;
      const Cell step = kSteps[static_cast<std::size_t>(m_random.Range(0, 3))];
      // The neighbour is always a different cell from the first, so testing that it is free is
      // enough.
      const Cell b{a->row + step.row, a->col + step.col};
      if (!Free(b)) continue;
      Use(*a);
      Use(b);
      AddRecord(level, RecordKeyword::BLOCKER_2, {a->row, a->col, b.row, b.col}, {});
      return;
    }
  }

  void AddBlocker4(LevelData& level) {
    for (int tries = 0; tries < 32; ++tries) {
      // The corner stops one short of the last row and column so that the 2 by 2 square fits. The
      // record holds only this upper left cell: (2,3) stands for (2,3), (2,4), (3,3) and (3,4).
      const Cell a{m_random.Range(1, m_rows - 1), m_random.Range(1, MAX_COLUMNS - 1)};
      const std::array<Cell, 4> cells = {a, Cell{a.row, a.col + 1}, Cell{a.row + 1, a.col}, Cell{a.row + 1, a.col + 1}};
      if (!std::all_of(cells.begin(), cells.end(), [&](Cell c) { return Free(c); })) continue;
      for (Cell c : cells) Use(c);
      AddRecord(level, RecordKeyword::BLOCKER_4, {a.row, a.col}, {});
      return;
    }
  }

  // A cage around one charge's start cell, sometimes widened by a neighbouring cage-only cell, and
  // its button on a free cell.
  void AddCage(LevelData& level, Cell redStart, Cell blueStart) {
    const int color = m_random.Range(COLOR_RED, COLOR_BLUE);
    // The walk has already marked this cell as used, so only the button and the extra cell need
    // marking.
    const Cell cage = color == COLOR_RED ? redStart : blueStart;
    const std::optional<Cell> button = RandomFreeCell();
    if (!button) return;
    Use(*button);
    AddRecord(level, RecordKeyword::BUTTON_CAGE, {button->row, button->col, cage.row, cage.col, color}, {});
    if (!m_random.Chance(0.5)) return;
    const Cell step = kSteps[static_cast<std::size_t>(m_random.Range(0, 3))];
    const Cell extra{cage.row + step.row, cage.col + step.col};
    // The button and its cage are already recorded, so a blocked neighbour only means that the
    // cage stays one cell wide.
    if (!Free(extra)) return;
    Use(extra);
    AddRecord(level, RecordKeyword::CAGE_ONLY, {extra.row, extra.col, color}, {});
  }

  LevelRandom& m_random;
  const LayoutOptions& m_options;
  int m_rows;
  std::vector<bool> m_used;
  std::vector<Cell> m_runCells;  // cells between the corners of the string's runs
};

}  // namespace

LevelData RandomLayout(LevelRandom& random, const LayoutOptions& options) {
  return LayoutBuilder(random, options).Build();
}

// ---- Generation ---------------------------------------------------------------------------------

int SingleBatteryWin(const BoardState& start, const SolveGoal& goal, int maxTaps) {
  const int required = RequiredStars(start, goal);
  for (std::size_t b = 0; b < start.batteries.size(); ++b) {
    if (!IsTappable(start.batteries[b])) continue;
    // Each battery starts from a fresh copy, because ApplyTap changes the state it is given.
    BoardState state = start;
    for (int tap = 0; tap < maxTaps; ++tap) {
      const TapResult result = ApplyTap(state, static_cast<int>(b));
      if (result.loss) break;
      if (result.won) {
        if (StarsTaken(state, goal.kinds) >= required) return static_cast<int>(b);
        // A win with too few stars ends the trial of this battery; it does not count, and tapping
        // on is not tried.
        break;
      }
    }
  }
  return -1;
}

std::optional<GeneratedLevel> KeepIfFit(const LevelData& layout, const GenerateOptions& options,
                                        const std::function<bool()>& keepGoing) {
  // The tests run from cheap to costly, so the solver sees only layouts that passed the others.
  if (!CheckLayout(layout).empty()) return std::nullopt;
  // Solve the level as its file reads back, so the HINTS fit what the board will build.
  const LevelResult read = ParseLevelText(WriteLevelFile(layout), "generated");
  if (!read.ok()) return std::nullopt;
  const BoardState board = BuildBoard(read.level);
  const SolveGoal goal{StarKindsForObjective(options.layout.objective), -1};
  if (SingleBatteryWin(board, goal, options.maxLength) >= 0) return std::nullopt;

  SolveOptions solve;
  solve.goal = goal;
  solve.bounds = options.bounds;
  solve.keepGoing = keepGoing;
  // Nothing longer than the longest wanted play is of use.
  solve.bounds.maxDepth = std::min(solve.bounds.maxDepth, options.maxLength);
  const SolveResult solved = Solve(board, solve);
  // A search that was stopped or ran out of bounds is dropped just like a level without a
  // solution.
  if (solved.status != SolveStatus::Solved) return std::nullopt;
  const int length = static_cast<int>(solved.taps.size());
  if (length < options.minLength || length > options.maxLength) return std::nullopt;

  GeneratedLevel generated;
  // The drawn layout is what gets kept, not the copy that was read back; hints and solution both
  // come from the same taps.
  generated.level = layout;
  generated.level.hints = TapsToHintPairs(solved.taps);
  generated.level.hintsForm = HintsForm::Recorded;
  generated.solution = solved.taps;
  generated.states = solved.states;
  return generated;
}

std::optional<GeneratedLevel> GenerateLevel(LevelRandom& random, const GenerateOptions& options) {
  // Counts from 1 so that triedLayouts includes the layout kept. The random source carries on from
  // try to try, which is what makes each layout a new one; with attempts at 0 or below nothing is
  // drawn.
  for (int attempt = 1; attempt <= options.attempts; ++attempt) {
    std::optional<GeneratedLevel> kept = KeepIfFit(RandomLayout(random, options.layout), options);
    if (!kept) continue;
    kept->triedLayouts = attempt;
    return kept;
  }
  return std::nullopt;
}

}  // namespace rules
