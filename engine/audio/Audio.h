#pragma once
// Sound sources: one-shot clips, looping clips and music, each with a volume and an on/off switch.
// Clips are files under the assets folder ("Sounds/tap" -> assets/Sounds/tap.ogg).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns a channel handle, or -1.
    virtual int PlayClip(const std::string& clip, float volume, bool loop) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
    virtual bool ChannelPlaying(int channel) const = 0;
    virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

// The backend in use; a silent one that only keeps a log when none was set.
AudioBackend& GetAudio();
void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
// What the silent backend was asked to play, for tests and tools.
const std::vector<std::string>& SilentAudioLog();
void ClearSilentAudioLog();

class AudioSource : public Component {
public:
    ~AudioSource() override;
    std::string clip;
    float volume = 1.f;
    bool loop = false;
    bool music = false;  // plays on the music channel
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.f);
    bool isPlaying() const;
    void SetVolume(float v);

private:
    int m_channel = -1;
};

}  // namespace eng
