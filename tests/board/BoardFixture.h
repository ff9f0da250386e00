#pragma once
// Runs the real board headless on small level texts written to a temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "scenes/Boot.h"
#include "scenes/GameHooks.h"
#include "scenes/Simulation.h"

namespace boardtest {

// Each test writes into a folder of its own: tests run side by side in separate processes.
inline std::string WriteLevel(const std::string& name, const std::string& text) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "any";
    auto dir = std::filesystem::temp_directory_path() / ("voltina-board-tests-" + std::to_string(::getpid())) / test;
    std::filesystem::create_directories(dir);
    auto path = dir / (name + ".txt");
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

class BoardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        eng::SetLogThreshold(eng::LogLevel::Warning);
        eng::Resources::SetAssetsFolder(std::string(VOLTINA_SOURCE_DIR) + "/assets");
        game::Boot();
    }
    // Opens a level; `name` decides the level number the board believes it plays ("1_1", "16_1"...).
    std::unique_ptr<game::SimulationSession> Open(const std::string& name, const std::string& text, int objective = -1,
                                                  int location = -1) {
        game::SimulationOptions o;
        o.level = WriteLevel(name, text);
        o.objective = objective;
        o.location = location;
        auto s = std::make_unique<game::SimulationSession>(o);
        EXPECT_TRUE(s->ok()) << s->error();
        return s;
    }
};

inline rules::Cell Cell(int r, int c) { return {r, c}; }

}  // namespace boardtest
