#include "audio/AudioManagerMenu.h"

#include "audio/SoundClips.h"
#include "audio/SoundPlayerCommon.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

using soundplayer::Audible;
using soundplayer::SetSourceActive;

// ---- lifecycle --------------------------------------------------------------------------------

void AudioManagerMenu::Awake() { Instance = this; }

void AudioManagerMenu::Start() { ApplyStoredSwitches(); }

void AudioManagerMenu::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

AudioManagerMenu* AudioManagerMenu::CreateInScene() {
    eng::Object* root = eng::World::Get().CreateObject("AudioManagerMenu");
    auto* player = root->AddComponent<AudioManagerMenu>();

    auto source = [root](const char* name, const char* clip, float volume, bool loop, bool music) {
        auto* s = root->CreateChild(name)->AddComponent<eng::AudioSource>();
        s->clip = clip ? clip : "";
        s->volume = volume;
        s->loop = loop;
        s->music = music;
        return s;
    };
    player->m_audioSource = source("OneShot", nullptr, 1.f, false, false);
    player->m_audioSourceSpinWheel = source("SpinWheel", sounds::SPIN_WHEEL, 1.f, false, false);
    player->m_musicSource = source("Music", sounds::MUSIC_MENU, 0.5f, true, true);

    player->m_btnClick = sounds::BTN_CLICK;
    player->m_spinWheel = sounds::SPIN_WHEEL;
    player->m_btnSpinClick = sounds::BTN_SPIN_CLICK;
    player->m_curtainSlide = sounds::CURTAIN_SLIDE;
    player->m_popupWindow = sounds::POPUP_WINDOW;
    player->m_collectableMemento = sounds::COLLECTABLE_MEMENTO;
    for (int i = 0; i < TOTAL_MALE_CHARGE_VOICE; ++i) player->m_maleChargeVoice[i] = sounds::MALE_VOICES[i];
    for (int i = 0; i < TOTAL_FEMALE_CHARGE_VOICE; ++i) player->m_femaleChargeVoice[i] = sounds::FEMALE_VOICES[i];
    player->m_levelUnlock = sounds::LEVEL_UNLOCK;
    player->m_locationUnlock = sounds::LOCATION_UNLOCK;
    player->m_spinWheelCoin = sounds::SPIN_WHEEL_COIN;
    player->m_spinWheelVoltage = sounds::SPIN_WHEEL_VOLTAGE;
    player->m_spinWheelEntry = sounds::SPIN_WHEEL_ENTRY;
    player->m_spinWheelNoReward = sounds::SPIN_WHEEL_NO_REWARD;
    return player;
}

// ---- cues -------------------------------------------------------------------------------------

void AudioManagerMenu::PlayOneShot(const std::string& clip) {
    if (Audible(m_audioSource)) m_audioSource->PlayOneShot(clip);
}

void AudioManagerMenu::PlayChargeVoice(int chargeColor) {
    const auto& voices = chargeColor == MALE_CHARGE_COLOR ? m_maleChargeVoice : m_femaleChargeVoice;
    PlayOneShot(voices[eng::Random::Global().Range(0, static_cast<int>(voices.size()))]);
}

void AudioManagerMenu::PlaySpinWheel() {
    if (!Audible(m_audioSourceSpinWheel)) return;
    // The wheel fades this sound through the source's volume, so it plays as the source's own clip.
    m_audioSourceSpinWheel->clip = m_spinWheel;
    m_audioSourceSpinWheel->Play();
}

void AudioManagerMenu::SetSpinWheelVolume(float vol) {
    if (m_audioSourceSpinWheel) m_audioSourceSpinWheel->SetVolume(vol);
}

void AudioManagerMenu::PlayBtnClick() { PlayOneShot(m_btnClick); }
void AudioManagerMenu::PlaySpinBtnClick() { PlayOneShot(m_btnSpinClick); }
void AudioManagerMenu::PlayCurtainSlide() { PlayOneShot(m_curtainSlide); }
void AudioManagerMenu::PlayPopupWindow() { PlayOneShot(m_popupWindow); }
void AudioManagerMenu::PlayMemento() { PlayOneShot(m_collectableMemento); }
void AudioManagerMenu::PlayLevelUnlock() { PlayOneShot(m_levelUnlock); }
void AudioManagerMenu::PlayLocationUnlock() { PlayOneShot(m_locationUnlock); }
void AudioManagerMenu::PlaySpinwheelCoin() { PlayOneShot(m_spinWheelCoin); }
void AudioManagerMenu::PlaySpinwheelVoltage() { PlayOneShot(m_spinWheelVoltage); }
void AudioManagerMenu::PlaySpinwheelEntry() { PlayOneShot(m_spinWheelEntry); }
void AudioManagerMenu::PlaySpinwheelNoReward() { PlayOneShot(m_spinWheelNoReward); }

// ---- music and switches -----------------------------------------------------------------------

void AudioManagerMenu::PlayMusic() {
    if (Audible(m_musicSource)) m_musicSource->Play();
}

eng::Task AudioManagerMenu::FadeOutMusic() { return soundplayer::FadeMusic(m_musicSource, MUSIC_FADE_RATE); }

void AudioManagerMenu::SetSfxPlayerStatus(int status) {
    const bool on = status != 0;
    SetSourceActive(m_audioSource, on);
    SetSourceActive(m_audioSourceSpinWheel, on);
}

void AudioManagerMenu::SetMusicPlayerStatus(int status) { SetSourceActive(m_musicSource, status != 0); }

void AudioManagerMenu::ApplyStoredSwitches() {
    const soundplayer::StoredSwitches switches = soundplayer::ReadStoredSwitches();
    if (switches.sfx == 0) SetSfxPlayerStatus(0);
    if (switches.music != 0)
        PlayMusic();
    else
        SetMusicPlayerStatus(0);
}

}  // namespace game
