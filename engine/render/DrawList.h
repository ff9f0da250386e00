#pragma once
// The frame's drawing, as plain data: textured triangles in screen pixels, in back-to-front order.
// Built from the world's renderers and the UI each frame; the backend only turns it into pixels.
// Buffers keep their capacity between frames, so a steady frame allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Resources.h"

namespace eng {

class World;
class Camera;

struct DrawVertex {
    float x, y;  // screen pixels, origin top left
    float u, v;
    Color color;
};

struct TextRequest {
    const std::string* text = nullptr;  // valid until the frame is drawn
    float pixelSize = 24;
    bool bold = true;
    int align = 1;  // 0 left, 1 centre, 2 right
    int wrapWidthPx = 0;
    int outlinePx = 0;
    Color outlineColor = Color::Black();
    int language = -1;
};

struct DrawItem {
    enum class Kind : uint8_t { Solid, Sprite, Text } kind = Kind::Solid;
    const Sprite* sprite = nullptr;
    float pixelsPerUnit = 0;  // raster density the sprite is wanted at
    TextRequest text;         // for Kind::Text; the quad spans the rasterised text image
    Vec2 textAnchor;          // for Kind::Text: screen point of the anchor
    float textAngle = 0;      // degrees, screen space (counter-clockwise)
    float textScale = 1;
    Color textColor = Color::White();
    int textPivot = 1;     // 0 left, 1 centre, 2 right (vertical is always centre)
    bool wrap = false;     // texture repeats (lines)
    bool ambient = false;  // from Renderer::ambient
    uint32_t firstIndex = 0, indexCount = 0;
};

struct DrawList {
    Color clearColor = Color::Hex(0x1d2540);
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawItem> items;
    void Clear() {
        vertices.clear();
        indices.clear();
        items.clear();
    }
    // Appends a quad (p0..p3 clockwise from top left) with the given texture corners.
    void Quad(DrawItem item, const Vec2 p[4], const Vec2 uv[4], const Color& c);
};

// Collects every visible world renderer seen by the camera, then every UI canvas.
void BuildDrawList(World& world, const Camera* camera, DrawList& out);

// Lets the UI room add its canvases after the world (set once by the UI room).
using UiDrawHook = void (*)(World&, DrawList&);
void SetUiDrawHook(UiDrawHook hook);

}  // namespace eng
