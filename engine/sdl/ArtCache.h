#pragma once
// Rasterised sprites kept on disk between runs, so a start draws its first frame without
// rasterising the art again. A picture is keyed by its sprite's path, its raster density and the
// art's version (the program that drew it): a new build never reads an older build's pictures.
// A file that is missing, short or damaged is a miss, never an error.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/Image.h"

namespace eng::ArtCache {

// Turns the cache on in that folder (made when first written); empty turns it off.
void SetFolder(const std::string& folder, const std::string& artVersion);
bool Enabled();
std::optional<Image> Load(const std::string& spritePath, uint32_t density);
void Store(const std::string& spritePath, uint32_t density, const Image& image);
// A version that changes with every build of the running program: its size and modification time.
std::string ThisProgramsVersion();

}  // namespace eng::ArtCache
