/*
 * Drives the world one frame at a time, either from a window's events and clock or in fixed steps
 * without a window. Both ways age the input, feed the new input, step the world, give the overlay
 * its frame, draw if wanted and end the world's frame, in that order. Init must succeed first.
 * Drawing builds a list from the world and hands it to the SdlRenderer; the window presents only
 * when something was drawn, apart from its first frame.
 */
#include "engine/sdl/Runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Overlay.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Ui.h"

namespace eng {

Runner::Runner() = default;
Runner::~Runner() { Shutdown(); }

// On failure, whatever was already created stays in the members until Shutdown, which the
// destructor also calls, frees it. The error pointer may be null.
bool Runner::Init(const RunnerConfig& config, std::string* error) {
    m_config = config;
    Ui::Install();
    // A headless run touches no SDL state (the level tools run several at once on threads).
    if (config.headless) {
        Screen::SetSize(config.width, config.height);
        if (!config.draw) return true;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!m_surface) {
            if (error) *error = SDL_GetError();
            return false;
        }
        // This renderer draws straight into m_surface, so the surface has to outlive it; SavePng
        // takes the picture from there.
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_renderer) {
            if (error) *error = SDL_GetError();
            return false;
        }
        m_sdlRenderer = std::make_unique<SdlRenderer>(m_renderer);
        return true;
    }
    // Only what the game uses: joystick and haptic start-up costs hundreds of milliseconds.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With both hints off, SDL makes no mouse events from touches and no touches from the mouse,
    // so one press is not fed twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (config.audio ? SDL_INIT_AUDIO : 0);
    if (SDL_Init(flags) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    m_sdlInit = true;
    m_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        if (error) *error = SDL_GetError();
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // On a high-density display the output has more pixels than the window has points: 540 by 960
    // points at scale 2 give 1080 by 1920.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Screen::SetSize(w, h);
    m_sdlRenderer = std::make_unique<SdlRenderer>(m_renderer);
    // The refresh time is the wait for frames with nothing to present: 60 Hz gives 1000 / 60 = 16
    // ms, 144 Hz gives 6, and an unknown rate keeps the default 16.
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(m_window, &mode) == 0 && mode.refresh_rate > 0)
        m_refreshMs = std::max(1, 1000 / mode.refresh_rate);
    if (config.audio) {
        if (auto audio = CreateSdlAudio()) SetAudioBackend(std::move(audio));
    }
    return true;
}

// Releases in reverse order of creation, as the SdlRenderer was built on the SDL renderer, and
// that on the surface or window. The cleared pointers and flag let the destructor call this again
// after an explicit Shutdown.
void Runner::Shutdown() {
    m_sdlRenderer.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_sdlInit) {
        SetAudioBackend(nullptr);
        SDL_Quit();
        m_sdlInit = false;
    }
}

bool Runner::DrawFrame() {
    if (!m_sdlRenderer) return false;
    BuildDrawList(World::Get(), Camera::main(), m_list);
    Overlay* overlay = CurrentOverlay();
    // A changed overlay is drawn over a fresh copy of the game's picture.
    if (overlay && overlay->Changed()) m_sdlRenderer->Invalidate();
    const bool drawn = m_sdlRenderer->Draw(m_list);
    if (overlay && drawn) overlay->Draw(m_renderer);
    if ((World::Get().frameCount() % 120) == 0) m_sdlRenderer->Trim();
    return drawn;
}

bool Runner::DrawWindowFrame(double now) {
    if (!m_sdlRenderer) return false;
    BuildDrawList(World::Get(), Camera::main(), m_list);
    Overlay* overlay = CurrentOverlay();
    if (overlay && overlay->Changed()) m_sdlRenderer->Invalidate();
    const SdlRenderer::Change change = m_sdlRenderer->Stage(m_list);
    // A finger held still sends no events, so the touch count is asked as well.
    const bool quiet = !m_inputThisFrame && Input::touchCount() == 0;
    // A frame left out returns before DrawStaged and Presented, so the throttle still counts from
    // the last picture shown. With the default period, a frame 17 ms after that picture waits
    // (0.017 is under 0.0253) and one 33 ms after it is shown.
    if (change == SdlRenderer::Change::Ambient && quiet && !m_throttle.ShouldPresent(now, true)) return false;
    const bool drawn = m_sdlRenderer->DrawStaged();
    if (overlay && drawn) overlay->Draw(m_renderer);
    if ((World::Get().frameCount() % 120) == 0) m_sdlRenderer->Trim();
    if (drawn) m_throttle.Presented(now);
    return drawn;
}

