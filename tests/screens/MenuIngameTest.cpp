// The in-game screen on the real board: the three rewarded-video offers with a watched video, with
// no video to show and with one closed early; crediting a win once; the back key; the application
// pause; the rate prompt; and the screen's plain decisions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/ExternalUrl.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Ui.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideo.h"
#include "progress/RewardedVideoSettings.h"
#include "screens/MenuIngame.h"
#include "screens/MenuIngameRules.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;
using game::GameProgress;
using game::MenuIngame;
using rules::ScoreBoard_Enemy;

namespace {

// Red on the first bead at (1,1): each tap of battery 0 pushes it a row down and stretches its
// segment; the sixth tap breaks the string.
const char* kLongString =
    "GRID_TYPE,2,\r\nCHARGE,1,1,1,\r\nCHARGE,2,9,6,\r\nBATTERY_COLORS,1,2,1,2,1,2,1,2,1,2,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,5,5,\r\nNODE,1,1,9,9,9,9,\r\nNODE,5,5,5,5,5,5,\r\n"
    "NODE,9,6,1,1,1,1,\r\n";

// One tap of battery 4 brings both charges onto the bulb; the hint list makes the hint button live.
const char* kOneTapWin =
    "GRID_TYPE,1,\r\nCHARGE,1,3,2,\r\nCHARGE,2,3,4,\r\nBATTERY_COLORS,2,1,1,2,1,2,2,1,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nNODE,3,2,3,3,3,1,\r\nNODE,3,3,3,3,3,3,\r\n"
    "NODE,3,4,3,5,3,3,\r\nHINTS,4,1\r\n";

constexpr float kFrame = 1.f / 60.f;

class MenuIngameTest : public BoardTest {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        game::InternetChecker::SetReachabilityQuery([this] { return network; });
        service = std::make_unique<eng::RewardedVideoService>();
        service->SetShowSeconds(1.f);
        game::RewardedVideo::UseService(service.get());
        GameProgress::m_justUnlockedObjectives = false;
    }
    void TearDown() override {
        s.reset();
        game::RewardedVideo::UseService(nullptr);
        game::InternetChecker::SetReachabilityQuery({});
        game::InternetChecker::m_isAvailable = false;
        GameProgress::m_justUnlockedObjectives = false;
        eng::SetUrlOpenerForTests({});
    }

    void Play(const std::string& name, const char* text, int objective = -1) {
        s.reset();  // a session clears the world as it goes
        s = Open(name, text, objective);
        ASSERT_TRUE(s->ok());
        s->StepSeconds(2.f);  // the batteries are in and the board plays
    }
    static MenuIngame* Menu() { return eng::World::Get().Find(MenuIngame::OBJECT_NAME)->GetComponent<MenuIngame>(); }
    static GameProgress& Progress() { return *GameProgress::Find(); }
    static eng::Object* View(const std::string& path) { return Menu()->View(path); }

    // A touch pressed and lifted where the player sees the object.
    void Press(eng::Object* o) {
        ASSERT_NE(o, nullptr);
        eng::UiCanvas* cv = eng::Ui::CanvasOf(o);
        ASSERT_NE(cv, nullptr);
        const eng::UiRect r = eng::Ui::WorldRectOf(o);
        const float k = cv->ScaleFactor();
        s->runner().QueueTap(
            {(r.x + r.w * 0.5f) * k, static_cast<float>(eng::Screen::height()) - (r.y + r.h * 0.5f) * k});
        s->Step(2);
    }
    void Press(const std::string& path) { Press(View(path)); }
    // The platform's back key, pressed for one frame.
    static void Back() {
        eng::Input::BeginFrame();
        eng::Input::KeyDown(eng::Key::Back);
        eng::World::Get().Frame(kFrame);
        eng::Input::KeyUp(eng::Key::Back);
    }
    void BreakTheString() {
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(s->Tap(0));
        s->StepSeconds(0.8f);  // the offer is up and the click block has passed
        ASSERT_TRUE(s->Result().continueOffer);
    }
    static bool Active(const std::string& path) {
        eng::Object* o = View(path);
        return o && o->activeInHierarchy();
    }

    std::unique_ptr<game::SimulationSession> s;
    std::unique_ptr<eng::RewardedVideoService> service;
    bool network = true;
};

enum class Video { Watched, NoNetwork, NotReady, ClosedEarly };

