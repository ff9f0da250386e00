/*
 * Plays the menu's sounds through two effect sources and one music source, all built by
 * CreateInScene. Most cues send a clip to the one-shot source; the wheel's spin sound has a source
 * of its own, so its volume can change without touching the others. The effects switch in
 * SoundPlayer reaches both, and Start decides from the stored switches whether the music plays.
 */
#include "audio/AudioManagerMenu.h"

#include "audio/SoundClips.h"
#include "engine/core/World.h"

namespace game {

// ---- lifecycle --------------------------------------------------------------------------------

void AudioManagerMenu::Awake() { Instance = this; }

void AudioManagerMenu::OnDestroy() {
    // Another player may have registered itself since, and its pointer must survive the
    // destruction of this one.
    if (Instance == this) Instance = nullptr;
}

AudioManagerMenu* AudioManagerMenu::CreateInScene() {
    eng::Object* root = eng::World::Get().CreateObject("AudioManagerMenu");
    auto* player = root->AddComponent<AudioManagerMenu>();

    player->m_audioSource = AddSource(root, "OneShot", nullptr, 1.f, false, false);
    player->m_audioSourceSpinWheel = AddSource(root, "SpinWheel", sounds::SPIN_WHEEL, 1.f, false, false);
    player->m_musicSource = AddSource(root, "Music", sounds::MUSIC_MENU, 0.5f, true, true);

    player->m_btnClick = sounds::BTN_CLICK;
    // PlaySpinWheel copies this field to the source before each play, so this value decides what
    // is heard, not the clip given to AddSource above.
    player->m_spinWheel = sounds::SPIN_WHEEL;
    player->m_btnSpinClick = sounds::BTN_SPIN_CLICK;
    player->m_curtainSlide = sounds::CURTAIN_SLIDE;
    player->m_popupWindow = sounds::POPUP_WINDOW;
    player->m_collectableMemento = sounds::COLLECTABLE_MEMENTO;
    player->AssignChargeVoices();
    player->m_levelUnlock = sounds::LEVEL_UNLOCK;
    player->m_locationUnlock = sounds::LOCATION_UNLOCK;
    player->m_spinWheelCoin = sounds::SPIN_WHEEL_COIN;
    player->m_spinWheelVoltage = sounds::SPIN_WHEEL_VOLTAGE;
    player->m_spinWheelEntry = sounds::SPIN_WHEEL_ENTRY;
    player->m_spinWheelNoReward = sounds::SPIN_WHEEL_NO_REWARD;
    return player;
}

// ---- cues -------------------------------------------------------------------------------------

void AudioManagerMenu::PlayChargeVoice(int chargeColor) { PlayOneShot(RandomChargeVoice(chargeColor)); }

// The volume is left as it was: after a fade to 0, the caller must raise it through
// SetSpinWheelVolume before the next spin can be heard.
void AudioManagerMenu::PlaySpinWheel() {
    if (!Audible(m_audioSourceSpinWheel)) return;
    // The wheel fades this sound through the source's volume, so it plays as the source's own clip.
    m_audioSourceSpinWheel->clip = m_spinWheel;
    m_audioSourceSpinWheel->Play();
}

void AudioManagerMenu::SetSpinWheelVolume(float vol) {
    // Also applies while the source is disabled, as only a missing source is skipped.
    if (m_audioSourceSpinWheel) m_audioSourceSpinWheel->SetVolume(vol);
}

void AudioManagerMenu::PlayBtnClick() { PlayOneShot(m_btnClick); }
void AudioManagerMenu::PlaySpinBtnClick() { PlayOneShot(m_btnSpinClick); }
void AudioManagerMenu::PlayCurtainSlide() { PlayOneShot(m_curtainSlide); }
void AudioManagerMenu::PlayPopupWindow() { PlayOneShot(m_popupWindow); }
void AudioManagerMenu::PlayMemento() { PlayOneShot(m_collectableMemento); }
void AudioManagerMenu::PlayLevelUnlock() { PlayOneShot(m_levelUnlock); }
void AudioManagerMenu::PlayLocationUnlock() { PlayOneShot(m_locationUnlock); }
// The reward sounds use the one-shot source, so fading the wheel does not lower them.
void AudioManagerMenu::PlaySpinwheelCoin() { PlayOneShot(m_spinWheelCoin); }
void AudioManagerMenu::PlaySpinwheelVoltage() { PlayOneShot(m_spinWheelVoltage); }
void AudioManagerMenu::PlaySpinwheelEntry() { PlayOneShot(m_spinWheelEntry); }
void AudioManagerMenu::PlaySpinwheelNoReward() { PlayOneShot(m_spinWheelNoReward); }

// ---- switches ---------------------------------------------------------------------------------

std::vector<eng::AudioSource*> AudioManagerMenu::OtherEffectSources() const { return {m_audioSourceSpinWheel}; }

}  // namespace game
