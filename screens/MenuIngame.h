#pragma once
// The in-game HUD and the few panels the board needs: counters for hints, battery charges, stars
// and the clock, the charger button, the offer to continue after a loss, the result line.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"
#include "rules/Outcome.h"

namespace game {

class Game;

class MenuIngame : public eng::Behaviour {
public:
    bool m_gamePaused = false;
    bool m_continueOpen = false;
    std::string m_resultText;

    void Awake() override;
    void Update() override;

    void ShowVideoContinue(rules::ScoreBoard_Enemy enemy);
    void ShowScoreboardLost(int charge, rules::ScoreBoard_Enemy enemy);
    void ShowScoreboardWon(int starsCollected);
    void HideHUD();
    void UpdateTimerDisplay(int timeLeft, int totalTime);
    void UpdateChargerDisplay();
    void ShowVideoCharge();
    void ShowLoadError(const std::string& message);
    // The two answers of the continue offer (the buttons call these).
    void OnClickContinueYes();
    void OnClickContinueNo();

    static std::string ContinueText(rules::ScoreBoard_Enemy enemy);

    // ---- hint button: stand-ins the hint player calls until the full in-game menu lands ----
    void DisableHintsBtn();
    void AnimateHintsButton(const std::string& strAnim);
    void DestroyHintsBtn();
    void UpdateHintsDisplay(int hintsLeft);
    void ShowVideoHint();
    void RestartGame();

private:
    eng::Object* MakePanel(eng::Object* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos,
                           const std::string& sprite);
    eng::UiText* MakeText(eng::Object* parent, const std::string& name, const std::string& text, float size,
                          eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 sizeDelta, eng::Vec2 pos);
    eng::UiButton* MakeButton(eng::Object* parent, const std::string& name, const std::string& label, const std::string& sprite,
                              eng::Vec2 pos, eng::Vec2 size, std::function<void()> action);
    void RefreshCounters();
    eng::Object* m_hud = nullptr;
    eng::UiText* m_txtHints = nullptr;
    eng::UiText* m_txtCharges = nullptr;
    eng::UiText* m_txtStars = nullptr;
    eng::UiText* m_txtTimer = nullptr;
    eng::Object* m_timerGroup = nullptr;
    eng::Object* m_chargerBtn = nullptr;
    eng::Object* m_continuePanel = nullptr;
    eng::UiText* m_txtContinue = nullptr;
    eng::Object* m_resultPanel = nullptr;
    eng::UiText* m_txtResult = nullptr;
    eng::UiText* m_txtResultSub = nullptr;
    eng::UiText* m_txtError = nullptr;
    eng::UiText* m_txtToast = nullptr;
    float m_toastLeft = 0;
    bool m_buttonsBlocked = false;
};

}  // namespace game
