/*
 * Switches a source on or off, reads the two stored switches, and fades music frame by frame as a
 * coroutine; the functions share no state, so each can be used alone.
 */
#include "audio/SoundPlayerCommon.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "progress/GameProgress.h"

namespace game::soundplayer {

void SetSourceActive(eng::AudioSource* source, bool active) {
    if (!source) return;
    if (!active) source->Stop();
    source->SetEnabled(active);
}

StoredSwitches ReadStoredSwitches() {
    StoredSwitches s;
    if (const GameProgress* progress = GameProgress::Find(); progress && progress->Store()) {
        s.sfx = progress->GetSfxStatus();
        s.music = progress->GetMusicStatus();
    }
    return s;
}

eng::Task FadeMusic(eng::AudioSource* music, float ratePerSecond) {
    float volume = 1.f;
    while (volume > 0.f) {
        volume = std::max(0.f, volume - eng::Time::deltaTime() * ratePerSecond);
        // The pointer is kept across frames, so the source must outlive the fade.
        if (music) music->SetVolume(volume);
        co_await eng::NextFrame{};
    }
}

}  // namespace game::soundplayer
