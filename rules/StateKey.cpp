#include "rules/StateKey.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace rules {

namespace {

// Bytes gathered on the stack and handed to the string in pieces: a key is built byte by byte
// millions of times per search.
class KeyOut {
public:
  explicit KeyOut(std::string& out) : m_out(out) {}
  KeyOut(const KeyOut&) = delete;
  KeyOut& operator=(const KeyOut&) = delete;
  ~KeyOut() { Flush(); }

  [[gnu::always_inline]] void push_back(char c) {
    if (m_count == sizeof m_bytes) [[unlikely]]
      Flush();
    m_bytes[m_count++] = c;
  }
  KeyOut& operator+=(char c) {
    push_back(c);
    return *this;
  }
  void append(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) push_back(bytes[i]);
  }
  void Flush() {
    m_out.append(m_bytes, m_count);
    m_count = 0;
  }

private:
  std::string& m_out;
  char m_bytes[256];
  std::size_t m_count = 0;
};

// Numbers from -127 to 127 take one byte; anything else the escape byte and four bytes.
constexpr char kWide = static_cast<char>(0x80);

[[gnu::noinline]] void PutWide(KeyOut& out, int value) {
  out += kWide;
  char bytes[sizeof(int32_t)];
  const int32_t v = value;
  std::memcpy(bytes, &v, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

[[gnu::always_inline]] inline void Put(KeyOut& out, int value) {
  if (value >= -127 && value <= 127) [[likely]] {
    out.push_back(static_cast<char>(static_cast<int8_t>(value)));
    return;
  }
  PutWide(out, value);
}

[[gnu::always_inline]] inline void Put(KeyOut& out, bool value) { out += value ? '\1' : '\0'; }

// A cell on any grid (rows and columns 0 to 15) takes one byte; anything else an escape byte and
// the two numbers.
constexpr char kWideCell = static_cast<char>(0x81);

[[gnu::always_inline]] inline void Put(KeyOut& out, Cell cell) {
  if (cell.row >= 0 && cell.row < 16 && cell.col >= 0 && cell.col < 8) [[likely]] {
    out.push_back(static_cast<char>(cell.row * 8 + cell.col));
    return;
  }
  out += kWideCell;
  Put(out, cell.row);
  Put(out, cell.col);
}

// Booleans packed eight to a byte, for long lists of flags.
class BitWriter {
public:
  explicit BitWriter(KeyOut& out) : m_out(out) {}
  ~BitWriter() {
    if (m_count % 8 != 0) m_out += static_cast<char>(m_byte);
  }
  void Add(bool bit) {
    if (bit) m_byte = static_cast<uint8_t>(m_byte | (1u << (m_count % 8)));
    if (++m_count % 8 == 0) {
      m_out += static_cast<char>(m_byte);
      m_byte = 0;
    }
  }

private:
  KeyOut& m_out;
  uint8_t m_byte = 0;
  int m_count = 0;
};

// Reads back what the writers above wrote, in the same order.
class KeyReader {
public:
  explicit KeyReader(std::string_view key) : m_key(key) {}
  bool ok() const { return m_ok; }
  bool AtEnd() const { return m_at == m_key.size(); }
  std::size_t Read() const { return m_at; }

  int Int() {
    const char c = Byte();
    if (c != kWide) return static_cast<int8_t>(c);
    int32_t v = 0;
    if (m_at + sizeof v > m_key.size()) return Fail();
    std::memcpy(&v, m_key.data() + m_at, sizeof v);
    m_at += sizeof v;
    return v;
  }
  bool Bool() { return Byte() != '\0'; }
  Cell CellValue() {
    const char c = Byte();
    if (c != kWideCell) {
      const int v = static_cast<uint8_t>(c);
      return {v / 8, v % 8};
    }
    Cell cell;
    cell.row = Int();
    cell.col = Int();
    return cell;
  }
  // `count` flags packed eight to a byte.
  template <typename Fn>
  void Bits(std::size_t count, Fn&& fn) {
    uint8_t byte = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % 8 == 0) byte = static_cast<uint8_t>(Byte());
      fn(i, ((byte >> (i % 8)) & 1u) != 0);
    }
  }

private:
  char Byte() {
    if (m_at >= m_key.size()) {
      Fail();
      return 0;
    }
    return m_key[m_at++];
  }
  int Fail() {
    m_ok = false;
    m_at = m_key.size();
    return 0;
  }

  std::string_view m_key;
  std::size_t m_at = 0;
  bool m_ok = true;
};

void AppendCharge(const ChargeState& charge, KeyOut& out) {
  Put(out, charge.cell);
  Put(out, charge.inSemiconduction);
  if (!charge.inSemiconduction) return;
  // Inside a semiconductor every step is counted from where the crossing started.
  Put(out, charge.semiconductionDir);
  Put(out, charge.deltasToCover);
  Put(out, charge.deltasCovered);
  Put(out, charge.semiconductionTarget);
  Put(out, charge.pushDir.x);
  Put(out, charge.pushDir.y);
}

