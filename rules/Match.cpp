#include "rules/Match.h"

#include <cmath>
#include <utility>

#include "rules/BatteryRules.h"

namespace rules {

Match::Match(BoardState initial, const MatchOptions& options) : m_options(options), m_board(std::move(initial)) {
  m_snapshot = RecordGame(m_board);
  m_timeLeft = options.timeLimit;
}

bool Match::Ready() const {
  if (m_state != MatchState::Playing || m_offer || m_running || m_time + 1e-9 < m_settledAt) return false;
  return true;
}

void Match::Frame() {
  const float dt = m_options.frameTime;
  ++m_frames;
  m_time = m_frames * static_cast<double>(dt);

  // The board's own frame: the clock and what reaches charges at rest.
  if (m_state == MatchState::Playing && !m_offer) {
    m_clock += dt;
    bool started = false;
    if (!m_running) {
      PlanOptions options;
      options.hintsMode = m_options.hintsMode;
      const std::optional<float> g = FirstMomentAtRest(m_board, m_restCheckedTo, m_clock, m_boardJustSet, options);
      m_boardJustSet = false;
      if (g) {
        m_restCheckedTo = *g;
        BoardState after = m_board;
        if (std::optional<TapPlan> plan = PlanAtRest(after, *g, options)) {
          StartPlan(std::move(*plan), std::move(after));
          started = true;
        }
      }
    }
    if (!started) m_restCheckedTo = m_clock;
  }

  // The running plan, a frame further.
  if (m_running) {
    m_planTime += dt;
    Advance();
  }

  // The board starts playing 1.8 s after its first frame, once that frame's own work is done.
  if (m_state == MatchState::Initializing && m_time + 1e-9 >= MATCH_START_TIME + dt) m_state = MatchState::Playing;

  // The timed objective's clock counts whole seconds of the scene, not while a continue is offered.
  if (m_timeLeft > 0 && m_state != MatchState::Won && m_state != MatchState::Lost) {
    if (m_offer) {
      m_tickDue += dt;
    } else if (m_time + 1e-9 >= m_tickDue) {
      m_tickDue += 1.0;
      if (--m_timeLeft == 0) {
        m_state = MatchState::Lost;
        m_loss = Loss{-1, ScoreBoard_Enemy::TIMER, -1};
        m_offer = false;
      }
    }
  }
}

bool Match::Tap(int battery) {
  if (!Ready()) return false;
  if (battery < 0 || static_cast<std::size_t>(battery) >= m_board.batteries.size()) return false;
  if (!IsTappable(m_board.batteries[static_cast<std::size_t>(battery)])) return false;
  ++m_tapsAccepted;
  PlanOptions options;
  options.clock = m_clock;
  options.hintsMode = m_options.hintsMode;
  BoardState after = m_board;
  TapPlan plan = PlanTap(after, battery, options);
  if (plan.result.batteryDead) return true;
  if (plan.result.snapshotTaken) m_snapshot = plan.result.snapshot;
  StartPlan(std::move(plan), std::move(after));
  return true;
}

void Match::StartPlan(TapPlan plan, BoardState after) {
  m_plan = std::move(plan);
  m_after = std::move(after);
  m_running = true;
  m_planTime = 0;
  m_next = 0;
  Advance();
}

void Match::Advance() {
  while (m_next < m_plan.events.size() && m_plan.events[m_next].time <= m_planTime + 1e-5f)
    Fire(m_plan.events[m_next++]);
  if (m_planTime + 1e-5f < m_plan.end || m_next < m_plan.events.size()) return;
  m_running = false;
  m_board = std::move(m_after);
  // The charges' animations come back to rest after a bump or a travel before the next tap.
  double settle = 0;
  for (const auto& legs : m_plan.legs)
    if (!legs.empty() && (legs.back().kind == LegKind::Bump || legs.back().kind == LegKind::Travel))
      settle = SETTLE_AFTER_TURNING;
  m_settledAt = m_time + settle;
}

void Match::Fire(const TapEvent& e) {
  if (m_state != MatchState::Playing) return;

  if (e.kind == TapEventKind::Won) {
    m_state = MatchState::Won;
  } else if (e.kind == TapEventKind::Lost && !m_offer) {
    m_loss = e.loss;
    m_offer = true;
  }
}

void Match::AnswerContinue(bool yes) {
  if (!m_offer) return;
  m_offer = false;
  if (!yes) {
    m_state = MatchState::Lost;
    return;
  }
  m_loss.reset();
  m_running = false;
  m_board = m_after;  // where the fatal plan left it, then back to the position before that tap
  RestoreRecordedGame(m_board, m_snapshot);
  m_boardJustSet = true;
}

void Match::Play(const std::vector<int>& taps) {
  const int frameTaps = TAP_FRAMES;
  auto settleOffer = [&] {
    if (m_offer && m_options.onLoss != OnLossChoice::Leave) AnswerContinue(m_options.onLoss == OnLossChoice::Continue);
  };
  auto over = [&] {
    return m_state == MatchState::Won || m_state == MatchState::Lost ||
           (m_offer && m_options.onLoss == OnLossChoice::Leave);
  };
  // The scene's first frame runs before anyone taps.
  if (m_frames == 0) Frame();
  std::size_t next = 0;
  double readySince = -1;
  const double giveUp = 60.0;
  double lastProgress = m_time;
  while (next < taps.size() && !over()) {
    settleOffer();
    if (over()) break;
    if (Ready()) {
      if (readySince < 0) readySince = m_time;
      if (m_time - readySince + 1e-6 >= m_options.tapGap) {
        // The touch goes in over the next frames; the board takes it in the last.
        for (int f = 0; f + 1 < frameTaps; ++f) Frame();
        if (Ready()) Tap(taps[next]);
        ++next;
        readySince = -1;
        lastProgress = m_time;
      }
    } else {
      readySince = -1;
    }
    Frame();
    if (m_time - lastProgress > giveUp) break;
  }
  const double end = m_time + m_options.after;
  while (m_time + m_options.frameTime * 0.5 < end) {
    settleOffer();
    Frame();
  }
}

}  // namespace rules
