#pragma once
// Drives the real scenes headless, step by step, as a player would: a tap on a named button or
// on a point, the back key, a drag, a wait. Points are in reference units of the 1080 x 1920 UI
// canvas, origin at the bottom left, y up (the UI's own space, the same as the "rect" of the
// buttons listed in the state). Used by `voltina drive`, `voltina screenshot` and the tests.
//
// In the editor, `tap LABEL` presses one of the overlay's controls (or focuses a name field) by the
// text it shows, `text STRING` types into the focused field, `click X,Y` clicks the window at
// screen pixels (origin top left, as the overlay's rectangles), and `key NAME` presses a key.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/sdl/Runner.h"

namespace game {

struct DriveStep {
    enum class Kind { TapName, TapPoint, Key, Wait, Drag, Text, Click, WaitJob, Battery };
    Kind kind = Kind::Wait;
    std::string name;  // TapName: a button's object path, or its end ("play", "main/play"); Text: the text
    eng::Key key = eng::Key::Escape;  // Key
    char letter = 0;                  // Key: a letter or digit
    eng::Vec2 from, to;               // TapPoint: from; Drag: from -> to
    float seconds = 0;                // Wait; Drag: its length
    int battery = 0;                  // Battery: its place, numbered as in a level's HINTS
};

// "tap NAME", "tap X,Y", "battery N", "key NAME", "wait SECONDS", "drag X,Y X,Y [SECONDS]", "text STRING",
// "click X,Y", "wait job" (the editor's Solve or Verify has ended) from the words of a command line. Key names: escape
// (also the back key), return, delete, backspace, tab, up, down, left, right, f1 to f12, a letter or a digit. Returns
// an error text ("" when all are understood).
std::string ParseDriveSteps(const std::vector<std::string>& words, std::vector<DriveStep>& out);

// Starts every key of a flat JSON object ({"levels_unlocked": 12, "language": 3}) in the store of
// the living GameProgress. Returns an error text ("" when read).
std::string ApplyProgressJson(const std::string& text);

class Driver {
public:
    explicit Driver(eng::Runner& runner);
    ~Driver();
    // Runs one step to its end (a tap: press, lift and one more frame). Returns an error text for
    // a name that matches no visible button, or matches several.
    std::string Run(const DriveStep& step);
    std::string RunAll(const std::vector<DriveStep>& steps);
    void StepFrames(int frames);

private:
    eng::Runner& m_runner;
    std::vector<eng::Vec2> m_dragPath;  // screen points still to feed, one a frame
    int m_dragFrame = 0;
    int m_keyPhase = 0;
    eng::Key m_key = eng::Key::Escape;
    char m_letter = 0;
    int m_overlayPhase = 0;  // a press on the editor's overlay: 1 down, 2 up, 3 away
    eng::Vec2 m_overlayPoint;
};

// The screen point of a canvas point (reference units, bottom-left origin).
eng::Vec2 CanvasToScreen(eng::Vec2 canvas);
// One JSON object of what is on screen: scene, page, popup, the hand-over values, the buttons
// and every progress key.
std::string DriveStateJson();

}  // namespace game
