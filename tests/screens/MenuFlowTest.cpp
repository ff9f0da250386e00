// The menu scene played headless through the driver, as a player's taps would play it: the first
// launch, locked locations, level names, objectives by the stored progress, the unlock effect,
// the popups' start order, the language arrows, reset and the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "progress/Tips.h"
#include "scenes/Boot.h"
#include "scenes/Drive.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"

namespace {

using game::GameProgress;
using game::Menu;
using Page = Menu::PAGE_TYPE;

class MenuFlow : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        game::Boot();
        eng::World::Reset();
        GameProgress::bFromGame = false;
        GameProgress::m_spinCollected = false;
        GameProgress::m_contentSliderLevelPos = {27.f, 2436.f, 0.f};
        eng::RunnerConfig cfg;
        cfg.headless = true;
        cfg.draw = false;
        cfg.audio = false;
        std::string error;
        ASSERT_TRUE(runner.Init(cfg, &error)) << error;
        eng::Object* o = eng::World::Get().CreateObject(GameProgress::OBJECT_NAME);
        gp = o->AddComponent<GameProgress>(eng::KeyValueStore::OpenMemory());
        eng::World::Get().DontDestroyOnLoad(o);
        driver = std::make_unique<game::Driver>(runner);
    }
    void TearDown() override {
        driver.reset();
        eng::World::Reset();
        runner.Shutdown();
        GameProgress::bFromGame = false;
    }
    // Starts the menu from the given keys (a returning player unless told otherwise).
    void Open(const std::string& json = "{}") {
        ASSERT_EQ(game::ApplyProgressJson(json), "");
        if (json.find("first_run_to_settings") == std::string::npos) gp->SetFirstRunToSettings(1);
        // Today's daily wheel was spun already, unless the case is about it.
        if (json.find(game::rewards::KEY_DAILY_REWARD_DATE) == std::string::npos)
            game::rewards::MarkDailyRewardPaid(*gp, eng::DateTime::Now());
        ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
        driver->StepFrames(60);  // the curtain opens
    }
    void Steps(const std::vector<std::string>& words) {
        std::vector<game::DriveStep> steps;
        ASSERT_EQ(game::ParseDriveSteps(words, steps), "");
        ASSERT_EQ(driver->RunAll(steps), "");
    }
    Menu& menu() { return *Menu::Instance; }
    int Popup() {
        return game::PopupWindow::Instance && game::PopupWindow::Instance->m_isVisible
                   ? game::PopupWindow::Instance->m_ID
                   : 0;
    }
    bool ButtonEnabled(const std::string& path) {
        eng::Object* o = menu().Root()->Find(path);
        return o && o->GetComponent<eng::UiButton>()->interactable;
    }

    eng::Runner runner;
    GameProgress* gp = nullptr;
    std::unique_ptr<game::Driver> driver;
};

