// [SECTION] faces and start-up
// [SECTION] font cache
// [SECTION] face chains and per-character faces
// [SECTION] layout
// [SECTION] rasterising
// [SECTION] image cache and public calls
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text/FontLocator.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace eng {

// ---------------------------------------------------------------------------------------------
// [SECTION] faces and start-up
// ---------------------------------------------------------------------------------------------
namespace {

// The two CJK slots of a style name the same collection file and differ only in the family to pick
// from it.
struct FaceFile {
    const char* file;
    const char* family;  // face to pick inside a collection; nullptr for single-face files
};

// Indexed by style * SLOT_COUNT + slot (MAIN, LATIN, CJK_JP, CJK_SC).
constexpr FaceFile kFaceFiles[] = {
    {"Comfortaa-Regular.ttf", nullptr},
    {"DejaVuSans.ttf", nullptr},
    {"NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"},
    {"NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
    {"Comfortaa-Bold.ttf", nullptr},
    {"DejaVuSans-Bold.ttf", nullptr},
    {"NotoSansCJK-Bold.ttc", "Noto Sans CJK JP"},
    {"NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"},
};

constexpr int kProbePx = 16;  // size at which faces are opened just to ask about them
constexpr int kMaxPixelSize = 1024;
constexpr int kMaxOutlinePx = 64;

int ClampedPixelSize(float pixelSize) {
    // Tested before rounding, because lround has no defined result for NaN or infinity.
    if (!std::isfinite(pixelSize)) return 32;
    // A size of 0.4 rounds to 0 and is raised to 1, so a font is never asked for at size zero.
    return static_cast<int>(std::clamp(std::lround(pixelSize), 1L, static_cast<long>(kMaxPixelSize)));
}

int ClampedOutline(int outlinePx) { return std::clamp(outlinePx, 0, kMaxOutlinePx); }

// Zero is allowed and puts all lines on one baseline; a value that is not finite counts as normal
// spacing.
float ClampedSpacing(float lineSpacing) {
    if (!std::isfinite(lineSpacing)) return 1.f;
    return std::clamp(lineSpacing, 0.f, 16.f);
}

}  // namespace

TextRasterizer::~TextRasterizer() { Shutdown(); }

// May be called again to search for the faces anew. It returns false as soon as one of the wanted
// faces is missing, yet the library stays started and the faces that were found stay usable, so
// text can still be drawn with those.
bool TextRasterizer::Init(std::string* error) {
    if (!m_ttfStarted) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("font library failed to start: ") + TTF_GetError();
            return false;
        }
        m_ttfStarted = true;
    }
    // Cached fonts and images are keyed by face number or by text and style, not by file path.
    // They must go before the faces are looked up again, or results from the former files would
    // still be served.
    for (auto& [key, entry] : m_fonts) TTF_CloseFont(entry.font);
    m_fonts.clear();
    m_fontLru.clear();
    m_images.clear();
    m_imageLru.clear();
    m_cachedBytes = 0;

    std::string missing;
    for (int i = 0; i < 2 * SLOT_COUNT; ++i) {
        Face& face = m_faces[i];
        face = Face{};
        const FaceFile& wanted = kFaceFiles[i];
        face.path = FindFontFile(wanted.file);
        if (!face.path.empty() && wanted.family != nullptr) {
            // A collection (the CJK faces) is large: it is opened when a character first needs
            // it, and its face picked then.
            face.family = wanted.family;
            // -1 marks a collection whose face is not picked yet. Until ResolveFace runs, `found`
            // only says that the file exists, so a collection lacking the wanted family is not
            // reported by Init.
            face.index = -1;
            face.found = true;
        } else if (!face.path.empty()) {
            TTF_Font* probe = TTF_OpenFontIndex(face.path.c_str(), kProbePx, 0);
            if (probe != nullptr && wanted.family == nullptr) {
                const char* family = TTF_FontFaceFamilyName(probe);
                // The family name is what Layout reports for a run; a font without one goes by its
                // file name.
                face.family = family ? family : wanted.file;
                face.found = true;
            } else if (probe != nullptr) {
                const long count = TTF_FontFaces(probe);
                for (long index = 0; index < count && !face.found; ++index) {
                    TTF_Font* candidate = TTF_OpenFontIndex(face.path.c_str(), kProbePx, index);
                    if (candidate == nullptr) continue;
                    const char* family = TTF_FontFaceFamilyName(candidate);
                    if (family != nullptr && std::strcmp(family, wanted.family) == 0) {
                        face.index = index;
                        face.family = family;
                        face.found = true;
                    }
                    TTF_CloseFont(candidate);
                }
            }
            if (probe != nullptr) TTF_CloseFont(probe);
        }
        if (!face.found) {
            if (!missing.empty()) missing += ", ";
            missing += wanted.file;
            if (wanted.family != nullptr) missing += std::string(" (") + wanted.family + ")";
        }
    }
    if (!missing.empty()) {
        if (error) {
            *error = "font faces missing or unreadable: " + missing +
                     " (install fonts-comfortaa, fonts-dejavu-core and fonts-noto-cjk, or point VOLTINA_FONTS "
                     "at a folder holding the files)";
        }
        return false;
    }
    return true;
}

