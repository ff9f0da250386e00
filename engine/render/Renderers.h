#pragma once
// What can be drawn: sprites, polylines, world texts, and the shared sorting data. Game code sets
// these properties; only the backend draws.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Resources.h"

namespace eng {

// Drawing layers, back to front. Unknown names are added at the front.
namespace SortingLayers {
int Id(const std::string& name);
const std::string& Name(int id);
void Define(const std::vector<std::string>& backToFront);
}  // namespace SortingLayers

class Renderer : public Component {
public:
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    void SetSortingLayer(const std::string& name) { sortingLayer = SortingLayers::Id(name); }
    // Part of the picture left visible, revealed from the bottom (1 = all).
    float fill = 1.f;
    // Pictures whose parent chain sets screenSpace draw in UI pixels instead of world units.
    bool screenSpace = false;
    // Decorative motion (a glow breathing, sparks): a window whose only changes are these may show
    // them at a lower frame rate. The game itself still runs every frame.
    bool ambient = false;
    float Opacity() const { return color.a; }
    void SetOpacity(float a) { color.a = a; }
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const std::string& spritePath) { SetSprite(spritePath); }
    void SetSprite(const std::string& path) { sprite = path.empty() ? nullptr : Resources::GetSprite(path); }
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    // Draw size in world units; zero means the sprite's own size.
    Vec2 size;
    Vec2 Size() const {
        if (size.x > 0 && size.y > 0) return size;
        return sprite ? Vec2{sprite->def.width, sprite->def.height} : Vec2{};
    }
};

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float width = 0.2f;
    Color endColor = Color::White();
    bool gradient = false;            // colour runs from color to endColor when set
    const Sprite* texture = nullptr;  // tiled along the line
    float textureTileLength = 1.f;    // world units per texture repeat
    Vec2 textureOffset;               // x scrolls along the line, in repeats
    bool loop = false;
    void SetPositions(std::vector<Vec3> pts) { points = std::move(pts); }
    void SetTexture(const std::string& path) { texture = Resources::GetSprite(path); }
};

enum class TextAnchor { Left, Center, Right };

class TextMesh : public Renderer {
public:
    std::string text;
    float fontSize = 0.8f;  // height of a line in world units
    bool bold = true;
    TextAnchor anchor = TextAnchor::Center;
    float wrapWidth = 0;  // world units; 0 = no wrap
    int outlinePx = 0;
    Color outlineColor = Color::Black();
    int language = -1;  // picks fonts; -1 = by script
};

}  // namespace eng
