// The ten photographs the board pops up in the photo frame: one sprite for every photograph number,
// each a whole picture over the frame's window and none a copy of another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "art/MementoArt.h"
#include "elements/CollectableLook.h"
#include "engine/canvas/Rasterise.h"

namespace {

constexpr int kPhotographs = 10;
constexpr float kWindowW = 1.26f, kWindowH = 1.1f;  // the photo frame's window the board lays them in

std::map<std::string, eng::SpriteDef> Photographs() {
    std::map<std::string, eng::SpriteDef> out;
    art::RegisterMementoArt([&](const std::string& path, eng::SpriteDef def) { out[path] = std::move(def); });
    return out;
}

TEST(MementoArt, EveryPhotographIsAWholePictureOverTheWindow) {
    const auto photos = Photographs();
    ASSERT_EQ(photos.size(), static_cast<size_t>(kPhotographs));
    for (int n = 1; n <= kPhotographs; ++n) {
        SCOPED_TRACE(game::MementoSprite(n));
        const auto it = photos.find(game::MementoSprite(n));
        ASSERT_NE(it, photos.end());
        EXPECT_FLOAT_EQ(it->second.width, kWindowW);
        EXPECT_FLOAT_EQ(it->second.height, kWindowH);
        const eng::Image img = eng::RasteriseSprite(it->second, 40.f);
        ASSERT_FALSE(img.Empty());
        int seeThrough = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) seeThrough += img.At(x, y)[3] < 255;
        EXPECT_EQ(seeThrough, 0) << "the frame's window would show through";
    }
}

TEST(MementoArt, NoTwoPhotographsAreAlike) {
    const auto photos = Photographs();
    std::map<int, eng::Image> images;
    for (int n = 1; n <= kPhotographs; ++n) images[n] = eng::RasteriseSprite(photos.at(game::MementoSprite(n)), 20.f);
    for (int a = 1; a <= kPhotographs; ++a) {
        for (int b = a + 1; b <= kPhotographs; ++b) {
            const eng::Image &p = images[a], &q = images[b];
            ASSERT_EQ(p.pixels.size(), q.pixels.size());
            long diff = 0;
            for (size_t i = 0; i < p.pixels.size(); ++i) diff += std::abs(p.pixels[i] - q.pixels[i]);
            // Different scenes differ by far more than a few levels per channel on average.
            EXPECT_GT(diff / static_cast<long>(p.pixels.size()), 10) << "M" << a << " and M" << b;
        }
    }
}

}  // namespace