// Fonts have to be closed before TTF_Quit, which takes down the library they belong to. Images
// already handed out are shared and outlive the cache. A second call finds nothing left to do.
void TextRasterizer::Shutdown() {
    for (auto& [key, entry] : m_fonts) TTF_CloseFont(entry.font);
    m_fonts.clear();
    m_fontLru.clear();
    m_images.clear();
    m_imageLru.clear();
    m_cachedBytes = 0;
    for (Face& face : m_faces) face = Face{};
    if (m_ttfStarted) {
        TTF_Quit();
        m_ttfStarted = false;
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] font cache
// ---------------------------------------------------------------------------------------------

bool TextRasterizer::ResolveFace(int face) {
    Face& f = m_faces[face];
    // An index of 0 or more means the search was already made, with or without success, so `found`
    // is the lasting answer.
    if (f.index >= 0) return f.found;
    const char* wanted = kFaceFiles[face].family;
    f.found = false;
    // Face 0 is opened only to learn how many faces the file holds. Then each is opened in turn
    // until its family name equals the wanted one exactly; a file that cannot be opened counts as
    // having none.
    TTF_Font* probe = TTF_OpenFontIndex(f.path.c_str(), kProbePx, 0);
    const long count = probe ? TTF_FontFaces(probe) : 0;
    if (probe) TTF_CloseFont(probe);
    for (long index = 0; index < count && !f.found; ++index) {
        TTF_Font* candidate = TTF_OpenFontIndex(f.path.c_str(), kProbePx, index);
        if (candidate == nullptr) continue;
        const char* family = TTF_FontFaceFamilyName(candidate);
        if (family != nullptr && wanted != nullptr && std::strcmp(family, wanted) == 0) {
            f.index = index;
            f.found = true;
        }
        TTF_CloseFont(candidate);
    }
    if (!f.found) f.index = 0;  // looked for once; the face stays missing
    return f.found;
}

// Returns null when the face is missing or the font cannot be opened, so callers must check. The
// cache owns the font: the pointer holds until TrimFonts, Init or Shutdown closes it.
TTF_Font* TextRasterizer::FontFor(int face, int px, int outline) {
    // The range test also catches the -1 that newlines carry as their face.
    if (face < 0 || face >= 2 * SLOT_COUNT || !m_faces[face].found) return nullptr;
    if (m_faces[face].index < 0 && !ResolveFace(face)) return nullptr;
    // The outline is a setting of the open font itself, so each outline width gets a font of its
    // own rather than changing one that is also used for fills.
    const FontKey key{face, px, outline};
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        // splice moves the list node to the front without invalidating the iterator the entry
        // holds.
        m_fontLru.splice(m_fontLru.begin(), m_fontLru, it->second.lru);
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(m_faces[face].path.c_str(), px, m_faces[face].index);
    // A failed opening is not remembered; the next call tries again.
    if (font == nullptr) return nullptr;
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // The list node has to exist first, since the map entry stores an iterator to it.
    m_fontLru.push_front(key);
    m_fonts.emplace(key, FontEntry{font, m_fontLru.begin()});
    return font;
}

// Only called at the end of a public call, so no font in use is closed under our feet.
void TextRasterizer::TrimFonts() {
    // The limit may be exceeded while a public call runs; the least recently used fonts are closed
    // here, from the back of the list.
    while (m_fonts.size() > kMaxOpenFonts) {
        const FontKey oldest = m_fontLru.back();
        m_fontLru.pop_back();
        auto it = m_fonts.find(oldest);
        TTF_CloseFont(it->second.font);
        m_fonts.erase(it);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] face chains and per-character faces
// ---------------------------------------------------------------------------------------------
namespace {

// Blanks and punctuation shared by every script; they take the face of the text around them
// rather than breaking a run in two.
bool IsNeutral(char32_t cp) {
    if (IsBlank(cp) || cp == 0xA0 || cp == 0x202F) return true;
    // The gaps between these ranges are the digits and the ASCII letters, which therefore choose a
    // face of their own.
    if ((cp >= 0x21 && cp <= 0x2F) || (cp >= 0x3A && cp <= 0x40) || (cp >= 0x5B && cp <= 0x60) ||
        (cp >= 0x7B && cp <= 0x7E))
        return true;
    return cp >= 0x2000 && cp <= 0x206F;
}

// Characters that never reach a face: formatting controls and the like.
bool IsDropped(char32_t cp) {
    // Carriage return falls under this rule, so "\r\n" leaves just one newline.
    if (cp < 0x20) return cp != '\n' && cp != '\t';
    if (cp >= 0x7F && cp <= 0x9F) return true;
    if (cp >= 0x200B && cp <= 0x200F) return true;
    if (cp >= 0x202A && cp <= 0x202E) return true;
    if (cp >= 0x2060 && cp <= 0x2064) return true;
    if (cp >= 0xFE00 && cp <= 0xFE0F) return true;  // variation selectors
    return cp == 0xFEFF;
}

}  // namespace

// Gives the faces to try for each character, best first. Language 5 puts the Japanese face ahead
// of the Chinese one and 6 the reverse, even when the text holds kana; for other values, kana in
// the text decides.
std::vector<int> TextRasterizer::Chain(const std::u32string& text, int language, FontStyle style) const {
    bool hasKana = false;
    bool hasCjk = false;
    for (char32_t cp : text) {
        hasKana = hasKana || IsKana(cp);
        hasCjk = hasCjk || IsCjk(cp);
    }
    int primary = CJK_SC;
    int secondary = CJK_JP;
    if (language == 5 || (language != 6 && hasKana)) std::swap(primary, secondary);
    // Japanese and Chinese texts take their punctuation from the CJK face before any Latin
    // fallback; so does a text of unknown language that turns out to hold CJK characters.
    const bool knownLatin = language >= 0 && language <= 4;
    const bool cjkFirst = language == 5 || language == 6 || (!knownLatin && hasCjk);
    // With language -1 and kana in the text the order is MAIN, CJK_JP, LATIN, CJK_SC. With
    // language 0 the same text gets MAIN, LATIN, CJK_JP, CJK_SC.
    const int order[4] = {MAIN, cjkFirst ? primary : LATIN, cjkFirst ? LATIN : primary, secondary};
    const int base = style == FontStyle::Bold ? SLOT_COUNT : 0;
    std::vector<int> chain;
    for (int slot : order) {
        // Missing faces are skipped and the other weight is not tried in their place, so the chain
        // can be empty.
        if (m_faces[base + slot].found) chain.push_back(base + slot);
    }
    return chain;
}

// Gives each character a face in two passes, because neutral characters can be settled only once
// the script characters on both sides have theirs. The result may be shorter than the input, so
// indices into `chars` do not carry over to it.
std::vector<TextRasterizer::Glyph> TextRasterizer::AssignFaces(const std::vector<StyledChar>& chars,
                                                               const std::vector<int>& chain, int px) {
    auto provides = [&](int face, char32_t cp) {
        // Asking may open the font, and for a collection pick its face; this is where the large
        // CJK files get loaded, once no earlier face in the chain has the character.
        TTF_Font* font = FontFor(face, px, 0);
        return font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0;
    };
    auto firstProviding = [&](char32_t cp) {
        for (int face : chain) {
            if (provides(face, cp)) return face;
        }
        return -1;
    };

    std::vector<Glyph> glyphs;
    glyphs.reserve(chars.size());
    for (const StyledChar& c : chars) {
        char32_t cp = c.cp;
        if (cp == '\r' || IsDropped(cp)) continue;
        if (cp == 0x2028 || cp == 0x2029) cp = '\n';
        if (cp == '\t') cp = ' ';
        // -1 means no face yet. Newlines keep it to the end and are spared by the removal below.
        glyphs.push_back({cp, c.color, -1});
    }
    // Pass 1: characters that belong to a script take the first face that has them.
    for (Glyph& g : glyphs) {
        if (g.cp != '\n' && !IsNeutral(g.cp)) g.face = firstProviding(g.cp);
    }
    // Pass 2: neutral characters join the face of their neighbours when both sides agree.
    const size_t n = glyphs.size();
    for (size_t i = 0; i < n; ++i) {
        Glyph& g = glyphs[i];
        if (g.cp == '\n' || !IsNeutral(g.cp)) continue;
        int before = -1;
        // Neighbours are sought within the same line only, and other neutral characters are
        // stepped over, so the outcome does not depend on the order in which neutrals are handled.
        for (size_t k = i; k-- > 0 && glyphs[k].cp != '\n';) {
            if (!IsNeutral(glyphs[k].cp) && glyphs[k].face >= 0) {
                before = glyphs[k].face;
                break;
            }
        }
        int after = -1;
        for (size_t k = i + 1; k < n && glyphs[k].cp != '\n'; ++k) {
            if (!IsNeutral(glyphs[k].cp) && glyphs[k].face >= 0) {
                after = glyphs[k].face;
                break;
            }
        }
        int wanted = -1;
        if (before >= 0 && (after < 0 || after == before)) wanted = before;
        else if (before < 0 && after >= 0) wanted = after;
        // When the sides disagree, as for the space between a MAIN word and a CJK one, or the
        // wanted face lacks the character, the chain decides as in pass 1.
        g.face = (wanted >= 0 && provides(wanted, g.cp)) ? wanted : firstProviding(g.cp);
    }
    // No face has it: leave it out rather than draw a box.
    glyphs.erase(
        std::remove_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.cp != '\n' && g.face < 0; }),
        glyphs.end());
    return glyphs;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] layout
