/*
 * Runs GameProgress against real stores, in memory or in a temporary file, and compares what its
 * methods return with the raw keys and values underneath. The fixture gives each test an empty
 * world, default static values, a fixed clock and its own folder. A launch is imitated by
 * resetting the world, which closes the old store, and then creating a new GameProgress on the
 * same file. A crash is imitated by abandoning the store, so that only flushed values are left.
 * The order matters: a store must be released before its file is opened again, because a second
 * holder cannot save.
 */
#include "progress/GameProgress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/DateTime.h"
#include "progress/Unlocks.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;
using game::GameProgress;

// 2024-06-15 12:00:00 universal time, in ticks.
constexpr int64_t kNoonUtc = eng::DateTime::UNIX_EPOCH_TICKS + int64_t{1718452800} * eng::TimeSpan::TICKS_PER_SECOND;

// Sets an environment variable for the life of the guard.
struct EnvGuard {
    std::string name;
    // Empty when the variable was not set before, which is different from set to an empty text.
    std::optional<std::string> old;
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not outlive the change.
    EnvGuard(std::string n, const std::string& value) : name(std::move(n)) {
        if (const char* v = std::getenv(name.c_str())) old = v;
        setenv(name.c_str(), value.c_str(), 1);
    }
    // Puts the old value back, or removes the variable if there was none, so later tests see the
    // environment as it was. Two guards on different variables can be destroyed in either order.
    ~EnvGuard() {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

class GameProgressTest : public ::testing::Test {
protected:
    // Brings back all that outlives a single test: the world, the static fields and the clock. The
    // folder is new for each test, so no progress file is there at the start.
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        eng::World::Reset();
        ResetMemoryValues();
        m_clock = kNoonUtc;
        // The lambda holds this fixture and reads m_clock at each call, so a test moves time just
        // by changing the field. TearDown has to remove it before the fixture is gone.
        eng::DateTime::SetClockForTests([this] { return m_clock; });
        std::string pattern = (fs::temp_directory_path() / "progress-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, which is why the pattern must be
        // writable and is stored as the folder only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    // The world goes first so that the store is closed while its folder still exists. The clock is
    // released next, and the folder is deleted last.
    void TearDown() override {
        eng::World::Reset();
        eng::DateTime::SetClockForTests({});
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // These fields are static, so they keep their values when the world is reset. A test that
    // changes them would otherwise affect the next one. bObjectExists is not listed because
    // resetting the world clears it.
    static void ResetMemoryValues() {
        GameProgress::m_currentLocation = 0;
        GameProgress::m_currentLevel = 0;
        GameProgress::m_currentObjective = 0;
        GameProgress::m_startWithHints = false;
        GameProgress::m_justUnlockedObjectives = false;
        GameProgress::m_contentSliderLevelPos = {27.f, 2436.f, 0.f};
        GameProgress::bFromGame = false;
        GameProgress::m_achievementDone = false;
        GameProgress::m_spinCollected = false;
    }

    std::string FilePath() const { return m_dir + "/progress.db"; }

    // One launch of the game on the store file: a fresh world and a fresh GameProgress.
    GameProgress* Launch() {
        // The reset must come before OpenFile: it closes the previous store, which saves its
        // values and frees the file for the new one.
        eng::World::Reset();
        return GameProgress::CreateForTests(KeyValueStore::OpenFile(FilePath()));
    }

    std::string m_dir;
    // The current universal time in ticks, as eng::DateTime sees it during a test.
    int64_t m_clock = 0;
};

// ---- first run ------------------------------------------------------------------------------

TEST_F(GameProgressTest, FreshInstallHoldsEveryResetValueAndTheFirstRunSettings) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    KeyValueStore& s = *gp->Store();

    struct Expect {
        std::string key;
        int value;
    };
    // The values a first run must write. Some are easy to take for mistakes: levels_unlocked and
    // level_playing start at -1, and total_stars_Collected has a capital C that is part of the
    // key.
    std::vector<Expect> ints = {
        {"run_count", 1},
        {"locations_unlocked", 1},
        {"levels_unlocked", -1},
        {"total_stars_Collected", 0},
        {"total_coins_collected", 500},
        {"total_trophies_collected", 0},
        {"hints_left", 3},
        {"male_hair", 0},
        {"male_eye", 0},
        {"male_neck", 0},
        {"female_hair", 0},
        {"female_eye", 0},
        {"female_neck", 0},
        {"level_playing", -1},
        {"level_replay_count", 0},
        {"battery_charger", 3},
        {"battery_charged_once", 0},
        {"spins_left", 1},
        {"tutorial_stage", 0},
        {"new_location_unlocked", 0},
        {"memento_picked", 0},
        {"new_level_unlocked", 0},
        {"tip_number", 1},
        {"fb_logged_once", 0},
        {"gpg_logged_once", 0},
        {"review_later", 0},
        {"language", 0},
        {"gpg_user_cancel", 0},
        {"first_run_to_settings", 0},
        {"sfx_status", 1},
        {"music_status", 1},
    };
    // Adds 105 progress keys that start at 1 and 315 objective keys that start at 0, for example
    // "level_progress_objective_1_1" up to "level_progress_objective_105_3".
    for (int level = 1; level <= 105; ++level) {
        ints.push_back({"level_progress_" + std::to_string(level), 1});
        for (int objective = 1; objective <= 3; ++objective)
            ints.push_back({"level_progress_objective_" + std::to_string(level) + "_" + std::to_string(objective), 0});
    }
    // Sets are numbered from 1 to 7. The second key has no underscore before the number, unlike
    // the first.
    for (int set = 1; set <= 7; ++set) {
        ints.push_back({"level_set_unlocked_" + std::to_string(set), 0});
        ints.push_back({"previous_level_of_set" + std::to_string(set), 0});
    }
    for (int m = 1; m <= 10; ++m) ints.push_back({"memento_status" + std::to_string(m), 0});

    for (const Expect& e : ints) {
        // Present, not merely reading the default 0.
        EXPECT_TRUE(s.HasKey(e.key)) << e.key;
        // The fallback of -999 is a value no row expects, so a missing key cannot pass as a stored
        // 0.
        EXPECT_EQ(s.GetInt(e.key, -999), e.value) << e.key;
    }
    EXPECT_EQ(s.GetString("level_replaying"), "a_1");
    // The exact date is not compared here, just that the stored text can be read back as one.
    EXPECT_TRUE(eng::DateTime::FromBinaryText(s.GetString("date_time")).has_value());

    // Keys one step outside each range. They catch a loop that starts or ends one too far, which
    // the list of expected keys would not notice.
    for (const char* absent : {"level_progress_0", "level_progress_106", "level_progress_objective_1_4",
                               "level_set_unlocked_8", "memento_status11", "memento_status0"})
        EXPECT_FALSE(s.HasKey(absent)) << absent;
}

TEST_F(GameProgressTest, StartUpCountsLaunchesAndClearsTheUnlockEffectEachTime) {
    // Set to something other than 60, so that the check after the launch proves start-up changed
    // it.
    eng::World::Get().targetFrameRate = 30;
    GameProgress* gp = Launch();
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(eng::World::Get().targetFrameRate, 60);
    EXPECT_EQ(gp->GetRunCount(), 1);
    // All five values differ from those of a first run. The unlock effect must be cleared by the
    // next launch, and the other four must survive it.
    gp->SetNewLevelUnlocked(1);
    gp->SetLanguage(3);
    gp->SetSfxStatus(0);
    gp->SetReviewLater(1);
    gp->AddTotalCoinsCollectedBy(-200);

    gp = Launch();
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->GetRunCount(), 2);
    EXPECT_EQ(gp->GetNewLevelUnlocked(), 0);
    // A later launch is no first run: nothing is reset or rewritten.
    EXPECT_EQ(gp->GetLanguage(), 3);
    EXPECT_EQ(gp->GetSfxStatus(), 0);
    EXPECT_EQ(gp->GetReviewLater(), 1);
    // 500 from the first run less the 200 taken away.
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 300);

    gp = Launch();
    EXPECT_EQ(gp->GetRunCount(), 3);
}

// ---- single instance ------------------------------------------------------------------------

TEST_F(GameProgressTest, OneInstanceSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    eng::World& w = eng::World::Get();
    // The menu scene makes its own GameProgress at each load, with a separate memory store, so a
    // second visit produces a competing copy.
    eng::World::RegisterScene("progress_menu", [](eng::World& world) {
        world.CreateObject("GameProgress")->AddComponent<GameProgress>(KeyValueStore::OpenMemory());
        world.CreateObject("menu_panel");
    });
    eng::World::RegisterScene("progress_game", [](eng::World& world) { world.CreateObject("board"); });

    ASSERT_TRUE(w.LoadSceneNow("progress_menu"));
    GameProgress* first = GameProgress::Find();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(GameProgress::bObjectExists);
    // 7 instead of the first-run 3 marks this instance, so its state can be recognised after the
    // scene changes.
    first->SetHintsLeft(7);

    ASSERT_TRUE(w.LoadSceneNow("progress_game"));
    EXPECT_EQ(GameProgress::Find(), first);
    // The menu panel is gone, which shows that the scene really was replaced and that the progress
    // object alone was carried over.
    EXPECT_EQ(w.Find("menu_panel"), nullptr);

    // Back to the menu: its own copy gives way, and Find never hands it out.
    ASSERT_TRUE(w.LoadSceneNow("progress_menu"));
    EXPECT_EQ(GameProgress::Find(), first);
    // Find has to give the first instance even before this frame. The count is taken after it,
    // which leaves room for a copy whose destruction waits for the frame to run.
    w.Frame(1.f / 60.f);
    std::vector<GameProgress*> all;
    for (auto& root : w.roots()) root->GetComponentsInChildren(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(first->GetHintsLeft(), 7);
    EXPECT_EQ(first->GetRunCount(), 1);

    // While an instance lives, creating another gives null. Tests must reset the world before they
    // create a second one.
    EXPECT_EQ(GameProgress::CreateForTests(), nullptr);
}

TEST_F(GameProgressTest, ANewWorldCanCreateItsOwnProgressAgain) {
    ASSERT_NE(GameProgress::CreateForTests(), nullptr);
    // Destroying the world clears the flag and what Find returns. Without that, the creation below
    // would be refused as a duplicate.
    eng::World::Reset();
    EXPECT_FALSE(GameProgress::bObjectExists);
    EXPECT_EQ(GameProgress::Find(), nullptr);
    GameProgress* again = GameProgress::CreateForTests();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GameProgress::Find(), again);
    // A count of 1 shows that the new instance began on an empty store and took nothing from the
    // one before.
    EXPECT_EQ(again->GetRunCount(), 1);
}

// ---- reset ----------------------------------------------------------------------------------

TEST_F(GameProgressTest, ResetKeepsLanguageAndPromptsAndTakesBackEverythingElse) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    KeyValueStore& s = *gp->Store();
    const std::string firstDate = s.GetString("date_time");

