/*
 * Runs the whole text pipeline against real fonts: face choice, layout, measuring, drawing and the
 * image cache. One rasterizer is initialised for the suite and shared by its tests, so cached
 * images carry over from one test to the next. Checks compare sizes between calls or look at
 * pixels through small helpers with tolerances, rather than against stored images. Pixels are four
 * bytes each, in the order red, green, blue, alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextRasterizer.h"

namespace eng {
namespace {

// Init runs once per suite, and its result is kept in static members so that each test can report
// it. A test must not rely on the shared rasterizer's cache being empty.
class TextRasterizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_text = std::make_unique<TextRasterizer>();
        s_ready = s_text->Init(&s_error);
    }
    // Releases the rasterizer when the suite ends instead of leaving it to static destruction at
    // program exit.
    static void TearDownTestSuite() { s_text.reset(); }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // rasterizer that failed to initialise.
    void SetUp() override { ASSERT_TRUE(s_ready) << s_error; }

    // Only the size is set; the other fields keep the TextStyle defaults, and tests change what
    // they need on the returned copy.
    static TextStyle Style(float px = 32.f) {
        TextStyle style;
        style.pixelSize = px;
        return style;
    }
    static int Width(const std::string& text, const TextStyle& style) { return s_text->Measure(text, style).first; }

    static std::unique_ptr<TextRasterizer> s_text;
    static bool s_ready;
    static std::string s_error;
};

std::unique_ptr<TextRasterizer> TextRasterizerTest::s_text;
bool TextRasterizerTest::s_ready = false;
std::string TextRasterizerTest::s_error;

int OpaqueCount(const Image& image) {
    int count = 0;
    // Starts at byte 3, the alpha of the first pixel, and steps one pixel at a time. Counting
    // above 128 takes pixels that are more than half covered.
    for (size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] > 128;
    return count;
}

// Fully covered pixels of exactly this colour.
int CountSolid(const Image& image, Rgba color) {
    int count = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        count += p[3] == 255 && p[0] == color.r && p[1] == color.g && p[2] == color.b;
    }
    return count;
}

// Starts inside out, so the first accepted pixel sets all four sides. If nothing is accepted,
// right and bottom stay at -1, which callers can test for.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Bounding box of the pixels with alpha >= minAlpha that `pick` accepts.
template <typename Pick>
Box SolidBox(const Image& image, Pick pick, int minAlpha = 250) {
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            // Alpha is tested first, so the colour test sees only pixels that are covered well
            // enough.
            if (p[3] < minAlpha || !pick(p)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// Leftmost and rightmost columns holding any ink within rows [y0, y1).
std::pair<int, int> InkColumns(const Image& image, int y0, int y1) {
    // Rows without ink leave left at the image width and right at -1. The row range is clamped to
    // the image, so callers may pass a band that reaches past its edges.
    int left = image.width, right = -1;
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

TEST_F(TextRasterizerTest, EveryLanguageSampleHasAllItsGlyphs) {
    struct Sample {
        const char* text;
        int language;
    };
    // Language -1 leaves the choice of face to the script of the text itself. The same words
    // appear with and without a language to show that both ways find all glyphs.
    const std::vector<Sample> samples = {
        {"Settings", 0},
        {"Did you like VOLTINA! ?", 0},
        {"Level 17 \xE2\x98\x85", 0},  // the star comes from the fallback face
        {"Einstellungen Zurücksetzen ÄÖÜ ß", 1},
        {"Paramètres Crédits Réinitialiser « é è ê à ç »", 2},
        {"Ajustes Créditos ¿Reiniciar? ¡ñ!", 3},
        {"ÄÖÜ éè ñ", -1},
        {"Настройки", 4},
        {"Вы проиграли Уровень Сброс Титры ёЁйЙ", 4},
        {"設定", 5},
        {"クレジット リセット ゲームオーバー 赤 （+） 青 （-）", 5},
        {"设置", 6},
        {"鸣谢 重置 等级 游戏失败 红色（+） 蓝色 （-） 沙发马铃薯", 6},
        {"<color=#ffff00ff>HIER KOMMT DER SCHWIERIGE TEIL</color>\n\nGleichfarbiger Akku & Gebühren", 1},
        {"設定", -1},
        {"设置", -1},
        {"Настройки", -1},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.text);
        // A glyph lookup alone would not notice a blank image, so the sample is also drawn and
        // must leave visible pixels.
        EXPECT_TRUE(s_text->CanRenderAll(s.text, s.language));
        TextStyle style = Style();
        style.language = s.language;
        const Image image = s_text->Render(s.text, style);
        EXPECT_FALSE(image.Empty());
        EXPECT_GT(OpaqueCount(image), 0);
    }
    // A private-use code point no face has is reported, and left out of the image instead of a box.
    EXPECT_FALSE(
        s_text->CanRenderAll("A\xF4\x8F\xBF\xBD"
                             "B",
                             0));
    // Equal sizes show that the dropped character takes no width at all between A and B.
    EXPECT_EQ(s_text->Measure("A\xF4\x8F\xBF\xBD"
                              "B",
                              Style()),
              s_text->Measure("AB", Style()));
}

TEST_F(TextRasterizerTest, FacesFollowLanguageAndScript) {
    struct Case {
        const char* text;
        int language;
        std::vector<std::string> families;  // one per run, in order
    };
    // The same Han text "設定" must come from the Japanese face for language 5 and the Chinese one
    // for language 6, so an explicit language decides before the script does. Neighbouring
    // characters with the same face are expected to form one run, which is why "Settings" lists a
    // single family.
    const std::vector<Case> cases = {
        {"Settings", 0, {"Comfortaa"}},
        {"Настройки", 4, {"Comfortaa"}},
        {"Level \xE2\x98\x85", 0, {"Comfortaa", "DejaVu Sans"}},
        {"設定", 5, {"Noto Sans CJK JP"}},
        {"設定", 6, {"Noto Sans CJK SC"}},
        {"游戏失败", 6, {"Noto Sans CJK SC"}},
        {"游戏失败", 5, {"Noto Sans CJK JP"}},
        {"設定です", -1, {"Noto Sans CJK JP"}},  // kana make a text Japanese
        {"设置", -1, {"Noto Sans CJK SC"}},      // Han alone reads as Chinese
        {"赤 （+）", 5, {"Noto Sans CJK JP"}},   // blanks and signs inside CJK stay in one run
        {"レベル 5", 5, {"Noto Sans CJK JP", "Comfortaa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style = Style();
        style.language = c.language;
        const TextLayout layout = s_text->Layout(c.text, style);
        std::vector<std::string> families;
        for (const TextRun& run : layout.runs) families.push_back(run.family);
        EXPECT_EQ(families, c.families);
    }
    // Bold must not change which CJK family is picked, and two faces with different metrics must
    // still sit on one baseline.
    TextStyle bold = Style();
    bold.style = FontStyle::Bold;
    bold.language = 6;
    const TextLayout layout = s_text->Layout("Level 设置", bold);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[1].family, "Noto Sans CJK SC");
    EXPECT_EQ(layout.runs[0].baseline, layout.runs[1].baseline);
}

TEST_F(TextRasterizerTest, ImagesGrowWithTheTextAndMatchMeasure) {
    // Text with nothing to draw gives an empty image: no text, a colour span around nothing, or
    // blanks alone.
    EXPECT_TRUE(s_text->Render("", Style()).Empty());
    EXPECT_EQ(s_text->Measure("", Style()), std::make_pair(0, 0));
    EXPECT_TRUE(s_text->Render("<color=#ff0000ff></color>", Style()).Empty());
    EXPECT_TRUE(s_text->Render("   ", Style()).Empty());

    EXPECT_LT(Width("Set", Style()), Width("Settings", Style()));
    EXPECT_LT(Width("Settings", Style()), Width("Settings Credits", Style()));
    EXPECT_LT(Width("设", Style()), Width("设置", Style()));
    EXPECT_LT(Width("Settings", Style(16)), Width("Settings", Style(32)));
    EXPECT_LT(Width("TAP", Style()), Width(" TAP", Style()));  // a leading blank keeps its room
    // Trailing blanks add no width, unlike the leading blank above; otherwise centred and
    // right-aligned lines would look shifted.
    EXPECT_EQ(Width("TAP", Style()), Width("TAP  ", Style()));

    TextStyle wrapped = Style(24);
    wrapped.wrapWidthPx = 200;
    wrapped.align = TextAlign::Center;
    TextStyle outlined = Style(40);
    outlined.style = FontStyle::Bold;
    outlined.outlinePx = 3;
    TextStyle japanese = Style();
    japanese.language = 5;
    struct Case {
        const char* text;
        TextStyle style;
    };
    const std::vector<Case> cases = {
        {"Settings", Style()},
        {"ÄÖÜ éè ñ", Style(20)},
        {"Настройки\nЙй", Style()},
        {"The <color=#ffff00ff>BATTERIES</color> will help you <color=#ffff00ff>move the charges</color>", wrapped},
        {"LAW OF ATTRACTION", outlined},
        {"ゲームオーバー 設定", japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Image image = s_text->Render(c.text, c.style);
        // Measure, Layout and Render must agree to the pixel, also with wrapping, an outline,
        // accents and mixed faces, where extra margins could easily be counted in one of them and
        // missed in another.
        EXPECT_EQ(s_text->Measure(c.text, c.style), std::make_pair(image.width, image.height));
        const TextLayout layout = s_text->Layout(c.text, c.style);
        EXPECT_EQ(layout.width, image.width);
        EXPECT_EQ(layout.height, image.height);
        // Rows are packed without padding. The cast comes before the multiplication so that the
        // product is computed as size_t rather than int.
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4);
    }
}

TEST_F(TextRasterizerTest, LineBreaksWrapAndSpacing) {
    const auto one = s_text->Measure("Reset", Style());
    const auto two = s_text->Measure("Reset\nGame", Style());
    const auto three = s_text->Measure("Reset\n\nGame", Style());
    // Integer arithmetic for 1.8 line heights: if one line is 40 px tall, two must be taller than
    // 72. The margin leaves room for line gaps that differ from the height of a single line.
    EXPECT_GT(two.second, one.second * 18 / 10);
    // The empty middle line must add at least 0.8 of a line height, so it cannot collapse.
    EXPECT_GT(three.second, two.second + one.second * 8 / 10);
    TextStyle spaced = Style();
    spaced.lineSpacing = 2.f;
    // Doubled spacing shows up in the single gap between the two lines, adding most of another
    // line height.
    EXPECT_GT(s_text->Measure("Reset\nGame", spaced).second, two.second + one.second * 8 / 10);

    struct Case {
        const char* text;
        int language;
        int wrap;
    };
    const std::vector<Case> cases = {
        {"Congrats! You have successfully completed the tutorials", 0, 240},
        {"Вы потеряете весь игровой прогресс !", 4, 200},
        {"赤いバッテリーをタップして、青い電荷を引き寄せましょう", 5, 200},  // no blanks at all
        {"点击红色电池来吸引蓝色电荷", 6, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style = Style(24);
        style.language = c.language;
        style.wrapWidthPx = c.wrap;
        const TextLayout layout = s_text->Layout(c.text, style);
        EXPECT_GE(layout.lines.size(), 2u);
        // Checks the total and also each line, so a line that sticks out cannot hide behind a
        // layout width that was merely capped.
        EXPECT_LE(layout.width, c.wrap);
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.wrap);
        // Zero turns wrapping off. The same text must then fit on one line, which shows that the
        // breaks above came from the width.
        style.wrapWidthPx = 0;
        EXPECT_EQ(s_text->Layout(c.text, style).lines.size(), 1u);
    }
}

TEST_F(TextRasterizerTest, LinesAlignInsideTheWidestLine) {
    const std::string text = "Are you sure you want\nto quit?";
    struct Case {
        TextAlign align;
        int expectedShortX;  // where the short line starts: 0 left, 1 centred, 2 right
    };
    for (const Case& c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 1}, Case{TextAlign::Right, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        TextStyle style = Style();
        style.align = c.align;
        const TextLayout layout = s_text->Layout(text, style);
        ASSERT_EQ(layout.lines.size(), 2u);
        const TextLine& wide = layout.lines[0];
        const TextLine& narrow = layout.lines[1];
        // The widest line fills the layout, so it starts at 0 under each alignment and only the
        // short line moves.
        EXPECT_EQ(wide.x, 0);
        EXPECT_EQ(wide.width, layout.width);
        const int slack = layout.width - narrow.width;
        // Without enough slack the three alignments would land within the pixel tolerances below
        // and could not be told apart.
        ASSERT_GT(slack, 20);
        // The expected value serves as a factor of half the slack: with 90 px to spare the short
        // line starts at 0, 45 or 90. An odd slack of 91 gives 45 when centred, as the division
        // rounds down.
        EXPECT_EQ(narrow.x, c.expectedShortX * slack / 2);

        // The pixels agree: ink of the short line sits where the layout says.
        const Image image = s_text->Render(text, style);
        // The ten rows just above the baseline cross the letters of the short line and stay clear
        // of the line above.
        const auto [left, right] = InkColumns(image, narrow.baseline - 10, narrow.baseline);
        // Ink rarely starts or ends exactly at the layout's edges because glyphs have side
        // bearings, hence a few pixels of tolerance inwards and two outwards.
        EXPECT_GE(left, narrow.x - 2);
        EXPECT_LE(right, narrow.x + narrow.width + 2);
        EXPECT_LE(left, narrow.x + 6);
        EXPECT_GE(right, narrow.x + narrow.width - 8);
    }
}

TEST_F(TextRasterizerTest, MarkupColoursReachThePixels) {
    TextStyle style = Style(40);
    style.color = Rgba{255, 255, 255, 255};
    // Twelve equal letters in three groups of four give each colour about a third of the width, so
    // a pixel's column tells which colour it should have.
    const Image image = s_text->Render("<color=#ff0000ff>HHHH</color><color=#0000ff>HHHH</color>HHHH", style);
    ASSERT_FALSE(image.Empty());
    int red = 0, blue = 0, white = 0, misplaced = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            if (p[3] < 250) continue;  // judge fully covered pixels only
            // In an image 300 px wide, columns 0 to 99 give 0, 100 to 199 give 1 and 200 to 299
            // give 2.
            const int third = x * 3 / image.width;
            if (p[0] > 240 && p[1] < 15 && p[2] < 15) {
                ++red;
                misplaced += third != 0;
            } else if (p[2] > 240 && p[0] < 15 && p[1] < 15) {
                ++blue;
                misplaced += third != 1;
            } else if (p[0] > 240 && p[1] > 240 && p[2] > 240) {
                ++white;
                misplaced += third != 2;
            }
        }
    }
    // These minimum counts keep the zero below meaningful: an image without solid coloured pixels
    // would have none misplaced either.
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
    EXPECT_GT(white, 50);
    EXPECT_EQ(misplaced, 0);

    // Straight alpha: edge pixels keep the full colour and only fade in alpha.
    const Image yellow = s_text->Render("<color=#ffff00ff>O</color>", style);
    for (size_t i = 0; i < yellow.pixels.size(); i += 4) {
        if (yellow.pixels[i + 3] == 0) continue;
        // With premultiplied alpha a half-covered edge pixel would hold about 128 in red; here it
        // must still hold 255.
        EXPECT_EQ(yellow.pixels[i], 255);
        EXPECT_EQ(yellow.pixels[i + 2], 0);
    }
}

TEST_F(TextRasterizerTest, OutlineFramesTheFill) {
    TextStyle plain = Style(48);
    plain.style = FontStyle::Bold;
    plain.color = Rgba{255, 255, 0, 255};
    TextStyle outlined = plain;
    outlined.outlinePx = 4;
    outlined.outlineColor = Rgba{0, 0, 255, 255};
    const Image a = s_text->Render("VOLTINA ÄÉ", plain);
    const Image b = s_text->Render("VOLTINA ÄÉ", outlined);
    // An outline of 4 px adds 4 on each of the two opposite sides, so both dimensions grow by 8.
    EXPECT_EQ(b.width, a.width + 8);
    EXPECT_EQ(b.height, a.height + 8);
    // Every fully covered pixel of the plain letters is still pure fill: the rim lies around them.
    EXPECT_EQ(CountSolid(b, Rgba{255, 255, 0, 255}), CountSolid(a, Rgba{255, 255, 0, 255}));
    // Fill and rim are counted separately by exact colour. The rim must reach at least half the
    // fill's area, so a thin or broken outline fails.
    EXPECT_GT(CountSolid(b, Rgba{0, 0, 255, 255}), CountSolid(a, Rgba{255, 255, 0, 255}) / 2);
    EXPECT_GT(OpaqueCount(b), OpaqueCount(a) * 3 / 2);

    // The rim surrounds the letters evenly: the fill's box sits centred in the rim's.
    const Box rim = SolidBox(b, [](const uint8_t*) { return true; });
    // Low blue is required as well as high red, which leaves out the blended pixels where fill
    // meets rim. The rim's box takes any colour and so spans the outer edge.
    const Box fill = SolidBox(b, [](const uint8_t* p) { return p[0] > 240 && p[2] < 15; });
    EXPECT_NEAR(fill.left - rim.left, rim.right - fill.right, 2);
    EXPECT_NEAR(fill.top - rim.top, rim.bottom - fill.bottom, 2);
    // The rim is 4 px wide, but its faint outer edge and the blended inner edge fall below the
    // thresholds, so 2 px is the least that must remain.
    EXPECT_GE(fill.left - rim.left, 2);
    EXPECT_GE(fill.top - rim.top, 2);
}

TEST_F(TextRasterizerTest, RunsShareOneBaseline) {
    // The second letter is its own run (another colour). Accents that climb above the face's
    // ascent must not push their run down against the first one.
    for (const char* text :
         {"H<color=#ff0000ff>Ä</color>", "H<color=#ff0000ff>Й</color>", "H<color=#ff0000ff>É</color>"}) {
        SCOPED_TRACE(text);
        for (float px : {20.f, 48.f}) {
            const Image image = s_text->Render(text, Style(px));
            // Green separates the two letters, since both have strong red. Alpha from 128 is
            // enough here because strokes at 20 px are thin and may hold few fully covered pixels.
            const Box white = SolidBox(
                image, [](const uint8_t* p) { return p[1] > 200; }, 128);
            const Box red = SolidBox(
                image, [](const uint8_t* p) { return p[0] > 200 && p[1] < 60; }, 128);
            // If no red pixel is found, bottom stays at -1; stopping here keeps that from being
            // compared as a position.
            ASSERT_GE(red.bottom, 0);
            // Both letters stand on the baseline without descending, so their lowest rows must
            // match, with one row allowed for rounding.
            EXPECT_NEAR(red.bottom, white.bottom, 1);
        }
    }
}

TEST_F(TextRasterizerTest, CacheReusesImagesAndStaysBounded) {
    TextStyle hud = Style(30);
    const auto first = s_text->RenderShared("Time 00:42", hud);
    // Comparing addresses rather than pixels shows that the second call returned the stored image
    // instead of drawing an equal one.
    EXPECT_EQ(s_text->RenderShared("Time 00:42", hud).get(), first.get());
    TextStyle other = hud;
    other.color = Rgba{255, 0, 0, 255};
    // Colour belongs to the cache key; if it did not, the red request would return the earlier
    // image.
    EXPECT_NE(s_text->RenderShared("Time 00:42", other).get(), first.get());

    // This pointer stays held until the end of the test, so the address cannot be given to a new
    // image and make the last comparison fail by chance.
    const auto cold = s_text->RenderShared("cold entry", hud);
    // More distinct texts than the cache can hold, so entries must be evicted whatever earlier
    // tests left in it. The bound is checked after each step, not just at the end.
    for (size_t i = 0; i < TextRasterizer::kMaxCachedImages + 20; ++i) {
        s_text->RenderShared("Time " + std::to_string(i), hud);
        if (i % 16 == 0) s_text->RenderShared("Time 00:42", hud);  // kept warm
        EXPECT_LE(s_text->CachedImageCount(), TextRasterizer::kMaxCachedImages);
    }
    // The entry requested every 16 steps survives while the one left alone does not, so eviction
    // has to follow recent use and not age: the surviving entry is the older of the two.
    EXPECT_EQ(s_text->RenderShared("Time 00:42", hud).get(), first.get());
    EXPECT_NE(s_text->RenderShared("cold entry", hud).get(), cold.get());  // evicted and made again
}

TEST_F(TextRasterizerTest, HostileInputIsHarmless) {
    // NaN makes ordered comparisons false, so a simple range check can let it through; it needs a
    // case of its own for both size and spacing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::string text;
        float px;
        int wrap;
        int outline;
        float spacing;
        int language;
    };
    // Each case bends one or two inputs and keeps the rest ordinary, so the trace name points to
    // the cause of a failure. Text without wrapping and an enormous font size push against the
    // image limit from two directions.
    const std::vector<Case> cases = {
        {"broken utf-8",
         "Se\xFF\xC3tt\xE8\xAE"
         "ings\xF0",
         32, 0, 0, 1, 0},
        {"nan size", "Settings", nan, 0, 0, 1, 0},
        {"negative size", "Settings", -40, 0, 0, 1, 0},
        {"huge size", "W", 1e9f, 0, 0, 1, 0},
        {"negative wrap and outline", "Settings now", 32, -5, -3, 1, 0},
        {"nan spacing", "a\nb", 32, 0, 0, nan, 0},
        {"language out of range", "設定 Настройки", 32, 0, 0, 1, 99},
        {"controls and unterminated tag", "a\x01\x7F\r\n\t<color=#ff", 32, 0, 0, 1, 0},
        {"wrap of one pixel", "设置 Settings", 32, 1, 2, 1, 6},
        {"long text", std::string(4000, 'W'), 32, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style = Style(c.px);
        style.wrapWidthPx = c.wrap;
        style.outlinePx = c.outline;
        style.lineSpacing = c.spacing;
        style.language = c.language;
        const Image image = s_text->Render(c.text, style);
        EXPECT_LE(image.width, TextRasterizer::kMaxImageSide);
        EXPECT_LE(image.height, TextRasterizer::kMaxImageSide);
        // Negative sides are raised to 0 before the conversion, since a negative int would become
        // a huge size_t.
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(std::max(0, image.width)) * std::max(0, image.height) * 4);
        // Bad values must fall back to something that can be drawn: a size of NaN or -40 still has
        // to yield an image, not just avoid a crash.
        EXPECT_FALSE(image.Empty());
    }
}

}  // namespace
}  // namespace eng
