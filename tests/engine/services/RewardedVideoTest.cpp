/*
 * Drives a rewarded video service with hand-fed frame times and checks the single result string a
 * request gets: Finished, Skipped or Failed. Show starts a request, Update counts its time down
 * and CloseEarly cuts it short; a request that cannot be served is answered inside Show itself.
 * The last test covers an environment variable that can switch the service off.
 */
#include "engine/services/RewardedVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using eng::RewardedVideoService;

constexpr const char* kPlacement = "rewardedVideo";

// The callback keeps a pointer to its recorder, so the recorder must stay in place and outlive the
// show.
struct Recorder {
    std::vector<std::string> results;
    RewardedVideoService::ResultCallback Callback() {
        return [this](const std::string& r) { results.push_back(r); };
    }
};

RewardedVideoService Started() {
    RewardedVideoService ads;
    ads.Initialize("1234567", false);
    return ads;
}

TEST(RewardedVideoTest, WatchedToTheEndReportsFinishedOnce) {
    struct Case {
        float dt;
        int framesBefore;  // whole frames that stay short of 5 s
    };
    // Time before the end: 9 frames of 0.5 s make 4.5 s, 298 of 1/60 s about 4.97 s, 49 of 0.1 s
    // 4.9 s.
    for (const Case c : {Case{0.5f, 9}, Case{1.0f / 60.0f, 298}, Case{0.1f, 49}}) {
        SCOPED_TRACE(c.dt);
        RewardedVideoService ads = Started();
        Recorder rec;
        ASSERT_TRUE(ads.IsReady(kPlacement));
        ads.Show(kPlacement, rec.Callback());
        EXPECT_TRUE(ads.IsShowing());
        EXPECT_FALSE(ads.IsReady(kPlacement));
        EXPECT_FLOAT_EQ(ads.SecondsLeft(), 5.0f);
        for (int i = 0; i < c.framesBefore; ++i) ads.Update(c.dt);
        EXPECT_TRUE(rec.results.empty());
        EXPECT_GT(ads.SecondsLeft(), 0.0f);
        // One or two more frames would do on paper; the third leaves room for rounding when many
        // small floats are added.
        for (int i = 0; i < 3; ++i) ads.Update(c.dt);
        EXPECT_EQ(rec.results, std::vector<std::string>{"Finished"});
        EXPECT_FALSE(ads.IsShowing());
        EXPECT_EQ(ads.SecondsLeft(), 0.0f);
        // Even at 1/60 s this is over 6.6 s, longer than a whole show, so a second result would
        // turn up.
        for (int i = 0; i < 400; ++i) ads.Update(c.dt);
        EXPECT_EQ(rec.results.size(), 1u);
        EXPECT_TRUE(ads.IsReady(kPlacement));
    }
}

TEST(RewardedVideoTest, ClosingEarlyReportsSkipped) {
    RewardedVideoService ads = Started();
    Recorder rec;
    ads.Show(kPlacement, rec.Callback());
    ads.Update(2.0f);
    ads.CloseEarly();
    ads.CloseEarly();
    ads.Update(10.0f);
    EXPECT_EQ(rec.results, std::vector<std::string>{"Skipped"});
}

TEST(RewardedVideoTest, UnavailableServiceFailsAtOnce) {
    struct Case {
        const char* what;
        bool initialise;
        bool enabled;
        const char* placement;
    };
    // Each row breaks one condition and leaves the other two in order.
    const Case cases[] = {
        {"never started", false, true, kPlacement},
        {"switched off", true, false, kPlacement},
        {"no placement", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RewardedVideoService ads;
        if (c.initialise) ads.Initialize("1234567", false);
        ads.SetEnabled(c.enabled);
        Recorder rec;
        EXPECT_FALSE(ads.IsReady(c.placement));
        ads.Show(c.placement, rec.Callback());
        // Checked with no Update in between: the failure comes before Show returns.
        EXPECT_EQ(rec.results, std::vector<std::string>{"Failed"});
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST(RewardedVideoTest, SecondShowWhileShowingFailsAndTheFirstPlaysOn) {
    RewardedVideoService ads = Started();
    Recorder first, second;
    ads.Show(kPlacement, first.Callback());
    ads.Update(1.0f);
    ads.Show(kPlacement, second.Callback());
    EXPECT_EQ(second.results, std::vector<std::string>{"Failed"});
    ads.SetEnabled(false);  // affects later requests only
    ads.Update(4.0f);
    EXPECT_EQ(first.results, std::vector<std::string>{"Finished"});
    EXPECT_FALSE(ads.IsReady(kPlacement));
}

TEST(RewardedVideoTest, ResultCallbackMayStartTheNextShow) {
    RewardedVideoService ads = Started();
    ads.SetShowSeconds(1.0f);
    std::vector<std::string> results;
    ads.Show(kPlacement, [&](const std::string& r) {
        results.push_back(r);
        // This runs inside Update, so the service must already count the old show as over, or the
        // request would be answered with Failed.
        ads.Show(kPlacement, [&](const std::string& r2) { results.push_back("again " + r2); });
    });
    ads.Update(1.0f);
    EXPECT_TRUE(ads.IsShowing());
    ads.Update(1.0f);
    EXPECT_EQ(results, (std::vector<std::string>{"Finished", "again Finished"}));
}

TEST(RewardedVideoTest, EnvironmentSwitchTurnsTheServiceOff) {
    const char* var = "REWARDED_VIDEO_TEST_SWITCH";
    struct Case {
        const char* value;  // nullptr: unset
        bool supported;
    };
    // The whole value is compared, ignoring case: OFF switches off, offline and an empty value do
    // not.
    for (const Case c : {Case{"off", false}, Case{"OFF", false}, Case{"on", true}, Case{"", true},
                         Case{"offline", true}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) setenv(var, c.value, 1);
        else unsetenv(var);
        RewardedVideoService ads(var);
        ads.Initialize("1234567", false);
        EXPECT_EQ(ads.IsSupported(), c.supported);
        EXPECT_EQ(ads.IsReady(kPlacement), c.supported);
        ads.SetEnabled(true);  // the environment wins
        EXPECT_EQ(ads.IsEnabled(), c.supported);
    }
    unsetenv(var);
}

}  // namespace
