// The translated columns: the rows every language must hold word for word, the shape each row
// keeps from the English one (line breaks, a leading blank, well-formed highlights), no row left
// in English by mistake, and glyphs for every character in the language's faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/text/TextRasterizer.h"
#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"

namespace {

using game::LocalisationManager;

// Walks the table once and returns the position of the first field with this name, or -1 when none
// has it. Callers cast the result to size_t, where -1 would turn into a huge index, so a name that
// may be missing has to be checked first.
int FieldIndex(const std::string& name) {
    for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i)
        if (name == LocalisationManager::FieldName(i)) return i;
    return -1;
}

// The result refers to one buffer per thread, which the next call overwrites. Use or copy it
// before calling again: two calls compared in one expression would both read the text fetched
// last. The field name must exist, since the index is not checked here.
const std::string& Text(int language, const char* field) {
    static thread_local std::string out;
    out = LocalisationManager::Column(language)[static_cast<size_t>(FieldIndex(field))];
    return out;
}

TEST(ColumnsTest, TheFixedRowsHoldTheirWordsInEveryLanguage) {
    struct Row {
        const char* field;
        // The position in this array is the language index passed to Text: English is 0, German 1,
        // French 2, and simplified Chinese 6. A text moved to another position is compared with
        // the wrong language.
        const char* texts[7];
    } rows[] = {
        {"m_strSettings", {"Settings", "Einstellungen", "Paramètres", "Ajustes", "Настройки", "設定", "设置"}},
        {"m_strCredits", {"Credits", "Abspann", "Crédits", "Créditos", "Титры", "クレジット", "鸣谢"}},
        {"m_strReset", {"Reset", "Zurücksetzen", "Réinitialiser", "Reiniciar", "Сброс", "リセット", "重置"}},
        {"m_strLevel", {"Level", "Level", "Niveau", "Nivel", "Уровень", "レベル", "等级"}},
        {"m_strGameLost",
         {"Game Lost", "Spiel Verloren", "Jeu perdu", "Juego Perdido", "Вы проиграли", "ゲームオーバー", "游戏失败"}},
        {"m_strRedPositive", {"RED+", "Rot (+)", "Rouge (+)", "Rojo (+)", "Красный (+)", "赤 （+）", "红色（+）"}},
        {"m_strBlueNegative", {"BLUE-", "Blau (-)", "Bleu (-)", "Azul (-)", "Синий (-)", "青 （-）", "蓝色 （-）"}},
        {"m_strLoc1Title",
         {"Couch Potatoes", "Couch-Potato", "Patates sur Canapé", "Adictos a la TV", "Домоседы", "カウチポテトス",
          "沙发马铃薯"}},
        {"m_strRateHeader",
         {"Did you like VOLTINA! ?", "Did you like VOLTINA! ?", "Did you like VOLTINA! ?", "Did you like VOLTINA! ?",
          "Did you like VOLTINA! ?", "Did you like VOLTINA! ?", "Did you like VOLTINA! ?"}},
    };
    for (const Row& row : rows) {
        // Stops on a misspelt field name before Text can use -1 as an index.
        ASSERT_GE(FieldIndex(row.field), 0) << row.field;
        for (int lang = 0; lang < 7; ++lang)
            EXPECT_EQ(Text(lang, row.field), row.texts[lang])
                << row.field << " in " << LocalisationManager::FolderOf(lang);
    }
}

// The highlights of a text, or -1 when a tag is malformed, nested or left open.
int ColourSpans(const std::string& s) {
    // Just this one opening tag counts. A tag with another colour, or one written in capitals,
    // falls through to the bare '<' branch and makes the text malformed.
    const std::string open = "<color=#ffff00ff>", close = "</color>";
    int spans = 0;
    bool inside = false;
    // The loop header has no step because each branch moves on by what it consumed: a whole tag or
    // one byte. "a<color=#ffff00ff>b</color>" takes four passes and gives 1.
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, open.size(), open) == 0) {
            if (inside) return -1;
            inside = true;
            i += open.size();
        } else if (s.compare(i, close.size(), close) == 0) {
            if (!inside) return -1;
            inside = false;
            // A highlight is counted when it closes, so an opening tag alone adds nothing.
            ++spans;
            i += close.size();
        } else if (s[i] == '<') {
            return -1;
        } else {
            ++i;
        }
    }
    // Text that ends inside a highlight is malformed even if earlier ones closed properly.
    return inside ? -1 : spans;
}

