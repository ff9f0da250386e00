// voltina-levels verify [DIR]: every level file loads, has a sound layout, and its HINTS win on the
// real board, played headless: once through the hint player, once as plain taps (variant-2 files
// against the clock of objective 3, at one tap a second).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "board/Game.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "rules/LevelChecks.h"
#include "rules/TimerValues.h"
#include "scenes/GameHooks.h"
#include "scenes/Simulation.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

constexpr int kStarsPerObjective = 3;
constexpr float kTapPeriod = 1.0f;  // seconds between taps of the timed play

bool IsTutorial(const std::string& name) { return name == "a_1" || name == "b_1"; }

std::string OutcomeText(const game::SimulationResult& r) {
  std::string text = r.state.empty() ? "no board" : r.state;
  if (r.continueOffer) text = "LOST (continue offered)";
  if (r.enemy) {
    static const char* kEnemies[] = {"TIMER", "STRING", "INSULATOR", "LONE_CHARGE"};
    text += std::string(" by ") + kEnemies[static_cast<int>(*r.enemy)];
  }
  return text;
}

bool Won(const game::SimulationResult& r) { return r.error.empty() && r.state == "WON" && !r.continueOffer; }

struct BoardPlay {
  game::SimulationResult result;
  int tapsTaken = 0;
  double wonAt = -1;  // seconds since the scene started, when the board was won
};

// The taps on the real board, each as soon as the board takes taps and `gap` seconds more, or, with
// a `period`, no sooner than `period` seconds after the previous one. The board drops a touch that
// comes while a charge's animation is between two states; such a tap is made again at once.
BoardPlay PlayOnBoard(const std::string& path, const std::vector<int>& taps, int objective, float gap, float period) {
  constexpr int kAttempts = 5;
  constexpr float kRetryGap = 0.05f;
  BoardPlay play;
  game::SimulationOptions options;
  options.teaching = false;  // the level's taps, without the tutorial's pages and cards
  options.level = path;
  options.objective = objective;
  game::SimulationSession session(options);
  if (!session.ok()) {
    play.result.error = session.error();
    return play;
  }
  auto& world = eng::World::Get();
  auto over = [&] {
    game::Game* g = session.game();
    return !g || g->m_gameState == game::Game::GameState::WON || g->m_gameState == game::Game::GameState::LOST ||
           g->m_videoContinueShown;
  };
  // A touch reaches the board about three frames after it is asked for (press, lift, the board's
  // frame); timed taps are asked for that much early, on a schedule counted from the first one.
  const double latency = 3.0 * session.runner().fixedDt();
  double firstTap = -1;
  for (int battery : taps) {
    bool taken = false;
    for (int attempt = 0; attempt < kAttempts && !taken; ++attempt) {
      const double giveUp = world.time() + 30.0;
      while (!over() && !game::BoardReadyForTap() && world.time() < giveUp) session.Step();
      if (over() || !game::BoardReadyForTap()) break;
      double wait = attempt > 0 ? kRetryGap : gap;
      if (period > 0 && attempt == 0 && firstTap >= 0) {
        wait = std::max(0.0, firstTap + period * play.tapsTaken - latency - world.time());
      }
      const int before = session.game()->m_tapsAccepted;
      if (!session.Tap(battery, static_cast<float>(wait))) break;
      taken = session.game() && session.game()->m_tapsAccepted > before;
      if (taken && firstTap < 0) firstTap = world.time() - latency;
      session.Settle();
    }
    if (!taken) break;
    ++play.tapsTaken;
  }
  // Let the last movement land and the win or loss show.
  const double end = world.time() + 1.5;
  while (!over() && world.time() < end) session.Step();
  if (game::Game* g = session.game(); g && g->m_gameState == game::Game::GameState::WON) play.wonAt = world.time();
  play.result = session.Result();
  return play;
}

std::string StarsText(int stars) { return std::to_string(stars) + "/" + std::to_string(kStarsPerObjective) + " stars"; }

}  // namespace

