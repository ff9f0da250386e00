// voltina-levels play FILE: a level played on the rules alone, frame by frame as the board keeps
// time, printed as the same JSON line as `voltina simulate`.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "rules/Match.h"
#include "rules/StringRules.h"
#include "rules/TimerValues.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

// The switches here have no default, so a compiler that checks enum switches can point out a value
// added later; the return after the switch answers for a value outside the enumeration.
const char* StateName(rules::MatchState s) {
  switch (s) {
    case rules::MatchState::Initializing: return "INITIALIZING";
    case rules::MatchState::Playing: return "PLAYING";
    case rules::MatchState::Lost: return "LOST";
    case rules::MatchState::Won: return "WON";
  }
  return "PLAYING";
}

const char* EnemyName(rules::ScoreBoard_Enemy e) {
  switch (e) {
    case rules::ScoreBoard_Enemy::TIMER: return "TIMER";
    case rules::ScoreBoard_Enemy::STRING: return "STRING";
    case rules::ScoreBoard_Enemy::INSULATOR: return "INSULATOR";
    case rules::ScoreBoard_Enemy::LONE_CHARGE: return "LONE_CHARGE";
  }
  return "TIMER";
}

std::string CellJson(const rules::Cell& c) { return "[" + std::to_string(c.row) + "," + std::to_string(c.col) + "]"; }

// "3,1,5" -> {3, 1, 5}; false with a message for anything else.
bool ParseTaps(const std::string& text, std::vector<int>& out, std::string& error) {
  // Cleared before anything can fail, so earlier contents never mix in. Empty text is valid and
  // means a play without taps.
  out.clear();
  if (text.empty()) return true;
  std::stringstream in(text);
  std::string item;
  // getline yields no item after a final comma, so "3,1," reads as 3 and 1, while "3,,1" gives an
  // empty item and is refused.
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long v = std::strtol(item.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "4x" leaves `end` on the x. An empty
    // item leaves it on the terminator and needs its own test. Whether the level has such a
    // battery is checked in RunPlay, once the board is loaded.
    if (item.empty() || *end != '\0' || v < 0 || v > 99) {
      error = "--taps wants battery indices separated by commas, found '" + item + "'";
      return false;
    }
    out.push_back(static_cast<int>(v));
  }
  return true;
}

// "12_2" -> level 12, objective 2; a name without them gives objective 1.
void NumbersOf(const std::string& name, int& level, int& objective) {
  // atoi stops at the underscore, and gives 0 when the name starts with a letter: "a_1" becomes
  // level 0, objective 1.
  level = std::atoi(name.c_str());
  objective = 1;
  const std::size_t us = name.rfind('_');
  if (us != std::string::npos) objective = std::atoi(name.c_str() + us + 1);
}

}  // namespace

int RunPlay(Args& args) {
  args.AllowOnly({"taps", "objective", "tap-gap", "after", "on-loss"});
  // The first error found is kept and reported once, after all options are read. Until then the
  // code must allow for a missing file name.
  if (args.positional.size() != 1 && args.error.empty()) args.error = "play takes one level file";
  std::vector<int> taps;
  if (args.error.empty()) ParseTaps(args.Get("taps"), taps, args.error);
  rules::MatchOptions options;
  options.tapGap = static_cast<float>(args.GetNumber("tap-gap", 0.5, 0, 60));
  options.after = static_cast<float>(args.GetNumber("after", 2.0, 0, 3600));
  const std::string onLoss = args.Get("on-loss", "leave");
  if (onLoss == "leave") options.onLoss = rules::OnLossChoice::Leave;
  else if (onLoss == "decline") options.onLoss = rules::OnLossChoice::Decline;
  else if (onLoss == "continue") options.onLoss = rules::OnLossChoice::Continue;
  else if (args.error.empty()) args.error = "--on-loss wants leave, decline or continue";
  int level = 0, objective = 1;
  if (!args.positional.empty()) NumbersOf(LevelNameOf(args.positional[0]), level, objective);
  // The objective from the file name is only the default here; --objective overrides it.
  objective = static_cast<int>(args.GetInt("objective", objective, 0, 3));
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels play: %s\n", args.error.c_str());
    return 2;
  }
  rules::LevelData data;
  rules::BoardState board;
  std::string error;
  if (!LoadBoard(args.positional[0], data, board, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // Must come before the board is moved into the match. With 5 batteries, 0 to 4 pass and 5 is
  // refused.
  for (int tap : taps)
    if (static_cast<std::size_t>(tap) >= board.batteries.size()) {
      std::fprintf(stderr, "voltina-levels play: --taps: the level has no battery %d (it has %zu)\n", tap,
                   board.batteries.size());
      return 2;
    }
  // The limit has to be in `options` before the match is built from them.
  if (objective == 3) options.timeLimit = rules::TimerValues::TimeLimitForLevel(level);
  rules::Match match(std::move(board), options);
  match.Play(taps);

  // `board` has been moved from, so the final position is read from the match.
  const rules::BoardState& b = match.Board();
  std::ostringstream o;
  o << "{\"level\":\"" << LevelNameOf(args.positional[0]) << "\",\"state\":\"" << StateName(match.State()) << "\"";
  o << ",\"red\":" << CellJson(b.charges[0].cell) << ",\"blue\":" << CellJson(b.charges[1].cell) << ",\"chain\":[";
  const std::vector<int> chain = rules::ChainNodes(b);
  for (std::size_t i = 0; i < chain.size(); ++i)
    o << (i ? "," : "") << CellJson(b.nodes[static_cast<std::size_t>(chain[i])].cell);
  o << "],\"stars\":" << b.elements.collectables.starsCollected;
  // A pending continue offer counts as a loss, whatever the state says, so the enemy is still
  // named.
  const bool lost = match.State() == rules::MatchState::Lost || match.ContinueOffer();
  if (lost && match.LastLoss())
    o << ",\"enemy\":\"" << EnemyName(match.LastLoss()->enemy) << "\",\"charge_died\":" << match.LastLoss()->charge;
  else o << ",\"enemy\":null,\"charge_died\":null";
  o << ",\"continue_offer\":" << (match.ContinueOffer() ? "true" : "false") << ",\"volts\":[";
  for (std::size_t i = 0; i < b.batteries.size(); ++i) o << (i ? "," : "") << b.batteries[i].volts;
  // Fixed to four decimals, since the stream's default of six significant digits would turn
  // 123.4567 into 123.457.
  char t[32];
  std::snprintf(t, sizeof t, "%.4f", match.Time());
  o << "],\"taps_accepted\":" << match.TapsAccepted() << ",\"time\":" << t << "}";
  std::printf("%s\n", o.str().c_str());
  // A lost play also exits with 0: the outcome is in the JSON, and 2 is kept for bad input.
  return 0;
}

}  // namespace levels
