// Level file reader and writer.
//
// [SECTION] Keywords and record fields
// [SECTION] Number grammar
// [SECTION] Reader
// [SECTION] Whole-level checks
// [SECTION] Writer

#include "rules/LevelFile.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "rules/Grid.h"

namespace rules {

// ---------------------------------------------------------------------------------------------
// [SECTION] Keywords and record fields
// ---------------------------------------------------------------------------------------------

namespace {

constexpr FieldKind I = FieldKind::Int;
constexpr FieldKind F = FieldKind::Float;

// These tables are the file format: the order of the fields is the order in which ReadFixedFields
// takes them from a line and WriteRecord puts them back. Store also picks integers by position, so
// moving a field in kCharge or kNode changes what v[0], v[1] and so on mean there. The names serve
// look-ups through LevelRecord::Int and Float, error texts and IsCellField.
constexpr FieldSpec kGridType[] = {{"gridType", I}};
constexpr FieldSpec kRowCol[] = {{"row", I}, {"col", I}};
constexpr FieldSpec kCharge[] = {{"color", I}, {"row", I}, {"col", I}};
constexpr FieldSpec kNode[] = {{"row", I}, {"col", I}, {"redRow", I}, {"redCol", I}, {"blueRow", I}, {"blueCol", I}};
constexpr FieldSpec kConductorTranslator[] = {{"row", I}, {"col", I}, {"targetRow", I}, {"targetCol", I}, {"angle", I}};
constexpr FieldSpec kConductorBlocker[] = {{"row", I}, {"col", I}, {"angle", I}, {"type", I}};
constexpr FieldSpec kConductorBender[] = {{"row", I},       {"col", I},       {"benderRow", I}, {"benderCol", I},
                                          {"targetRow", I}, {"targetCol", I}, {"angle", I}};
constexpr FieldSpec kConductorFace[] = {{"x", F}, {"y", F}, {"angle", F}};
constexpr FieldSpec kSemiconductorTranslator[] = {
    {"row", I}, {"col", I}, {"targetRow", I}, {"targetCol", I}, {"dir", I}};
constexpr FieldSpec kSemiconductorBody[] = {{"x", F}, {"y", F}, {"angle", F}, {"type", I}};
constexpr FieldSpec kInsulatorTwoPoint[] = {{"row", I},       {"col", I},   {"targetRow", I},
                                            {"targetCol", I}, {"speed", F}, {"waitTime", F}};
constexpr FieldSpec kLoneChargeStatic[] = {{"row", I}, {"col", I}, {"color", I}, {"fieldStrength", F}};
constexpr FieldSpec kLoneChargeVaryField[] = {
    {"row", I}, {"col", I}, {"color", I}, {"fieldStrengthStart", F}, {"fieldStrengthTarget", F}};
constexpr FieldSpec kButtonCage[] = {
    {"buttonRow", I}, {"buttonCol", I}, {"cageRow", I}, {"cageCol", I}, {"chargeColor", I}};
constexpr FieldSpec kCageOnly[] = {{"row", I}, {"col", I}, {"color", I}};
constexpr FieldSpec kCollectable[] = {{"row", I}, {"col", I}, {"color", I}, {"points", I}};
constexpr FieldSpec kBlocker2[] = {{"row", I}, {"col", I}, {"row2", I}, {"col2", I}};

// `fields` stays empty for BATTERY_COLORS, BATTERY_VOLTS and HINTS, whose length is not fixed and
// which have their own readers. `element` marks the same records that fall to the default case of
// Store, and the two have to agree.
struct KeywordInfo {
  RecordKeyword keyword;
  std::string_view name;
  std::span<const FieldSpec> fields;
  bool element;
};

constexpr std::array<KeywordInfo, RECORD_KEYWORD_COUNT> kKeywords = {{
    {RecordKeyword::GRID_TYPE, "GRID_TYPE", kGridType, false},
    {RecordKeyword::BULB, "BULB", kRowCol, false},
    {RecordKeyword::CHARGE, "CHARGE", kCharge, false},
    {RecordKeyword::NODE, "NODE", kNode, false},
    {RecordKeyword::EMPTY_NODE, "EMPTY_NODE", kNode, false},
    {RecordKeyword::CONDUCTOR_SINGLE, "CONDUCTOR_SINGLE", kRowCol, true},
    {RecordKeyword::CONDUCTOR_TRANSLATOR, "CONDUCTOR_TRANSLATOR", kConductorTranslator, true},
    {RecordKeyword::CONDUCTOR_BLOCKER, "CONDUCTOR_BLOCKER", kConductorBlocker, true},
    {RecordKeyword::CONDUCTOR_BENDER, "CONDUCTOR_BENDER", kConductorBender, true},
    {RecordKeyword::CONDUCTOR_FACE, "CONDUCTOR_FACE", kConductorFace, true},
    {RecordKeyword::SEMICONDUCTOR_SINGLE, "SEMICONDUCTOR_SINGLE", kRowCol, true},
    {RecordKeyword::SEMICONDUCTOR_BLOCKER, "SEMICONDUCTOR_BLOCKER", kRowCol, true},
    {RecordKeyword::SEMICONDUCTOR_TRANSLATOR, "SEMICONDUCTOR_TRANSLATOR", kSemiconductorTranslator, true},
    {RecordKeyword::SEMICONDUCTOR_BODY, "SEMICONDUCTOR_BODY", kSemiconductorBody, true},
    {RecordKeyword::INSULATOR_STATIC, "INSULATOR_STATIC", kRowCol, true},
    {RecordKeyword::INSULATOR_TWO_POINT, "INSULATOR_TWO_POINT", kInsulatorTwoPoint, true},
    {RecordKeyword::LONE_CHARGE_STATIC, "LONE_CHARGE_STATIC", kLoneChargeStatic, true},
    {RecordKeyword::LONE_CHARGE_VARY_FIELD, "LONE_CHARGE_VARY_FIELD", kLoneChargeVaryField, true},
    {RecordKeyword::BUTTON_CAGE, "BUTTON_CAGE", kButtonCage, true},
    {RecordKeyword::CAGE_ONLY, "CAGE_ONLY", kCageOnly, true},
    {RecordKeyword::COLLECTABLE_COLORED, "COLLECTABLE_COLORED", kCollectable, true},
    {RecordKeyword::BATTERY_COLORS, "BATTERY_COLORS", {}, false},
    {RecordKeyword::BATTERY_VOLTS, "BATTERY_VOLTS", {}, false},
    {RecordKeyword::BLOCKER_2, "BLOCKER_2", kBlocker2, true},
    {RecordKeyword::BLOCKER_4, "BLOCKER_4", kRowCol, true},
    {RecordKeyword::HINTS, "HINTS", {}, false},
}};

// The table is indexed by the enumeration.
constexpr bool TableInEnumOrder() {
  // An entry left out is filled with keyword value 0, and a swapped pair breaks the match, so both
  // fail here at build time instead of giving a record another's fields.
  for (std::size_t i = 0; i < kKeywords.size(); ++i) {
    if (static_cast<std::size_t>(kKeywords[i].keyword) != i) return false;
  }
  return static_cast<std::size_t>(RecordKeyword::HINTS) + 1 == kKeywords.size();
}
static_assert(TableInEnumOrder());

const KeywordInfo& Info(RecordKeyword keyword) { return kKeywords[static_cast<std::size_t>(keyword)]; }

// Position of a named field among the fields of its kind; -1 if the record has no such field.
int KindIndexOf(RecordKeyword keyword, std::string_view field, FieldKind kind) {
  // Integers and floats are stored in two separate vectors, each in field order, so only fields of
  // the wanted kind are counted. In LONE_CHARGE_STATIC the fourth field, fieldStrength, is the
  // first float and gets index 0; row, col and color get 0, 1 and 2 among the integers.
  int index = 0;
  for (const FieldSpec& spec : Info(keyword).fields) {
    if (spec.kind != kind) continue;
    if (spec.name == field) return index;
    ++index;
  }
  return -1;
}

}  // namespace

std::string_view KeywordName(RecordKeyword keyword) { return Info(keyword).name; }

// The match is exact: lower case, a leading space or a trailing carriage return makes the text no
// keyword. ReadLine then passes over the line without an error, which is how blank lines and
// unknown text get by.
std::optional<RecordKeyword> FindKeyword(std::string_view text) {
  for (const KeywordInfo& info : kKeywords) {
    if (info.name == text) return info.keyword;
  }
  return std::nullopt;
}

std::span<const FieldSpec> RecordFields(RecordKeyword keyword) { return Info(keyword).fields; }

bool IsElementRecord(RecordKeyword keyword) { return Info(keyword).element; }

// A wrong name is a mistake in the calling code and trips the assert in a debug build; without
// asserts it reads as 0, as does a record built with too few values. The battery and hint records
// have no named fields, so their values must be taken from `ints` directly.
int LevelRecord::Int(std::string_view field) const {
  const int index = KindIndexOf(keyword, field, FieldKind::Int);
  assert(index >= 0 && "no such integer field");
  if (index < 0 || static_cast<std::size_t>(index) >= ints.size()) return 0;
  return ints[static_cast<std::size_t>(index)];
}

float LevelRecord::Float(std::string_view field) const {
  const int index = KindIndexOf(keyword, field, FieldKind::Float);
  assert(index >= 0 && "no such float field");
  if (index < 0 || static_cast<std::size_t>(index) >= floats.size()) return 0.0f;
  return floats[static_cast<std::size_t>(index)];
}

// Makes bytes from a file fit for a one-line message: a carriage return, tab, backslash, control
// byte or byte outside ASCII comes out as visible text. maxShown counts input bytes, not output
// characters, and one byte can grow to four characters, as a line feed does in becoming \x0a. Text
// that was cut ends in three dots.
std::string ShownText(std::string_view text, std::size_t maxShown) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
    // Through a signed char, a byte such as 0xE9 would be negative and print as ffffffe9 instead
    // of e9.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7f || c == '\\') {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > maxShown) out += "...";
  return out;
}

