#pragma once
// Turns UI and board texts into straight-alpha RGBA images, in any of the game's seven languages.
//
// Faces: Comfortaa is the main face (Comfortaa Bold for FontStyle::Bold), DejaVu Sans fills in
// Latin and Cyrillic glyphs Comfortaa lacks, and Noto Sans CJK (its JP and SC faces out of the
// same collection) draws kana and ideographs. Each character goes to the first face of the
// language's chain that has its glyph; consecutive characters with the same face and colour are
// shaped together as one run. A character no face has is left out, so no missing-glyph box ever
// shows. Files are found through FontLocator.h; the CJK collection is opened only when a
// character first needs it, so a Latin or Cyrillic session never reads it.
//
// Layout: colour markup (TextMarkup.h), "\n" and word wrap (LineBreaker.h), one alignment per
// line inside the widest line. The image is as wide as the widest line and as tall as the lines
// (plus any accent reaching above the first line), grown by outlinePx on every side.
//
// Caching: opened fonts are kept per (file, face index, pixel size, outline) and finished
// images per (text, style), both least-recently-used and bounded, so a HUD text drawn every
// frame is rasterised once.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/text/TextMarkup.h"

struct _TTF_Font;

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class FontStyle { Regular, Bold };

struct TextStyle {
    float pixelSize = 32.f;  // em size in pixels
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::Left;
    int wrapWidthPx = 0;      // 0 = no wrap
    float lineSpacing = 1.f;  // distance between baselines as a multiple of the line height
    Rgba color{255, 255, 255, 255};
    int outlinePx = 0;  // 0 = none
    Rgba outlineColor{0, 0, 0, 255};
    int language = -1;  // 0 English .. 6 simplified Chinese, -1 = the default language
};

// Where each piece of a laid-out text goes; coordinates are pixels in the rendered image.
struct TextRun {
    std::string utf8;
    std::string family;  // face family that draws it, e.g. "Comfortaa", "Noto Sans CJK JP"
    Rgba color;
    int line = 0;
    int x = 0;  // left edge of the run's box
    int baseline = 0;
    int width = 0;  // advance of the run
};

struct TextLine {
    int x = 0;  // left edge after alignment
    int baseline = 0;
    int width = 0;
};

struct TextLayout {
    int width = 0;  // size of the image Render makes; 0 x 0 when nothing shows
    int height = 0;
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
};

class TextRasterizer {
public:
    static constexpr size_t kMaxCachedImages = 256;
    static constexpr size_t kMaxCachedBytes = 32u << 20;
    static constexpr size_t kMaxOpenFonts = 48;
    static constexpr int kMaxImageSide = 8192;  // larger images are clipped

    TextRasterizer() = default;
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Starts the font library and locates every face. Returns false (and says which files are
    // missing in *error) when a face is not found; the faces that were found still work.
    bool Init(std::string* error);
    void Shutdown();

    // The text as an image; an empty image for empty text (or text with nothing to show).
    Image Render(const std::string& utf8, const TextStyle& style);
    // The same image, shared with the cache instead of copied: the cheap call for every frame.
    std::shared_ptr<const Image> RenderShared(const std::string& utf8, const TextStyle& style);
    // Width and height of the image Render would make.
    std::pair<int, int> Measure(const std::string& utf8, const TextStyle& style);
    TextLayout Layout(const std::string& utf8, const TextStyle& style);

    // True when every character of the text (markup aside) has a glyph in the language's chain,
    // for both the regular and the bold faces.
    bool CanRenderAll(const std::string& utf8, int language);

    size_t CachedImageCount() const { return m_imageLru.size(); }

    // The language of texts that name none (-1: pick the faces by the script of each text), for
    // the calling thread. The game sets it to the language its texts are in.
    static void SetDefaultLanguage(int language);
    static int DefaultLanguage();
    // The language a style's text is drawn in: its own, else the default.
    static int LanguageOf(const TextStyle& style) { return style.language >= 0 ? style.language : DefaultLanguage(); }

private:
    enum Slot { MAIN, LATIN, CJK_JP, CJK_SC, SLOT_COUNT };
    struct Face {
        std::string path;
        long index = 0;  // -1: a collection whose face is picked on first use
        std::string family;
        bool found = false;
    };
    struct FontKey {
        int face;  // style * SLOT_COUNT + slot
        int px;
        int outline;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash {
        size_t operator()(const FontKey& k) const {
            return (size_t(k.face) * 1315423911u) ^ (size_t(k.px) << 8) ^ size_t(k.outline);
        }
    };
    struct FontEntry {
        _TTF_Font* font = nullptr;
        std::list<FontKey>::iterator lru;
    };
    struct CachedText {
        int width = 0;
        int height = 0;
        std::shared_ptr<const Image> image;  // null until rendered
        std::list<std::string>::iterator lru;
    };
    struct Glyph {
        char32_t cp;
        Rgba color;
        int face;  // style * SLOT_COUNT + slot
    };
    struct PlacedRun {
        int face;
        Rgba color;
        std::string utf8;
        int x, top, width, height;  // surface box in layout coordinates
        int baseline;
        int line;
    };
    struct Placement {
        int width = 0, height = 0;     // image size
        int originX = 0, originY = 0;  // layout coordinates of the image's top-left pixel
        std::vector<TextLine> lines;   // in layout coordinates
        std::vector<PlacedRun> runs;
    };

    _TTF_Font* FontFor(int face, int px, int outline);
    // Picks a collection's face on its first use (index -1 until then); false when it has none.
    bool ResolveFace(int face);
    void TrimFonts();
    std::vector<int> Chain(const std::u32string& text, int language, FontStyle style) const;
    std::vector<Glyph> AssignFaces(const std::vector<StyledChar>& chars, const std::vector<int>& chain, int px);
    int MeasureGlyphs(const std::vector<Glyph>& glyphs, size_t begin, size_t end, int px);
    Placement Place(const std::string& utf8, const TextStyle& style);
    std::shared_ptr<const Image> Rasterize(const Placement& placement, const TextStyle& style);
    CachedText& CacheEntry(const std::string& utf8, const TextStyle& style, bool& fresh);
    void TrimImages();

    bool m_ttfStarted = false;
    Face m_faces[2 * SLOT_COUNT];
    std::unordered_map<FontKey, FontEntry, FontKeyHash> m_fonts;
    std::list<FontKey> m_fontLru;  // most recent first
    std::unordered_map<std::string, CachedText> m_images;
    std::list<std::string> m_imageLru;  // most recent first
    size_t m_cachedBytes = 0;
};

}  // namespace eng
