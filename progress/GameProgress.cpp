/*
 * Keeps the player's progress in a key-value store behind one surviving component. Awake decides
 * whether this instance stays, settles which store it uses, then either fills in the first-run
 * values or counts one more run. After that the getters and setters pass through GetInt, SetInt
 * and AddInt, or go straight to the store for strings, so they need a store in place before they
 * are called. Most setters leave saving to the caller, while the outfit setters and a pause of the
 * application call Save themselves. When the store cannot keep anything, play goes on and the
 * player is shown a notice.
 */
#include "progress/GameProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Files.h"
#include "engine/ui/Ui.h"
#include "progress/ProgressKeys.h"

namespace game {

// ---- lifecycle --------------------------------------------------------------------------------

GameProgress::GameProgress() = default;

// m_ownedStore is declared before m_store, so it is already filled when get() runs here. A
// non-null store makes Awake skip opening the progress file; a null one leaves that to Awake.
GameProgress::GameProgress(std::unique_ptr<eng::KeyValueStore> store)
    : m_ownedStore(std::move(store)), m_store(m_ownedStore.get()) {}

// A rejected copy never became s_instance, so its end leaves the survivor's guard alone.
GameProgress::~GameProgress() {
    // The instance that held the single-instance guard gives it up, so that a new world (a test,
    // a headless run) can create its own progress again.
    if (s_instance == this) {
        // The two are cleared together: Awake tests bObjectExists, while this destructor and
        // CreateForTests compare with s_instance.
        s_instance = nullptr;
        bObjectExists = false;
    }
}

// Gives nullptr both when no object has the name and when the object found lacks the component.
GameProgress* GameProgress::Find() {
    eng::Object* obj = eng::World::Get().Find(OBJECT_NAME);
    return obj ? obj->GetComponent<GameProgress>() : nullptr;
}

GameProgress* GameProgress::CreateForTests(std::unique_ptr<eng::KeyValueStore> store) {
    // Without this, a null store would reach Awake, which would then open the player's real
    // progress file.
    if (!store) store = eng::KeyValueStore::OpenMemory();
    eng::Object* obj = eng::World::Get().CreateObject(OBJECT_NAME);
    auto* progress = obj->AddComponent<GameProgress>(std::move(store));
    // Only Awake sets s_instance, so this comparison needs Awake to have run by now. A component
    // that Awake turned away differs from s_instance and is reported as nullptr.
    return progress == s_instance ? progress : nullptr;
}

// The order matters: the duplicate test comes before anything touches a store, the store is
// settled before a key is read, and the instance announces itself only once its values are in
// place.
void GameProgress::Awake() {
    eng::World& world = eng::World::Get();
    if (bObjectExists) {
        // A later copy (the menu scene loaded again): the first one keeps the progress.
        m_ownedStore.reset();
        // The store it pointed to has just been freed. OnApplicationPause tests this pointer, so
        // it must not be left dangling.
        m_store = nullptr;
        world.Destroy(object());
        // Leaving here keeps the run from being counted twice and s_instance from being replaced.
        return;
    }
    world.targetFrameRate = 60;

    // A store handed to the constructor is kept; only an instance without one looks for the user
    // data folder.
    if (!m_store) {
        std::string why;
        const std::string folder = eng::UserDataFolder(STORE_ORG, STORE_APP, &why);
        if (folder.empty()) {
            m_storeProblem = "progress cannot be saved (" + why + "); this game keeps it in memory only";
            eng::LogWarning(m_storeProblem);
            // Play continues on a memory store, so m_store is non-null from here on and the
            // accessors need no test of their own.
            m_ownedStore = eng::KeyValueStore::OpenMemory();
        } else {
            // The two parts are joined without a separator, so the folder text has to end with
            // one.
            m_ownedStore = eng::KeyValueStore::OpenFile(folder + STORE_FILE);
        }
        m_store = m_ownedStore.get();
    }
    // The test for an empty text keeps the more exact folder message from being overwritten. A
    // store given to the constructor is checked here too.
    if (m_storeProblem.empty() && !m_store->IsPersistent()) {
        m_storeProblem = m_store->LastMessage().empty() ? "the progress store cannot be used" : m_store->LastMessage();
        eng::LogWarning(m_storeProblem);
    }

    // HasKey is asked because GetInt reads an absent key as 0 and could not tell it from a stored
    // 0. The first start leaves the count at 1 and the second makes it 2.
    if (!m_store->HasKey(KEY_RUN_COUNT)) FirstRunSetup();
    else AddInt(KEY_RUN_COUNT, 1);

    world.DontDestroyOnLoad(object());
    // From here on, the Awake of any later copy on this thread takes the early exit above.
    bObjectExists = true;
    s_instance = this;

    // Cleared at each start, so a value set in one run does not carry over into the next.
    SetInt(KEY_NEW_LEVEL_UNLOCKED, 0);
    if (!m_storeProblem.empty()) ShowStoreNotice();
}

// Builds a canvas, a panel and a label, then leaves their removal to a timed Destroy. It asks the
// store whether it is held elsewhere, so Awake calls it only after the store is settled.
// m_storeNotice keeps its text after the panel has gone.
void GameProgress::ShowStoreNotice() {
    const bool elsewhere = m_store && m_store->IsHeldElsewhere();
    m_storeNotice = elsewhere ? "Voltina is already running: what you play here will not be saved."
                              : "Your progress cannot be saved on this device: what you play will not be kept.";
    // A canvas of its own above every screen, under this object so that it outlives scene loads.
    eng::Object* notice = object()->CreateChild("StoreNotice");
    notice->AddComponent<eng::UiCanvas>()->sortOrder = 1000;
    eng::Object* panel = notice->CreateChild("Panel");
    auto* rt = panel->AddComponent<eng::RectTransform>();
    // Both anchors sit at the middle of the top edge, so the panel does not stretch with its
    // parent and sizeDelta is its full size, 1000 by 190.
    rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
    rt->sizeDelta = {1000, 190};
    rt->anchoredPosition = {0, -130};
    auto* back = panel->AddComponent<eng::UiImage>();
    back->color = eng::Color::Hex(0x202040);
    back->color.a = 0.85f;
    // The panel's background must not catch touches meant for the screen beneath it.
    back->raycastTarget = false;
    eng::Object* label = panel->CreateChild("Text");
    label->AddComponent<eng::RectTransform>()->Stretch();
    auto* text = label->AddComponent<eng::UiText>(m_storeNotice);
    text->fontSize = 46;
    // Destroying the canvas object takes the panel and the label with it.
    eng::World::Get().Destroy(notice, NOTICE_SECONDS);
}

// Coming back from a pause does nothing. The null test covers a copy that has already dropped its
// store in Awake.
void GameProgress::OnApplicationPause(bool paused) {
    // A phone may end a paused game without notice: what was written so far goes to disk.
    if (paused && m_store) m_store->Save();
}

// Unlike the pause handler, this does not test m_store, so it is not to be called on a rejected
// copy.
bool GameProgress::Save() { return m_store->Save(); }

void GameProgress::FirstRunSetup() {
    SetInt(KEY_REVIEW_LATER, 0);
    SetInt(KEY_GPG_USER_CANCEL, 0);
    ResetGame();
    // The two sound settings have to follow ResetGame, whose DeleteAll would otherwise remove them
    // again.
    SetInt(KEY_SFX_STATUS, 1);
    SetInt(KEY_MUSIC_STATUS, 1);
    SetInt(KEY_LANGUAGE, 0);
}

// Carries three values across the wipe in local variables and writes the starting values back. It
// does not call Save, so a caller who wants the reset on disk at once must do so.
void GameProgress::ResetGame() {
    const int gpgUserCancel = GetInt(KEY_GPG_USER_CANCEL);
    const int reviewLater = GetInt(KEY_REVIEW_LATER);
    const int language = GetInt(KEY_LANGUAGE);

    // Also removes the keys for collected coins, photographs and volts. They are not written back
    // below, since an absent key reads as 0, which means not taken.
    m_store->DeleteAll();

    SetInt(KEY_GPG_USER_CANCEL, gpgUserCancel);
    SetInt(KEY_REVIEW_LATER, reviewLater);
    SetInt(KEY_LANGUAGE, language);

    // The key must exist again after the wipe, or the next start would take itself for a first run
    // and go through FirstRunSetup.
    SetInt(KEY_RUN_COUNT, 1);
    SetInt(KEY_LOCATIONS_UNLOCKED, 1);
    // Below each of the levels 1 to 105, so none of them counts as unlocked yet.
    SetInt(KEY_LEVELS_UNLOCKED, -1);
    for (int level = 1; level <= MAX_LEVELS; ++level) SetLevelProgress(level, 1);
    // Writes 105 times 3, that is 315 keys, with levels and objectives both counted from 1.
    for (int level = 1; level <= MAX_LEVELS; ++level)
        for (int objective = 1; objective <= OBJECTIVE_COUNT; ++objective)
            SetLevelProgressObjective(level, objective, 0);
    SetInt(KEY_TOTAL_STARS_COLLECTED, 0);
    SetInt(KEY_TOTAL_COINS_COLLECTED, 500);
    SetInt(KEY_TOTAL_TROPHIES_COLLECTED, 0);
    SetInt(KEY_HINTS_LEFT, 3);
    SetInt(KEY_MALE_HAIR, 0);
    SetInt(KEY_MALE_EYE, 0);
    SetInt(KEY_MALE_NECK, 0);
    SetInt(KEY_FEMALE_HAIR, 0);
    SetInt(KEY_FEMALE_EYE, 0);
    SetInt(KEY_FEMALE_NECK, 0);
    // Puts a readable date back, so GetSavedDateTime has something to return after the wipe.
    SaveCurrentDateTime();
    SetInt(KEY_LEVEL_PLAYING, -1);
    m_store->SetString(KEY_LEVEL_REPLAYING, "a_1");
    SetInt(KEY_LEVEL_REPLAY_COUNT, 0);
    SetInt(KEY_BATTERY_CHARGER, 3);
    SetInt(KEY_BATTERY_CHARGED_ONCE, 0);
    SetInt(KEY_SPINS_LEFT, 1);
    // Writes the key directly because SetLevelSetUnlocked can only store 1.
    for (int set = 1; set <= LOCATION_COUNT; ++set) SetInt(ProgressKeys::LevelSetUnlocked(set), 0);
    for (int m = 1; m <= MEMENTO_COUNT; ++m) SetMementoStatus(m, 0);
    SetInt(KEY_TUTORIAL_STAGE, 0);
    SetInt(KEY_NEW_LOCATION_UNLOCKED, 0);
    SetInt(KEY_MEMENTO_PICKED, 0);
    for (int set = 1; set <= LOCATION_COUNT; ++set) SetPreviousLevelToSet(set, 0);
    SetInt(KEY_TIP_NUMBER, 1);
    SetInt(KEY_FB_LOGGED_ONCE, 0);
    SetInt(KEY_GPG_LOGGED_ONCE, 0);
    SetInt(KEY_FIRST_RUN_TO_SETTINGS, 0);

    // This position lives in memory, where DeleteAll does not reach it. The other hand-over values
    // keep what they hold.
    m_contentSliderLevelPos = m_sliderPosDefault;
}

// ---- store access -----------------------------------------------------------------------------

int GameProgress::GetInt(const std::string& key) const { return m_store->GetInt(key, NOT_EXISTING_KEY); }
void GameProgress::SetInt(const std::string& key, int value) { m_store->SetInt(key, value); }
// Reads, adds and writes back, with an absent key counting as 0. 500 coins with -120 added become
// 380. There is no lower limit, so whoever spends must first check that enough is left.
void GameProgress::AddInt(const std::string& key, int amount) { SetInt(key, GetInt(key) + amount); }

int GameProgress::GetRunCount() const { return GetInt(KEY_RUN_COUNT); }

int GameProgress::GetLocationsUnlocked() const { return GetInt(KEY_LOCATIONS_UNLOCKED); }
void GameProgress::SetLocationsUnlocked(int location) { SetInt(KEY_LOCATIONS_UNLOCKED, location); }

int GameProgress::GetLevelsUnlocked() const { return GetInt(KEY_LEVELS_UNLOCKED); }
// Caps only the upper end: 106 is stored as 105, while -1 passes unchanged. The stored value is
// not compared, so a lower level replaces a higher one.
void GameProgress::SetLevelsUnlocked(int level) { SetInt(KEY_LEVELS_UNLOCKED, std::min(level, MAX_LEVELS)); }

int GameProgress::GetLevelProgress(int level) const { return GetInt(ProgressKeys::LevelProgress(level)); }
void GameProgress::SetLevelProgress(int level, int levelProgress) {
    SetInt(ProgressKeys::LevelProgress(level), levelProgress);
}

int GameProgress::GetLevelProgressObjective(int level, int objective) const {
    return GetInt(ProgressKeys::LevelProgressObjective(level, objective));
}
void GameProgress::SetLevelProgressObjective(int level, int objective, int progress) {
    SetInt(ProgressKeys::LevelProgressObjective(level, objective), progress);
}

int GameProgress::GetTotalStarsCollected() const { return GetInt(KEY_TOTAL_STARS_COLLECTED); }
void GameProgress::AddTotalStarsCollectedBy(int starsCollected) { AddInt(KEY_TOTAL_STARS_COLLECTED, starsCollected); }
int GameProgress::GetTotalCoinsCollected() const { return GetInt(KEY_TOTAL_COINS_COLLECTED); }
void GameProgress::AddTotalCoinsCollectedBy(int coinsCollected) { AddInt(KEY_TOTAL_COINS_COLLECTED, coinsCollected); }
int GameProgress::GetTotalTrophiesCollected() const { return GetInt(KEY_TOTAL_TROPHIES_COLLECTED); }
void GameProgress::AddTotalTrophiesCollectedBy(int trophiesCollected) {
    AddInt(KEY_TOTAL_TROPHIES_COLLECTED, trophiesCollected);
}

int GameProgress::GetHintsLeft() const { return GetInt(KEY_HINTS_LEFT); }
void GameProgress::SetHintsLeft(int hintsLeft) { SetInt(KEY_HINTS_LEFT, hintsLeft); }
void GameProgress::AddHintsLeftBy(int hintsAdd) { AddInt(KEY_HINTS_LEFT, hintsAdd); }

int GameProgress::GetMaleHair() const { return GetInt(KEY_MALE_HAIR); }
// Save covers the whole store, so changes made earlier by other setters are written along with the
// outfit. The other five outfit setters work the same way.
void GameProgress::SetMaleHair(int num) {
    SetInt(KEY_MALE_HAIR, num);
    Save();
}
int GameProgress::GetMaleEye() const { return GetInt(KEY_MALE_EYE); }
void GameProgress::SetMaleEye(int num) {
    SetInt(KEY_MALE_EYE, num);
    Save();
}
int GameProgress::GetMaleNeck() const { return GetInt(KEY_MALE_NECK); }
void GameProgress::SetMaleNeck(int num) {
    SetInt(KEY_MALE_NECK, num);
    Save();
}
int GameProgress::GetFemaleHair() const { return GetInt(KEY_FEMALE_HAIR); }
void GameProgress::SetFemaleHair(int num) {
    SetInt(KEY_FEMALE_HAIR, num);
    Save();
}
int GameProgress::GetFemaleEye() const { return GetInt(KEY_FEMALE_EYE); }
void GameProgress::SetFemaleEye(int num) {
    SetInt(KEY_FEMALE_EYE, num);
    Save();
}
int GameProgress::GetFemaleNeck() const { return GetInt(KEY_FEMALE_NECK); }
void GameProgress::SetFemaleNeck(int num) {
    SetInt(KEY_FEMALE_NECK, num);
    Save();
}

// Stored as text because the 64-bit form does not fit the int values that SetInt takes.
void GameProgress::SaveCurrentDateTime() { m_store->SetString(KEY_DATE_TIME, eng::DateTime::Now().ToBinaryText()); }
std::optional<eng::DateTime> GameProgress::GetSavedDateTime() const {
    return eng::DateTime::FromBinaryText(m_store->GetString(KEY_DATE_TIME));
}

int GameProgress::GetLevelPlaying() const { return GetInt(KEY_LEVEL_PLAYING); }
void GameProgress::SetLevelPlaying(int level) { SetInt(KEY_LEVEL_PLAYING, level); }

std::string GameProgress::GetLevelReplaying() const { return m_store->GetString(KEY_LEVEL_REPLAYING); }
void GameProgress::SetLevelReplaying(const std::string& strLevel) { m_store->SetString(KEY_LEVEL_REPLAYING, strLevel); }

int GameProgress::GetLevelReplayCount() const { return GetInt(KEY_LEVEL_REPLAY_COUNT); }
void GameProgress::SetLevelReplayCount(int count) { SetInt(KEY_LEVEL_REPLAY_COUNT, count); }

int GameProgress::GetBatteryCharger() const { return GetInt(KEY_BATTERY_CHARGER); }
void GameProgress::SetBatteryCharger(int chargerValue) { SetInt(KEY_BATTERY_CHARGER, chargerValue); }
void GameProgress::AddBatteryChargerBy(int chargerAdd) { AddInt(KEY_BATTERY_CHARGER, chargerAdd); }

// Reads 0 until the matching setter has run, as no starting value is ever written for these keys.
int GameProgress::GetInvisibleCoinCollected(int level, int objective, int ID) const {
    return GetInt(ProgressKeys::InvisibleCoin(level, objective, ID));
}
// Calling it again for the same coin changes nothing, and only ResetGame takes the mark away.
void GameProgress::SetInvisibleCoinCollected(int level, int objective, int ID) {
    SetInt(ProgressKeys::InvisibleCoin(level, objective, ID), 1);
}
// The key has no objective in it, unlike those of coins and volts, so one mark holds for the whole
// level.
int GameProgress::GetMementoCollected(int level, int ID) const { return GetInt(ProgressKeys::Memento(level, ID)); }
void GameProgress::SetMementoCollected(int level, int ID) { SetInt(ProgressKeys::Memento(level, ID), 1); }
int GameProgress::GetVoltCollected(int level, int objective, int ID) const {
    return GetInt(ProgressKeys::CollectableVolts(level, objective, ID));
}
void GameProgress::SetVoltCollected(int level, int objective, int ID) {
    SetInt(ProgressKeys::CollectableVolts(level, objective, ID), 1);
}

int GameProgress::GetBatteryChargedOnce() const { return GetInt(KEY_BATTERY_CHARGED_ONCE); }
void GameProgress::SetBatteryChargedOnce(int charged) { SetInt(KEY_BATTERY_CHARGED_ONCE, charged); }

int GameProgress::GetSpinsLeft() const { return GetInt(KEY_SPINS_LEFT); }
void GameProgress::SetSpinsLeft(int count) { SetInt(KEY_SPINS_LEFT, count); }
void GameProgress::AddSpinsLeftBy(int spinsAdd) { AddInt(KEY_SPINS_LEFT, spinsAdd); }

int GameProgress::GetSfxStatus() const { return GetInt(KEY_SFX_STATUS); }
void GameProgress::SetSfxStatus(int status) { SetInt(KEY_SFX_STATUS, status); }
int GameProgress::GetMusicStatus() const { return GetInt(KEY_MUSIC_STATUS); }
void GameProgress::SetMusicStatus(int status) { SetInt(KEY_MUSIC_STATUS, status); }

int GameProgress::GetLevelSetUnlocked(int location) const { return GetInt(ProgressKeys::LevelSetUnlocked(location)); }
void GameProgress::SetLevelSetUnlocked(int location) { SetInt(ProgressKeys::LevelSetUnlocked(location), 1); }

// A separate key from the collected mark above: this one goes by photograph number, and setting
// either leaves the other as it was.
int GameProgress::GetMementoStatus(int memento_num) const { return GetInt(ProgressKeys::MementoStatus(memento_num)); }
void GameProgress::SetMementoStatus(int memento_num, int status) {
    SetInt(ProgressKeys::MementoStatus(memento_num), status);
}

int GameProgress::GetTutorialStage() const { return GetInt(KEY_TUTORIAL_STAGE); }
void GameProgress::SetTutorialStage(int stage) { SetInt(KEY_TUTORIAL_STAGE, stage); }
int GameProgress::GetNewLocationUnlocked() const { return GetInt(KEY_NEW_LOCATION_UNLOCKED); }
void GameProgress::SetNewLocationUnlocked(int status) { SetInt(KEY_NEW_LOCATION_UNLOCKED, status); }
int GameProgress::GetMementoPicked() const { return GetInt(KEY_MEMENTO_PICKED); }
void GameProgress::SetMementoPicked(int picked) { SetInt(KEY_MEMENTO_PICKED, picked); }
// Awake puts this back to 0, so it only tells of something that happened in the current run.
int GameProgress::GetNewLevelUnlocked() const { return GetInt(KEY_NEW_LEVEL_UNLOCKED); }
void GameProgress::SetNewLevelUnlocked(int status) { SetInt(KEY_NEW_LEVEL_UNLOCKED, status); }
int GameProgress::GetFirstRunToSettings() const { return GetInt(KEY_FIRST_RUN_TO_SETTINGS); }
void GameProgress::SetFirstRunToSettings(int status) { SetInt(KEY_FIRST_RUN_TO_SETTINGS, status); }

int GameProgress::GetPreviousLevelToSet(int set) const { return GetInt(ProgressKeys::PreviousLevelOfSet(set)); }
void GameProgress::SetPreviousLevelToSet(int set, int status) { SetInt(ProgressKeys::PreviousLevelOfSet(set), status); }

int GameProgress::GetTipNumber() const { return GetInt(KEY_TIP_NUMBER); }
void GameProgress::SetTipNumber(int tipNumber) { SetInt(KEY_TIP_NUMBER, tipNumber); }

int GameProgress::GetReviewLater() const { return GetInt(KEY_REVIEW_LATER); }
void GameProgress::SetReviewLater(int review) { SetInt(KEY_REVIEW_LATER, review); }

int GameProgress::GetLanguage() const { return GetInt(KEY_LANGUAGE); }
// Only stores the number; it does not itself load another text column or refresh the texts on
// screen.
void GameProgress::SetLanguage(int language) { SetInt(KEY_LANGUAGE, language); }

int GameProgress::GetFBLoggedOnce() const { return GetInt(KEY_FB_LOGGED_ONCE); }
void GameProgress::SetFBLoggedOnce(int logged) { SetInt(KEY_FB_LOGGED_ONCE, logged); }
int GameProgress::GetGPGLoggedOnce() const { return GetInt(KEY_GPG_LOGGED_ONCE); }
void GameProgress::SetGPGLoggedOnce(int logged) { SetInt(KEY_GPG_LOGGED_ONCE, logged); }
// Survives ResetGame, whereas the two logged-once marks above go back to 0.
int GameProgress::GetGPGUserCancel() const { return GetInt(KEY_GPG_USER_CANCEL); }
void GameProgress::SetGPGUserCancel(int status) { SetInt(KEY_GPG_USER_CANCEL, status); }

}  // namespace game
