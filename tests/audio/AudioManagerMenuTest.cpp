/*
 * Checks what the menu's audio player asks to sound, by comparing a text log of requests: "play:"
 * entries for effects and "music:" entries for the music. Tests create the player in a scene, run
 * a frame so that it starts, call its cues and then take the log, which empties it for the next
 * check. The on/off switches for effects and music are stored before the player is created,
 * because they must already hold when it starts. The last two tests also cover the in-game player:
 * one times the music fade of each, the other checks that the clips they name exist as files.
 */
#include "audio/AudioManagerMenu.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "audio/AudioManagerIngame.h"
#include "tests/audio/AudioFixture.h"

namespace {

using game::AudioManagerIngame;
using game::AudioManagerMenu;

class MenuAudioTest : public audiotest::AudioWorld {
protected:
    // The first frame can log the start of the music, so the log is cleared after it and a test
    // then sees its own cues alone. Tests about the start itself create the player directly
    // instead, since this would throw away the entry they look for.
    AudioManagerMenu* MakePlayer() {
        AudioManagerMenu* player = AudioManagerMenu::CreateInScene();
        Frames(1);
        eng::ClearSilentAudioLog();
        return player;
    }
};

TEST_F(MenuAudioTest, MenuVoicesAreNotRationed) {
    AudioManagerMenu* player = MakePlayer();
    std::set<std::string> heard;
    // Charge 2 speaks with the male voice and charge 1 with the female. Forty rounds show that no
    // request is dropped however often voices are asked for, and give each variant ample chance to
    // turn up.
    for (int i = 0; i < 40; ++i) {
        player->PlayChargeVoice(2);
        player->PlayChargeVoice(1);
        std::vector<std::string> log = TakeLog();
        // Stops here on a dropped voice, because the lines below index both entries.
        ASSERT_EQ(log.size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test that leaves the variant's ending open.
        EXPECT_EQ(log[0].rfind("play:Sounds/voice_male_", 0), 0u) << log[0];
        EXPECT_EQ(log[1].rfind("play:Sounds/voice_female_", 0), 0u) << log[1];
        heard.insert(log.begin(), log.end());
    }
    // The set folds repeats together, so this counts the different clips heard over both voices.
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(MenuAudioTest, CuesPlayTheirClips) {
    AudioManagerMenu* player = MakePlayer();
    player->PlayMemento();
    player->PlaySpinBtnClick();
    player->PlaySpinwheelNoReward();
    player->PlayLocationUnlock();
    // The whole list is compared, so a missing cue, an extra one or a changed order fails.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"play:Sounds/collectable_memento", "play:Sounds/btn_spin_click",
                                                   "play:Sounds/spin_wheel_no_reward", "play:Sounds/location_unlock"}));
}

TEST_F(MenuAudioTest, TheWheelSoundPlaysOnItsOwnSourceWhoseVolumeTheWheelDrives) {
    AudioManagerMenu* player = MakePlayer();
    player->SetSpinWheelVolume(1.f);
    player->PlaySpinWheel();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/spin_wheel"});
    // The volume changes after the sound has started, and the one-shot source must stay at 1. On a
    // shared source, turning the wheel down would also turn down button clicks.
    player->SetSpinWheelVolume(0.25f);
    EXPECT_FLOAT_EQ(player->m_audioSourceSpinWheel->volume, 0.25f);
    EXPECT_FLOAT_EQ(player->m_audioSource->volume, 1.f);
}

TEST_F(MenuAudioTest, EffectsOffSilencesTheOneShotAndWheelSourcesButNotTheMusic) {
    // The first switch is for effects and the second for music, so this is effects off, music on.
    StoreSwitches(0, 1);
    AudioManagerMenu* player = AudioManagerMenu::CreateInScene();
    Frames(1);
    // Taking the log here both proves that the music started and empties it, so the next check
    // sees only the effects.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"music:Sounds/music_menu"});
    player->PlayBtnClick();
    player->PlaySpinWheel();
    player->PlayChargeVoice(1);
    EXPECT_TRUE(TakeLog().empty());
    // Switching effects back on must not replay what was asked for while they were off: one click
    // is logged below, not two.
    player->SetSfxPlayerStatus(1);
    player->PlayBtnClick();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"play:Sounds/btn_click"});
}

TEST_F(MenuAudioTest, MusicOffAtStartPlaysNoMusic) {
    StoreSwitches(1, 0);
    AudioManagerMenu* player = AudioManagerMenu::CreateInScene();
    Frames(1);
    // Asks for the music outright as well. Nothing has emptied the log since the player was made,
    // so the check covers the start and this call together.
    player->PlayMusic();
    EXPECT_TRUE(TakeLog().empty());
}

// ---- both players -------------------------------------------------------------------------------

