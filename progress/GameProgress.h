#pragma once
// The one gateway to the persistent progress store, and the values the scenes hand to each other.
//
// Exactly one GameProgress lives while the game runs: it is created with the first menu scene,
// survives every scene load, destroys any later copy and is found by its object name
// "GameProgress". Every getter and setter reads or writes the key-value store at once (there is
// no cache); the in-memory hand-over values are static members and are never stored.
//
// Sections:
//   [keys]       key texts and constants
//   [lifecycle]  creation, start-up, the store behind it
//   [store]      one getter / setter (/ adder) per key
//   [memory]     the static hand-over values
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/DateTime.h"

namespace game {

class GameProgress : public eng::Behaviour {
public:
    // ---- [keys] -------------------------------------------------------------------------------
    static constexpr int NOT_EXISTING_KEY = 0;                   // what an absent integer key reads
    static constexpr int MAX_LEVELS = 105;                       // highest level; "levels_unlocked" never exceeds it
    static constexpr int64_t CHARGE_NOTIFICATION_DELAY = 86400;  // one day in seconds

    static constexpr int LOCATION_COUNT = 7;   // level sets / locations
    static constexpr int OBJECTIVE_COUNT = 3;  // objectives per level
    static constexpr int MEMENTO_COUNT = 10;   // photographs

    static constexpr const char* OBJECT_NAME = "GameProgress";

    // The keys that take numbers after them are composed by progress/ProgressKeys.h only.
    static constexpr const char* KEY_RUN_COUNT = "run_count";
    static constexpr const char* KEY_LOCATIONS_UNLOCKED = "locations_unlocked";
    static constexpr const char* KEY_LEVELS_UNLOCKED = "levels_unlocked";
    static constexpr const char* KEY_LEVEL_PROGRESS = "level_progress_";
    static constexpr const char* KEY_LEVEL_PROGRESS_OBJECTIVE = "level_progress_objective_";
    static constexpr const char* KEY_TOTAL_STARS_COLLECTED = "total_stars_Collected";
    static constexpr const char* KEY_TOTAL_COINS_COLLECTED = "total_coins_collected";
    static constexpr const char* KEY_TOTAL_TROPHIES_COLLECTED = "total_trophies_collected";
    static constexpr const char* KEY_HINTS_LEFT = "hints_left";
    static constexpr const char* KEY_MALE_HAIR = "male_hair";
    static constexpr const char* KEY_MALE_EYE = "male_eye";
    static constexpr const char* KEY_MALE_NECK = "male_neck";
    static constexpr const char* KEY_FEMALE_HAIR = "female_hair";
    static constexpr const char* KEY_FEMALE_EYE = "female_eye";
    static constexpr const char* KEY_FEMALE_NECK = "female_neck";
    static constexpr const char* KEY_DATE_TIME = "date_time";  // string
    static constexpr const char* KEY_LEVEL_PLAYING = "level_playing";
    static constexpr const char* KEY_LEVEL_REPLAYING = "level_replaying";  // string
    static constexpr const char* KEY_LEVEL_REPLAY_COUNT = "level_replay_count";
    static constexpr const char* KEY_BATTERY_CHARGER = "battery_charger";
    static constexpr const char* KEY_COIN_INVISIBLE = "coin_invisible";
    static constexpr const char* KEY_MEMENTO = "memento";
    static constexpr const char* KEY_BATTERY_CHARGED_ONCE = "battery_charged_once";
    static constexpr const char* KEY_SPINS_LEFT = "spins_left";
    static constexpr const char* KEY_LEVEL_SET_UNLOCKED = "level_set_unlocked_";
    static constexpr const char* KEY_COLLECTABLE_VOLTS = "collectable_volts";
    static constexpr const char* KEY_MEMENTO_STATUS = "memento_status";
    static constexpr const char* KEY_SFX_STATUS = "sfx_status";
    static constexpr const char* KEY_MUSIC_STATUS = "music_status";
    static constexpr const char* KEY_TUTORIAL_STAGE = "tutorial_stage";
    static constexpr const char* KEY_NEW_LOCATION_UNLOCKED = "new_location_unlocked";
    static constexpr const char* KEY_MEMENTO_PICKED = "memento_picked";
    static constexpr const char* KEY_PREVIOUS_LEVEL_OF_SET = "previous_level_of_set";
    static constexpr const char* KEY_NEW_LEVEL_UNLOCKED = "new_level_unlocked";
    static constexpr const char* KEY_TIP_NUMBER = "tip_number";
    static constexpr const char* KEY_FB_LOGGED_ONCE = "fb_logged_once";
    static constexpr const char* KEY_GPG_LOGGED_ONCE = "gpg_logged_once";
    static constexpr const char* KEY_REVIEW_LATER = "review_later";
    static constexpr const char* KEY_LANGUAGE = "language";
    static constexpr const char* KEY_GPG_USER_CANCEL = "gpg_user_cancel";
    static constexpr const char* KEY_FIRST_RUN_TO_SETTINGS = "first_run_to_settings";

