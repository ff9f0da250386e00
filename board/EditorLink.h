#pragma once
// What the board knows of the level editor when a match was started from it: the editor records
// the accepted battery taps, may ask for its stored hint to be played, and is told when the board
// hands back. The editor sets `Current` while it lives; without it the board plays as usual.
namespace game {

class EditorLink {
public:
    virtual ~EditorLink() = default;
    virtual bool Recording() const = 0;   // the board shows its red dot and reports taps
    virtual bool Simulating() const = 0;  // the board plays the level's stored hint by itself
    virtual void OnBatteryTapAccepted(int batteryIndex) = 0;
    virtual void OnBoardLeaves() = 0;  // the board goes back to the editor
    virtual void OnReturnFromBoard() {}
    static thread_local EditorLink* Current;
};

}  // namespace game
