// The in-game screen: start-up, the HUD's counters, the common click, pause, the back key and the
// application pause, the rewarded-video offers and the ways out of the level. Index:
//   [start]     creation and scene start
//   [common]    cues, the common click, input blocking, leaving the scene
//   [hud]       counters, the clock, the hint and charger buttons
//   [pause]     pause, resume, sound and music switches, replay, menu
//   [keys]      the back key and the application pause
//   [offers]    the hint, charge and continue offers
// The scoreboards are in MenuIngameScoreboard.cpp, the scene objects in MenuIngameViews.cpp.
#include "screens/MenuIngame.h"

#include <algorithm>

#include "art/MenuIngameArt.h"
#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideo.h"
#include "screens/IngameWidgets.h"
#include "screens/MenuIngameRules.h"
#include "screens/MenuIngameTexts.h"
#include "screens/UiParticles.h"

namespace game {

// Drives the in-game screen around the board: Awake builds the views and offers and applies the
// stored counters and sound switches, Start fits the HUD to the current level and objective, and
// Update polls the back key, the star count and the charger button. Clicks share one path of cue,
// input block and wobble, and those that leave the scene act a moment later and go through
// LeaveTo. The video offers report back through callbacks set in Awake, so these must exist before
// the back key or an offer click is handled. The board's m_videoContinueShown is shared by all
// three offers, while m_triggeredByAds keeps a video from pausing the game.
MenuIngame::MenuIngame() = default;
MenuIngame::~MenuIngame() = default;

// ---- [start] -------------------------------------------------------------------------------------------

void MenuIngame::Awake() {
    // The screen's own art, should start-up not have registered it.
    if (!eng::Resources::HasSprite(art::ingame::kPanelPause))
        art::RegisterMenuIngameArt(
            [](const std::string& path, eng::SpriteDef def) { eng::Resources::RegisterSprite(path, std::move(def)); });
    m_canvas = object()->AddComponent<eng::UiCanvas>();
    m_canvas->sortOrder = 10;
    // Must come before the rest of Awake: the counters and red lines set below write to objects
    // built here.
    BuildViews();

    // Each offer gets its own grant and decline. The beforeShow action is written once and reaches
    // the other two by copying this struct, so a change to it here applies to all three offers.
    RewardedVideoOffer::Actions hint;
    hint.grant = [this] { StockOfferGranted(Offer::Hint); };
    hint.decline = [this] { StockOfferDeclined(Offer::Hint); };
    // Marks the application pause that a video brings, so that OnApplicationPause does not open
    // the pause panel for it.
    hint.beforeShow = [this] { m_triggeredByAds = true; };
    m_hintOffer = std::make_unique<RewardedVideoOffer>(hint);
    RewardedVideoOffer::Actions charge = hint;
    charge.grant = [this] { StockOfferGranted(Offer::Charge); };
    charge.decline = [this] { StockOfferDeclined(Offer::Charge); };
    m_chargeOffer = std::make_unique<RewardedVideoOffer>(charge);
    RewardedVideoOffer::Actions cont = hint;
    cont.grant = [this] { ContinueGranted(); };
    cont.decline = [this] { ContinueDeclined(); };
    m_continueOffer = std::make_unique<RewardedVideoOffer>(cont);

    // Until the main menu starts the advertisement service and the scenes carry their connectivity
    // checker, the screen sees to both itself.
    if (!RewardedVideo::Service().IsInitialized()) RewardedVideo::StartService();
    if (!eng::World::Get().FindIncludingInactive(InternetChecker::OBJECT_NAME)) InternetChecker::CreateInScene();

    m_gameProgressScript = GameProgress::Find();
    GameProgress* gp = m_gameProgressScript;
    // Without a progress object the screen still comes up: both counters read 0, the sound switch
    // is left as built and the music plays.
    UpdateHintsDisplay(gp ? gp->GetHintsLeft() : 0);
    UpdateChargerDisplay(gp ? gp->GetBatteryCharger() : 0);
    AudioManagerIngame* audio = Audio();
    if (gp && gp->GetSfxStatus() == 0) {
        SetRedLine(m_soundBtn, true);
        if (audio) audio->SetSfxPlayerStatus(0);
    }
    // Unlike the sound branch, this one must act when the switch is on too, because the music has
    // to be started.
    if (!gp || gp->GetMusicStatus() == 1) {
        if (audio) audio->PlayMusic();
    } else {
        SetRedLine(m_musicBtn, true);
        if (audio) audio->SetMusicPlayerStatus(0);
    }
}

void MenuIngame::Start() {
    if (AudioManagerIngame* audio = Audio()) audio->PlayCurtainSlide();
    widgets::Out(m_curtain);
    WriteAchievementHeaders(true, true);
    const int level = Game::CurrentLevel();
    const int objective = Game::CurrentObjective();
    // A level number outside 1 to MAX_LEVELS, such as 0, hides the star group; HideHUD tests for
    // that before animating it.
    m_starsGroup->SetActive(level >= 1 && level <= GameProgress::MAX_LEVELS);
    if (objective == 2 || objective == 3)
        for (eng::Object* star : m_hudStars)
            star->Find("fill")->GetComponent<eng::UiImage>()->SetSprite(art::ingame::kStarRedBlue);
    // The clock is looked up and switched on here for objective 3 alone. UpdateTimerDisplay and
    // HideHUD test their pointers, which covers the objectives without a clock.
    if (objective == 3) {
        m_timer = object()->FindDeep("timer");
        if (m_timer) {
            m_timer->SetActive(true);
            if (eng::Object* t = m_timer->Find("Text")) m_txtTimer = t->GetComponent<eng::UiText>();
        }
    }
    CheckRatePromptAtStart();
    const MenuIngameTexts& tx = IngameTexts();
    m_hintView.title->text = tx.m_strHints;
    m_chargeView.title->text = tx.m_strCharge;
    m_hintView.free->text = tx.m_strFree;
    m_chargeView.free->text = tx.m_strFree;
    // Narrower on screens taller than 16:9.
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // A screen height of 0 would divide by zero, so it is passed on as a ratio of 0.
    m_achievementsPanel->transform.scale.x = menuingame::AchievementsScaleX(h > 0 ? w / h : 0.f);
}

// Polls the board instead of being told of changes. ShowHudStars runs only when the count differs
// from the one last shown, in either direction, so stars also go dark if the board's count drops.
void MenuIngame::Update() {
    if (eng::Input::backPressed()) HandleBackKey();
    Game* g = Game::Instance;
    // The board counts the stars it takes; the HUD lights as many.
    if (g && g->m_starsCollected != m_hudStarsShown) ShowHudStars(g->m_starsCollected);
    // The charger acts on the press, not on the release: the finger then drags the spark.
    auto* charger = m_chargerBtn ? m_chargerBtn->GetComponent<eng::UiButton>() : nullptr;
    // Acts only on the frame where the button goes from up to down; holding it for many frames
    // still gives one OnChargerBtnClick. The last state is stored even without a board, so a press
    // begun before there is one does not fire late.
    const bool pressed = charger && charger->pressed();
    if (pressed && !m_chargerWasPressed && g) g->OnChargerBtnClick();
    m_chargerWasPressed = pressed;
}

eng::Object* MenuIngame::View(const std::string& path) const { return object()->Find(path); }

// ---- [common] ------------------------------------------------------------------------------------------

AudioManagerIngame* MenuIngame::Audio() const { return AudioManagerIngame::Instance; }

void MenuIngame::PlayClick() {
    if (AudioManagerIngame* audio = Audio()) audio->PlayBtnClick();
}

void MenuIngame::BlockInput() {
    m_canvas->inputBlocked = true;
    // Drops the pending unblock of an earlier click. Otherwise a second click shortly after the
    // first would have its block lifted by the first one's timer.
    CancelInvoke("UnblockInput");
    Invoke("UnblockInput", RAYCASTER_DELAY, [this] { m_canvas->inputBlocked = false; });
}

// The null test lets a caller have the cue and the input block without a button to wobble.
void MenuIngame::ClickCommonAction(eng::Object* btn, bool clickCue) {
    if (clickCue) PlayClick();
    BlockInput();
    if (btn) StartCoroutine(Wobble(btn));
}

// Squashes the button and lets it spring back in two equal legs that together last
// INVOKE_BUTTON_DELAY, the same wait the delayed click actions use. A scale of (1, 1) goes to
// (1.13, 0.87) and back. The button must be at its resting scale when this starts, since that is
// the scale it returns to.
eng::Task MenuIngame::Wobble(eng::Object* btn) {
    const eng::Vec3 rest = btn->transform.scale;
    const eng::Vec3 peak = rest + eng::Vec3{0.13f, -0.13f, 0};
    const float half = INVOKE_BUTTON_DELAY * 0.5f;
    for (int leg = 0; leg < 2; ++leg) {
        const eng::Vec3 from = leg == 0 ? rest : peak, to = leg == 0 ? peak : rest;
        float t = 0;
        while (t < half) {
            // Clamped so that each leg ends exactly on its target, however long the last frame
            // was.
            t = std::min(t + eng::Time::deltaTime(), half);
            btn->transform.scale = eng::Lerp(from, to, t / half);
            co_await eng::NextFrame();
        }
    }
    btn->transform.scale = rest;
}

void MenuIngame::ShowModal(eng::Object* dim, eng::Object* panel) {
    widgets::In(dim);
    widgets::In(panel);
}

void MenuIngame::HideModal(eng::Object* dim, eng::Object* panel) {
    widgets::Out(dim);
    widgets::Out(panel);
}

// The single way out of the scene. Music fade, curtain and title start at once, and the load waits
// SCENE_CHANGE_DELAY so that they can be seen.
void MenuIngame::LeaveTo(const std::string& scene, bool showTitle) {
    AudioManagerIngame* audio = Audio();
    if (audio) {
        StartCoroutine(audio->FadeOutMusic());
        audio->PlayCurtainSlide();
    }
    if (showTitle) {
        GameProgress* gp = m_gameProgressScript;
        const std::string folder = menuingame::LanguageFolder(gp ? gp->GetLanguage() : 0);
        std::string picture = menuingame::TitlePicture(folder);
        // A language without its own title picture falls back to the English one; a missing
        // progress object counts as language 0.
        if (!eng::Resources::HasSprite(picture)) picture = menuingame::TitlePicture("English");
        m_title->GetComponent<eng::UiImage>()->SetSprite(picture);
        widgets::In(m_title);
    }
    widgets::In(m_curtain);
    // The scene name is captured by value because the call runs long after the parameter is gone.
    Invoke("LoadScene", SCENE_CHANGE_DELAY, [scene] { eng::World::Get().LoadScene(scene); });
}

// Does nothing for a null button or one without an "off" child. The line is shown when the switch
// is off, so callers pass true for status 0.
void MenuIngame::SetRedLine(eng::Object* button, bool off) {
    if (eng::Object* line = button ? button->Find("off") : nullptr) line->SetActive(off);
}

// ---- [hud] ---------------------------------------------------------------------------------------------

void MenuIngame::ShowHudStars(int count) {
    for (int k = 1; k <= 3; ++k) {
        eng::Object* fill = m_hudStars[k - 1]->Find("fill");
        const bool lit = k <= count;
        if (lit && !fill->activeSelf()) UpdateStarsHUD(k);
        else if (!lit) fill->SetActive(false);
    }
    // Stored as given, not capped at 3. Update compares it with the board's own count, and a
    // capped value would differ on every frame.
    m_hudStarsShown = count;
}

void MenuIngame::UpdateStarsHUD(int starsCollected) {
    if (starsCollected < 1 || starsCollected > 3) return;
    eng::Object* fill = m_hudStars[starsCollected - 1]->Find("fill");
    fill->SetActive(true);
    // A little pop as the star lands in its slot.
    StartCoroutine([](eng::Object* star) -> eng::Task {
        float t = 0;
        while (t < 0.35f) {
            t = std::min(t + eng::Time::deltaTime(), 0.35f);
            const float u = t / 0.35f;
            // Starts and ends at scale 1, with the swell damped towards the end. Halfway, at u =
            // 0.5, it gives 1 + 0.5 * 1 * 0.75 = 1.375.
            const float s = 1.f + 0.5f * std::sin(u * eng::kPi) * (1.f - u * 0.5f);
            star->transform.scale = {s, s, 1};
            co_await eng::NextFrame();
        }
        star->transform.scale = {1, 1, 1};
    }(fill));
}

// Negative counts show as 0. The label is null once DestroyHintsBtn has run, and the call then
// does nothing.
void MenuIngame::UpdateHintsDisplay(int hintsLeft) {
    if (m_txtHints) m_txtHints->text = std::to_string(std::max(0, hintsLeft));
}

// Can enable the charger button but does not disable it: at 0 only the number changes and the
// button keeps its state.
void MenuIngame::UpdateChargerDisplay(int chargerLeft) {
    m_txtCharger->text = std::to_string(chargerLeft);
    if (chargerLeft == 0) return;
    if (eng::Object* b = object()->FindDeep("charger"))
        if (auto* button = b->GetComponent<eng::UiButton>()) button->interactable = true;
}

void MenuIngame::UpdateChargerDisplay() {
    UpdateChargerDisplay(m_gameProgressScript ? m_gameProgressScript->GetBatteryCharger() : 0);
}

// The label is read back from the progress object after the change, so it shows the stored amount
// and not a sum made here.
void MenuIngame::UpdateTotalChargerBy(int voltsToAdd) {
    if (!m_gameProgressScript) return;
    m_gameProgressScript->AddBatteryChargerBy(voltsToAdd);
    UpdateChargerDisplay();
}

// The ring shows the share of time left: 45 of 60 seconds fills 0.75 of it. The casts matter, as
// whole-number division would give 0 there. A total of 0 leaves the ring empty.
void MenuIngame::UpdateTimerDisplay(int timeLeft, int totalTime) {
    if (!m_txtTimer || !m_timerRing) return;
    m_txtTimer->text = std::to_string(timeLeft);
    m_timerRing->fillAmount =
        totalTime > 0 ? std::clamp(static_cast<float>(timeLeft) / static_cast<float>(totalTime), 0.f, 1.f) : 0.f;
    // The last ten seconds run in red.
    m_timerRing->color = timeLeft <= 10 ? eng::Color::Hex(0xff4a5e) : eng::Color::Hex(0xffd23a);
}

void MenuIngame::DisableHintsBtn() {
    if (!m_hintsBtn) return;
    m_hintsBtn->GetComponent<eng::UiButton>()->interactable = false;
}

void MenuIngame::AnimateHintsButton(const std::string& strAnim) {
    if (!m_hintsBtn) return;
    m_hintsBtn->GetComponent<eng::Animator>()->SetTrigger(strAnim);
}

// Both pointers are cleared along with the button. Later calls to disable it, animate it or update
// its number then return early instead of touching a destroyed object.
void MenuIngame::DestroyHintsBtn() {
    if (!m_hintsBtn) return;
    eng::World::Get().Destroy(m_hintsBtn);
    m_hintsBtn = nullptr;
    m_txtHints = nullptr;
}

void MenuIngame::HideHUD() {
    // The bar and the clock go with the groups they carry.
    m_hudBar->GetComponent<eng::Animator>()->SetTrigger("out");
    // Groups that some levels do not show are tested first, and only active ones get the trigger.
    if (m_timer && m_timer->activeSelf()) m_timer->GetComponent<eng::Animator>()->SetTrigger("out");
    if (m_starsGroup->activeSelf()) m_starsGroup->GetComponent<eng::Animator>()->SetTrigger("out");
    m_hintsGroup->GetComponent<eng::Animator>()->SetTrigger("out");
    m_pauseBtn->GetComponent<eng::Animator>()->SetTrigger("out");
    if (m_chargerBtn->activeSelf()) m_chargerBtn->GetComponent<eng::Animator>()->SetTrigger("out");
}

// ---- [pause] -------------------------------------------------------------------------------------------

void MenuIngame::Pause() {
    m_gamePaused = true;
    widgets::In(m_pausePanel);
    widgets::In(m_blackScreen);
}

void MenuIngame::Resume() {
    widgets::Out(m_pausePanel);
    widgets::Out(m_blackScreen);
    // The panel starts to leave at once, but the game counts as paused for another 0.1 s. A pause
    // click or back key within that time takes the resume branch.
    Invoke("ClearPause", 0.1f, [this] { m_gamePaused = false; });
}

void MenuIngame::OnPauseClick() {
    // The button is picked before the state changes: the wobble belongs to the one that was just
    // pressed.
    ClickCommonAction(m_gamePaused ? m_resumeBtn : m_pauseBtn);
    if (m_gamePaused) Resume();
    else Pause();
}

void MenuIngame::OnResumeClick() {
    ClickCommonAction(m_resumeBtn);
    Resume();
}

void MenuIngame::OnReplayClick() {
    ClickCommonAction(m_pausePanel->Find("replay"));
    Invoke("RestartGame", INVOKE_BUTTON_DELAY, [this] { RestartGame(); });
}

// Takes the panel away without calling Resume, so m_gamePaused stays set while the curtain closes.
// The "game" scene is then loaded afresh, without the title picture.
void MenuIngame::RestartGame() {
    widgets::Out(m_pausePanel);
    LeaveTo("game", false);
}

void MenuIngame::OnMenuClick() {
    ClickCommonAction(m_pausePanel->Find("menu"));
    Invoke("InvokeOnMenuClick", INVOKE_BUTTON_DELAY, [this] { InvokeOnMenuClick(); });
}

// Same way out as OnMenuClick; only the button that wobbles differs.
void MenuIngame::OnScoreboardMenuClick() {
    ClickCommonAction(m_menuBtn);
    Invoke("InvokeOnMenuClick", INVOKE_BUTTON_DELAY, [this] { InvokeOnMenuClick(); });
}

void MenuIngame::InvokeOnMenuClick() { LeaveTo("menu", true); }

void MenuIngame::OnAudioClick() {
    ClickCommonAction(m_soundBtn);
    GameProgress* gp = m_gameProgressScript;
    if (!gp) return;
    // Flips between 0 and 1. The new value goes to the progress object, the red line and the
    // player, so the three agree. Without a progress object the click only wobbles the button.
    const int status = 1 - gp->GetSfxStatus();
    gp->SetSfxStatus(status);
    SetRedLine(m_soundBtn, status == 0);
    if (AudioManagerIngame* audio = Audio()) audio->SetSfxPlayerStatus(status);
}

void MenuIngame::OnMusicClick() {
    ClickCommonAction(m_musicBtn);
    GameProgress* gp = m_gameProgressScript;
    if (!gp) return;
    const int status = 1 - gp->GetMusicStatus();
    gp->SetMusicStatus(status);
    SetRedLine(m_musicBtn, status == 0);
    AudioManagerIngame* audio = Audio();
    if (!audio) return;
    audio->SetMusicPlayerStatus(status);
    // Switching on has to start the music as well, because Awake does not start it when the stored
    // status is off.
    if (status != 0) audio->PlayMusic();
}

// ---- [keys] --------------------------------------------------------------------------------------------

void MenuIngame::HandleBackKey() {
    if (m_chargeOffer->IsOpen()) {
        OnClickVideoChargeNo();
    } else if (m_hintOffer->IsOpen()) {
        OnClickVideoHintNo();
    } else if (Game::Instance && Game::Instance->m_videoContinueShown) {
        OnClickVideoContinueNo();
    } else if (m_scoreBoardShown) {
        InvokeOnMenuClick();
    } else if (m_gamePaused) {
        Resume();
    } else {
        Pause();
    }
}

void MenuIngame::OnApplicationPause(bool paused) {
    // Swallows one call, the one a video caused, and clears the mark so that the next real pause
    // counts. The grant and decline handlers clear it too, in case no such call came.
    if (m_triggeredByAds) {
        m_triggeredByAds = false;
        return;
    }
    eng::Log(eng::LogLevel::Debug, std::string("application pause: ") + (paused ? "true" : "false"));
    // Coming back does not resume by itself: the panel stays until the player closes it.
    if (paused && !m_gamePaused) Pause();
}

// Asks the panel itself and not m_gamePaused, which stays set a little longer after Resume.
bool MenuIngame::PausePanelShown() const { return widgets::Shown(m_pausePanel); }

// ---- [offers] ------------------------------------------------------------------------------------------

std::string MenuIngame::ContinueText(ScoreBoard_Enemy enemy) {
    const MenuIngameTexts& tx = IngameTexts();
    switch (enemy) {
        case ScoreBoard_Enemy::STRING: return tx.m_strDeathString;
        case ScoreBoard_Enemy::INSULATOR: return tx.m_strDeathInsulator;
        case ScoreBoard_Enemy::LONE_CHARGE: return tx.m_strDeathLone;
        default: return "";
    }
}

// ViewOf and OfferOf must map the same value to the same offer; whatever is neither Hint nor
// Charge is taken as Continue.
MenuIngame::OfferView& MenuIngame::ViewOf(Offer which) {
    return which == Offer::Hint ? m_hintView : which == Offer::Charge ? m_chargeView : m_continueView;
}

RewardedVideoOffer& MenuIngame::OfferOf(Offer which) {
    return which == Offer::Hint ? *m_hintOffer : which == Offer::Charge ? *m_chargeOffer : *m_continueOffer;
}

bool MenuIngame::HintOfferOpen() const { return m_hintOffer->IsOpen(); }
bool MenuIngame::ChargeOfferOpen() const { return m_chargeOffer->IsOpen(); }
bool MenuIngame::ContinueOfferOpen() const { return m_continueOffer->IsOpen(); }

void MenuIngame::RefreshOfferMessage(Offer which) {
    ViewOf(which).message->object()->SetActive(OfferOf(which).MessageShown());
}

// Common opening of the hint and charge offers. It raises the same board flag as the continue
// offer; a grant lowers it at once, a no only after the closing delay.
void MenuIngame::OpenStockOffer(Offer which) {
    if (Game::Instance) Game::Instance->m_videoContinueShown = true;
    BlockInput();
    OfferView& v = ViewOf(which);
    ShowModal(v.dim, v.panel);
    OfferOf(which).Open();
    // Comes after Open, since the message depends on the offer's state and not on the window.
    RefreshOfferMessage(which);
    v.text->text = which == Offer::Hint ? IngameTexts().m_strVideoHints : IngameTexts().m_strVideoCharge;
}

void MenuIngame::ShowVideoHint() { OpenStockOffer(Offer::Hint); }
void MenuIngame::ShowVideoCharge() { OpenStockOffer(Offer::Charge); }

void MenuIngame::ShowVideoContinue(ScoreBoard_Enemy enemy) {
    if (!m_continueView.panel) return;  // removed after an earlier no: the match is over
    if (Game::Instance) Game::Instance->m_videoContinueShown = true;
    BlockInput();
    OfferView& v = m_continueView;
    ShowModal(v.dim, v.panel);
    m_continueOffer->Open();
    RefreshOfferMessage(Offer::Continue);
    v.title->text = IngameTexts().m_strWatchVideo;
    if (AudioManagerIngame* audio = Audio()) audio->PlayCageOpen();
    // For other enemies ContinueText would return an empty string, so the text is left as it was.
    if (enemy == ScoreBoard_Enemy::STRING || enemy == ScoreBoard_Enemy::INSULATOR ||
        enemy == ScoreBoard_Enemy::LONE_CHARGE)
        v.text->text = ContinueText(enemy);
    // The picture of what caught the charge.
    const int died = Game::Instance ? Game::Instance->m_chargeDied : 1;
    const std::string picture = menuingame::LossPicture(died, enemy, "English");
    v.picture->SetSprite(picture);
    // An empty name means there is no picture for this loss, and the image is hidden.
    v.picture->object()->SetActive(!picture.empty());
}

// Does not close the window or hand out anything itself: that happens when the offer calls its
// grant or decline. The message is refreshed afterwards because the click may have changed it.
void MenuIngame::OnClickVideoYes(Offer which) {
    BlockInput();
    PlayClick();
    OfferOf(which).OnClickYes();
    RefreshOfferMessage(which);
}

void MenuIngame::OnClickVideoHintYes() { OnClickVideoYes(Offer::Hint); }
void MenuIngame::OnClickVideoChargeYes() { OnClickVideoYes(Offer::Charge); }
void MenuIngame::OnClickVideoContinueYes() { OnClickVideoYes(Offer::Continue); }
void MenuIngame::OnClickVideoHintNo() { m_hintOffer->OnClickNo(); }
void MenuIngame::OnClickVideoChargeNo() { m_chargeOffer->OnClickNo(); }

// Once the player has said no, the view is cleared and a further no is ignored.
void MenuIngame::OnClickVideoContinueNo() {
    if (!m_continueView.panel) return;
    m_continueOffer->OnClickNo();
}

void MenuIngame::StockOfferGranted(Offer which) {
    // A video's result also tells that the application is back: a pause it caused has passed.
    m_triggeredByAds = false;
    if (Game::Instance) Game::Instance->m_videoContinueShown = false;
    OfferView& v = ViewOf(which);
    HideModal(v.dim, v.panel);
    GameProgress* gp = m_gameProgressScript;
    // Without a progress object the window still closes, but nothing is added.
    if (!gp) return;
    if (which == Offer::Hint) {
        gp->AddHintsLeftBy(1);
        UpdateHintsDisplay(gp->GetHintsLeft());
    } else {
        gp->AddBatteryChargerBy(1);
        UpdateChargerDisplay(gp->GetBatteryCharger());
    }
    // Saved at once, after the addition, so that the reward is part of what is stored.
    gp->Save();
}

void MenuIngame::StockOfferDeclined(Offer which) {
    m_triggeredByAds = false;
    PlayClick();
    OfferView& v = ViewOf(which);
    HideModal(v.dim, v.panel);
    BlockInput();
    // The board flag stays up until the window has had time to leave. The board is looked up when
    // the call runs, as it may be gone by then.
    Invoke(which == Offer::Hint ? "CloseVideoHint" : "CloseVideoCharge", VIDEO_OFFER_CLOSE_DELAY, [] {
        if (Game::Instance) Game::Instance->m_videoContinueShown = false;
    });
}

void MenuIngame::ContinueGranted() {
    m_triggeredByAds = false;
    // The board goes back to before the fatal tap and plays on.
    if (Game::Instance) Game::Instance->ContinueAfterVideo();
    HideModal(m_continueView.dim, m_continueView.panel);
}

void MenuIngame::ContinueDeclined() {
    m_triggeredByAds = false;
    PlayClick();
    OfferView& v = m_continueView;
    HideModal(v.dim, v.panel);
    // Destroyed late so that the closing animation can play. The root has to be handed over before
    // the view is cleared on the next line.
    eng::World::Get().Destroy(v.root, 0.25f);
    // The null panel is what marks the continue offer as used up: ShowVideoContinue and the yes
    // and no handlers test it.
    v = {};
    BlockInput();
    if (Game::Instance) Game::Instance->GameLostVideoNoContinue();
}

// Grants the continue directly, without going through m_continueOffer.
void MenuIngame::OnClickContinueYes() {
    if (!m_continueView.panel) return;
    ContinueGranted();
}

void MenuIngame::OnClickContinueNo() { OnClickVideoContinueNo(); }

}  // namespace game
