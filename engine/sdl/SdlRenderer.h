#pragma once
// Turns a DrawList into pixels on an SDL renderer (a window's or an offscreen surface's).
// Sprites are rasterised from their vector drawings at the density the screen needs and cached
// as textures; texts come from the text rasteriser and are cached the same way.
//
// The back of a frame rarely changes (the room, the board's floor): the longest run of items from
// the back that has been the same for a while is drawn once into a screen-sized texture, and each
// frame starts from a copy of it. Any change in that run (a sprite, its colour, its place, the
// clear colour, the screen's size) draws it again; a frame exactly like the one shown is not drawn.
// Over it, the next items that change only in some frames (a large picture fading slowly in steps)
// are kept in a second texture, drawn again in the frames where one of them changed.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class TextRasterizer;

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    // Draws the list; false when it is the picture already drawn, which is then left as it is.
    bool Draw(const DrawList& list);
    // Draw in two halves, for a window that may leave a frame out: Stage readies the list and tells
    // how it differs from the picture last drawn; DrawStaged then draws it (as Draw does). A staged
    // frame that is not drawn is simply dropped: the next one is compared with the picture shown.
    enum class Change { None, Ambient, Other };  // Ambient: only items marked ambient differ
    Change Stage(const DrawList& list);
    bool DrawStaged();
    // The next Draw draws everything (the window's pixels or the cached back were lost).
    void Invalidate();
    // Textures not used for this many frames are freed.
    void Trim(int unusedFrames = 240);
    TextRasterizer& text() { return *m_text; }
    // Frames an item must stay the same before it joins the cached back of the frame (0: no cache).
    void SetCacheAfterFrames(int frames) { m_cacheAfter = frames; }
    int cachedItems() const { return m_cachedItems; }
    // The items (from the back) in the second texture, which holds the cached back and the items
    // above it that change only now and then; 0 when it is not in use.
    size_t keptItems() const { return m_keptItems; }

private:
    // One item as SDL gets it: geometry with its texture, or a text's turned copy.
    struct Prepared {
        SDL_Texture* tex = nullptr;
        bool text = false;
        uint32_t firstVertex = 0, vertexCount = 0;
        float x = 0, y = 0, w = 0, h = 0, cx = 0, cy = 0, angle = 0;
        uint8_t alpha = 255;
        bool ambient = false;
    };
    struct Frame {
        uint8_t clear[3] = {0, 0, 0};
        int width = 0, height = 0;
        std::vector<Prepared> items;
        std::vector<SDL_Vertex> vertices;
    };
    void Prepare(const DrawList& list, Frame& out);
    void DrawItems(const Frame& f, size_t from, size_t to);
    void DrawGeometry(SDL_Texture* tex, const SDL_Vertex* vertices, uint32_t count, int width, int height);
    static bool SameItem(const Frame& a, size_t i, const Frame& b, size_t j);
    static float AreaOf(const Frame& f, size_t i);  // screen pixels covered, about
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
    std::unique_ptr<Frame> m_current, m_previous;  // the staged frame, the one drawn last
    std::vector<int> m_sameFor;                    // per item index: frames it has been the same
    SDL_Texture* m_back = nullptr;
    size_t m_cachedItems = 0;
    // The back with the next few items that change now and then drawn over it.
    SDL_Texture* m_kept = nullptr;
    size_t m_keptItems = 0;           // 0, or more than m_cachedItems
    std::vector<float> m_changeRate;  // per item index: a running share of the frames it changed in
    static constexpr float kRateWeight = 1.f / 16;
    static constexpr float kKeepBelowRate = 0.45f;
    int m_cacheAfter = 30;
    bool m_shown = false;  // the previous frame is on the screen
};

}  // namespace eng
