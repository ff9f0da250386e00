#pragma once
// Building blocks of the in-game screen: anchored images, texts and buttons, and the code clips of
// their animators ("in", "out", "move", "prompt"). Panels are built hidden; In and Out move them
// through their clips, and a panel that has played "out" ends inactive.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Ui.h"

namespace game::widgets {

// A rectangle anchored at one point of its parent.
eng::Object* Rect(eng::Object* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos);
// A rectangle covering its parent.
eng::Object* Fill(eng::Object* parent, const std::string& name);
eng::UiImage* Image(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                    eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f});
struct TextStyle {
    float size = 48;
    eng::Color color = eng::Color::White();
    int outline = 0;
    eng::Color outlineColor = eng::Color::Hex(0x202040);
    eng::UiAlign align = eng::UiAlign::Center;
};
eng::UiText* Text(eng::Object* parent, const std::string& name, const std::string& text, const TextStyle& style,
                  eng::Vec2 size, eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f});
// An image with a button; `icon` (optional) is drawn on it, `iconSize` of it.
eng::UiButton* Button(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                      eng::Vec2 pos, const std::string& icon = "", eng::Vec2 iconSize = {0, 0},
                      eng::Vec2 iconPos = {0, 0});

// ---- clips ---------------------------------------------------------------------------------------
// A card: "in" pops it up from 0.6 to a slight overshoot and back to 1 in 0.3 s, "out" shrinks it
// in 0.2 s and leaves it inactive.
void AddPopClips(eng::Object* card);
// A full-screen dimmer: "in" raises its opacity to `opacity` in 0.2 s, "out" lowers it and leaves it inactive.
void AddFadeClips(eng::Object* dim, float opacity = 1.f);
// A HUD group: "out" slides it by `offset` canvas units and shrinks it in 0.3 s, then leaves it inactive.
void AddLeaveClips(eng::Object* group, eng::Vec2 offset);
// A button that can be prompted: "prompt" breathes it (looping), "idle" puts it back at rest.
void AddPromptClips(eng::Object* button);
// A fly-in: "move" carries it on an arc along the route (anchored positions, read as the move
// starts) in `seconds`, growing to `peakScale` on the way and arriving at `endScale`.
struct Route {
    eng::Vec2 from, to;
};
std::shared_ptr<Route> AddMoveClips(eng::Object* flyer, float seconds, float peakScale, float endScale);
// A two-part curtain: "in" closes the halves over the screen in 0.45 s, "out" opens them in 0.5 s.
void AddCurtainClips(eng::Object* left, eng::Object* right);
// A slow endless turn.
void AddSpinClip(eng::Object* o, float degreesPerSecond);

// Activates the object and plays its "in"; plays "out" on an active object (a hidden one stays hidden).
void In(eng::Object* o);
void Out(eng::Object* o);
// True while the object is active and not leaving.
bool Shown(const eng::Object* o);

}  // namespace game::widgets