// ---- the free hint and the free battery charge --------------------------------------------------

TEST_F(MenuIngameTest, TheHintAndChargeOffersGrantOnlyAVideoWatchedToItsEnd) {
    struct Case {
        bool hint;
        Video video;
        int stockAfter;
        bool openAfter;
        bool messageAfter;
    } cases[] = {
        {true, Video::Watched, 1, false, false},      {true, Video::NoNetwork, 0, true, true},
        {true, Video::NotReady, 0, true, true},       {true, Video::ClosedEarly, 0, false, false},
        {false, Video::Watched, 1, false, false},     {false, Video::NoNetwork, 0, true, true},
        {false, Video::ClosedEarly, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hint ? "hint" : "charge") + " offer, case " +
                     std::to_string(static_cast<int>(c.video)));
        network = c.video != Video::NoNetwork;
        Play("20_1", kOneTapWin);  // the charger button shows from level 17
        service->SetEnabled(c.video != Video::NotReady);
        auto stock = [&] { return c.hint ? Progress().GetHintsLeft() : Progress().GetBatteryCharger(); };
        if (c.hint) {
            Progress().SetHintsLeft(0);
            Menu()->UpdateHintsDisplay(0);
        } else {
            Progress().SetBatteryCharger(0);
            Menu()->UpdateChargerDisplay(0);
        }

        // With none left, the HUD's button opens the offer; the board waits meanwhile.
        Press(c.hint ? "hud/hints/hintsBtn" : "hud/charger");
        s->Step(1);
        const std::string panel = c.hint ? "videoHint/panel" : "videoCharge/panel";
        ASSERT_TRUE(c.hint ? Menu()->HintOfferOpen() : Menu()->ChargeOfferOpen());
        EXPECT_TRUE(s->game()->m_videoContinueShown);
        EXPECT_FALSE(s->game()->ReadyForTap());
        s->StepSeconds(0.7f);

        Press(panel + "/yes");
        if (c.video == Video::ClosedEarly) {
            s->StepSeconds(0.3f);
            ASSERT_TRUE(service->IsShowing());
            Press(eng::World::Get().Find("VideoCard/panel/close"));
        }
        s->StepSeconds(1.5f);
        EXPECT_EQ(stock(), c.stockAfter);
        EXPECT_EQ(c.hint ? Menu()->HintOfferOpen() : Menu()->ChargeOfferOpen(), c.openAfter);
        EXPECT_EQ(Active(panel + "/message"), c.messageAfter);
        EXPECT_EQ(s->game()->m_videoContinueShown, c.openAfter) << "the board plays on once the offer is gone";
        const std::string count = c.hint ? "hud/hints/hintsBtn/Text" : "hud/charger/badge/Text";
        EXPECT_EQ(View(count)->GetComponent<eng::UiText>()->text, std::to_string(c.stockAfter));
        if (c.openAfter) {
            // A retry with the network back shows the video after all.
            network = true;
            service->SetEnabled(true);
            s->StepSeconds(0.7f);
            Press(panel + "/yes");
            s->StepSeconds(1.5f);
            EXPECT_EQ(stock(), 1);
        }
    }
}

TEST_F(MenuIngameTest, DecliningAStockOfferGivesTheBoardBackHalfASecondLater) {
    Play("12_1", kOneTapWin);
    Menu()->ShowVideoHint();
    s->StepSeconds(0.7f);
    Press("videoHint/panel/no");
    EXPECT_FALSE(Menu()->HintOfferOpen());
    s->StepSeconds(0.3f);
    EXPECT_TRUE(s->game()->m_videoContinueShown);
    s->StepSeconds(0.3f);
    EXPECT_FALSE(s->game()->m_videoContinueShown);
    EXPECT_EQ(Progress().GetHintsLeft(), 3);
}

// ---- the second chance after a loss ----------------------------------------------------------------

