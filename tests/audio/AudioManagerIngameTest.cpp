#include "audio/AudioManagerIngame.h"

#include <functional>
#include <set>

#include "audio/SoundClips.h"
#include "tests/audio/AudioFixture.h"

namespace {

using game::AudioManagerIngame;

class IngameAudioTest : public audiotest::AudioWorld {
protected:
    // The scene's player after its first frame (the switches applied), with an empty log.
    AudioManagerIngame* MakePlayer() {
        AudioManagerIngame* player = AudioManagerIngame::CreateInScene();
        Frames(1);
        eng::ClearSilentAudioLog();
        return player;
    }
    static int Voices(const std::vector<std::string>& log) { return CountWithPrefix(log, "play:Sounds/voice_"); }
};

// ---- charge voices ------------------------------------------------------------------------------

TEST_F(IngameAudioTest, ChargeVoicesAreRationedBetweenFourAndSixSeconds) {
    AudioManagerIngame* player = MakePlayer();
    EXPECT_EQ(AudioManagerIngame::Instance, player);

    // Both charges start a move in the same frame: one voice, of the first colour asking.
    player->PlayChargeVoice(1);
    player->PlayChargeVoice(2);
    std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("play:Sounds/voice_female_", 0), 0u) << log[0];

    // Asked on every frame for two minutes: the voices keep 4 to 6 s apart, and every one of the
    // three voices of each colour turns up.
    std::vector<double> times;
    std::set<std::string> heard;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frames(1);
        player->PlayChargeVoice(frame % 2 ? 2 : 1);
        for (const std::string& e : TakeLog()) {
            times.push_back(Now());
            heard.insert(e);
        }
    }
    ASSERT_GE(times.size(), 20u);
    EXPECT_GE(times.front(), 4.0 - 1e-4);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 4.0 - 1e-4) << "voice " << i;
        EXPECT_LE(times[i] - times[i - 1], 6.0 + audiotest::kFrame + 1e-4) << "voice " << i;
    }
    for (const char* clip : game::sounds::MALE_VOICES) EXPECT_TRUE(heard.count(std::string("play:") + clip)) << clip;
    for (const char* clip : game::sounds::FEMALE_VOICES) EXPECT_TRUE(heard.count(std::string("play:") + clip)) << clip;
}

TEST_F(IngameAudioTest, ChargeAndInsulatorVoicesShareATwoSecondLock) {
    AudioManagerIngame* player = MakePlayer();

    // A surprised insulator right after a charge voice is dropped; once the lock is released it
    // sounds, even though the next charge voice is still some seconds away.
    player->PlayChargeVoice(2);
    EXPECT_EQ(Voices(TakeLog()), 1);
    Advance(1.9f);
    player->PlayInsulatorSurprise();
    EXPECT_TRUE(TakeLog().empty());
    Advance(0.2f);
    EXPECT_FALSE(player->m_chargeVoicePlaying);
    player->PlayInsulatorSurprise();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/insulator_surprise"});

    // The reverse: the insulator's lock holds the charge voice back, which is free again after 2 s.
    Advance(4.f);  // the charge voice's own gap is over by now (at most 6 s after it started)
    player->PlayInsulatorSurprise();
    EXPECT_EQ(TakeLog().size(), 1u);
    player->PlayChargeVoice(1);
    player->PlayInsulatorAngry();
    EXPECT_TRUE(TakeLog().empty());
    Advance(2.05f);
    player->PlayChargeVoice(1);
    EXPECT_EQ(Voices(TakeLog()), 1);
}

TEST_F(IngameAudioTest, AngryInsulatorWaitsThreeSecondsAfterCreation) {
    AudioManagerIngame* player = MakePlayer();
    Advance(2.9f);
    player->PlayInsulatorAngry();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(player->m_insulatorVoicePlaying);  // a dropped voice takes no lock
    Advance(0.15f);
    player->PlayInsulatorAngry();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/insulator_angry"});
    EXPECT_TRUE(player->m_insulatorVoicePlaying);
}

TEST_F(IngameAudioTest, KillAndLaughIgnoreTheLocksAndTakeNone) {
    AudioManagerIngame* player = MakePlayer();
    player->PlayInsulatorKill();  // takes no lock...
    player->PlayChargeVoice(1);   // ...so a charge voice may follow at once
    std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "play:Sounds/insulator_kill");

    // While the charge voice holds the lock, kill and the delayed laugh still sound.
    player->PlayInsulatorKill();
    player->PlayInsulatorLaughDelayed(0.6f);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/insulator_kill"});
    Advance(0.5f);
    EXPECT_TRUE(TakeLog().empty());
    Advance(0.15f);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/insulator_laugh"});

    // The charge voice's lock ends 2 s after it started; the laugh left no lock of its own.
    Advance(1.5f);
    player->PlayInsulatorSurprise();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/insulator_surprise"});
}

// ---- cues and clips -----------------------------------------------------------------------------