    // The first three values are the ones a reset carries over. Those that follow are set away
    // from their first-run values, so that each one taken back is visible.
    gp->SetLanguage(5);
    gp->SetReviewLater(2);
    gp->SetGPGUserCancel(1);
    gp->SetSfxStatus(1);
    gp->SetMusicStatus(0);
    gp->SetLevelsUnlocked(40);
    gp->SetLocationsUnlocked(3);
    gp->SetLevelProgress(12, 3);
    gp->SetLevelProgressObjective(12, 3, 2);
    gp->AddTotalStarsCollectedBy(30);
    gp->AddTotalCoinsCollectedBy(250);
    gp->AddHintsLeftBy(4);
    gp->SetFemaleNeck(2);
    gp->SetLevelReplaying("12_2");
    gp->SetInvisibleCoinCollected(3, 1, 12);
    gp->SetMementoCollected(12, 4);
    gp->SetVoltCollected(12, 2, 3);
    gp->SetMementoStatus(7, 2);
    gp->SetLevelSetUnlocked(4);
    gp->SetTipNumber(6);
    gp->SetFirstRunToSettings(1);
    gp->SetNewLevelUnlocked(1);
    // A key GameProgress does not know. Its removal shows that the store is emptied as a whole and
    // not key by key from a list.
    s.SetInt("some_stray_key", 9);

