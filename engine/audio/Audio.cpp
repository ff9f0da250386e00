/*
 * Routes sound sources to the current thread's backend, which is a silent one that logs requests
 * until another is set. A source keeps the channel of its last Play, and Stop, SetVolume and
 * isPlaying act through that handle; music has no handle and goes through the backend's music
 * calls.
 */
#include "engine/audio/Audio.h"

namespace eng {
namespace {

std::vector<std::string>& Log() {
    thread_local std::vector<std::string> v;
    return v;
}

// Long headless runs keep only the recent part of the log.
void Record(std::string line) {
    auto& v = Log();
    // At 4096 lines the oldest 2048 go, so erasing is rare and the newest half stays.
    if (v.size() >= 4096) v.erase(v.begin(), v.begin() + 2048);
    v.push_back(std::move(line));
}

class SilentAudio : public AudioBackend {
public:
    int PlayClip(const std::string& clip, float, bool loop) override {
        Record((loop ? "loop:" : "play:") + clip);
        // Loops get a valid channel so that their source counts as playing until stopped;
        // one-shots get none and count as finished at once.
        return loop ? 1 : -1;
    }
    void StopChannel(int) override {}
    void SetChannelVolume(int, float) override {}
    bool ChannelPlaying(int channel) const override { return channel >= 0; }
    void PlayMusic(const std::string& clip, float, bool) override { Record("music:" + clip); }
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
};

// Never destroyed and shared by every thread (it keeps nothing but the thread's log): sources
// that outlive main (objects torn down at exit) still find a backend.
AudioBackend& Silent() {
    static auto* silent = new SilentAudio();
    return *silent;
}

AudioBackend*& Slot() {
    thread_local AudioBackend* b = &Silent();
    return b;
}

}  // namespace

AudioBackend& GetAudio() { return *Slot(); }
void SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    AudioBackend* old = Slot();
    // The slot takes over ownership, and null brings the silent backend back. That one is shared
    // between threads, so it is never deleted here.
    Slot() = backend ? backend.release() : &Silent();
    if (old != &Silent()) delete old;
}
const std::vector<std::string>& SilentAudioLog() { return Log(); }
void ClearSilentAudioLog() { Log().clear(); }

AudioSource::~AudioSource() {
    if (m_channel >= 0) GetAudio().StopChannel(m_channel);
}

void AudioSource::Play() {
    if (mute || clip.empty()) return;
    if (music) {
        GetAudio().PlayMusic(clip, volume, loop);
        return;
    }
    // A source holds one channel, so a second Play cuts off the first sound.
    if (m_channel >= 0) GetAudio().StopChannel(m_channel);
    m_channel = GetAudio().PlayClip(clip, volume, loop);
}

void AudioSource::Stop() {
    if (music) GetAudio().StopMusic();
    if (m_channel >= 0) GetAudio().StopChannel(m_channel);
    m_channel = -1;
}

void AudioSource::PlayOneShot(const std::string& c, float volumeScale) {
    if (mute || c.empty()) return;
    // The channel is not kept, so a later Stop or SetVolume does not reach this sound.
    GetAudio().PlayClip(c, volume * volumeScale, false);
}

bool AudioSource::isPlaying() const { return m_channel >= 0 && GetAudio().ChannelPlaying(m_channel); }

void AudioSource::SetVolume(float v) {
    // Kept even when nothing plays, for the next Play.
    volume = v;
    if (music) GetAudio().SetMusicVolume(v);
    else if (m_channel >= 0) GetAudio().SetChannelVolume(m_channel, v);
}

}  // namespace eng