// ---------------------------------------------------------------------------------------------
namespace {

// Calls fn(begin, end) for every stretch of one face and one colour inside [begin, end).
template <typename Glyphs, typename Fn>
void ForEachRun(const Glyphs& glyphs, size_t begin, size_t end, Fn&& fn) {
    size_t runBegin = begin;
    // i runs up to `end` itself so that the last run is flushed too; the test for i == end comes
    // first and keeps glyphs[end] from being read. An empty range calls nothing.
    for (size_t i = begin + 1; i <= end; ++i) {
        if (i == end || glyphs[i].face != glyphs[runBegin].face || !SameRgba(glyphs[i].color, glyphs[runBegin].color)) {
            if (runBegin < end) fn(runBegin, i);
            runBegin = i;
        }
    }
}

template <typename Glyphs>
std::string RunText(const Glyphs& glyphs, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) AppendUtf8(out, glyphs[i].cp);
    return out;
}

}  // namespace

// Sums the widths of the separate runs, just as Place sets them side by side, so the width used
// for wrapping agrees with the one drawn. No kerning applies across a change of face or colour. A
// run that cannot be measured adds nothing.
int TextRasterizer::MeasureGlyphs(const std::vector<Glyph>& glyphs, size_t begin, size_t end, int px) {
    int width = 0;
    ForEachRun(glyphs, begin, end, [&](size_t b, size_t e) {
        TTF_Font* font = FontFor(glyphs[b].face, px, 0);
        int w = 0, h = 0;
        if (font != nullptr && TTF_SizeUTF8(font, RunText(glyphs, b, e).c_str(), &w, &h) == 0) width += w;
    });
    return width;
}

