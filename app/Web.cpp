// The browser page's hooks into the running game (the build for the browser only): the back
// gesture, the page going out of sight, and what the page's own test reads of the game.
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "board/Game.h"
#include "engine/core/World.h"
#include "scenes/Drive.h"
#include "scenes/GameHooks.h"
#include "screens/MenuIngame.h"

namespace {

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

}  // namespace

extern "C" {

// The browser's back gesture: the back key of a phone, pressed and let go.
EMSCRIPTEN_KEEPALIVE void voltina_back() {
    PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    PushKey(SDL_KEYUP, SDLK_AC_BACK);
}

// The page went out of sight (another tab, the phone's home screen) or came back. A hidden page
// gets no animation frames, so the game is told here and not through the event queue: progress
// is flushed before the browser may end the page, and the loop stands still until it is seen.
EMSCRIPTEN_KEEPALIVE void voltina_page_hidden(int hidden) {
    if (hidden) {
        eng::World::Get().SendApplicationPause(true);
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
        eng::World::Get().SendApplicationPause(false);
    }
}

// What is on screen, as `voltina drive` prints it, with the frame count, the game's clock and the
// board's state.
EMSCRIPTEN_KEEPALIVE const char* voltina_state() {
    static std::string json;
    const game::Game* g = game::Game::Instance;
    const eng::Object* ingame = eng::World::Get().Find(game::MenuIngame::OBJECT_NAME);
    const game::MenuIngame* menu = ingame ? ingame->GetComponent<game::MenuIngame>() : nullptr;
    json = "{\"frames\":" + std::to_string(eng::World::Get().frameCount()) +
           ",\"time\":" + std::to_string(eng::World::Get().time()) +
           ",\"board_ready\":" + (game::BoardReadyForTap() ? "true" : "false") +
           ",\"taps_accepted\":" + std::to_string(game::TapsAccepted()) +
           ",\"game_state\":" + std::to_string(g ? static_cast<int>(g->m_gameState) : -1) +
           ",\"paused\":" + (menu && menu->m_gamePaused ? "true" : "false") +
           ",\"won\":" + (g && g->m_gameState == game::Game::GameState::WON ? "true" : "false") +
           ",\"screen\":" + game::DriveStateJson() + "}";
    return json.c_str();
}

// Where battery INDEX is, in the canvas's pixels: "x,y", or "" when the board shows no such battery.
EMSCRIPTEN_KEEPALIVE const char* voltina_battery(int index) {
    static std::string text;
    eng::Vec2 p;
    text = game::BatteryScreenPosition(index, p) ? std::to_string(p.x) + "," + std::to_string(p.y) : "";
    return text.c_str();
}
}
#endif
