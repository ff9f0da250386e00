#pragma once
// The orthographic camera and the screen it draws to.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

namespace Screen {
int width();
int height();
void SetSize(int w, int h);
}  // namespace Screen

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    static Camera* main();

    float orthographicSize = 13.2f;  // half the visible height, world units
    Color background = Color::Hex(0x1d2540);

    float PixelsPerUnit() const;
    // Screen pixels (origin top left, y down) to world units and back.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
};

}  // namespace eng
