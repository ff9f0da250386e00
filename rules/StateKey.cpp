#include "rules/StateKey.h"

#include <cstdint>
#include <cstring>

namespace rules {

namespace {

// Numbers from -127 to 127 take one byte; anything else the escape byte and four bytes.
constexpr char kWide = static_cast<char>(0x80);

[[gnu::noinline]] void PutWide(std::string& out, int value) {
  out += kWide;
  char bytes[sizeof(int32_t)];
  const int32_t v = value;
  std::memcpy(bytes, &v, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

inline void Put(std::string& out, int value) {
  if (value >= -127 && value <= 127) [[likely]] {
    out.push_back(static_cast<char>(static_cast<int8_t>(value)));
    return;
  }
  PutWide(out, value);
}

void Put(std::string& out, bool value) { out += value ? '\1' : '\0'; }

void Put(std::string& out, Cell cell) {
  Put(out, cell.row);
  Put(out, cell.col);
}

// Booleans packed eight to a byte, for long lists of flags.
class BitWriter {
public:
  explicit BitWriter(std::string& out) : m_out(out) {}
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
  std::string& m_out;
  uint8_t m_byte = 0;
  int m_count = 0;
};

void AppendCharge(const ChargeState& charge, std::string& out) {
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

void AppendNode(const NodeState& node, std::string& out) {
  Put(out, node.anchor);
  Put(out, node.redRelease);
  Put(out, node.blueRelease);
  Put(out, node.isDiagonal);
  if (!node.isDiagonal) return;
  Put(out, node.redRelease2);
  Put(out, node.blueRelease2);
}

}  // namespace

void AppendMovableKey(const BoardState& state, std::string& out) {
  for (const ChargeState& charge : state.charges) AppendCharge(charge, out);
  Put(out, state.charges[RED_CHARGE].anchor);
  Put(out, static_cast<int>(state.nodes.size()));
  for (const NodeState& node : state.nodes) AppendNode(node, out);

  const ElementState& elements = state.elements;
  AppendKey(elements.conductors, out);
  AppendKey(elements.semiconductors, out);
  AppendKey(elements.insulators, out);
  AppendKey(elements.loneCharges, out);
  AppendKey(elements.collectables, out);
  AppendKey(elements.blockers, out);
}

void AppendVoltsKey(const BoardState& state, std::string& out) {
  for (const BatteryState& battery : state.batteries) Put(out, battery.volts);
}

void AppendKey(const BoardState& state, std::string& out) {
  AppendMovableKey(state, out);
  AppendVoltsKey(state, out);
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

void AppendKey(const CollectablesState& collectables, std::string& out) {
  Put(out, collectables.starsCollected);
  BitWriter bits(out);
  for (const CollectableItem& item : collectables.items) bits.Add(item.picked);
}

void AppendKey(const BlockersState& blockers, std::string& out) {
  Put(out, blockers.buttonCage.has_value() && blockers.buttonCage->unlocked);
}

}  // namespace rules
