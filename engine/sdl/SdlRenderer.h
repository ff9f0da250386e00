#pragma once
// Turns a DrawList into pixels on an SDL renderer (a window's or an offscreen surface's).
// Sprites are rasterised from their vector drawings at the density the screen needs and cached
// as textures; texts come from the text rasteriser and are cached the same way.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextRasterizer;

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    void Draw(const DrawList& list);
    // Textures not used for this many frames are freed.
    void Trim(int unusedFrames = 240);
    TextRasterizer& text() { return *m_text; }

private:
    SDL_Texture* SpriteTexture(const Sprite* s, float ppu);
    SDL_Texture* TextTexture(const DrawItem& item, int& w, int& h);
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };
    SDL_Renderer* m_renderer;
    std::unique_ptr<TextRasterizer> m_text;
    std::unordered_map<uint64_t, Tex> m_sprites;
    std::unordered_map<std::string, Tex> m_texts;
    int64_t m_frame = 0;
};

}  // namespace eng