TEST_F(MenuFlow, TheFirstLaunchOpensTheSettingsWithTheMasksAndTheNextLaunchTheMainPage) {
    Open("{\"first_run_to_settings\": 0}");
    Steps({"wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::SETTINGS);
    EXPECT_TRUE(menu().LanguageMasksShown());
    Steps({"tap", "language/right", "wait", "0.7", "tap", "language/right", "wait", "0.7", "tap", "back", "wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::MAIN);
    EXPECT_FALSE(menu().LanguageMasksShown());
    EXPECT_EQ(gp->GetLanguage(), 2) << "closing the settings stores the chosen language";
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
    Steps({"wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::MAIN);
}

TEST_F(MenuFlow, TheLanguageArrowsStopAtTheEnds) {
    Open();
    Steps({"tap", "settings", "wait", "1"});
    for (int i = 0; i < 3; ++i) Steps({"tap", "language/left", "wait", "0.7"});
    EXPECT_EQ(menu().m_languageSelected, 0);
    for (int i = 0; i < 9; ++i) Steps({"tap", "language/right", "wait", "0.7"});
    EXPECT_EQ(menu().m_languageSelected, 6);
    EXPECT_EQ(gp->GetLanguage(), 0) << "nothing is stored before the page closes";
}

TEST_F(MenuFlow, ALockedLocationShowsPopupThreeAndStays) {
    Open("{\"levels_unlocked\": 5, \"locations_unlocked\": 1}");
    Steps({"tap", "main/play", "wait", "1", "drag", "700,1000", "100,1000", "0.3", "wait", "1.5"});
    EXPECT_FLOAT_EQ(menu().LocationStrip()->Position(), Menu::m_locContentX[1]) << "one drag moves one card";
    Steps({"tap", "location_2", "wait", "1"});
    EXPECT_EQ(Popup(), 3);
    EXPECT_EQ(menu().m_pageType, Page::LOCATION_SELECTION);
    Steps({"key", "escape", "wait", "1"});
    EXPECT_EQ(Popup(), 0) << "the back key closes the popup";
    EXPECT_EQ(menu().m_pageType, Page::LOCATION_SELECTION);
}

TEST_F(MenuFlow, ButtonFourOfLocationThreeIsLevel34AndItsObjectivesFollowItsProgress) {
    Open(
        "{\"levels_unlocked\": 40, \"locations_unlocked\": 3, \"level_progress_34\": 1, \"level_progress_4\": 3, "
        "\"level_set_unlocked_4\": 1}");
    menu().OnLocationClick(3);
    Steps({"wait", "1.5", "tap", "levels_location_3/content_location_3/4", "wait", "1"});
    ASSERT_EQ(menu().m_pageType, Page::OBJECTIVE_SELECTION);
    EXPECT_EQ(menu().m_levelSelected, 34);
    EXPECT_TRUE(ButtonEnabled("objectives/panel/objective_1"));
    EXPECT_FALSE(ButtonEnabled("objectives/panel/objective_2")) << "objectives follow level 34, not button 4";
    EXPECT_FALSE(ButtonEnabled("objectives/panel/objective_3"));
    Steps({"tap", "objectives/panel/play", "wait", "0.5"});
    EXPECT_EQ(game::Game::m_strLevelToPlay, "34_1");
    EXPECT_EQ(GameProgress::m_currentLevel, 34);
    EXPECT_EQ(GameProgress::m_currentLocation, 3);
    EXPECT_EQ(gp->GetLevelPlaying(), 34);
    Steps({"wait", "2"});
    EXPECT_EQ(eng::World::Get().sceneName(), "game");
}

TEST_F(MenuFlow, ObjectiveThreePlaysTheSecondBoard) {
    Open("{\"levels_unlocked\": 40, \"locations_unlocked\": 3, \"level_progress_34\": 3, \"level_set_unlocked_4\": 1}");
    menu().OnLocationClick(3);
    Steps({"wait", "1.5", "tap", "content_location_3/4", "wait", "1", "tap", "objective_3", "wait", "0.7", "tap",
           "objectives/panel/play", "wait", "0.5"});
    EXPECT_EQ(game::Game::m_strLevelToPlay, "34_2");
    EXPECT_EQ(GameProgress::m_currentObjective, 3);
    EXPECT_EQ(gp->GetTipNumber(), 2) << "the loading tip moved on";
}

TEST_F(MenuFlow, TheMarkerSitsOnTheButtonOfTheLevelPlayedLast) {
    Open("{\"levels_unlocked\": 80, \"locations_unlocked\": 5, \"level_playing\": 70}");
    GameProgress::m_currentLocation = 5;
    GameProgress::bFromGame = true;
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
    Steps({"wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::LEVEL_SELECTION);
    EXPECT_EQ(menu().LevelMarker()->parent(), menu().Root()->Find("levels/levels_location_5/content_location_5/10"));
}

TEST_F(MenuFlow, AfterTheTutorialPopupOneAddsCoinsAndItsSecondYesPlaysTheUnlockOnLevelOneOnce) {
    // Back from the second tutorial through its own next step.
    GameProgress::m_currentLocation = 1;
    GameProgress::bFromGame = true;
    Open("{\"levels_unlocked\": 1, \"tutorial_stage\": 1, \"new_level_unlocked\": 1, \"level_playing\": 0}");
    EXPECT_EQ(Popup(), 1);
    EXPECT_EQ(menu().m_pageType, Page::LEVEL_SELECTION);
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 550);
    EXPECT_EQ(gp->GetTutorialStage(), 2);
    Steps({"tap", "popup/panel/yes", "wait", "1"});
    EXPECT_EQ(Popup(), 1) << "the first yes turns the page";
    Steps({"tap", "popup/panel/yes", "wait", "1.5"});
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(menu().LastLevelUnlockFxButton(), menu().Root()->Find("levels/levels_location_1/content_location_1/1"));
    EXPECT_EQ(menu().LevelUnlockFxShown(), 1) << "one effect, not one for the level page and one for the popup";
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 0);
    EXPECT_TRUE(ButtonEnabled("levels/levels_location_1/content_location_1/1"));
    EXPECT_FALSE(ButtonEnabled("levels/levels_location_1/content_location_1/2"));
}

// A new player's first minutes, by touch only: the language on the first page, both teaching
// levels page by page, the tutorial popup, level 1 won, and Next back to the level page.
TEST_F(MenuFlow, ANewPlayerGoesFromTheFirstLaunchThroughTheTutorialToLevelTwo) {
    eng::Resources::SetAssetsFolder(std::string(VOLTINA_SOURCE_DIR) + "/assets");
    Open("{\"first_run_to_settings\": 0}");
    const std::string cont = "tap 540,1000 wait 1 ";
    auto words = [](const std::string& text) {
        std::vector<std::string> out;
        for (size_t i = 0; i < text.size();) {
            const size_t end = std::min(text.find(' ', i), text.size());
            if (end > i) out.push_back(text.substr(i, end - i));
            i = end + 1;
        }
        return out;
    };
    Steps(words("wait 1 tap language/right wait 1 tap back wait 1 tap main/play wait 2 tap location_1 wait 2"));
    EXPECT_EQ(gp->GetLanguage(), 1);
    Steps(words("tap a_1 wait 5"));
    ASSERT_EQ(eng::World::Get().sceneName(), "game");
    // The pages, then the panels: each pair of taps on the battery the panel names.
    Steps(words("tap btnPlay wait 2 " + cont + cont + cont + cont +
                "battery 6 wait 1 battery 6 wait 1 battery 7 wait 1 battery 7 wait 1 " + cont +
                "battery 4 wait 1 battery 4 wait 1 battery 3 wait 1 battery 3 wait 1"));
    ASSERT_NE(game::Game::Find(), nullptr);
    EXPECT_EQ(game::Game::Find()->m_gameState, game::Game::GameState::WON);
    Steps(words("wait 8"));
    ASSERT_EQ(eng::World::Get().sceneName(), "menu");
    EXPECT_EQ(menu().m_pageType, Page::LEVEL_SELECTION) << "a won teaching level leads back to the level page";
    EXPECT_TRUE(ButtonEnabled("levels/levels_location_1/content_location_1/b_1"));

    Steps(
        words("tap b_1 wait 5 tap btnPlay wait 1 battery 3 wait 1 battery 3 wait 1 battery 3 wait 1 "
              "battery 5 wait 1 battery 5 wait 1 battery 0 wait 1 battery 0 wait 1 battery 4 wait 1 "
              "battery 4 wait 6"));
    ASSERT_EQ(eng::World::Get().sceneName(), "menu");
    EXPECT_EQ(Popup(), 1);
    Steps(words("tap popup/panel/yes wait 1 tap popup/panel/yes wait 3"));
    EXPECT_EQ(menu().LastLevelUnlockFxButton(), menu().Root()->Find("levels/levels_location_1/content_location_1/1"));

    Steps(
        words("tap content_location_1/1 wait 1 tap objectives/panel/play wait 5 "
              "battery 0 wait 1 battery 6 wait 1 battery 0 wait 1 battery 4 wait 5"));
    ASSERT_EQ(eng::World::Get().sceneName(), "game");
    EXPECT_EQ(game::Game::Find()->m_gameState, game::Game::GameState::WON);
    Steps(words("tap scoreboard/panel/next wait 6"));
    ASSERT_EQ(eng::World::Get().sceneName(), "menu");
    EXPECT_EQ(menu().m_pageType, Page::LEVEL_SELECTION);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 2);
    EXPECT_TRUE(ButtonEnabled("levels/levels_location_1/content_location_1/2"));
}

TEST_F(MenuFlow, ThePopupStartCheckAnnouncesOneNewsAtATimeInItsOrder) {
    struct Case {
        const char* json;
        bool spins;
        int popup;
    } cases[] = {
        {"{\"tutorial_stage\": 1, \"new_location_unlocked\": 1, \"memento_picked\": 1}", true, 1},
        {"{\"new_location_unlocked\": 1, \"memento_picked\": 1}", true, 2},
        {"{\"memento_picked\": 1}", true, 6},
        {"{\"levels_unlocked\": 6}", true, 14},
        {"{\"levels_unlocked\": 7}", true, 0},
        {"{}", false, 0},
    };
    for (const Case& c : cases) {
        eng::World::Get().Find(GameProgress::OBJECT_NAME)->GetComponent<GameProgress>()->ResetGame();
        GameProgress::m_spinCollected = c.spins;
        Open(c.json);
        Steps({"wait", "1"});
        EXPECT_EQ(Popup(), c.popup) << c.json;
        EXPECT_FALSE(GameProgress::m_spinCollected) << "cleared in every case";
    }
    // A popup answered no comes back at the next start; answered yes it does not.
    eng::World::Get().Find(GameProgress::OBJECT_NAME)->GetComponent<GameProgress>()->ResetGame();
    Open("{\"new_location_unlocked\": 1}");
    Steps({"wait", "1", "tap", "popup/panel/no", "wait", "1"});
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
    Steps({"wait", "1"});
    EXPECT_EQ(Popup(), 2);
    Steps({"tap", "popup/panel/yes", "wait", "1"});
    EXPECT_EQ(gp->GetNewLocationUnlocked(), 0);
}

TEST_F(MenuFlow, ASetBoughtWithExactlyItsPriceLeavesNoCoinsAndOpensItsFirstLevel) {
    Open("{\"levels_unlocked\": 7, \"previous_level_of_set1\": 1, \"total_coins_collected\": 1000}");
    menu().OnLocationClick(1);
    Steps({"wait", "1.5", "tap", "content_location_1/8/set", "wait", "1"});
    ASSERT_EQ(Popup(), 5);
    EXPECT_EQ(game::PopupWindow::Instance->TextOf(5, 1, 1000), "Would you like to unlock levels with 1000 coins ?");
    Steps({"tap", "popup/panel/yes", "wait", "1"});
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 0);
    EXPECT_EQ(gp->GetLevelSetUnlocked(1), 1);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 8);
    EXPECT_TRUE(ButtonEnabled("levels/levels_location_1/content_location_1/8"));
}

TEST_F(MenuFlow, ASetThePlayerCannotPayOffersCoinsAndOneNotReachedIsLocked) {
    Open("{\"levels_unlocked\": 7, \"previous_level_of_set1\": 1, \"total_coins_collected\": 999}");
    menu().OnLocationClick(1);
    Steps({"wait", "1.5", "tap", "content_location_1/8/set", "wait", "1"});
    ASSERT_EQ(Popup(), 4);
    EXPECT_TRUE(game::PopupWindow::Instance->Panel()->Find("addCoins")->activeSelf());
    EXPECT_FALSE(game::PopupWindow::Instance->Panel()->Find("yes")->activeSelf());
    Steps({"tap", "addCoins", "wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::STORE) << "the add-coins button leads where coins can be had";
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 999);

    gp->SetPreviousLevelToSet(1, 0);
    Open("{\"levels_unlocked\": 7, \"total_coins_collected\": 5000}");
    menu().OnLocationClick(1);
    Steps({"wait", "1.5", "tap", "content_location_1/8/set", "wait", "1"});
    EXPECT_EQ(Popup(), 3);
}

TEST_F(MenuFlow, AResetKeepsSoundAndMusic) {
    Open("{\"levels_unlocked\": 30, \"sfx_status\": 0, \"music_status\": 1, \"total_stars_Collected\": 40}");
    Steps({"tap", "settings", "wait", "1", "tap", "main/reset", "wait", "1", "tap", "reset/panel/yes", "wait", "1"});
    EXPECT_EQ(gp->GetLevelsUnlocked(), -1);
    EXPECT_EQ(gp->GetTotalStarsCollected(), 0);
    EXPECT_EQ(gp->GetSfxStatus(), 0);
    EXPECT_EQ(gp->GetMusicStatus(), 1);
    EXPECT_EQ(menu().m_pageType, Page::SETTINGS);
    EXPECT_FALSE(ButtonEnabled("levels/levels_location_1/content_location_1/1"));
    EXPECT_FALSE(ButtonEnabled("levels/levels_location_1/content_location_1/b_1"));
}

TEST_F(MenuFlow, TheBackKeyWalksBackPageByPageAndAsksBeforeQuitting) {
    Open("{\"levels_unlocked\": 5}");
    Steps({"tap", "main/play", "wait", "1", "tap", "location_1", "wait", "1.5", "tap", "content_location_1/3", "wait",
           "1"});
    ASSERT_EQ(menu().m_pageType, Page::OBJECTIVE_SELECTION);
    Steps({"key", "escape", "wait", "1.2"});
    EXPECT_EQ(menu().m_pageType, Page::LEVEL_SELECTION);
    Steps({"key", "escape", "wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::LOCATION_SELECTION);
    Steps({"key", "escape", "wait", "1"});
    EXPECT_EQ(menu().m_pageType, Page::MAIN);
    Steps({"key", "escape", "wait", "1"});
    EXPECT_EQ(Popup(), 8);
    Steps({"tap", "popup/panel/yes", "wait", "0.5"});
    EXPECT_TRUE(eng::World::Get().quitRequested);
}

TEST_F(MenuFlow, ABadStepOrAnUnknownNameIsAnError) {
    std::vector<game::DriveStep> steps;
    EXPECT_NE(game::ParseDriveSteps({"jump"}, steps), "");
    EXPECT_NE(game::ParseDriveSteps({"wait", "soon"}, steps), "");
    EXPECT_NE(game::ParseDriveSteps({"key", "space"}, steps), "");
    Open();
    ASSERT_EQ(game::ParseDriveSteps({"tap", "no_such_button"}, steps), "");
    EXPECT_NE(driver->RunAll(steps), "");
    EXPECT_NE(game::ApplyProgressJson("{\"levels_unlocked\": twelve}"), "");
}

TEST(Tips, TheStoredTipMovesOnAndWrapsAfterTheLast) {
    eng::World::Reset();
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    game::Tips tips(gp);
    EXPECT_EQ(tips.GetTip(0), "Use Spin Wheel to earn hints");
    EXPECT_EQ(gp->GetTipNumber(), 2);
    gp->SetTipNumber(8);
    EXPECT_EQ(tips.GetTip(0), "Use Spin Wheel to get battery charge");
    EXPECT_EQ(gp->GetTipNumber(), 1);
    EXPECT_EQ(tips.GetTip(9), " ");
    EXPECT_EQ(tips.GetTip(3), "Hints will solve the puzzle without losing life");
    EXPECT_EQ(gp->GetTipNumber(), 1) << "a forced tip leaves the store alone";
    eng::World::Reset();
}

}  // namespace
