#pragma once
// The pictures of the collectables, their animators and their pick effects.
//
// A picture is a root object on the collectable's cell that never moves (the collection check
// measures from it); whatever moves is a child "rig" that the animator drives.
//   stars:       states "star_idle" (looping), "star_intro", "star_idle_2" (a turn about the upright
//                axis), "star_idle_3" (a wobble), "star_idle_4" (a hop), entered by the triggers
//                "intro", "idle_2", "idle_3", "idle_4"; the child "StarPickFx" is switched off.
//   photographs: "photo_idle", "photo_popup" (grows and rises into view, then "photo_shown"),
//                "photo_hide" (shrinks away), by the triggers "popup" and "hide"; the root carries
//                a tap shape that is off until the photograph is on view.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace game {

struct CollectablePicture {
    eng::Object* root = nullptr;
    eng::Animator* anim = nullptr;      // stars and photographs
    eng::Object* starPickFx = nullptr;  // stars
};

// The picture of kind `code` at the world point `at`; `id` names it.
CollectablePicture BuildCollectablePicture(int code, int id, eng::Vec3 at);

// Brings a photograph in front of the board and lets it be tapped (from its "popup" on).
void ShowMementoInFront(eng::Object* root);
// Takes the tap shape off a photograph.
void DisableMementoTap(eng::Object* root);

// Reward effects, removed after `life` seconds.
eng::Object* SpawnSpinPickFx(eng::Vec3 at, float life);
eng::Object* SpawnVoltsPickFx(eng::Vec3 at, float life);

// Sprite paths.
std::string StarSprite(int code);
inline constexpr const char* SPRITE_SPIN_TOKEN = "Collectable/SpinToken";
inline constexpr const char* SPRITE_VOLTS = "Collectable/Volts";
inline constexpr const char* SPRITE_PHOTO_FRAME = "Collectable/PhotoFrame";
inline constexpr const char* SPRITE_PICK_RING = "Collectable/PickRing";
inline constexpr const char* SPRITE_SPIN_PICK = "Collectable/SpinPick";
inline constexpr const char* SPRITE_VOLTS_PICK = "Collectable/VoltsPick";
// The photographs themselves belong to the photographs screen: "Memento/M1" .. "Memento/M10".
std::string MementoSprite(int number);

}  // namespace game
