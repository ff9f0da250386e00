#pragma once
// The sound player of the "menu" scene: one named operation per sound cue of the menus, the
// spin wheel, the store and the popups.
//
// Sections:
//   [sources]    the three sources the scene assigns
//   [clips]      the effect clips and the charge voices the scene assigns
//   [lifecycle]  creation, the default scene content
//   [cues]       the cue operations
//   [switches]   the effects switch (music, the fade and the rest are SoundPlayer's)
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"

namespace game {

class AudioManagerMenu : public SoundPlayer {
public:
    AudioManagerMenu() : SoundPlayer(MUSIC_FADE_RATE) {}

    // ---- [sources] ----------------------------------------------------------------------------
    // m_audioSource (one-shot) and m_musicSource (the menu music) are SoundPlayer's.
    eng::AudioSource* m_audioSourceSpinWheel = nullptr;  // the wheel's sound; the wheel drives its volume

    // ---- [clips] ------------------------------------------------------------------------------
    std::string m_btnClick;
    std::string m_spinWheel;
    std::string m_btnSpinClick;
    std::string m_curtainSlide;
    std::string m_popupWindow;
    std::string m_collectableMemento;
    // The charge voices are SoundPlayer's.
    std::string m_levelUnlock;
    std::string m_locationUnlock;
    std::string m_spinWheelCoin;
    std::string m_spinWheelVoltage;
    std::string m_spinWheelEntry;
    std::string m_spinWheelNoReward;

    inline static thread_local AudioManagerMenu* Instance = nullptr;

    static constexpr float MUSIC_FADE_RATE = 1.f;  // volume per second

    // ---- [lifecycle] --------------------------------------------------------------------------
    void Awake() override;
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
    // Music, its fade and both switches are SoundPlayer's.
protected:
    // The effects switch turns the one-shot and spin-wheel sources.
    std::vector<eng::AudioSource*> OtherEffectSources() const override;
};

}  // namespace game
