#pragma once
// The screen layer of the "game" scene, drawn over the board.
//
// Sections:
//   [state]      constants and the screen's state
//   [board]      what the board and its elements call: counters, the clock, the hint button, the
//                offers, the scoreboards, leaving the level
//   [buttons]    what the panels' buttons call
//   [views]      the scene objects of the screen (built in MenuIngameViews.cpp)
//
// The HUD shows the stars taken, the hints and battery charges owned, the clock of a timed
// objective and the pause button. Over it come the pause panel, the three rewarded-video offers
// (continue after a loss, a free hint, a free battery charge), the won and lost scoreboards with
// the objective tabs and the crediting of a win (MenuIngameScoreboard.cpp), and the rate prompt.
// Every way out of the level closes the curtain and loads the next scene a second later.
#include <memory>
#include <string>

#include "board/BoardEvents.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"
#include "rules/Outcome.h"

namespace game {

class AudioManagerIngame;
class GameProgress;
class RewardedVideoOffer;
class UiParticles;
namespace widgets {
struct Route;
}

class MenuIngame : public eng::Behaviour, public BoardEvents {
public:
    using ScoreBoard_Enemy = rules::ScoreBoard_Enemy;

    // ---- [state] ------------------------------------------------------------------------------
    static constexpr float INVOKE_BUTTON_DELAY = 0.25f;  // a click's action waits this long; the wobble lasts as long
    static constexpr float RAYCASTER_DELAY = 0.6f;       // input stays blocked this long after a click
    static constexpr float PROGRESS_BAR_SPEED = 0.05f;   // one step of an objective bar, every 0.02 s
    static constexpr float PROGRESS_BAR_STEP_TIME = 0.02f;
    static constexpr float SCENE_CHANGE_DELAY = 1.f;  // the curtain closes before the next scene loads
    static constexpr float WON_SCOREBOARD_DELAY = 2.f;
    static constexpr float TUTORIAL_NEXT_DELAY = 2.f;
    static constexpr float OBJECTIVE_UNLOCK_DELAY = 0.5f;
    static constexpr float RATE_PROMPT_DELAY = 0.5f;
    static constexpr float VIDEO_OFFER_CLOSE_DELAY = 0.5f;
    static constexpr const char* OBJECT_NAME = "MenuIngame";

    bool BoardPaused() const override { return m_gamePaused; }
    bool m_gamePaused = false;       // the pause panel is up: the board takes no taps and the clock stops
    bool m_scoreBoardShown = false;  // a scoreboard (won or lost) has been asked for
    int m_starsCollected = 0;        // stars of the play just won
    int m_currentMode = 0;           // the objective just played
    bool m_triggeredByAds = false;   // a video was started: the next application pause is its own

    MenuIngame();
    ~MenuIngame() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // ---- [board] ------------------------------------------------------------------------------
    // Lights HUD star 1, 2 or 3; other counts do nothing.
    void UpdateStarsHUD(int starsCollected);
    void UpdateHintsDisplay(int hintsLeft) override;  // a negative count shows as 0
    // Writes the count; a non-zero count makes the charger button available.
    void UpdateChargerDisplay(int chargerLeft);
    void UpdateChargerDisplay() override;  // the stored count
    // Adds to the stored "battery_charger" and shows it.
    void UpdateTotalChargerBy(int voltsToAdd);
    void UpdateTimerDisplay(int timeLeft, int totalTime) override;
    // The hint button: unavailable, an animation trigger ("prompt", "idle"), or gone. Nothing
    // happens once it is gone.
    void DisableHintsBtn() override;
    void AnimateHintsButton(const std::string& strAnim) override;
    void DestroyHintsBtn() override;
    // The three rewarded-video offers.
    void ShowVideoHint() override;
    void ShowVideoCharge() override;
    void ShowVideoContinue(ScoreBoard_Enemy enemy) override;
    // The lost scoreboard, for the charge that died (1 red, 2 blue, -1 the clock) and the cause.
    void ShowScoreboardLost(int charge, ScoreBoard_Enemy enemy) override;
    // The win sequence: 2 s later the won scoreboard, the crediting and the reward animation.
    void ShowScoreboardWon(int starsCollected) override;
    // A won tutorial level: after 2 s, on to the next level as the next button does.
    void OnClickNextLeveDelayed() override;
    void HideHUD() override;
    // Reloads the same level behind the closing curtain.
    void RestartGame() override;
    // Nothing of the board could be built: the card says why and offers the way back.
    void ShowLoadError(const std::string& message) override;

