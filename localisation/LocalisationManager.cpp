// The manager of the scene's texts: the field table, loading a column, writing the scene's text
// and image components.
#include "localisation/LocalisationManager.h"

#include "engine/core/World.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Ui.h"
#include "localisation/Columns.h"
#include "localisation/LocalisedText.h"
#include "progress/GameProgress.h"

namespace game {

thread_local LocalisationManager* LocalisationManager::Instance = nullptr;

namespace {
// Goes up on a column load, on Awake and when the current manager is destroyed. One Awake with a
// known language adds two, so compare it for a change rather than reading it as a number of loads.
thread_local int g_revision = 0;
}  // namespace

// The first Loc() call on a thread without a manager loads English and so raises this count as
// well.
int LocalisationManager::Revision() { return g_revision; }

namespace {

// Builds the member pointer and the printed name from the same token, so the two cannot drift
// apart when a field is renamed.
#define VOLTINA_FIELD(name) \
    { &LocalisationManager::name, #name }
// The pointer to member belongs to no particular manager; LoadColumn applies it to its own object
// with this->*.
struct FieldEntry {
    LocalisationManager::Field field;
    const char* name;
};
// This order is the contract for the language columns: entry i here receives entry i of a column.
// A new text needs a field, a line here, an entry at the same position in the columns and a higher
// TEXT_COUNT. Order follows the table, not the numbering of the names: m_strLoc7Title is entry 63,
// ahead of m_strLoc5Title at 64.
const std::array<FieldEntry, LocalisationManager::TEXT_COUNT> kFields = {{
    VOLTINA_FIELD(m_strSettings),
    VOLTINA_FIELD(m_strCredits),
    VOLTINA_FIELD(m_strReset),
    VOLTINA_FIELD(m_strResetGame),
    VOLTINA_FIELD(m_strLoseProgress),
    VOLTINA_FIELD(m_strGameReset),
    VOLTINA_FIELD(m_strCustomisation),
    VOLTINA_FIELD(m_strLevel),
    VOLTINA_FIELD(m_strHairstyle),
    VOLTINA_FIELD(m_strEyewear),
    VOLTINA_FIELD(m_strCostume),
    VOLTINA_FIELD(m_strRestore),
    VOLTINA_FIELD(m_strLoc1Title),
    VOLTINA_FIELD(m_strLoc2Title),
    VOLTINA_FIELD(m_strLoc3Title),
    VOLTINA_FIELD(m_strLoc4Title),
    VOLTINA_FIELD(m_strTut1TapBattery),
    VOLTINA_FIELD(m_strTut2TapBattery),
    VOLTINA_FIELD(m_strObjective1),
    VOLTINA_FIELD(m_strObjective2),
    VOLTINA_FIELD(m_strObjective3),
    VOLTINA_FIELD(m_strGameLost),
    VOLTINA_FIELD(m_strPopupQuitGame),
    VOLTINA_FIELD(m_strPopupTutComplete),
    VOLTINA_FIELD(m_strPopupUniteCouple),
    VOLTINA_FIELD(m_strPopupNewLocation),
    VOLTINA_FIELD(m_strPopupFinishLevels),
    VOLTINA_FIELD(m_strPopupMoreLevels),
    VOLTINA_FIELD(m_strPopupPhotoAchieve),
    VOLTINA_FIELD(m_strPopupSpinsCollected),
    VOLTINA_FIELD(m_strTipUseSpinwheel),
    VOLTINA_FIELD(m_strTipCustomUnlock),
    VOLTINA_FIELD(m_strTipHintSolve),
    VOLTINA_FIELD(m_strTipSpinToSpin),
    VOLTINA_FIELD(m_strTipTrophy),
    VOLTINA_FIELD(m_strTipHiddenPhoto),
    VOLTINA_FIELD(m_strTipExtraCharge),
    VOLTINA_FIELD(m_strTipSpinCharge),
    VOLTINA_FIELD(m_strTimeToNextSpin),
    VOLTINA_FIELD(m_strUnderConstruction),
    VOLTINA_FIELD(m_strWatchVideo),
    VOLTINA_FIELD(m_strDeathString),
    VOLTINA_FIELD(m_strDeathInsulator),
    VOLTINA_FIELD(m_strDeathLone),
    VOLTINA_FIELD(m_strVideoHints),
    VOLTINA_FIELD(m_strVideoCharge),
    VOLTINA_FIELD(m_strRateHeader),
    VOLTINA_FIELD(m_strRateDesc),
    VOLTINA_FIELD(m_strTutAttractTitle),
    VOLTINA_FIELD(m_strTutAttractDesc),
    VOLTINA_FIELD(m_strTutRepelTitle),
    VOLTINA_FIELD(m_strTutRepelDesc),
    VOLTINA_FIELD(m_strTutRegion),
    VOLTINA_FIELD(m_strTutInsulator),
    VOLTINA_FIELD(m_strTutBattery),
    VOLTINA_FIELD(m_strTutConductor),
    VOLTINA_FIELD(m_strTutSemiconductor),
    VOLTINA_FIELD(m_strTutLonecharges),
    VOLTINA_FIELD(m_strTutCage),
    VOLTINA_FIELD(m_strHints),
    VOLTINA_FIELD(m_strCharge),
    VOLTINA_FIELD(m_strFree),
    VOLTINA_FIELD(m_strNoNetworkAds),
    VOLTINA_FIELD(m_strLoc7Title),
    VOLTINA_FIELD(m_strLoc5Title),
    VOLTINA_FIELD(m_strLoc6Title),
    VOLTINA_FIELD(m_strRedPositive),
    VOLTINA_FIELD(m_strBlueNegative),
    VOLTINA_FIELD(m_strGameGoal),
    VOLTINA_FIELD(m_strBatteryMoveCharge),
    VOLTINA_FIELD(m_strTapContinue),
    VOLTINA_FIELD(m_strTrickyPart),
    VOLTINA_FIELD(m_strLetsTryLawAttraction),
    VOLTINA_FIELD(m_strTapBlueAttractRed),
    VOLTINA_FIELD(m_strAttract),
    VOLTINA_FIELD(m_strTapRedAttractBlue),
    VOLTINA_FIELD(m_strRepel),
    VOLTINA_FIELD(m_strLetsTryLawRepulsion),
    VOLTINA_FIELD(m_strTapRedRepelRed),
    VOLTINA_FIELD(m_strTapBlueRepelBlue),
    VOLTINA_FIELD(m_strNewTut2),
}};
#undef VOLTINA_FIELD

// Indexed by the LANGUAGE values, so the order must match the enum. The strings become the first
// part of sprite paths and must match the picture folders exactly, underscore included.
const char* const kFolders[LocalisationManager::TOTAL_LANGUAGES] = {
    "English", "German", "French", "Spanish", "Russian", "Japanese", "Chinese_Simplified"};

}  // namespace

const char* LocalisationManager::FolderOf(int language) {
    // Both bounds are checked before indexing, so -1 or 7 gives "English" instead of reading
    // outside the array.
    if (language < 0 || language >= TOTAL_LANGUAGES) return kFolders[ENGLISH];
    return kFolders[language];
}

const std::array<LocalisationManager::Field, LocalisationManager::TEXT_COUNT>& LocalisationManager::Fields() {
    // Built once, on the first call, by copying just the member pointers out of kFields; later
    // calls return the same array, so the reference stays valid.
    static const auto fields = [] {
        std::array<Field, TEXT_COUNT> f{};
        for (int i = 0; i < TEXT_COUNT; ++i) f[i] = kFields[i].field;
        return f;
    }();
    return fields;
}

const char* LocalisationManager::FieldName(int index) {
    // An index outside 0..80 gives an empty string rather than null, so the result can be used as
    // text without a check.
    return index >= 0 && index < TEXT_COUNT ? kFields[index].name : "";
}

// Returns a reference to the static column, without copying. Unlike LoadText, which ignores an
// unknown language, this answers English for one.
const std::array<const char*, LocalisationManager::TEXT_COUNT>& LocalisationManager::Column(int language) {
    switch (language) {
        case GERMAN: return loc::kGerman;
        case FRENCH: return loc::kFrench;
        case SPANISH: return loc::kSpanish;
        case RUSSIAN: return loc::kRussian;
        case JAPANESE: return loc::kJapanese;
        case CHINESE_SIMPLIFIED: return loc::kChineseSimplified;
        default: return loc::kEnglish;
    }
}

// The field initialisers do the work: English texts stand and m_loaded is -1. Construction does
// not claim Instance; that waits for Awake.
LocalisationManager::LocalisationManager() = default;

LocalisationManager::~LocalisationManager() {
    // If a newer manager has already taken Instance, destroying the older one must not clear it or
    // reset the rasterizer's language.
    if (Instance != this) return;
    Instance = nullptr;
    eng::TextRasterizer::SetDefaultLanguage(-1);
    ++g_revision;
}

void LocalisationManager::Awake() {
    // Set before LoadText, because LoadColumn passes its language to the rasterizer only for the
    // current manager.
    Instance = this;
    if (!m_gameProgressScript) m_gameProgressScript = GameProgress::Find();
    // Covers a stored value LoadText does not know: no column is loaded then, the English
    // construction texts stand, and the rasterizer default agrees with them.
    eng::TextRasterizer::SetDefaultLanguage(ENGLISH);
    LoadText(m_gameProgressScript ? m_gameProgressScript->GetLanguage() : ENGLISH);
    // Needed even when LoadText loaded nothing, since Loc() now answers a different manager.
    ++g_revision;
}

void LocalisationManager::Start() {
    Instance = this;
    // A second chance to find the progress object if it did not exist yet during Awake; a pointer
    // already set is kept.
    if (!m_gameProgressScript) m_gameProgressScript = GameProgress::Find();
    LoadLanguage();
}

// Call this after the stored language changes. The text load must come first, because SetText
// writes out the fields it fills.
void LocalisationManager::LoadLanguage() {
    const int language = m_gameProgressScript ? m_gameProgressScript->GetLanguage() : ENGLISH;
    LoadText(language);
    SetText();
    SetImages();
}

void LocalisationManager::LoadColumn(int language) {
    const auto& column = Column(language);
    const auto& fields = Fields();
    // Each entry is copied into a std::string, so it must not be null. For Spanish, i = 7 sets
    // m_strLevel to "Nivel".
    for (int i = 0; i < TEXT_COUNT; ++i) this->*fields[i] = column[i];
    m_loaded = language;
    if (Instance == this) eng::TextRasterizer::SetDefaultLanguage(language);
    // Raised after the fields are filled, so a reader that notices the new count finds the new
    // words.
    ++g_revision;
}

void LocalisationManager::LoadText(int language) {
    switch (language) {
        case ENGLISH: LoadEnglishText(); break;
        case GERMAN: LoadGermanText(); break;
        case FRENCH: LoadFrenchText(); break;
        case SPANISH: LoadSpanishText(); break;
        case RUSSIAN: LoadRussianText(); break;
        case JAPANESE: LoadJapaneseText(); break;
        case CHINESE_SIMPLIFIED: LoadChineseSimplifiedText(); break;
        // With a value such as 9, m_loaded, the rasterizer default and the revision also stay as
        // they were.
        default: break;  // an unknown stored value keeps what is loaded
    }
}

// These loaders change only the manager's fields, not the stored language or the components;
// SetText has to follow for the scene to show the new words.
void LocalisationManager::LoadEnglishText() { LoadColumn(ENGLISH); }
void LocalisationManager::LoadGermanText() { LoadColumn(GERMAN); }
void LocalisationManager::LoadFrenchText() { LoadColumn(FRENCH); }
void LocalisationManager::LoadSpanishText() { LoadColumn(SPANISH); }
void LocalisationManager::LoadRussianText() { LoadColumn(RUSSIAN); }
void LocalisationManager::LoadJapaneseText() { LoadColumn(JAPANESE); }
void LocalisationManager::LoadChineseSimplifiedText() { LoadColumn(CHINESE_SIMPLIFIED); }

// Follows the stored language, not m_loaded, so it does not depend on a column having been loaded.
std::string LocalisationManager::GetLanguageString() const {
    return FolderOf(m_gameProgressScript ? m_gameProgressScript->GetLanguage() : ENGLISH);
}

namespace {

// A null component is skipped, which lets a scene wire only the labels it has. The language is
// stored beside the words so that the text is drawn with the matching font.
void Put(eng::UiText* text, const std::string& value, int language) {
    if (!text) return;
    text->text = value;
    text->language = language;
}

}  // namespace

void LocalisationManager::SetText() {
    LocalisedText::ApplyAll();
    // Before any column is loaded the fields hold their English construction values, so -1 is
    // written as English.
    const int lang = m_loaded < 0 ? ENGLISH : m_loaded;
    if (eng::World::Get().sceneName() == "menu") {
        Put(m_txtSettings, m_strSettings, lang);
        // One component shows both texts, the question on the first line and the warning below it.
        Put(m_txtResetGame, m_strResetGame + "\n" + m_strLoseProgress, lang);
        Put(m_txtResetGameSuccess, m_strGameReset, lang);
        Put(m_txtCustomisastion, m_strCustomisation, lang);
        // Label i shows threshold i + 1, since entry 0 is never shown. With needed = {0, 5, 10},
        // labels 0 and 1 read "Level 5" and "Level 10", and labels 2 to 5 keep their text. An
        // empty list writes nothing; comparing i + 1 with the size also avoids subtracting from an
        // unsigned zero.
        auto levels = [&](std::array<eng::UiText*, 6>& texts, const std::vector<int>& needed) {
            for (size_t i = 0; i < texts.size(); ++i)
                if (i + 1 < needed.size()) Put(texts[i], m_strLevel + " " + std::to_string(needed[i + 1]), lang);
        };
        // The threshold lists must be filled before SetText runs; filling them later does not
        // update the labels until the next call.
        levels(m_txtHairLevels, m_hairLevelNeeded);
        levels(m_txtEyeLevels, m_eyeLevelNeeded);
        levels(m_txtNeckLevels, m_neckLevelNeeded);
        Put(m_txtHairstyle, m_strHairstyle, lang);
        Put(m_txtEyewear, m_strEyewear, lang);
        Put(m_txtCostume, m_strCostume, lang);
        Put(m_txtRestore, m_strRestore, lang);
        Put(m_txtLoc1, m_strLoc1Title, lang);
        Put(m_txtLoc2, m_strLoc2Title, lang);
        Put(m_txtLoc4, m_strLoc4Title, lang);
        Put(m_txtLoc7, m_strLoc7Title, lang);
        Put(m_txtLoc5, m_strLoc5Title, lang);
        Put(m_txtLoc6, m_strLoc6Title, lang);
        Put(m_txtLoc3, m_strLoc3Title, lang);
        Put(m_txtCustomHairFree, m_strFree, lang);
        Put(m_txtCustomEyeFree, m_strFree, lang);
        Put(m_txtCustomNeckFree, m_strFree, lang);
        // The level check below is for scenes other than the menu, so the menu leaves before
        // m_currentLevel is read.
        return;
    }
    const int level = GameProgress::m_currentLevel;
    // Level -1 fills the four introduction labels, level 0 writes nothing more, and other levels
    // get only the "game lost" text.
    if (level == -1) {
        Put(m_txtRedPositive, m_strRedPositive, lang);
        Put(m_txtBlueNegative, m_strBlueNegative, lang);
        Put(m_txtMainDesc, m_strGameGoal, lang);
        Put(m_txtTapContinue, m_strTapContinue, lang);
    } else if (level != 0) {
        Put(m_txtGameLost, m_strGameLost, lang);
    }
}

void LocalisationManager::SetImages() {
    if (eng::World::Get().sceneName() != "menu") return;
    const std::string folder = GetLanguageString();
    // The suffix brings its own slash, so German gives "German/Menu/loading". Images that are not
    // wired are skipped.
    auto set = [&](eng::UiImage* image, const char* suffix) {
        if (image) image->SetSprite(folder + suffix);
    };
    set(m_ImgAchievements, "/Menu/achievementsHeading");
    set(m_ImgLoading, "/Menu/loading");
    set(m_ImgPlacardTut1, "/Menu/placardTutorial");
    set(m_ImgPlacardTut2, "/Menu/placardTutorial");
    set(m_ImgwheelOspin, "/Menu/wheelOspin");
}

// The reference may point to the scene's manager and dies with it, so fetch it again at each use
// instead of keeping it across scenes.
const LocalisationManager& Loc() {
    if (LocalisationManager::Instance) return *LocalisationManager::Instance;
    // Created when a thread first gets here without a manager, then kept until that thread ends.
    // Awake is not called on it, so it does not become Instance.
    thread_local LocalisationManager english;
    // m_loaded is -1 only before the first load, so the column is copied once and later calls
    // leave the revision alone.
    if (english.LoadedLanguage() < 0) english.LoadEnglishText();
    return english;
}

int LocLanguage() {
    const LocalisationManager& m = Loc();
    // The negative case is a scene manager whose stored language was unknown: it still shows its
    // English construction texts, so the answer is 0.
    return m.LoadedLanguage() < 0 ? LocalisationManager::ENGLISH : m.LoadedLanguage();
}

}  // namespace game