// Keys without a mapping come back as Key::Letter with letter 0. SDL's keycodes for a to z and 0
// to 9 are their ASCII codes, so the cast gives the character itself.
static Key MapKey(SDL_Keycode k, char& letter) {
    letter = 0;
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default:
            if (k >= SDLK_F1 && k <= SDLK_F12) return Input::FunctionKey(static_cast<int>(k - SDLK_F1) + 1);
            if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) letter = static_cast<char>(k);
            return Key::Letter;
    }
}

void Runner::PollEvents() {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
    Screen::SetSize(ow, oh);
    // Mouse events come in window points and are fed on in output pixels: 1080 pixels over 540
    // points give 2, so a click at x 100 becomes 200. The max avoids a division by zero.
    float sx = static_cast<float>(ow) / std::max(ww, 1), sy = static_cast<float>(oh) / std::max(wh, 1);
    SDL_Event e;
    m_inputThisFrame = false;
    while (SDL_PollEvent(&e)) {
        // Input is noted before the overlay may take the event, so input used by the overlay also
        // lifts the throttle for this frame.
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_TEXTINPUT: m_inputThisFrame = true; break;
            default: break;
        }
        // A taken event skips the whole switch below, quit and window events included.
        if (Overlay* overlay = CurrentOverlay(); overlay && overlay->OnEvent(e, {sx, sy})) continue;
        switch (e.type) {
            case SDL_QUIT: m_quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL_TOUCH_MOUSEID marks a mouse event made from a touch, which the finger cases
                // already handle.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.button.button != SDL_BUTTON_LEFT) break;
                Vec2 p{e.button.x * sx, e.button.y * sy};
                e.type == SDL_MOUSEBUTTONDOWN ? Input::TouchDown(0, p) : Input::TouchUp(0, p);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (e.motion.state & SDL_BUTTON_LMASK) Input::TouchMove(0, {e.motion.x * sx, e.motion.y * sy});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 across the window, so they are scaled by the
                // output size: 0.5 of 1080 is 540.
                Vec2 p{e.tfinger.x * ow, e.tfinger.y * oh};
                // Touch 0 belongs to the mouse and the queued tap, so finger 0 becomes touch 1.
                int id = static_cast<int>(e.tfinger.fingerId) + 1;
                if (e.type == SDL_FINGERDOWN) Input::TouchDown(id, p);
                else if (e.type == SDL_FINGERUP) Input::TouchUp(id, p);
                else Input::TouchMove(id, p);
                break;
            }
            case SDL_KEYDOWN: {
                char letter;
                Key k = MapKey(e.key.keysym.sym, letter);
                Input::KeyDown(k, letter);
                break;
            }
            case SDL_KEYUP: {
                char letter;
                Key k = MapKey(e.key.keysym.sym, letter);
                Input::KeyUp(k, letter);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: m_sdlRenderer->Invalidate(); break;
            case SDL_WINDOWEVENT:
                // The window's pixels may be gone: the next frame is drawn whole.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    m_sdlRenderer->Invalidate();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) World::Get().SendApplicationPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) World::Get().SendApplicationPause(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND: World::Get().SendApplicationPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: World::Get().SendApplicationPause(false); break;
            default: break;
        }
    }
}

long Runner::RunWindow(const std::function<void()>& perFrame) {
    m_perFrame = perFrame;
    m_frames = 0;
    m_last = SDL_GetPerformanceCounter();
    m_nextFrame = m_last;
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame per animation frame. This call does not return; what
    // the caller holds on its stack stays alive while the page runs.
    emscripten_set_main_loop_arg([](void* self) { static_cast<Runner*>(self)->WindowFrame(); }, this, 0, 1);
#else
    while (!m_quit && !World::Get().quitRequested) WindowFrame();
#endif
    return m_frames;
}

