/*
 * Plays sound effects and music through SDL_mixer. A clip name becomes a path by trying it bare
 * and then with two extensions. Effects are decoded once into a map and played on a free channel,
 * while music has a single slot that the next track takes over. CreateSdlAudio opens the device
 * before the backend object is made, and the destructor closes it again.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"

namespace eng {
namespace {

int Vol(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }

std::string FindClip(const std::string& clip) {
    for (const char* ext : {"", ".ogg", ".wav"}) {
        std::string p = Resources::ResolveAssetPath(clip + ext);
        if (SDL_RWops* rw = SDL_RWFromFile(p.c_str(), "rb")) {
            SDL_RWclose(rw);
            return p;
        }
    }
    return {};
}

class SdlAudio : public AudioBackend {
public:
    ~SdlAudio() override {
        // Playback stops first, then the chunks and the music are freed, and the device closes
        // last, so no channel is reading a chunk when it goes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [k, c] : m_chunks)
            if (c) Mix_FreeChunk(c);
        if (m_music) Mix_FreeMusic(m_music);
        Mix_CloseAudio();
        Mix_Quit();
    }
    int PlayClip(const std::string& clip, float volume, bool loop) override {
        Mix_Chunk* c = Chunk(clip);
        if (!c) return -1;
        int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        // A channel keeps the volume of its last clip, so it is set again on each play; 0.5
        // becomes 64 of 128.
        if (ch >= 0) Mix_Volume(ch, Vol(volume));
        return ch;
    }
    void StopChannel(int ch) override {
        if (ch >= 0) Mix_HaltChannel(ch);
    }
    void SetChannelVolume(int ch, float v) override {
        if (ch >= 0) Mix_Volume(ch, Vol(v));
    }
    bool ChannelPlaying(int ch) const override { return ch >= 0 && Mix_Playing(ch); }
    void PlayMusic(const std::string& clip, float volume, bool loop) override {
        // Asking for the track that is already playing changes its volume without restarting it;
        // one that has ended starts again.
        if (clip == m_musicClip && Mix_PlayingMusic()) {
            SetMusicVolume(volume);
            return;
        }
        StopMusic();
        std::string p = FindClip(clip);
        if (p.empty()) {
            LogError("missing music \"" + clip + "\"");
            return;
        }
        m_music = Mix_LoadMUS(p.c_str());
        if (!m_music) return;
        m_musicClip = clip;
        Mix_VolumeMusic(Vol(volume));
        Mix_PlayMusic(m_music, loop ? -1 : 1);
    }
    void SetMusicVolume(float v) override { Mix_VolumeMusic(Vol(v)); }
    void StopMusic() override {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicClip.clear();
    }

private:
    Mix_Chunk* Chunk(const std::string& clip) {
        auto it = m_chunks.find(clip);
        if (it != m_chunks.end()) return it->second;
        std::string p = FindClip(clip);
        Mix_Chunk* c = p.empty() ? nullptr : Mix_LoadWAV(p.c_str());
        if (!c) LogError("missing sound \"" + clip + "\"");
        // A failed load is stored as null too, so a missing clip is searched for and logged once,
        // not at every play.
        m_chunks[clip] = c;
        return c;
    }
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    Mix_Music* m_music = nullptr;
    std::string m_musicClip;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudio() {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        LogWarning(std::string("no audio device: ") + Mix_GetError());
        return nullptr;
    }
    // With all 24 busy, PlayClip returns -1, which the channel methods accept and ignore.
    Mix_AllocateChannels(24);
    return std::make_unique<SdlAudio>();
}

}  // namespace eng
