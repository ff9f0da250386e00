#pragma once
// The two charges share one body shape. Every part of a charge (body, eyes, mouth, hair, eyewear,
// neck piece) is drawn in the body's own 1.9 x 1.9 frame, so the parts line up when all are placed
// at the body's pivot, whatever size each part's box is.
#include "art/ArtKit.h"

namespace art::charge {

constexpr float kBox = 1.9f;  // the body sprite's box
constexpr float kCx = 0.95f;  // body centre in the frame
constexpr float kCy = 0.98f;
constexpr float kRx = 0.80f;  // body radii
constexpr float kRy = 0.76f;
constexpr float kTop = kCy - kRy;  // top of the head
constexpr float kEyeY = 0.86f;     // eye centres
constexpr float kEyeDx = 0.27f;    // half the distance between the eyes
constexpr float kMouthY = 1.16f;

enum class Who { Red, Blue };

struct Palette {
    Color light, mid, dark, rim, cheek, iris, ink;
};

const Palette& PaletteOf(Who who);
inline const char* Folder(Who who) { return who == Who::Red ? "Charges/Red/" : "Charges/Blue/"; }

// A sprite of size w x h centred on the body's pivot whose drawing uses body-frame coordinates.
eng::SpriteDef PartSprite(float w, float h, std::function<void(Canvas&)> draw);

}  // namespace art::charge
