// Rasterised art kept on disk: a picture comes back as it was stored, and only for its own
// sprite, density and program version; a damaged file is a miss.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/ArtCache.h"

namespace {

// Stores a small picture in a temporary folder and checks when it can be loaded again. SetUp
// points the static cache at an empty folder under one version name and fills the picture; the
// tests then vary one part of the key at a time or change the file's length. TearDown resets the
// cache's folder before deleting the files.
class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's files.
        folder = std::filesystem::temp_directory_path() / ("art-cache-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        eng::ArtCache::SetFolder(folder.string(), "build-1");
        picture = eng::Image(3, 2);
        for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<uint8_t>(i * 7);
    }
    void TearDown() override {
        eng::ArtCache::SetFolder("", "");
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    eng::Image picture;
};

TEST_F(ArtCacheTest, APictureComesBackOnlyForItsSpriteDensityAndVersion) {
    EXPECT_FALSE(eng::ArtCache::Load("Charges/Red/Body", 608));
    eng::ArtCache::Store("Charges/Red/Body", 608, picture);
    auto back = eng::ArtCache::Load("Charges/Red/Body", 608);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, picture.pixels);
    EXPECT_FALSE(eng::ArtCache::Load("Charges/Red/Body", 609));
    EXPECT_FALSE(eng::ArtCache::Load("Charges/Blue/Body", 608));
    // The folder and its file stay as they were; only the version differs.
    eng::ArtCache::SetFolder(folder.string(), "build-2");
    EXPECT_FALSE(eng::ArtCache::Load("Charges/Red/Body", 608));
}

TEST_F(ArtCacheTest, AShortOrLongFileIsAMiss) {
    eng::ArtCache::Store("Grid/1", 608, picture);
    // The test damages the first file it finds, so there must be exactly one.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    const std::filesystem::path file = std::filesystem::directory_iterator(folder)->path();
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size - 1);
    EXPECT_FALSE(eng::ArtCache::Load("Grid/1", 608));
    std::filesystem::resize_file(file, size + 4);
    EXPECT_FALSE(eng::ArtCache::Load("Grid/1", 608));
    eng::ArtCache::SetFolder("", "");
    EXPECT_FALSE(eng::ArtCache::Load("Grid/1", 608));  // off: nothing is read
}

}  // namespace