TEST(ColumnsTest, EveryRowKeepsTheShapeOfTheEnglishRow) {
    const auto& english = LocalisationManager::Column(LocalisationManager::ENGLISH);
    const int gameGoal = FieldIndex("m_strGameGoal");
    // Starts at 1 because English, at 0, is the column the others are measured against.
    for (int lang = 1; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
        const auto& column = LocalisationManager::Column(lang);
        for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i) {
            SCOPED_TRACE(std::string(LocalisationManager::FolderOf(lang)) + " " + LocalisationManager::FieldName(i));
            const std::string en = english[static_cast<size_t>(i)], tr = column[static_cast<size_t>(i)];
            EXPECT_EQ(std::count(tr.begin(), tr.end(), '\n'), std::count(en.begin(), en.end(), '\n'));
            // A leading blank must be present in both texts or in neither. front and back need a
            // row that is not empty.
            EXPECT_EQ(tr.front() == ' ', en.front() == ' ');
            EXPECT_NE(tr.back(), ' ');
            const int spans = ColourSpans(tr);
            // Being an ASSERT, this ends the whole test at the first malformed row, so -1 does not
            // reach the comparisons of counts below.
            ASSERT_GE(spans, 0) << tr;
            // The goal text has no highlight in translation, whatever the English row has. Any
            // other row needs exactly one if the English has at least one: an English row with two
            // still asks for one, and a row without any asks for none.
            if (i == gameGoal) EXPECT_EQ(spans, 0);
            else if (ColourSpans(en) > 0) EXPECT_EQ(spans, 1) << tr;
            else EXPECT_EQ(spans, 0) << tr;
        }
    }
}

TEST(ColumnsTest, NoRowIsLeftInEnglishExceptTheWordsTheLanguageShares) {
    // Pairs of language and field whose translation is rightly the same word as the English. An
    // entry frees that field in that language alone, so "m_strLevel" may match in German but not
    // in French.
    const std::set<std::pair<int, std::string>> shared = {
        {LocalisationManager::GERMAN, "m_strLevel"},
        {LocalisationManager::FRENCH, "m_strCostume"},
        {LocalisationManager::FRENCH, "m_strCharge"},
    };
    const auto& english = LocalisationManager::Column(LocalisationManager::ENGLISH);
    for (int lang = 1; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
        for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i) {
            const std::string name = LocalisationManager::FieldName(i);
            // The rate header is skipped in all languages because its text is the same in each
            // column.
            if (name == "m_strRateHeader" || shared.count({lang, name})) continue;
            EXPECT_NE(std::string(LocalisationManager::Column(lang)[static_cast<size_t>(i)]),
                      english[static_cast<size_t>(i)])
                << name << " in " << LocalisationManager::FolderOf(lang);
        }
    }
}

TEST(ColumnsTest, EveryCharacterOfEveryRowHasAGlyphInItsLanguage) {
    eng::TextRasterizer text;
    std::string error;
    // The rasterizer must be initialised before it is asked about glyphs; without it the checks
    // below would mean nothing, so the test stops here.
    ASSERT_TRUE(text.Init(&error)) << error;
    for (int lang = 0; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang)
        for (int i = 0; i < LocalisationManager::TEXT_COUNT; ++i)
            EXPECT_TRUE(text.CanRenderAll(LocalisationManager::Column(lang)[static_cast<size_t>(i)], lang))
                << LocalisationManager::FieldName(i) << " in " << LocalisationManager::FolderOf(lang);
}

TEST(ColumnsTest, TheWordsBeyondTheTableAreThereInEveryLanguageWithTheirNumbers) {
    eng::TextRasterizer text;
    std::string error;
    ASSERT_TRUE(text.Init(&error)) << error;
    const game::Words& english = game::Words::Of(0);
    for (int lang = 0; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
        const game::Words& words = game::Words::Of(lang);
        for (int f = 0; f < game::Words::COUNT; ++f) {
            SCOPED_TRACE(std::string(LocalisationManager::FolderOf(lang)) + " " + game::Words::kFieldNames[f]);
            // kFields holds pointers to members, so the same f picks the same word in any language
            // and its name in kFieldNames. Both arrays must keep one order.
            const std::string& word = words.*game::Words::kFields[f];
            EXPECT_FALSE(word.empty());
            // The English word decides whether a number belongs in the text. A translation that
            // drops "{0}", or adds one the English lacks, fails.
            const bool number = (english.*game::Words::kFields[f]).find("{0}") != std::string::npos;
            EXPECT_EQ(word.find("{0}") != std::string::npos, number);
            EXPECT_TRUE(text.CanRenderAll(word, lang)) << word;
        }
        // With 7 filled in, no placeholder may be left in the level text.
        EXPECT_EQ(game::Words::Format(words.m_strLevelFormat, 7).find("{0}"), std::string::npos);
    }
    // Addresses are compared, not texts: an index just past either end must give the English
    // object itself.
    EXPECT_EQ(&game::Words::Of(7), &english);
    EXPECT_EQ(&game::Words::Of(-1), &english);
}

}  // namespace
