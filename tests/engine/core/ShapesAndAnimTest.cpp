// Point queries on tappable shapes, and animation triggers and transitions.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"

namespace {

class ShapesTest : public ::testing::Test {
protected:
    // All tests share the one World, so each starts by clearing out the objects, colliders and
    // animators of the test before.
    void SetUp() override { eng::World::Reset(); }
};

TEST_F(ShapesTest, PointQueryFindsTheShapeUnderThePointAndSkipsSwitchedOffOnes) {
    auto& w = eng::World::Get();
    auto* a = w.CreateObject("battery_0");
    a->transform.position = {2, 3, 0};
    // With radius 0.8 around (2, 3), the point (2.5, 3.5) is about 0.71 away and hits, while (2,
    // 4) is 1 away and misses.
    a->AddComponent<eng::CircleCollider2D>(0.8f);
    auto* b = w.CreateObject("box");
    b->transform.position = {-4, 0, 0};
    b->transform.scale = {2, 1, 1};
    // A unit box centred on x = -4 and scaled by 2 spans x from -5 to -3, so -4.9 is inside and
    // -5.1 outside. Its height stays 1, which puts y = 0.4 inside.
    auto* box = b->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});

    // A miss gives an empty name, so hits and misses compare the same way.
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
    // The collider goes back on first, so that the next miss can only come from the inactive
    // object.
    box->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(hit({-4.9f, 0.4f}), "");
}