void Runner::WindowFrame() {
#ifdef __EMSCRIPTEN__
    if (m_quit || World::Get().quitRequested) {
        emscripten_cancel_main_loop();
        return;
    }
#endif
    Input::BeginFrame();
    PollEvents();
    // A queued tap sends no SDL event, so it is marked as input here: after PollEvents, which
    // clears the flag, and before FeedQueuedTap, which may set the phase back to 0.
    if (m_pendingTapPhase != 0) m_inputThisFrame = true;
    FeedQueuedTap();
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - m_last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    m_last = now;
    dt = std::clamp(dt, 0.f, 0.1f);  // a stall never skips a whole sequence
    World& w = World::Get();
    w.Step(dt);
    if (Overlay* overlay = CurrentOverlay()) overlay->Frame(dt);
    if (m_perFrame) m_perFrame();
    const double seconds =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The first frame is presented even if nothing was drawn, so onFirstPresent gets its call.
    // With a cap set, a frame left out does not wait here, since the wait at the end paces it.
    if (DrawWindowFrame(seconds) || !m_presented) {
        SDL_RenderPresent(m_renderer);
    } else if (m_config.fpsCap <= 0) {
#ifndef __EMSCRIPTEN__
        // Nothing to present, so vsync does not pace this frame: wait about one refresh.
        SDL_Delay(m_refreshMs);
#endif
    }
    if (!m_presented) {
        m_presented = true;
        if (onFirstPresent) onFirstPresent();
    }
    w.EndFrame();
    ++m_frames;
#ifndef __EMSCRIPTEN__
    if (m_config.fpsCap > 0) {
        // Where vsync does not hold the loop back (a virtual display), a cap keeps it from spinning.
        const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(m_config.fpsCap);
        // The deadline moves by whole periods, so milliseconds rounded off in one wait do not add
        // up. At 1,000,000 ticks a second a cap of 50 gives a period of 20,000; being 5,000 ticks
        // early waits 5 ms. A late frame restarts the deadline from now, so no burst of catching
        // up follows.
        m_nextFrame += period;
        const Uint64 at = SDL_GetPerformanceCounter();
        if (m_nextFrame > at) SDL_Delay(static_cast<Uint32>((m_nextFrame - at) * 1000 / SDL_GetPerformanceFrequency()));
        else m_nextFrame = at;
    }
#endif
}

// There is one slot: a tap queued before the last one was lifted replaces it, so leave two frames
// between taps.
void Runner::QueueTap(Vec2 screen) {
    m_pendingTap = screen;
    m_pendingTapPhase = 1;
}

// Phase 1 presses, phase 2 lifts on the next frame and 0 is idle, so the world steps once with the
// touch down.
void Runner::FeedQueuedTap() {
    if (m_pendingTapPhase == 1) {
        Input::TouchDown(0, m_pendingTap);
        m_pendingTapPhase = 2;
    } else if (m_pendingTapPhase == 2) {
        Input::TouchUp(0, m_pendingTap);
        m_pendingTapPhase = 0;
    }
}

void Runner::Step() {
    Input::BeginFrame();
    FeedQueuedTap();
    if (onInput) onInput();
    World& w = World::Get();
    w.Step(m_config.fixedDt);
    if (Overlay* overlay = CurrentOverlay()) overlay->Frame(m_config.fixedDt);
    if (m_config.draw && m_config.drawEachFrame) DrawFrame();
    w.EndFrame();
}

void Runner::StepSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest step: 0.5 s at 1/60 gives 30 even if the float quotient
    // lands just under 30.
    int frames = static_cast<int>(seconds / m_config.fixedDt + 0.5f);
    for (int i = 0; i < frames; ++i) Step();
}

bool Runner::SavePng(const std::string& path) {
    if (!m_renderer) return false;
    if (m_surface) {
        // Presenting makes SDL carry out the drawing it has queued, so the surface holds the
        // finished picture before it is saved.
        SDL_RenderPresent(m_renderer);
        return IMG_SavePNG(m_surface, path.c_str()) == 0;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