TEST_F(MenuIngameTest, TheContinueOfferRestoresTheBoardOrEndsTheMatch) {
    struct Case {
        Video video;  // or a press of No (NotReady is not used here)
        bool pressNo;
        const char* state;
        bool offerAfter;
    } cases[] = {
        {Video::Watched, false, "PLAYING", false},
        {Video::NoNetwork, false, "PLAYING", true},
        {Video::ClosedEarly, false, "LOST", false},
        {Video::Watched, true, "LOST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(static_cast<int>(c.video)) + (c.pressNo ? " (no)" : ""));
        network = c.video != Video::NoNetwork;
        Play("20_1", kLongString);
        BreakTheString();
        EXPECT_EQ(View("videoContinue/panel/cause")->GetComponent<eng::UiText>()->text,
                  "Oops..the string got too long!");
        if (c.pressNo) {
            Press("videoContinue/panel/no");
        } else {
            Press("videoContinue/panel/yes");
            if (c.video == Video::ClosedEarly) {
                s->StepSeconds(0.3f);
                Press(eng::World::Get().Find("VideoCard/panel/close"));
            }
        }
        s->StepSeconds(1.2f);
        auto r = s->Result();
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.continueOffer, c.offerAfter);
        if (c.video == Video::NoNetwork) {
            EXPECT_TRUE(Active("videoContinue/panel/message"));
        }
        if (std::string(c.state) == "PLAYING" && !c.offerAfter) {
            // Back to the position before the fatal tap, and the board takes taps again.
            EXPECT_EQ(r.red, Cell(6, 1));
            EXPECT_EQ(r.chain, (std::vector<rules::Cell>{Cell(1, 1), Cell(5, 5), Cell(9, 6)}));
            EXPECT_TRUE(s->Tap(1));
        }
        if (std::string(c.state) == "LOST") {
            EXPECT_FALSE(Menu()->ScoreboardPanelShown()) << "the charge explodes first";
            s->StepSeconds(1.6f);
            EXPECT_TRUE(Menu()->ScoreboardPanelShown());
            EXPECT_EQ(View("scoreboard/panel/lostPicture")->GetComponent<eng::UiImage>()->sprite->path,
                      "GameLost/redChargeStringBreak");
            EXPECT_EQ(View("scoreboard/panel/heading")->GetComponent<eng::UiText>()->text, "Level 20");
            EXPECT_FALSE(Active("scoreboard/panel/next"));
            EXPECT_TRUE(Active("scoreboard/panel/replay"));
        }
    }
}

TEST_F(MenuIngameTest, TheClockEndsTheLevelOnTheTimeUpPictureWithoutAnOffer) {
    Play("10_2", kLongString, /*objective=*/3);
    EXPECT_TRUE(Active("hud/timer"));
    s->StepSeconds(42.5f);
    auto* ring = View("hud/timer/ring")->GetComponent<eng::UiImage>();
    EXPECT_EQ(View("hud/timer/Text")->GetComponent<eng::UiText>()->text, "1");
    EXPECT_NEAR(ring->fillAmount, 1.f / 45.f, 1e-4f);
    s->StepSeconds(1.2f);
    EXPECT_FALSE(Menu()->ContinueOfferOpen());
    EXPECT_TRUE(Menu()->ScoreboardPanelShown());
    EXPECT_EQ(View("scoreboard/panel/lostPicture")->GetComponent<eng::UiImage>()->sprite->path, "English/Game/timeUp");
}

TEST_F(MenuIngameTest, TheChargerStartsOnThePressSoTheFingerCanDragTheSpark) {
    Play("20_1", kLongString);
    ASSERT_GT(Progress().GetBatteryCharger(), 0);
    eng::Object* charger = View("hud/charger");
    const eng::UiRect r = eng::Ui::WorldRectOf(charger);
    const float k = eng::Ui::CanvasOf(charger)->ScaleFactor();
    const eng::Vec2 at{(r.x + r.w * 0.5f) * k, static_cast<float>(eng::Screen::height()) - (r.y + r.h * 0.5f) * k};
    for (int frame = 0; frame < 3; ++frame) {  // pressed and held, not yet lifted
        eng::Input::BeginFrame();
        if (frame == 0) eng::Input::TouchDown(0, at);
        eng::World::Get().Frame(kFrame);
    }
    EXPECT_EQ(s->game()->m_gameState, game::Game::GameState::CHARGING);
    eng::Input::BeginFrame();
    eng::Input::TouchUp(0, at);
    eng::World::Get().Frame(kFrame);
    eng::Input::BeginFrame();
    eng::World::Get().Frame(kFrame);
    EXPECT_EQ(s->game()->m_gameState, game::Game::GameState::PLAYING) << "let go off a battery: nothing charged";
}

// ---- crediting a win ----------------------------------------------------------------------------------

