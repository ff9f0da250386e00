#pragma once
// Shared pieces of the dressing art: the filler boxes, placing drawings in the y-up units of a
// filler, a few brushes and the things more than one room uses. Internal to the art files.
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "art/ArtKit.h"

namespace art::dressing {

// Filler boxes, pivot-relative, y up (see DressingArt.cpp).
inline constexpr float kHalfW = 10.5f;
inline constexpr float kTopBelow = 4.5f, kTopAbove = 11.f;
inline constexpr float kBottomAbove = 2.5f, kBottomBelow = 11.f;
inline constexpr float kStemHalf = 6.f;
inline constexpr float kSideOut = 4.5f, kSideIn = 0.3f, kSideHalfH = 10.f;
inline constexpr float kWallBase = 1.f;

using Draw = std::function<void(Canvas&)>;

struct Room {
    // The floor over a world rectangle (y up).
    void (*floor)(Canvas&, float x0, float y0, float x1, float y1);
    // The back wall and what stands against it, in the top filler's units (y up, its foot at kWallBase),
    // and what lies on the floor in front of it.
    void (*wall)(Canvas&, Dice&);
    // Things on the floor in front of the board, in the bottom filler's units (y up).
    void (*front)(Canvas&, Dice&);
    // Things on the floor beside the board, in the left filler's units (mirrored for the right).
    void (*side)(Canvas&, Dice&, bool left);
    float reach;  // the top filler's pivot height the floor is painted for
    uint32_t seed;
    // Where the wall meets the floor, above the top filler's pivot. The walls are drawn with their foot
    // at kWallBase and moved there. Where the top filler never moves (reach 9) the foot lies on the
    // pivot line, just above a 9 x 6 board, and the side fillers carry its shadow on beside the board.
    float wallBase;
};

// The room of a location (1..7).
const Room& RoomOf(int location);

// A sprite whose drawing works in pivot-relative units with y up, over the box left..right, bottom..top.
eng::SpriteDef BoxSprite(float left, float right, float bottom, float top, Draw draw);
// Draws `fn` with its origin at (x, y) of the y-up space, in a y-down space of its own scaled by s
// (so ArtKit's brushes keep their sense of top and bottom), turned by `angle` radians.
void Place(Canvas& c, float x, float y, float s, const Draw& fn, float angle = 0.f);
void FillRect(Canvas& c, float x, float y, float w, float h, const Paint& p);
void FillRound(Canvas& c, float x, float y, float w, float h, float r, const Paint& p);
void StrokeRound(Canvas& c, float x, float y, float w, float h, float r, const Color& col, float width);
void Line(Canvas& c, float x0, float y0, float x1, float y1, const Color& col, float width);
// A soft shadow on the floor.
void Shade(Canvas& c, float cx, float cy, float rx, float ry, float alpha);
// Floors: planks running along y (the same at any height), and specks from fixed world cells.
void Planks(Canvas& c, float x0, float y0, float x1, float y1, float width, std::initializer_list<uint32_t> tones,
            const Color& seam);
void Specks(Canvas& c, float x0, float y0, float x1, float y1, float perUnit, const Color& col, float rMin, float rMax,
            uint32_t seed);
// Square tiles in world cells of `size`, coloured by `tone(i, j)`, with grout between them.
void Tiles(Canvas& c, float x0, float y0, float x1, float y1, float w, float h, const Color& grout,
           const std::function<Color(int i, int j)>& tone, float round = 0.06f, bool offsetRows = false);

// Things in item space (y down).
void PottedPlant(Canvas& c, float size, const Color& pot);                       // front view, pot foot at 0,0
void TopPlant(Canvas& c, float r, const Color& leaf, const Color& pot);          // from above, centred
void Rug(Canvas& c, float rx, float ry, std::initializer_list<uint32_t> rings);  // from above, centred

void RegisterInsectArt(const AddSprite& add);

}  // namespace art::dressing
