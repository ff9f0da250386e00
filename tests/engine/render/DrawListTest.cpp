// What the draw list makes of sprites, polylines and UI, without any backend.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace {

// Builds small worlds and checks the geometry and clicks that come out of them, with no picture
// drawn. SetUp fixes the screen at 540 by 960 and the camera at 40 px per unit, so expected
// positions can be worked out by hand. The drawing tests change a renderer, call BuildDrawList and
// read the items and vertices; the button tests feed touches to Input and run world frames, which
// lead to onClick. World, screen and input are shared static state, so the order of set-up
// matters.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        eng::Screen::SetSize(540, 960);
        // Sprites here have a size and pivot but no drawing function, which is enough because only
        // their geometry is read.
        eng::Resources::RegisterSprite("test/strip", {1.f, 0.3f, 0.f, 0.5f, nullptr});
        eng::Resources::RegisterSprite("test/dot", {2.f, 2.f, 0.5f, 0.5f, nullptr});
        auto* cam = eng::World::Get().CreateObject("cam");
        camera = cam->AddComponent<eng::Camera>();
        // This is half the visible height in units: 960 px / (2 * 12) = 40 px per unit.
        camera->orthographicSize = 12.f;  // 40 px per unit
    }
    eng::Camera* camera = nullptr;
    eng::DrawList list;
};

TEST_F(DrawListTest, ATexturedLineIsCutWhereItsTextureRepeatsAndScrolls) {
    auto* o = eng::World::Get().CreateObject("line");
    auto* lr = o->AddComponent<eng::LineRenderer>();
    lr->SetTexture("test/strip");
    lr->textureTileLength = 1.f;
    lr->points = {{-1.5f, 0, 0}, {1.5f, 0, 0}};  // 3 units: three repeats
    eng::BuildDrawList(eng::World::Get(), camera, list);
    ASSERT_EQ(list.items.size(), 1u);
    // Each quad is two triangles, so 6 indices: 3 * 6 = 18.
    EXPECT_EQ(list.items[0].indexCount, 18u);  // three quads
    for (auto& v : list.vertices) {
        EXPECT_GE(v.u, -1e-4f);
        EXPECT_LE(v.u, 1.f + 1e-4f);
    }
    // The texture now runs from 0.25 to 3.25 and is cut at 1, 2 and 3, giving pieces of 0.75, 1, 1
    // and 0.25 repeats: 4 * 6 = 24 indices.
    lr->textureOffset.x = 0.25f;  // scrolled by a quarter: four pieces
    eng::BuildDrawList(eng::World::Get(), camera, list);
    EXPECT_EQ(list.items[0].indexCount, 24u);
    EXPECT_NEAR(list.vertices[0].u, 0.25f, 1e-4f);
    // Scrolled backwards by a hair, as a scrolling string is every frame: corners stay in 0..1.
    for (float off : {-0.025f, -1.5f, -0.99999994f, 3.0000001f}) {
        lr->textureOffset.x = off;
        eng::BuildDrawList(eng::World::Get(), camera, list);
        // The same list is passed to each build, so a count of one also shows that the earlier
        // contents were dropped.
        ASSERT_EQ(list.items.size(), 1u);
        for (auto& v : list.vertices) {
            // These bounds have no slack, unlike the 1e-4 above. An offset such as -0.99999994
            // wraps to about 6e-8, so close to an edge that rounding could carry a corner past it.
            EXPECT_GE(v.u, 0.f) << off;
            EXPECT_LE(v.u, 1.f) << off;
        }
    }
    // The test never sets a width, so the 0.2 units checked below are the renderer's default.
    // Vertices 0 and 3 lie across the line from each other at the same end.
    lr->textureOffset.x = 0.25f;
    eng::BuildDrawList(eng::World::Get(), camera, list);
    // The line is as wide as asked, in screen pixels: 0.2 units at 40 px per unit.
    EXPECT_NEAR(std::fabs(list.vertices[0].y - list.vertices[3].y), 8.f, 0.01f);
}

TEST_F(DrawListTest, SpritesSortByLayerThenOrderAndSkipInactiveOnes) {
    auto& w = eng::World::Get();
    auto make = [&](const char* name, const char* layer, int order) {
        auto* o = w.CreateObject(name);
        auto* sr = o->AddComponent<eng::SpriteRenderer>("test/dot");
        sr->SetSortingLayer(layer);
        sr->sortingOrder = order;
        return o;
    };
    // Layers are drawn in the order listed, and the layer counts before the order number: c (Back,
    // 1) comes ahead of a (Front, 0).
    eng::SortingLayers::Define({"Back", "Front"});
    make("a", "Front", 0);
    make("b", "Back", 5);
    make("c", "Back", 1)->transform.position = {1, 0, 0};
    // With the lowest order in the back layer, this one would take the first place in the list if
    // it were not skipped.
    make("hidden", "Back", 0)->SetActive(false);
    eng::BuildDrawList(w, camera, list);
    ASSERT_EQ(list.items.size(), 3u);
    // c (Back, 1) first: its quad is centred one unit right of the screen centre.
    float cx = (list.vertices[0].x + list.vertices[1].x) * 0.5f;
    EXPECT_NEAR(cx, 270.f + 40.f, 0.01f);
    EXPECT_NEAR(list.vertices[1].x - list.vertices[0].x, 80.f, 0.01f);  // 2 units wide
}

