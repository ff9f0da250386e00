// The hint player's side of the board: the hint button, launching hints, the expected-battery gate,
// the replay prompt and the editor's play-through.
#include "guidance/HintsOnBoard.h"
#include "board/Battery.h"
#include "board/EditorLink.h"

#include "audio/AudioManagerIngame.h"
#include "board/BoardEvents.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "guidance/Hints.h"
#include "progress/GameProgress.h"

namespace game {

HintsOnBoard& HintsOnBoard::Of(Game& game) { return *game.Family<HintsOnBoard>(); }

void HintsOnBoard::Register() {
    RegisterFamily({"hints",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<HintsOnBoard>(g); },
                    {rules::RecordKeyword::HINTS}});
}

void HintsOnBoard::Build(const rules::LevelRecord& record) {
    (void)record;
    // The loader's level holds the solution; the hint player takes it from there.
    if (LevelLoader* loader = LevelLoader::GetInstance())
        FindHints()->SetHints(loader->level().gridType.value_or(1), loader->level().hints);
}

void HintsOnBoard::Start() {
    if (GameProgress::m_startWithHints) {
        GameProgress::m_startWithHints = false;
        LaunchHints();
    }
    if (m_game.m_setup.editorPresent) {
        // From the level editor: no replay prompt; "Simulate" plays the stored hint by itself.
        if (EditorLink::Current && EditorLink::Current->Simulating()) m_game.StartCoroutine(SimulateHints());
        return;
    }
    CheckReplayCountForHintsPrompt();
}

Hints* HintsOnBoard::FindHints() {
    Hints* hints = Hints::Find();
    if (!hints) hints = eng::World::Get().CreateObject(Hints::OBJECT_NAME)->AddComponent<Hints>();
    hints->m_gameScript = &m_game;
    if (!hints->m_hintsSet)
        if (LevelLoader* loader = LevelLoader::GetInstance())
            hints->SetHints(loader->level().gridType.value_or(m_game.m_gridType), loader->level().hints);
    return hints;
}

void HintsOnBoard::OnHintsBtnClick() {
    if ((m_game.m_events && m_game.m_events->BoardPaused()) || m_game.m_hintsMode) return;
    // A level without a recorded solution has nothing to show: no hint is spent on it.
    if (!HintSteps::HasSteps(FindHints()->ListHints())) {
        eng::Log(eng::LogLevel::Debug, "hint button: the level has no recorded solution");
        return;
    }
    int hintsLeft = m_game.m_gameProgressScript ? m_game.m_gameProgressScript->GetHintsLeft() : 0;
    if (hintsLeft <= 0) {
        if (m_game.m_events) m_game.m_events->ShowVideoHint();
        return;
    }
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBtnClick();
    if (Game::CurrentLevel() > 0) --hintsLeft;
    m_game.m_gameProgressScript->SetHintsLeft(hintsLeft);
    m_game.m_gameProgressScript->Save();
    if (m_game.m_events) m_game.m_events->UpdateHintsDisplay(hintsLeft);
    if (!m_game.m_batteryClicked) {
        LaunchHints();
        return;
    }
    // The solution starts from the level's first position: the level restarts and launches the
    // hints as it starts.
    GameProgress::m_startWithHints = true;
    if (m_game.m_events) m_game.m_events->RestartGame();
    else m_game.RestartGame();
}

void HintsOnBoard::LaunchHints() {
    if (m_game.m_events) {
        m_game.m_events->DisableHintsBtn();
        m_game.m_events->AnimateHintsButton("idle");
    }
    m_game.m_hintsMode = true;
    if (!m_hintsScript) m_hintsScript = FindHints();
    m_hintsScript->StartHintMode();
}

bool HintsOnBoard::HintAcceptsTap(Battery* battery) {
    if (!m_game.m_hintsMode) return true;
    if (!m_hintsScript) m_hintsScript = FindHints();
    if (!m_hintsScript->CheckTapExpectedBattery(battery ? battery->object() : nullptr)) return false;
    if (Game::CurrentLevel() <= 0) ++m_game.m_batteryTapCount;
    m_hintsScript->MoveHintsCharToNextPosition();
    return true;
}

void HintsOnBoard::CheckReplayCountForHintsPrompt() {
    if (Game::CurrentLevel() <= 0) {
        if (m_game.m_events) m_game.m_events->DestroyHintsBtn();
        return;
    }
    if (!m_game.m_gameProgressScript) return;
    if (CountStartForHintsPrompt(*m_game.m_gameProgressScript, Game::m_strLevelToPlay, Game::CurrentLocation()) &&
        m_game.m_events)
        m_game.m_events->AnimateHintsButton("prompt");
}

eng::Task HintsOnBoard::SimulateHints() {
    co_await eng::Wait(2.5f);
    // The editor's check of a level's hint spends nothing from the player's hint stock.
    if (m_game.m_setup.editorPresent) {
        if (HintSteps::HasSteps(FindHints()->ListHints())) LaunchHints();
    } else {
        OnHintsBtnClick();
    }
    while (m_game.m_gameState == Game::GameState::PLAYING) {
        co_await eng::Wait(1.f);
        if (m_game.m_gameState != Game::GameState::PLAYING) break;
        if (m_hintsScript && m_hintsScript->m_currentBatteryGO)
            m_game.OnClickBattery(m_hintsScript->m_currentBatteryGO->object());
    }
}

}  // namespace game