LevelVerdict VerifyLevel(const std::string& path, const VerifyOptions& options) {
  LevelVerdict verdict;
  const double start = NowMs();
  const std::string name = LevelNameOf(path);
  auto finish = [&] {
    verdict.ok = verdict.problems.empty();
    verdict.ms = NowMs() - start;
    return verdict;
  };

  rules::LevelResult read = rules::LoadLevelFile(path, name);
  if (!read.ok()) {
    verdict.problems.push_back("does not load: " + read.error->ToString());
    return finish();
  }
  const rules::LevelData& level = read.level;
  for (const rules::LayoutProblem& p : rules::CheckLayout(level)) {
    verdict.problems.push_back((p.line > 0 ? "line " + std::to_string(p.line) + ": " : std::string()) + p.message);
  }
  for (const std::string& p : CheckTutorialSequence(name, level)) verdict.problems.push_back(p);
  const std::vector<int> taps = rules::HintPairsToTaps(level.hints);
  if (taps.empty()) {
    verdict.problems.push_back("has no HINTS to play");
    return finish();
  }

  int number = 0;
  int variant = 0;
  const bool numbered = LevelNumberOf(name, number, variant);
  const bool wantStars = options.requireStars && !IsTutorial(name);

  // The rules' own play of the same taps: a disagreement with the board is worth a look.
  {
    rules::BoardState board = rules::BuildBoard(level);
    const rules::PlayResult rulesPlay = rules::PlayTaps(board, taps);
    if (!rulesPlay.ok || !rulesPlay.won) verdict.notes.push_back("the rules' play: " + rulesPlay.message);
  }

  // The hint player: the hint button, then every tap it expects.
  game::SimulationOptions hinted;
  hinted.teaching = false;
  hinted.level = path;
  hinted.hints = true;
  hinted.tapGap = options.tapGap;
  hinted.after = 1.5f;
  hinted.giveUpAfter = 20.f;
  const game::SimulationResult hintPlay = game::RunSimulation(hinted);
  if (!hintPlay.error.empty()) {
    verdict.problems.push_back("the board cannot build it: " + hintPlay.error);
    return finish();
  }
  if (!Won(hintPlay)) {
    verdict.problems.push_back("the hint play ends " + OutcomeText(hintPlay) + " after " +
                               std::to_string(hintPlay.tapsAccepted) + " of " + std::to_string(taps.size()) + " taps");
  } else if (wantStars && hintPlay.stars != kStarsPerObjective) {
    verdict.problems.push_back("the hint play wins with " + StarsText(hintPlay.stars));
  }

  std::ostringstream summary;
  summary << taps.size() << (taps.size() == 1 ? " tap" : " taps") << "; hint play " << OutcomeText(hintPlay) << ", "
          << StarsText(hintPlay.stars);

  if (numbered && variant == 2) {
    // Coloured stars against the clock: the same taps, one a second, on objective 3.
    const int limit = rules::TimerValues::TimeLimitForLevel(number);
    const BoardPlay timed = PlayOnBoard(path, taps, 3, 0.f, kTapPeriod);
    const game::SimulationResult& r = timed.result;
    if (!Won(r)) {
      verdict.problems.push_back("the timed play (one tap a second, " + std::to_string(limit) + " s) ends " +
                                 OutcomeText(r) + " after " + std::to_string(timed.tapsTaken) + " of " +
                                 std::to_string(taps.size()) + " taps");
    } else if (wantStars && r.stars != kStarsPerObjective) {
      verdict.problems.push_back("the timed play wins with " + StarsText(r.stars));
    }
    char text[96];
    if (timed.wonAt >= 0) {
      std::snprintf(text, sizeof text, "; timed play WON at %.1f s of %d s", timed.wonAt, limit);
    } else {
      std::snprintf(text, sizeof text, "; timed play %s (%d s)", OutcomeText(r).c_str(), limit);
    }
    summary << text;
  } else {
    // Plain taps, without the hint mode's forgiveness.
    const BoardPlay plain = PlayOnBoard(path, taps, -1, options.tapGap, 0.f);
    const game::SimulationResult& r = plain.result;
    if (!Won(r)) {
      verdict.problems.push_back("the plain play ends " + OutcomeText(r) + " after " + std::to_string(plain.tapsTaken) +
                                 " of " + std::to_string(taps.size()) + " taps");
    } else if (wantStars && r.stars != kStarsPerObjective) {
      verdict.problems.push_back("the plain play wins with " + StarsText(r.stars));
    }
    summary << "; plain play " << OutcomeText(r);
  }
  verdict.summary = summary.str();
  return finish();
}

