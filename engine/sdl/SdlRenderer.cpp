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

namespace {

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    auto lerp8 = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t)); };
    SDL_Vertex v;
    v.position = {lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)};
    v.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)};
    v.color = {lerp8(a.color.r, b.color.r), lerp8(a.color.g, b.color.g), lerp8(a.color.b, b.color.b), lerp8(a.color.a, b.color.a)};
    return v;
}

// Cuts a triangle to the target rectangle (one edge at a time) and appends the pieces as a fan.
// SDL's software renderer (screenshots) mishandles textured triangles reaching far past its
// surface's edges; what lies outside would not show anyway.
void AppendClipped(const SDL_Vertex* tri, float w, float h, std::vector<SDL_Vertex>& out) {
    std::vector<SDL_Vertex> poly(tri, tri + 3), next;
    auto clip = [&](auto inside, auto cross) {
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const SDL_Vertex& a = poly[i];
            const SDL_Vertex& b = poly[(i + 1) % poly.size()];
            const bool ina = inside(a), inb = inside(b);
            if (ina) next.push_back(a);
            if (ina != inb) next.push_back(Mix(a, b, cross(a, b)));
        }
        poly.swap(next);
    };
    clip([](const SDL_Vertex& v) { return v.position.x >= 0; },
         [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.x / (a.position.x - b.position.x); });
    clip([w](const SDL_Vertex& v) { return v.position.x <= w; },
         [w](const SDL_Vertex& a, const SDL_Vertex& b) { return (a.position.x - w) / (a.position.x - b.position.x); });
    clip([](const SDL_Vertex& v) { return v.position.y >= 0; },
         [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.y / (a.position.y - b.position.y); });
    clip([h](const SDL_Vertex& v) { return v.position.y <= h; },
         [h](const SDL_Vertex& a, const SDL_Vertex& b) { return (a.position.y - h) / (a.position.y - b.position.y); });
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

// Splits a triangle into four at its edges' midpoints until no edge is longer than `limit`: the
// software renderer's fixed-point sampling overflows on large turned triangles.
void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float limit, std::vector<SDL_Vertex>& out,
                 int depth = 0) {
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    if (depth >= 6 || std::max({length(a, b), length(b, c), length(c, a)}) <= limit) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    const SDL_Vertex ab = Mix(a, b, 0.5f), bc = Mix(b, c, 0.5f), ca = Mix(c, a, 0.5f);
    AppendSplit(a, ab, ca, limit, out, depth + 1);
    AppendSplit(ab, b, bc, limit, out, depth + 1);
    AppendSplit(ca, bc, c, limit, out, depth + 1);
    AppendSplit(ab, bc, ca, limit, out, depth + 1);
}

}  // namespace

void SdlRenderer::Draw(const DrawList& list) {
    ++m_frame;
    const Color& cc = list.clearColor;
    SDL_SetRenderDrawColor(m_renderer, U8(cc.r), U8(cc.g), U8(cc.b), 255);
    SDL_RenderClear(m_renderer);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const float targetW = static_cast<float>(outW), targetH = static_cast<float>(outH);
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
        for (uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
            SDL_Vertex tri[3];
            bool outside = false;
            for (int k = 0; k < 3; ++k) {
                const DrawVertex& v = list.vertices[list.indices[item.firstIndex + i + static_cast<uint32_t>(k)]];
                tri[k].position = {v.x, v.y};
                tri[k].color = {U8(v.color.r), U8(v.color.g), U8(v.color.b), U8(v.color.a)};
                tri[k].tex_coord = {v.u, v.v};
                outside = outside || v.x < 0 || v.y < 0 || v.x > targetW || v.y > targetH;
            }
            if (outside && targetW > 0 && targetH > 0) {
                AppendClipped(tri, targetW, targetH, verts);
            } else {
                verts.insert(verts.end(), tri, tri + 3);
            }
        }
        if (verts.empty()) continue;
        if (software && tex) {
            // Turned textured triangles go in small pieces, each on its own, for the software
            // renderer (the window's GPU takes any size): its sampling overflows on large ones.
            bool turned = false;
            for (size_t i = 0; i + 2 < verts.size() && !turned; i += 3)
                for (int k = 0; k < 3; ++k) {
                    const SDL_FPoint& p = verts[i + static_cast<size_t>(k)].position;
                    const SDL_FPoint& q = verts[i + static_cast<size_t>((k + 1) % 3)].position;
                    if (std::fabs(p.x - q.x) > 0.5f && std::fabs(p.y - q.y) > 0.5f &&
                        std::hypot(p.x - q.x, p.y - q.y) > 384.f)
                        turned = true;
                }
            if (turned) {
                static std::vector<SDL_Vertex> pieces;
                pieces.clear();
                for (size_t i = 0; i + 2 < verts.size(); i += 3) AppendSplit(verts[i], verts[i + 1], verts[i + 2], 256.f, pieces);
                for (size_t i = 0; i + 2 < pieces.size(); i += 3) SDL_RenderGeometry(m_renderer, tex, &pieces[i], 3, nullptr, 0);
                continue;
            }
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
