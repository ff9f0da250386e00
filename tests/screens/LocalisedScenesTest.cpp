// Both scenes in every stored language: the scene's localisation manager loads the stored
// column before the screens are made, writes its components, falls back to the construction
// texts for a language it does not know, and the settings arrows change the menu's words at once.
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
#include "engine/ui/Ui.h"
#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "progress/StoreItems.h"
#include "scenes/Boot.h"
#include "scenes/Drive.h"
#include "screens/Menu.h"

namespace {

using game::GameProgress;
using game::LocalisationManager;
using game::Menu;

class LocalisedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        game::Boot();
        eng::Resources::SetAssetsFolder(std::string(VOLTINA_SOURCE_DIR) + "/assets");
        eng::World::Reset();
        GameProgress::bFromGame = false;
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
    }
    void OpenMenu(int language) {
        gp->SetLanguage(language);
        gp->SetFirstRunToSettings(1);
        game::rewards::MarkDailyRewardPaid(*gp, eng::DateTime::Now());
        ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
        driver->StepFrames(60);
    }
    void Steps(const std::vector<std::string>& words) {
        std::vector<game::DriveStep> steps;
        ASSERT_EQ(game::ParseDriveSteps(words, steps), "");
        ASSERT_EQ(driver->RunAll(steps), "");
    }
    std::string TextAt(const std::string& path) {
        eng::Object* o = Menu::Instance->Root()->Find(path);
        return o && o->GetComponent<eng::UiText>() ? o->GetComponent<eng::UiText>()->text : "<missing " + path + ">";
    }

    eng::Runner runner;
    GameProgress* gp = nullptr;
    std::unique_ptr<game::Driver> driver;
};

const std::string& Row(int language, LocalisationManager::Field field) {
    static thread_local LocalisationManager column;
    column.LoadText(language);
    return column.*field;
}

TEST_F(LocalisedScenes, TheMenuIsMadeInTheStoredLanguageAndAnUnknownOneShowsTheConstructionTexts) {
    for (int stored : {0, 1, 2, 3, 4, 5, 6, 7, -3}) {
        SCOPED_TRACE(stored);
        OpenMenu(stored);
        LocalisationManager* lm = LocalisationManager::Instance;
        ASSERT_NE(lm, nullptr);
        const bool known = stored >= 0 && stored <= 6;
        const int shown = known ? stored : 0;
        EXPECT_EQ(lm->LoadedLanguage(), known ? stored : -1);
        EXPECT_EQ(game::LocLanguage(), shown);
        EXPECT_EQ(lm->GetLanguageString(), LocalisationManager::FolderOf(stored));
        // Every field is the stored column's row; an unknown language keeps the construction values.
        const LocalisationManager construction;
        for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i) {
            const auto field = LocalisationManager::Fields()[static_cast<size_t>(i)];
            EXPECT_EQ(lm->*field, known ? Row(stored, field) : construction.*field)
                << LocalisationManager::FieldName(i);
        }
        ASSERT_NE(lm->m_txtSettings, nullptr);
        EXPECT_EQ(lm->m_txtSettings->text, lm->m_strSettings);
        ASSERT_NE(lm->m_txtResetGame, nullptr);
        EXPECT_EQ(lm->m_txtResetGame->text, lm->m_strResetGame + "\n" + lm->m_strLoseProgress);
        ASSERT_NE(lm->m_txtHairLevels[0], nullptr);
        EXPECT_EQ(lm->m_txtHairLevels[0]->text,
                  lm->m_strLevel + " " + std::to_string(game::store::LevelNeeded(game::store::Slot::Hair, 1)));
        ASSERT_NE(lm->m_txtCustomNeckFree, nullptr);
        EXPECT_EQ(lm->m_txtCustomNeckFree->text, lm->m_strFree);
        EXPECT_EQ(TextAt("main/play/Text"), game::Words::Of(shown).m_strPlay);
    }
}

