// The frame loop under a fixed frame time: sequences, delayed calls, destruction, scenes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Steps one shared world through fixed frames of 1/60 s and checks what ran, in which order and in
// which frame. Objects and behaviours are set up first, then Frames, or Step followed by EndFrame,
// moves time on, and callbacks write names or frame numbers to local logs and counters that the
// checks read. A delay turns into a frame number as seconds times 60, so 0.25 s means frame 15.
// The world is reset before each test, so those numbers count from zero.
constexpr float kDt = 1.f / 60.f;

// Logs Awake and Start under its object's name. AddComponent has already run Awake when it
// returns, so a log set on the returned pointer catches the start entry but no awake entry; the
// null default covers that first call.
class Recorder : public eng::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void Awake() override {
        if (log) log->push_back(object()->name() + ":awake");
    }
    void Start() override {
        if (log) log->push_back(object()->name() + ":start");
    }
};

// The world is reached through a static Get, so objects and sequences left by one test would carry
// over into the next without the reset in SetUp.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override { eng::World::Reset(); }
    eng::World& w() { return eng::World::Get(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w().Frame(kDt);
    }
};

using WorldTest = Fixture;

TEST_F(WorldTest, WaitResumesAtTheFirstFrameAtOrAfterItsTime) {
    auto* b = w().CreateObject("o")->AddComponent<eng::Behaviour>();
    std::vector<int64_t> frames;
    // The lambda has a name because a coroutine reaches its captures through the closure object. A
    // temporary closure would be gone by the first resume, so it must live until the last frame
    // has run.
    auto seq = [&]() -> eng::Task {
        // StartCoroutine runs the body at once up to its first wait, so this entry is frame 0,
        // before Frames is called.
        frames.push_back(eng::Time::frameCount());
        co_await eng::Wait(0.1f);  // 6 frames of 1/60 s
        frames.push_back(eng::Time::frameCount());
        co_await eng::NextFrame();
        frames.push_back(eng::Time::frameCount());
        co_await eng::Wait(0.f);  // never in the same frame
        frames.push_back(eng::Time::frameCount());
    };
    b->StartCoroutine(seq());
    Frames(20);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 6, 7, 8}));
}

TEST_F(WorldTest, NestedTasksRunToTheEndBeforeTheCallerGoesOn) {
    auto* b = w().CreateObject("o")->AddComponent<eng::Behaviour>();
    std::vector<std::string> log;
    // The tag is taken by value, so the coroutine keeps its own copy across the wait.
    auto inner = [&](std::string tag) -> eng::Task {
        log.push_back(tag + "1");
        co_await eng::Wait(0.05f);
        log.push_back(tag + "2");
    };
    auto outer = [&]() -> eng::Task {
        // Awaiting a task holds outer back until that task has finished, which keeps "mid" behind
        // "a2". Each inner wait of 0.05 s is 3 frames, so 30 frames leave ample room for both.
        co_await inner("a");
        log.push_back("mid");
        co_await inner("b");
        log.push_back("end");
    };
    b->StartCoroutine(outer());
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "mid", "b1", "b2", "end"}));
}

TEST_F(WorldTest, StoppedOrDestroyedOwnersEndTheirSequences) {
    auto* o = w().CreateObject("o");
    auto* b = o->AddComponent<eng::Behaviour>();
    int ticks = 0, ticks2 = 0;
    // The counter comes in as a reference parameter, so one lambda can serve two sequences; both
    // counters must outlive the frames run below.
    auto loop = [](int& n) -> eng::Task {
        while (true) {
            ++n;
            co_await eng::NextFrame();
        }
    };
    auto id = b->StartCoroutine(loop(ticks));
    b->StartCoroutine(loop(ticks2));
    Frames(3);
    b->StopCoroutine(id);
    EXPECT_FALSE(b->IsRunning(id));
    Frames(3);
    // One tick when started plus one in each of 3 frames makes 4, and the stop keeps it there. The
    // other sequence goes on for 3 more frames: 1 + 3 + 3 = 7.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ticks2, 7);
    w().Destroy(o);
    Frames(3);
    EXPECT_EQ(ticks2, 7);  // an object waiting to go runs nothing more
}