    // ---- [buttons] ----------------------------------------------------------------------------
    void OnPauseClick();
    void OnResumeClick();
    void OnReplayClick();
    void OnMenuClick();
    void OnAudioClick();
    void OnMusicClick();
    void OnClickVideoChargeYes();
    void OnClickVideoChargeNo();
    void OnClickVideoHintYes();
    void OnClickVideoHintNo();
    void OnClickVideoContinueYes();
    void OnClickVideoContinueNo();
    void OnClickObjectiveGeneral();
    void OnClickObjectiveColored();
    void OnClickObjectiveTimer();
    void OnClickScoreboardPlay();
    void OnClickScoreboardReplay();
    void OnScoreboardMenuClick();
    void OnClickNextLevel();
    void OnClickRateYes();
    void OnClickRateNo();
    // Straight to the menu: the title, the music fading, the curtain, the "menu" scene.
    void InvokeOnMenuClick();
    // The platform's back key, the first of: close an offer, leave a scoreboard, toggle the pause.
    void HandleBackKey();

    // The continue offer answered without its video (the simulation and the level tools): yes
    // takes the board back to before the fatal tap, no ends the match.
    void OnClickContinueYes();
    void OnClickContinueNo();
    // The cause line of the continue offer.
    static std::string ContinueText(ScoreBoard_Enemy enemy);

    // What is on screen, for tools and tests.
    bool HintOfferOpen() const;
    bool ChargeOfferOpen() const;
    bool ContinueOfferOpen() const;
    bool PausePanelShown() const;
    bool ScoreboardPanelShown() const;
    // The screen's object at a path below it ("scoreboard/panel/heading"), or null.
    eng::Object* View(const std::string& path) const;

private:
    enum class Offer { Hint, Charge, Continue };
    struct OfferView {
        eng::Object* root = nullptr;
        eng::Object* dim = nullptr;
        eng::Object* panel = nullptr;
        eng::UiText* title = nullptr;
        eng::UiText* text = nullptr;  // the description, or the continue offer's cause
        eng::UiText* message = nullptr;
        eng::UiText* free = nullptr;
        eng::UiImage* picture = nullptr;
    };

    // ---- [views] (MenuIngameViews.cpp) ----------------------------------------------------------
    void BuildViews();
    void BuildHud();
    void BuildPausePanel();
    void BuildOffer(Offer which, OfferView& view);
    void BuildScoreboard();
    void BuildObjectivePanel(int objective);
    void BuildRatePanel();
    void BuildCurtain();
    void BuildLoadError();

    // ---- common ----------------------------------------------------------------------------------
    AudioManagerIngame* Audio() const;
    void PlayClick();
    // The click cue (unless told not to), input blocked for 0.6 s, the button's wobble.
    void ClickCommonAction(eng::Object* btn, bool clickCue = true);
    eng::Task Wobble(eng::Object* btn);
    void BlockInput();
    void ShowModal(eng::Object* dim, eng::Object* panel);
    void HideModal(eng::Object* dim, eng::Object* panel);
    // The music fades, the curtain cue, the curtain closes, and the scene loads a second later.
    void LeaveTo(const std::string& scene, bool showTitle);
    void SetRedLine(eng::Object* button, bool off);

    // ---- pause -------------------------------------------------------------------------------------
    void Pause();
    void Resume();

    // ---- offers --------------------------------------------------------------------------------------
    OfferView& ViewOf(Offer which);
    RewardedVideoOffer& OfferOf(Offer which);
    void OpenStockOffer(Offer which);
    void OnClickVideoYes(Offer which);
    void StockOfferGranted(Offer which);
    void StockOfferDeclined(Offer which);
    void ContinueGranted();
    void ContinueDeclined();
    void RefreshOfferMessage(Offer which);