TEST_F(MenuIngameTest, AWinCreditsEachStarAboveTheBestOnce) {
    Play("12_1", kOneTapWin);
    auto winWith = [&](int stars) {
        s->game()->m_starsCollected = stars;
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        ASSERT_EQ(s->Result().state, "WON");
        s->StepSeconds(2.05f);  // the scoreboard comes 2 s after the win
    };
    auto replay = [&] {
        s->StepSeconds(3.f);
        Press("scoreboard/panel/replay");
        s->StepSeconds(1.3f);  // the curtain closes and the level loads again
        s->StepSeconds(2.f);
    };

    winWith(2);
    EXPECT_EQ(Progress().GetLevelProgressObjective(12, 1), 2);
    EXPECT_EQ(Progress().GetTotalStarsCollected(), 2);
    // The first win of objective 1 opens the other two, one after the other.
    auto available = [](int k) {
        return View("scoreboard/panel/objective_" + std::to_string(k))->GetComponent<eng::UiButton>()->interactable;
    };
    EXPECT_TRUE(available(1));
    EXPECT_FALSE(available(2));
    EXPECT_FALSE(available(3));
    s->StepSeconds(0.55f);
    EXPECT_TRUE(available(2));
    EXPECT_FALSE(available(3));
    s->StepSeconds(0.5f);
    EXPECT_TRUE(available(3));
    // The bar fills from the old best to the new one, and two stars fly to the total.
    bool flew[3] = {};
    for (int i = 0; i < 180; ++i) {
        s->Step(1);
        for (int k = 0; k < 3; ++k) flew[k] = flew[k] || Active("scoreboard/starsCoins_" + std::to_string(k + 1));
    }
    EXPECT_TRUE(flew[0] && flew[1]);
    EXPECT_FALSE(flew[2]);
    const float bar =
        View("scoreboard/panel/objective_1_panel/progress_bar/filler")->GetComponent<eng::UiImage>()->fillAmount;
    EXPECT_GE(bar, 0.666f);
    EXPECT_LT(bar, 0.7f);
    EXPECT_EQ(View("scoreboard/achievements/panel/starsHeader")->GetComponent<eng::UiText>()->text, "2");

    // As many stars as the best: the bar stands at the best, nothing flies, nothing is credited.
    replay();
    winWith(2);
    EXPECT_TRUE(available(2) && available(3)) << "no second unlock";
    bool any = false;
    for (int i = 0; i < 150; ++i) {
        s->Step(1);
        for (int k = 1; k <= 3; ++k) any = any || Active("scoreboard/starsCoins_" + std::to_string(k));
    }
    EXPECT_FALSE(any);
    EXPECT_EQ(Progress().GetTotalStarsCollected(), 2);

    // One more star: one more credited.
    replay();
    winWith(3);
    EXPECT_EQ(Progress().GetLevelProgressObjective(12, 1), 3);
    EXPECT_EQ(Progress().GetTotalStarsCollected(), 3);
    EXPECT_EQ(Progress().GetTotalTrophiesCollected(), 0) << "objectives 2 and 3 are not at 3 stars";
}

TEST_F(MenuIngameTest, TheTabsChooseTheObjectiveThatPlayPlaysNext) {
    Play("12_1", kOneTapWin);
    EXPECT_EQ(Progress().GetLevelPlaying(), 12) << "the level that starts is the level playing";
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    s->StepSeconds(3.5f);
    EXPECT_TRUE(Active("scoreboard/panel/replay"));
    EXPECT_FALSE(Active("scoreboard/panel/play"));
    Press("scoreboard/panel/objective_3");
    EXPECT_EQ(GameProgress::m_currentObjective, 3);
    EXPECT_TRUE(Active("scoreboard/panel/objective_3_panel"));
    EXPECT_FALSE(Active("scoreboard/panel/objective_1_panel"));
    EXPECT_TRUE(Active("scoreboard/panel/play"));
    s->StepSeconds(0.7f);
    Press("scoreboard/panel/play");
    s->StepSeconds(0.3f);
    EXPECT_EQ(game::Game::m_strLevelToPlay, "12_2") << "objective 3 plays the second board of the level";
    EXPECT_EQ(game::Game::NextMatch().objective, 3);
    EXPECT_EQ(GameProgress::m_currentObjective, 3) << "and keeps its clock";
}

