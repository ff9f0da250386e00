// The hint player's side of the board: the hint button, launching hints, the expected-battery gate,
// the replay prompt and the editor's play-through.
#include "board/Battery.h"
#include "board/BoardEvents.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "audio/AudioManagerIngame.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "guidance/Hints.h"
#include "progress/GameProgress.h"

namespace game {

Hints* Game::FindHints() {
    Hints* hints = Hints::Find();
    if (!hints) hints = eng::World::Get().CreateObject(Hints::OBJECT_NAME)->AddComponent<Hints>();
    hints->m_gameScript = this;
    if (!hints->m_hintsSet)
        if (LevelLoader* loader = LevelLoader::GetInstance())
            hints->SetHints(loader->level().gridType.value_or(m_gridType), loader->level().hints);
    return hints;
}

void Game::SetHints(int gridType, const std::vector<int>& listHints) { FindHints()->SetHints(gridType, listHints); }

void Game::OnHintsBtnClick() {
    if ((m_events && m_events->BoardPaused()) || m_hintsMode) return;
    // A level without a recorded solution has nothing to show: no hint is spent on it.
    if (!HintSteps::HasSteps(FindHints()->ListHints())) {
        eng::Log(eng::LogLevel::Debug, "hint button: the level has no recorded solution");
        return;
    }
    int hintsLeft = m_gameProgressScript ? m_gameProgressScript->GetHintsLeft() : 0;
    if (hintsLeft <= 0) {
        if (m_events) m_events->ShowVideoHint();
        return;
    }
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBtnClick();
    if (CurrentLevel() > 0) --hintsLeft;
    m_gameProgressScript->SetHintsLeft(hintsLeft);
    m_gameProgressScript->Save();
    if (m_events) m_events->UpdateHintsDisplay(hintsLeft);
    if (!m_batteryClicked) {
        LaunchHints();
        return;
    }
    // The solution starts from the level's first position: the level restarts and launches the
    // hints as it starts.
    GameProgress::m_startWithHints = true;
    if (m_events) m_events->RestartGame();
    else RestartGame();
}

void Game::LaunchHints() {
    if (m_events) {
        m_events->DisableHintsBtn();
        m_events->AnimateHintsButton("idle");
    }
    m_hintsMode = true;
    if (!m_hintsScript) m_hintsScript = FindHints();
    m_hintsScript->StartHintMode();
}

bool Game::HintAcceptsTap(Battery* battery) {
    if (!m_hintsMode) return true;
    if (!m_hintsScript) m_hintsScript = FindHints();
    if (!m_hintsScript->CheckTapExpectedBattery(battery ? battery->object() : nullptr)) return false;
    if (CurrentLevel() <= 0) ++m_batteryTapCount;
    m_hintsScript->MoveHintsCharToNextPosition();
    return true;
}

void Game::CheckReplayCountForHintsPrompt() {
    if (CurrentLevel() <= 0) {
        if (m_events) m_events->DestroyHintsBtn();
        return;
    }
    if (!m_gameProgressScript) return;
    if (CountStartForHintsPrompt(*m_gameProgressScript, m_strLevelToPlay, CurrentLocation()) && m_events)
        m_events->AnimateHintsButton("prompt");
}

eng::Task Game::SimulateHints() {
    co_await eng::Wait(2.5f);
    OnHintsBtnClick();
    while (m_gameState == GameState::PLAYING) {
        co_await eng::Wait(1.f);
        if (m_gameState != GameState::PLAYING) break;
        if (m_hintsScript && m_hintsScript->m_currentBatteryGO) OnClickBattery(m_hintsScript->m_currentBatteryGO->object());
    }
}

}  // namespace game
