#pragma once
// Something drawn over the game's picture by its own means, on the same SDL renderer: a developer
// tool's panels. The runner hands it the window's events before the game sees them, lets it build
// its frame after the world's update, and has it draw after the game's picture. One per thread
// (a headless run on a worker thread has none unless it installs one).
#include "engine/core/Math.h"

union SDL_Event;
struct SDL_Renderer;

namespace eng {

class Overlay {
public:
    virtual ~Overlay() = default;
    // A window event; true when the overlay took it and the game is not to see it. `pixelsPerPoint`
    // turns the event's window points into the renderer's pixels.
    virtual bool OnEvent(const SDL_Event& event, Vec2 pixelsPerPoint) { return false; }
    // Once a frame, after the world's update, drawn or not.
    virtual void Frame(float dt) {}
    // True when what Draw would draw differs from what it drew last (the game's picture, left as it
    // was otherwise, is then drawn again under it).
    virtual bool Changed() const { return false; }
    // Draws over the picture just drawn.
    virtual void Draw(SDL_Renderer* renderer) {}
};

// The overlay of this thread's runner, or null. The caller keeps it alive while it is set.
void SetOverlay(Overlay* overlay);
Overlay* CurrentOverlay();

}  // namespace eng