// ---- keys and pauses -----------------------------------------------------------------------------------

TEST_F(MenuIngameTest, TheBackKeyClosesWhatIsOnTopFirst) {
    Play("20_1", kLongString);
    Back();
    EXPECT_TRUE(Menu()->m_gamePaused);
    s->StepSeconds(0.4f);
    EXPECT_TRUE(Menu()->PausePanelShown());
    Back();
    s->StepSeconds(0.4f);
    EXPECT_FALSE(Menu()->m_gamePaused);
    EXPECT_FALSE(Menu()->PausePanelShown());

    Menu()->ShowVideoHint();
    s->Step(2);
    Back();
    EXPECT_FALSE(Menu()->HintOfferOpen());
    EXPECT_FALSE(Menu()->m_gamePaused) << "the key closes the offer, not the game";

    s->StepSeconds(0.6f);
    BreakTheString();
    Back();
    s->Step(1);
    EXPECT_EQ(s->Result().state, "LOST") << "the key declines the second chance";
    s->StepSeconds(2.5f);
    ASSERT_TRUE(Menu()->ScoreboardPanelShown());
    Back();
    s->StepSeconds(1.1f);
    EXPECT_EQ(eng::World::Get().sceneName(), "menu");
}

TEST_F(MenuIngameTest, AClickBlocksTheScreenForAMomentAndTheButtonWobblesBackToRest) {
    Play("20_1", kLongString);
    eng::Object* pause = View("hud/pauseBtn");
    Press(pause);
    ASSERT_TRUE(Menu()->m_gamePaused);
    s->StepSeconds(0.3f);
    Press("pause/pausePanel/resume");
    EXPECT_TRUE(Menu()->m_gamePaused) << "input is blocked for 0.6 s after a click";
    s->StepSeconds(0.3f);
    Press("pause/pausePanel/resume");
    s->StepSeconds(0.2f);
    EXPECT_FALSE(Menu()->m_gamePaused);
    EXPECT_EQ(pause->transform.scale.x, 1.f);
    EXPECT_EQ(pause->transform.scale.y, 1.f);
}

TEST_F(MenuIngameTest, TheApplicationPausePausesUnlessAVideoCausedIt) {
    Play("20_1", kLongString);
    Menu()->ShowVideoCharge();
    s->StepSeconds(0.7f);
    Press("videoCharge/panel/yes");
    ASSERT_TRUE(service->IsShowing());
    eng::World::Get().SendApplicationPause(true);  // the video takes the screen
    eng::World::Get().SendApplicationPause(false);
    EXPECT_FALSE(Menu()->m_gamePaused);
    s->StepSeconds(1.2f);
    EXPECT_EQ(Progress().GetBatteryCharger(), 4);

    eng::World::Get().SendApplicationPause(true);  // the player leaves
    EXPECT_TRUE(Menu()->m_gamePaused);
    s->StepSeconds(0.4f);
    EXPECT_TRUE(Menu()->PausePanelShown());
}

TEST_F(MenuIngameTest, SoundAndMusicSwitchesFlipTheStoreAndShowTheRedLine) {
    Play("20_1", kLongString);
    Press("hud/pauseBtn");
    s->StepSeconds(0.7f);
    Press("pause/pausePanel/sound");
    EXPECT_EQ(Progress().GetSfxStatus(), 0);
    EXPECT_TRUE(Active("pause/pausePanel/sound/off"));
    s->StepSeconds(0.7f);
    Press("pause/pausePanel/music");
    EXPECT_EQ(Progress().GetMusicStatus(), 0);
    EXPECT_TRUE(Active("pause/pausePanel/music/off"));
    s->StepSeconds(0.7f);
    Press("pause/pausePanel/sound");
    EXPECT_EQ(Progress().GetSfxStatus(), 1);
    EXPECT_FALSE(Active("pause/pausePanel/sound/off"));
}

// ---- the rate prompt --------------------------------------------------------------------------------------