// Does the whole layout for both measuring and drawing: markup, faces, line breaks, then
// positions. Until the end, y = 0 is the top of the first line's box and x = 0 the left edge of
// the widest line; originX and originY then tell where the image's corner lies in those
// coordinates.
TextRasterizer::Placement TextRasterizer::Place(const std::string& utf8, const TextStyle& style) {
    Placement placement;
    if (utf8.empty()) return placement;
    const int px = ClampedPixelSize(style.pixelSize);
    const int outline = ClampedOutline(style.outlinePx);
    const int wrap = std::max(0, style.wrapWidthPx);

    const std::vector<StyledChar> chars = ParseColorMarkup(utf8, style.color);
    std::u32string plain;
    plain.reserve(chars.size());
    for (const StyledChar& c : chars) plain.push_back(c.cp);
    const std::vector<int> chain = Chain(plain, LanguageOf(style), style.style);
    if (chain.empty()) return placement;
    const std::vector<Glyph> glyphs = AssignFaces(chars, chain, px);

    // One character for each glyph, so the spans from BreakLines index `glyphs` directly.
    std::u32string text;
    text.reserve(glyphs.size());
    for (const Glyph& g : glyphs) text.push_back(g.cp);
    const std::vector<LineSpan> spans =
        BreakLines(text, wrap, [&](size_t b, size_t e) { return MeasureGlyphs(glyphs, b, e, px); });

    // One line height for the whole text, from every face it uses, so lines stay evenly spaced.
    int ascent = 0;
    int descent = 0;
    bool usesFace[2 * SLOT_COUNT] = {};
    // The first face of the chain counts even when no character uses it, so a text made only of
    // fallback characters is at least as tall as one in the first face.
    usesFace[chain.front()] = true;
    for (const Glyph& g : glyphs) {
        if (g.face >= 0) usesFace[g.face] = true;
    }
    for (int face = 0; face < 2 * SLOT_COUNT; ++face) {
        if (!usesFace[face]) continue;
        if (TTF_Font* font = FontFor(face, px, 0)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            // The library gives the descent as a negative number below the baseline, hence the
            // sign.
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    }
    const int lineBox = ascent + descent;
    // Distance between baselines: ascent 30, descent 10 and a spacing of 1.5 give 60. The spacing
    // does not change the height of the line box itself.
    const int advance = static_cast<int>(std::lround(lineBox * ClampedSpacing(style.lineSpacing)));

    int widest = 0;
    for (size_t li = 0; li < spans.size(); ++li) {
        const LineSpan& span = spans[li];
        TextLine line;
        line.baseline = ascent + static_cast<int>(li) * advance;
        ForEachRun(glyphs, span.begin, span.end, [&](size_t b, size_t e) {
            TTF_Font* font = FontFor(glyphs[b].face, px, 0);
            if (font == nullptr) return;
            PlacedRun run;
            run.face = glyphs[b].face;
            run.color = glyphs[b].color;
            run.utf8 = RunText(glyphs, b, e);
            run.line = static_cast<int>(li);
            // A run that cannot be measured is left out before it touches the line's width, so
            // later runs close the gap.
            if (TTF_SizeUTF8(font, run.utf8.c_str(), &run.width, &run.height) != 0) return;
            // The font library grows a run's surface upwards when an accent climbs above the
            // face's ascent; find that growth from the glyph boxes to keep baselines in line.
            int glyphTop = 0;
            for (size_t i = b; i < e; ++i) {
                int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
                if (TTF_GlyphMetrics32(font, glyphs[i].cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
                    glyphTop = std::max(glyphTop, maxy);
            }
            const int fontAscent = TTF_FontAscent(font);
            // With an ascent of 30 and a glyph reaching 34, the surface starts 4 pixels higher;
            // top becomes baseline - 34, and the run's baseline stays level with its neighbours.
            const int grownTop = std::max(0, glyphTop - fontAscent);
            run.x = line.width;  // moved by the alignment below
            run.baseline = line.baseline;
            run.top = line.baseline - fontAscent - grownTop;
            line.width += run.width;
            placement.runs.push_back(std::move(run));
        });
        widest = std::max(widest, line.width);
        placement.lines.push_back(line);
    }
    // Newlines and blanks alone have no width, so nothing is placed, however many lines there are.
    if (widest <= 0) {
        placement.lines.clear();
        placement.runs.clear();
        return placement;
    }

    // Lines are aligned within the widest line, not within the wrap width. For a line of 60 beside
    // one of 100, Center gives x = 20 and Right gives 40.
    for (TextLine& line : placement.lines) {
        switch (style.align) {
            case TextAlign::Left: line.x = 0; break;
            case TextAlign::Center: line.x = (widest - line.width) / 2; break;
            case TextAlign::Right: line.x = widest - line.width; break;
        }
    }
    int top = 0;
    // Three lines with an advance of 60 and a box of 40 end at 2 * 60 + 40 = 160. There is at
    // least one span here, since some line has width.
    int bottom = static_cast<int>(spans.size() - 1) * advance + lineBox;
    for (PlacedRun& run : placement.runs) {
        run.x += placement.lines[run.line].x;
        // Runs that rise above the first line or hang below the last one enlarge the image instead
        // of being cut off; top starts at 0 and can only go down.
        top = std::min(top, run.top);
        bottom = std::max(bottom, run.top + run.height);
    }
    // Subtracting the origin turns layout coordinates into image pixels: with an outline of 2, a
    // run at x = 0 lands in column 2, which leaves room for the rim.
    placement.originX = -outline;
    placement.originY = top - outline;
    // What lies beyond the size cap is clipped when the runs are painted.
    placement.width = std::min(widest + 2 * outline, kMaxImageSide);
    placement.height = std::min(bottom - top + 2 * outline, kMaxImageSide);
    return placement;
}

// Works the layout out anew on each call, without the image cache, and reports positions in the
// pixels of the image that Render gives for the same text and style.
TextLayout TextRasterizer::Layout(const std::string& utf8, const TextStyle& style) {
    const Placement placement = Place(utf8, style);
    TextLayout layout;
    layout.width = placement.width;
    layout.height = placement.height;
    for (const TextLine& line : placement.lines) {
        layout.lines.push_back({line.x - placement.originX, line.baseline - placement.originY, line.width});
    }
    for (const PlacedRun& run : placement.runs) {
        layout.runs.push_back({run.utf8, m_faces[run.face].family, run.color, run.line, run.x - placement.originX,
                               run.baseline - placement.originY, run.width});
    }
    TrimFonts();
    return layout;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] rasterising
// ---------------------------------------------------------------------------------------------
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Coverage surface of a run in white, as 32-bit ARGB so the alpha byte is the coverage.
SurfacePtr RenderCoverage(TTF_Font* font, const std::string& utf8) {
    if (font == nullptr) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The conversion runs before reset frees the old surface. If it fails the result is null,
        // which Rasterize skips.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return surface;
}

uint8_t CoverageAt(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and may exceed four times the width, so the row is found by byte
    // offset before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
}

// Paints `color` through the surface's coverage onto the image at (dx, dy), source over.
void BlendCoverage(Image& image, const SDL_Surface* s, int dx, int dy, Rgba color) {
    if (color.a == 0) return;
    // Clips to the overlap of surface and image, in surface coordinates. With dx = -3 the first
    // column read is 3; with dx = 90 and an image 100 wide, at most 10 columns are read.
    const int x0 = std::max(0, -dx), x1 = std::min(s->w, image.width - dx);
    const int y0 = std::max(0, -dy), y1 = std::min(s->h, image.height - dy);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int coverage = CoverageAt(s, x, y);
            if (coverage == 0) continue;
            const int sa = (coverage * color.a + 127) / 255;
            // Beyond saving work, this keeps the divisor below from being zero: with sa at least
            // 1, outA255 is at least 255.
            if (sa == 0) continue;
            uint8_t* d = image.At(dx + x, dy + y);
            const int keep = d[3] * (255 - sa);   // destination weight, scaled by 255
            const int outA255 = sa * 255 + keep;  // resulting alpha, scaled by 255
            // The image holds colours not multiplied by alpha, so the weighted sum is divided by
            // the resulting alpha. White with sa = 128 over opaque black: keep = 255 * 127 =
            // 32385, outA255 = 65025, and the colour comes out as 128 with alpha 255.
            d[0] = static_cast<uint8_t>((color.r * sa * 255 + d[0] * keep + outA255 / 2) / outA255);
            d[1] = static_cast<uint8_t>((color.g * sa * 255 + d[1] * keep + outA255 / 2) / outA255);
            d[2] = static_cast<uint8_t>((color.b * sa * 255 + d[2] * keep + outA255 / 2) / outA255);
            d[3] = static_cast<uint8_t>((outA255 + 127) / 255);
        }
    }
}

}  // namespace

