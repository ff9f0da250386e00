// The editor's panels on SDL: in a real window (the dummy video driver) the window's mouse and
// key events reach the panels first and typing into a name field never reaches the editor's keys;
// in a headless picture the panels are drawn with their letters.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "editor/EditorTool.h"
#include "editor/ImGuiOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "engine/services/Files.h"
#include "engine/store/KeyValueStore.h"
#include "progress/GameProgress.h"
#include "rules/LevelFile.h"
#include "scenes/Boot.h"

namespace {

namespace fs = std::filesystem;
using game::EditorTool;

void PushMouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(x);
        e.motion.y = static_cast<int>(y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
    }
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
}

TEST(EditorWindow, TheWindowsEventsReachThePanelsFirst) {
    eng::SetLogThreshold(eng::LogLevel::Error);
    game::Boot();
    eng::World::Reset();
    eng::Runner runner;
    eng::RunnerConfig cfg;
    cfg.audio = false;
    std::string error;
    ASSERT_TRUE(runner.Init(cfg, &error)) << error;
    eng::Object* o = eng::World::Get().CreateObject(game::GameProgress::OBJECT_NAME);
    o->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    eng::World::Get().DontDestroyOnLoad(o);
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("editor"));
    EditorTool* tool = EditorTool::_instance;
    ASSERT_NE(tool, nullptr);
    const fs::path dir = fs::temp_directory_path() / ("voltina-editor-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    tool->m_strDirLevels = dir.string();

    // A click on a control by its label: press in one frame, release in the next.
    std::string missing;
    auto click = [&](const std::string& label, bool down) {
        const game::ImGuiOverlay::Control* c = tool->overlay()->FindControl(label);
        if (!c) {
            missing += label + " ";
            return;
        }
        const float x = c->x + c->w / 2, y = c->y + c->h / 2;
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, x, y);
    };
    int beadRowBeforeTyping = -1;
    const std::map<int, std::function<void()>> script = {
        {3, [&] { click("New 6x6", true); }},
        {4, [&] { click("New 6x6", false); }},
        {8, [&] { click("Bead, blue end", true); }},
        {9, [&] { click("Bead, blue end", false); }},
        {12, [&] { click("Save Level", true); }},
        {13, [&] { click("Save Level", false); }},
        {18,
         [&] {
             beadRowBeforeTyping = tool->m_selectedGO ? tool->m_selectedGO->I("row") : -1;
             // 'w' would move the selected bead a row up, were it the editor's key.
             PushKey(SDLK_w, true);
             PushText("w");
             PushKey(SDLK_w, false);
             PushText("_1");
         }},
        {22, [&] { PushKey(SDLK_RETURN, true); }},
        {23, [&] { PushKey(SDLK_RETURN, false); }},
    };
    int frame = 0;
    runner.RunWindow([&] {
        if (auto it = script.find(frame); it != script.end()) it->second();
        if (++frame > 30) runner.Quit();
    });
    EXPECT_EQ(missing, "") << "controls not on the overlay";
    EXPECT_TRUE(tool->m_levelLoaded);
    ASSERT_NE(tool->m_selectedGO, nullptr);
    EXPECT_EQ(tool->m_selectedGO->I("row"), beadRowBeforeTyping) << "the typed 'w' moved the bead";
    EXPECT_EQ(tool->m_strLevelFile, "w_1");
    const rules::LevelResult saved =
        rules::ParseLevelText(eng::ReadFile((dir / "w_1.txt").string()).value_or(""), "w_1");
    EXPECT_TRUE(saved.ok()) << tool->m_lastMessage;
    EXPECT_EQ(saved.level.nodes.size(), 1u);
    eng::World::Reset();
    runner.Shutdown();
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The panels as drawn into a headless picture: a control's text is glyphs, not filled boxes (a
// frame built before the font's texture existed once drew every letter as a white block).
TEST(EditorPicture, ThePanelsAreDrawnWithTheirLetters) {
    eng::SetLogThreshold(eng::LogLevel::Error);
    game::Boot();
    eng::World::Reset();
    eng::Runner runner;
    eng::RunnerConfig cfg;
    cfg.headless = true;
    cfg.drawEachFrame = false;  // as `voltina screenshot`: only the last frame is drawn
    cfg.audio = false;
    std::string error;
    ASSERT_TRUE(runner.Init(cfg, &error)) << error;
    eng::Object* o = eng::World::Get().CreateObject(game::GameProgress::OBJECT_NAME);
    o->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    eng::World::Get().DontDestroyOnLoad(o);
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("editor"));
    for (int i = 0; i < 5; ++i) runner.Step();
    runner.DrawNow();
    const fs::path png = fs::temp_directory_path() / ("voltina-editor-picture-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(runner.SavePng(png.string()));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    fs::remove(png);
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    const game::ImGuiOverlay::Control* c = game::EditorTool::_instance->overlay()->FindControl("New 6x6");
    ASSERT_NE(c, nullptr);
    int white = 0, total = 0;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = static_cast<int>(c->y); y < static_cast<int>(c->y + c->h); ++y)
        for (int x = static_cast<int>(c->x); x < static_cast<int>(c->x + c->w); ++x) {
            const uint8_t* p = px + y * s->pitch + x * 4;
            ++total;
            if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++white;
        }
    // The button's face is blue; its letters cover a small part of it.
    const uint8_t* mid = px + static_cast<int>(c->y + 2) * s->pitch + static_cast<int>(c->x + 2) * 4;
    EXPECT_GT(mid[2], mid[0]) << "the button's face is not drawn";
    EXPECT_GT(white, 0) << "no letters";
    EXPECT_LT(white * 4, total) << white << " of " << total << " pixels white: the letters are blocks";
    SDL_FreeSurface(s);
    eng::World::Reset();
    runner.Shutdown();
}

}  // namespace