TEST_F(DrawListTest, ButtonsUnderATouchAreClickedOnReleaseUnlessTheScreenIsBlocked) {
    eng::Ui::Install();
    auto& w = eng::World::Get();
    auto* root = w.CreateObject("canvas");
    auto* canvas = root->AddComponent<eng::UiCanvas>();
    auto* b = root->CreateChild("button");
    auto* rt = b->AddComponent<eng::RectTransform>();
    // The canvas is 1080 units wide on a 540 px screen, so this is 200 by 100 px around the
    // centre: x from 170 to 370, y from 430 to 530. The tap at (20, 20) misses it.
    rt->sizeDelta = {400, 200};
    b->AddComponent<eng::UiImage>();
    auto* button = b->AddComponent<eng::UiButton>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    // Press and release fall in two successive frames, each opened by BeginFrame before its touch
    // is reported.
    auto tap = [&](eng::Vec2 p) {
        eng::Input::BeginFrame();
        eng::Input::TouchDown(0, p);
        w.Frame(1.f / 60);
        eng::Input::BeginFrame();
        eng::Input::TouchUp(0, p);
        w.Frame(1.f / 60);
    };
    tap({270, 480});  // the centre of the screen
    EXPECT_EQ(clicks, 1);
    tap({20, 20});
    EXPECT_EQ(clicks, 1);
    canvas->inputBlocked = true;
    tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // The block is lifted first, so that only the button's own switch can hold back the next tap.
    canvas->inputBlocked = false;
    button->interactable = false;
    tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DrawListTest, APressAndReleaseWithinOneFrameClickTheButtonTheyBothHit) {
    eng::Ui::Install();
    // Touch state is static and is not part of the world that SetUp resets.
    eng::Input::Clear();
    auto& w = eng::World::Get();
    auto* root = w.CreateObject("canvas");
    root->AddComponent<eng::UiCanvas>();
    auto* b = root->CreateChild("button");
    b->AddComponent<eng::RectTransform>()->sizeDelta = {400, 200};
    b->AddComponent<eng::UiImage>();
    auto* button = b->AddComponent<eng::UiButton>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    const eng::Vec2 on{270, 480}, off{20, 20};  // the screen's centre, a corner
    struct Case {
        const char* what;
        eng::Vec2 down, up;
        bool oneFrame;
        int clicks;
    } cases[] = {
        {"a quick click on the button", on, on, true, 1},
        {"pressed on the button, let go elsewhere in the same frame", on, off, true, 0},
        {"pressed elsewhere, let go on the button in the same frame", off, on, true, 0},
        {"a quick click elsewhere", off, off, true, 0},
        {"pressed and let go on the button over two frames", on, on, false, 1},
        {"pressed on the button, let go elsewhere a frame later", on, off, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        eng::Input::BeginFrame();
        eng::Input::TouchDown(0, c.down);
        // For the one-frame cases no world frame runs between the two touches, so the UI meets the
        // press and the release together and must compare both places.
        if (!c.oneFrame) {
            w.Frame(1.f / 60);
            eng::Input::BeginFrame();
        }
        eng::Input::TouchUp(0, c.up);
        w.Frame(1.f / 60);
        for (int i = 0; i < 3; ++i) {  // nothing is left armed to click again
            eng::Input::BeginFrame();
            w.Frame(1.f / 60);
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // A release away from the button must also end the press, or the button would stay held
        // down for the next case.
        EXPECT_FALSE(button->pressed()) << c.what;
    }
    button->interactable = false;
    clicks = 0;
    eng::Input::BeginFrame();
    eng::Input::TouchDown(0, on);
    eng::Input::TouchUp(0, on);
    w.Frame(1.f / 60);
    EXPECT_EQ(clicks, 0) << "a button that cannot be used ignores quick clicks too";
}

}  // namespace

// The scale is the smaller of width / 1080 and height / 1920, so neither side shows less than the
// reference. For 1536 by 2048 these are 1.42 and 1.07; dividing by 1.07 gives 1440 by 1920. For
// 1080 by 2340 the width decides, with scale 1, and the height grows to 2340.
TEST_F(DrawListTest, TheUiCanvasKeepsItsWholeReferenceAreaOnEveryScreenShape) {
    eng::UiCanvas canvas;
    struct Case {
        int w, h;
        eng::Vec2 size;  // reference units on screen
    } cases[] = {
        {540, 960, {1080, 1920}},    // the reference shape
        {1080, 2340, {1080, 2340}},  // a tall phone gains height
        {1536, 2048, {1440, 1920}},  // a tablet gains width
        {2048, 1536, {2560, 1920}},  // a turned tablet (a desktop window): the height decides
    };
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.w, c.h);
        const eng::Vec2 s = canvas.CanvasSize();
        EXPECT_NEAR(s.x, c.size.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.size.y, 0.5f) << c.w << "x" << c.h;
    }
    eng::Screen::SetSize(540, 960);
}