    // The default slider position is copied to the static one by the reset. Distinct numbers on
    // each axis would reveal swapped or partly copied components.
    gp->m_sliderPosDefault = {1.f, 2.f, 3.f};
    GameProgress::m_contentSliderLevelPos = {99.f, 99.f, 99.f};
    GameProgress::bFromGame = true;
    GameProgress::m_currentLevel = 12;
    GameProgress::m_spinCollected = true;

    // Moves time on by three hours, so that a date written by the reset differs from the one of
    // the first run.
    m_clock += 3 * eng::TimeSpan::TICKS_PER_HOUR;
    gp->ResetGame();

    EXPECT_EQ(gp->GetLanguage(), 5);
    EXPECT_EQ(gp->GetReviewLater(), 2);
    EXPECT_EQ(gp->GetGPGUserCancel(), 1);
    // Sound settings are the caller's to write back after a reset.
    EXPECT_FALSE(s.HasKey("sfx_status"));
    EXPECT_FALSE(s.HasKey("music_status"));
    EXPECT_EQ(gp->GetSfxStatus(), 0);
    EXPECT_EQ(gp->GetMusicStatus(), 0);
    // Taken collectables and anything unknown are gone, not zeroed.
    for (const char* gone :
         {"coin_invisible3_112", "memento12_4", "collectable_volts12_23", "some_stray_key", "new_level_unlocked"})
        EXPECT_FALSE(s.HasKey(gone)) << gone;

