// The SDL backend's cached back of the frame: the picture is the same with and without it, and a
// change to an item inside it draws it again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

// A software renderer on its own picture, and what it shows.
struct Offscreen {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    eng::SdlRenderer renderer;
    explicit Offscreen(int cacheAfter, int side = 64)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdl) {
        renderer.SetCacheAfterFrames(cacheAfter);
    }
    ~Offscreen() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> Pixels() const {
        const auto* p = static_cast<const uint8_t*>(surface->pixels);
        return {p, p + static_cast<size_t>(surface->pitch) * surface->h};
    }
};

void AddSquare(eng::DrawList& list, float x, float y, float size, eng::Color c) {
    const eng::Vec2 p[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    const eng::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.Quad(eng::DrawItem{}, p, uv, c);
}

// Three overlapping half-clear squares in the back, and one on top that moves.
eng::DrawList Scene(float frontX, eng::Color firstColour) {
    eng::DrawList list;
    AddSquare(list, 4, 4, 30, firstColour);
    AddSquare(list, 14, 14, 30, eng::Color{0.2f, 0.9f, 0.3f, 0.5f});
    AddSquare(list, 24, 8, 30, eng::Color{0.1f, 0.2f, 1.f, 0.4f});
    AddSquare(list, frontX, 30, 16, eng::Color{1.f, 1.f, 1.f, 0.7f});
    return list;
}

std::vector<uint8_t> DrawnOnce(const eng::DrawList& list) {
    Offscreen fresh(0);
    fresh.renderer.Draw(list);
    return fresh.Pixels();
}

TEST(CachedBackTest, ThePictureIsTheSameWithTheCacheAndIsRedrawnWhenAnItemInItChanges) {
    const eng::Color red{1.f, 0.2f, 0.2f, 0.6f};
    Offscreen cached(2);
    for (int frame = 0; frame < 6; ++frame) cached.renderer.Draw(Scene(static_cast<float>(frame), red));
    EXPECT_EQ(cached.renderer.cachedItems(), 3u);  // the moving square stays out of it
    EXPECT_EQ(cached.Pixels(), DrawnOnce(Scene(5, red)));

    // A colour, then a place, inside the cached part: the frame shows the change at once.
    const eng::Color yellow{1.f, 0.9f, 0.1f, 0.6f};
    cached.renderer.Draw(Scene(6, yellow));
    EXPECT_EQ(cached.Pixels(), DrawnOnce(Scene(6, yellow)));
    EXPECT_EQ(cached.renderer.cachedItems(), 0u);
    eng::DrawList moved = Scene(6, yellow);
    moved.vertices[0].x += 3;
    cached.renderer.Draw(moved);
    EXPECT_EQ(cached.Pixels(), DrawnOnce(moved));

    // A new clear colour is a change to the back as well.
    for (int frame = 0; frame < 4; ++frame) cached.renderer.Draw(Scene(static_cast<float>(frame), red));
    EXPECT_GT(cached.renderer.cachedItems(), 0u);
    eng::DrawList cleared = Scene(4, red);
    cleared.clearColor = eng::Color{0.5f, 0.1f, 0.1f, 1.f};
    cached.renderer.Draw(cleared);
    EXPECT_EQ(cached.Pixels(), DrawnOnce(cleared));
}

TEST(CachedBackTest, AFrameLikeTheOneShownIsNotDrawnUntilThePictureIsLost) {
    Offscreen screen(2);
    const eng::DrawList list = Scene(3, eng::Color{1.f, 0.2f, 0.2f, 0.6f});
    EXPECT_TRUE(screen.renderer.Draw(list));
    EXPECT_FALSE(screen.renderer.Draw(list));
    screen.renderer.Invalidate();
    EXPECT_TRUE(screen.renderer.Draw(list));
    EXPECT_EQ(screen.Pixels(), DrawnOnce(list));
}

// A large picture over the back that changes only every few frames (a slow fade in steps) is kept
// with the back under it; each frame still shows exactly what a fresh drawing shows, in the frames
// where the picture changes as in those where only the item on top moves.
TEST(CachedBackTest, APictureThatChangesNowAndThenIsKeptAndRedrawnWhenItChanges) {
    const eng::Color red{1.f, 0.2f, 0.2f, 0.6f};
    auto scene = [&](int frame) {
        eng::DrawList list = Scene(0, red);
        list.items.pop_back();  // the moving square goes on top of the fading picture
        const float fade = 0.3f + 0.1f * static_cast<float>(frame / 5 % 4);
        AddSquare(list, 2, 2, 58, eng::Color{0.9f, 0.8f, 0.4f, fade});
        AddSquare(list, static_cast<float>(frame % 40), 40, 12, eng::Color{1.f, 1.f, 1.f, 0.7f});
        return list;
    };
    Offscreen cached(8);  // the picture never stays the same for that long
    bool keptSeen = false;
    for (int frame = 0; frame < 90; ++frame) {
        const eng::DrawList list = scene(frame);
        cached.renderer.Draw(list);
        ASSERT_EQ(cached.Pixels(), DrawnOnce(list)) << "frame " << frame;
        keptSeen = keptSeen || cached.renderer.keptItems() == 4;
    }
    EXPECT_EQ(cached.renderer.cachedItems(), 3u);
    EXPECT_TRUE(keptSeen);
}

// The back squares stand still; a glow marked ambient breathes over them, and a square that is
// not ambient may move.
eng::DrawList AmbientScene(float glowAlpha, float frontX) {
    eng::DrawList list = Scene(frontX, eng::Color{1.f, 0.2f, 0.2f, 0.6f});
    AddSquare(list, 10, 10, 40, eng::Color{1.f, 1.f, 0.6f, glowAlpha});
    list.items.back().ambient = true;
    return list;
}

TEST(CachedBackTest, AStagedFrameTellsWhetherOnlyAmbientItemsChangedAndADroppedOneLeavesNoTrace) {
    Offscreen screen(2);
    EXPECT_EQ(screen.renderer.Stage(AmbientScene(0.5f, 3)), eng::SdlRenderer::Change::Other);  // nothing shown yet
    screen.renderer.DrawStaged();
    struct Case {
        const char* what;
        eng::DrawList next;
        eng::SdlRenderer::Change change;
    };
    eng::DrawList extraGlow = AmbientScene(0.5f, 3);
    AddSquare(extraGlow, 40, 40, 10, eng::Color{1.f, 1.f, 1.f, 0.5f});
    extraGlow.items.back().ambient = true;
    eng::DrawList noGlow = Scene(3, eng::Color{1.f, 0.2f, 0.2f, 0.6f});
    const Case cases[] = {
        {"the same picture", AmbientScene(0.5f, 3), eng::SdlRenderer::Change::None},
        {"the glow breathes", AmbientScene(0.3f, 3), eng::SdlRenderer::Change::Ambient},
        {"a spark more", extraGlow, eng::SdlRenderer::Change::Ambient},
        {"the glow gone", noGlow, eng::SdlRenderer::Change::Ambient},
        {"the square moves", AmbientScene(0.5f, 4), eng::SdlRenderer::Change::Other},
        {"the square moves as the glow breathes", AmbientScene(0.3f, 4), eng::SdlRenderer::Change::Other},
    };
    for (const Case& c : cases) {
        // Each is staged and dropped, so each is held against the one picture drawn.
        EXPECT_EQ(screen.renderer.Stage(c.next), c.change) << c.what;
    }
    // Frames left out, then one drawn: it is what drawing that frame afresh makes.
    for (int frame = 0; frame < 8; ++frame) {
        const eng::DrawList list = AmbientScene(0.2f + 0.05f * static_cast<float>(frame), 3);
        if (screen.renderer.Stage(list) == eng::SdlRenderer::Change::Ambient && frame % 3 != 0) continue;
        screen.renderer.DrawStaged();
        EXPECT_EQ(screen.Pixels(), DrawnOnce(list)) << "frame " << frame;
    }
}

TEST(PresentThrottleTest, AmbientMotionIsShownAtMostOnceAPeriodAndAnythingElseAtOnce) {
    eng::PresentThrottle throttle(0.1);
    EXPECT_TRUE(throttle.ShouldPresent(0.0, true));  // nothing shown yet
    throttle.Presented(0.0);
    struct Case {
        double at;
        bool onlyAmbient;
        bool present;
    };
    const Case cases[] = {
        {0.02, true, false},  // glows only, soon after the last picture: left out
        {0.02, false, true},  // a touch, the board or the UI moving: at once
        {0.05, true, false},
        {0.1, true, true},  // a period after the last picture
    };
    for (const Case& c : cases) EXPECT_EQ(throttle.ShouldPresent(c.at, c.onlyAmbient), c.present) << c.at;
    throttle.Presented(0.1);
    EXPECT_FALSE(throttle.ShouldPresent(0.15, true));
}

}  // namespace