TEST_F(IngameAudioTest, CuesPlayTheirClipsOnTheOneShotSource) {
    AudioManagerIngame* player = MakePlayer();
    struct Case {
        const char* name;
        std::function<void()> cue;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"battery tap", [&] { player->PlayBatteryTap(); }, {"play:Sounds/battery_tap"}},
        {"trophy", [&] { player->PlayTrophyWin(); }, {"play:Sounds/win_trophy"}},
        {"star", [&] { player->PlayCollectable(1); }, {"play:Sounds/collectable_star"}},
        {"spin token", [&] { player->PlayCollectable(2); }, {"play:Sounds/collectable_coin"}},
        {"photograph", [&] { player->PlayCollectable(3); }, {"play:Sounds/collectable_memento"}},
        {"volt", [&] { player->PlayCollectable(4); }, {"play:Sounds/collectable_voltage"}},
        {"no collectable 0", [&] { player->PlayCollectable(0); }, {}},
        {"no collectable 5", [&] { player->PlayCollectable(5); }, {}},
        {"star entry", [&] { player->PlayStarEntry(); }, {"play:Sounds/collectable_star_entry"}},
        {"hint pointer", [&] { player->PlayPsychoMovement(); }, {"play:Sounds/psycho_movement"}},
        {"cues overlap",
         [&] {
             player->PlayTimerTick();
             player->PlayTimeUp();
         },
         {"play:Sounds/timer_tick", "play:Sounds/time_up"}},
        {"charger", [&] { player->PlayChargerLooping(); }, {"loop:Sounds/battery_charger_loop"}},
        {"cable", [&] { player->PlayCableLooping(); }, {"loop:Sounds/cable_stretch_loop"}},
    };
    for (const Case& c : cases) {
        c.cue();
        EXPECT_EQ(TakeLog(), c.expected) << c.name;
    }

    player->m_batteryTap.clear();  // a clip the scene left empty plays nothing
    player->PlayBatteryTap();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(IngameAudioTest, ChargeExplodeSoundsAfterTheCallersDelay) {
    AudioManagerIngame* player = MakePlayer();
    player->StartCoroutine(player->PlayChargeExplode(1.2f));
    Advance(1.1f);
    EXPECT_TRUE(TakeLog().empty());
    Advance(0.15f);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/charge_explode"});
}

// ---- switches -----------------------------------------------------------------------------------

TEST_F(IngameAudioTest, WithoutAProgressStoreEffectsAndMusicAreOn) {
    AudioManagerIngame::CreateInScene();
    Frames(1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"music:Sounds/music_level"});
    AudioManagerIngame::Instance->PlayBatteryTap();
    EXPECT_EQ(TakeLog().size(), 1u);
}

TEST_F(IngameAudioTest, EffectsOffSilencesCuesAndLoopsAndSwitchingOnStartsNoLoop) {
    StoreSwitches(0, 1);
    AudioManagerIngame* player = AudioManagerIngame::CreateInScene();
    Frames(1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"music:Sounds/music_level"});

    player->PlayBatteryTap();
    player->PlayChargerLooping();
    player->PlayCableLooping();
    player->PlayChargeVoice(1);
    EXPECT_TRUE(TakeLog().empty());

    player->SetSfxPlayerStatus(1);
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(player->m_audioSourceLooping_Charger->isPlaying());
    EXPECT_FALSE(player->m_audioSourceLooping_Cable->isPlaying());
    player->PlayBatteryTap();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/battery_tap"});
}

TEST_F(IngameAudioTest, SwitchingEffectsOffStopsRunningLoops) {
    AudioManagerIngame* player = MakePlayer();
    player->PlayChargerLooping();
    player->PlayCableLooping();
    ASSERT_TRUE(player->m_audioSourceLooping_Cable->isPlaying());
    player->SetSfxPlayerStatus(0);
    EXPECT_FALSE(player->m_audioSourceLooping_Charger->isPlaying());
    EXPECT_FALSE(player->m_audioSourceLooping_Cable->isPlaying());
}

TEST_F(IngameAudioTest, StoppedLoopsStaySilentUntilEffectsAreSwitchedOnAgain) {
    AudioManagerIngame* player = MakePlayer();
    player->PlayCableLooping();
    player->StopLoopingAudioSources();
    EXPECT_FALSE(player->m_audioSourceLooping_Cable->isPlaying());
    TakeLog();

    player->PlayCableLooping();
    player->PlayChargerLooping();
    EXPECT_TRUE(TakeLog().empty());
    player->PlayGameWon();  // the one-shot source stays on
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/game_won"});

    player->SetSfxPlayerStatus(1);
    player->PlayChargerLooping();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"loop:Sounds/battery_charger_loop"});
}

TEST_F(IngameAudioTest, MusicOffKeepsTheMusicSilentUntilSwitchedOn) {
    StoreSwitches(1, 0);
    AudioManagerIngame* player = AudioManagerIngame::CreateInScene();
    Frames(1);
    player->PlayMusic();
    EXPECT_TRUE(TakeLog().empty());
    player->PlayBatteryTap();
    EXPECT_EQ(TakeLog().size(), 1u);

    player->SetMusicPlayerStatus(1);
    EXPECT_TRUE(TakeLog().empty());  // switching on replays nothing by itself
    player->PlayMusic();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"music:Sounds/music_level"});
}

}  // namespace