void ReadCharge(KeyReader& in, ChargeState& charge) {
  charge.cell = in.CellValue();
  charge.inSemiconduction = in.Bool();
  if (!charge.inSemiconduction) return;
  charge.semiconductionDir = in.Int();
  charge.deltasToCover = in.Int();
  charge.deltasCovered = in.Int();
  charge.semiconductionTarget = in.CellValue();
  charge.pushDir.x = in.Int();
  charge.pushDir.y = in.Int();
}

void AppendNode(const NodeState& node, KeyOut& out) {
  Put(out, node.anchor);
  Put(out, node.redRelease);
  Put(out, node.blueRelease);
  Put(out, node.isDiagonal);
  // Kept when the bead is not diagonal as well: a later pick-up can make it diagonal for one colour
  // only, and the other colour's second cell is then the one left from before.
  Put(out, node.redRelease2);
  Put(out, node.blueRelease2);
}

void ReadNode(KeyReader& in, NodeState& node) {
  node.anchor = in.Int();
  node.redRelease = in.CellValue();
  node.blueRelease = in.CellValue();
  node.isDiagonal = in.Bool();
  node.redRelease2 = in.CellValue();
  node.blueRelease2 = in.CellValue();
}

void AppendCollectables(const CollectablesState& collectables, KeyOut& out) {
  Put(out, collectables.starsCollected);
  BitWriter bits(out);
  for (const CollectableItem& item : collectables.items) bits.Add(item.picked);
}

void AppendBlockers(const BlockersState& blockers, KeyOut& out) {
  Put(out, blockers.buttonCage.has_value() && blockers.buttonCage->unlocked);
}

}  // namespace

void AppendMovableKey(const BoardState& state, std::string& key) {
  KeyOut out(key);
  for (const ChargeState& charge : state.charges) AppendCharge(charge, out);
  Put(out, state.charges[RED_CHARGE].anchor);
  Put(out, static_cast<int>(state.nodes.size()));
  for (const NodeState& node : state.nodes) AppendNode(node, out);

  const ElementState& elements = state.elements;
  // Conductors, semiconductors, insulators and lone charges add nothing (their AppendKey below).
  AppendCollectables(elements.collectables, out);
  AppendBlockers(elements.blockers, out);
}

void AppendVoltsKey(const BoardState& state, std::string& key) {
  KeyOut out(key);
  for (const BatteryState& battery : state.batteries) Put(out, battery.volts);
}

void AppendKey(const BoardState& state, std::string& out) {
  AppendMovableKey(state, out);
  AppendVoltsKey(state, out);
}

bool RestoreFromKey(std::string_view key, BoardState& state) {
  return RestoreFromKeyStart(key, state) == key.size() && !key.empty();
}

std::size_t RestoreFromKeyStart(std::string_view key, BoardState& state) {
  KeyReader in(key);
  for (ChargeState& charge : state.charges) ReadCharge(in, charge);
  state.charges[RED_CHARGE].anchor = in.Int();
  if (in.Int() != static_cast<int>(state.nodes.size())) return 0;
  for (NodeState& node : state.nodes) ReadNode(in, node);

  ElementState& elements = state.elements;
  CollectablesState& collectables = elements.collectables;
  collectables.starsCollected = in.Int();
  in.Bits(collectables.items.size(), [&](std::size_t i, bool picked) { collectables.items[i].picked = picked; });
  const bool unlocked = in.Bool();
  if (elements.blockers.buttonCage.has_value()) elements.blockers.buttonCage->unlocked = unlocked;
  for (BatteryState& battery : state.batteries) battery.volts = in.Int();
  return in.ok() ? in.Read() : 0;
}

std::string StateKey(const BoardState& state) {
  std::string key;
  key.reserve(64 + state.nodes.size() * 8 + state.batteries.size());
  AppendKey(state, key);
  return key;
}

// ---- Element families ---------------------------------------------------------------------------
// Each family appends the fields its rules change during play. A new dynamic field of a family's
// state struct must be added here, or the solver would treat two different positions as one.

void AppendKey(const ConductorsState&, std::string&) {
  // Conductors never change; a charge's travel through one ends within its tap.
}

void AppendKey(const SemiconductorsState&, std::string&) {
  // Semiconductors never change; a charge's passage through one is the charge's own state
  // (AppendCharge).
}

void AppendKey(const InsulatorsState&, std::string&) {
  // Insulators act through time between taps (a two-point insulator's shuttle position); the tap
  // rules keep no insulator state. DYNAMIC FIELDS GO HERE once a tap changes any.
}

void AppendKey(const LoneChargesState&, std::string&) {
  // Lone charges act through time between taps (a varying field's strength); the tap rules keep no
  // lone-charge state. DYNAMIC FIELDS GO HERE once a tap changes any.
}

void AppendKey(const CollectablesState& collectables, std::string& key) {
  KeyOut out(key);
  AppendCollectables(collectables, out);
}

void AppendKey(const BlockersState& blockers, std::string& key) {
  KeyOut out(key);
  AppendBlockers(blockers, out);
}

}  // namespace rules
