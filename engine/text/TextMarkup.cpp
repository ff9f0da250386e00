/*
 * Turns a text with colour tags into a flat list of characters, each carrying its final colour.
 * The parser walks the text once and keeps the open spans on a stack whose top colours the next
 * character. A tag is consumed only when it matches in full; otherwise its "<" is emitted and
 * reading goes on with the character after it.
 */
#include "engine/text/TextMarkup.h"

#include "engine/text/Utf8.h"

namespace eng {
namespace {

char32_t Lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
    return -1;
}

// Does `word` (ASCII, lower case) stand at text[pos], compared without case?
bool MatchesAt(const std::u32string& text, size_t pos, const char* word) {
    for (size_t k = 0; word[k] != 0; ++k) {
        if (pos + k >= text.size() || Lower(text[pos + k]) != static_cast<char32_t>(word[k])) return false;
    }
    return true;
}

// Reads "<color=#rrggbb[aa]>" (the value may stand in double quotes) at text[pos].
// On success gives the colour and the index just past '>'.
bool ReadOpenTag(const std::u32string& text, size_t pos, Rgba& color, size_t& next) {
    static const char kOpen[] = "<color=";
    if (!MatchesAt(text, pos, kOpen)) return false;
    // sizeof counts the terminating zero, hence the minus one.
    size_t i = pos + sizeof(kOpen) - 1;
    const bool quoted = i < text.size() && text[i] == '"';
    if (quoted) ++i;
    if (i >= text.size() || text[i] != '#') return false;
    ++i;
    int digits[8];
    int count = 0;
    while (i < text.size() && count < 8) {
        const int v = HexValue(text[i]);
        if (v < 0) break;
        digits[count++] = v;
        ++i;
    }
    // Seven digits are refused here; with nine, the loop stops after eight and the missing quote
    // or '>' refuses the tag.
    if (count != 6 && count != 8) return false;
    if (quoted) {
        if (i >= text.size() || text[i] != '"') return false;
        ++i;
    }
    if (i >= text.size() || text[i] != '>') return false;
    // `color` and `next` are written only once the whole tag has matched, so a refused tag leaves
    // them untouched.
    color.r = static_cast<uint8_t>(digits[0] * 16 + digits[1]);
    color.g = static_cast<uint8_t>(digits[2] * 16 + digits[3]);
    color.b = static_cast<uint8_t>(digits[4] * 16 + digits[5]);
    color.a = count == 8 ? static_cast<uint8_t>(digits[6] * 16 + digits[7]) : 255;
    next = i + 1;
    return true;
}

}  // namespace

std::vector<StyledChar> ParseColorMarkup(const std::u32string& text, Rgba base) {
    static const char kClose[] = "</color>";
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<Rgba> stack;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Rgba tag;
            size_t next = 0;
            if (ReadOpenTag(text, i, tag, next)) {
                // The product is rounded to nearest: 128 over a base of 128 gives (16384 + 127) /
                // 255 = 64. The factor is the base alpha, not that of the enclosing span, so
                // nesting does not multiply alphas.
                tag.a = static_cast<uint8_t>((tag.a * base.a + 127) / 255);
                stack.push_back(tag);
                i = next;
                continue;
            }
            if (!stack.empty() && MatchesAt(text, i, kClose)) {
                stack.pop_back();
                i += sizeof(kClose) - 1;
                continue;
            }
        }
        out.push_back({text[i], stack.empty() ? base : stack.back()});
        ++i;
    }
    return out;
}

std::vector<StyledChar> ParseColorMarkup(const std::string& utf8, Rgba base) {
    return ParseColorMarkup(DecodeUtf8(utf8), base);
}

}  // namespace eng
