/*
 * Flattens each canvas's object tree into a list of rectangles and transforms, then uses that list
 * both to find what a touch hits and to emit draw items, so picture and hit test agree. Install
 * registers the two entry points, InputPass and DrawHook. Canvases are drawn in list order and
 * hit-tested in reverse, which makes the last element drawn the first to be touched. Canvas y
 * grows upward while screen y grows downward, so conversions between them flip it. A press is
 * remembered in g_pressedButton until its release or cancellation.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace eng {

// The anchors span a box in fractions of the parent, sizeDelta is added to its size, and the pivot
// names both the point in that box and the point of the rectangle placed on it. In a parent 1000
// wide at x = 0, anchors 0 and 1, sizeDelta -40 and pivot 0.5 give width 960 at x = 20.
UiRect RectTransform::ComputeRect(const UiRect& p) const {
    float ax0 = p.x + p.w * anchorMin.x, ax1 = p.x + p.w * anchorMax.x;
    float ay0 = p.y + p.h * anchorMin.y, ay1 = p.y + p.h * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    float px = Lerp(ax0, ax1, pivot.x) + anchoredPosition.x;
    float py = Lerp(ay0, ay1, pivot.y) + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

float UiCanvas::ScaleFactor() const {
    float sw = Screen::width() / referenceResolution.x, sh = Screen::height() / referenceResolution.y;
    // The smaller ratio keeps the whole reference area visible: 1080x1920 on a 1080x2400 screen
    // gives min(1, 1.25) = 1, and the canvas grows to 1080x2400.
    if (screenMatch == ScreenMatch::Expand) return std::min(sw, sh);
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at a
    // match of 0.5 give 1, where a plain average would give 1.25.
    return std::exp(Lerp(std::log(sw), std::log(sh), matchWidthOrHeight));
}

Vec2 UiCanvas::CanvasSize() const {
    float s = ScaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

Vec2 UiCanvas::ScreenToCanvas(Vec2 screen) const {
    float s = ScaleFactor();
    return {screen.x / s, (Screen::height() - screen.y) / s};
}

void UiButton::PointerUp(bool inside) {
    bool was = m_pressed;
    // Cleared before onClick, so the handler already sees the button released.
    m_pressed = false;
    if (was && inside && interactable && onClick) onClick();
}

namespace Ui {
namespace {

// One laid-out element. The object pointer is borrowed, so a node is good only until the tree
// changes.
struct Node {
    Object* obj;
    UiRect rect;  // unrotated rect in canvas units
    Affine2 m;    // canvas-space transform of this element
    int depth;
};

thread_local UiButton* g_pressedButton = nullptr;

std::vector<UiCanvas*> Canvases(World& w) {
    std::vector<UiCanvas*> out;
    for (auto& r : w.roots()) r->GetComponentsInChildren(out);
    std::erase_if(out, [](UiCanvas* c) { return !c->ActiveAndEnabled(); });
    // A stable sort keeps tree order among equal sortOrder values, so which canvas lies on top
    // does not change between frames.
    std::stable_sort(out.begin(), out.end(), [](UiCanvas* a, UiCanvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

// Appends the object and then its children, so parents come before what is drawn over them. An
// inactive or destroyed object takes its whole subtree out.
void Layout(Object* o, const UiRect& parentRect, const Affine2& parentM, int depth, std::vector<Node>& out) {
    if (!o->activeSelf() || o->destroyed()) return;
    auto* rt = o->GetComponent<RectTransform>();
    UiRect r = rt ? rt->ComputeRect(parentRect) : parentRect;
    Vec2 pivotPt =
        rt ? Vec2{r.x + r.w * rt->pivot.x, r.y + r.h * rt->pivot.y} : Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Without a RectTransform the object takes its parent's rectangle shifted by its own position;
    // the pivot moves along, and children inherit the shift.
    if (!rt)
        pivotPt = pivotPt + o->transform.position.xy(), r.x += o->transform.position.x, r.y += o->transform.position.y;
    float rz = o->transform.euler.z * kDeg2Rad;
    // Turns about the y and x axes are flattened into a cosine squeeze: 60 degrees about y halves
    // the width, and 180 degrees mirrors it.
    float sx = o->transform.scale.x * std::cos(o->transform.euler.y * kDeg2Rad);
    float sy = o->transform.scale.y * std::cos(o->transform.euler.x * kDeg2Rad);
    float c = std::cos(rz), s = std::sin(rz);
    Affine2 local{c * sx, s * sx, -s * sy, c * sy, 0, 0};
    Affine2 toPivot{1, 0, 0, 1, pivotPt.x, pivotPt.y}, fromPivot{1, 0, 0, 1, -pivotPt.x, -pivotPt.y};
    // Read from right to left: bring the pivot to the origin, scale and rotate, move it back, then
    // apply the ancestors. The rectangle itself stays unrotated.
    Affine2 m = parentM * toPivot * local * fromPivot;
    out.push_back({o, r, m, depth});
    for (auto& ch : o->children()) Layout(ch.get(), r, m, depth + 1, out);
}

// One list per thread, reused to save allocations. Each layout overwrites it, so nothing that lays
// out a canvas, such as WorldRectOf, may be called while walking it.
std::vector<Node>& Scratch() {
    thread_local std::vector<Node> v;
    return v;
}

void LayoutCanvas(UiCanvas* cv, std::vector<Node>& nodes) {
    nodes.clear();
    Vec2 size = cv->CanvasSize();
    UiRect root{0, 0, size.x, size.y};
    Layout(cv->object(), root, Affine2{}, 0, nodes);
}

// The point is taken back into the element's unrotated space, which turns a rotated hit test into
// a plain rectangle test.
bool NodeContains(const Node& n, Vec2 canvasPt) { return n.rect.Contains(n.m.Inverse().Apply(canvasPt)); }

struct Hit {
    Object* obj = nullptr;       // the topmost button or image under the point
    UiButton* button = nullptr;  // the button that point belongs to
};

Hit HitAt(const std::vector<UiCanvas*>& canvases, Vec2 screen) {
    auto& nodes = Scratch();
    Hit hit;
    // Topmost first: later canvases, later elements.
    for (auto it = canvases.rbegin(); it != canvases.rend() && !hit.obj; ++it) {
        UiCanvas* cv = *it;
        LayoutCanvas(cv, nodes);
        Vec2 p = cv->ScreenToCanvas(screen);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            auto* btn = n->obj->GetComponent<UiButton>();
            auto* img = n->obj->GetComponent<UiImage>();
            // An image with raycastTarget counts even when no button owns it, so it shields
            // whatever lies beneath.
            bool target = (btn && btn->enabled()) || (img && img->enabled() && img->raycastTarget);
            if (!target || !NodeContains(*n, p)) continue;
            hit.obj = n->obj;
            // obj is already set, which ends the outer loop too: canvases below do not get the
            // touch, and button stays null.
            if (cv->inputBlocked) break;  // swallowed
            // A touch on an image inside a button belongs to the button.
            for (Object* o = n->obj; o && !hit.button; o = o->parent()) {
                auto* b = o->GetComponent<UiButton>();
                if (b && b->ActiveAndEnabled()) hit.button = b;
                if (o == cv->object()) break;
            }
            break;
        }
    }
    return hit;
}

void InputPass(float) {
    World& w = World::Get();
    if (Input::touchCount() == 0) return;
    const Touch& t = Input::GetTouch(0);
    auto canvases = Canvases(w);
    const Hit hit = HitAt(canvases, t.position);
    // A press and its release within one frame are a click: the press arms what was under the
    // finger when it came down, the release below decides where it went up.
    if (t.beganThisFrame) {
        // A finger that moved since it came down needs a second hit test at the starting point.
        // The first result survives it because Hit holds object pointers, not nodes.
        UiButton* down = t.startPosition == t.position ? hit.button : HitAt(canvases, t.startPosition).button;
        g_pressedButton = (down && down->interactable) ? down : nullptr;
        if (g_pressedButton) g_pressedButton->PointerDown();
    }
    if (t.phase == TouchPhase::Ended) {
        UiButton* b = g_pressedButton;
        g_pressedButton = nullptr;
        if (b) {
            // Only a button still alive gets the release.
            std::vector<UiButton*> alive;
            for (auto& r : w.roots()) r->GetComponentsInChildren(alive);
            // The remembered pointer is only compared until it is found in the tree. A release
            // over anything else still reaches the button, but as outside, so it does not click.
            if (std::find(alive.begin(), alive.end(), b) != alive.end()) b->PointerUp(b == hit.button);
        }
    }
}

// Looks from the object upward and stops at the nearest button, so an outer one has no influence.
// `disabled` is only ever set to true; the caller must start it at false.
bool AncestorButtonState(Object* o, bool& disabled) {
    bool pressed = false;
    for (; o; o = o->parent()) {
        if (auto* b = o->GetComponent<UiButton>()) {
            if (!b->interactable) disabled = true;
            if (b->pressed()) pressed = true;
            break;
        }
    }
    return pressed;
}

void EmitImage(DrawList& out, const Node& n, const UiImage& img, float scale) {
    if (img.color.a <= 0.001f) return;
    bool disabled = false;
    bool pressed = AncestorButtonState(n.obj, disabled);
    Color c = img.color;
    if (pressed) c = Color{c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
    if (disabled) {
        float g = (c.r + c.g + c.b) / 3.f;
        // Grey is squeezed into 0.1..0.9: white becomes 0.9, and pure red averages 0.33 and
        // becomes about 0.37.
        c = Color{g * 0.8f + 0.1f, g * 0.8f + 0.1f, g * 0.8f + 0.1f, c.a * 0.8f};
    }
    UiRect r = n.rect;
    if (img.preserveAspect && img.sprite) {
        float aspect = img.sprite->def.width / std::max(img.sprite->def.height, 1e-4f);
        float w = r.w, h = r.h;
        // A square sprite in a 200x100 rectangle shrinks to 100x100 and is centred with 50 free on
        // either side.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    float sh = static_cast<float>(Screen::height());
    auto toScreen = [&](Vec2 cpt) {
        Vec2 q = n.m.Apply(cpt);
        return Vec2{q.x * scale, sh - q.y * scale};
    };
    DrawItem item;
    item.kind = img.sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Solid;
    item.sprite = img.sprite;
    if (img.sprite) {
        float ppu = std::max(r.w * scale * n.m.ScaleX() / img.sprite->def.width,
                             r.h * scale * n.m.ScaleY() / img.sprite->def.height);
        // Rounds the density up to the next quarter power of two, so 100 becomes 2^6.75, about
        // 107.6. An animated scale thus changes the value in steps rather than every frame. The
        // floor of 4 keeps the logarithm defined for an empty rectangle.
        item.pixelsPerUnit = std::pow(2.f, std::ceil(std::log2(std::max(ppu, 4.f)) * 4.f) / 4.f);
    }
    float f = std::clamp(img.fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    // A full circle falls through to the plain quad below.
    if (img.fillMethod == FillMethod::Radial360 && f < 1.f) {
        // A fan from the centre, clockwise from the top.
        item.firstIndex = static_cast<uint32_t>(out.indices.size());
        int base = static_cast<int>(out.vertices.size());
        Vec2 ctr{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        Vec2 sc = toScreen(ctr);
        out.vertices.push_back({sc.x, sc.y, 0.5f, 0.5f, c});
        int steps = std::max(2, static_cast<int>(48 * f));
        for (int i = 0; i <= steps; ++i) {
            // Canvas y points up, so pi/2 is the top and a negative sweep is clockwise: f = 0.25
            // ends at angle 0, the right edge. fillFromEnd sweeps the other way.
            float a = (img.fillFromEnd ? 1 : -1) * f * 2 * kPi * i / steps + kPi / 2;
            // project the ray onto the rect's border
            float dx = std::cos(a), dy = std::sin(a);
            // Distance along the ray to the nearer border of a unit square: at 45 degrees both are
            // 0.707, giving the corner u = v = 1. A ray almost parallel to a side gets a huge
            // value, so the other side decides.
            float tx = std::fabs(dx) > 1e-5f ? 0.5f / std::fabs(dx) : 1e9f,
                  ty = std::fabs(dy) > 1e-5f ? 0.5f / std::fabs(dy) : 1e9f;
            float tt = std::min(tx, ty);
            float u = 0.5f + dx * tt, v = 0.5f + dy * tt;
            Vec2 s = toScreen({r.x + u * r.w, r.y + v * r.h});
            out.vertices.push_back({s.x, s.y, u, 1 - v, c});
            // The centre is at base and step i at base + 1 + i, so each triangle joins the centre,
            // the previous step and this one.
            if (i > 0) out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
        }
        item.indexCount = static_cast<uint32_t>(out.indices.size()) - item.firstIndex;
        out.items.push_back(item);
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // u left->right, v bottom->top in canvas terms
    // The parentheses choose which edge to move: f = 0.3 sets u1 = 0.3, or u0 = 0.7 from the end.
    // Position and texture use the same cut, so the image is cropped, not squeezed.
    if (img.fillMethod == FillMethod::Horizontal) (img.fillFromEnd ? u0 : u1) = img.fillFromEnd ? 1 - f : f;
    if (img.fillMethod == FillMethod::Vertical) (img.fillFromEnd ? v0 : v1) = img.fillFromEnd ? 1 - f : f;
    Vec2 p[4] = {toScreen({r.x + u0 * r.w, r.y + v1 * r.h}), toScreen({r.x + u1 * r.w, r.y + v1 * r.h}),
                 toScreen({r.x + u1 * r.w, r.y + v0 * r.h}), toScreen({r.x + u0 * r.w, r.y + v0 * r.h})};
    Vec2 uv[4] = {{u0, 1 - v1}, {u1, 1 - v1}, {u1, 1 - v0}, {u0, 1 - v0}};
    out.Quad(item, p, uv, c);
}

void EmitText(DrawList& out, const Node& n, const UiText& txt, float scale) {
    if (txt.text.empty() || txt.color.a <= 0.001f) return;
    float sh = static_cast<float>(Screen::height());
    float ax = txt.align == UiAlign::Left    ? n.rect.x
               : txt.align == UiAlign::Right ? n.rect.x + n.rect.w
                                             : n.rect.x + n.rect.w * 0.5f;
    Vec2 q = n.m.Apply({ax, n.rect.y + n.rect.h * 0.5f});
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    float s = n.m.ScaleY();
    // Points into the component, so its string must stay alive and unchanged until the draw list
    // has been consumed.
    item.text.text = &txt.text;
    item.text.pixelSize = std::max(4.f, txt.fontSize * scale * s);
    item.text.bold = txt.bold;
    item.text.align = static_cast<int>(txt.align);
    // Uses the vertical scale like the font size, so line breaks stay put while the text is scaled
    // evenly.
    item.text.wrapWidthPx = txt.wrap ? static_cast<int>(n.rect.w * scale * s) : 0;
    item.text.outlinePx = static_cast<int>(std::round(txt.outline * scale * s));
    item.text.outlineColor = txt.outlineColor;
    item.text.language = txt.language;
    item.textAnchor = {q.x * scale, sh - q.y * scale};
    item.textAngle = std::atan2(n.m.b, n.m.a) * kRad2Deg;
    bool disabled = false;
    // The pressed result is ignored: text fades with a disabled button but does not darken under a
    // press.
    AncestorButtonState(n.obj, disabled);
    item.textColor = disabled ? txt.color.WithAlpha(txt.color.a * 0.6f) : txt.color;
    item.textPivot = static_cast<int>(txt.align);
    out.items.push_back(item);
}

void DrawHook(World& w, DrawList& out) {
    auto& nodes = Scratch();
    for (UiCanvas* cv : Canvases(w)) {
        LayoutCanvas(cv, nodes);
        float scale = cv->ScaleFactor();
        for (const Node& n : nodes) {
            // Image before text, so a label on the same object lies over its background.
            if (auto* img = n.obj->GetComponent<UiImage>(); img && img->enabled()) EmitImage(out, n, *img, scale);
            if (auto* txt = n.obj->GetComponent<UiText>(); txt && txt->enabled()) EmitText(out, n, *txt, scale);
        }
    }
}

}  // namespace

void Install() {
    thread_local bool done = false;
    // A repeated call on the same thread must not register the input pass again.
    if (done) return;
    done = true;
    World::AddGlobalSystem(InputPass);
    SetUiDrawHook(DrawHook);
}

void CancelPointerPress() {
    // Releasing as outside clears the pressed look without a click; with the pointer then null,
    // the later touch end finds nothing to release.
    if (g_pressedButton) g_pressedButton->PointerUp(false);
    g_pressedButton = nullptr;
}

UiCanvas* CanvasOf(const Object* obj) {
    for (const Object* o = obj; o; o = o->parent())
        if (auto* c = o->GetComponent<UiCanvas>()) return c;
    return nullptr;
}

// Lays out the whole canvas to find one object. The result is in canvas units and leaves out
// rotation and scale; it is empty when there is no canvas or the object is inactive.
UiRect WorldRectOf(const Object* obj) {
    UiCanvas* cv = CanvasOf(obj);
    if (!cv) return {};
    auto& nodes = Scratch();
    LayoutCanvas(cv, nodes);
    for (auto& n : nodes)
        if (n.obj == obj) return n.rect;
    return {};
}

Object* RectChild(Object* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
    Object* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors on one point the anchor box is empty, so sizeDelta is the full size and
    // pos the pivot's offset from that point.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return o;
}

Object* FillChild(Object* parent, const std::string& name) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

}  // namespace Ui
}  // namespace eng
