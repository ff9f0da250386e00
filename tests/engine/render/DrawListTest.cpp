// What the draw list makes of sprites, polylines and UI, without any backend.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderers.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        eng::Screen::SetSize(540, 960);
        eng::Resources::RegisterSprite("test/strip", {1.f, 0.3f, 0.f, 0.5f, nullptr});
        eng::Resources::RegisterSprite("test/dot", {2.f, 2.f, 0.5f, 0.5f, nullptr});
        auto* cam = eng::World::Get().CreateObject("cam");
        camera = cam->AddComponent<eng::Camera>();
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
    EXPECT_EQ(list.items[0].indexCount, 18u);  // three quads
    for (auto& v : list.vertices) {
        EXPECT_GE(v.u, -1e-4f);
        EXPECT_LE(v.u, 1.f + 1e-4f);
    }
    lr->textureOffset.x = 0.25f;  // scrolled by a quarter: four pieces
    eng::BuildDrawList(eng::World::Get(), camera, list);
    EXPECT_EQ(list.items[0].indexCount, 24u);
    EXPECT_NEAR(list.vertices[0].u, 0.25f, 1e-4f);
    // Scrolled backwards by a hair, as a scrolling string is every frame: corners stay in 0..1.
    for (float off : {-0.025f, -1.5f, -0.99999994f, 3.0000001f}) {
        lr->textureOffset.x = off;
        eng::BuildDrawList(eng::World::Get(), camera, list);
        ASSERT_EQ(list.items.size(), 1u);
        for (auto& v : list.vertices) {
            EXPECT_GE(v.u, 0.f) << off;
            EXPECT_LE(v.u, 1.f) << off;
        }
    }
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
    eng::SortingLayers::Define({"Back", "Front"});
    make("a", "Front", 0);
    make("b", "Back", 5);
    make("c", "Back", 1)->transform.position = {1, 0, 0};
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
    rt->sizeDelta = {400, 200};
    b->AddComponent<eng::UiImage>();
    auto* button = b->AddComponent<eng::UiButton>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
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
    canvas->inputBlocked = false;
    button->interactable = false;
    tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
