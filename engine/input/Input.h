#pragma once
// Touches with phases (on desktop the mouse acts as one touch), the back key and keys.
// The backend feeds events in; game code reads the state of the current frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
    Vec2 startPosition;           // where the finger came down
    bool beganThisFrame = false;  // also true for a touch that began and ended within this frame
};

enum class Key {
    Escape,
    Back,
    Enter,
    Space,
    Delete,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Shift,
    Ctrl,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Letter
};

namespace Input {

// The function key F1..F12 of a number 1..12.
Key FunctionKey(int number);

int touchCount();
const Touch& GetTouch(int index);
bool GetKeyDown(Key k, char letter = 0);  // pressed in this frame
bool GetKey(Key k, char letter = 0);      // held
bool backPressed();                       // the platform back key in this frame

// ---- fed by the backend
void BeginFrame();  // ages phases: Began -> Stationary, Ended touches go away, per-frame keys clear
// A touch that comes down and goes up between two frames shows as Ended with beganThisFrame set.
void TouchDown(int finger, Vec2 pos);
void TouchMove(int finger, Vec2 pos);
void TouchUp(int finger, Vec2 pos);
void KeyDown(Key k, char letter = 0);
void KeyUp(Key k, char letter = 0);
void Clear();

}  // namespace Input
}  // namespace eng