    EXPECT_EQ(gp->GetRunCount(), 1);
    EXPECT_EQ(gp->GetLevelsUnlocked(), -1);
    EXPECT_EQ(gp->GetLocationsUnlocked(), 1);
    EXPECT_EQ(gp->GetLevelProgress(12), 1);
    EXPECT_EQ(gp->GetLevelProgressObjective(12, 3), 0);
    EXPECT_EQ(gp->GetTotalStarsCollected(), 0);
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 500);
    EXPECT_EQ(gp->GetHintsLeft(), 3);
    EXPECT_EQ(gp->GetFemaleNeck(), 0);
    EXPECT_EQ(gp->GetLevelReplaying(), "a_1");
    EXPECT_EQ(gp->GetMementoStatus(7), 0);
    EXPECT_EQ(gp->GetLevelSetUnlocked(4), 0);
    EXPECT_EQ(gp->GetTipNumber(), 1);
    EXPECT_EQ(gp->GetFirstRunToSettings(), 0);

    // The clocks run again from the moment of the reset.
    EXPECT_NE(s.GetString("date_time"), firstDate);
    std::optional<eng::DateTime> date = gp->GetSavedDateTime();
    ASSERT_TRUE(date.has_value());
    // Exact equality works because the test clock stands still between the reset and this line.
    EXPECT_EQ(*date, eng::DateTime::Now());

    // Of the static values, the slider position alone is put back. The other three keep what was
    // set above, so a reset does not end the running session.
    EXPECT_EQ(GameProgress::m_contentSliderLevelPos, (eng::Vec3{1.f, 2.f, 3.f}));
    EXPECT_TRUE(GameProgress::bFromGame);
    EXPECT_EQ(GameProgress::m_currentLevel, 12);
    EXPECT_TRUE(GameProgress::m_spinCollected);
}

// ---- keys -----------------------------------------------------------------------------------