TEST_F(LocalisedScenes, TheLanguageArrowsChangeTheMenuWordsAtOnceAndClosingStoresTheChoice) {
    OpenMenu(0);
    Steps({"tap", "settings", "wait", "1", "tap", "language/right", "wait", "0.7"});
    EXPECT_EQ(TextAt("settings/card/title"), "Einstellungen");
    EXPECT_EQ(TextAt("settings/card/main/credits/Text"), "Abspann");
    EXPECT_EQ(TextAt("main/play/Text"), "Spielen") << "a text built once follows the language";
    EXPECT_EQ(gp->GetLanguage(), 0);
    Steps({"tap", "language/left", "wait", "0.7"});
    EXPECT_EQ(TextAt("main/play/Text"), "Play");
    Steps({"tap", "language/right", "wait", "0.7", "tap", "language/right", "wait", "0.7", "tap", "back", "wait", "1"});
    EXPECT_EQ(gp->GetLanguage(), 2);
    EXPECT_EQ(TextAt("main/play/Text"), "Jouer");
}

TEST_F(LocalisedScenes, TheGameSceneShowsTheGameLostTextInTheStoredLanguage) {
    struct Case {
        const char* level;
        int language;
        const char* gameLost;
    } cases[] = {{"1_1", 5, "ゲームオーバー"},
                 {"1_1", 4, "Вы проиграли"},
                 {"1_1", 9, "Game Lost"},
                 {"b_1", 1, "Spiel Verloren"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.language));
        gp->SetLanguage(c.language);
        game::Game::SetNextMatch(game::MatchSetup::FromName(c.level));
        ASSERT_TRUE(eng::World::Get().LoadSceneNow("game"));
        driver->StepFrames(3);
        LocalisationManager* lm = LocalisationManager::Instance;
        ASSERT_NE(lm, nullptr);
        ASSERT_NE(lm->m_txtGameLost, nullptr);
        EXPECT_EQ(lm->m_txtGameLost->text, c.gameLost);
    }
}

}  // namespace

namespace {

const eng::Sprite* SpriteOf(eng::UiImage* image) { return image ? image->sprite : nullptr; }

TEST_F(LocalisedScenes, EveryLanguageFolderHoldsItsLetteredPicturesAndFrenchReadsTheEnglishBubbles) {
    OpenMenu(0);
    for (int lang = 0; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
        const std::string folder = LocalisationManager::FolderOf(lang);
        SCOPED_TRACE(folder);
        for (const char* suffix : {"/Menu/achievementsHeading", "/Menu/loading", "/Menu/placardTutorial",
                                   "/Menu/wheelOspin", "/Game/timeUp"})
            EXPECT_TRUE(eng::Resources::HasSprite(folder + suffix)) << suffix;
        const bool ownLogo = lang == 0 || lang >= LocalisationManager::SPANISH;
        EXPECT_EQ(eng::Resources::HasSprite(folder + "/Game/logo"), ownLogo);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(eng::Resources::HasSprite(folder + "/Game/InsulatorExpression0" + std::to_string(n) + "Fx"),
                      lang != LocalisationManager::FRENCH);
    }
}

TEST_F(LocalisedScenes, TheMenuPicturesFollowTheStoredLanguageAndChangeOnlyWhenTheSettingsClose) {
    OpenMenu(5);
    LocalisationManager* lm = LocalisationManager::Instance;
    ASSERT_NE(lm, nullptr);
    eng::UiImage* images[] = {lm->m_ImgAchievements, lm->m_ImgLoading, lm->m_ImgPlacardTut1, lm->m_ImgPlacardTut2,
                              lm->m_ImgwheelOspin};
    const char* suffixes[] = {"/Menu/achievementsHeading", "/Menu/loading", "/Menu/placardTutorial",
                              "/Menu/placardTutorial", "/Menu/wheelOspin"};
    for (size_t i = 0; i < std::size(images); ++i) {
        ASSERT_NE(images[i], nullptr) << suffixes[i];
        EXPECT_EQ(SpriteOf(images[i]), eng::Resources::GetSprite(std::string("Japanese") + suffixes[i]));
    }
    Steps({"tap", "settings", "wait", "1", "tap", "language/right", "wait", "0.7"});
    EXPECT_EQ(SpriteOf(lm->m_ImgLoading), eng::Resources::GetSprite("Japanese/Menu/loading"))
        << "the pictures wait for the page to close";
    Steps({"tap", "back", "wait", "1"});
    EXPECT_EQ(gp->GetLanguage(), 6);
    EXPECT_EQ(SpriteOf(lm->m_ImgLoading), eng::Resources::GetSprite("Chinese_Simplified/Menu/loading"));
    EXPECT_EQ(SpriteOf(lm->m_ImgwheelOspin), eng::Resources::GetSprite("Chinese_Simplified/Menu/wheelOspin"));
}

}  // namespace
