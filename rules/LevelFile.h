#pragma once
// The level file: reading it into a LevelData value and writing it back in the editor's form.
//
// Grammar (what the reader accepts):
//   - the text is split into lines at every line feed; a carriage return before the line feed stays
//     at the end of the line's last field;
//   - a line is split into fields at every comma, with no quoting, escaping or trimming;
//   - field 0 is the record keyword, matched exactly (case-sensitive) against the 26 keywords below;
//     any other line, an empty one included, is skipped;
//   - the fields after the keyword are read by position; fields beyond those a record uses are
//     ignored (never parsed), so the editor's trailing comma and carriage return are harmless;
//   - integer fields: decimal with an optional sign; white space around the number (carriage return
//     included) is ignored; the value must fit in 32 bits;
//   - float fields: decimal with a point, optional exponent, same white space rule;
//   - BATTERY_COLORS and BATTERY_VOLTS read as many values as the battery count of the last
//     GRID_TYPE before them (8 for grid type 1, else 10); a later record of the keyword replaces
//     the earlier one;
//   - HINTS reads every field that is not exactly "HINTS" as an integer; a later HINTS replaces
//     the earlier one.
//
// A file the board cannot build is an error (LevelError), never a crash:
//   - a record with fewer fields than it needs, or a field that is not a number (or out of range);
//   - BATTERY_COLORS / BATTERY_VOLTS before any GRID_TYPE, or with fewer values than battery places;
//   - no BATTERY_COLORS or no BATTERY_VOLTS record;
//   - a battery colour outside 1..3 (no battery look exists for it);
//   - battery volts outside -1..6: the volt pips are "1" to "6", so more than 6 volts, or a
//     negative count other than -1 (unlimited), would address pips that do not exist when the
//     battery is tapped or refilled;
//   - a NODE before the BULB (the bulb bead is recognised when the bead is read), or no BULB at all
//     (the win test reads the bulb's cell after every move);
//   - fewer or more than two CHARGE records (the string ties exactly two charges);
//   - a charge starting outside the grid (the move highlight addresses the charge's row and column
//     of grid cells);
//   - the final grid having more battery places than the battery records gave values for (a
//     GRID_TYPE 2 after the battery records of a GRID_TYPE 1);
//   - a HINTS list with an odd number of values, or a battery index that is not a battery place
//     (the hint player reads the battery and the tap count of every pair);
//   - a HINTS tap count below 1, or above MAX_HINT_TAPS, alone or summed over the list: the longest
//     shipped solution is 29 taps, and the hint player would tap for hours on a count of millions.
// Limits no real level comes near, so that a damaged or hostile file costs little to refuse:
//   - the text is at most MAX_LEVEL_FILE_BYTES long;
//   - at most MAX_RECORDS_PER_KEYWORD records of each keyword;
//   - every cell field (row, col, targetRow, ...) lies within MAX_CELL_DISTANCE rows and columns of
//     the grid's first cell, so cell arithmetic and positions stay small numbers.
// A UTF-8 byte-order mark at the very start of the text is skipped. The found text in messages,
// and the file name, show every byte outside printable ASCII as \xNN (a carriage return as \r
// and a tab as \t).
// A level the board can build but nobody can win (no bead on the bulb, beads or bulb outside the
// grid, a first CHARGE that is blue) is read without complaint. Element records are kept generic and
// not checked beyond their field grammar.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class RecordKeyword {
  GRID_TYPE,
  BULB,
  CHARGE,
  NODE,
  EMPTY_NODE,
  CONDUCTOR_SINGLE,
  CONDUCTOR_TRANSLATOR,
  CONDUCTOR_BLOCKER,
  CONDUCTOR_BENDER,
  CONDUCTOR_FACE,
  SEMICONDUCTOR_SINGLE,
  SEMICONDUCTOR_BLOCKER,
  SEMICONDUCTOR_TRANSLATOR,
  SEMICONDUCTOR_BODY,
  INSULATOR_STATIC,
  INSULATOR_TWO_POINT,
  LONE_CHARGE_STATIC,
  LONE_CHARGE_VARY_FIELD,
  BUTTON_CAGE,
  CAGE_ONLY,
  COLLECTABLE_COLORED,
  BATTERY_COLORS,
  BATTERY_VOLTS,
  BLOCKER_2,
  BLOCKER_4,
  HINTS,
};
inline constexpr int RECORD_KEYWORD_COUNT = 26;

inline constexpr std::size_t MAX_LEVEL_FILE_BYTES = 64 * 1024;  // shipped levels are under 1 KiB
inline constexpr int MAX_RECORDS_PER_KEYWORD = 256;             // a 9x6 grid has 54 cells
inline constexpr int MAX_CELL_DISTANCE = 99;
inline constexpr int MAX_HINT_TAPS = 200;

