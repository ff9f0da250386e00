#pragma once
// The sound player of the "menu" scene: one named operation per sound cue of the menus, the
// spin wheel, the store and the popups.
//
// Sections:
//   [sources]    the three sources the scene assigns
//   [clips]      the effect clips and the charge voices the scene assigns
//   [lifecycle]  creation, the default scene content
//   [cues]       the cue operations
//   [switches]   music, the fade, the effects and music switches
#include <array>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"

namespace game {

class AudioManagerMenu : public eng::Behaviour {
public:
    // ---- [sources] ----------------------------------------------------------------------------
    eng::AudioSource* m_audioSource = nullptr;           // one-shot
    eng::AudioSource* m_audioSourceSpinWheel = nullptr;  // the wheel's sound; the wheel drives its volume
    eng::AudioSource* m_musicSource = nullptr;           // the menu music

    // ---- [clips] ------------------------------------------------------------------------------
    std::string m_btnClick;
    std::string m_spinWheel;
    std::string m_btnSpinClick;
    std::string m_curtainSlide;
    std::string m_popupWindow;
    std::string m_collectableMemento;
    static constexpr int TOTAL_MALE_CHARGE_VOICE = 3;
    static constexpr int TOTAL_FEMALE_CHARGE_VOICE = 3;
    std::array<std::string, TOTAL_MALE_CHARGE_VOICE> m_maleChargeVoice;      // the blue charge
    std::array<std::string, TOTAL_FEMALE_CHARGE_VOICE> m_femaleChargeVoice;  // the red charge
    std::string m_levelUnlock;
    std::string m_locationUnlock;
    std::string m_spinWheelCoin;
    std::string m_spinWheelVoltage;
    std::string m_spinWheelEntry;
    std::string m_spinWheelNoReward;

    inline static AudioManagerMenu* Instance = nullptr;

    static constexpr float MUSIC_FADE_RATE = 1.f;  // volume per second
    static constexpr int MALE_CHARGE_COLOR = 2;    // any other colour takes the female voices

    // ---- [lifecycle] --------------------------------------------------------------------------
    void Awake() override;
    // Applies the stored effects and music switches (see ApplyStoredSwitches).
    void Start() override;
    void OnDestroy() override;

    // The scene content: a root object "AudioManagerMenu" holding the player, with child objects
    // for the one-shot, spin-wheel and music sources, and every clip assigned.
    static AudioManagerMenu* CreateInScene();

    // ---- [cues] -------------------------------------------------------------------------------
    // A random voice of the charge's colour (2 the blue charge, otherwise the red); not rationed.
    void PlayChargeVoice(int chargeColor);
    void PlayBtnClick();
    void PlaySpinBtnClick();
    // Starts the wheel's sound on the spin-wheel source.
    void PlaySpinWheel();
    void SetSpinWheelVolume(float vol);
    void PlayCurtainSlide();
    void PlayPopupWindow();
    void PlayMemento();
    void PlayLevelUnlock();
    void PlayLocationUnlock();
    void PlaySpinwheelCoin();
    void PlaySpinwheelVoltage();
    void PlaySpinwheelEntry();
    void PlaySpinwheelNoReward();

    // ---- [switches] ---------------------------------------------------------------------------
    void PlayMusic();
    // The fade of the music to silence in 1 s, for the caller to run before it changes scene; the
    // music is left at volume 0.
    eng::Task FadeOutMusic();
    // Non-zero activates, zero deactivates (and stops) the one-shot and spin-wheel sources.
    void SetSfxPlayerStatus(int status);
    // Non-zero activates, zero deactivates (and stops) the music source.
    void SetMusicPlayerStatus(int status);
    // The start-of-scene rule of the switches in the progress store (both on without a store):
    // effects off deactivates the effect sources; music on plays the music, off deactivates it.
    void ApplyStoredSwitches();

private:
    void PlayOneShot(const std::string& clip);
};

}  // namespace game
