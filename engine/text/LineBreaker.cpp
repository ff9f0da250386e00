/*
 * Cuts a text into index spans, one for each line, without copying characters. Each paragraph is
 * first tried whole; if it is too wide, the scan keeps the last allowed break whose width, as told
 * by the caller's measure function, still fits, and cuts inside a word when there is none. The
 * character tests decide where a break is allowed and are also open to other code that sorts
 * characters by script.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace eng {
namespace {

// Marks that must not begin a line.
bool NoLineStart(char32_t c) {
    switch (c) {
        case ')':
        case ']':
        case '}':
        case ',':
        case '.':
        case '!':
        case '?':
        case ':':
        case ';':
        case U'%':
        case U'\u00BB':
        case U'\u2019':
        case U'\u201D':
        case U'\u2026':
        case U'\u3001':
        case U'\u3002':
        case U'\u3009':
        case U'\u300B':
        case U'\u300D':
        case U'\u300F':
        case U'\u3011':
        case U'\u3015':
        case U'\u3017':
        case U'\u3019':
        case U'\u301F':
        case U'\u3005':
        case U'\u301C':
        case U'\u303B':
        case U'\u309D':
        case U'\u309E':
        case U'\u30FB':
        case U'\u30FC':
        case U'\u30FD':
        case U'\u30FE':
        case U'\uFF01':
        case U'\uFF09':
        case U'\uFF0C':
        case U'\uFF0E':
        case U'\uFF1A':
        case U'\uFF1B':
        case U'\uFF1F':
        case U'\uFF3D':
        case U'\uFF5D':
        case U'\uFF5E':
        case U'\uFF61':
        case U'\uFF63':
        case U'\uFF64':
        case U'\uFF65': return true;
        // small kana
        case U'\u3041':
        case U'\u3043':
        case U'\u3045':
        case U'\u3047':
        case U'\u3049':
        case U'\u3063':
        case U'\u3083':
        case U'\u3085':
        case U'\u3087':
        case U'\u308E':
        case U'\u3095':
        case U'\u3096':
        case U'\u30A1':
        case U'\u30A3':
        case U'\u30A5':
        case U'\u30A7':
        case U'\u30A9':
        case U'\u30C3':
        case U'\u30E3':
        case U'\u30E5':
        case U'\u30E7':
        case U'\u30EE':
        case U'\u30F5':
        case U'\u30F6': return true;
        default: return c >= 0x31F0 && c <= 0x31FF;  // katakana phonetic extensions (all small)
    }
}

// Marks that must not end a line.
bool NoLineEnd(char32_t c) {
    switch (c) {
        case '(':
        case '[':
        case '{':
        case U'\u00AB':
        case U'\u2018':
        case U'\u201C':
        case U'\u3008':
        case U'\u300A':
        case U'\u300C':
        case U'\u300E':
        case U'\u3010':
        case U'\u3014':
        case U'\u3016':
        case U'\u3018':
        case U'\u301D':
        case U'\uFF08':
        case U'\uFF3B':
        case U'\uFF5B':
        case U'\uFF62': return true;
        default: return false;
    }
}

bool IsWordChar(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds upper case onto lower case: 'A' (0x41) becomes 0x61. The neighbours
    // '@' and '[' become 0x60 and 0x7B, just outside a to z.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    // From U+00C0 on, whatever is neither CJK nor blank counts as part of a word, which takes in
    // accented Latin, Greek and Cyrillic letters.
    return c >= 0xC0 && !IsCjk(c) && !IsBlank(c);
}

}  // namespace

bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool IsKana(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF65 && cp <= 0xFF9F) ||
           (cp >= 0x1B000 && cp <= 0x1B16F);
}

bool IsHan(char32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool IsCjk(char32_t cp) {
    return IsKana(cp) || IsHan(cp) || (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3000 && cp <= 0x303F) ||
           (cp >= 0x3100 && cp <= 0x31EF) || (cp >= 0x3200 && cp <= 0x33FF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The order of the tests matters. Blanks are settled first, so a break after a space is allowed
// even before ")", and the line-start and line-end bans come before the general permission to
// break next to a CJK character.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;  // a run of blanks stays with the text before it
    if (IsBlank(before)) return true;
    if (NoLineStart(after) || NoLineEnd(before)) return false;
    if (IsCjk(before) || IsCjk(after)) return true;
    return false;
}

std::vector<LineSpan> BreakLines(const std::u32string& text, int wrapWidthPx, const MeasureRange& measure) {
    std::vector<LineSpan> lines;
    const size_t n = text.size();
    auto trimEnd = [&](size_t begin, size_t end) {
        while (end > begin && IsBlank(text[end - 1])) --end;
        return end;
    };
    // Break allowed before text[i]?
    auto breakBefore = [&](size_t i) {
        // Reads text[i - 1], so i must be at least 1; the scan below starts at start + 1 for that
        // reason.
        if (CanBreakBetween(text[i - 1], text[i])) return true;
        // "SEMI-CONDUCTOR" may break after the hyphen
        return text[i - 1] == '-' && i >= 2 && IsWordChar(text[i - 2]) && IsWordChar(text[i]);
    };

    size_t paragraph = 0;
    // Running up to and including n gives an empty text one empty line and keeps the line after a
    // final newline: "a\n" yields the spans {0,1} and {2,2}.
    while (paragraph <= n) {
        size_t paragraphEnd = paragraph;
        while (paragraphEnd < n && text[paragraphEnd] != '\n') ++paragraphEnd;

        size_t start = paragraph;
        // A paragraph that is empty or all blanks still yields one empty span, so blank lines keep
        // their height.
        if (wrapWidthPx <= 0 || trimEnd(start, paragraphEnd) == start) {
            lines.push_back({start, trimEnd(start, paragraphEnd)});
        } else {
            while (start < paragraphEnd) {
                const size_t whole = trimEnd(start, paragraphEnd);
                if (whole == start) break;  // only blanks left after a wrap
                size_t lineEnd = 0;         // 0: nothing fits yet
                size_t resume = 0;
                if (measure(start, whole) <= wrapWidthPx) {
                    lineEnd = whole;
                    resume = paragraphEnd;
                } else {
                    // For "ab cd" with room for "ab" only, i = 3 is the first break; the blank is
                    // trimmed, so lineEnd = 2 while resume = 3.
                    for (size_t i = start + 1; i < paragraphEnd; ++i) {
                        if (!breakBefore(i)) continue;
                        const size_t end = trimEnd(start, i);
                        if (end == start) continue;  // leading blanks alone make no line
                        // Later breaks only make the line longer, so the search stops here. If
                        // this was the first break, lineEnd is still 0 and the cut below takes
                        // over.
                        if (measure(start, end) > wrapWidthPx) break;
                        lineEnd = end;
                        resume = i;
                    }
                }
                if (lineEnd == 0) {
                    // Even the first word is too wide: cut it where it overflows, one character at least.
                    lineEnd = start + 1;
                    while (lineEnd < whole && measure(start, lineEnd + 1) <= wrapWidthPx) ++lineEnd;
                    // The cut takes at least one character, so start moves forward on each round
                    // and the loop ends even when a single character is wider than the line.
                    resume = lineEnd;
                }
                lines.push_back({start, lineEnd});
                // Blanks at a wrap belong to neither line; those at the start of a paragraph are
                // kept because this skip runs only after a line was pushed.
                start = resume;
                while (start < paragraphEnd && IsBlank(text[start])) ++start;
            }
        }
        paragraph = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace eng
