#pragma once
// Splits a text into lines: at every "\n", and, when a wrap width is given, greedily at the last
// break opportunity that still fits. Opportunities are after a run of blanks, after a hyphen
// inside a word, and between any two characters where one is CJK, except before closing marks
// (、。」ー small kana, ")!?" ...) and after opening ones (「（ ...). A word wider than the whole
// line is cut between characters so nothing sticks out of the box. Blanks at the end of a line
// are not part of it (they neither show nor count for alignment); blanks that begin a paragraph
// stay.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct LineSpan {
    size_t begin = 0;  // first character of the line
    size_t end = 0;    // one past its last character, trailing blanks excluded
};

// Width in pixels of text[begin, end) laid out on one line.
using MeasureRange = std::function<int(size_t begin, size_t end)>;

std::vector<LineSpan> BreakLines(const std::u32string& text, int wrapWidthPx, const MeasureRange& measure);

bool IsBlank(char32_t cp);  // breakable white space: space, tab, ideographic space
bool IsKana(char32_t cp);   // hiragana, katakana and their extensions, half-width katakana
bool IsHan(char32_t cp);    // CJK unified ideographs (all extensions) and compatibility ideographs
bool IsCjk(char32_t cp);    // kana, Han, Hangul, CJK symbols and punctuation, full-width forms
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace eng
