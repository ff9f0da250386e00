#pragma once
// Lettered pictures in every language: words drawn with the language's own font (Comfortaa,
// DejaVu for the Cyrillic, Noto Sans CJK for Japanese and Chinese) into the vector art, so each
// language folder ("German/Game/timeUp", "Japanese/Menu/loading" ...) holds its own picture.
// Fonts are opened the first time a lettered picture is drawn, and only the faces its words need.
#include <functional>
#include <string>

#include "art/ArtKit.h"

namespace art {

// The language folders in language order (0 English .. 6 simplified Chinese).
extern const char* const kLanguageFolders[7];

struct LetterStyle {
    Color face = Color::White();
    Color edge = Color::Hex(0x202040);
    float edgeWidth = 0.08f;  // user units
    Color shadow = Black(0.35f);
    float shadowDrop = 0.06f;  // user units, straight down
};

// Draws `text` of `language` centred on (cx, cy), with its em `height` in user units, shrunk to
// stay within `maxWidth`. `spriteWidth` is the width of the picture being drawn, in user units
// (the canvas's pixel scale is read from it). Nothing is drawn when no font can be found.
void FontLettering(Canvas& c, float spriteWidth, const std::string& text, int language, float cx, float cy,
                   float height, float maxWidth, const LetterStyle& style);

// The menu's lettered plates ("<folder>/Menu/achievementsHeading", "loading", "placardTutorial",
// "wheelOspin") of all seven folders.
void RegisterMenuLettering(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

}  // namespace art
