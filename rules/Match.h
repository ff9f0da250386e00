#pragma once
// A whole match on the rules alone, frame by frame as the timed board runs it: the level clock,
// what reaches the charges at rest, each tap's plan taking its time, the continue offer and the
// clock of a timed objective. `voltina-levels play` and the tests drive it; it shares every
// decision with the board (TapPlan.h) and only keeps time the way the board's frames do.
#include <optional>
#include <utility>
#include <vector>

#include "rules/Board.h"
#include "rules/Outcome.h"
#include "rules/TapPlan.h"

namespace rules {

enum class MatchState { Initializing, Playing, Lost, Won };
enum class OnLossChoice { Leave, Decline, Continue };

struct MatchOptions {
  float frameTime = 1.f / 60.f;
  float tapGap = 0.5f;  // seconds the board has been ready before the next tap
  float after = 2.f;    // seconds played on after the last tap or the end
  OnLossChoice onLoss = OnLossChoice::Leave;
  int timeLimit = -1;  // seconds of a timed objective, -1 for none
  bool hintsMode = false;
};

// The scene's timings that the model keeps: the board plays from 1.8 s after the scene starts.
inline constexpr float MATCH_START_TIME = 1.8f;
// A touch goes in over two frames and the board takes it in the third.
inline constexpr int TAP_FRAMES = 3;
// The charges' animations settle this long after a bump or a conductor travel before a tap is
// taken. (The board also waits out the turns of its idle reactions, which the model does not keep.)
inline constexpr float SETTLE_AFTER_TURNING = 0.1f;

class Match {
public:
  Match(BoardState initial, const MatchOptions& options);

  // One frame of the board.
  void Frame();
  // The board takes a tap now: playing, nothing moving, no continue offer.
  bool Ready() const;
  // A tap on a battery (place order); false when the board would not take it.
  bool Tap(int battery);
  void AnswerContinue(bool yes);
  // Plays the taps one after another as `voltina simulate` does, then `after` more seconds.
  void Play(const std::vector<int>& taps);

  const BoardState& Board() const { return m_board; }
  MatchState State() const { return m_state; }
  bool ContinueOffer() const { return m_offer; }
  const std::optional<Loss>& LastLoss() const { return m_loss; }
  int TapsAccepted() const { return m_tapsAccepted; }
  double Time() const { return m_time; }
  float Clock() const { return m_clock; }

private:
  void StartPlan(TapPlan plan, BoardState after);
  void Advance();
  void Fire(const TapEvent& e);

  MatchOptions m_options;
  BoardState m_board;
  ChainSnapshot m_snapshot;
  MatchState m_state = MatchState::Initializing;
  double m_time = 0;
  int m_frames = 0;
  float m_clock = 0;
  float m_restCheckedTo = 0;
  bool m_boardJustSet = true;  // the level starts or a continue put the charges back
  bool m_offer = false;
  std::optional<Loss> m_loss;
  int m_tapsAccepted = 0;
  // The plan being played.
  bool m_running = false;
  TapPlan m_plan;
  BoardState m_after;
  float m_planTime = 0;
  std::size_t m_next = 0;
  double m_settledAt = 0;
  // The timed objective's countdown.
  int m_timeLeft = -1;
  double m_tickDue = 1.0;
};

}  // namespace rules