TEST_F(WorldTest, ASequenceCanStopItselfAndItsOwner) {
    auto* b = w().CreateObject("o")->AddComponent<eng::Behaviour>();
    int after = 0;
    auto self = [&]() -> eng::Task {
        co_await eng::NextFrame();
        // This call comes from inside the sequence being stopped. The body still runs on to its
        // next co_await, but is not resumed after it, so the count stays at 0.
        b->StopAllCoroutines();
        co_await eng::NextFrame();
        ++after;
    };
    b->StartCoroutine(self());
    Frames(5);
    EXPECT_EQ(after, 0);
}

TEST_F(WorldTest, WaitUntilAndEndOfFrame) {
    auto* b = w().CreateObject("o")->AddComponent<eng::Behaviour>();
    bool flag = false;
    std::vector<std::string> log;
    auto seq = [&]() -> eng::Task {
        co_await eng::WaitUntil([&] { return flag; });
        log.push_back("flag@" + std::to_string(eng::Time::frameCount()));
        // Resumes late in the same frame rather than in the next one, hence "end@5" beside
        // "flag@5".
        co_await eng::EndOfFrame();
        log.push_back("end@" + std::to_string(eng::Time::frameCount()));
    };
    b->StartCoroutine(seq());
    Frames(4);
    // Set between frames 4 and 5, so the condition is first seen true in frame 5.
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"flag@5", "end@5"}));
}

TEST_F(WorldTest, DelayedCallsRunOnceInOrderAndCanBeCancelled) {
    auto* b = w().CreateObject("o")->AddComponent<eng::Behaviour>();
    std::vector<std::string> log;
    // The later call is registered first, so the expected log shows that calls run by due time and
    // not by order of registration.
    b->Invoke("late", 0.5f, [&] { log.push_back("late@" + std::to_string(eng::Time::frameCount())); });
    b->Invoke("early", 0.25f, [&] { log.push_back("early@" + std::to_string(eng::Time::frameCount())); });
    b->Invoke("never", 0.3f, [&] { log.push_back("never"); });
    EXPECT_TRUE(b->IsInvoking("never"));
    b->CancelInvoke("never");
    EXPECT_FALSE(b->IsInvoking("never"));
    // A full second goes past both due times, 15 and 30, and past frame 18, where the cancelled
    // call would have run. A call that repeated would show up as an extra entry.
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"early@15", "late@30"}));
}

TEST_F(WorldTest, DestroyAfterADelayAndWithAParent) {
    auto* parent = w().CreateObject("p");
    auto* child = parent->CreateChild("c");
    auto* lone = w().CreateObject("lone");
    // In frames, lone is due at 30, the child at 60 and the parent at 12. The three Frames calls
    // stop at 12, 32 and 72, so each check falls after one of these times, and the last is past
    // the child's own.
    w().Destroy(lone, 0.5f);
    w().Destroy(child, 1.f);  // goes earlier, with its parent
    w().Destroy(parent, 0.2f);
    Frames(12);
    EXPECT_EQ(w().Find("p"), nullptr);
    EXPECT_NE(w().Find("lone"), nullptr);
    Frames(20);
    EXPECT_EQ(w().Find("lone"), nullptr);
    Frames(40);  // the child's own timer finds nothing left, and nothing breaks
    EXPECT_EQ(w().ObjectCount(), 0u);
}

