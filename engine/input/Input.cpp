#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace eng::Input {
namespace {

struct State {
    std::vector<Touch> touches;
    std::set<std::pair<int, char>> held, down;
    bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vec2 mouse_pos;
    float wheel = 0;
    bool blocked = false;
};

State& S() {
    static State s;
    return s;
}

std::pair<int, char> K(Key k, char letter) {
    return {static_cast<int>(k), k == Key::Letter ? static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) : 0};
}

}  // namespace

int touchCount() { return S().blocked ? 0 : static_cast<int>(S().touches.size()); }

const Touch& GetTouch(int index) {
    static const Touch none;
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}

bool GetKeyDown(Key k, char letter) { return S().down.count(K(k, letter)) > 0; }
bool GetKey(Key k, char letter) { return S().held.count(K(k, letter)) > 0; }
bool backPressed() { return !S().blocked && (GetKeyDown(Key::Escape) || GetKeyDown(Key::Back)); }
Vec2 mousePosition() { return S().mouse_pos; }
bool GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse[b]; }
bool GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
float mouseWheel() { return S().wheel; }
void SetBlocked(bool b) { S().blocked = b; }
bool blocked() { return S().blocked; }

void BeginFrame() {
    State& s = S();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
        t.beganThisFrame = false;
    }
    s.down.clear();
    for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
    s.wheel = 0;
}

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
    if (!S().held.count(key)) S().down.insert(key);
    S().held.insert(key);
}
void KeyUp(Key k, char letter) { S().held.erase(K(k, letter)); }

void MouseButton(int b, bool down) {
    if (b < 0 || b >= 3) return;
    if (down && !S().mouse[b]) S().mouseDown[b] = true;
    if (!down && S().mouse[b]) S().mouseUp[b] = true;
    S().mouse[b] = down;
}
void MouseMove(Vec2 pos) { S().mouse_pos = pos; }
void MouseWheel(float dy) { S().wheel += dy; }
void Clear() { S() = State{}; }

}  // namespace eng::Input
