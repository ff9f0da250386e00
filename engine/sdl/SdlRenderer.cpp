#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/Rasterise.h"
#include "engine/core/Log.h"
#include "engine/text/TextRasterizer.h"

namespace eng {
namespace {

SDL_Texture* Upload(SDL_Renderer* r, const Image& img) {
    if (img.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

Uint8 U8(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_text(std::make_unique<TextRasterizer>()) {
    std::string err;
    if (!m_text->Init(&err)) LogWarning("fonts: " + err);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : m_sprites)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : m_texts)
        if (t.tex) SDL_DestroyTexture(t.tex);
    m_text->Shutdown();
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s, float ppu) {
    // Large sprites are capped so a full-screen picture stays within texture limits.
    float maxSide = std::max(s->def.width, s->def.height) * ppu;
    if (maxSide > 2048) ppu *= 2048 / maxSide;
    uint64_t key = (static_cast<uint64_t>(s->id) << 32) | static_cast<uint32_t>(std::lround(ppu * 16));
    auto it = m_sprites.find(key);
    if (it == m_sprites.end()) {
        Image img = RasteriseSprite(s->def, ppu);
        Tex t{Upload(m_renderer, img), img.width, img.height, m_frame};
        it = m_sprites.emplace(key, t).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.tex;
}

SDL_Texture* SdlRenderer::TextTexture(const DrawItem& item, int& w, int& h) {
    const TextRequest& r = item.text;
    TextStyle st;
    st.pixelSize = std::round(r.pixelSize);
    st.style = r.bold ? FontStyle::Bold : FontStyle::Regular;
    st.align = static_cast<TextAlign>(r.align);
    st.wrapWidthPx = r.wrapWidthPx;
    // Colour is baked in (markup colours stay true); fades only change the alpha at draw time.
    st.color = Rgba{U8(item.textColor.r), U8(item.textColor.g), U8(item.textColor.b), 255};
    st.outlinePx = r.outlinePx;
    st.outlineColor = Rgba{U8(r.outlineColor.r), U8(r.outlineColor.g), U8(r.outlineColor.b), U8(r.outlineColor.a)};
    st.language = r.language;
    std::string key = *r.text;
    key += '\x1f';
    key += std::to_string(static_cast<int>(st.pixelSize)) + "|" + std::to_string(r.bold) + "|" + std::to_string(r.align) + "|" +
           std::to_string(r.wrapWidthPx) + "|" + std::to_string(st.color.r) + "," + std::to_string(st.color.g) + "," +
           std::to_string(st.color.b) + "|" + std::to_string(r.outlinePx) + "|" + std::to_string(st.outlineColor.r) + "," +
           std::to_string(st.outlineColor.g) + "," + std::to_string(st.outlineColor.b) + "|" + std::to_string(r.language);
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        Image img = m_text->Render(*r.text, st);
        Tex t{Upload(m_renderer, img), img.width, img.height, m_frame};
        it = m_texts.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = m_frame;
    w = it->second.w;
    h = it->second.h;
    return it->second.tex;
}

void SdlRenderer::Draw(const DrawList& list) {
    ++m_frame;
    const Color& cc = list.clearColor;
    SDL_SetRenderDrawColor(m_renderer, U8(cc.r), U8(cc.g), U8(cc.b), 255);
    SDL_RenderClear(m_renderer);
    for (const DrawItem& item : list.items) {
        SDL_Texture* tex = nullptr;
        if (item.kind == DrawItem::Kind::Text) {
            int w = 0, h = 0;
            tex = TextTexture(item, w, h);
            if (!tex) continue;
            SDL_SetTextureAlphaMod(tex, U8(item.textColor.a));
            float ax = item.textPivot == 0 ? 0.f : item.textPivot == 2 ? static_cast<float>(w) : w * 0.5f;
            SDL_FRect dst{item.textAnchor.x - ax, item.textAnchor.y - h * 0.5f, static_cast<float>(w), static_cast<float>(h)};
            SDL_FPoint centre{ax, h * 0.5f};
            SDL_RenderCopyExF(m_renderer, tex, nullptr, &dst, -item.textAngle, &centre, SDL_FLIP_NONE);
            continue;
        }
        if (item.kind == DrawItem::Kind::Sprite) {
            if (!item.sprite) continue;
            tex = SpriteTexture(item.sprite, item.pixelsPerUnit);
            if (!tex) continue;
        }
        // SDL wants separate arrays; reuse buffers so drawing allocates nothing once warm.
        static std::vector<SDL_Vertex> verts;
        verts.clear();
        for (uint32_t i = 0; i < item.indexCount; ++i) {
            const DrawVertex& v = list.vertices[list.indices[item.firstIndex + i]];
            SDL_Vertex sv;
            sv.position = {v.x, v.y};
            sv.color = {U8(v.color.r), U8(v.color.g), U8(v.color.b), U8(v.color.a)};
            sv.tex_coord = {v.u, v.v};
            verts.push_back(sv);
        }
        SDL_RenderGeometry(m_renderer, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }
}

void SdlRenderer::Trim(int unusedFrames) {
    for (auto* table : {&m_texts}) {
        for (auto it = table->begin(); it != table->end();) {
            if (m_frame - it->second.lastUsed > unusedFrames) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = table->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = m_sprites.begin(); it != m_sprites.end();) {
        if (m_frame - it->second.lastUsed > unusedFrames * 4) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = m_sprites.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