TEST_F(GameProgressTest, EveryGetterAndSetterUsesItsOwnKey) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    KeyValueStore& s = *gp->Store();
    using Get = std::function<int(GameProgress&)>;
    using Set = std::function<void(GameProgress&, int)>;
    // Pairs a raw key with the getter and setter that must use it. Methods that take a level or an
    // index are wrapped in lambdas with fixed arguments, so all rows can be called the same way.
    struct Row {
        const char* key;
        Get get;
        Set set;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"locations_unlocked", &GameProgress::GetLocationsUnlocked, &GameProgress::SetLocationsUnlocked},
        {"levels_unlocked", &GameProgress::GetLevelsUnlocked, &GameProgress::SetLevelsUnlocked},
        {"level_progress_12", [](GameProgress& g) { return g.GetLevelProgress(12); }, [](GameProgress& g, int v) { g.SetLevelProgress(12, v); }},
        {"level_progress_-1", [](GameProgress& g) { return g.GetLevelProgress(-1); }, [](GameProgress& g, int v) { g.SetLevelProgress(-1, v); }},
        {"level_progress_objective_12_3", [](GameProgress& g) { return g.GetLevelProgressObjective(12, 3); }, [](GameProgress& g, int v) { g.SetLevelProgressObjective(12, 3, v); }},
        {"hints_left", &GameProgress::GetHintsLeft, &GameProgress::SetHintsLeft},
        {"male_hair", &GameProgress::GetMaleHair, &GameProgress::SetMaleHair},
        {"male_eye", &GameProgress::GetMaleEye, &GameProgress::SetMaleEye},
        {"male_neck", &GameProgress::GetMaleNeck, &GameProgress::SetMaleNeck},
        {"female_hair", &GameProgress::GetFemaleHair, &GameProgress::SetFemaleHair},
        {"female_eye", &GameProgress::GetFemaleEye, &GameProgress::SetFemaleEye},
        {"female_neck", &GameProgress::GetFemaleNeck, &GameProgress::SetFemaleNeck},
        {"level_playing", &GameProgress::GetLevelPlaying, &GameProgress::SetLevelPlaying},
        {"level_replay_count", &GameProgress::GetLevelReplayCount, &GameProgress::SetLevelReplayCount},
        {"battery_charger", &GameProgress::GetBatteryCharger, &GameProgress::SetBatteryCharger},
        {"battery_charged_once", &GameProgress::GetBatteryChargedOnce, &GameProgress::SetBatteryChargedOnce},
        {"spins_left", &GameProgress::GetSpinsLeft, &GameProgress::SetSpinsLeft},
        {"sfx_status", &GameProgress::GetSfxStatus, &GameProgress::SetSfxStatus},
        {"music_status", &GameProgress::GetMusicStatus, &GameProgress::SetMusicStatus},
        {"memento_status7", [](GameProgress& g) { return g.GetMementoStatus(7); }, [](GameProgress& g, int v) { g.SetMementoStatus(7, v); }},
        {"memento_status10", [](GameProgress& g) { return g.GetMementoStatus(10); }, [](GameProgress& g, int v) { g.SetMementoStatus(10, v); }},
        {"tutorial_stage", &GameProgress::GetTutorialStage, &GameProgress::SetTutorialStage},
        {"new_location_unlocked", &GameProgress::GetNewLocationUnlocked, &GameProgress::SetNewLocationUnlocked},
        {"memento_picked", &GameProgress::GetMementoPicked, &GameProgress::SetMementoPicked},
        {"new_level_unlocked", &GameProgress::GetNewLevelUnlocked, &GameProgress::SetNewLevelUnlocked},
        {"first_run_to_settings", &GameProgress::GetFirstRunToSettings, &GameProgress::SetFirstRunToSettings},
        {"previous_level_of_set7", [](GameProgress& g) { return g.GetPreviousLevelToSet(7); }, [](GameProgress& g, int v) { g.SetPreviousLevelToSet(7, v); }},
        {"tip_number", &GameProgress::GetTipNumber, &GameProgress::SetTipNumber},
        {"review_later", &GameProgress::GetReviewLater, &GameProgress::SetReviewLater},
        {"language", &GameProgress::GetLanguage, &GameProgress::SetLanguage},
        {"fb_logged_once", &GameProgress::GetFBLoggedOnce, &GameProgress::SetFBLoggedOnce},
        {"gpg_logged_once", &GameProgress::GetGPGLoggedOnce, &GameProgress::SetGPGLoggedOnce},
        {"gpg_user_cancel", &GameProgress::GetGPGUserCancel, &GameProgress::SetGPGUserCancel},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Each half crosses between the method and the raw key. A getter and a setter that shared
        // a wrong key would agree with each other but fail here. 37 and 41 differ, so a setter's
        // value cannot pass for the later one, and both are below 105, where SetLevelsUnlocked
        // would cap them.
        r.set(*gp, 37);
        EXPECT_EQ(s.GetInt(r.key), 37) << r.key;
        s.SetInt(r.key, 41);
        EXPECT_EQ(r.get(*gp), 41) << r.key;
    }

    // Marks of taken things and unlocked sets write 1 under keys built exactly so.
    struct Mark {
        const char* key;
        std::function<void(GameProgress&)> set;
        Get get;
    };
    // The first number is followed by an underscore and the last two are joined directly: level 3,
    // objective 1 and token 12 give "coin_invisible3_112". Negative and zero arguments go into the
    // key as they are, as in "coin_invisible-1_01".
    const std::vector<Mark> marks = {
        {"coin_invisible3_112", [](GameProgress& g) { g.SetInvisibleCoinCollected(3, 1, 12); },
         [](GameProgress& g) { return g.GetInvisibleCoinCollected(3, 1, 12); }},
        {"coin_invisible-1_01", [](GameProgress& g) { g.SetInvisibleCoinCollected(-1, 0, 1); },
         [](GameProgress& g) { return g.GetInvisibleCoinCollected(-1, 0, 1); }},
        {"memento12_4", [](GameProgress& g) { g.SetMementoCollected(12, 4); },
         [](GameProgress& g) { return g.GetMementoCollected(12, 4); }},
        {"collectable_volts12_23", [](GameProgress& g) { g.SetVoltCollected(12, 2, 3); },
         [](GameProgress& g) { return g.GetVoltCollected(12, 2, 3); }},
        {"level_set_unlocked_7", [](GameProgress& g) { g.SetLevelSetUnlocked(7); },
         [](GameProgress& g) { return g.GetLevelSetUnlocked(7); }},
    };
    for (const Mark& m : marks) {
        // Reading a mark that was not set gives 0, so no key has to exist in advance.
        EXPECT_EQ(m.get(*gp), 0) << m.key;
        m.set(*gp);
        EXPECT_EQ(s.GetInt(m.key), 1) << m.key;
        EXPECT_EQ(m.get(*gp), 1) << m.key;
    }
    // Neighbouring tokens do not read as taken.
    EXPECT_EQ(gp->GetInvisibleCoinCollected(3, 1, 1), 0);
    EXPECT_EQ(gp->GetInvisibleCoinCollected(3, 2, 12), 0);
    EXPECT_EQ(gp->GetVoltCollected(12, 3, 2), 0);

    gp->SetLevelReplaying("7_2");
    EXPECT_EQ(s.GetString("level_replaying"), "7_2");
    // "b_1" is written straight to the store, and the getter must return it unchanged.
    s.SetString("level_replaying", "b_1");
    EXPECT_EQ(gp->GetLevelReplaying(), "b_1");
}

