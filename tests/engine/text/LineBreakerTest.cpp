/*
 * Checks BreakLines and CanBreakBetween without a real font. A helper decodes the text, measures
 * it with fixed character widths and turns the returned spans back into strings, so expected lines
 * can be worked out by counting. Latin cases cover blanks, hyphens and overlong words; CJK cases
 * cover punctuation that must not be parted from its neighbour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

// A monospaced stand-in for a font: 10 px per character, 20 px for CJK ones.
std::vector<std::string> Break(const std::string& utf8, int wrap) {
    // Spans and the measure callback index code points, not bytes, so the text is cut in decoded
    // form and encoded again line by line.
    const std::u32string text = DecodeUtf8(utf8);
    // Measures the half-open range [b, e); an empty range is 0 px wide.
    const auto measure = [&](size_t b, size_t e) {
        int w = 0;
        for (size_t i = b; i < e; ++i) w += IsCjk(text[i]) ? 20 : 10;
        return w;
    };
    std::vector<std::string> lines;
    for (const LineSpan& span : BreakLines(text, wrap, measure)) {
        EXPECT_LE(span.begin, span.end);
        lines.push_back(EncodeUtf8(text.substr(span.begin, span.end - span.begin)));
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineBreaker, ExplicitBreaksWithoutWrap) {
    EXPECT_EQ(Break("abc", 0), (Lines{"abc"}));
    // Empty text still gives one empty line, just as a final newline opens one more.
    EXPECT_EQ(Break("", 0), (Lines{""}));
    EXPECT_EQ(Break("HERE\n\nSAME", 0), (Lines{"HERE", "", "SAME"}));
    EXPECT_EQ(Break("a\n", 0), (Lines{"a", ""}));
    EXPECT_EQ(Break("ab  \ncd", 0), (Lines{"ab", "cd"}));                          // trailing blanks do not count
    EXPECT_EQ(Break(" TAP on", 0), (Lines{" TAP on"}));                            // a leading blank stays
    EXPECT_EQ(Break("a long line of words", 0), (Lines{"a long line of words"}));  // no wrap width, no wrap
}

// At 50 px five characters fit, so "Einstellungen" is cut into "Einst", "ellun" and "gen"; "gen
// ab" would need 60 px, so "ab" moves down. "SEMI-CONDU" would fit into 100 px exactly, yet the
// break after the hyphen is preferred to a cut inside the word.
TEST(LineBreaker, WordWrap) {
    struct Case {
        const char* name;
        const char* text;
        int wrap;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"fits whole", "Tap the battery", 150, {"Tap the battery"}},
        {"breaks at the last fitting blank", "Tap the battery now", 150, {"Tap the battery", "now"}},
        {"exact fit", "abcde fghij", 50, {"abcde", "fghij"}},
        {"blanks at the break vanish", "abc     def", 50, {"abc", "def"}},
        {"leading blank stays on the first line only", " TAP on the BLUE", 80, {" TAP on", "the BLUE"}},
        {"word wider than the line is cut", "Einstellungen ab", 50, {"Einst", "ellun", "gen", "ab"}},
        {"narrower than one character still advances", "abc", 5, {"a", "b", "c"}},
        {"hyphen inside a word", "SEMI-CONDUCTOR MOVES", 100, {"SEMI-", "CONDUCTOR", "MOVES"}},
        {"wrap restarts after each newline", "aaa bbb\nccc ddd", 50, {"aaa", "bbb", "ccc", "ddd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Break(c.text, c.wrap), c.expected);
    }
}

// At 60 px three CJK characters fit. After "ゲーム" the next three would be "オーバ", but that would
// leave "ー" to start a line, so the break moves back one character and gives "オー" and "バー". The
// same step back turns "设置设置。" at 80 px into "设置设" and "置。".
TEST(LineBreaker, CjkBreaksBetweenAnyCharactersButKeepsPunctuationAttached) {
    struct Case {
        const char* name;
        const char* text;
        int wrap;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"japanese, the long mark never starts a line", "ゲームオーバー", 60, {"ゲーム", "オー", "バー"}},
        {"chinese", "游戏失败重置", 80, {"游戏失败", "重置"}},
        {"full stop stays with the text before it", "设置设置。", 80, {"设置设", "置。"}},
        {"comma stays too", "赤い、青い", 60, {"赤い、", "青い"}},
        {"opening bracket stays with the text after it", "ab「设置」", 50, {"ab", "「设", "置」"}},
        {"latin word then CJK", "Level 等级", 70, {"Level", "等级"}},
        {"CJK then latin needs no blank", "等级Level", 60, {"等级", "Level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Break(c.text, c.wrap), c.expected);
    }
}

// The arguments are the characters before and after the gap. A break is allowed after a blank but
// not before it, so blanks stay at the end of the line they follow.
TEST(LineBreaker, BreakOpportunities) {
    EXPECT_TRUE(CanBreakBetween(U'设', U'置'));
    EXPECT_TRUE(CanBreakBetween(U' ', U'a'));
    EXPECT_FALSE(CanBreakBetween(U'a', U' '));
    EXPECT_FALSE(CanBreakBetween(U'a', U'b'));
    EXPECT_FALSE(CanBreakBetween(U'设', U'。'));
    EXPECT_FALSE(CanBreakBetween(U'设', U'ー'));
    EXPECT_FALSE(CanBreakBetween(U'ト', U'ッ'));
    EXPECT_FALSE(CanBreakBetween(U'（', U'设'));
    EXPECT_FALSE(CanBreakBetween(U'a', U'\u00A0'));  // a no-break space holds words together
    EXPECT_FALSE(CanBreakBetween(U'\u00A0', U'a'));
}

}  // namespace
}  // namespace eng
