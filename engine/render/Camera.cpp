/*
 * Keeps the screen size and the list of live cameras, both per thread, and converts between screen
 * pixels and world units. The conversions use the camera's position and orthographicSize, not its
 * rotation or scale.
 */
#include "engine/render/Camera.h"
#include "engine/core/ThreadKept.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
thread_local int g_w = 540, g_h = 960;
std::vector<Camera*>& Cameras() {
    // Components still alive when the thread ends take themselves out of it as they go.
    thread_local ThreadKept<std::vector<Camera*>> v;
    return v.Get();
}
}  // namespace

namespace Screen {
int width() { return g_w; }
int height() { return g_h; }
void SetSize(int w, int h) {
    g_w = std::max(1, w);
    g_h = std::max(1, h);
}
}  // namespace Screen

Camera::Camera() { Cameras().push_back(this); }
Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
    // The list is in creation order, so the oldest active camera wins.
    for (Camera* c : Cameras())
        if (c->ActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::PixelsPerUnit() const { return Screen::height() / (2.f * orthographicSize); }

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    Vec3 c = object() ? object()->position() : Vec3{};
    float ppu = PixelsPerUnit();
    // Screen y runs down and world y up, hence the minus. At size 13.2, pixel row 0 lies 13.2
    // units above the camera.
    return {c.x + (s.x - Screen::width() * 0.5f) / ppu, c.y - (s.y - Screen::height() * 0.5f) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    Vec3 c = object() ? object()->position() : Vec3{};
    float ppu = PixelsPerUnit();
    return {(w.x - c.x) * ppu + Screen::width() * 0.5f, -(w.y - c.y) * ppu + Screen::height() * 0.5f};
}

}  // namespace eng