TEST_F(GameProgressTest, LevelsUnlockedNeverExceedsTheLastLevel) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    struct Case {
        int given, stored;
    };
    // Just the upper end is limited: 106 and 500 are stored as 105, while 105, 104, 0 and -1 go
    // through. The value -1 has to stay possible because it is where a first run starts.
    for (Case c : {Case{106, 105}, Case{500, 105}, Case{105, 105}, Case{104, 104}, Case{0, 0}, Case{-1, -1}}) {
        gp->SetLevelsUnlocked(c.given);
        EXPECT_EQ(gp->Store()->GetInt("levels_unlocked"), c.stored) << c.given;
    }
}

TEST_F(GameProgressTest, AddersAddAnyAmountWithoutClamping) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    struct Row {
        const char* key;
        std::function<void(GameProgress&, int)> add;
        // The value after a first run, from which both expected results are worked out.
        int start;
    };
    const std::vector<Row> rows = {
        {"total_stars_Collected", &GameProgress::AddTotalStarsCollectedBy, 0},
        {"total_coins_collected", &GameProgress::AddTotalCoinsCollectedBy, 500},
        {"total_trophies_collected", &GameProgress::AddTotalTrophiesCollectedBy, 0},
        {"hints_left", &GameProgress::AddHintsLeftBy, 3},
        {"battery_charger", &GameProgress::AddBatteryChargerBy, 3},
        {"spins_left", &GameProgress::AddSpinsLeftBy, 1},
    };
    for (const Row& r : rows) {
        r.add(*gp, 5);
        EXPECT_EQ(gp->Store()->GetInt(r.key), r.start + 5) << r.key;
        // Takes away two more than is there. For coins, 500 + 5 = 505, and 505 - 507 = -2. The
        // other rows end at -2 as well, so neither zero nor any other floor is applied.
        r.add(*gp, -(r.start + 7));
        EXPECT_EQ(gp->Store()->GetInt(r.key), -2) << r.key;
    }
    // These three totals have no plain setter and are missing from the table of keys above, so
    // their getters are checked here.
    EXPECT_EQ(gp->GetTotalCoinsCollected(), -2);
    EXPECT_EQ(gp->GetTotalStarsCollected(), -2);
    EXPECT_EQ(gp->GetTotalTrophiesCollected(), -2);
}

// ---- dates ----------------------------------------------------------------------------------

TEST_F(GameProgressTest, DateIsTheLocalNowAsDecimalBinaryWithTheLocalMark) {
    GameProgress* gp = GameProgress::CreateForTests();
    ASSERT_NE(gp, nullptr);
    // Moves to 13:30 universal time, so the saved text cannot be the one written at start-up.
    m_clock = kNoonUtc + 90 * eng::TimeSpan::TICKS_PER_MINUTE;
    gp->SaveCurrentDateTime();

    // Universal ticks with the top bit set (kind: local).
    const uint64_t expected = static_cast<uint64_t>(m_clock) | (uint64_t{1} << 63);
    EXPECT_EQ(gp->Store()->GetString("date_time"), std::to_string(static_cast<int64_t>(expected)));

    std::optional<eng::DateTime> back = gp->GetSavedDateTime();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Kind(), eng::DateTimeKind::Local);
    EXPECT_EQ(*back, eng::DateTime::Now());
    m_clock += 25 * eng::TimeSpan::TICKS_PER_MINUTE;
    // The saved moment stays put while the clock moves 25 minutes, so the difference is exact and
    // needs no tolerance.
    EXPECT_EQ((eng::DateTime::Now() - *back).TotalMinutes(), 25.0);

    // Text that is not a date gives an empty result rather than an error or a default date, so
    // callers must check before they use it.
    gp->Store()->SetString("date_time", "not a date");
    EXPECT_FALSE(gp->GetSavedDateTime().has_value());
}

// ---- persistence ----------------------------------------------------------------------------

TEST_F(GameProgressTest, ProgressSurvivesAReopenedFileStore) {
    GameProgress* gp = Launch();
    ASSERT_NE(gp, nullptr);
    // No Save is called in this test. The values reach the file just because the store is closed
    // by the next launch.
    gp->SetLevelsUnlocked(23);
    gp->SetLevelProgressObjective(22, 2, 3);
    gp->SetInvisibleCoinCollected(22, 2, 5);
    gp->SetLevelReplaying("22_2");
    gp->AddTotalCoinsCollectedBy(-120);
    const std::string date = gp->Store()->GetString("date_time");

    gp = Launch();  // the old store saves as it closes
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->GetRunCount(), 2);
    EXPECT_EQ(gp->GetLevelsUnlocked(), 23);
    EXPECT_EQ(gp->GetLevelProgressObjective(22, 2), 3);
    EXPECT_EQ(gp->GetInvisibleCoinCollected(22, 2, 5), 1);
    EXPECT_EQ(gp->GetLevelReplaying(), "22_2");
    // 500 at the first run less 120.
    EXPECT_EQ(gp->GetTotalCoinsCollected(), 380);
    // A later launch leaves the date alone, so time measured from it goes on across launches.
    EXPECT_EQ(gp->Store()->GetString("date_time"), date);
    EXPECT_EQ(gp->GetSfxStatus(), 1);
}

