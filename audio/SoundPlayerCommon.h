#pragma once
// Small pieces both sound players share: whether a source may sound, switching a source on and
// off, the stored sound and music switches, and the music fade.
#include "engine/audio/Audio.h"
#include "engine/core/Coroutine.h"

namespace game::soundplayer {

// A source sounds only while it is set, enabled and on an active object.
inline bool Audible(const eng::AudioSource* source) { return source && source->ActiveAndEnabled(); }

// Activates or deactivates a source; a deactivated source is stopped at once and stays silent
// (activating it again does not resume what it was playing).
void SetSourceActive(eng::AudioSource* source, bool active);

// The effects and music switches of the progress store; both on when no progress store lives.
struct StoredSwitches {
    int sfx = 1;
    int music = 1;
};
StoredSwitches ReadStoredSwitches();

// The music fade: from volume 1, each frame lowers the volume by the frame time times the rate,
// clamped at 0, and sets it on the source; ends on the first frame that finds it at 0. The
// source is neither stopped nor restored.
eng::Task FadeMusic(eng::AudioSource* music, float ratePerSecond);

}  // namespace game::soundplayer
