// The window's events as a phone's SDL sends them: fingers become touches at their screen pixel,
// going to the background and coming back reach every behaviour, and the back key is the back key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/sdl/Runner.h"

namespace {

// What one behaviour saw: touches per frame, pause calls, back presses.
struct Seen : eng::Behaviour {
    std::vector<std::string> log;
    void Update() override {
        for (int i = 0; i < eng::Input::touchCount(); ++i) {
            const eng::Touch& t = eng::Input::GetTouch(i);
            const char* phase = t.phase == eng::TouchPhase::Began   ? "began"
                                : t.phase == eng::TouchPhase::Moved ? "moved"
                                : t.phase == eng::TouchPhase::Ended ? "ended"
                                                                    : "other";
            log.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(t.position.x)) + "," +
                          std::to_string(static_cast<int>(t.position.y)));
        }
        if (eng::Input::backPressed()) log.push_back("back");
    }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
};

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

TEST(WindowEventsTest, FingersBackgroundAndBackReachTheGame) {
    eng::World::Reset();
    eng::Runner runner;
    eng::RunnerConfig cfg;
    cfg.width = 200;
    cfg.height = 400;
    cfg.audio = false;
    std::string error;
    if (!runner.Init(cfg, &error)) GTEST_SKIP() << "no window here: " << error;
    Seen* seen = eng::World::Get().CreateObject("Seen")->AddComponent<Seen>();
    // One event of each kind a frame, so each frame's log line is that event's doing.
    const std::vector<SDL_Event> events = {Finger(SDL_FINGERDOWN, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 0.5f, 0.75f),
                                           Finger(SDL_FINGERUP, 0.5f, 0.75f),   Plain(SDL_APP_WILLENTERBACKGROUND),
                                           Plain(SDL_APP_DIDENTERFOREGROUND),   Key(SDL_KEYDOWN, SDLK_AC_BACK),
                                           Key(SDL_KEYUP, SDLK_AC_BACK)};
    size_t frame = 0;
    runner.RunWindow([&] {
        if (frame < events.size()) {
            SDL_Event e = events[frame];
            SDL_PushEvent(&e);
        } else if (frame > events.size()) {
            runner.Quit();
        }
        ++frame;
    });
    const std::vector<std::string> want = {"began 50,200", "moved 100,300", "ended 100,300", "pause", "resume", "back"};
    EXPECT_EQ(seen->log, want);
    runner.Shutdown();
    eng::World::Reset();
}

}  // namespace