std::string LevelError::ToString() const {
  std::string out = ShownText(file, 4096);
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  if (!record.empty()) {
    out += record;
    if (!field.empty()) out += " field " + field;
    out += ": ";
  }
  out += message;
  return out;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Number grammar
// ---------------------------------------------------------------------------------------------

namespace {

// A fixed set instead of isspace, so the result does not hang on the locale. The carriage return
// matters most: lines are split at LF alone, so the last field of a CR LF line can be `5\r` and
// must still read as 5.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

enum class NumberFault { None, NotANumber, OutOfRange };

NumberFault ParseInt(std::string_view field, int& out) {
  std::string_view text = Trim(field);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return NumberFault::NotANumber;
  long long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return NumberFault::NotANumber;
    value = value * 10 + (c - '0');
    // Stopping here keeps the long long far from overflow however many digits follow. The limit is
    // one above the int maximum because the digits of -2147483648 reach 2147483648 before the sign
    // is applied; without a minus that value is refused further down.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return NumberFault::OutOfRange;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return NumberFault::OutOfRange;
  }
  out = static_cast<int>(value);
  return NumberFault::None;
}

// Checks the syntax by hand first, so both conversions below accept the same texts, and forms that
// strtof would take, such as `inf`, `nan` or hexadecimal, are refused. `.5`, `5.` and `1e3` pass;
// `.`, `e3` and `+-5` do not.
NumberFault ParseFloat(std::string_view field, float& out) {
  std::string_view text = Trim(field);
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // digits [ "." digits ] [ ("e" | "E") [sign] digits ], with at least one mantissa digit.
  std::size_t i = 0;
  std::size_t mantissaDigits = 0;
  while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return NumberFault::NotANumber;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return NumberFault::NotANumber;
  }
  if (i != body.size()) return NumberFault::NotANumber;

  float value = 0.0f;
#if defined(__cpp_lib_to_chars)
  const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
  if (result.ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return NumberFault::NotANumber;
#else
  // A standard library without floating-point from_chars (the browser build's): strtof rounds the
  // same way, and the syntax above is already checked, so only its range is left to see.
  const std::string copy(body);
  char* end = nullptr;
  // strtof sets errno on a range fault but does not clear it on success, so a value left by an
  // earlier call would look like a fault.
  errno = 0;
  value = std::strtof(copy.c_str(), &end);
  if (errno == ERANGE) return NumberFault::OutOfRange;
  if (end != copy.c_str() + copy.size()) return NumberFault::NotANumber;
#endif
  out = negative ? -value : value;
  return NumberFault::None;
}

std::string Shown(std::string_view text) { return ShownText(text); }

std::string NumberMessage(NumberFault fault, FieldKind kind, std::string_view found) {
  if (fault == NumberFault::OutOfRange) {
    return std::string(kind == FieldKind::Int ? "integer" : "number") + " out of range, found '" + Shown(found) + "'";
  }
  return std::string(kind == FieldKind::Int ? "expected an integer" : "expected a decimal number") + ", found '" +
         Shown(found) + "'";
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Reader
// ---------------------------------------------------------------------------------------------

std::vector<std::string_view> SplitFields(std::string_view line) {
  // There is at least one field, even for an empty line, so ReadLine may look at fields[0] freely.
  // `BULB,3,4,\r` gives four fields, the last being only the carriage return. The fields are views
  // into the caller's text and live no longer than it does.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

// Reads one level text from top to bottom and is then used up, since Run moves the level or the
// error out. Run cuts the text into lines, ReadLine turns a line into a LevelRecord, and Store
// copies it into the typed parts of level_; CheckWholeLevel runs last, for what one line alone
// cannot show. The first fault ends the reading, and the result then carries the error and no
// level. Later lines depend on earlier ones: the battery records need a GRID_TYPE and NODE needs a
// BULB before them.
class Reader {
public:
  explicit Reader(std::string fileName) { level_.fileName = std::move(fileName); }

  LevelResult Run(std::string_view text) {
    if (text.size() > MAX_LEVEL_FILE_BYTES) {
      Fail(0, "", "",
           "the file has " + std::to_string(text.size()) + " bytes, more than a level file can have (" +
               std::to_string(MAX_LEVEL_FILE_BYTES) + ")");
    }
    // A byte-order mark that an editor put at the start belongs to no record.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t start = 0;
    int lineNumber = 0;
    while (!error_) {
      ++lineNumber;
      const std::size_t lf = text.find('\n', start);
      // Only text after the final LF is the last line. A file that ends with a line end therefore
      // has an empty last line, and its HINTS line is not the last one, which ReadHints uses to
      // tell the two forms apart.
      const bool lastLine = lf == std::string_view::npos;
      const std::string_view line = lastLine ? text.substr(start) : text.substr(start, lf - start);
      ReadLine(line, lineNumber, lastLine);
      if (lastLine) break;
      start = lf + 1;
    }
    if (!error_) CheckWholeLevel();
    LevelResult result;
    result.error = std::move(error_);
    if (!result.error) result.level = std::move(level_);
    return result;
  }

private:
  void Fail(int line, std::string_view record, std::string field, std::string message) {
    if (error_) return;
    error_ = LevelError{level_.fileName, line, std::string(record), std::move(field), std::move(message)};
  }

  void ReadLine(std::string_view line, int lineNumber, bool lastLine) {
    const std::vector<std::string_view> fields = SplitFields(line);
    const std::optional<RecordKeyword> keyword = FindKeyword(fields[0]);
    if (!keyword) return;

    int& seen = recordsSeen_[static_cast<std::size_t>(*keyword)];
    // Counted before the fields are parsed, so a record past the limit is refused without being
    // read or stored. The count is kept per keyword and takes in repeated records, including those
    // that a later one replaces.
    if (++seen > MAX_RECORDS_PER_KEYWORD) {
      Fail(
          lineNumber, KeywordName(*keyword), "",
          "more than " + std::to_string(MAX_RECORDS_PER_KEYWORD) + " records of this kind, more than a level can hold");
      return;
    }

    LevelRecord record;
    record.keyword = *keyword;
    record.line = lineNumber;
    bool read = false;
    switch (*keyword) {
      case RecordKeyword::HINTS:
        read = ReadHints(record, fields, line, lastLine);
        break;
      case RecordKeyword::BATTERY_COLORS:
      case RecordKeyword::BATTERY_VOLTS:
        read = ReadBatteryValues(record, fields);
        break;
      default:
        read = ReadFixedFields(record, fields);
        break;
    }
    if (!read) return;
    // Store comes first because the move below empties the record. Store may itself fail, on a
    // third charge or an early NODE; the record is still added then, but Run drops the level.
    Store(record);
    level_.records.push_back(std::move(record));
  }

  bool ReadFixedFields(LevelRecord& record, const std::vector<std::string_view>& fields) {
    const std::span<const FieldSpec> specs = RecordFields(record.keyword);
    const std::string_view name = KeywordName(record.keyword);
    for (std::size_t k = 0; k < specs.size(); ++k) {
      const FieldSpec& spec = specs[k];
      // Field k stands at k + 1, after the keyword. `BULB,3` is reported here as missing col,
      // while `BULB,3,` has an empty second value, which ParseInt refuses as no integer. Fields
      // beyond the table are ignored, which lets the trailing comma of written records pass.
      if (k + 1 >= fields.size()) {
        Fail(record.line, name, std::string(spec.name),
             "missing (the record has " + std::to_string(fields.size() - 1) + " of its " +
                 std::to_string(specs.size()) + " fields)");
        return false;
      }
      const std::string_view field = fields[k + 1];
      NumberFault fault;
      if (spec.kind == FieldKind::Int) {
        int value = 0;
        fault = ParseInt(field, value);
        record.ints.push_back(value);
      } else {
        float value = 0.0f;
        fault = ParseFloat(field, value);
        record.floats.push_back(value);
      }
      if (fault != NumberFault::None) {
        Fail(record.line, name, std::string(spec.name), NumberMessage(fault, spec.kind, field));
        return false;
      }
      const int value = spec.kind == FieldKind::Int ? record.ints.back() : 0;
      // Only a coarse bound on cell fields: a cell may still lie off the grid here.
      // CheckWholeLevel refuses that for charges, and CheckLayout reports it for the bulb, beads
      // and elements.
      if (IsCellField(spec.name) && (value < 1 - MAX_CELL_DISTANCE || value > 1 + MAX_CELL_DISTANCE)) {
        Fail(record.line, name, std::string(spec.name),
             std::to_string(value) + " is too far from the grid (a cell is read from " +
                 std::to_string(1 - MAX_CELL_DISTANCE) + " to " + std::to_string(1 + MAX_CELL_DISTANCE) + ")");
        return false;
      }
    }
    return true;
  }

  static bool IsCellField(std::string_view field) {
    return field == "row" || field == "col" || field == "row2" || field == "col2" || field.ends_with("Row") ||
           field.ends_with("Col");
  }

  bool ReadBatteryValues(LevelRecord& record, const std::vector<std::string_view>& fields) {
    const bool colors = record.keyword == RecordKeyword::BATTERY_COLORS;
    const std::string_view name = KeywordName(record.keyword);
    const char* array = colors ? "colors" : "volts";
    if (batteryCount_ == 0) {
      Fail(record.line, name, "", "comes before any GRID_TYPE, so the battery count is not known");
      return false;
    }
    // As many values are taken as the latest GRID_TYPE asks for; further fields are ignored. A
    // GRID_TYPE after this record can change the count, which FitBatteryValues settles at the end.
    for (int k = 0; k < batteryCount_; ++k) {
      const std::string fieldName = std::string(array) + "[" + std::to_string(k) + "]";
      if (static_cast<std::size_t>(k) + 1 >= fields.size()) {
        Fail(record.line, name, fieldName,
             "missing (the grid has " + std::to_string(batteryCount_) + " battery places, the record gives " +
                 std::to_string(fields.size() - 1) + " fields)");
        return false;
      }
      int value = 0;
      const NumberFault fault = ParseInt(fields[static_cast<std::size_t>(k) + 1], value);
      if (fault != NumberFault::None) {
        Fail(record.line, name, fieldName,
             NumberMessage(fault, FieldKind::Int, fields[static_cast<std::size_t>(k) + 1]));
        return false;
      }
      record.ints.push_back(value);
    }
    return true;
  }

  bool ReadHints(LevelRecord& record, const std::vector<std::string_view>& fields, std::string_view line,
                 bool lastLine) {
    // The values come in pairs, a battery index and its tap count: `HINTS,3,2,0,1` is two taps on
    // battery 3, then one on battery 0. Unlike the other records, this one has no spare fields, so
    // a trailing comma is a fault.
    for (std::size_t k = 1; k < fields.size(); ++k) {
      if (fields[k] == "HINTS") continue;
      int value = 0;
      const NumberFault fault = ParseInt(fields[k], value);
      if (fault != NumberFault::None) {
        const std::size_t position = record.ints.size();
        Fail(record.line, "HINTS", "hints[" + std::to_string(position) + "]",
             NumberMessage(fault, FieldKind::Int, fields[k]) +
                 (position % 2 == 0 ? " (a battery index)" : " (a tap count)"));
        return false;
      }
      record.ints.push_back(value);
    }
    // A line the writer wrote from fresh steps is the file's last text, with no line end; any other
    // HINTS line is kept as text and written back with CR LF. Dropping the carriage return that
    // ended the line keeps a kept line from gaining one more on every save.
    std::string recorded = "HINTS";
    // Rebuilding the line from the numbers shows whether the writer's own form is at hand.
    // `HINTS,03,2` gives the same hints, but differs from the rebuilt `HINTS,3,2` and is kept as
    // text.
    for (int value : record.ints) recorded += "," + std::to_string(value);
    if (lastLine && line == recorded) {
      level_.hintsForm = HintsForm::Recorded;
      level_.hintsLine.clear();
    } else {
      level_.hintsForm = HintsForm::Kept;
      std::string_view kept = line;
      if (!kept.empty() && kept.back() == '\r') kept.remove_suffix(1);
      level_.hintsLine = std::string(kept);
    }
    hintsLine_ = record.line;
    return true;
  }

  // Relies on the readers having filled `ints` completely, so that the fixed positions exist. A
  // repeated GRID_TYPE, BULB, BATTERY_COLORS, BATTERY_VOLTS or HINTS replaces the earlier one,
  // while charges, beads and elements add up.
  void Store(const LevelRecord& record) {
    const auto& v = record.ints;
    switch (record.keyword) {
      case RecordKeyword::GRID_TYPE:
        level_.gridType = v[0];
        batteryCount_ = BatteryCountForGridType(v[0]);
        break;
      case RecordKeyword::BULB:
        level_.bulb = BulbRecord{v[0], v[1], record.line};
        break;
      case RecordKeyword::CHARGE:
        if (level_.charges.size() == 2) {
          Fail(record.line, "CHARGE", "", "a third charge: the string ties exactly two charges");
          return;
        }
        level_.charges.push_back(ChargeRecord{v[0], v[1], v[2], record.line});
        break;
      case RecordKeyword::NODE:
        if (!level_.bulb) {
          Fail(record.line, "NODE", "", "comes before the BULB record (the bulb bead is recognised as beads are read)");
          return;
        }
        level_.nodes.push_back(NodeRecord{v[0], v[1], v[2], v[3], v[4], v[5], record.line});
        break;
      case RecordKeyword::EMPTY_NODE:
        level_.emptyNodes.push_back(NodeRecord{v[0], v[1], v[2], v[3], v[4], v[5], record.line});
        break;
      case RecordKeyword::BATTERY_COLORS:
        level_.batteryColors = v;
        colorsLine_ = record.line;
        break;
      case RecordKeyword::BATTERY_VOLTS:
        level_.batteryVolts = v;
        voltsLine_ = record.line;
        break;
      case RecordKeyword::HINTS:
        level_.hints = v;
        break;
      default:
        level_.elements.push_back(record);
        break;
    }
  }

  // -------------------------------------------------------------------------------------------
  // [SECTION] Whole-level checks
  // -------------------------------------------------------------------------------------------

  void CheckWholeLevel() {
    // Line numbers start at 1, so 0 means the record was not seen. These two tests come first
    // because they also prove that a GRID_TYPE was read, which the dereference below needs.
    if (colorsLine_ == 0) return Fail(0, "BATTERY_COLORS", "", "missing record");
    if (voltsLine_ == 0) return Fail(0, "BATTERY_VOLTS", "", "missing record");
    if (!level_.bulb) return Fail(0, "BULB", "", "missing record");
    if (level_.charges.size() < 2) {
      return Fail(0, "CHARGE", "", "the level has " + std::to_string(level_.charges.size()) + " charges, it needs two");
    }

    const int gridType = *level_.gridType;  // the battery records cannot be read without one
    const int maxRows = MaxRowsForGridType(gridType);
    const std::string gridName = gridType == 1 ? "6x6" : "9x6";
    for (const ChargeRecord& charge : level_.charges) {
      if (charge.row < 1 || charge.row > maxRows) {
        return Fail(charge.line, "CHARGE", "row",
                    "row " + std::to_string(charge.row) + " is outside the " + gridName + " grid (rows 1 to " +
                        std::to_string(maxRows) + ")");
      }
      if (charge.col < 1 || charge.col > MAX_COLUMNS) {
        return Fail(charge.line, "CHARGE", "col",
                    "column " + std::to_string(charge.col) + " is outside the grid (columns 1 to 6)");
      }
    }

    // Only the first battery-count values of each array are used by the final grid.
    const std::size_t count = static_cast<std::size_t>(BatteryCountForGridType(gridType));
    // The fitting comes before the value checks, because those index both arrays up to count - 1.
    // Values cut away here are not checked.
    if (!FitBatteryValues(level_.batteryColors, count, colorsLine_, "BATTERY_COLORS", "colors", gridName)) return;
    if (!FitBatteryValues(level_.batteryVolts, count, voltsLine_, "BATTERY_VOLTS", "volts", gridName)) return;
    for (std::size_t k = 0; k < count; ++k) {
      const int color = level_.batteryColors[k];
      if (color < COLOR_RED || color > COLOR_PROP) {
        return Fail(colorsLine_, "BATTERY_COLORS", "colors[" + std::to_string(k) + "]",
                    "colour " + std::to_string(color) + " is not 1 (red), 2 (blue) or 3 (prop)");
      }
      const int volts = level_.batteryVolts[k];
      if (volts < -1 || volts > 6) {
        return Fail(voltsLine_, "BATTERY_VOLTS", "volts[" + std::to_string(k) + "]",
                    std::to_string(volts) + " is not -1 (unlimited), 0 (dead) or 1 to 6 volts");
      }
    }

    if (level_.hints.size() % 2 != 0) {
      return Fail(hintsLine_, "HINTS", "hints[" + std::to_string(level_.hints.size()) + "]",
                  "missing (the last battery index has no tap count)");
    }
    for (std::size_t k = 0; k < level_.hints.size(); k += 2) {
      const int battery = level_.hints[k];
      if (battery < 0 || static_cast<std::size_t>(battery) >= count) {
        return Fail(hintsLine_, "HINTS", "hints[" + std::to_string(k) + "]",
                    "battery " + std::to_string(battery) + " is not a battery place of the " + gridName +
                        " grid (0 to " + std::to_string(count - 1) + ")");
      }
    }
    int totalTaps = 0;
    for (std::size_t k = 1; k < level_.hints.size(); k += 2) {
      const int taps = level_.hints[k];
      if (taps < 1 || taps > MAX_HINT_TAPS) {
        return Fail(hintsLine_, "HINTS", "hints[" + std::to_string(k) + "]",
                    "tap count " + std::to_string(taps) + " is not 1 to " + std::to_string(MAX_HINT_TAPS) +
                        " taps (a hint taps a battery that many times)");
      }
      // Each addend was just limited to MAX_HINT_TAPS and the sum is tested after each step, so it
      // never exceeds twice that limit.
      totalTaps += taps;
      if (totalTaps > MAX_HINT_TAPS) {
        return Fail(hintsLine_, "HINTS", "hints[" + std::to_string(k) + "]",
                    "the hints come to " + std::to_string(totalTaps) + " taps here, more than the " +
                        std::to_string(MAX_HINT_TAPS) + " a level's solution can use");
      }
    }
  }

  bool FitBatteryValues(std::vector<int>& values, std::size_t count, int line, std::string_view record,
                        std::string_view array, const std::string& gridName) {
    // The counts differ only when a GRID_TYPE came after the battery record. Read for 10 places
    // and ending on a 6x6 grid, the array is cut to 8; read for 8 and ending on a 9x6 grid, place
    // 8 is reported as missing.
    if (values.size() < count) {
      Fail(line, record, std::string(array) + "[" + std::to_string(values.size()) + "]",
           "missing (the record was read for " + std::to_string(values.size()) + " battery places, the final " +
               gridName + " grid has " + std::to_string(count) + ")");
      return false;
    }
    values.resize(count);
    return true;
  }

  LevelData level_;
  std::optional<LevelError> error_;
  int batteryCount_ = 0;
  std::array<int, RECORD_KEYWORD_COUNT> recordsSeen_{};
  int colorsLine_ = 0;
  int voltsLine_ = 0;
  int hintsLine_ = 0;
};

}  // namespace

LevelResult ParseLevelText(std::string_view text, std::string fileName) {
  return Reader(std::move(fileName)).Run(text);
}

LevelResult LoadLevelFile(const std::string& path, std::string fileName) {
  if (fileName.empty()) fileName = path;
  auto fail = [&](std::string message) {
    LevelResult result;
    result.error = LevelError{fileName, 0, "", "", std::move(message)};
    return result;
  };
  // What the path names is looked at before it is opened: opening a FIFO would wait for a writer.
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status looks at the link itself and status at what it points to. Both are needed:
  // status alone says not_found for a missing name and for a broken link alike. The error_code
  // argument keeps them from throwing, and another failed look-up ends in the default case of the
  // switch.
  const fs::file_status link = fs::symlink_status(path, ec);
  if (link.type() == fs::file_type::not_found) return fail("cannot open the level file: no such file");
  const fs::file_status target = fs::status(path, ec);
  if (link.type() == fs::file_type::symlink && target.type() == fs::file_type::not_found) {
    return fail("cannot open the level file: a broken link (what it points to does not exist)");
  }
  switch (target.type()) {
    case fs::file_type::regular:
      break;
    case fs::file_type::directory:
      return fail("cannot open the level file: a folder, not a file");
    case fs::file_type::fifo:
      return fail("cannot open the level file: a FIFO (named pipe), not a file");
    case fs::file_type::socket:
      return fail("cannot open the level file: a socket, not a file");
    case fs::file_type::block:
    case fs::file_type::character:
      return fail("cannot open the level file: a device, not a file");
    default:
      return fail("cannot open the level file");
  }
  // Binary mode keeps CR LF as it stands on Windows too; ReadHints compares and keeps the bytes of
  // a line.
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open the level file");
  // Reads one byte past the limit, so that a larger file is told as such without reading it all.
  std::string text(MAX_LEVEL_FILE_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail bits, which is the normal case here, so
  // only bad() counts as an error; gcount then gives the true length.
  if (in.bad()) return fail("cannot read the level file");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > MAX_LEVEL_FILE_BYTES) {
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) size = text.size();
    return fail("the file has " + std::to_string(size) + " bytes, more than a level file can have (" +
                std::to_string(MAX_LEVEL_FILE_BYTES) + ")");
  }
  return ParseLevelText(text, std::move(fileName));
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Writer
// ---------------------------------------------------------------------------------------------

std::string FormatLevelFloat(float value) {
  // Seven significant digits with trailing zeros dropped: 2.0f becomes `2` and 0.1f becomes `0.1`,
  // where nine digits would show 0.100000001. The longest such number has 13 characters, so the
  // buffer cannot run out.
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
#else
  // to_chars with the general format and a precision is defined as printf's %.*g: the same bytes.
  const int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
#endif
}

namespace {

// The comma before the line end makes the carriage return a field of its own, past the last value,
// where the reader ignores it. A HINTS line does not use it, since ReadHints would take that field
// for a bad number.
constexpr std::string_view kRecordEnd = ",\r\n";

void WriteValues(std::string& out, std::string_view keyword, const std::vector<int>& values) {
  out += keyword;
  for (int value : values) out += "," + std::to_string(value);
  out += kRecordEnd;
}

// Two counters walk the separate integer and float vectors while the field table sets the order,
// the reverse of ReadFixedFields. INSULATOR_TWO_POINT takes four integers and then floats 0 and 1.
// A value that is absent is written as 0, so the later columns stay in place.
void WriteRecord(std::string& out, const LevelRecord& record) {
  out += KeywordName(record.keyword);
  std::size_t nextInt = 0;
  std::size_t nextFloat = 0;
  for (const FieldSpec& spec : RecordFields(record.keyword)) {
    out += ',';
    if (spec.kind == FieldKind::Int) {
      out += std::to_string(nextInt < record.ints.size() ? record.ints[nextInt] : 0);
      ++nextInt;
    } else {
      out += FormatLevelFloat(nextFloat < record.floats.size() ? record.floats[nextFloat] : 0.0f);
      ++nextFloat;
    }
    // The editor leaves a space after the start strength of a varying field.
    if (record.keyword == RecordKeyword::LONE_CHARGE_VARY_FIELD && spec.name == "fieldStrengthStart") out += ' ';
  }
  out += kRecordEnd;
}

void WriteNode(std::string& out, std::string_view keyword, const NodeRecord& node) {
  WriteValues(out, keyword, {node.row, node.col, node.redRow, node.redCol, node.blueRow, node.blueCol});
}

// Records of one keyword keep their order in the level, which matters where the first one listed
// acts. The order between keywords comes from the calls in WriteLevelFile, not from the file that
// was read.
void WriteElements(std::string& out, const LevelData& level, RecordKeyword keyword) {
  for (const LevelRecord& record : level.elements) {
    if (record.keyword == keyword) WriteRecord(out, record);
  }
}

}  // namespace

// Writes from the typed parts of the level, not from level.records, so a change made only there is
// lost and lines without a known keyword do not come back. The order has to suit the reader:
// GRID_TYPE ahead of the battery records and BULB ahead of NODE, or ParseLevelText refuses the
// result.
std::string WriteLevelFile(const LevelData& level) {
  std::string out;
  if (level.gridType) WriteValues(out, "GRID_TYPE", {*level.gridType});
  for (const ChargeRecord& charge : level.charges) WriteValues(out, "CHARGE", {charge.color, charge.row, charge.col});
  WriteValues(out, "BATTERY_COLORS", level.batteryColors);
  WriteValues(out, "BATTERY_VOLTS", level.batteryVolts);
  if (level.bulb) WriteValues(out, "BULB", {level.bulb->row, level.bulb->col});
  for (const NodeRecord& node : level.nodes) WriteNode(out, "NODE", node);
  WriteElements(out, level, RecordKeyword::BLOCKER_2);
  WriteElements(out, level, RecordKeyword::BLOCKER_4);
  WriteElements(out, level, RecordKeyword::COLLECTABLE_COLORED);
  // The level has one button cage: a later record replaces an earlier one.
  const LevelRecord* buttonCage = nullptr;
  for (const LevelRecord& record : level.elements) {
    if (record.keyword == RecordKeyword::BUTTON_CAGE) buttonCage = &record;
  }
  if (buttonCage) WriteRecord(out, *buttonCage);
  WriteElements(out, level, RecordKeyword::CAGE_ONLY);
  for (const NodeRecord& node : level.emptyNodes) WriteNode(out, "EMPTY_NODE", node);
  // An element keyword that is neither in this list nor written above vanishes on saving, so a new
  // one has to be added here.
  for (RecordKeyword keyword :
       {RecordKeyword::LONE_CHARGE_STATIC, RecordKeyword::LONE_CHARGE_VARY_FIELD, RecordKeyword::CONDUCTOR_SINGLE,
        RecordKeyword::CONDUCTOR_BLOCKER, RecordKeyword::CONDUCTOR_TRANSLATOR, RecordKeyword::CONDUCTOR_BENDER,
        RecordKeyword::CONDUCTOR_FACE, RecordKeyword::SEMICONDUCTOR_SINGLE, RecordKeyword::SEMICONDUCTOR_BLOCKER,
        RecordKeyword::SEMICONDUCTOR_TRANSLATOR, RecordKeyword::SEMICONDUCTOR_BODY, RecordKeyword::INSULATOR_STATIC,
        RecordKeyword::INSULATOR_TWO_POINT}) {
    WriteElements(out, level, keyword);
  }
  // The hints come last because a line of fresh steps has no line end, and ReadHints recognises it
  // by being the file's last text.
  switch (level.hintsForm) {
    case HintsForm::Recorded:
      out += "HINTS";
      for (int value : level.hints) out += "," + std::to_string(value);
      break;
    case HintsForm::Kept:
      // The stored text is written, not level.hints: after changing the steps, hintsForm has to
      // become Recorded or the old line is saved again.
      out += level.hintsLine;
      // A line whose last field is the keyword itself ("HINTS", or "...,HINTS") would read back
      // with that field as "HINTS\r", which is no keyword and no number: such a line is written
      // as the file's last text, without a line end, like fresh steps.
      if (!std::string_view(level.hintsLine).ends_with("HINTS")) out += "\r\n";
      break;
    case HintsForm::None:
      break;
  }
  return out;
}

}  // namespace rules
