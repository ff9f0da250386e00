#pragma once
// Sound through SDL_mixer: clips are decoded once and kept; music streams.
#include <memory>

#include "engine/audio/Audio.h"

namespace eng {
// Opens the audio device; returns null (and logs) when there is none, so the game stays silent.
std::unique_ptr<AudioBackend> CreateSdlAudio();
}  // namespace eng