namespace {

// A verdict through a pipe: "ok|ms|summary" then "P|text" and "N|text" lines.
std::string Encode(const LevelVerdict& v) {
  auto clean = [](std::string s) {
    for (char& c : s) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    return s;
  };
  std::string text = std::string(v.ok ? "1" : "0") + "|" + std::to_string(v.ms) + "|" + clean(v.summary) + "\n";
  for (const std::string& p : v.problems) text += "P|" + clean(p) + "\n";
  for (const std::string& n : v.notes) text += "N|" + clean(n) + "\n";
  return text;
}

LevelVerdict Decode(const ForkedResult& forked) {
  LevelVerdict v;
  if (forked.crashed) {
    v.problems.push_back("crashed the board: " + forked.text);
    return v;
  }
  std::istringstream in(forked.text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {
      first = false;
      const std::size_t a = line.find('|');
      const std::size_t b = line.find('|', a + 1);
      if (a == std::string::npos || b == std::string::npos) break;
      v.ok = line.substr(0, a) == "1";
      v.ms = std::atof(line.substr(a + 1, b - a - 1).c_str());
      v.summary = line.substr(b + 1);
    } else if (line.rfind("P|", 0) == 0) {
      v.problems.push_back(line.substr(2));
    } else if (line.rfind("N|", 0) == 0) {
      v.notes.push_back(line.substr(2));
    }
  }
  if (first) v.problems.push_back("the worker sent nothing");
  return v;
}

}  // namespace

std::vector<LevelVerdict> VerifyAll(const std::vector<std::string>& files, const VerifyOptions& options, int jobs,
                                    bool quiet) {
  std::vector<LevelVerdict> verdicts;
  if (options.isolated) {
    // Each level in a worker process: a level that crashes the board is told, and the rest go on.
    const std::vector<ForkedResult> forked =
        RunForked(files.size(), jobs, quiet, [&](std::size_t i) { return Encode(VerifyLevel(files[i], options)); });
    for (const ForkedResult& f : forked) verdicts.push_back(Decode(f));
    return verdicts;
  }
  const std::vector<std::string> texts =
      RunThreaded(files.size(), jobs, [&](std::size_t i) { return Encode(VerifyLevel(files[i], options)); });
  for (const std::string& text : texts) verdicts.push_back(Decode(ForkedResult{text, false}));
  return verdicts;
}

int RunVerify(Args& args) {
  args.AllowOnly({"jobs", "require-stars", "no-require-stars", "tap-gap", "assets", "verbose", "notes", "isolated"});
  VerifyOptions options;
  options.isolated = args.Has("isolated");
  const int jobs = static_cast<int>(args.GetInt("jobs", DefaultJobs(), 1, 256));
  options.tapGap = static_cast<float>(args.GetNumber("tap-gap", options.tapGap, 0.0, 5.0));
  options.requireStars = !args.Has("no-require-stars") && args.Get("require-stars", "1") != "0";
  const bool verbose = args.Has("verbose");
  const bool notes = args.Has("notes") || verbose;
  if (args.positional.size() > 1 && args.error.empty()) args.error = "verify takes one folder";
  if (!args.error.empty()) {
    std::fprintf(stderr, "voltina-levels verify: %s\n", args.error.c_str());
    return 2;
  }
  const std::string folder = args.positional.empty() ? "assets/Levels" : args.positional[0];
  std::string error;
  const std::vector<std::string> files = LevelFilesIn(folder, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "voltina-levels verify: %s\n", error.c_str());
    return 2;
  }
  if (files.empty()) {
    // Nothing checked is no pass: a wrong folder must not look like a clean one.
    std::fprintf(stderr, "voltina-levels verify: no level files (*.txt) in %s\n", folder.c_str());
    return 1;
  }
  if (!BootGame(args)) return 2;

  const double start = NowMs();
  const std::vector<LevelVerdict> verdicts = VerifyAll(files, options, jobs, !verbose);
  const double elapsed = NowMs() - start;

  int failed = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const LevelVerdict& v = verdicts[i];
    const std::string name = LevelNameOf(files[i]);
    if (!v.ok) ++failed;
    std::printf("%-4s %-8s %s\n", v.ok ? "ok" : "FAIL", name.c_str(), v.summary.c_str());
    for (const std::string& p : v.problems) std::printf("       - %s\n", p.c_str());
    if (notes) {
      for (const std::string& n : v.notes) std::printf("       note: %s\n", n.c_str());
    }
  }
  const int used = std::max(1, std::min(jobs, static_cast<int>(files.size())));
  std::printf("%zu levels in %s: %zu ok, %d failed (%.1f s, %d job%s%s)\n", files.size(), folder.c_str(),
              files.size() - static_cast<std::size_t>(failed), failed, elapsed / 1000.0, used, used == 1 ? "" : "s",
              options.requireStars ? ", 3 stars required" : "");
  return failed > 0 ? 1 : 0;
}

}  // namespace levels