std::string_view KeywordName(RecordKeyword keyword);
// The keyword whose text is exactly `text`, or none.
std::optional<RecordKeyword> FindKeyword(std::string_view text);

enum class FieldKind { Int, Float };
struct FieldSpec {
  std::string_view name;
  FieldKind kind;
};
// The fixed fields of a record after its keyword, in file order. Empty for the list records
// BATTERY_COLORS, BATTERY_VOLTS and HINTS.
std::span<const FieldSpec> RecordFields(RecordKeyword keyword);
// Records of board elements (conductors, semiconductors, insulators, lone charges, cages,
// collectables, blockers). EMPTY_NODE is not one: loose beads have their own view.
bool IsElementRecord(RecordKeyword keyword);

// One record as read, with its 1-based line number in the file.
struct LevelRecord {
  RecordKeyword keyword = RecordKeyword::GRID_TYPE;
  int line = 0;
  std::vector<int> ints;      // the integer fields in file order; list records: every value
  std::vector<float> floats;  // the float fields in file order

  // A field by its name in RecordFields(keyword); 0 when the record does not hold it.
  int Int(std::string_view field) const;
  float Float(std::string_view field) const;
};

struct BulbRecord {
  int row = 0;
  int col = 0;
  int line = 0;
};

struct ChargeRecord {
  int color = 0;
  int row = 0;
  int col = 0;
  int line = 0;
};

// A NODE or EMPTY_NODE record: the bead's cell and its red and blue release cells.
struct NodeRecord {
  int row = 0;
  int col = 0;
  int redRow = 0;
  int redCol = 0;
  int blueRow = 0;
  int blueCol = 0;
  int line = 0;
};

// How the HINTS record is written back.
enum class HintsForm {
  None,      // no HINTS record
  Recorded,  // fresh steps: "HINTS" then ",value" per value, the file's last text, no line end
  Kept,      // a HINTS line kept as text (`hintsLine`) and written back followed by CR LF
             // (a bare "HINTS" is written without a line end, so that it reads back)
};

struct LevelData {
  std::string fileName;  // the name errors and tools show, e.g. "Levels/3_1"

  // Every record read, in file order. The board's loader replays these to call its creation
  // operations in file order.
  std::vector<LevelRecord> records;

  // Views, filled by the reader; the writer writes from these (the editor fills them to save).
  std::optional<int> gridType;     // the last GRID_TYPE
  std::optional<BulbRecord> bulb;  // the last BULB
  std::vector<ChargeRecord> charges;
  std::vector<NodeRecord> nodes;       // NODE records, in string order (red end to blue end)
  std::vector<NodeRecord> emptyNodes;  // EMPTY_NODE records
  std::vector<int> batteryColors;      // one per battery place of the final grid, place order
  std::vector<int> batteryVolts;
  std::vector<int> hints;  // pairs of (battery index, tap count)
  HintsForm hintsForm = HintsForm::None;
  std::string hintsLine;              // Kept: the HINTS line as read, without its line end
  std::vector<LevelRecord> elements;  // element records, in file order
};

struct LevelError {
  std::string file;
  int line = 0;        // 1-based; 0 when the fault belongs to no single line
  std::string record;  // keyword of the record at fault, or empty
  std::string field;   // the field's name, or empty
  std::string message;

  // "<file>:<line>: <RECORD> field <field>: <message>"; the line, the record and the field are
  // left out when they are not known, e.g. "Levels/3_1: BATTERY_VOLTS: missing record".
  std::string ToString() const;
};

struct LevelResult {
  LevelData level;  // meaningful only when there is no error
  std::optional<LevelError> error;
  bool ok() const { return !error.has_value(); }
};

// Reads level text. `fileName` is what errors name.
LevelResult ParseLevelText(std::string_view text, std::string fileName);
// Reads a level file from disk; errors name the file as `fileName`, or as `path` when it is empty.
LevelResult LoadLevelFile(const std::string& path, std::string fileName = {});

// The level in the editor's file-writer form and order: every record ends with ",\r\n"; floats in
// the shortest general form with up to 7 significant digits; HINTS as `hintsForm` says. A file
// that came from this writer reads and writes back byte for byte.
std::string WriteLevelFile(const LevelData& level);

// Text as a message shows it: bytes outside printable ASCII (and the backslash) as \xNN, a
// carriage return as \r, a tab as \t; longer text than `maxShown` is cut and ends in "...".
std::string ShownText(std::string_view text, std::size_t maxShown = 40);

// The float text form of level files: 0.5, -4, 3.141593, 1e+08.
std::string FormatLevelFloat(float value);

}  // namespace rules
