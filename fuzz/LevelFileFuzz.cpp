// Reads arbitrary bytes as a level file. Whatever the bytes, reading never crashes; a file that
// reads builds a board that takes taps, keeps its string whole, and writes back in a form that
// reads again and writes the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Board.h"
#include "rules/LevelFile.h"
#include "rules/StringRules.h"
#include "rules/Tap.h"

namespace {

// Following anchors from the red charge reaches the blue charge through every connected bead once.
void CheckStringWhole(const rules::BoardState& board) {
  const std::vector<int> chain = rules::ChainNodes(board);
  std::vector<bool> inChain(board.nodes.size(), false);
  for (int node : chain) {
    if (inChain[static_cast<std::size_t>(node)]) std::abort();
    inChain[static_cast<std::size_t>(node)] = true;
  }
  const int end = chain.empty() ? board.charges[rules::RED_CHARGE].anchor
                                : board.nodes[static_cast<std::size_t>(chain.back())].anchor;
  if (end != rules::ANCHOR_BLUE_CHARGE) std::abort();
  for (std::size_t i = 0; i < board.nodes.size(); ++i) {
    if (board.nodes[i].Connected() != inChain[i]) std::abort();
  }
}

void Tap(rules::BoardState& board, int battery) {
  (void)rules::ApplyTap(board, battery);
  CheckStringWhole(board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rules::LevelResult result = rules::ParseLevelText(text, "Levels/fuzz");
  if (!result.ok()) {
    (void)result.error->ToString();
    return 0;
  }

  rules::BoardState board = rules::BuildBoard(result.level);
  CheckStringWhole(board);
  const rules::ChainSnapshot start = rules::RecordGame(board);

  // The level's own hint steps (a bounded number of taps), then every battery once.
  const std::vector<int>& hints = result.level.hints;
  int taps = 0;
  for (std::size_t i = 0; i + 1 < hints.size() && taps < 64; i += 2) {
    for (int k = 0; k < hints[i + 1] && k < 8 && taps < 64; ++k, ++taps) Tap(board, hints[i]);
  }
  for (int battery = 0; battery < static_cast<int>(board.batteries.size()); ++battery) Tap(board, battery);
  (void)rules::StringColors(board);
  (void)rules::MeasureChain(board);
  rules::RestoreRecordedGame(board, start);
  CheckStringWhole(board);

  const std::string written = rules::WriteLevelFile(result.level);
  const rules::LevelResult again = rules::ParseLevelText(written, "Levels/fuzz");
  if (!again.ok()) std::abort();
  if (rules::WriteLevelFile(again.level) != written) std::abort();
  return 0;
}
