#pragma once
// The board's dressing, decided on board data: which location's art dresses the board, where its
// fillers stand, the grey level of the background pieces, and the guide tiles of the first levels
// that show the way to the bulb when the charges stand in line with it.

#include <vector>

#include "rules/Board.h"

namespace rules {

// The location whose art dresses the board: the current location (clamped to 1..7); inside the
// level editor location 1, or 2 for a 9x6 board.
int DressingLocation(int currentLocation, int gridType, bool inEditor);

// Screens taller than this ratio (height / width) get the two tall-screen fillers as well.
inline constexpr float TALL_SCREEN_RATIO = 1.78f;

enum class FillerSide { TOP, BOTTOM, LEFT, RIGHT, TALL_TOP, TALL_BOTTOM };

struct FillerPlace {
  FillerSide side = FillerSide::TOP;
  float x = 0;
  float y = 0;
};

// Where the fillers stand, in creation order: top, bottom, left, right, then (tall screens only) the
// tall-screen top and bottom. `aspect` is the screen's width / height; 0 counts as 16:9.
std::vector<FillerPlace> FillerPlaces(int location, int gridType, float aspect);
// The y of the top filler (the bottom one stands at minus this): 6 on a 6x6 board of location 1, else 9.
float FillerReachY(int location, int gridType);
// The tall-screen fillers' own places.
inline constexpr float TALL_FILLER_Y = 16.5f;

// The grey level (0..255) of the background pieces of a location: 160 in locations 2 and 3, else 180.
float BGPartGreyLevel(int location);

// The guide tiles come in three pairs, pair k on both sides of the bulb bead, k + 1 cells away.
inline constexpr int GUIDE_TILE_PAIRS = 3;
// The guide tiles are shown on levels up to this one.
inline constexpr int GUIDE_TILES_LAST_LEVEL = 5;

struct GuideTiles {
  enum class Action { KEEP, HIDE, SHOW };
  Action action = Action::HIDE;
  float angle = 0;  // degrees: 0 along a row, 90 along a column (set whenever the charges line up)
  int pairs = 0;    // pairs shown (0..3); SHOW only
  Cell at;          // the bulb bead's cell, where the tiles stand; SHOW only
};

// The guide tiles for the board as it stands (the match still running): nothing changes while both
// charges share a cell; they show when the charges and the bulb share a row or a column, the bulb
// bead lies midway between the charges, the string runs straight along that line from the red end to
// the blue one within four beads, and the charges stand an even number of cells apart. One pair shows
// from 3 cells apart, two from 5, three from 7.
GuideTiles CheckGuideTiles(const BoardState& board);

}  // namespace rules