TEST_F(ShapesTest, AnimatorFollowsTriggersAndReportsTransitions) {
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("insulator");
    auto* anim = o->AddComponent<eng::Animator>();
    float lastT = -1;
    // A state is its length in seconds, whether it loops, and an optional callback given the time.
    // The first state added is current without a call to Play.
    anim->AddState("idle", {1.f, true, [&](eng::Object&, float t) { lastT = t; }});
    anim->AddState("angry", {0.5f, false, nullptr});
    anim->AddState("happy", {0.5f, false, nullptr});
    anim->AddTransition("idle", "angry", "angry", 0.25f);
    // An empty source name means the transition can start from any state.
    anim->AddTransition("", "happy", "happy", 0.f);
    anim->SetExit("angry", "idle", 0.1f);
    EXPECT_TRUE(anim->IsInState("idle"));

    for (int i = 0; i < 30; ++i) w.Frame(1.f / 60);
    // The first frame samples time 0, so the 30th sees 29/60 and not 30/60.
    EXPECT_NEAR(lastT, 29.f / 60, 1e-3);

    anim->SetTrigger("angry");
    w.Frame(1.f / 60);
    // The target of a fade already counts as the current state while the fade runs.
    EXPECT_TRUE(anim->IsInState("angry"));
    EXPECT_TRUE(anim->IsInTransition());
    // The 0.25 s fade takes 15 frames, so it is over after these 20.
    for (int i = 0; i < 20; ++i) w.Frame(1.f / 60);
    EXPECT_FALSE(anim->IsInTransition());
    // That makes 36 frames since the trigger, or 0.6 s, enough for the 0.5 s clip and the 0.1 s
    // fade back to idle.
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

TEST_F(ShapesTest, AnimatorsAndParticlesTickInCreationOrderAsTheyComeAndGo) {
    auto& w = eng::World::Get();
    std::vector<std::string> ticked;
    std::vector<eng::Object*> objects;
    auto add = [&](const std::string& name) {
        auto* o = w.CreateObject(name);
        // The name is captured by value because the callback outlives the string passed to add.
        o->AddComponent<eng::Animator>()->AddState(
            "loop", {1.f, true, [&ticked, name](eng::Object&, float) { ticked.push_back(name); }});
        // Destroyed objects keep their slot here, so the indices below follow creation order: 0 to
        // 4 are a to e, and 5 is f.
        objects.push_back(o);
        return o;
    };
    auto frame = [&] {
        ticked.clear();
        w.Frame(1.f / 60);
        return ticked;
    };
    using Names = std::vector<std::string>;
    for (const char* n : {"a", "b", "c", "d", "e"}) add(n);
    EXPECT_EQ(frame(), (Names{"a", "b", "c", "d", "e"}));

    w.Destroy(objects[1]);
    w.Destroy(objects[3]);
    EXPECT_EQ(frame(), (Names{"a", "c", "e"})) << "a destroyed object is no longer ticked";
    // Asked again, as the order must hold on later frames too, not just on the one right after the
    // removal.
    EXPECT_EQ(frame(), (Names{"a", "c", "e"}));
    add("f");
    EXPECT_EQ(frame(), (Names{"a", "c", "e", "f"}));
    w.Destroy(objects[0]);
    w.Destroy(objects[5]);
    frame();
    EXPECT_EQ(frame(), (Names{"c", "e"}));
    objects[2]->SetActive(false);
    EXPECT_EQ(frame(), (Names{"e"}));

    // One made while the animators tick starts with the next frame.
    auto* maker = w.CreateObject("maker");
    // The looping state calls back every frame, so without this flag each frame would add another
    // object.
    bool made = false;
    maker->AddComponent<eng::Animator>()->AddState("loop", {1.f, true, [&](eng::Object&, float) {
                                                                ticked.push_back("maker");
                                                                if (!made) {
                                                                    made = true;
                                                                    add("made");
                                                                }
                                                            }});
    EXPECT_EQ(frame(), (Names{"e", "maker"}));
    EXPECT_EQ(frame(), (Names{"e", "maker", "made"}));

    // Particle systems keep their own list the same way.
    auto* p1 = w.CreateObject("p1")->AddComponent<eng::ParticleSystem>();
    auto* p2 = w.CreateObject("p2")->AddComponent<eng::ParticleSystem>();
    for (auto* p : {p1, p2}) {
        p->settings.burst = 3;
        // Ten seconds outlasts the few frames run here, so no particle expires before the count is
        // checked.
        p->settings.lifetimeMin = p->settings.lifetimeMax = 10.f;
    }
    frame();
    // p1 was created before p2, so removing it tests that the later entry is still ticked.
    w.Destroy(p1->object());
    frame();
    frame();
    ASSERT_EQ(p2->particles().size(), 3u);
    float age = p2->particles()[0].age;
    frame();
    // One frame must add exactly one step of age: a skipped tick would add nothing, a double one
    // 2/60.
    EXPECT_NEAR(p2->particles()[0].age, age + 1.f / 60, 1e-5) << "the one left still ticks";
}

TEST_F(ShapesTest, AnimatorMatchesWaitingTriggersWheneverTheyCanFit) {
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("charge");
    auto* anim = o->AddComponent<eng::Animator>();
    int happyEntered = 0;
    anim->AddState("idle", {1.f, true, nullptr});
    anim->AddState("spin", {1.f, true, nullptr});
    anim->AddState("happy", {1.f, true, [&](eng::Object&, float t) {
                                 // Time is 0 only on the first tick after entering, as the
                                 // one-second loop does not wrap within the frames counted, so
                                 // this counts entries.
                                 if (t == 0) ++happyEntered;
                             }});
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) w.Frame(1.f / 60);
    };

    // An "any state" trigger to the state being faded into waits for the fade to end.
    anim->AddTransition("", "happy", "happy", 0.2f);
    anim->SetTrigger("happy");
    frames(1);
    EXPECT_TRUE(anim->IsInState("happy"));
    EXPECT_EQ(happyEntered, 1);
    anim->SetTrigger("happy");
    // The 0.2 s fade lasts 12 frames. After 7 the second trigger is still held back, and after 15
    // it has been used.
    frames(6);
    EXPECT_EQ(happyEntered, 1) << "still fading in";
    frames(8);
    EXPECT_EQ(happyEntered, 2) << "entered again once the fade is over";

    // A trigger waiting in one state fits after a jump to a state that takes it...
    anim->Play("idle");
    anim->SetTrigger("go");
    frames(3);
    EXPECT_TRUE(anim->IsInState("idle"));
    // This transition leaves from spin, so the waiting "go" still has no use in idle. It has to
    // survive the jump made by Play to be taken there.
    anim->AddTransition("spin", "go", "happy", 0.f);
    frames(3);
    EXPECT_TRUE(anim->IsInState("idle"));
    anim->Play("spin");
    frames(1);
    EXPECT_TRUE(anim->IsInState("happy"));

    // ...or after a transition for it is added.
    anim->Play("idle");
    anim->SetTrigger("jump");
    frames(2);
    // The trigger was already found to fit nothing, so adding a transition must cause it to be
    // matched again.
    anim->AddTransition("idle", "jump", "spin", 0.f);
    frames(1);
    EXPECT_TRUE(anim->IsInState("spin"));

    // An exit set on the state being played is taken.
    anim->AddState("wave", {0.1f, false, nullptr});
    anim->Play("wave");
    // The exit is set after Play, so it must also reach a state already running. The clip lasts 6
    // frames and the fade none, which 10 frames cover.
    anim->SetExit("wave", "idle", 0.f);
    frames(10);
    EXPECT_TRUE(anim->IsInState("idle"));
}

}  // namespace
