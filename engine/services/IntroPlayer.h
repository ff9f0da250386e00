#pragma once
// Plays an intro of a given length and reports its end; time moves only through Update(dt).
#include <functional>

namespace eng {

class IntroPlayer {
public:
    // Starts from the beginning; onEnd is called once, from the Update that reaches the end
    // (the first Update for a length of 0 or less). Playing again while playing restarts and
    // drops the earlier callback uncalled.
    void Play(float seconds, std::function<void()> onEnd);
    void Update(float dt);
    // Stops at once, like stopping a video: the end callback is not called, so the caller
    // goes on by itself.
    void Skip();

    bool Playing() const { return m_playing; }
    // Share played, 0..1; stays 1 after a played-out end and where it was after a Skip.
    float Progress() const;
    float Elapsed() const { return m_elapsed; }
    float Length() const { return m_length; }

private:
    bool m_playing = false;
    bool m_finished = false;  // played out to the end
    float m_length = 0.0f;
    float m_elapsed = 0.0f;
    std::function<void()> m_onEnd;
};

}  // namespace eng
