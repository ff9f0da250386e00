#pragma once
// Runs the world: in a desktop window (vsync, real frame time) or headless (fixed frame time,
// optional offscreen drawing to a PNG). Both drive the same world and the same game code.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class SdlRenderer;

// The window's pace for ambient motion: a frame whose only changes since the picture shown are
// ambient items (a glow breathing, sparks) is shown at most once a `period`; any other change
// (a touch, a key, the board or the UI moving, a text) is shown in its own frame at once.
class PresentThrottle {
public:
    explicit PresentThrottle(double period = 1.0 / 30) : m_period(period) {}
    // now in seconds; onlyAmbient: nothing but ambient items changed and there was no input.
    bool ShouldPresent(double now, bool onlyAmbient) const {
        // Half a 60 Hz refresh of slack, so a due frame is not put off by a late vsync.
        return !onlyAmbient || !m_shown || now - m_lastPresent >= m_period - 0.008;
    }
    void Presented(double now) {
        m_lastPresent = now;
        m_shown = true;
    }

private:
    double m_period;
    double m_lastPresent = 0;
    bool m_shown = false;
};

struct RunnerConfig {
    std::string title = "Game";
    int width = 540;  // window size in screen points, or the offscreen picture size
    int height = 960;
    bool headless = false;
    bool draw = true;           // headless: keep an offscreen picture to draw into
    bool drawEachFrame = true;  // headless: draw it on every step (else only on DrawNow)
    bool audio = true;          // desktop: open the sound device
    int fpsCap = 0;             // desktop: at most this many frames a second (0: as vsync allows)
    float fixedDt = 1.f / 60.f;
};

class Runner {
public:
    Runner();
    ~Runner();
    bool Init(const RunnerConfig& config, std::string* error);
    void Shutdown();

    // Desktop: runs until the window closes or Quit(). Returns the frames run. In the browser the
    // page's animation frames run the loop and this call does not return.
    long RunWindow(const std::function<void()>& perFrame = {});
    void Quit() { m_quit = true; }

    // Headless: one fixed step (input as queued, update, draw if enabled, end of frame).
    void Step();
    void StepSeconds(float seconds);
    // A touch pressed and lifted at a screen point, as two frames of input (headless or in the window).
    void QueueTap(Vec2 screen);
    bool SavePng(const std::string& path);
    void DrawNow() { DrawFrame(); }
    void SetDrawEachFrame(bool on) { m_config.drawEachFrame = on; }

    float fixedDt() const { return m_config.fixedDt; }
    const RunnerConfig& config() const { return m_config; }
    SdlRenderer* renderer() { return m_sdlRenderer.get(); }
    // Called after the first frame is presented (start-up measurement).
    std::function<void()> onFirstPresent;
    // Headless: called in every Step after the frame's input is aged and the queued tap fed, so
    // a driver can feed touches and keys of its own (a drag, a key).
    std::function<void()> onInput;

private:
    bool DrawFrame();  // false: the picture shown is already this frame's
    // The window's frame: drawn and true, or left out (false) when it holds only ambient motion
    // and the last picture is recent enough, or when it is the picture shown.
    bool DrawWindowFrame(double now);
    void PollEvents();
    void FeedQueuedTap();
    void WindowFrame();  // one frame of RunWindow's loop
    RunnerConfig m_config;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    std::unique_ptr<SdlRenderer> m_sdlRenderer;
    DrawList m_list;
    bool m_quit = false;
    bool m_sdlInit = false;
    bool m_presented = false;
    bool m_inputThisFrame = false;  // the window had a touch, click or key event this frame
    PresentThrottle m_throttle;
    int m_refreshMs = 16;
    std::function<void()> m_perFrame;
    long m_frames = 0;
    unsigned long long m_last = 0, m_nextFrame = 0;  // performance-counter ticks
    int m_pendingTapPhase = 0;
    Vec2 m_pendingTap;
};

}  // namespace eng
