// The SDL backend's cached back of the frame: the picture is the same with and without it, and a
// change to an item inside it draws it again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Resources.h"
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