TEST_F(GameProgressTest, LookChangesAndPausingReachTheDiskAtOnce) {
    GameProgress* gp = Launch();
    ASSERT_NE(gp, nullptr);
    // Puts the first-run values on disk, so that what is missing after the crash can be told from
    // what was not there before.
    ASSERT_TRUE(gp->Save());
    // Nothing is saved after this call, so the 4 read below must have been flushed by the setter
    // itself.
    gp->SetMaleEye(4);
    gp->Store()->Abandon();  // a crash: only what reached the disk is left
    EXPECT_EQ(gp->GetMaleEye(), 4);

    // The two changes take different ways to the disk: the hint through Save, the charger through
    // the pause message. Both must be there after the second crash.
    gp->AddHintsLeftBy(-1);
    gp->Save();  // a caller's flush point
    gp->AddBatteryChargerBy(2);
    eng::World::Get().SendApplicationPause(true);
    gp->Store()->Abandon();
    // 3 hints less 1, and a charger of 3 plus 2.
    EXPECT_EQ(gp->GetHintsLeft(), 2);
    EXPECT_EQ(gp->GetBatteryCharger(), 5);
}

TEST_F(GameProgressTest, AWinsUnlocksReachTheDiskWhenTheWinIsDecided) {
    // Each win has no stars above the best, so the scoreboard writes nothing; the game then dies
    // before anything else is flushed.
    struct Win {
        const char* what;
        // unlockedBefore is the value of levels_unlocked before the win. On a first win it equals
        // the level, while the replay of level 3 has 9, so that win is not at the edge of
        // progress.
        int level, objective, unlockedBefore;
        const char* key;
        int expected;
    };
    // Each row names one key that must be on disk after the crash. Level 1 appears twice because
    // its win writes two things: the next level and its own progress, which goes from 1 to 3.
    const Win wins[] = {
        {"first tutorial level", -1, 0, -1, "levels_unlocked", 0},
        {"second tutorial level", 0, 0, 0, "tutorial_stage", 1},
        {"level 1, golden stars", 1, 1, 1, "levels_unlocked", 2},
        {"level 1 opens its other objectives", 1, 1, 1, "level_progress_1", 3},
        {"last level of a location", 15, 1, 15, "locations_unlocked", 2},
        {"a taken spin token on a replay", 3, 2, 9, "coin_invisible3_21", 1},
    };
    for (const Win& w : wins) {
        // Each case begins as a first run, because the loop deletes the file at its end.
        GameProgress* gp = Launch();
        ASSERT_NE(gp, nullptr) << w.what;
        gp->SetLevelsUnlocked(w.unlockedBefore);
        gp->SetLocationsUnlocked(1);
        gp->SetLevelProgress(w.level, 1);
        // Everything up to here is on disk. What is expected after the crash has to come from a
        // flush made by the win.
        ASSERT_TRUE(gp->Save());
        // Set after the save on purpose: the token is still unsaved when the level is won, and the
        // win has to take it to the disk.
        if (w.level == 3) gp->SetInvisibleCoinCollected(3, 2, 1);  // taken during the level
        // Levels -1 and 0 are the tutorial. They have their own unlock function, which takes no
        // objective.
        if (w.level <= 0) {
            game::unlocks::CheckUnlockTutorialAfterGameWon(*gp, w.level);
        } else {
            game::unlocks::CheckUnlockAfterGameWon(*gp, w.level, w.objective);
            // Called after the unlocks, with 0 as its last argument, the case in which no better
            // result is recorded.
            game::unlocks::CreditWin(*gp, w.level, w.objective, 0);
        }
        gp->Store()->Abandon();  // the crash
        // The store is abandoned before the world is reset. In the other order, closing would save
        // the pending values and hide a missing flush.
        eng::World::Reset();
        auto reopened = KeyValueStore::OpenFile(FilePath());
        EXPECT_EQ(reopened->GetInt(w.key), w.expected) << w.what;
        // Closes the file before it is deleted, so that nothing is written back and the next case
        // finds no old progress.
        reopened.reset();
        fs::remove(FilePath());
    }
}

