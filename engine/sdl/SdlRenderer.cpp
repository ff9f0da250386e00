/*
 * Draws a DrawList with SDL, doing as little as the change since the last frame allows. Draw has
 * Prepare turn the list into a Frame of ready textures, vertices and text placements, then
 * compares it item by item with the previous Frame and returns early if it finds the same picture.
 * Otherwise it refreshes or reuses the texture holding the steady back and sends the remaining
 * items through DrawItems. A frame counter serves both texture caches: each use stamps an entry
 * with it, and Trim frees entries whose stamp is too old.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/Rasterise.h"
#include "engine/core/Log.h"
#include "engine/sdl/ArtCache.h"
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

// Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.
Uint8 U8(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_text(std::make_unique<TextRasterizer>()) {
    std::string err;
    // A failed font setup is logged and the renderer carries on.
    if (!m_text->Init(&err)) LogWarning("fonts: " + err);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : m_sprites)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : m_texts)
        if (t.tex) SDL_DestroyTexture(t.tex);
    // The renderer itself belongs to the caller and is not destroyed here; it must still exist at
    // this point, because its textures are being freed.
    if (m_back) SDL_DestroyTexture(m_back);
    m_text->Shutdown();
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s, float ppu) {
    // Large sprites are capped so a full-screen picture stays within texture limits.
    float maxSide = std::max(s->def.width, s->def.height) * ppu;
    // A sprite 10 units wide at 300 pixels per unit would need 3000 pixels, so the density drops
    // to 204.8. This happens before the key is built, so larger requests for the same sprite share
    // one capped texture.
    if (maxSide > 2048) ppu *= 2048 / maxSide;
    // The sprite's id fills the upper 32 bits and the density, in sixteenths of a pixel per unit,
    // the lower 32. A density of 2.5 is stored as 40, and densities that round to the same
    // sixteenth share a texture, so tiny zoom differences cause no new rasterising.
    uint64_t key = (static_cast<uint64_t>(s->id) << 32) | static_cast<uint32_t>(std::lround(ppu * 16));
    auto it = m_sprites.find(key);
    if (it == m_sprites.end()) {
        const uint32_t density = static_cast<uint32_t>(key & 0xffffffffu);
        std::optional<Image> kept = ArtCache::Load(s->path, density);
        // Moving the image out leaves the optional itself engaged, so the test of kept below still
        // tells a loaded picture from a freshly rasterised one.
        Image img = kept ? std::move(*kept) : RasteriseSprite(s->def, ppu);
        if (!kept) ArtCache::Store(s->path, density, img);
        Tex t{Upload(m_renderer, img), img.width, img.height, m_frame};
        // A null texture from a failed upload is stored as well, so it is not attempted again
        // while the entry lives.
        it = m_sprites.emplace(key, t).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.tex;
}

SDL_Texture* SdlRenderer::TextTexture(const DrawItem& item, int& w, int& h) {
    const TextRequest& r = item.text;
    TextStyle st;
    // Rounding comes before the key is built, so sizes 17.6 and 18.2 both become 18 and share one
    // texture.
    st.pixelSize = std::round(r.pixelSize);
    st.style = r.bold ? FontStyle::Bold : FontStyle::Regular;
    st.align = static_cast<TextAlign>(r.align);
    st.wrapWidthPx = r.wrapWidthPx;
    // Colour is baked in (markup colours stay true); fades only change the alpha at draw time.
    st.color = Rgba{U8(item.textColor.r), U8(item.textColor.g), U8(item.textColor.b), 255};
    st.outlinePx = r.outlinePx;
    st.outlineColor = Rgba{U8(r.outlineColor.r), U8(r.outlineColor.g), U8(r.outlineColor.b), U8(r.outlineColor.a)};
    // The default language is resolved to its number before it enters the key, so a request that
    // names it outright finds the same entry.
    st.language = r.language >= 0 ? r.language : TextRasterizer::DefaultLanguage();
    std::string key = *r.text;
    // A control character separates the free text from the numbers after it, which keeps the two
    // parts of the key apart.
    key += '\x1f';
    key += std::to_string(static_cast<int>(st.pixelSize)) + "|" + std::to_string(r.bold) + "|" +
           std::to_string(r.align) + "|" + std::to_string(r.wrapWidthPx) + "|" + std::to_string(st.color.r) + "," +
           std::to_string(st.color.g) + "," + std::to_string(st.color.b) + "|" + std::to_string(r.outlinePx) + "|" +
           std::to_string(st.outlineColor.r) + "," + std::to_string(st.outlineColor.g) + "," +
           std::to_string(st.outlineColor.b) + "|" + std::to_string(st.language);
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

// Fills a Frame in the list's order, back to front. Items without a usable texture or sprite are
// left out, so an index into f.items need not match one in list.items.
void SdlRenderer::Prepare(const DrawList& list, Frame& f) {
    const Color& cc = list.clearColor;
    f.clear[0] = U8(cc.r);
    f.clear[1] = U8(cc.g);
    f.clear[2] = U8(cc.b);
    SDL_GetRendererOutputSize(m_renderer, &f.width, &f.height);
    // Clearing keeps the vectors' capacity, and Draw hands the same two Frames back in turn, so a
    // steady scene soon needs no new memory here.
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
            // Pivot 0 puts the anchor at the left edge, 2 at the right and any other value in the
            // middle. A text 120 wide with pivot 2 and its anchor at x = 400 starts at 280 and
            // turns about its own x = 120, which is the anchor again.
            float ax = item.textPivot == 0 ? 0.f : item.textPivot == 2 ? static_cast<float>(w) : w * 0.5f;
            p.x = item.textAnchor.x - ax;
            p.y = item.textAnchor.y - h * 0.5f;
            p.w = static_cast<float>(w);
            p.h = static_cast<float>(h);
            p.cx = ax;
            p.cy = h * 0.5f;
            // SDL turns clockwise for positive angles, so the sign is flipped.
            p.angle = -item.textAngle;
            f.items.push_back(p);
            continue;
        }
        if (item.kind == DrawItem::Kind::Sprite) {
            if (!item.sprite) continue;
            p.tex = SpriteTexture(item.sprite, item.pixelsPerUnit);
            if (!p.tex) continue;
        }
        // An offset rather than a pointer, because the vector may move as later items add
        // vertices.
        p.firstVertex = static_cast<uint32_t>(f.vertices.size());
        for (uint32_t i = 0; i < item.indexCount; ++i) {
            // Indices are resolved here, so a Frame holds plain triangles, three vertices each.
            // SameItem can then compare them directly, and DrawGeometry can cut them without an
            // index list.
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

// Floats are compared exactly, as the question is whether the same pixels would come out. Vertices
// are compared by content and not by offset, since an item may sit elsewhere in the other frame's
// array.
bool SdlRenderer::SameItem(const Frame& a, size_t i, const Frame& b, size_t j) {
    const Prepared& x = a.items[i];
    const Prepared& y = b.items[j];
    if (x.tex != y.tex || x.text != y.text || x.vertexCount != y.vertexCount) return false;
    if (x.text)
        return x.alpha == y.alpha && x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h && x.cx == y.cx &&
               x.cy == y.cy && x.angle == y.angle;
    for (uint32_t k = 0; k < x.vertexCount; ++k) {
        const SDL_Vertex& u = a.vertices[x.firstVertex + k];
        const SDL_Vertex& v = b.vertices[y.firstVertex + k];
        if (u.position.x != v.position.x || u.position.y != v.position.y || u.tex_coord.x != v.tex_coord.x ||
            u.tex_coord.y != v.tex_coord.y || u.color.r != v.color.r || u.color.g != v.color.g ||
            u.color.b != v.color.b || u.color.a != v.color.a)
            return false;
    }
    return true;
}

namespace {

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    // Works in float so that a falling channel interpolates too: from 200 to 100 at 0.25 gives
    // 175.
    auto lerp8 = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t)); };
    SDL_Vertex v;
    v.position = {lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)};
    v.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)};
    v.color = {lerp8(a.color.r, b.color.r), lerp8(a.color.g, b.color.g), lerp8(a.color.b, b.color.b),
               lerp8(a.color.a, b.color.a)};
    return v;
}

// Cuts a triangle to the target rectangle (one edge at a time) and appends the pieces as a fan.
// SDL's software renderer (screenshots) mishandles textured triangles reaching far past its
// surface's edges; what lies outside would not show anyway.
void AppendClipped(const SDL_Vertex* tri, float w, float h, std::vector<SDL_Vertex>& out) {
    std::vector<SDL_Vertex> poly(tri, tri + 3), next;
    // Walks the polygon's edges, keeping corners that are inside and adding a point where an edge
    // passes through the border. The cross function runs just when one end is inside and the other
    // is not, so its divisor cannot be zero. For an edge from x = -50 to x = 150 the left cut
    // gives -50 / -200 = 0.25, which is x = 0.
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
    // The cut shape is convex, so a fan from its first corner covers it. Fewer than three corners,
    // as when the triangle lies wholly outside, append nothing.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

// Splits a triangle into four at its edges' midpoints until no edge is longer than `limit`: the
// software renderer's fixed-point sampling overflows on large turned triangles.
void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float limit,
                 std::vector<SDL_Vertex>& out, int depth = 0) {
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    // Each level halves the edges: a longest edge of 1000 with a limit of 256 becomes 500, then
    // 250, giving 16 pieces. The depth stop caps one triangle at 4096 pieces, however large or
    // malformed its coordinates are.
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
    // The middle piece, whose corners are the three midpoints; the other three keep one original
    // corner each.
    AppendSplit(ab, bc, ca, limit, out, depth + 1);
}

}  // namespace

void SdlRenderer::DrawItems(const Frame& f, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const Prepared& p = f.items[i];
        if (p.text) {
            // Items with the same text and style share a texture while fading differently, so the
            // alpha is set before each copy.
            SDL_SetTextureAlphaMod(p.tex, p.alpha);
            SDL_FRect dst{p.x, p.y, p.w, p.h};
            SDL_FPoint centre{p.cx, p.cy};
            SDL_RenderCopyExF(m_renderer, p.tex, nullptr, &dst, p.angle, &centre, SDL_FLIP_NONE);
            continue;
        }
        DrawGeometry(p.tex, f.vertices.data() + p.firstVertex, p.vertexCount, f.width, f.height);
    }
}

void SdlRenderer::DrawGeometry(SDL_Texture* tex, const SDL_Vertex* vertices, uint32_t count, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    bool outside = false;
    for (uint32_t i = 0; i < count && !outside; ++i)
        outside = vertices[i].position.x < 0 || vertices[i].position.y < 0 || vertices[i].position.x > w ||
                  vertices[i].position.y > h;
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Hardware renderers take the vertices as they are. So does the software one when an
    // untextured item lies wholly inside the target; the rest goes through the cutting below.
    if (!software || (!outside && !tex) || width <= 0 || height <= 0) {
        SDL_RenderGeometry(m_renderer, tex, vertices, static_cast<int>(count), nullptr, 0);
        return;
    }
    // The software renderer (screenshots): triangles cut to the picture, and turned textured ones
    // drawn in small pieces, each on its own (its sampling overflows on large turned triangles).
    static std::vector<SDL_Vertex> verts, pieces;
    verts.clear();
    for (uint32_t i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex* tri = vertices + i;
        const bool out = std::any_of(tri, tri + 3, [w, h](const SDL_Vertex& v) {
            return v.position.x < 0 || v.position.y < 0 || v.position.x > w || v.position.y > h;
        });
        if (out) AppendClipped(tri, w, h, verts);
        else verts.insert(verts.end(), tri, tri + 3);
    }
    if (verts.empty()) return;
    bool turned = false;
    for (size_t i = 0; tex && i + 2 < verts.size() && !turned; i += 3)
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& a = verts[i + static_cast<size_t>(k)].position;
            const SDL_FPoint& b = verts[i + static_cast<size_t>((k + 1) % 3)].position;
            // Looks for a slanted edge longer than 384 pixels. The diagonal of an upright
            // rectangle counts as well: 300 by 300 has one of about 424, so such a picture is also
            // drawn in pieces.
            if (std::fabs(a.x - b.x) > 0.5f && std::fabs(a.y - b.y) > 0.5f && std::hypot(a.x - b.x, a.y - b.y) > 384.f)
                turned = true;
        }
    if (!turned) {
        SDL_RenderGeometry(m_renderer, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
        return;
    }
    pieces.clear();
    for (size_t i = 0; i + 2 < verts.size(); i += 3) AppendSplit(verts[i], verts[i + 1], verts[i + 2], 256.f, pieces);
    for (size_t i = 0; i + 2 < pieces.size(); i += 3) SDL_RenderGeometry(m_renderer, tex, &pieces[i], 3, nullptr, 0);
}

void SdlRenderer::Invalidate() {
    // Dropping the count makes the next Draw ignore the cached back, and clearing m_shown keeps it
    // from returning early even if the list is the same. The run counters start over, so the back
    // is cached again only after a new steady spell.
    m_cachedItems = 0;
    m_shown = false;
    m_sameFor.clear();
}

bool SdlRenderer::Draw(const DrawList& list) {
    // Advanced before Prepare, so the textures used in this frame carry the new number.
    ++m_frame;
    if (!m_current) m_current = std::make_unique<Frame>();
    if (!m_previous) m_previous = std::make_unique<Frame>();
    Frame& f = *m_current;
    Prepare(list, f);
    const Frame& prev = *m_previous;

    // How far from the back this frame is the same as the last one.
    size_t same = 0;
    // The cached back includes the clear colour and has the output's size, so when either differs
    // no item may count as the same.
    if (f.width == prev.width && f.height == prev.height && std::equal(f.clear, f.clear + 3, prev.clear)) {
        const size_t n = std::min(f.items.size(), prev.items.size());
        while (same < n && SameItem(f, same, prev, same)) ++same;
    }
    // Both lengths are checked, so items added or removed at the front of the picture count as a
    // change.
    const bool unchanged = m_shown && same == f.items.size() && same == prev.items.size();
    m_sameFor.resize(f.items.size(), 0);
    // With three items the same, counters of 30, 30, 5 and 2 become 31, 31, 6 and 0. An item past
    // the first difference starts over even if it did not change itself, because the cache can
    // hold just an unbroken run from the back.
    for (size_t i = 0; i < m_sameFor.size(); ++i) m_sameFor[i] = i < same ? m_sameFor[i] + 1 : 0;
    // This must come before the early return, and from here on this frame is reached through
    // m_previous.
    std::swap(m_current, m_previous);  // this frame is the one to compare the next with
    if (unchanged) return false;

    // The cached back holds the last frame's first m_cachedItems items; it still serves when they are the same.
    if (m_cachedItems > same) m_cachedItems = 0;
    size_t steady = 0;
    while (m_cacheAfter > 0 && steady < m_sameFor.size() && m_sameFor[steady] >= m_cacheAfter) ++steady;
    const Frame& now = *m_previous;
    // Redrawn only when the steady run has grown, and not for a single item. Unchanged frames
    // return above but still advance the counters, so after a long still spell the next changed
    // frame can fill the cache at once.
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
            m_back = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, now.width,
                                       now.height);
        if (m_back && SDL_SetRenderTarget(m_renderer, m_back) == 0) {
            // The copy is opaque and one to one, so it needs neither blending nor smoothing.
            SDL_SetTextureBlendMode(m_back, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(m_back, SDL_ScaleModeNearest);
            SDL_SetRenderDrawColor(m_renderer, now.clear[0], now.clear[1], now.clear[2], 255);
            SDL_RenderClear(m_renderer);
            DrawItems(now, 0, steady);
            // Drawing must go back to the default target before the copy below, which reads from
            // m_back.
            SDL_SetRenderTarget(m_renderer, nullptr);
            m_cachedItems = steady;
        } else {
            // Without a usable target the whole frame is drawn directly, starting with the clear
            // below.
            m_cachedItems = 0;
        }
    }
    if (m_cachedItems > 0) {
        SDL_RenderCopy(m_renderer, m_back, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(m_renderer, now.clear[0], now.clear[1], now.clear[2], 255);
        SDL_RenderClear(m_renderer);
    }
    // Items below m_cachedItems are already in the copied back; drawing them again would blend
    // translucent ones twice.
    DrawItems(now, m_cachedItems, now.items.size());
    m_shown = true;
    return true;
}

// Ages count calls to Draw, including those that drew nothing. The last frame's textures have age
// 0, so the pointers kept for the next comparison stay valid for any limit from 0 up.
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
        // Sprites stay four times as long as texts, 960 frames against 240 by default.
        if (m_frame - it->second.lastUsed > unusedFrames * 4) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = m_sprites.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
