// Every text of the game, in every language, laid out by the real text layout with the style of
// the text component that shows it and inside that component's rectangle: nothing may run out of
// its box, and Japanese and Chinese lines may neither begin with a closing mark nor end with an
// opening one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextMarkup.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Ui.h"
#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "scenes/Boot.h"
#include "scenes/Drive.h"

namespace {

using game::GameProgress;
using game::LocalisationManager;
using game::Words;
using Texts = std::function<std::vector<std::string>(const LocalisationManager&, const Words&)>;

// Where a text is shown: the scene ("menu" or a level name), the chain of object names leading
// to the text component (each found anywhere below the one before), and the texts it shows.
struct Shown {
    // A level name such as 5_1 goes through MatchSetup::FromName before the scene called game is
    // loaded; menu is loaded under its own name.
    const char* scene;
    // The pointers refer to string literals, so they stay valid without being owned. FindChain
    // looks up the first name from the roots and each later one from the object found before it.
    std::vector<const char*> chain;
    const char* what;
    // A function rather than ready strings, because the table is built once while the texts change
    // with the language: the test calls it again for each language, with that language's manager
    // and words.
    Texts texts;
};

// Makes the function of one table row. The arguments are variadic so that the commas between texts
// survive the preprocessor, and the two void casts keep rows that use only t or only w from
// raising unused-parameter warnings. The names t and w are the macro's own, so rows must spell
// them that way.
#define FIELDS(...)                                                                \
    [](const LocalisationManager& t, const Words& w) -> std::vector<std::string> { \
        (void)t;                                                                   \
        (void)w;                                                                   \
        return {__VA_ARGS__};                                                      \
    }

// One row may try many texts on one object: location_1 takes all seven location titles, not just
// its own. Numbers put into texts are large ones: the time to the next spin is 23 * 3600 + 59 * 60
// + 59 = 86399 seconds, one second short of a day.
const std::vector<Shown>& Table() {
    // A local static is built on the first call and shared by the later ones, so the returned
    // reference stays valid while the tests run.
    static const std::vector<Shown> table = {
        {"menu",
         {"Menu", "settings/card/title"},
         "settings title",
         FIELDS(t.m_strSettings, t.m_strCredits, t.m_strReset)},
        {"menu", {"Menu", "settings/card/main/credits/Text"}, "credits button", FIELDS(t.m_strCredits)},
        {"menu", {"Menu", "settings/card/main/reset/Text"}, "reset button", FIELDS(t.m_strReset)},
        {"menu",
         {"Menu", "settings/card/reset/panel/Text"},
         "reset question",
         FIELDS(t.m_strResetGame + "\n" + t.m_strLoseProgress)},
        {"menu", {"Menu", "settings/card/reset/panel/yes/Text"}, "yes button", FIELDS(w.m_strYes, w.m_strNo)},
        {"menu", {"Menu", "settings/card/main/resetSuccess"}, "reset done", FIELDS(t.m_strGameReset)},
        {"menu", {"Menu", "store/title"}, "store title", FIELDS(t.m_strCustomisation)},
        {"menu",
         {"Menu", "store/strip/content/hair/hair_6/Text"},
         "store tile",
         FIELDS(t.m_strLevel + " 100", t.m_strFree)},
        {"menu",
         {"Menu", "store/tabs/hair/Text"},
         "store tab",
         FIELDS(t.m_strHairstyle, t.m_strEyewear, t.m_strCostume)},
        {"menu", {"Menu", "store/restore/Text"}, "restore button", FIELDS(t.m_strRestore)},
        {"menu",
         {"Menu", "objectiveText"},
         "objective",
         FIELDS(t.m_strObjective1, t.m_strObjective2, t.m_strObjective3)},
        {"menu", {"Menu", "main/play/Text"}, "play button", FIELDS(w.m_strPlay)},
        {"menu",
         {"Menu", "location_1", "name"},
         "location name",
         FIELDS(t.m_strLoc1Title, t.m_strLoc2Title, t.m_strLoc3Title, t.m_strLoc4Title, t.m_strLoc5Title,
                t.m_strLoc6Title, t.m_strLoc7Title)},
        {"menu", {"Menu", "objectives/panel/play/Text"}, "objective play button", FIELDS(w.m_strPlay)},
        {"menu",
         {"Menu", "loading/tip/Text"},
         "loading tip",
         FIELDS(t.m_strTipUseSpinwheel, t.m_strTipCustomUnlock, t.m_strTipHintSolve, t.m_strTipSpinToSpin,
                t.m_strTipTrophy, t.m_strTipHiddenPhoto, t.m_strTipExtraCharge, t.m_strTipSpinCharge)},
        {"menu",
         {"PopupWindow", "popup/panel/Text"},
         "popup",
         FIELDS(t.m_strPopupQuitGame, t.m_strPopupTutComplete, t.m_strPopupUniteCouple, t.m_strPopupNewLocation,
                t.m_strPopupFinishLevels, t.m_strPopupMoreLevels, t.m_strPopupPhotoAchieve, t.m_strPopupSpinsCollected,
                Words::Format(w.m_strPopupMoreCoins, 12000), Words::Format(w.m_strPopupUnlockLevels, 12000))},
        {"menu", {"PopupWindow", "popup/panel/yes/Text"}, "popup button", FIELDS(w.m_strYes, w.m_strNo)},
        {"menu",
         {"SpinsManager", "timeLeft"},
         "time to next spin",
         FIELDS(game::rewards::TimeLeftText(23 * 3600 + 59 * 60 + 59, t.m_strTimeToNextSpin))},
        {"1_1", {"MenuIngame", "videoContinue", "panel/title"}, "continue offer title", FIELDS(t.m_strWatchVideo)},
        {"1_1",
         {"MenuIngame", "videoContinue", "panel/cause"},
         "continue offer cause",
         FIELDS(t.m_strDeathString, t.m_strDeathInsulator, t.m_strDeathLone)},
        {"1_1",
         {"MenuIngame", "videoContinue", "panel/message"},
         "continue offer message",
         FIELDS(t.m_strNoNetworkAds)},
        {"1_1", {"MenuIngame", "videoHint", "panel/title"}, "offer title", FIELDS(t.m_strHints, t.m_strCharge)},
        {"1_1",
         {"MenuIngame", "videoHint", "panel/description"},
         "offer text",
         FIELDS(t.m_strVideoHints, t.m_strVideoCharge)},
        {"1_1", {"MenuIngame", "videoHint", "panel/message"}, "offer message", FIELDS(t.m_strNoNetworkAds)},
        {"1_1", {"MenuIngame", "videoHint", "panel/yes/Text"}, "offer free", FIELDS(t.m_strFree)},
        {"5_1", {"MenuIngame", "rate/panel/header"}, "rate header", FIELDS(t.m_strRateHeader)},
        {"5_1", {"MenuIngame", "rate/panel/description"}, "rate text", FIELDS(t.m_strRateDesc)},
        {"5_1", {"MenuIngame", "rate/panel/noNetwork"}, "rate message", FIELDS(t.m_strNoNetworkAds)},
        {"1_1", {"MenuIngame", "gameLost"}, "game lost", FIELDS(t.m_strGameLost)},
        {"1_1", {"MenuIngame", "heading"}, "scoreboard heading", FIELDS(Words::Format(w.m_strLevelFormat, 104))},
        {"1_1",
         {"MenuIngame", "objective_1_panel", "title"},
         "scoreboard objective",
         FIELDS(t.m_strObjective1, t.m_strObjective2, t.m_strObjective3)},
        {"a_1", {"attraction", "title"}, "law title", FIELDS(t.m_strTutAttractTitle, t.m_strTutRepelTitle)},
        {"a_1", {"attraction", "desc"}, "law text", FIELDS(t.m_strTutAttractDesc, t.m_strTutRepelDesc)},
        {"a_1", {"txtTut1"}, "first page foot", FIELDS(t.m_strTut1TapBattery)},
        {"a_1", {"btnPlay", "Text"}, "page button", FIELDS(w.m_strOk)},
        {"a_1", {"txtRedPositive"}, "charge name", FIELDS(t.m_strRedPositive, t.m_strBlueNegative)},
        {"a_1",
         {"txtMainDesc"},
         "teaching page",
         FIELDS(t.m_strGameGoal, t.m_strBatteryMoveCharge, t.m_strTrickyPart, t.m_strLetsTryLawAttraction,
                t.m_strLetsTryLawRepulsion)},
        {"a_1", {"txtTapContinue"}, "tap to continue", FIELDS(t.m_strTapContinue)},
        {"a_1",
         {"txtDesc1"},
         "step panel",
         FIELDS(t.m_strTapBlueAttractRed, t.m_strTapRedAttractBlue, t.m_strTapRedRepelRed, t.m_strTapBlueRepelBlue)},
        {"a_1", {"txtForceType1"}, "force label", FIELDS(t.m_strAttract, t.m_strRepel)},
        {"b_1", {"txtTutRegion"}, "region page title", FIELDS(t.m_strTutRegion)},
        {"b_1", {"txtTut2"}, "region page foot", FIELDS(t.m_strTut2TapBattery)},
        {"b_1", {"newTut2RegionTxt1"}, "region text", FIELDS(t.m_strNewTut2)},
        {"6_1",
         {"txtTitle"},
         "element card",
         FIELDS(t.m_strTutInsulator, t.m_strTutBattery, t.m_strTutConductor, t.m_strTutSemiconductor,
                t.m_strTutLonecharges, t.m_strTutCage)},
    };
    return table;
}
#undef FIELDS

// Narrows the search one name at a time: for Menu, location_1, name it finds Menu from the roots,
// location_1 below it and name below that, so another object called name elsewhere is not taken.
// Gives null when a link is not found, and also for an empty chain.
eng::Object* FindChain(const std::vector<const char*>& chain) {
    eng::Object* at = nullptr;
    for (const char* name : chain) {
        if (!at) {
            // Root names are compared first, so a root wins over an object of the same name deeper
            // in another root's tree.
            for (const auto& root : eng::World::Get().roots())
                if (!at && root->name() == name) at = root.get();
            // Does nothing once a root has matched. Otherwise the first root with the name in its
            // tree decides, so the order of the roots matters if two trees hold it.
            for (const auto& root : eng::World::Get().roots())
                if (!at) at = root->FindDeep(name);
        } else {
            // A name with a slash is a path and goes to Find; a single name goes to FindDeep,
            // which need not be told the levels in between.
            at = std::string_view(name).find('/') != std::string_view::npos ? at->Find(name) : at->FindDeep(name);
        }
        // Stopping here matters: a null object would make the next pass treat its name as the
        // first of the chain and search from the roots again, which could find an unrelated
        // object.
        if (!at) return nullptr;
    }
    return at;
}

// Lines of a laid-out text, as characters.
std::vector<std::u32string> Lines(const eng::TextLayout& layout) {
    // One entry per laid-out line, made before the runs are read, so a line without runs stays as
    // an empty string and the indices still match the layout's lines.
    std::vector<std::u32string> lines(layout.lines.size());
    // A line can consist of several runs, which are joined in the order of the layout. Decoding
    // them to code points makes the front and back of a line whole characters rather than single
    // UTF-8 bytes.
    for (const eng::TextRun& run : layout.runs)
        if (run.line >= 0 && run.line < static_cast<int>(lines.size()))
            lines[static_cast<size_t>(run.line)] += eng::DecodeUtf8(run.utf8);
    return lines;
}

// A box may be missed by a rounding of the line height.
constexpr float kSlack = 2.f;

// Marks that may not begin a line. Besides commas, stops and closing brackets the set holds the
// long vowel mark and the ellipsis, which belong to what precedes them.
bool Closing(char32_t c) {
    return std::u32string_view(U"、。，．！？）」』】〕ー…：；").find(c) != std::u32string_view::npos;
}
// Marks that may not end a line, since they would be parted from the text they open.
bool Opening(char32_t c) { return std::u32string_view(U"（「『【〔“").find(c) != std::u32string_view::npos; }

// The rasterizer is shared by the whole suite, while the runner, the world and the progress are
// set up afresh for each test.
class TextFit : public ::testing::Test {
protected:
    // The result and the message of Init are only stored here; SetUp checks them, so a failed
    // start is reported by the test itself.
    static void SetUpTestSuite() {
        s_text = std::make_unique<eng::TextRasterizer>();
        s_ready = s_text->Init(&s_error);
    }
    static void TearDownTestSuite() { s_text.reset(); }
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is laid out
        // with a rasterizer that did not start.
        ASSERT_TRUE(s_ready) << s_error;
        eng::SetLogThreshold(eng::LogLevel::Error);
        game::Boot();
        eng::Resources::SetAssetsFolder(std::string(VOLTINA_SOURCE_DIR) + "/assets");
        eng::World::Reset();
        // This flag is static and so outlives the world: it has to be put back by hand, as
        // World::Reset only deals with the world.
        GameProgress::bFromGame = false;
        eng::RunnerConfig cfg;
        // No window drawing or sound is needed: the test takes rectangles from the scene and
        // measures text with its own rasterizer.
        cfg.headless = true;
        cfg.draw = false;
        cfg.audio = false;
        std::string error;
        ASSERT_TRUE(runner.Init(cfg, &error)) << error;
        eng::Object* o = eng::World::Get().CreateObject(GameProgress::OBJECT_NAME);
        // The store is in memory, so the test neither reads nor changes a player's saved progress.
        gp = o->AddComponent<GameProgress>(eng::KeyValueStore::OpenMemory());
        // Load replaces the scene many times within one test; without this the progress object
        // would go with the first scene and gp would dangle.
        eng::World::Get().DontDestroyOnLoad(o);
        driver = std::make_unique<game::Driver>(runner);
    }
    // Takes things down in the reverse of their building: the driver works on the runner, so it
    // goes first, and the runner is shut down last.
    void TearDown() override {
        driver.reset();
        eng::World::Reset();
        runner.Shutdown();
    }
    // Language and progress are written before the scene is loaded, so that its objects find them
    // when they start. The function returns void because the ASSERT macros need that.
    void Load(const std::string& scene, int language) {
        gp->SetLanguage(language);
        gp->SetFirstRunToSettings(1);
        gp->SetLevelsUnlocked(104);
        game::rewards::MarkDailyRewardPaid(*gp, eng::DateTime::Now());
        if (scene == "menu") {
            ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
        } else {
            // The match has to be chosen before the load, since every level uses the same scene
            // name and nothing else tells them apart.
            game::Game::SetNextMatch(game::MatchSetup::FromName(scene));
            ASSERT_TRUE(eng::World::Get().LoadSceneNow("game"));
        }
        // The scene runs for three frames before the caller looks up its texts and reads their
        // sizes.
        driver->StepFrames(3);
    }

