#pragma once
// The UI toolkit: anchored rectangles laid out against a portrait 1080x1920 reference and scaled to
// the window, images with a fill amount, texts, and buttons that can be made unavailable.
// Canvas space has its origin at the bottom left, y up, in reference units.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Resources.h"

namespace eng {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y = bottom left
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // Rect of this element in its parent's space, before its own rotation and scale.
    UiRect ComputeRect(const UiRect& parent) const;
};

class UiCanvas : public Component {
public:
    // Expand: the whole reference area stays on screen and the longer side gains room (a tall
    // phone gets height, a tablet width). Match: blends the width and height scales by
    // matchWidthOrHeight (0 width, 1 height) and may cut the reference area.
    enum class ScreenMatch { Expand, Match };
    Vec2 referenceResolution{1080, 1920};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    // Blocks all input of this screen when set (buttons ignore touches).
    bool inputBlocked = false;
    float ScaleFactor() const;  // screen pixels per reference unit
    Vec2 CanvasSize() const;    // reference units covering the screen
    Vec2 ScreenToCanvas(Vec2 screen) const;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class UiImage : public Component {
public:
    UiImage() = default;
    explicit UiImage(const std::string& spritePath) { SetSprite(spritePath); }
    void SetSprite(const std::string& path) { sprite = path.empty() ? nullptr : Resources::GetSprite(path); }
    const Sprite* sprite = nullptr;  // none = a plain rectangle of the colour
    Color color = Color::White();
    float fillAmount = 1.f;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillFromEnd = false;  // horizontal from the right / vertical from the top / radial anticlockwise
    bool preserveAspect = false;
    bool raycastTarget = true;
};

enum class UiAlign { Left, Center, Right };

class UiText : public Component {
public:
    UiText() = default;
    explicit UiText(std::string t) : text(std::move(t)) {}
    std::string text;
    float fontSize = 48;  // reference units
    Color color = Color::White();
    UiAlign align = UiAlign::Center;
    bool bold = true;
    bool wrap = true;
    int outline = 0;  // reference units
    Color outlineColor = Color::Hex(0x202040);
    int language = -1;
};

class UiButton : public Behaviour {
public:
    std::function<void()> onClick;
    bool interactable = true;
    bool pressed() const { return m_pressed; }
    // Called by the UI system.
    void PointerDown() { m_pressed = true; }
    void PointerUp(bool inside);

private:
    bool m_pressed = false;
};

namespace Ui {
// Screen-space point of a touch to canvas units of the canvas that holds the object.
// Installs the UI's input pass and its drawing hook; call once at start-up (idempotent).
void Install();
// The touch in progress will click nothing when it lifts (a scroll view took it for a drag).
void CancelPointerPress();
// The rectangle of an element in canvas units, and its canvas.
UiRect WorldRectOf(const Object* obj);
// A screen point in reference units of the canvas the element lives on.
UiCanvas* CanvasOf(const Object* obj);
// A child with a rectangle anchored at one point of its parent, of `size` at `pos` from it.
Object* RectChild(Object* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos);
// A child whose rectangle fills its parent's.
Object* FillChild(Object* parent, const std::string& name);
}  // namespace Ui

}  // namespace eng