// The style must be the one the placement was made with, since pixel size and outline are worked
// out again from it and have to match the positions.
std::shared_ptr<const Image> TextRasterizer::Rasterize(const Placement& placement, const TextStyle& style) {
    auto image = std::make_shared<Image>(placement.width, placement.height);
    const int px = ClampedPixelSize(style.pixelSize);
    const int outline = ClampedOutline(style.outlinePx);

    std::vector<SurfacePtr> fills;
    fills.reserve(placement.runs.size());
    // A failed run leaves a null entry, so fills[i] goes on matching runs[i].
    for (const PlacedRun& run : placement.runs) fills.push_back(RenderCoverage(FontFor(run.face, px, 0), run.utf8));

    if (outline > 0) {
        // The whole outline goes under the whole fill, so one letter's rim never covers the next.
        Rgba rim = style.outlineColor;
        // The rim fades with the text's base alpha; the alpha of a markup span does not affect it.
        rim.a = static_cast<uint8_t>((rim.a * style.color.a + 127) / 255);
        for (size_t i = 0; i < placement.runs.size(); ++i) {
            if (!fills[i]) continue;
            const PlacedRun& run = placement.runs[i];
            SurfacePtr stroke = RenderCoverage(FontFor(run.face, px, outline), run.utf8);
            if (!stroke) continue;
            // An outlined font lays the same glyphs out `outline` pixels further right and down.
            BlendCoverage(*image, stroke.get(), run.x - placement.originX - outline,
                          run.top - placement.originY - outline, rim);
        }
    }
    for (size_t i = 0; i < placement.runs.size(); ++i) {
        if (!fills[i]) continue;
        const PlacedRun& run = placement.runs[i];
        BlendCoverage(*image, fills[i].get(), run.x - placement.originX, run.top - placement.originY, run.color);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] image cache and public calls
// ---------------------------------------------------------------------------------------------
namespace {

// Copies raw bytes, so it suits only types without padding, whose stray contents would make equal
// values give different keys.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Whatever setting changes the picture has to be part of this key, or a text would be served with
// another style's image. The settings have a fixed total length and come first, so the text can
// follow without a separator.
std::string CacheKey(const std::string& utf8, const TextStyle& style) {
    std::string key;
    key.reserve(utf8.size() + 48);
    AppendBytes(key, style.pixelSize);
    AppendBytes(key, static_cast<int>(style.style));
    AppendBytes(key, static_cast<int>(style.align));
    AppendBytes(key, style.wrapWidthPx);
    AppendBytes(key, style.lineSpacing);
    AppendBytes(key, style.color);
    AppendBytes(key, style.outlinePx);
    AppendBytes(key, style.outlineColor);
    // The resolved language goes in, so a change of the default language does not bring back
    // images made under the old one.
    AppendBytes(key, TextRasterizer::LanguageOf(style));
    key += utf8;
    return key;
}

size_t ImageBytes(const std::shared_ptr<const Image>& image) { return image ? image->pixels.size() : 0; }

}  // namespace

// Finds or creates the entry and marks it as most recently used. A fresh entry is still blank: the
// caller must fill it in, or later calls would take its blank size for the real one.
TextRasterizer::CachedText& TextRasterizer::CacheEntry(const std::string& utf8, const TextStyle& style, bool& fresh) {
    std::string key = CacheKey(utf8, style);
    auto it = m_images.find(key);
    fresh = it == m_images.end();
    if (!fresh) {
        m_imageLru.splice(m_imageLru.begin(), m_imageLru, it->second.lru);
        return it->second;
    }
    // The list takes a copy of the key first, as the next line moves the original into the map.
    m_imageLru.push_front(key);
    CachedText& entry = m_images[std::move(key)];
    entry.lru = m_imageLru.begin();
    return entry;
}

// The entry just used sits at the front and is never the one dropped.
void TextRasterizer::TrimImages() {
    // Entries made by Measure hold no image and count zero bytes, but they do count towards the
    // number of entries.
    while (m_imageLru.size() > 1 && (m_imageLru.size() > kMaxCachedImages || m_cachedBytes > kMaxCachedBytes)) {
        auto it = m_images.find(m_imageLru.back());
        // The bytes are subtracted while the entry still exists. A caller that holds the image
        // keeps it alive after the entry is gone.
        m_cachedBytes -= ImageBytes(it->second.image);
        m_images.erase(it);
        m_imageLru.pop_back();
    }
}

std::shared_ptr<const Image> TextRasterizer::RenderShared(const std::string& utf8, const TextStyle& style) {
    bool fresh = false;
    CachedText& entry = CacheEntry(utf8, style, fresh);
    // Tests the image rather than `fresh`, because Measure may have made this entry with a size
    // only.
    if (!entry.image) {
        const Placement placement = Place(utf8, style);
        entry.width = placement.width;
        entry.height = placement.height;
        // Text with nothing to draw gets an empty image rather than null. It is thus not laid out
        // again next time, and Render can dereference the result without a check.
        entry.image = (placement.width > 0 && placement.height > 0) ? Rasterize(placement, style)
                                                                    : std::make_shared<const Image>();
        m_cachedBytes += ImageBytes(entry.image);
    }
    std::shared_ptr<const Image> image = entry.image;
    TrimImages();
    TrimFonts();
    return image;
}

// Copies the pixels, so the caller may change its image without touching the cached one.
Image TextRasterizer::Render(const std::string& utf8, const TextStyle& style) { return *RenderShared(utf8, style); }

std::pair<int, int> TextRasterizer::Measure(const std::string& utf8, const TextStyle& style) {
    bool fresh = false;
    CachedText& entry = CacheEntry(utf8, style, fresh);
    // An entry left by an earlier Render or Measure already has its size, so only a fresh one
    // needs a layout.
    if (fresh) {
        const Placement placement = Place(utf8, style);
        entry.width = placement.width;
        entry.height = placement.height;
    }
    const std::pair<int, int> size{entry.width, entry.height};
    TrimImages();
    TrimFonts();
    return size;
}

namespace {
// Per thread, as worlds are: each world's texts are in the language of its own scene.
thread_local int g_defaultLanguage = -1;
}  // namespace

// Values outside 0 to 6 are stored as -1, which Chain treats as unknown and settles by the
// characters in the text. The setting affects the calling thread alone.
void TextRasterizer::SetDefaultLanguage(int language) {
    g_defaultLanguage = language < 0 || language > 6 ? -1 : language;
}

int TextRasterizer::DefaultLanguage() { return g_defaultLanguage; }

// True only if the regular and the bold chain both provide each character. Markup is parsed first,
// so the letters of a valid tag are not tested; a text with nothing left to test gives true.
bool TextRasterizer::CanRenderAll(const std::string& utf8, int language) {
    const std::vector<StyledChar> chars = ParseColorMarkup(utf8, Rgba{255, 255, 255, 255});
    std::u32string text;
    for (const StyledChar& c : chars) {
        if (c.cp != '\n' && c.cp != '\r' && !IsDropped(c.cp)) text.push_back(c.cp == '\t' ? U' ' : c.cp);
    }
    bool all = true;
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const std::vector<int> chain = Chain(text, language, style);
        for (char32_t cp : text) {
            bool provided = false;
            for (int face : chain) {
                // Whether a font has a character does not depend on its size, so the small probe
                // size will do for any text.
                TTF_Font* font = FontFor(face, kProbePx, 0);
                if (font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0) {
                    provided = true;
                    break;
                }
            }
            all = all && provided;
        }
    }
    TrimFonts();
    return all;
}

}  // namespace eng
