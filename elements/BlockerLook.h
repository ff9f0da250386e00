#pragma once
// The pictures of blockers and cages, and the effect of a cage falling apart.
//
// Blocker pictures come in a two-cell ("Blocker/L/2", 4 x 2 units, lying across two columns) and a
// four-cell size ("Blocker/L/4", 4 x 4) for each of the locations L = 1 to 4; other locations use
// those of location 1. A cage picture is a root with a floor and four wall children "top",
// "right", "bottom", "left" on the cell's edges.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderers.h"

namespace game {

// The location whose blocker art a location uses.
int BlockerArtLocation(int location);
std::string BlockerSprite(int location, int cells);

eng::SpriteRenderer* BuildBlockerPicture(const std::string& name, int location, int cells, eng::Vec3 at, float angle);

struct CagePicture {
    eng::Object* root = nullptr;
    eng::Object* top = nullptr;
    eng::Object* right = nullptr;
    eng::Object* bottom = nullptr;
    eng::Object* left = nullptr;
};
// A cage on one cell for the charge of colour `chargeColor` (its floor takes the charge's tint).
CagePicture BuildCagePicture(const std::string& name, int chargeColor, eng::Vec3 at);
eng::SpriteRenderer* BuildCageButtonPicture(eng::Vec3 at);
// The bars of an opened cage scatter; removed after `life` seconds.
eng::Object* SpawnCageGridFx(eng::Vec3 at, float life);

inline constexpr const char* SPRITE_CAGE_FLOOR = "Cage/Floor";
inline constexpr const char* SPRITE_CAGE_WALL = "Cage/Wall";
inline constexpr const char* SPRITE_CAGE_BAR = "Cage/Bar";
inline constexpr const char* SPRITE_CAGE_BUTTON = "Cage/Button";

}  // namespace game