    // The store file inside the user data folder.
    static constexpr const char* STORE_ORG = "voltina-team";
    static constexpr const char* STORE_APP = "voltina";
    static constexpr const char* STORE_FILE = "progress.db";

    // ---- [lifecycle] --------------------------------------------------------------------------
    // Without a store, Awake opens the progress file in the user data folder.
    GameProgress();
    // Runs on the given store (a memory store for tests and headless runs) and owns it.
    explicit GameProgress(std::unique_ptr<eng::KeyValueStore> store);
    ~GameProgress() override;

    // The surviving instance, looked up by its object name; nullptr when there is none.
    static GameProgress* Find();
    // Creates a root object "GameProgress" running on the given store (a fresh memory store when
    // null) and returns its component; nullptr when another instance already lives.
    static GameProgress* CreateForTests(std::unique_ptr<eng::KeyValueStore> store = nullptr);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // The store behind this instance (null only on a copy that destroyed itself).
    eng::KeyValueStore* Store() const { return m_store; }
    // Why the progress of this run will not be kept (for the log); empty when it will be.
    const std::string& StoreProblem() const { return m_storeProblem; }
    // What the player is told about it: a notice at the top of the screen for the first
    // NOTICE_SECONDS of the run, child "StoreNotice" of this object; empty when all is well.
    const std::string& StoreNotice() const { return m_storeNotice; }
    static constexpr float NOTICE_SECONDS = 8.f;
    // Writes every change to disk now; false when it could not be written.
    bool Save();

    // Deletes every key and writes the reset values back, keeping "gpg_user_cancel",
    // "review_later" and "language". "sfx_status" and "music_status" are left absent.
    void ResetGame();

    // ---- [store] ------------------------------------------------------------------------------
    int GetRunCount() const;

    int GetLocationsUnlocked() const;
    void SetLocationsUnlocked(int location);

    int GetLevelsUnlocked() const;
    void SetLevelsUnlocked(int level);  // stores the smaller of level and MAX_LEVELS

    int GetLevelProgress(int level) const;
    void SetLevelProgress(int level, int levelProgress);

    int GetLevelProgressObjective(int level, int objective) const;
    void SetLevelProgressObjective(int level, int objective, int progress);

    int GetTotalStarsCollected() const;
    void AddTotalStarsCollectedBy(int starsCollected);
    int GetTotalCoinsCollected() const;
    void AddTotalCoinsCollectedBy(int coinsCollected);  // negative to spend
    int GetTotalTrophiesCollected() const;
    void AddTotalTrophiesCollectedBy(int trophiesCollected);

    int GetHintsLeft() const;
    void SetHintsLeft(int hintsLeft);
    void AddHintsLeftBy(int hintsAdd);

    // The look of the charges; every change is written to disk at once.
    int GetMaleHair() const;
    void SetMaleHair(int num);
    int GetMaleEye() const;
    void SetMaleEye(int num);
    int GetMaleNeck() const;
    void SetMaleNeck(int num);
    int GetFemaleHair() const;
    void SetFemaleHair(int num);
    int GetFemaleEye() const;
    void SetFemaleEye(int num);
    int GetFemaleNeck() const;
    void SetFemaleNeck(int num);

