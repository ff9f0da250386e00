/*
 * Builds the sprite objects for blockers, cages and the cage button, and a particle burst for a
 * cage that opens. Blockers are a single sprite chosen by location and size, while a cage is a
 * root object with separate wall children, so that callers can remove single walls later. The
 * builders hand back raw pointers and keep no state of their own.
 */
#include "elements/BlockerLook.h"

#include "board/Visuals.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"

namespace game {
namespace {

constexpr const char* LAYER = "Elements";
constexpr float HALF_CELL = 1.f;

// Code 2 tints blue and 1 red; other codes get a pale grey instead of failing.
eng::Color CageTint(int chargeColor) {
    return chargeColor == 2   ? eng::Color::Hex(0x5ab8ff)
           : chargeColor == 1 ? eng::Color::Hex(0xff6a7a)
                              : eng::Color::Hex(0xd8dde8);
}

// The wall sprite is placed as for the top edge, so each other edge turns it: right by -90, bottom
// by 180, left by 90 degrees.
eng::Object* AddWall(eng::Object* root, const char* name, eng::Vec3 at, float angle) {
    auto* wall = AddSprite(root, name, SPRITE_CAGE_WALL, LAYER, 4, at);
    wall->object()->transform.euler.z = angle;
    return wall->object();
}

}  // namespace

// Sprite paths exist for 1 to 4 only, so 0 or 7 becomes 1 while 3 stays 3.
int BlockerArtLocation(int location) { return location >= 1 && location <= 4 ? location : 1; }

// Location 3 with 2 cells gives "Blocker/3/2"; location 9 with 4 cells gives "Blocker/1/4".
std::string BlockerSprite(int location, int cells) {
    return "Blocker/" + std::to_string(BlockerArtLocation(location)) + "/" + std::to_string(cells);
}

eng::SpriteRenderer* BuildBlockerPicture(const std::string& name, int location, int cells, eng::Vec3 at, float angle) {
    auto* sr = AddSprite(nullptr, name, BlockerSprite(location, cells), LAYER, 0, at);
    sr->object()->transform.euler.z = angle;
    return sr;
}

CagePicture BuildCagePicture(const std::string& name, int chargeColor, eng::Vec3 at) {
    CagePicture p;
    p.root = eng::World::Get().CreateObject(name);
    p.root->transform.position = at;
    auto* floor = AddSprite(p.root, "floor", SPRITE_CAGE_FLOOR, LAYER, 1);
    floor->color = CageTint(chargeColor);
    // A cell is 2 units wide, so each wall sits 1 unit from the root's centre. The pointers are
    // returned by name, which lets the caller drop a wall shared with a neighbour.
    p.top = AddWall(p.root, "top", {0, HALF_CELL, 0}, 0.f);
    p.bottom = AddWall(p.root, "bottom", {0, -HALF_CELL, 0}, 180.f);
    p.right = AddWall(p.root, "right", {HALF_CELL, 0, 0}, -90.f);
    p.left = AddWall(p.root, "left", {-HALF_CELL, 0, 0}, 90.f);
    return p;
}

eng::SpriteRenderer* BuildCageButtonPicture(eng::Vec3 at) {
    return AddSprite(nullptr, "cage_button", SPRITE_CAGE_BUTTON, LAYER, 2, at);
}

eng::Object* SpawnCageGridFx(eng::Vec3 at, float life) {
    auto& w = eng::World::Get();
    auto* fx = w.CreateObject("cage_grid_fx");
    fx->transform.position = at;
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer("Effects");
    ps->SetSprite(SPRITE_CAGE_BAR);
    auto& s = ps->settings;
    s.burst = 8;
    s.speedMin = 2.f;
    s.speedMax = 5.f;
    s.spreadDegrees = 140.f;
    s.gravity = 9.f;
    s.lifetimeMin = 0.8f;
    s.lifetimeMax = 1.4f;
    s.startSizeMin = 0.6f;
    s.startSizeMax = 1.f;
    s.spinMin = -400.f;
    s.spinMax = 400.f;
    s.fadeOut = 0.4f;
    auto* glow = fx->CreateChild("flash");
    auto* flash = glow->AddComponent<eng::ParticleSystem>();
    flash->SetSortingLayer("Effects");
    flash->SetSprite("FX/Glow");
    auto& f = flash->settings;
    f.burst = 3;
    f.speedMin = 0.f;
    f.speedMax = 0.3f;
    f.lifetimeMin = 0.3f;
    f.lifetimeMax = 0.5f;
    f.startSizeMin = 1.6f;
    f.startSizeMax = 2.2f;
    f.endSizeFactor = 1.5f;
    f.startColor = eng::Color::Hex(0xfff6c8, 0.8f);
    f.startColor2 = eng::Color::Hex(0xffffff, 0.6f);
    // The flash is a child and goes with the root. A `life` under 1.4 s would cut off the
    // longest-lived bars.
    w.Destroy(fx, life);
    return fx;
}

}  // namespace game