    // ---- scoreboard (MenuIngameScoreboard.cpp) ------------------------------------------------------
    eng::Task WinSequence();
    eng::Task ObjectiveUnlockSequence();
    eng::Task RewardAnimation(int best, int stars, int objective);
    void StarFlyIn(int marker);
    void FillObjectivePanel(int objective, int best);
    void ShowRewardMarks(int objective, int first, int count);
    void SelectObjectiveTab(int objective);
    void OnClickObjective(int objective);
    void SetObjectiveButtonAvailable(int objective, bool available, bool unlockMark);
    void ShowEndPanel();
    void WriteAchievementHeaders(bool stars, bool trophies);
    void PlayLevel();
    void CheckRatePromptAtStart();
    void CheckRatePromptOnWin();
    void RemoveRatePanel();

    // ---- HUD -----------------------------------------------------------------------------------------
    void ShowHudStars(int count);

    GameProgress* m_gameProgressScript = nullptr;
    eng::UiCanvas* m_canvas = nullptr;

    // HUD
    eng::Object* m_hud = nullptr;
    eng::Object* m_hudBar = nullptr;
    eng::Object* m_pauseBtn = nullptr;
    eng::Object* m_starsGroup = nullptr;
    eng::Object* m_hudStars[3] = {};
    eng::Object* m_hintsGroup = nullptr;
    eng::Object* m_hintsBtn = nullptr;
    eng::UiText* m_txtHints = nullptr;
    eng::Object* m_timer = nullptr;
    eng::UiText* m_txtTimer = nullptr;
    eng::UiImage* m_timerRing = nullptr;
    eng::Object* m_chargerBtn = nullptr;
    eng::UiText* m_txtCharger = nullptr;
    int m_hudStarsShown = 0;
    bool m_chargerWasPressed = false;

    // pause
    eng::Object* m_blackScreen = nullptr;
    eng::Object* m_pausePanel = nullptr;
    eng::Object* m_resumeBtn = nullptr;
    eng::Object* m_soundBtn = nullptr;
    eng::Object* m_musicBtn = nullptr;

    // offers
    OfferView m_hintView, m_chargeView, m_continueView;
    std::unique_ptr<RewardedVideoOffer> m_hintOffer, m_chargeOffer, m_continueOffer;

    // scoreboard
    eng::Object* m_scoreboard = nullptr;
    eng::Object* m_scoreDim = nullptr;
    eng::Object* m_endPanel = nullptr;
    eng::Object* m_glint = nullptr;
    eng::UiText* m_txtHeading = nullptr;
    eng::Object* m_tabBackground = nullptr;
    eng::Object* m_tabHighlight = nullptr;
    eng::Object* m_objectiveBtn[3] = {};
    eng::Object* m_objectivePanel[3] = {};
    eng::Object* m_lostPicture = nullptr;
    eng::UiText* m_txtGameLost = nullptr;
    eng::Object* m_playBtn = nullptr;
    eng::Object* m_replayBtn = nullptr;
    eng::Object* m_nextBtn = nullptr;
    eng::Object* m_menuBtn = nullptr;
    eng::Object* m_achievements = nullptr;
    eng::Object* m_achievementsPanel = nullptr;
    eng::UiText* m_txtStarsHeader = nullptr;
    eng::UiText* m_txtTrophiesHeader = nullptr;
    UiParticles* m_starEffect = nullptr;
    UiParticles* m_confetti = nullptr;
    eng::Object* m_starsCoins[3] = {};
    std::shared_ptr<widgets::Route> m_starsCoinsRoute[3];
    eng::Object* m_trophyAnim = nullptr;
    std::shared_ptr<widgets::Route> m_trophyRoute;

    // rate prompt
    eng::Object* m_rateRoot = nullptr;
    eng::Object* m_rateDim = nullptr;
    eng::Object* m_ratePanel = nullptr;
    eng::UiText* m_txtRateHeader = nullptr;
    eng::UiText* m_txtRateDesc = nullptr;
    eng::Object* m_rateNoNetwork = nullptr;

    // leaving
    eng::Object* m_curtain = nullptr;
    eng::Object* m_title = nullptr;
    eng::Object* m_errorPanel = nullptr;
    eng::UiText* m_txtError = nullptr;
};

}  // namespace game
