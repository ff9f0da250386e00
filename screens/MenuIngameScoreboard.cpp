// The end of a level on the in-game screen. Index:
//   [lost]     the lost scoreboard
//   [won]      the win sequence: objective panels, crediting, the objective unlock, the tabs
//   [reward]   the reward animation, star fly-ins and the trophy
//   [leave]    play, replay, next
//   [rate]     the rate prompt
#include <algorithm>
#include <cmath>

#include "art/MenuIngameArt.h"
#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/services/ExternalUrl.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideoSettings.h"
#include "progress/Unlocks.h"
#include "screens/IngameWidgets.h"
#include "screens/MenuIngame.h"
#include "screens/MenuIngameRules.h"
#include "screens/MenuIngameTexts.h"
#include "screens/UiParticles.h"

namespace game {

namespace {

// Separates ordinary levels from the tutorial ones, whose numbers lie outside 1..MAX_LEVELS and
// which get no heading and no won scoreboard.
bool IsNumberedLevel(int level) { return level >= 1 && level <= GameProgress::MAX_LEVELS; }

eng::Vec2 CentreOf(const eng::Object* o) {
    const eng::UiRect r = eng::Ui::WorldRectOf(o);
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Moves a button sideways only; its height stays as it was built.
void Place(eng::Object* button, float x) { button->GetComponent<eng::RectTransform>()->anchoredPosition.x = x; }

}  // namespace

bool MenuIngame::ScoreboardPanelShown() const { return widgets::Shown(m_endPanel); }

void MenuIngame::ShowEndPanel() { ShowModal(m_scoreDim, m_endPanel); }

void MenuIngame::WriteAchievementHeaders(bool stars, bool trophies) {
    // Without a progress object both totals read 0. A flag left false keeps the old text, which
    // lets a star landing leave the trophy count alone.
    GameProgress* gp = m_gameProgressScript;
    if (stars) m_txtStarsHeader->text = std::to_string(gp ? gp->GetTotalStarsCollected() : 0);
    if (trophies) m_txtTrophiesHeader->text = std::to_string(gp ? gp->GetTotalTrophiesCollected() : 0);
}

// ---- [lost] ----------------------------------------------------------------------------------------------

void MenuIngame::ShowScoreboardLost(int charge, ScoreBoard_Enemy enemy) {
    m_scoreBoardShown = true;
    m_currentMode = Game::CurrentObjective();
    const int level = Game::CurrentLevel();
    m_txtHeading->object()->SetActive(IsNumberedLevel(level));
    if (IsNumberedLevel(level)) m_txtHeading->text = menuingame::ScoreboardHeading(level);
    // Running out of time is the one loss that plays no cage cue here.
    if (enemy != ScoreBoard_Enemy::TIMER)
        if (AudioManagerIngame* audio = Audio()) audio->PlayCageOpen();

    // Won and lost share one panel, so each path must set every part the other one changes. Here
    // the tabs, objective panels, next, play and glint go off; WinSequence turns off the menu
    // button, the loss picture and the loss text.
    for (eng::Object* b : m_objectiveBtn) b->SetActive(false);
    for (eng::Object* p : m_objectivePanel) p->SetActive(false);
    m_nextBtn->SetActive(false);
    m_playBtn->SetActive(false);
    m_tabBackground->SetActive(false);
    m_tabHighlight->SetActive(false);
    m_glint->SetActive(false);
    m_txtGameLost->object()->SetActive(true);
    m_menuBtn->SetActive(true);
    m_replayBtn->SetActive(true);
    // The two slots are x = -215 and 215. Replay stands on the right after a loss and on the left
    // after a win, hence the placing on both paths.
    Place(m_menuBtn, -215);
    Place(m_replayBtn, 215);
    ShowEndPanel();
    widgets::In(m_achievements);

    GameProgress* gp = m_gameProgressScript;
    const std::string folder = menuingame::LanguageFolder(gp ? gp->GetLanguage() : 0);
    // Only the time-up picture depends on the folder, so for a charge's picture the English retry
    // below yields the same path again.
    std::string picture = menuingame::LossPicture(charge, enemy, folder);
    // A language without its own lettered picture shows the English one.
    if (!picture.empty() && !eng::Resources::HasSprite(picture))
        picture = menuingame::LossPicture(charge, enemy, "English");
    m_lostPicture->GetComponent<eng::UiImage>()->SetSprite(picture);
    // An empty path means the table has no picture for this loss, and the image object is then
    // hidden.
    m_lostPicture->SetActive(!picture.empty());
}

// ---- [won] -----------------------------------------------------------------------------------------------

void MenuIngame::ShowScoreboardWon(int starsCollected) {
    // Tutorial levels have no scoreboard: they go on to the next level by themselves.
    if (!IsNumberedLevel(Game::CurrentLevel())) {
        OnClickNextLeveDelayed();
        return;
    }
    m_scoreBoardShown = true;
    // Kept in members because the coroutine reads them two seconds later. m_currentMode also has
    // to remember the objective played after a tab click has changed
    // GameProgress::m_currentObjective.
    m_starsCollected = starsCollected;
    m_currentMode = Game::CurrentObjective();
    StartCoroutine(WinSequence());
}

void MenuIngame::FillObjectivePanel(int objective, int best) {
    // Objectives count from 1 and the arrays from 0, so a caller must pass 1 to 3.
    eng::Object* p = m_objectivePanel[objective - 1];
    p->Find("progress_bar/filler")->GetComponent<eng::UiImage>()->fillAmount =
        menuingame::ObjectiveBarFill(static_cast<float>(best));
    // All six marks go dark first, since ShowRewardMarks only ever turns marks on.
    for (const char* mark : menuingame::kRewardMarkPaths) p->Find(mark)->SetActive(false);
    ShowRewardMarks(objective, 0, menuingame::RewardMarksShown(best));
}

void MenuIngame::ShowRewardMarks(int objective, int first, int count) {
    eng::Object* p = m_objectivePanel[objective - 1];
    for (int i = first; i < first + count && i < menuingame::REWARD_MARKS; ++i)
        p->Find(menuingame::kRewardMarkPaths[i])->SetActive(true);
}

void MenuIngame::SetObjectiveButtonAvailable(int objective, bool available, bool unlockMark) {
    eng::Object* b = m_objectiveBtn[objective - 1];
    b->GetComponent<eng::UiButton>()->interactable = available;
    b->Find("unlock")->SetActive(unlockMark);
}

eng::Task MenuIngame::WinSequence() {
    co_await eng::Wait(WON_SCOREBOARD_DELAY);
    m_confetti->Clear();
    m_confetti->Play();
    const int level = Game::CurrentLevel();
    m_txtHeading->object()->SetActive(true);
    m_txtHeading->text = menuingame::ScoreboardHeading(level);
    // Clamped because it becomes an array index in the calls below.
    const int objective = std::clamp(m_currentMode, 1, 3);
    GameProgress* gp = m_gameProgressScript;
    // Read before CreditWin, so that the reward animation can start from the earlier result. With
    // no progress object it is 0 and the animation runs from an empty bar.
    const int best = gp ? gp->GetLevelProgressObjective(level, objective) : 0;
    const int stars = m_starsCollected;

    m_menuBtn->SetActive(false);
    m_lostPicture->SetActive(false);
    m_txtGameLost->object()->SetActive(false);
    m_tabBackground->SetActive(true);
    m_tabHighlight->SetActive(true);
    for (eng::Object* b : m_objectiveBtn) b->SetActive(true);
    m_nextBtn->SetActive(true);
    // Play and replay share the left slot; SelectObjectiveTab, called further down, shows exactly
    // one of them.
    Place(m_nextBtn, 215);
    Place(m_playBtn, -215);
    Place(m_replayBtn, -215);
    m_glint->SetActive(true);
    // The panels show the bests as they stood before this win.
    for (int k = 1; k <= 3; ++k) FillObjectivePanel(k, gp ? gp->GetLevelProgressObjective(level, k) : 0);

    // Only an improvement is credited: a best of 2 followed by another 2-star win changes nothing,
    // and RewardAnimation stops early on the same comparison.
    if (gp && stars > best) unlocks::CreditWin(*gp, level, objective, stars);

    ShowEndPanel();
    widgets::In(m_achievements);

    SetObjectiveButtonAvailable(1, true, false);
    if (GameProgress::m_justUnlockedObjectives) {
        // Cleared as soon as it is seen, so the unlock sequence does not play again on the next
        // win.
        GameProgress::m_justUnlockedObjectives = false;
        // Both tabs start locked, without the unlock mark, and ObjectiveUnlockSequence opens them
        // one after the other.
        SetObjectiveButtonAvailable(2, false, false);
        SetObjectiveButtonAvailable(3, false, false);
        StartCoroutine(ObjectiveUnlockSequence());
    } else {
        SetObjectiveButtonAvailable(2, true, false);
        SetObjectiveButtonAvailable(3, true, false);
    }
    SelectObjectiveTab(objective);
    StartCoroutine(RewardAnimation(best, stars, objective));
}

// Opens objective 2 after 0.5 s and objective 3 after 1 s, each with a click cue. The wobble is
// started rather than awaited, so it does not delay the next unlock.
eng::Task MenuIngame::ObjectiveUnlockSequence() {
    for (int objective = 2; objective <= 3; ++objective) {
        co_await eng::Wait(OBJECTIVE_UNLOCK_DELAY);
        SetObjectiveButtonAvailable(objective, true, true);
        PlayClick();
        StartCoroutine(Wobble(m_objectiveBtn[objective - 1]));
    }
}

void MenuIngame::SelectObjectiveTab(int objective) {
    for (eng::Object* p : m_objectivePanel) p->SetActive(false);
    m_objectivePanel[objective - 1]->SetActive(true);
    // PlayLevel reads this value, so the tab on show decides which objective the play or replay
    // button starts.
    GameProgress::m_currentObjective = objective;
    m_tabHighlight->GetComponent<eng::RectTransform>()->anchoredPosition.x =
        m_objectiveBtn[objective - 1]->GetComponent<eng::RectTransform>()->anchoredPosition.x;
    // The tab just played offers replay, another tab offers play. After a win on objective 1,
    // choosing tab 3 hides replay and shows play.
    const bool same = objective == m_currentMode;
    m_replayBtn->SetActive(same);
    m_playBtn->SetActive(!same);
}

void MenuIngame::OnClickObjective(int objective) {
    PlayClick();
    SelectObjectiveTab(objective);
}

void MenuIngame::OnClickObjectiveGeneral() { OnClickObjective(1); }
void MenuIngame::OnClickObjectiveColored() { OnClickObjective(2); }
void MenuIngame::OnClickObjectiveTimer() { OnClickObjective(3); }

// ---- [reward] --------------------------------------------------------------------------------------------

eng::Task MenuIngame::RewardAnimation(int best, int stars, int objective) {
    m_objectivePanel[objective - 1]->SetActive(true);
    co_await eng::Wait(RATE_PROMPT_DELAY);
    // Placed before the early return, so a win that does not beat the best can still bring up the
    // rate prompt.
    CheckRatePromptOnWin();
    if (best >= stars) co_return;
    eng::UiImage* bar = m_objectivePanel[objective - 1]->Find("progress_bar/filler")->GetComponent<eng::UiImage>();
    // The number of stars already filled in; it climbs by one per round until it reaches the new
    // result.
    int marker = best;
    // A whole-number count multiplied by the step size, so rounding errors do not pile up as they
    // would in a running float sum.
    int steps = 0;  // of PROGRESS_BAR_SPEED each
    while (marker < stars) {
        co_await eng::Wait(PROGRESS_BAR_STEP_TIME);
        ++steps;
        const float delta = static_cast<float>(steps) * PROGRESS_BAR_SPEED;
        bar->fillAmount = menuingame::ObjectiveBarFill(static_cast<float>(marker) + delta);
        // Step 20 gives a delta of about 1, which does not pass; step 21 gives 1.05 and does. One
        // star therefore takes 21 waits of 0.02 s, at least 0.42 s. The next star's first step
        // shows the same fill again, so the bar does not jump back.
        if (delta > 1.f + 1e-4f) {
            steps = 0;
            ++marker;
            // marker has already moved on and now names the star just earned. With a best of 1 and
            // a win of 3, this runs for stars 2 and 3, lighting marks 1 to 2 and then 3 to 5.
            ShowRewardMarks(objective, menuingame::FirstRewardMarkOf(marker), menuingame::RewardMarksOf(marker));
            StarFlyIn(marker);
        }
    }
    // Lets the particles of the last star run on a little before they stop.
    co_await eng::Wait(0.6f);
    m_starEffect->Stop();
}

void MenuIngame::StarFlyIn(int marker) {
    if (marker < 1 || marker > 3) return;
    // Clearing before playing restarts the burst for every star, even if the previous one is still
    // running.
    m_starEffect->Clear();
    m_starEffect->Play();
    const int objective = std::clamp(m_currentMode, 1, 3);
    eng::Object* flyer = m_starsCoins[marker - 1];
    flyer->GetComponent<eng::UiImage>()->SetSprite(objective == 1 ? "UI/Icon/Star" : art::ingame::kStarRedBlue);
    // From the mark just lit to the star of the totals (the panel may be narrowed on tall screens).
    eng::Object* panel = m_objectivePanel[objective - 1];
    // Index of the star's final mark: 0 for star 1, 1 + 2 - 1 = 2 for star 2, and 3 + 3 - 1 = 5
    // for star 3.
    const int lastMark = menuingame::FirstRewardMarkOf(marker) + menuingame::RewardMarksOf(marker) - 1;
    m_starsCoinsRoute[marker - 1]->from = CentreOf(panel->Find(menuingame::kRewardMarkPaths[lastMark]));
    const eng::Vec2 achievements = CentreOf(m_achievements);
    const float narrow = m_achievementsPanel->transform.scale.x;
    const eng::Vec2 starAt =
        m_achievementsPanel->Find("starIcon")->GetComponent<eng::RectTransform>()->anchoredPosition;
    // The icon's offset is unscaled, so its x takes the panel's horizontal scale: at 0.8, an
    // offset of 100 becomes 80. The y needs no correction.
    m_starsCoinsRoute[marker - 1]->to = achievements + eng::Vec2{starAt.x * narrow, starAt.y};
    flyer->SetActive(true);
    flyer->GetComponent<eng::Animator>()->SetTrigger("move");
    // Flights last 1 s but stars can follow after about 0.42 s, so several may be in the air. Each
    // star therefore has its own object, route and call name.
    Invoke("HideStarsCoins" + std::to_string(marker), 1.f, [flyer] { flyer->SetActive(false); });
    AudioManagerIngame* audio = Audio();
    if (audio) audio->PlayCoinReward();

    GameProgress* gp = m_gameProgressScript;
    // The trophy can only come with the third star, and the check runs after WinSequence has made
    // its CreditWin call.
    const bool trophy = marker == 3 && gp && unlocks::CheckAllObjectivesCompleted(*gp, Game::CurrentLevel());
    if (trophy) {
        if (audio) audio->PlayTrophyWin();
        const eng::Vec2 trophyAt =
            m_achievementsPanel->Find("trophyIcon")->GetComponent<eng::RectTransform>()->anchoredPosition;
        const eng::UiCanvas* cv = eng::Ui::CanvasOf(m_achievements);
        // The trophy starts from the middle of the canvas; 1080 by 1920 stands in when no canvas
        // is found.
        const eng::Vec2 size = cv ? cv->CanvasSize() : eng::Vec2{1080, 1920};
        m_trophyRoute->from = size * 0.5f;
        m_trophyRoute->to = achievements + eng::Vec2{trophyAt.x * narrow, trophyAt.y};
        m_trophyAnim->SetActive(true);
        m_trophyAnim->GetComponent<eng::Animator>()->SetTrigger("move");
        Invoke("HideTrophy", 2.f, [this] { m_trophyAnim->SetActive(false); });
    }
    // The totals change when the star lands, one second on. The trophy total is rewritten only if
    // this star brought a trophy.
    Invoke("WriteAchievements" + std::to_string(marker), 1.f,
           [this, trophy] { WriteAchievementHeaders(true, trophy); });
}

// ---- [leave] ---------------------------------------------------------------------------------------------

void MenuIngame::PlayLevel() {
    GameProgress* gp = m_gameProgressScript;
    const int levelPlaying = gp ? gp->GetLevelPlaying() : 0;
    // With no progress object or no level being played, no next match is set here, yet the "game"
    // scene is still loaded.
    if (levelPlaying > 0) {
        // The tab's objective, on the board that objective plays.
        const int objective = GameProgress::m_currentObjective;
        const std::string file = unlocks::LevelFileName(levelPlaying, objective);
        // The same board again keeps where it was read from (a level file given by path, say).
        const bool sameBoard = Game::Instance && LevelNameOf(Game::Instance->m_setup.level) == file;
        MatchSetup next = sameBoard ? Game::Instance->m_setup : MatchSetup::FromName(file);
        // A setup copied from the running board still carries the objective just played, so the
        // chosen one must overwrite it before SetNextMatch.
        next.objective = objective;
        Game::SetNextMatch(next);
    }
    LeaveTo("game", false);
}

void MenuIngame::OnClickScoreboardPlay() {
    ClickCommonAction(m_playBtn);
    // Play and replay end in the same call; what differs is the objective the selected tab has
    // stored.
    Invoke("InvokeOnClickScoreboardPlay", INVOKE_BUTTON_DELAY, [this] { PlayLevel(); });
}

void MenuIngame::OnClickScoreboardReplay() {
    ClickCommonAction(m_replayBtn);
    Invoke("InvokeOnClickScoreboardReplay", INVOKE_BUTTON_DELAY, [this] { PlayLevel(); });
}

void MenuIngame::OnClickNextLevel() {
    // A won tutorial level moves on by itself, without a click.
    ClickCommonAction(m_nextBtn, IsNumberedLevel(Game::CurrentLevel()));
    Invoke("InvokeOnClickNextLevel", INVOKE_BUTTON_DELAY, [this] {
        // Set before LeaveTo, so the flag is in place by the time the "menu" scene loads.
        GameProgress::bFromGame = true;
        LeaveTo("menu", false);
    });
}

void MenuIngame::OnClickNextLeveDelayed() {
    // The screen is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is gone once this statement
    // ends.
    StartCoroutine([](MenuIngame* self) -> eng::Task {
        co_await eng::Wait(TUTORIAL_NEXT_DELAY);
        self->OnClickNextLevel();
    }(this));
}

void MenuIngame::ShowLoadError(const std::string& message) {
    m_hud->SetActive(false);
    m_txtError->text = message;
    m_errorPanel->SetActive(true);
}

// ---- [rate] ----------------------------------------------------------------------------------------------

void MenuIngame::CheckRatePromptAtStart() {
    GameProgress* gp = m_gameProgressScript;
    // A missing progress object also removes the panel. From then on m_rateRoot is null, which the
    // other rate functions take as "no prompt".
    if (!gp || !menuingame::KeepRatePanel(Game::CurrentObjective(), gp->GetReviewLater(), Game::CurrentLevel()))
        RemoveRatePanel();
}

void MenuIngame::CheckRatePromptOnWin() {
    GameProgress* gp = m_gameProgressScript;
    // The conditions are tested again because the stored answer may have changed since the scene
    // started.
    if (!m_rateRoot || !gp ||
        !menuingame::OfferRatePrompt(Game::CurrentObjective(), gp->GetReviewLater(), Game::CurrentLevel()))
        return;
    m_txtRateHeader->text = IngameTexts().m_strRateHeader;
    m_txtRateDesc->text = IngameTexts().m_strRateDesc;
    m_rateNoNetwork->SetActive(false);
    ShowModal(m_rateDim, m_ratePanel);
}

void MenuIngame::RemoveRatePanel() {
    if (!m_rateRoot) return;
    eng::World::Get().Destroy(m_rateRoot);
    // The children go with the root, so every pointer into the panel is cleared along with it.
    m_rateRoot = m_rateDim = m_ratePanel = m_rateNoNetwork = nullptr;
    m_txtRateHeader = m_txtRateDesc = nullptr;
}

void MenuIngame::OnClickRateYes() {
    if (!m_rateRoot) return;
    PlayClick();
    // Offline, the panel stays open with its notice and nothing is stored, so the player can try
    // again or answer no.
    if (!InternetChecker::m_isAvailable) {
        m_rateNoNetwork->SetActive(true);
        return;
    }
    eng::OpenExternalUrl(settings::StoreUrl());
    // Rated: the prompt never comes back.
    if (m_gameProgressScript) {
        // 2 fails both the test at the start of the scene and the one on a win.
        m_gameProgressScript->SetReviewLater(2);
        m_gameProgressScript->Save();
    }
    HideModal(m_rateDim, m_ratePanel);
    // The objects live on for a quarter second after HideModal, while the pointers are cleared at
    // once, so a second click in that time returns at the first check.
    eng::World::Get().Destroy(m_rateRoot, 0.25f);
    m_rateRoot = m_rateDim = m_ratePanel = m_rateNoNetwork = nullptr;
    m_txtRateHeader = m_txtRateDesc = nullptr;
}

void MenuIngame::OnClickRateNo() {
    if (!m_rateRoot) return;
    PlayClick();
    // 1 still passes both tests, so a later qualifying level can ask again; this scene cannot,
    // since its panel is destroyed below.
    if (m_gameProgressScript) m_gameProgressScript->SetReviewLater(1);
    HideModal(m_rateDim, m_ratePanel);
    eng::World::Get().Destroy(m_rateRoot, 0.25f);
    m_rateRoot = m_rateDim = m_ratePanel = m_rateNoNetwork = nullptr;
    m_txtRateHeader = m_txtRateDesc = nullptr;
}

}  // namespace game
