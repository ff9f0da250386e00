#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/Rasterise.h"
#include "engine/sdl/ArtCache.h"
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
    if (m_back) SDL_DestroyTexture(m_back);
    m_text->Shutdown();
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s, float ppu) {
    // Large sprites are capped so a full-screen picture stays within texture limits.
    float maxSide = std::max(s->def.width, s->def.height) * ppu;
    if (maxSide > 2048) ppu *= 2048 / maxSide;
    uint64_t key = (static_cast<uint64_t>(s->id) << 32) | static_cast<uint32_t>(std::lround(ppu * 16));
    auto it = m_sprites.find(key);
    if (it == m_sprites.end()) {
        const uint32_t density = static_cast<uint32_t>(key & 0xffffffffu);
        std::optional<Image> kept = ArtCache::Load(s->path, density);
        Image img = kept ? std::move(*kept) : RasteriseSprite(s->def, ppu);
        if (!kept) ArtCache::Store(s->path, density, img);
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

void SdlRenderer::Prepare(const DrawList& list, Frame& f) {
    const Color& cc = list.clearColor;
    f.clear[0] = U8(cc.r);
    f.clear[1] = U8(cc.g);
    f.clear[2] = U8(cc.b);
    SDL_GetRendererOutputSize(m_renderer, &f.width, &f.height);
    f.items.clear();
    f.vertices.clear();
    for (const DrawItem& item : list.items) {
        Prepared p;
        if (item.kind == DrawItem::Kind::Text) {
            int w = 0, h = 0;
            p.tex = TextTexture(item, w, h);
            if (!p.tex) continue;
            p.text = true;
            p.alpha = U8(item.textColor.a);
            float ax = item.textPivot == 0 ? 0.f : item.textPivot == 2 ? static_cast<float>(w) : w * 0.5f;
            p.x = item.textAnchor.x - ax;
            p.y = item.textAnchor.y - h * 0.5f;
            p.w = static_cast<float>(w);
            p.h = static_cast<float>(h);
            p.cx = ax;
            p.cy = h * 0.5f;
            p.angle = -item.textAngle;
            f.items.push_back(p);
            continue;
        }
        if (item.kind == DrawItem::Kind::Sprite) {
            if (!item.sprite) continue;
            p.tex = SpriteTexture(item.sprite, item.pixelsPerUnit);
            if (!p.tex) continue;
        }
        p.firstVertex = static_cast<uint32_t>(f.vertices.size());
        for (uint32_t i = 0; i < item.indexCount; ++i) {
            const DrawVertex& v = list.vertices[list.indices[item.firstIndex + i]];
            SDL_Vertex sv;
            sv.position = {v.x, v.y};
            sv.color = {U8(v.color.r), U8(v.color.g), U8(v.color.b), U8(v.color.a)};
            sv.tex_coord = {v.u, v.v};
            f.vertices.push_back(sv);
        }
        p.vertexCount = item.indexCount;
        f.items.push_back(p);
    }
}

bool SdlRenderer::SameItem(const Frame& a, size_t i, const Frame& b, size_t j) {
    const Prepared& x = a.items[i];
    const Prepared& y = b.items[j];
    if (x.tex != y.tex || x.text != y.text || x.vertexCount != y.vertexCount) return false;
    if (x.text)
        return x.alpha == y.alpha && x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h && x.cx == y.cx && x.cy == y.cy &&
               x.angle == y.angle;
    for (uint32_t k = 0; k < x.vertexCount; ++k) {
        const SDL_Vertex& u = a.vertices[x.firstVertex + k];
        const SDL_Vertex& v = b.vertices[y.firstVertex + k];
        if (u.position.x != v.position.x || u.position.y != v.position.y || u.tex_coord.x != v.tex_coord.x ||
            u.tex_coord.y != v.tex_coord.y || u.color.r != v.color.r || u.color.g != v.color.g || u.color.b != v.color.b ||
            u.color.a != v.color.a)
            return false;
    }
    return true;
}

void SdlRenderer::DrawItems(const Frame& f, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const Prepared& p = f.items[i];
        if (p.text) {
            SDL_SetTextureAlphaMod(p.tex, p.alpha);
            SDL_FRect dst{p.x, p.y, p.w, p.h};
            SDL_FPoint centre{p.cx, p.cy};
            SDL_RenderCopyExF(m_renderer, p.tex, nullptr, &dst, p.angle, &centre, SDL_FLIP_NONE);
            continue;
        }
        SDL_RenderGeometry(m_renderer, p.tex, f.vertices.data() + p.firstVertex, static_cast<int>(p.vertexCount), nullptr, 0);
    }
}

void SdlRenderer::Invalidate() {
    m_cachedItems = 0;
    m_shown = false;
    m_sameFor.clear();
}

bool SdlRenderer::Draw(const DrawList& list) {
    ++m_frame;
    if (!m_current) m_current = std::make_unique<Frame>();
    if (!m_previous) m_previous = std::make_unique<Frame>();
    Frame& f = *m_current;
    Prepare(list, f);
    const Frame& prev = *m_previous;

    // How far from the back this frame is the same as the last one.
    size_t same = 0;
    if (f.width == prev.width && f.height == prev.height && std::equal(f.clear, f.clear + 3, prev.clear)) {
        const size_t n = std::min(f.items.size(), prev.items.size());
        while (same < n && SameItem(f, same, prev, same)) ++same;
    }
    const bool unchanged = m_shown && same == f.items.size() && same == prev.items.size();
    m_sameFor.resize(f.items.size(), 0);
    for (size_t i = 0; i < m_sameFor.size(); ++i) m_sameFor[i] = i < same ? m_sameFor[i] + 1 : 0;
    std::swap(m_current, m_previous);  // this frame is the one to compare the next with
    if (unchanged) return false;

    // The cached back holds the last frame's first m_cachedItems items; it still serves when they are the same.
    if (m_cachedItems > same) m_cachedItems = 0;
    size_t steady = 0;
    while (m_cacheAfter > 0 && steady < m_sameFor.size() && m_sameFor[steady] >= m_cacheAfter) ++steady;
    const Frame& now = *m_previous;
    if (steady > m_cachedItems && steady >= 2) {
        if (m_back) {
            int w = 0, h = 0;
            SDL_QueryTexture(m_back, nullptr, nullptr, &w, &h);
            if (w != now.width || h != now.height) {
                SDL_DestroyTexture(m_back);
                m_back = nullptr;
            }
        }
        if (!m_back && now.width > 0 && now.height > 0 && SDL_RenderTargetSupported(m_renderer))
            m_back = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, now.width, now.height);
        if (m_back && SDL_SetRenderTarget(m_renderer, m_back) == 0) {
            SDL_SetTextureBlendMode(m_back, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(m_back, SDL_ScaleModeNearest);
            SDL_SetRenderDrawColor(m_renderer, now.clear[0], now.clear[1], now.clear[2], 255);
            SDL_RenderClear(m_renderer);
            DrawItems(now, 0, steady);
            SDL_SetRenderTarget(m_renderer, nullptr);
            m_cachedItems = steady;
        } else {
            m_cachedItems = 0;
        }
    }
    if (m_cachedItems > 0) {
        SDL_RenderCopy(m_renderer, m_back, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(m_renderer, now.clear[0], now.clear[1], now.clear[2], 255);
        SDL_RenderClear(m_renderer);
    }
    DrawItems(now, m_cachedItems, now.items.size());
    m_shown = true;
    return true;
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
