#pragma once
// What both sound players share: the one-shot and music sources, the charge voices, the music and
// its fade, and the effects and music switches.
//
// A source sounds only while it is set, enabled and on an active object. Switching a source off
// stops it at once and keeps it silent; switching it on again does not resume what it played.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"

namespace game {

class SoundPlayer : public eng::Behaviour {
public:
    eng::AudioSource* m_audioSource = nullptr;  // one-shot: every effect and voice
    eng::AudioSource* m_musicSource = nullptr;  // the scene's music

    static constexpr int TOTAL_MALE_CHARGE_VOICE = 3;
    static constexpr int TOTAL_FEMALE_CHARGE_VOICE = 3;
    static constexpr int MALE_CHARGE_COLOR = 2;                              // any other colour takes the female voices
    std::array<std::string, TOTAL_MALE_CHARGE_VOICE> m_maleChargeVoice;      // the blue charge
    std::array<std::string, TOTAL_FEMALE_CHARGE_VOICE> m_femaleChargeVoice;  // the red charge

    // Applies the stored effects and music switches (see ApplyStoredSwitches).
    void Start() override;

    void PlayMusic();
    // The fade of the music to silence at the player's rate, for the caller to run before it
    // changes scene: from volume 1, each frame lowers the volume by the frame time times the rate,
    // clamped at 0; ends on the first frame that finds it at 0. The music is left at volume 0.
    eng::Task FadeOutMusic();
    // Non-zero activates, zero deactivates (and stops) the one-shot and the player's other effect sources.
    void SetSfxPlayerStatus(int status);
    // Non-zero activates, zero deactivates (and stops) the music source.
    void SetMusicPlayerStatus(int status);
    // The start-of-scene rule of the switches in the progress store (both on without a store):
    // effects off deactivates the effect sources; music on plays the music, off deactivates it.
    void ApplyStoredSwitches();

protected:
    explicit SoundPlayer(float musicFadeRate) : m_musicFadeRate(musicFadeRate) {}
    // The effect sources besides the one-shot, in the order the effects switch turns them.
    virtual std::vector<eng::AudioSource*> OtherEffectSources() const = 0;

    void PlayOneShot(const std::string& clip);
    // A random voice of the charge's colour.
    const std::string& RandomChargeVoice(int chargeColor) const;
    // The shipped charge voices.
    void AssignChargeVoices();
    // A source on a new child object of `root`.
    static eng::AudioSource* AddSource(eng::Object* root, const char* name, const char* clip, float volume, bool loop,
                                       bool music);
    static bool Audible(const eng::AudioSource* source) { return source && source->ActiveAndEnabled(); }
    static void SetSourceActive(eng::AudioSource* source, bool active);

private:
    float m_musicFadeRate;  // volume per second
};

}  // namespace game
