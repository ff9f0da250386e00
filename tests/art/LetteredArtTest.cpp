// The lettered pictures of the language folders: each language's picture carries its own word
// (it differs from the English one where the words differ), and a picture whose language draws
// the same word as English in the same font comes out the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "art/InsulatorArt.h"
#include "art/LetteredArt.h"
#include "art/MenuIngameArt.h"
#include "engine/canvas/Rasterise.h"

namespace {

std::map<std::string, eng::SpriteDef> Lettered() {
    std::map<std::string, eng::SpriteDef> out;
    auto add = [&](const std::string& path, eng::SpriteDef def) { out[path] = std::move(def); };
    art::RegisterInsulatorArt(add);
    art::RegisterMenuIngameArt(add);
    return out;
}

// Mean difference per channel of two pictures of one size.
long Difference(const eng::Image& p, const eng::Image& q) {
    EXPECT_EQ(p.pixels.size(), q.pixels.size());
    if (p.pixels.size() != q.pixels.size() || p.pixels.empty()) return 0;
    long diff = 0;
    for (size_t i = 0; i < p.pixels.size(); ++i) diff += std::abs(p.pixels[i] - q.pixels[i]);
    return diff * 1000 / static_cast<long>(p.pixels.size());
}

TEST(LetteredArt, EachLanguageLettersItsOwnWords) {
    const auto sprites = Lettered();
    struct Case {
        const char* suffix;
        const char* language;
        bool sameAsEnglish;
    } cases[] = {
        {"/Game/timeUp", "German", false},
        {"/Game/timeUp", "Japanese", false},
        {"/Game/timeUp", "Chinese_Simplified", false},
        {"/Game/logo", "Russian", false},
        {"/Game/logo", "Spanish", false},
        {"/Game/InsulatorExpression01Fx", "Japanese", false},
        {"/Game/InsulatorExpression03Fx", "Russian", false},
        {"/Menu/loading", "Japanese", false},
        {"/Menu/wheelOspin", "Chinese_Simplified", false},
        {"/Menu/achievementsHeading", "French", false},
        {"/Menu/placardTutorial", "German", true},  // "Tutorial" in both
        {"/Menu/placardTutorial", "Spanish", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + c.suffix);
        const auto english = sprites.find(std::string("English") + c.suffix);
        const auto other = sprites.find(std::string(c.language) + c.suffix);
        ASSERT_NE(english, sprites.end());
        ASSERT_NE(other, sprites.end());
        const eng::Image a = eng::RasteriseSprite(english->second, 40.f);
        const eng::Image b = eng::RasteriseSprite(other->second, 40.f);
        ASSERT_FALSE(b.Empty());
        if (c.sameAsEnglish) EXPECT_EQ(Difference(a, b), 0);
        else EXPECT_GT(Difference(a, b), 1000) << "a word of its own changes more than a few pixels";
    }
}

}  // namespace
