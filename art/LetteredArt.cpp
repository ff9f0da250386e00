/*
 * Letters words with a font, either inside a sprite that is already being painted or on complete
 * menu plates. FontLettering takes its scale from the target image, has a per-thread rasterizer
 * render the text, and blends the result directly into the target's pixels. It therefore does not
 * follow the canvas's transform or clip, and positions are plain sprite units from the top left.
 * Menu plates are registered per language, and their drawing ends in the same FontLettering call.
 * One language number picks the folder, the word and the rasterizer's language.
 */
#include "art/LetteredArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/TextRasterizer.h"

namespace art {

// The order defines the language numbers. The word tables here and in the insulator art are
// indexed the same way, so a change of order must be made in all of them.
const char* const kLanguageFolders[7] = {"English",           "German", "French", "Spanish", "Russian", "Japanese",
                                         "Chinese_Simplified"};

namespace {

// Each thread builds its own rasterizer on first use and keeps ownership, so callers share nothing
// across threads. `tried` is set first, so setup is attempted once per thread.
eng::TextRasterizer* Letters() {
    thread_local std::unique_ptr<eng::TextRasterizer> text;
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        auto t = std::make_unique<eng::TextRasterizer>();
        std::string error;
        // Faces that are missing leave their glyphs out; the others still letter.
        t->Init(&error);
        text = std::move(t);
    }
    return text.get();
}

eng::Rgba ToRgba(const Color& c) {
    auto u = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

// Source-over of a straight-alpha image into another, its top-left at (x0, y0), tinted by `tint`
// when given (the shadow).
void Blend(eng::Image& into, const eng::Image& from, int x0, int y0, const Color* tint) {
    for (int y = 0; y < from.height; ++y) {
        const int ty = y0 + y;
        // Rows and columns outside the target are skipped, so the offsets may be negative and text
        // may overhang.
        if (ty < 0 || ty >= into.height) continue;
        for (int x = 0; x < from.width; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= into.width) continue;
            const uint8_t* s = from.At(x, y);
            float sa = s[3] / 255.f;
            float sr = s[0] / 255.f, sg = s[1] / 255.f, sb = s[2] / 255.f;
            // The tint replaces the colour and scales the alpha, which turns letters and outline
            // into one flat silhouette.
            if (tint) {
                sr = tint->r;
                sg = tint->g;
                sb = tint->b;
                sa *= tint->a;
            }
            if (sa <= 0.f) continue;
            uint8_t* d = into.At(tx, ty);
            const float da = d[3] / 255.f;
            const float oa = sa + da * (1.f - sa);
            auto mix = [&](float sc, uint8_t dc) {
                // Colours are stored without alpha multiplied in, so the sum is divided by the new
                // alpha. White at 0.5 over black at 0.5 gives alpha 0.75 and 0.5 / 0.75 = 0.667,
                // stored as 170.
                const float v = (sc * sa + dc / 255.f * da * (1.f - sa)) / std::max(oa, 1e-6f);
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
            };
            d[0] = mix(sr, d[0]);
            d[1] = mix(sg, d[1]);
            d[2] = mix(sb, d[2]);
            d[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
        }
    }
}

}  // namespace

void FontLettering(Canvas& c, float spriteWidth, const std::string& text, int language, float cx, float cy,
                   float height, float maxWidth, const LetterStyle& style) {
    eng::TextRasterizer* letters = Letters();
    eng::Image& target = c.Target();
    if (!letters || spriteWidth <= 0.f || target.Empty()) return;
    // Pixels per unit: a 2.2 wide sprite on a 440 pixel image gives 200. The same factor is used
    // vertically.
    const float ppu = static_cast<float>(target.width) / spriteWidth;
    eng::TextStyle st;
    st.pixelSize = height * ppu;
    st.style = eng::FontStyle::Bold;
    st.align = eng::TextAlign::Center;
    st.color = ToRgba(style.face);
    st.outlinePx = std::max(0, static_cast<int>(std::lround(style.edgeWidth * ppu)));
    st.outlineColor = ToRgba(style.edge);
    st.language = language;
    const float maxPx = maxWidth * ppu;
    auto [w, h] = letters->Measure(text, st);
    // Size and outline shrink by the same ratio: 400 pixels against a limit of 320 scales both by
    // 0.8, with the outline kept at one pixel or more.
    if (w > maxPx && w > 0) {
        st.pixelSize *= maxPx / static_cast<float>(w);
        st.outlinePx = std::max(1, static_cast<int>(std::lround(st.outlinePx * maxPx / static_cast<float>(w))));
    }
    const eng::Image image = letters->Render(text, st);
    if (image.Empty()) return;
    const int x0 = static_cast<int>(std::lround(cx * ppu - image.width * 0.5f));
    const int y0 = static_cast<int>(std::lround(cy * ppu - image.height * 0.5f));
    // The shadow goes down first so that the lettering covers it.
    if (style.shadow.a > 0.f) {
        const int drop = static_cast<int>(std::lround(style.shadowDrop * ppu));
        Blend(target, image, x0, y0 + drop, &style.shadow);
    }
    Blend(target, image, x0, y0, nullptr);
}

namespace {

// The table below fills these fields by position, so their order matters; `words` is indexed by
// language number.
struct Plate {
    const char* suffix;
    float w, h;
    Color top, bottom, rim;
    const char* words[7];
};

const Plate kPlates[] = {
    {"/Menu/achievementsHeading",
     6.f,
     1.2f,
     Color::Hex(0x6c5ce7),
     Color::Hex(0x3a2c9a),
     Color::Hex(0xffd84a),
     {"Achievements", "Erfolge", "Succès", "Logros", "Достижения", "実績", "成就"}},
    {"/Menu/loading",
     5.f,
     1.1f,
     Color::Hex(0x2c3488),
     Color::Hex(0x161a44),
     Color::Hex(0x8fa0ff),
     {"Loading...", "Lädt...", "Chargement...", "Cargando...", "Загрузка...", "読み込み中…", "加载中…"}},
    {"/Menu/placardTutorial",
     3.4f,
     1.f,
     Color::Hex(0x4cd964),
     Color::Hex(0x1e8a3a),
     Color::Hex(0x14501c),
     {"Tutorial", "Tutorial", "Tutoriel", "Tutorial", "Обучение", "チュートリアル", "教程"}},
    {"/Menu/wheelOspin",
     7.f,
     1.5f,
     Color::Hex(0xff8a3a),
     Color::Hex(0xd0341e),
     Color::Hex(0xfff0a0),
     {"WHEEL O' SPIN", "GLÜCKSRAD", "ROUE DE LA CHANCE", "RULETA DE LA SUERTE", "КОЛЕСО УДАЧИ", "ルーレット",
      "幸运转盘"}},
};

void DrawPlate(Canvas& c, const Plate& p, int language) {
    const float r = p.h * 0.42f;
    c.BeginPath();
    c.RoundRect(0.06f, 0.1f, p.w - 0.12f, p.h - 0.16f, r);
    c.SetFill(Black(0.3f));
    c.Fill();
    c.BeginPath();
    // The face is 0.06 above the dark copy, which shows as a shadow along the lower edge.
    c.RoundRect(0.06f, 0.04f, p.w - 0.12f, p.h - 0.16f, r);
    c.SetFill(VerticalPaint(0.04f, p.h - 0.12f, {{0.f, p.top}, {1.f, p.bottom}}));
    c.Fill();
    c.SetStroke(p.rim, 0.07f);
    c.Stroke();
    FontLettering(c, p.w, p.words[language], language, p.w * 0.5f, p.h * 0.46f, p.h * 0.5f, p.w - 0.6f,
                  {.face = Color::White(), .edge = Darker(p.bottom, 0.45f), .edgeWidth = p.h * 0.05f});
}

}  // namespace

// The draw function refers to its plate by reference, which holds because kPlates lives as long as
// the program, but copies the loop's language number.
void RegisterMenuLettering(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    for (int l = 0; l < 7; ++l)
        for (const Plate& p : kPlates)
            add(std::string(kLanguageFolders[l]) + p.suffix,
                MakeSprite(p.w, p.h, [&p, l](Canvas& c) { DrawPlate(c, p, l); }));
}

}  // namespace art
