// The text table: every field of every column, the folders of lettered pictures, and a stored
// language the game does not know.
#include "localisation/LocalisationManager.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "progress/GameProgress.h"

namespace {

using game::LocalisationManager;

TEST(LocalisationTest, EveryColumnFillsEveryFieldAndTheRateHeaderIsTheSameInAll) {
    for (int lang = 0; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
        SCOPED_TRACE(LocalisationManager::FolderOf(lang));
        // A new manager for each language, so a field that LoadText missed cannot pass with the
        // text of the language before.
        LocalisationManager m;
        m.LoadText(lang);
        EXPECT_EQ(m.LoadedLanguage(), lang);
        for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i) {
            // Fields and Column are read at the same i, which ties the order of the members to the
            // order of the rows.
            const std::string& text = m.*LocalisationManager::Fields()[static_cast<size_t>(i)];
            EXPECT_FALSE(text.empty()) << LocalisationManager::FieldName(i);
            EXPECT_EQ(text, LocalisationManager::Column(lang)[static_cast<size_t>(i)])
                << LocalisationManager::FieldName(i);
        }
        EXPECT_EQ(m.m_strRateHeader, "Did you like VOLTINA! ?");
    }
}

TEST(LocalisationTest, AStoredLanguageOutsideTheSevenKeepsTheConstructionTextsAndTheEnglishFolder) {
    eng::World::Reset();
    auto* o = eng::World::Get().CreateObject(game::GameProgress::OBJECT_NAME);
    auto* gp = o->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    // The blank before the "!" tells the two sources apart. An unknown language keeps "progress!"
    // from construction, while a stored 0 loads the English column with "progress !". A null
    // loseProgress means a known language, for which the loaded index is checked instead.
    struct Case {
        int stored;
        const char* folder;
        const char* loseProgress;
    } cases[] = {{7, "English", "You will lose all game progress!"},
                 {-1, "English", "You will lose all game progress!"},
                 {1000, "English", "You will lose all game progress!"},
                 {0, "English", "You will lose all game progress !"},
                 {5, "Japanese", nullptr},
                 {6, "Chinese_Simplified", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        gp->SetLanguage(c.stored);
        LocalisationManager m;
        // The progress object is handed over before LoadLanguage, which takes the stored language
        // from it.
        m.m_gameProgressScript = gp;
        m.LoadLanguage();
        EXPECT_EQ(m.GetLanguageString(), c.folder);
        if (c.loseProgress) EXPECT_EQ(m.m_strLoseProgress, c.loseProgress);
        else EXPECT_EQ(m.LoadedLanguage(), c.stored);
    }
    // Destroys the progress object, so the next test starts with an empty world.
    eng::World::Reset();
}

}  // namespace
