/*
 * Holds the touches and keys of the calling thread and answers queries about them. The event
 * functions change this state as input arrives, and BeginFrame ages it, so it must run once per
 * frame before that frame's events are fed in; otherwise new presses would be wiped before they
 * are read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace eng::Input {
namespace {

struct State {
    std::vector<Touch> touches;
    std::set<std::pair<int, char>> held, down;
};

State& S() {
    thread_local State s;
    return s;
}

// The letter counts only for Key::Letter and is lowercased, so 'A' and 'a' are one key.
std::pair<int, char> K(Key k, char letter) {
    return {static_cast<int>(k),
            k == Key::Letter ? static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) : 0};
}

}  // namespace

int touchCount() { return static_cast<int>(S().touches.size()); }

// An index out of range gives a default touch instead of failing.
const Touch& GetTouch(int index) {
    static const Touch none;
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}

bool GetKeyDown(Key k, char letter) { return S().down.count(K(k, letter)) > 0; }
bool GetKey(Key k, char letter) { return S().held.count(K(k, letter)) > 0; }
Key FunctionKey(int number) {
    static const Key kKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4,  Key::F5,  Key::F6,
                                Key::F7, Key::F8, Key::F9, Key::F10, Key::F11, Key::F12};
    // Numbers are clamped: 0 gives F1 and 15 gives F12.
    return kKeys[(number < 1 ? 1 : number > 12 ? 12 : number) - 1];
}

bool backPressed() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }

void BeginFrame() {
    State& s = S();
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.beganThisFrame = false;
    }
    s.down.clear();
}

// Skips ended touches, so a finger lifted and pressed again within a frame gets a new entry.
static Touch* FindTouch(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void TouchDown(int finger, Vec2 pos) {
    if (Touch* t = FindTouch(finger)) {
        t->position = pos;
        return;
    }
    S().touches.push_back({finger, pos, TouchPhase::Began, pos, true});
}

void TouchMove(int finger, Vec2 pos) {
    if (Touch* t = FindTouch(finger)) {
        t->position = pos;
        // Began is kept until BeginFrame, so moving at once does not hide the start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void TouchUp(int finger, Vec2 pos) {
    if (Touch* t = FindTouch(finger)) {
        t->position = pos;
        t->phase = TouchPhase::Ended;  // a touch that began this frame still ends in it
    }
}

void KeyDown(Key k, char letter) {
    auto key = K(k, letter);
    // Repeated events for a held key do not count as new presses.
    if (!S().held.count(key)) S().down.insert(key);
    S().held.insert(key);
}
void KeyUp(Key k, char letter) { S().held.erase(K(k, letter)); }

void Clear() { S() = State{}; }

}  // namespace eng::Input
