#pragma once
// The sound player of the "game" scene: one named operation per sound cue, so that nothing else
// on the board holds a clip or a source.
//
// Sections:
//   [sources]    the four sources the scene assigns
//   [clips]      the charge voices and the effect clips the scene assigns
//   [state]      the instance, the voice timestamps and the two voice locks
//   [lifecycle]  creation, the default scene content
//   [cues]       the cue operations
//   [switches]   the effects switch (music, the fade and the rest are SoundPlayer's)
//
// Voices are rationed: a charge voice sounds at most once every 4 to 6 s, and a charge voice and
// an insulator voice each hold a shared lock for 2 s after they start, during which no other
// voice of either kind starts. Angry insulator voices are held back for the first 3 s.
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"

namespace game {

class AudioManagerIngame : public SoundPlayer {
public:
    AudioManagerIngame() : SoundPlayer(MUSIC_FADE_RATE) {}

    // ---- [sources] ----------------------------------------------------------------------------
    // m_audioSource (one-shot) and m_musicSource (the level music) are SoundPlayer's.
    eng::AudioSource* m_audioSourceLooping_Charger = nullptr;  // the battery charger's loop
    eng::AudioSource* m_audioSourceLooping_Cable = nullptr;    // the overstretched string's loop

    // ---- [clips] ------------------------------------------------------------------------------
    // The charge voices are SoundPlayer's.
    std::string m_chargeExplode;
    std::string m_batteryDie;
    std::string m_batteryRevive;
    std::string m_batteryTap;
    std::string m_batteryChargerLooping;  // kept for the scene: the charger source holds its own clip
    std::string m_insualtorKill;
    std::string m_insualtorSurprise;
    std::string m_insualtorAngry;
    std::string m_insulatorLaugh;
    std::string m_cableBreak;
    std::string m_conductorTeleport;
    std::string m_semiconductorSuction;
    std::string m_collectableStar;
    std::string m_collectableCoin;
    std::string m_collectableMemento;
    std::string m_collectableVoltage;
    std::string m_collectableStarEntry;
    std::string m_gameWon;
    std::string m_winTrophy;
    std::string m_balloonBurst;  // no cue plays it
    std::string m_nodeDisconnect;
    std::string m_loneChargeAttract;
    std::string m_loneChargeRepel;
    std::string m_coinReward;
    std::string m_cageOpen;
    std::string m_levelEntry;
    std::string m_btnClick;
    std::string m_curtainSlide;
    std::string m_psychoMovement;
    std::string m_timeUp;
    std::string m_timerTick;

    // ---- [state] ------------------------------------------------------------------------------
    inline static thread_local AudioManagerIngame* Instance = nullptr;
    float m_nextChargeVoiceStamp = 0.f;  // earliest game-clock time of the next charge voice
    float m_startTimestamp = 0.f;        // game-clock time of creation
    bool m_insulatorVoicePlaying = false;
    bool m_chargeVoicePlaying = false;

    static constexpr float VOICE_LOCK_TIME = 2.f;       // a voice holds the lock this long
    static constexpr float CHARGE_VOICE_GAP_MIN = 4.f;  // charge voices are 4 to 6 s apart
    static constexpr float CHARGE_VOICE_GAP_MAX = 6.f;
    static constexpr float ANGRY_VOICE_HOLD_TIME = 3.f;  // no angry insulator in the first 3 s
    static constexpr float MUSIC_FADE_RATE = 1.4f;       // volume per second

    // ---- [lifecycle] --------------------------------------------------------------------------
    // Registers the instance and stamps both timestamps with the game clock.
    void Awake() override;
    void OnDestroy() override;

    // The scene content: a root object "AudioManagerIngame" holding the player, with child
    // objects for the one-shot, charger, cable and music sources, and every clip assigned.
    static AudioManagerIngame* CreateInScene();

    // ---- [cues] -------------------------------------------------------------------------------
    // A random voice of the charge's colour (2 the blue charge, otherwise the red), rationed.
    void PlayChargeVoice(int chargeColor);
    // Waits `delay` seconds, then plays the explosion; the caller starts the sequence.
    eng::Task PlayChargeExplode(float delay);
    void PlayBtnClick();
    void PlayBatteryDie();
    void PlayBatteryRevive();
    void PlayBatteryTap();
    void PlayInsulatorKill();
    // Only while no voice holds the lock; then holds it for 2 s.
    void PlayInsulatorSurprise();
    // Only while no voice holds the lock and 3 s after creation; then holds the lock for 2 s.
    void PlayInsulatorAngry();
    void PlayInsulatorLaugh();
    // Calls PlayInsulatorLaugh after `delay` seconds.
    void PlayInsulatorLaughDelayed(float delay);
    void PlayCableBreak();
    void PlayConductorTeleport();
    void PlaySemiconductorSuction();
    // 1 star, 2 coin, 3 photograph, 4 volt; any other type plays nothing.
    void PlayCollectable(int type);
    void PlayStarEntry();
    void PlayChargerLooping();
    void StopChargerLooping();
    void PlayCableLooping();
    void StopCableLooping();
    // Stops and deactivates both looping sources; only SetSfxPlayerStatus activates them again.
    void StopLoopingAudioSources();
    void PlayGameWon();
    void PlayNodeDisconnect();
    void PlayLoneChargeAttract();
    void PlayLoneChargeRepel();
    void PlayCoinReward();
    void PlayCageOpen();
    void PlayLevelEntry();
    void PlayTrophyWin();
    void PlayCurtainSlide();
    void PlayPsychoMovement();
    void PlayTimerTick();
    void PlayTimeUp();

    // Release the voice locks; called by name 2 s after a voice starts.
    void EnableChargeVoice();
    void EnableInsulatorVoice();

    // ---- [switches] ---------------------------------------------------------------------------
    // Music, its fade and both switches are SoundPlayer's.
protected:
    // The effects switch turns the one-shot and both looping sources.
    std::vector<eng::AudioSource*> OtherEffectSources() const override;

private:
    void TakeInsulatorVoiceLock();
};

}  // namespace game
