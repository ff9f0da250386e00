/*
 * Runs the sources that both scene players share. Start reads the stored switches, then plays the
 * music or disables its source, and disables the effect sources if effects are off. After that,
 * one-shot cues pass through PlayOneShot, which checks the source on each call. OtherEffectSources
 * lets each derived player add its own sources to the effects switch.
 */
#include "audio/SoundPlayer.h"

#include <algorithm>

#include "audio/SoundClips.h"
#include "engine/core/Time.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"

namespace game {
namespace {

// Takes the source and rate by value: the fade needs nothing of the player once it is made.
eng::Task FadeMusic(eng::AudioSource* music, float ratePerSecond) {
    float volume = 1.f;
    while (volume > 0.f) {
        // At a rate of 1.4 with frames of 0.25 s, each step takes off 0.35: the volume goes 1,
        // 0.65, 0.30, then 0, because max replaces the -0.05.
        volume = std::max(0.f, volume - eng::Time::deltaTime() * ratePerSecond);
        // A missing source does not shorten the fade, so the caller waits equally long.
        if (music) music->SetVolume(volume);
        co_await eng::NextFrame{};
    }
}

}  // namespace

void SoundPlayer::Start() { ApplyStoredSwitches(); }

// ---- sources ----------------------------------------------------------------------------------

eng::AudioSource* SoundPlayer::AddSource(eng::Object* root, const char* name, const char* clip, float volume, bool loop,
                                         bool music) {
    auto* s = root->CreateChild(name)->AddComponent<eng::AudioSource>();
    // A string must not be built from a null pointer, so a source without a clip gets an empty
    // one.
    s->clip = clip ? clip : "";
    s->volume = volume;
    s->loop = loop;
    s->music = music;
    return s;
}

void SoundPlayer::SetSourceActive(eng::AudioSource* source, bool active) {
    if (!source) return;
    if (!active) source->Stop();
    source->SetEnabled(active);
}

void SoundPlayer::PlayOneShot(const std::string& clip) {
    if (Audible(m_audioSource)) m_audioSource->PlayOneShot(clip);
}

// ---- voices -----------------------------------------------------------------------------------

void SoundPlayer::AssignChargeVoices() {
    for (int i = 0; i < TOTAL_MALE_CHARGE_VOICE; ++i) m_maleChargeVoice[i] = sounds::MALE_VOICES[i];
    for (int i = 0; i < TOTAL_FEMALE_CHARGE_VOICE; ++i) m_femaleChargeVoice[i] = sounds::FEMALE_VOICES[i];
}

const std::string& SoundPlayer::RandomChargeVoice(int chargeColor) const {
    if (chargeColor == MALE_CHARGE_COLOR)
        return m_maleChargeVoice[eng::Random::Global().Range(0, TOTAL_MALE_CHARGE_VOICE)];
    // Range must return 0, 1 or 2 here, the valid indexes of the three voices.
    return m_femaleChargeVoice[eng::Random::Global().Range(0, TOTAL_FEMALE_CHARGE_VOICE)];
}

// ---- music and switches -----------------------------------------------------------------------

void SoundPlayer::PlayMusic() {
    if (Audible(m_musicSource)) m_musicSource->Play();
}

eng::Task SoundPlayer::FadeOutMusic() { return FadeMusic(m_musicSource, m_musicFadeRate); }

void SoundPlayer::SetSfxPlayerStatus(int status) {
    const bool on = status != 0;
    SetSourceActive(m_audioSource, on);
    for (eng::AudioSource* source : OtherEffectSources()) SetSourceActive(source, on);
}

void SoundPlayer::SetMusicPlayerStatus(int status) { SetSourceActive(m_musicSource, status != 0); }

void SoundPlayer::ApplyStoredSwitches() {
    int sfx = 1, music = 1;
    if (const GameProgress* progress = GameProgress::Find(); progress && progress->Store()) {
        sfx = progress->GetSfxStatus();
        music = progress->GetMusicStatus();
    }
    // Effects on needs no call, since the sources simply keep the enabled state they have.
    if (sfx == 0) SetSfxPlayerStatus(0);
    if (music != 0) PlayMusic();
    else SetMusicPlayerStatus(0);
}

}  // namespace game
