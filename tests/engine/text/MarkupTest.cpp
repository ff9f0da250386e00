/*
 * Checks the two steps that turn raw bytes into coloured characters: DecodeUtf8, which drops
 * malformed bytes, and ParseColorMarkup, which strips valid colour tags and gives each remaining
 * character its colour. Colours are compared as strings with one letter per character, which makes
 * nesting easy to read. Markup that cannot be parsed is expected back as plain text in the base
 * colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextMarkup.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

const Rgba kWhite{255, 255, 255, 255};

// One letter per shown character naming its colour: w white (base), y yellow, r red, g green.
char ColourLetter(Rgba c) {
    // Any colour outside the four becomes '?', which no expected string contains, so a wrong
    // colour fails the comparison instead of passing for a known one.
    if (SameRgba(c, kWhite)) return 'w';
    if (SameRgba(c, Rgba{255, 255, 0, 255})) return 'y';
    if (SameRgba(c, Rgba{255, 0, 0, 255})) return 'r';
    if (SameRgba(c, Rgba{0, 255, 0, 255})) return 'g';
    return '?';
}

struct MarkupCase {
    const char* name;
    std::string input;
    std::string shown;    // text left after the tags
    std::string colours;  // one letter per shown code point
};

// Open spans behave like a stack: in the nested case a is yellow, b is red, c is yellow again once
// the inner span closes, and d is back to white. Rejected tags count as shown text, so
// "<color=#ffzz00>a" needs 16 letters, 15 for the tag and one for the a.
TEST(ColorMarkup, SpansNestAndBadMarkupStaysAsText) {
    const std::vector<MarkupCase> cases = {
        {"plain", "Settings", "Settings", "wwwwwwww"},
        {"one span", "a<color=#ffff00ff>bc</color>d", "abcd", "wyyw"},
        {"six digits mean opaque", "<color=#ff0000>x</color>", "x", "r"},
        {"nested spans return to the outer colour", "<color=#ffff00ff>a<color=#ff0000ff>b</color>c</color>d", "abcd",
         "yryw"},
        {"tag and digits in any case", "<COLOR=#FFff00FF>a</Color>", "a", "y"},
        {"quoted value", "<color=\"#00ff00\">a</color>", "a", "g"},
        {"span left open runs to the end", "a<color=#ff0000ff>bc", "abc", "wrr"},
        {"closing tag with nothing open is text", "a</color>b", "a</color>b", std::string(10, 'w')},
        {"extra closing tag is text", "<color=#ff0000>a</color></color>", "a</color>", "rwwwwwwww"},
        {"bad hex digit", "<color=#ffzz00>a", "<color=#ffzz00>a", std::string(16, 'w')},
        {"three digits are not a colour", "<color=#f00>a", "<color=#f00>a", std::string(13, 'w')},
        {"seven digits are not a colour", "<color=#ff00001>a", "<color=#ff00001>a", std::string(17, 'w')},
        {"missing bracket", "<color=#ff0000 a", "<color=#ff0000 a", std::string(16, 'w')},
        {"unknown tag", "<b>a</b>", "<b>a</b>", std::string(8, 'w')},
        {"lone bracket at the end", "a<", "a<", "ww"},
        {"multibyte text inside a span", "<color=#ffff00ff>设置</color>!", "设置!", "yyw"},
        {"line break inside a span", "<color=#ffff00ff>A\nB</color>", "A\nB", "yyy"},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<StyledChar> out = ParseColorMarkup(c.input, kWhite);
        std::u32string shown;
        std::string colours;
        // Both strings grow by one entry per styled character, so position i in one matches
        // position i in the other even for multibyte text.
        for (const StyledChar& sc : out) {
            shown.push_back(sc.cp);
            colours.push_back(ColourLetter(sc.color));
        }
        EXPECT_EQ(EncodeUtf8(shown), c.shown);
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(ColorMarkup, BaseAlphaScalesSpans) {
    // Only alpha is combined with the base: 0x80 is 128, and 128 * 128 / 255 is about 64. Red and
    // green come from the tag alone, untouched by the base's 10 and 20.
    const std::vector<StyledChar> out = ParseColorMarkup("a<color=#ff000080>b</color>", Rgba{10, 20, 30, 128});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(SameRgba(out[0].color, Rgba{10, 20, 30, 128}));
    EXPECT_EQ(out[1].color.r, 255);
    EXPECT_EQ(out[1].color.g, 0);
    EXPECT_EQ(out[1].color.a, 64);  // 0x80 of 128
}

TEST(Utf8, BrokenBytesAreDroppedAndTheRestSurvives) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Some literals are split because a hex escape takes as many hex digits as follow; "\x80b"
    // would be read as one escape and lose the letter b.
    const std::vector<Case> cases = {
        {"valid mix", "A\xC3\xA9\xE8\xAE\xBE\xF0\x9F\x98\x80", U"A\u00E9\u8BBE\U0001F600"},
        {"stray continuation byte",
         "a\x80"
         "b",
         U"ab"},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         U"ab"},
        {"surrogate half",
         "a\xED\xA0\x80"
         "b",
         U"ab"},
        {"beyond U+10FFFF",
         "a\xF4\x90\x80\x80"
         "b",
         U"ab"},
        {"cut short at the end", "ab\xE8\xAE", U"ab"},
        {"cut short before ASCII",
         "a\xE8"
         "b",
         U"ab"},
        {"invalid lead bytes",
         "\xFF\xFE"
         "a",
         U"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
    // Covers sequences of one, two, three and four bytes, so the round trip passes through each
    // UTF-8 length.
    const std::u32string all = U"Настройки 設定 设置 ÄÖÜ éè ñ \U0001F600";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(all)), all);
}

}  // namespace
}  // namespace eng