TEST_F(MenuIngameTest, TheRatePromptAsksAfterWinsOfQualifyingLevels) {
    std::vector<std::string> opened;
    eng::SetUrlOpenerForTests([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto win = [&] {
        ASSERT_TRUE(s->Tap(4));
        s->Settle();
        s->StepSeconds(2.7f);  // the scoreboard, and half a second into its reward animation
    };
    Play("6_1", kOneTapWin);
    win();
    EXPECT_EQ(View("rate"), nullptr);

    Play("5_1", kOneTapWin);
    win();
    ASSERT_TRUE(Active("rate/panel"));
    network = false;
    s->Step(2);
    Press("rate/panel/yes");
    EXPECT_TRUE(Active("rate/panel/noNetwork"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Progress().GetReviewLater(), 0);
    Press("rate/panel/no");
    EXPECT_EQ(Progress().GetReviewLater(), 1);
    s->StepSeconds(0.3f);
    EXPECT_EQ(View("rate"), nullptr);

    // After a "no" the prompt comes back on the next win.
    network = true;
    s->StepSeconds(3.f);
    Press("scoreboard/panel/replay");
    s->StepSeconds(3.3f);
    win();
    ASSERT_TRUE(Active("rate/panel"));
    Press("rate/panel/yes");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], game::settings::StoreUrl());
    EXPECT_EQ(Progress().GetReviewLater(), 2) << "rated: the prompt stops for good";
    s->StepSeconds(0.3f);
    EXPECT_EQ(View("rate"), nullptr);

    // And it does not come back on the next win.
    s->StepSeconds(3.f);
    Press("scoreboard/panel/replay");
    s->StepSeconds(3.3f);
    win();
    EXPECT_FALSE(View("rate") && Active("rate/panel"));
}

// ---- plain decisions ----------------------------------------------------------------------------------------

TEST(MenuIngameRules, RatePromptLevelsAndTheStoreSwitch) {
    using namespace game::menuingame;
    for (int level : {5, 8, 11, 50, 104}) EXPECT_TRUE(RateLevelQualifies(level)) << level;
    for (int level : {-1, 0, 4, 6, 7, 105, 107}) EXPECT_FALSE(RateLevelQualifies(level)) << level;
    struct Case {
        int objective, reviewLater;
        bool keep, offer;
    } cases[] = {
        {1, 0, true, true}, {1, 1, true, true}, {1, 2, false, false}, {2, 0, false, false}, {3, 1, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeepRatePanel(c.objective, c.reviewLater, 5), c.keep) << c.objective << "/" << c.reviewLater;
        EXPECT_EQ(OfferRatePrompt(c.objective, c.reviewLater, 5), c.offer) << c.objective << "/" << c.reviewLater;
    }
}

TEST(MenuIngameRules, TheAchievementsPanelNarrowsOnlyOnScreensTallerThanSixteenByNine) {
    using game::menuingame::AchievementsScaleX;
    EXPECT_FLOAT_EQ(AchievementsScaleX(9.f / 16.f), 1.f);
    EXPECT_FLOAT_EQ(AchievementsScaleX(3.f / 4.f), 1.f);
    EXPECT_NEAR(AchievementsScaleX(9.f / 19.5f), 0.815f, 0.001f);
    EXPECT_NEAR(AchievementsScaleX(0.f), 0.815f, 0.001f);
}

TEST(MenuIngameRules, LossPicturesByChargeAndCause) {
    using game::menuingame::LossPicture;
    struct Case {
        int charge;
        ScoreBoard_Enemy enemy;
        const char* picture;
    } cases[] = {
        {1, ScoreBoard_Enemy::STRING, "GameLost/redChargeStringBreak"},
        {2, ScoreBoard_Enemy::STRING, "GameLost/blueChargeStringBreak"},
        {1, ScoreBoard_Enemy::INSULATOR, "GameLost/redChargeInsulator"},
        {2, ScoreBoard_Enemy::INSULATOR, "GameLost/blueChargeInsulator"},
        {1, ScoreBoard_Enemy::LONE_CHARGE, "GameLost/blueLoneCharge"},
        {2, ScoreBoard_Enemy::LONE_CHARGE, "GameLost/redLoneCharge"},
        {-1, ScoreBoard_Enemy::TIMER, "Russian/Game/timeUp"},
        {-1, ScoreBoard_Enemy::STRING, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LossPicture(c.charge, c.enemy, "Russian"), c.picture) << c.charge;
    EXPECT_EQ(game::menuingame::TitlePicture("Spanish"), "Spanish/Game/logo");
    EXPECT_EQ(game::menuingame::TitlePicture("French"), "English/Game/logo");
    EXPECT_EQ(game::menuingame::LanguageFolder(9), "English");
}

}  // namespace
