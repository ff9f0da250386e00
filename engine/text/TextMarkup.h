#pragma once
// Colour markup inside texts: "<color=#rrggbbaa>...</color>" or "<color=#rrggbb>...</color>",
// nestable. The innermost span decides the colour; the base colour's alpha scales every span,
// so fading a whole text fades its highlights too. Anything that is not a well-formed tag, and a
// closing tag with no open span, stays in the text as plain characters; a span left open runs
// to the end of the text.
#include <string>
#include <vector>

#include "engine/canvas/Image.h"

namespace eng {

struct StyledChar {
    char32_t cp = 0;
    Rgba color;
};

std::vector<StyledChar> ParseColorMarkup(const std::u32string& text, Rgba base);
std::vector<StyledChar> ParseColorMarkup(const std::string& utf8, Rgba base);

inline bool SameRgba(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace eng