    // Writes the current local date and time under "date_time" in the 64-bit binary form.
    void SaveCurrentDateTime();
    // The local date and time read back from "date_time"; nothing when absent or unreadable.
    std::optional<eng::DateTime> GetSavedDateTime() const;

    int GetLevelPlaying() const;
    void SetLevelPlaying(int level);

    std::string GetLevelReplaying() const;
    void SetLevelReplaying(const std::string& strLevel);

    int GetLevelReplayCount() const;
    void SetLevelReplayCount(int count);

    int GetBatteryCharger() const;
    void SetBatteryCharger(int chargerValue);
    void AddBatteryChargerBy(int chargerAdd);

    // Hidden spin tokens, photographs and volts taken on the board (Set writes 1).
    int GetInvisibleCoinCollected(int level, int objective, int ID) const;
    void SetInvisibleCoinCollected(int level, int objective, int ID);
    int GetMementoCollected(int level, int ID) const;
    void SetMementoCollected(int level, int ID);
    int GetVoltCollected(int level, int objective, int ID) const;
    void SetVoltCollected(int level, int objective, int ID);

    int GetBatteryChargedOnce() const;
    void SetBatteryChargedOnce(int charged);

    int GetSpinsLeft() const;
    void SetSpinsLeft(int count);
    void AddSpinsLeftBy(int spinsAdd);

    int GetSfxStatus() const;
    void SetSfxStatus(int status);
    int GetMusicStatus() const;
    void SetMusicStatus(int status);

    // The parameter is the level set number (1..7); Set writes 1.
    int GetLevelSetUnlocked(int location) const;
    void SetLevelSetUnlocked(int location);

    int GetMementoStatus(int memento_num) const;
    void SetMementoStatus(int memento_num, int status);

    int GetTutorialStage() const;
    void SetTutorialStage(int stage);
    int GetNewLocationUnlocked() const;
    void SetNewLocationUnlocked(int status);
    int GetMementoPicked() const;
    void SetMementoPicked(int picked);
    int GetNewLevelUnlocked() const;
    void SetNewLevelUnlocked(int status);
    int GetFirstRunToSettings() const;
    void SetFirstRunToSettings(int status);

    int GetPreviousLevelToSet(int set) const;
    void SetPreviousLevelToSet(int set, int status);

    int GetTipNumber() const;
    void SetTipNumber(int tipNumber);

    int GetReviewLater() const;
    void SetReviewLater(int review);

    int GetLanguage() const;
    void SetLanguage(int language);

    int GetFBLoggedOnce() const;
    void SetFBLoggedOnce(int logged);
    int GetGPGLoggedOnce() const;
    void SetGPGLoggedOnce(int logged);
    int GetGPGUserCancel() const;
    void SetGPGUserCancel(int status);

    // ---- [memory] -----------------------------------------------------------------------------
    static inline thread_local int m_currentLocation = 0;   // 1..7 (1 for tutorial levels)
    static inline thread_local int m_currentLevel = 0;      // 1..105, or -1 / 0 for the tutorial levels
    static inline thread_local int m_currentObjective = 0;  // 1..3, 0 in tutorial levels
    static inline thread_local bool m_startWithHints = false;
    static inline thread_local bool m_justUnlockedObjectives = false;
    static inline thread_local eng::Vec3 m_contentSliderLevelPos{27.f, 2436.f, 0.f};
    static inline thread_local bool bObjectExists = false;
    static inline thread_local bool bFromGame = false;
    static inline thread_local bool m_achievementDone = false;
    static inline thread_local bool m_spinCollected = false;

    // What ResetGame puts back into m_contentSliderLevelPos.
    eng::Vec3 m_sliderPosDefault{27.f, 2436.f, 0.f};

private:
    void FirstRunSetup();
    int GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void AddInt(const std::string& key, int amount);

    std::unique_ptr<eng::KeyValueStore> m_ownedStore;
    eng::KeyValueStore* m_store = nullptr;
    std::string m_storeProblem;
    std::string m_storeNotice;
    void ShowStoreNotice();

    static inline thread_local GameProgress* s_instance = nullptr;  // the one that survived start-up
};

}  // namespace game