// The fade ends on the first frame that finds the music at 0: 1 / 1.4 s in-game, 1 s in the menu.
TEST_F(MenuAudioTest, MusicFadesToSilenceAtEachPlayersRate) {
    struct Case {
        const char* name;
        // Creates one player and returns its music source. The owner and the fade come back
        // through the references, so the loop can treat two unrelated player classes alike.
        std::function<eng::AudioSource*(eng::Behaviour*&, eng::Task&)> make;
        double silentAfter;
    };
    const std::vector<Case> cases = {
        {"in-game",
         [](eng::Behaviour*& owner, eng::Task& fade) {
             auto* p = AudioManagerIngame::CreateInScene();
             owner = p;
             fade = p->FadeOutMusic();
             return p->m_musicSource;
         },
         1.0 / 1.4},
        {"menu",
         [](eng::Behaviour*& owner, eng::Task& fade) {
             auto* p = AudioManagerMenu::CreateInScene();
             owner = p;
             fade = p->FadeOutMusic();
             return p->m_musicSource;
         },
         1.0},
    };
    for (const Case& c : cases) {
        // Clears away the previous case's player before the next one is made.
        eng::World::Reset();
        eng::Behaviour* owner = nullptr;
        eng::Task fade;
        eng::AudioSource* music = c.make(owner, fade);
        Frames(1);
        const double start = Now();
        const eng::CoroutineId id = owner->StartCoroutine(std::move(fade));
        // Stays at -1 if the music is not silent within 120 frames, which then fails the timing
        // check below.
        double silentAt = -1;
        for (int frame = 0; frame < 120 && silentAt < 0; ++frame) {
            Frames(1);
            // The fade has to stop at 0 exactly; a last step that overshoots would give a negative
            // volume.
            ASSERT_GE(music->volume, 0.f);
            if (music->volume == 0.f) silentAt = Now() - start;
        }
        // Silence is noticed only at the end of a frame, so the time may be off by one frame.
        EXPECT_NEAR(silentAt, c.silentAfter, audiotest::kFrame + 1e-4) << c.name;
        // The fade needs one more frame to find the volume at 0 and finish.
        Frames(1);
        EXPECT_FALSE(owner->IsRunning(id)) << c.name;
        EXPECT_EQ(music->volume, 0.f) << c.name;  // left silent for the scene change
    }
}

TEST_F(MenuAudioTest, EveryAssignedClipIsAnOggFileInTheAssets) {
    AudioManagerIngame* ingame = AudioManagerIngame::CreateInScene();
    AudioManagerMenu* menu = AudioManagerMenu::CreateInScene();
    // No frame has run yet, so the clips must already be assigned when CreateInScene returns.
    std::vector<std::string> clips = {ingame->m_audioSourceLooping_Charger->clip,
                                      ingame->m_audioSourceLooping_Cable->clip, ingame->m_musicSource->clip,
                                      menu->m_musicSource->clip, menu->m_spinWheel};
    auto add = [&](const auto& list) { clips.insert(clips.end(), list.begin(), list.end()); };
    add(ingame->m_maleChargeVoice);
    add(ingame->m_femaleChargeVoice);
    add(menu->m_maleChargeVoice);
    add(menu->m_femaleChargeVoice);
    // Pointers avoid copying each string into the list. A clip member added to either player is
    // checked only once it is listed here.
    for (const std::string* c : {&ingame->m_chargeExplode,
                                 &ingame->m_batteryDie,
                                 &ingame->m_batteryRevive,
                                 &ingame->m_batteryTap,
                                 &ingame->m_batteryChargerLooping,
                                 &ingame->m_insualtorKill,
                                 &ingame->m_insualtorSurprise,
                                 &ingame->m_insualtorAngry,
                                 &ingame->m_insulatorLaugh,
                                 &ingame->m_cableBreak,
                                 &ingame->m_conductorTeleport,
                                 &ingame->m_semiconductorSuction,
                                 &ingame->m_collectableStar,
                                 &ingame->m_collectableCoin,
                                 &ingame->m_collectableMemento,
                                 &ingame->m_collectableVoltage,
                                 &ingame->m_collectableStarEntry,
                                 &ingame->m_gameWon,
                                 &ingame->m_winTrophy,
                                 &ingame->m_balloonBurst,
                                 &ingame->m_nodeDisconnect,
                                 &ingame->m_loneChargeAttract,
                                 &ingame->m_loneChargeRepel,
                                 &ingame->m_coinReward,
                                 &ingame->m_cageOpen,
                                 &ingame->m_levelEntry,
                                 &ingame->m_btnClick,
                                 &ingame->m_curtainSlide,
                                 &ingame->m_psychoMovement,
                                 &ingame->m_timeUp,
                                 &ingame->m_timerTick,
                                 &menu->m_btnClick,
                                 &menu->m_btnSpinClick,
                                 &menu->m_curtainSlide,
                                 &menu->m_popupWindow,
                                 &menu->m_collectableMemento,
                                 &menu->m_levelUnlock,
                                 &menu->m_locationUnlock,
                                 &menu->m_spinWheelCoin,
                                 &menu->m_spinWheelVoltage,
                                 &menu->m_spinWheelEntry,
                                 &menu->m_spinWheelNoReward})
        clips.push_back(*c);

    for (const std::string& clip : clips) {
        // An empty clip fails here too, before a path is built from it.
        ASSERT_EQ(clip.rfind("Sounds/", 0), 0u) << "unassigned or misplaced clip \"" << clip << "\"";
        const std::filesystem::path file = std::filesystem::path(VOLTINA_SOURCE_DIR) / "assets" / (clip + ".ogg");
        std::ifstream in(file, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        // A missing file, or one shorter than four bytes, leaves the stream failed. "OggS" is the
        // mark that opens an Ogg page, so another format renamed to .ogg fails as well.
        EXPECT_TRUE(in && std::string(magic, 4) == "OggS") << file;
    }
}

}  // namespace
