/*
 * Turns the world's renderers into a flat list of screen-space draw items. BuildDrawList walks the
 * object tree to collect the enabled world renderers, sorts them back to front, and hands each to
 * the Emit function for its type, which appends vertices, indices and items. The UI hook runs
 * last, so its items land on top. The scratch buffer and the hook are per thread, so the hook must
 * be set on the thread that builds the list. The sorting layer names at the end are a separate
 * table, where a name's position is its id.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"

namespace eng {
namespace {

thread_local UiDrawHook g_uiHook = nullptr;

// One renderer waiting to be sorted. The pointers are borrowed from the world and are used only
// within one BuildDrawList call.
struct Pending {
    const Renderer* r;
    const Object* obj;
    float z;
    uint32_t seq;
    bool ambient;
};

// Scratch of the world pass, kept between frames.
std::vector<Pending>& Scratch() {
    thread_local std::vector<Pending> v;
    return v;
}

// What an animator in a looping or ambient state moves (the object and all under it) is ambient motion.
void Collect(const Object* o, std::vector<Pending>& out, uint32_t& seq, bool ambient) {
    // An inactive or destroyed object hides its whole subtree, as the children are not visited
    // either.
    if (!o->activeSelf() || o->destroyed()) return;
    // A separate pass over the components, so an animator counts even when it comes after the
    // renderer. The flag is passed by value: it reaches children but not siblings.
    for (auto& c : o->components())
        if (auto* a = dynamic_cast<const Animator*>(c.get()); a && a->enabled() && a->InAmbientState()) ambient = true;
    for (auto& c : o->components()) {
        auto* r = dynamic_cast<const Renderer*>(c.get());
        if (r && r->enabled() && !r->screenSpace) out.push_back({r, o, o->WorldZ(), seq++, ambient || r->ambient});
    }
    for (auto& ch : o->children()) Collect(ch.get(), out, seq, ambient);
}

// The mapping of Camera::WorldToScreen, with the camera values read once per frame instead of once
// per point.
struct View {
    Vec2 camPos;
    float ppu;
    float halfW, halfH;
    Vec2 ToScreen(Vec2 w) const { return {(w.x - camPos.x) * ppu + halfW, -(w.y - camPos.y) * ppu + halfH}; }
};

// Raster densities come in steps so small scale animations reuse one texture.
float DensityBucket(float ppu) {
    if (ppu <= 4) return 4;
    // Rounds up to the next quarter power of two, so up to the 1024 cap the texture is never
    // coarser than asked. For example, 100 has log2 6.64, which goes up to 6.75 and gives about
    // 107.6.
    float step = std::pow(2.f, std::ceil(std::log2(ppu) * 4.f) / 4.f);
    return std::min(step, 1024.f);
}

void EmitSprite(DrawList& out, const View& v, const SpriteRenderer& sr, const Affine2& m) {
    if (!sr.sprite || sr.color.a <= 0.001f) return;
    Vec2 size = sr.Size();
    const SpriteDef& d = sr.sprite->def;
    float fill = std::clamp(sr.fill, 0.f, 1.f);
    if (fill <= 0) return;
    // The pivot is a fraction of the size, measured from the left and from the top.
    float x0 = -d.pivotX * size.x, x1 = x0 + size.x;
    float yTop = d.pivotY * size.y, yBottom = yTop - size.y;  // world y up
    // A partial fill keeps the bottom part. With height 4, pivotY 0.5 and fill 0.25, the quad
    // spans y -2 to -1 and v 0.75 to 1, so the image is cut, not squashed.
    float yCut = yBottom + size.y * fill;
    Vec2 p[4] = {{x0, yCut}, {x1, yCut}, {x1, yBottom}, {x0, yBottom}};
    float vTop = 1.f - fill;
    Vec2 uv[4] = {{0, vTop}, {1, vTop}, {1, 1}, {0, 1}};
    if (sr.flipX)
        for (auto& t : uv) t.x = 1 - t.x;
    // Swaps vTop and 1, so the same visible part of the texture is mirrored within itself.
    if (sr.flipY)
        for (auto& t : uv) t.y = 1 - t.y + (vTop - 0);
    Vec2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = v.ToScreen(m.Apply(p[i]));
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = sr.sprite;
    // The axis that is stretched most decides the density, so neither direction comes out blurred.
    float scale =
        std::max(m.ScaleX() * size.x / std::max(d.width, 1e-4f), m.ScaleY() * size.y / std::max(d.height, 1e-4f));
    item.pixelsPerUnit = DensityBucket(v.ppu * std::max(scale, 0.05f));
    out.Quad(item, s, uv, sr.color);
}

void EmitLine(DrawList& out, const View& v, const LineRenderer& lr, const Affine2& m) {
    size_t n = lr.points.size();
    if (n < 2 || lr.color.a <= 0.001f) return;
    float half = lr.width * 0.5f;
    auto pt = [&](size_t i) {
        // The index wraps, so the closing segment of a loop runs from the last point back to the
        // first.
        const Vec3& p = lr.points[i % n];
        return lr.useWorldSpace ? p.xy() : m.Apply(p.xy());
    };
    size_t segs = lr.loop ? n : n - 1;
    float total = 0;
    // The full length is needed up front, because the gradient is spread by distance and not by
    // point count.
    for (size_t i = 0; i < segs; ++i) total += (pt(i + 1) - pt(i)).Length();
    DrawItem item;
    item.kind = lr.texture ? DrawItem::Kind::Sprite : DrawItem::Kind::Solid;
    item.sprite = lr.texture;
    if (lr.texture) item.pixelsPerUnit = DensityBucket(v.ppu * lr.width / std::max(lr.texture->def.height, 1e-4f));
    // The whole line is one item, so its index range starts here and is closed after the last
    // segment.
    item.firstIndex = static_cast<uint32_t>(out.indices.size());
    float tile = std::max(lr.textureTileLength, 1e-3f);
    float along = 0;
    auto colorAt = [&](float d) {
        return lr.gradient && total > 0 ? LerpColor(lr.color, lr.endColor, d / total) : lr.color;
    };
    auto quad = [&](Vec2 a, Vec2 b, Vec2 nrm, float u0, float u1, float d0, float d1) {
        int k = static_cast<int>(out.vertices.size());
        // The half width is added in world units after the points are transformed, so the object's
        // scale moves the points but doesn't thicken the line.
        Vec2 s0 = v.ToScreen(a + nrm * half), s1 = v.ToScreen(b + nrm * half), s2 = v.ToScreen(b - nrm * half),
             s3 = v.ToScreen(a - nrm * half);
        Color c0 = colorAt(d0), c1 = colorAt(d1);
        out.vertices.push_back({s0.x, s0.y, u0, 0, c0});
        out.vertices.push_back({s1.x, s1.y, u1, 0, c1});
        out.vertices.push_back({s2.x, s2.y, u1, 1, c1});
        out.vertices.push_back({s3.x, s3.y, u0, 1, c0});
        out.indices.insert(out.indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    };
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = pt(i), b = pt(i + 1);
        Vec2 d = b - a;
        float len = d.Length();
        // Repeated points have no direction, and dividing by their length would spoil the
        // vertices.
        if (len < 1e-6f) continue;
        Vec2 dir = d / len, nrm{-dir.y, dir.x};
        // Extend each piece a little into the joint so corners don't open.
        Vec2 ext = dir * std::min(half * 0.5f, len * 0.25f);
        if (!lr.texture) {
            quad(a - (i > 0 ? ext : Vec2{}), b + (i + 1 < segs ? ext : Vec2{}), nrm, 0, 1, along, along + len);
        } else {
            // Textures repeat along the line: cut the segment where a repeat ends.
            float pos = 0;
            while (pos < len - 1e-5f) {
                // along carries on from earlier segments, so the pattern doesn't restart at
                // corners. With tile 2, along 5 and no offset, u is 2.5 and frac 0.5, so the first
                // piece is 1 unit long and later ones up to 2.
                float u = (along + pos) / tile + lr.textureOffset.x;
                float frac = u - std::floor(u);
                // Without this, rounding could leave a piece so short that pos hardly advances.
                if (frac > 1.f - 1e-4f) frac = 0.f;  // on a repeat's edge: start the next one
                float piece = std::min(len - pos, (1.f - frac) * tile);
                Vec2 p0 = a + dir * pos, p1 = a + dir * (pos + piece);
                // Texture corners stay inside 0..1: backends may refuse anything else.
                quad(p0, p1, nrm, frac, std::min(1.f, frac + piece / tile), along + pos, along + pos + piece);
                pos += piece;
            }
        }
        along += len;
    }
    item.indexCount = static_cast<uint32_t>(out.indices.size()) - item.firstIndex;
    // If no segment was long enough to draw, no empty item is added.
    if (item.indexCount) out.items.push_back(item);
}

void EmitText(DrawList& out, const View& v, const TextMesh& tm, const Affine2& m) {
    if (tm.text.empty() || tm.color.a <= 0.001f) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    float scale = m.ScaleY();
    // The text is not copied: the TextMesh must stay alive and unchanged until the frame is drawn.
    item.text.text = &tm.text;
    item.text.pixelSize = std::max(4.f, tm.fontSize * v.ppu * scale);
    item.text.bold = tm.bold;
    // The anchor serves as both alignment and pivot, so its enum values must keep the order 0
    // left, 1 centre, 2 right.
    item.text.align = static_cast<int>(tm.anchor);
    item.text.wrapWidthPx = tm.wrapWidth > 0 ? static_cast<int>(tm.wrapWidth * v.ppu * scale) : 0;
    item.text.outlinePx = tm.outlinePx;
    item.text.outlineColor = tm.outlineColor;
    item.text.language = tm.language;
    item.textAnchor = v.ToScreen(m.Apply({0, 0}));
    item.textAngle = std::atan2(m.b, m.a) * kRad2Deg;
    item.textColor = tm.color;
    item.textPivot = static_cast<int>(tm.anchor);
    out.items.push_back(item);
}

void EmitParticles(DrawList& out, const View& v, const ParticleSystem& ps) {
    const Sprite* spr = ps.settings.sprite;
    if (!spr) return;
    for (auto& p : ps.particles()) {
        float lifeT = p.life > 0 ? p.age / p.life : 1;
        float size = p.size * Lerp(1.f, ps.settings.endSizeFactor, lifeT);
        float fadeStart = 1.f - ps.settings.fadeOut;
        // With fadeOut 0.25 the fade starts at 0.75 of the life; at 0.9 alpha is 1 - 0.15 / 0.25 =
        // 0.4.
        float alpha =
            lifeT > fadeStart && ps.settings.fadeOut > 0 ? 1.f - (lifeT - fadeStart) / ps.settings.fadeOut : 1.f;
        Color c = p.color * ps.color;
        c.a *= std::clamp(alpha, 0.f, 1.f);
        if (c.a <= 0.001f) continue;
        float rad = p.rotation * kDeg2Rad, cs = std::cos(rad) * size * 0.5f, sn = std::sin(rad) * size * 0.5f;
        // Corners of the turned square, clockwise from the top left.
        Vec2 corners[4] = {{-cs - sn, -sn + cs}, {cs - sn, sn + cs}, {cs + sn, sn - cs}, {-cs + sn, -sn - cs}};
        Vec2 s[4];
        // Particle positions are already in world space, so the object's matrix is not applied.
        for (int i = 0; i < 4; ++i) s[i] = v.ToScreen(p.pos + corners[i]);
        Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = spr;
        item.pixelsPerUnit = DensityBucket(v.ppu * size / std::max(spr->def.width, 1e-4f));
        out.Quad(item, s, uv, c);
    }
}

}  // namespace

void DrawList::Quad(DrawItem item, const Vec2 p[4], const Vec2 uv[4], const Color& c) {
    item.firstIndex = static_cast<uint32_t>(indices.size());
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, c});
    // Two triangles share the diagonal from corner 0 to corner 2. Indices count from the start of
    // the whole list: a quad added after 4 vertices gets 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    item.indexCount = 6;
    items.push_back(item);
}

void SetUiDrawHook(UiDrawHook hook) { g_uiHook = hook; }

void BuildDrawList(World& world, const Camera* camera, DrawList& out) {
    out.Clear();
    // Without a camera the world is skipped and clearColor keeps its earlier value, but the UI is
    // still drawn.
    if (camera) {
        out.clearColor = camera->background;
        View v;
        Vec3 cp = camera->object() ? camera->object()->position() : Vec3{};
        v.camPos = cp.xy();
        v.ppu = camera->PixelsPerUnit();
        v.halfW = Screen::width() * 0.5f;
        v.halfH = Screen::height() * 0.5f;
        auto& pending = Scratch();
        pending.clear();
        uint32_t seq = 0;
        for (auto& r : world.roots()) Collect(r.get(), pending, seq, false);
        std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
            if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
            // Ties fall back to tree order, so a parent draws behind its children.
            return a.seq < b.seq;
        });
        for (const Pending& p : pending) {
            Affine2 m = p.obj->WorldMatrix();
            // A renderer may add no item, one, or one per particle, so the ambient mark goes on
            // the whole range added since here.
            const size_t first = out.items.size();
            if (auto* sr = dynamic_cast<const SpriteRenderer*>(p.r)) EmitSprite(out, v, *sr, m);
            else if (auto* lr = dynamic_cast<const LineRenderer*>(p.r)) EmitLine(out, v, *lr, m);
            else if (auto* tm = dynamic_cast<const TextMesh*>(p.r)) EmitText(out, v, *tm, m);
            else if (auto* ps = dynamic_cast<const ParticleSystem*>(p.r)) EmitParticles(out, v, *ps);
            if (p.ambient)
                for (size_t i = first; i < out.items.size(); ++i) out.items[i].ambient = true;
        }
    }
    if (g_uiHook) g_uiHook(world, out);
}

// ---- sorting layers ---------------------------------------------------------------------------

namespace SortingLayers {
namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> v{"Default"};
    return v;
}
}  // namespace
// Replaces the table, so ids handed out earlier may now stand for other names. Define the layers
// before taking ids.
void Define(const std::vector<std::string>& backToFront) { Names() = backToFront; }
int Id(const std::string& name) {
    auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    // An unknown name gets the next free id, which is higher than those already there.
    n.push_back(name);
    return static_cast<int>(n.size() - 1);
}
const std::string& Name(int id) {
    // An id out of range gives a reference to this empty string. References into the table itself
    // can dangle once Id adds a name.
    static const std::string none;
    auto& n = Names();
    return id >= 0 && id < static_cast<int>(n.size()) ? n[id] : none;
}
}  // namespace SortingLayers

}  // namespace eng