// A picture reaching past the screen's edges (a backdrop wider than a phone) is cut to the screen
// and must still cover every pixel: cut along its diagonal, the software renderer left a dotted
// seam of the clear colour across it.
TEST(CachedBackTest, AnUprightPictureCutToTheScreenLeavesNoSeam) {
    eng::Resources::RegisterSprite("test/backdrop", {1.f, 1.f, 0.5f, 0.5f, [](eng::Canvas& c) {
                                                         c.SetFill(eng::Color::White());
                                                         c.Rect(0, 0, 1, 1);
                                                         c.Fill();
                                                     }});
    for (float overhang : {0.f, 7.3f, 40.6f, 131.1f, 300.f}) {
        Offscreen screen(0, 480);
        eng::DrawList list;
        list.clearColor = eng::Color{0, 0, 0, 1};
        eng::DrawItem item;
        item.kind = eng::DrawItem::Kind::Sprite;
        item.sprite = eng::Resources::GetSprite("test/backdrop");
        item.pixelsPerUnit = 32;
        const float a = -overhang, b = 480 + overhang * 1.7f, c = -overhang * 0.4f, d = 480 + overhang * 2.3f;
        const eng::Vec2 p[4] = {{a, c}, {b, c}, {b, d}, {a, d}};
        const eng::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.Quad(item, p, uv, eng::Color::White());
        screen.renderer.Draw(list);
        const std::vector<uint8_t> px = screen.Pixels();
        int dark = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            if (px[i] < 200 || px[i + 1] < 200 || px[i + 2] < 200) ++dark;
        EXPECT_EQ(dark, 0) << "a picture " << overhang << " px past the edges";
    }
}
