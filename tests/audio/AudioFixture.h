#pragma once
// A world with a sound player on the silent backend, stepped with fixed frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"

namespace audiotest {

constexpr float kFrame = 1.f / 60.f;

class AudioWorld : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        eng::SetAudioBackend(nullptr);
        eng::World::Reset();
        eng::Random::Global().Seed(20240615);
        eng::ClearSilentAudioLog();
    }
    void TearDown() override { eng::World::Reset(); }

    // A progress store holding the given switches, as the menus find it.
    static void StoreSwitches(int sfx, int music) {
        game::GameProgress* progress = game::GameProgress::CreateForTests(eng::KeyValueStore::OpenMemory());
        ASSERT_NE(progress, nullptr);
        progress->SetSfxStatus(sfx);
        progress->SetMusicStatus(music);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::World::Get().Frame(kFrame);
    }
    // Steps whole frames until at least the given seconds have passed.
    static void Advance(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.999f)); }
    static double Now() { return eng::World::Get().time(); }

    static std::vector<std::string> TakeLog() {
        std::vector<std::string> log = eng::SilentAudioLog();
        eng::ClearSilentAudioLog();
        return log;
    }
    static int CountWithPrefix(const std::vector<std::string>& log, const std::string& prefix) {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
};

}  // namespace audiotest