TEST_F(WorldTest, FindByNameAndPathSkipsInactive) {
    auto* canvas = w().CreateObject("canvas");
    auto* timer = canvas->CreateChild("timer");
    auto* text = timer->CreateChild("Text");
    EXPECT_EQ(w().Find("canvas/timer/Text"), text);
    EXPECT_EQ(canvas->Find("timer/Text"), text);
    // A bare name is found at any depth, while a path with slashes must match at each step.
    EXPECT_EQ(w().Find("Text"), text);
    EXPECT_EQ(w().Find("canvas/nope/Text"), nullptr);
    // Only timer is switched off; Text keeps its own flag but is hidden from Find through its
    // parent.
    timer->SetActive(false);
    EXPECT_EQ(w().Find("Text"), nullptr);
    EXPECT_EQ(w().FindIncludingInactive("canvas/timer/Text"), text);
    EXPECT_FALSE(text->activeInHierarchy());
}

TEST_F(WorldTest, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
    auto* root = w().CreateObject("root");
    auto* mid = root->CreateChild("mid");
    auto* leaf = mid->CreateChild("leaf");
    auto* other = w().CreateObject("other");
    auto* behaviour = leaf->AddComponent<eng::Behaviour>();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive;
    };
    // The steps build on each other: each starts from the tree and flags the one before it left,
    // so moving or removing one changes what the later ones test. For example, mid is still off
    // when root comes back on, which is why leaf stays inactive there.
    const Step steps[] = {
        {"all active", [] {}, true},
        {"grandparent off", [&] { root->SetActive(false); }, false},
        {"parent off too", [&] { mid->SetActive(false); }, false},
        {"grandparent on, parent still off", [&] { root->SetActive(true); }, false},
        {"parent on", [&] { mid->SetActive(true); }, true},
        {"moved under an inactive root",
         [&] {
             other->SetActive(false);
             leaf->SetParent(other);
         },
         false},
        {"made a root", [&] { leaf->SetParent(nullptr); }, true},
        {"back under the active chain", [&] { leaf->SetParent(mid); }, true},
        {"parent moved under the inactive root", [&] { mid->SetParent(other); }, false},
        {"that root on", [&] { other->SetActive(true); }, true},
        {"itself off", [&] { leaf->SetActive(false); }, false},
        {"set off twice, then on",
         [&] {
             // The step before already switched leaf off, so this is the second time in a row. One
             // switch on must undo both, which a count of switches would get wrong.
             leaf->SetActive(false);
             leaf->SetActive(true);
         },
         true},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(leaf->activeInHierarchy(), s.leafActive) << s.what;
        EXPECT_EQ(behaviour->ActiveAndEnabled(), s.leafActive) << s.what;
    }
}

TEST_F(WorldTest, SceneLoadsAtTheEndOfTheFrameAndKeepsSurvivors) {
    std::vector<std::string> log;
    eng::World::RegisterScene(
        "a", [&](eng::World& world) { world.CreateObject("fromA")->AddComponent<Recorder>()->log = &log; });
    eng::World::RegisterScene("b", [&](eng::World& world) { world.CreateObject("fromB"); });
    ASSERT_TRUE(w().LoadSceneNow("a"));
    auto* keep = w().CreateObject("GameProgress");
    w().DontDestroyOnLoad(keep);
    w().LoadScene("b");
    // Step and EndFrame are called separately here to look at the world between them: the
    // requested scene is swapped in only by EndFrame.
    w().Step(kDt);
    EXPECT_NE(w().Find("fromA"), nullptr);  // still there until the frame ends
    w().EndFrame();
    EXPECT_EQ(w().Find("fromA"), nullptr);
    EXPECT_NE(w().Find("fromB"), nullptr);
    // Compares the pointer as well as the name, so an object made anew under the same name would
    // not pass.
    EXPECT_EQ(w().Find("GameProgress"), keep);
    EXPECT_EQ(w().sceneName(), "b");
    EXPECT_FALSE(w().LoadSceneNow("nowhere"));
}