TEST_F(GameProgressTest, WithoutAStoreItOpensTheFileInTheUserDataFolder) {
    // Both variables point into the temporary folder, so the test leaves the real user's progress
    // alone whichever of them is used.
    EnvGuard xdg("XDG_DATA_HOME", m_dir);
    EnvGuard home("HOME", m_dir);

    GameProgress* gp = eng::World::Get().CreateObject("GameProgress")->AddComponent<GameProgress>();
    ASSERT_NE(gp->Store(), nullptr);
    const std::string path = gp->Store()->Path();
    // rfind with position 0 tests whether the path begins with the folder.
    EXPECT_EQ(path.rfind(m_dir, 0), 0u) << path;
    EXPECT_EQ(fs::path(path).filename(), "progress.db");
    EXPECT_TRUE(gp->Store()->IsPersistent());
    gp->SetHintsLeft(8);

    // No Save comes before this. Closing the store writes the 8 hints that are read back below.
    eng::World::Reset();
    auto reopened = KeyValueStore::OpenFile(path);
    EXPECT_EQ(reopened->GetInt("run_count"), 1);
    EXPECT_EQ(reopened->GetInt("hints_left"), 8);
}

TEST_F(GameProgressTest, AnUnusableDataFolderIsToldAndTheGameRunsInMemory) {
    // A file stands where the data folder would be made.
    const std::string blocker = m_dir + "/data";
    { std::ofstream(blocker) << "not a folder"; }
    // A usable, empty home folder. If the game fell back to it, something would appear inside, and
    // the last check would find it.
    const std::string home = m_dir + "/home";
    fs::create_directories(home);
    EnvGuard xdg("XDG_DATA_HOME", blocker);
    EnvGuard homeVar("HOME", home);

    GameProgress* gp = eng::World::Get().CreateObject("GameProgress")->AddComponent<GameProgress>();
    ASSERT_NE(gp->Store(), nullptr);
    // The store is replaced by one in memory, so the game still has a working store but nothing
    // that lasts.
    EXPECT_EQ(gp->Store()->Path(), ":memory:");
    // The slash after the blocker means that the message names a folder below it, the one that
    // could not be made.
    EXPECT_NE(gp->StoreProblem().find("cannot make the data folder " + blocker + "/"), std::string::npos)
        << gp->StoreProblem();
    EXPECT_EQ(gp->GetRunCount(), 1) << "plays on with a first run";
    EXPECT_TRUE(fs::is_empty(home)) << "no other folder is tried";
}

TEST_F(GameProgressTest, ASecondGameOnTheSameStoreSaysSoAndSavesNothing) {
    GameProgress* first = Launch();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StoreProblem(), "");
    EXPECT_EQ(first->StoreNotice(), "");
    // With a working store there is no notice at all, not even an inactive object.
    EXPECT_EQ(eng::World::Get().FindIncludingInactive("GameProgress/StoreNotice"), nullptr);
    // Puts 7 on disk as the first game's value, which the second game must not change.
    first->SetHintsLeft(7);
    ASSERT_TRUE(first->Save());

    // The player of a copy that cannot save is told on screen, once, for a while.
    eng::World::Reset();
    // Must be opened before the second store, since the first to open the file is the one that can
    // save.
    auto blocker = KeyValueStore::OpenFile(FilePath());  // the first game, still running
    GameProgress* gp = GameProgress::CreateForTests(KeyValueStore::OpenFile(FilePath()));
    ASSERT_NE(gp, nullptr);
    EXPECT_NE(gp->StoreProblem().find("in use by another running copy"), std::string::npos) << gp->StoreProblem();
    EXPECT_EQ(gp->StoreNotice(), "Voltina is already running: what you play here will not be saved.");
    eng::Object* notice = eng::World::Get().FindIncludingInactive("GameProgress/StoreNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->FindDeep("Text"), nullptr);
    // 540 frames of a sixtieth of a second make 9 seconds of game time, by the end of which the
    // notice has to be gone.
    for (int i = 0; i < 60 * 9; ++i) eng::World::Get().Frame(1.f / 60);
    EXPECT_EQ(eng::World::Get().FindIncludingInactive("GameProgress/StoreNotice"), nullptr) << "gone after a while";
    // The value can still be changed in play, but Save returns false, and closing this store must
    // not write it either.
    gp->SetHintsLeft(1);
    EXPECT_FALSE(gp->Save());
    eng::World::Reset();
    // The first holder still sees its own 7 after the second game has closed.
    EXPECT_EQ(blocker->GetInt("hints_left"), 7);
    // Lets go of the file, so that the last line opens it anew and reads what is really on disk.
    blocker.reset();
    EXPECT_EQ(KeyValueStore::OpenFile(FilePath())->GetInt("hints_left"), 7) << "the second game wrote nothing";
}

}  // namespace