    static std::unique_ptr<eng::TextRasterizer> s_text;
    static bool s_ready;
    static std::string s_error;
    eng::Runner runner;
    // Not owned: the component belongs to its object in the world and is gone after TearDown
    // resets it.
    GameProgress* gp = nullptr;
    // Held by pointer because it is built only after the runner has been initialised, and must be
    // destroyed before the runner shuts down.
    std::unique_ptr<game::Driver> driver;
};

std::unique_ptr<eng::TextRasterizer> TextFit::s_text;
bool TextFit::s_ready = false;
std::string TextFit::s_error;

TEST_F(TextFit, EveryTextFitsItsBoxInEveryLanguageAndCjkLinesBreakWhereTheyMay) {
    // These are the scene names the table uses. A row with another name would be passed over
    // without a failure, so a new scene in the table must be added here too.
    for (const char* scene : {"menu", "1_1", "5_1", "a_1", "b_1", "6_1"}) {
        for (int lang = 0; lang < LocalisationManager::TOTAL_LANGUAGES; ++lang) {
            Load(scene, lang);
            const LocalisationManager& t = game::Loc();
            // Makes sure the language has really changed; otherwise the texts of one language
            // would be measured and reported under another's name.
            ASSERT_EQ(game::LocLanguage(), lang);
            for (const Shown& shown : Table()) {
                // Turning one side into a std::string compares the characters; two plain pointers
                // would be compared by address.
                if (std::string(shown.scene) != scene) continue;
                SCOPED_TRACE(std::string(shown.what) + " in " + LocalisationManager::FolderOf(lang));
                eng::Object* o = FindChain(shown.chain);
                ASSERT_NE(o, nullptr) << "no such text in the scene";
                const auto* text = o->GetComponent<eng::UiText>();
                const auto* rect = o->GetComponent<eng::RectTransform>();
                ASSERT_NE(text, nullptr);
                ASSERT_NE(rect, nullptr);
                // The box width is read from sizeDelta.x, which is the width itself only when both
                // horizontal anchors are at the same place. With stretched anchors it would be
                // relative to the parent.
                ASSERT_EQ(rect->anchorMin.x, rect->anchorMax.x);
                const float w = rect->sizeDelta.x, h = rect->sizeDelta.y;
                eng::TextStyle style;
                style.pixelSize = text->fontSize;
                style.style = text->bold ? eng::FontStyle::Bold : eng::FontStyle::Regular;
                // Zero means no wrapping. The cast drops any fraction, so the wrap width is never
                // wider than the box.
                style.wrapWidthPx = text->wrap ? static_cast<int>(w) : 0;
                style.outlinePx = text->outline;
                style.language = lang;
                for (const std::string& s : shown.texts(t, game::Words::Of(lang))) {
                    const eng::TextLayout layout = s_text->Layout(s, style);
                    // The layout's size includes the outline on both sides, which is taken off
                    // before comparing. With an outline of 3, a layout 106 wide has 100 of ink,
                    // which a box of 98 just accepts: 98 + 2 = 100.
                    const int inkW = layout.width - 2 * text->outline, inkH = layout.height - 2 * text->outline;
                    EXPECT_LE(inkW, w + kSlack) << s << " is " << inkW << " wide in a box of " << w;
                    EXPECT_LE(inkH, h + kSlack)
                        << s << " is " << inkH << " tall (" << layout.lines.size() << " lines) in a box of " << h;
                    // Relies on the order of the language numbers: those below JAPANESE separate
                    // words with spaces and get the word check, the others get the check of line
                    // ends.
                    if (lang < LocalisationManager::JAPANESE) {
                        // A word of a spaced script is never cut: each fits the box on its own.
                        eng::TextStyle one = style;
                        // With wrapping on, a word too long for the box would be cut and each
                        // piece would fit. On one unbroken line its full width shows.
                        one.wrapWidthPx = 0;
                        std::string plain;
                        // Colour markup is parsed away first, so that its tags are not measured as
                        // letters of a word.
                        for (const eng::StyledChar& ch : eng::ParseColorMarkup(s, eng::Rgba{255, 255, 255, 255}))
                            plain += eng::EncodeUtf8(std::u32string(1, ch.cp));
                        size_t at = 0;
                        while (at < plain.size()) {
                            // Splits at spaces and at line breaks, as the reset question joins two
                            // texts with one. For "Play now" the first end is 4, giving Play; the
                            // next search starts at 5 and finds none, so now is the last word.
                            const size_t end = plain.find_first_of(" \n", at);
                            const std::string word = plain.substr(at, end == std::string::npos ? end : end - at);
                            at = end == std::string::npos ? plain.size() : end + 1;
                            // Two separators in a row, or one at the start, leave an empty word
                            // with nothing to measure.
                            if (word.empty()) continue;
                            const int wordW = s_text->Measure(word, one).first - 2 * text->outline;
                            EXPECT_LE(wordW, w + kSlack) << "the word " << word << " of " << s << " is cut";
                        }
                        continue;
                    }
                    const auto lines = Lines(layout);
                    for (size_t i = 0; i < lines.size(); ++i) {
                        // An empty line has no first or last character, and front or back on it
                        // would be undefined.
                        if (lines[i].empty()) continue;
                        // The first line starts where the text starts, not at a break, so its
                        // first mark is not judged.
                        if (i > 0) {
                            EXPECT_FALSE(Closing(lines[i].front()))
                                << s << ": line " << i << " opens with a closing mark";
                        }
                        // Likewise the last line ends with the text itself, and only a line
                        // followed by another is judged by its end.
                        if (i + 1 < lines.size()) {
                            EXPECT_FALSE(Opening(lines[i].back()))
                                << s << ": line " << i << " ends with an opening mark";
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