TEST_F(WorldTest, AwakeAtCreationStartBeforeTheFirstUpdate) {
    std::vector<std::string> log;
    // The log pointer has no initial value and is set after AddComponent; that is early enough
    // because Start first runs inside Frames.
    struct Spawner : eng::Behaviour {
        std::vector<std::string>* log;
        void Start() override {
            log->push_back("spawner:start");
            auto* r = eng::World::Get().CreateObject("child");
            r->AddComponent<Recorder>()->log = log;  // Awake has no log yet
            log->push_back("spawned");
        }
    };
    auto* s = w().CreateObject("spawner")->AddComponent<Spawner>();
    s->log = &log;
    // One frame covers both starts: the child is added while the spawner's Start is running and
    // still gets its own Start in that frame, but only after the spawner's has returned.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner:start", "spawned", "child:start"}));
}

// A behaviour whose object (or a parent) is inactive, or that is switched off, waits for its Start;
// it starts in the first frame after whatever held it back is switched on, however long it waited.
TEST_F(WorldTest, AWaitingBehaviourStartsTheFrameAfterItIsSwitchedOn) {
    // The last case is held back in the same way as Parent, but is released by moving the object
    // to another parent while the old one stays inactive.
    enum class Hold { OwnObject, Parent, Component, MovedUnderActiveParent };
    for (Hold hold : {Hold::OwnObject, Hold::Parent, Hold::Component, Hold::MovedUnderActiveParent}) {
        SCOPED_TRACE(static_cast<int>(hold));
        // SetUp runs once for the whole test, so each round clears the world itself and makes its
        // objects again; pointers from the round before must not be used.
        eng::World::Reset();
        std::vector<std::string> log;
        auto* parent = w().CreateObject("parent");
        auto* other = w().CreateObject("other");
        auto* o = parent->CreateChild("held");
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        // The hold is applied before any frame runs, since the first frame would otherwise start
        // the behaviour.
        switch (hold) {
            case Hold::OwnObject: o->SetActive(false); break;
            case Hold::Parent: parent->SetActive(false); break;
            case Hold::Component: r->SetEnabled(false); break;
            case Hold::MovedUnderActiveParent: parent->SetActive(false); break;
        }
        Frames(90);
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(r->started());
        switch (hold) {
            case Hold::OwnObject: o->SetActive(true); break;
            case Hold::Parent: parent->SetActive(true); break;
            case Hold::Component: r->SetEnabled(true); break;
            case Hold::MovedUnderActiveParent: o->SetParent(other); break;
        }
        Frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"held:start"}));
        // Further frames show that Start is not run a second time.
        Frames(5);
        EXPECT_EQ(log.size(), 1u);
    }
}

// Sequences started, stopped and ended from inside the pass that runs them each run as asked.
TEST_F(WorldTest, SequencesStartedAndStoppedDuringThePassKeepTheirTurns) {
    struct Owner : eng::Behaviour {};
    auto* owner = w().CreateObject("o")->AddComponent<Owner>();
    std::vector<std::string> log;
    // Captured by reference, because first needs an id that exists only once the second sequence
    // has been started.
    eng::CoroutineId second = 0;
    auto quick = [&]() -> eng::Task {
        log.push_back("quick");
        // The co_return is what makes this lambda a coroutine; it finishes without ever waiting.
        co_return;
    };
    auto later = [&]() -> eng::Task {
        co_await eng::NextFrame{};
        log.push_back("later");
    };
    auto first = [&]() -> eng::Task {
        co_await eng::NextFrame{};
        log.push_back("first");
        owner->StartCoroutine(quick());  // ends at once: leaves no record behind
        owner->StopCoroutine(second);    // not yet run in this pass: never runs
        owner->StartCoroutine(later());  // joins for the next frame
    };
    auto secondTask = [&]() -> eng::Task {
        co_await eng::NextFrame{};
        log.push_back("second");
    };
    owner->StartCoroutine(first());
    // By now first has run only up to its NextFrame, so the id is in place before first reads it
    // in frame 1.
    second = owner->StartCoroutine(secondTask());
    // Frame 1 logs "first" and, from inside that StartCoroutine call, "quick"; frame 2 logs
    // "later"; frame 3 shows that nothing is left over.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "quick", "later"}));
    EXPECT_FALSE(owner->IsRunning(second));
}
}  // namespace
