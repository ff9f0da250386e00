// Point queries on tappable shapes, and animation triggers and transitions.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Animator.h"

namespace {

class ShapesTest : public ::testing::Test {
protected:
    void SetUp() override { eng::World::Reset(); }
};

TEST_F(ShapesTest, PointQueryFindsTheShapeUnderThePointAndSkipsSwitchedOffOnes) {
    auto& w = eng::World::Get();
    auto* a = w.CreateObject("battery_0");
    a->transform.position = {2, 3, 0};
    a->AddComponent<eng::CircleCollider2D>(0.8f);
    auto* b = w.CreateObject("box");
    b->transform.position = {-4, 0, 0};
    b->transform.scale = {2, 1, 1};
    auto* box = b->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});

    auto hit = [](eng::Vec2 p) -> std::string {
        auto* c = eng::Physics2D::OverlapPoint(p);
        return c ? c->object()->name() : "";
    };
    EXPECT_EQ(hit({2.5f, 3.5f}), "battery_0");
    EXPECT_EQ(hit({2.f, 4.f}), "");
    EXPECT_EQ(hit({-4.9f, 0.4f}), "box");  // scaled twice as wide
    EXPECT_EQ(hit({-5.1f, 0.f}), "");
    box->SetEnabled(false);
    EXPECT_EQ(hit({-4.9f, 0.4f}), "");
    box->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(hit({-4.9f, 0.4f}), "");
}

TEST_F(ShapesTest, AnimatorFollowsTriggersAndReportsTransitions) {
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("insulator");
    auto* anim = o->AddComponent<eng::Animator>();
    float lastT = -1;
    anim->AddState("idle", {1.f, true, [&](eng::Object&, float t) { lastT = t; }});
    anim->AddState("angry", {0.5f, false, nullptr});
    anim->AddState("happy", {0.5f, false, nullptr});
    anim->AddTransition("idle", "angry", "angry", 0.25f);
    anim->AddTransition("", "happy", "happy", 0.f);
    anim->SetExit("angry", "idle", 0.1f);
    EXPECT_TRUE(anim->IsInState("idle"));

    for (int i = 0; i < 30; ++i) w.Frame(1.f / 60);
    EXPECT_NEAR(lastT, 29.f / 60, 1e-3);

    anim->SetTrigger("angry");
    w.Frame(1.f / 60);
    EXPECT_TRUE(anim->IsInState("angry"));
    EXPECT_TRUE(anim->IsInTransition());
    for (int i = 0; i < 20; ++i) w.Frame(1.f / 60);
    EXPECT_FALSE(anim->IsInTransition());
    for (int i = 0; i < 15; ++i) w.Frame(1.f / 60);
    EXPECT_TRUE(anim->IsInState("idle"));  // a finished one-shot goes back

    anim->SetTrigger("happy");  // from any state
    w.Frame(1.f / 60);
    EXPECT_TRUE(anim->IsInState("happy"));

    // A trigger with no way out of the current state waits to be used.
    anim->Play("idle");
    anim->SetTrigger("nothing");
    w.Frame(1.f / 60);
    EXPECT_TRUE(anim->IsInState("idle"));
}

}  // namespace
