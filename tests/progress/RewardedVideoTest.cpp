// Rewarded videos: the offer with a ready video, with no network or no video, and with a video
// closed before its end; the service's start-up and the connectivity flag.
#include "progress/RewardedVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideoSettings.h"

namespace {

using game::GameProgress;
using game::InternetChecker;
using game::RewardedVideo;
using game::RewardedVideoOffer;

// One simulated frame in seconds. Frames passes it as the step and Seconds divides by it, so test
// time does not depend on the real clock.
constexpr float kFrame = 1.f / 60.f;

class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        // The query captures the fixture and reads network at each call, so a test changes the
        // connection by assigning the member and then running a frame. TearDown has to remove the
        // query because it points into this object.
        InternetChecker::SetReachabilityQuery([this] { return network; });
        Fresh();
    }
    // A new scene (the video card of the last one goes with it) on a new service.
    void Fresh() {
        eng::World::Reset();
        gp = GameProgress::CreateForTests();
        ASSERT_NE(gp, nullptr);
        // The assignment destroys the previous service, so UseService must follow at once: it was
        // given a plain pointer, which would otherwise still refer to the destroyed one.
        service = std::make_unique<eng::RewardedVideoService>();
        RewardedVideo::UseService(service.get());
        InternetChecker::CreateInScene();
        // One frame lets the new checker ask the query, so InternetChecker::m_isAvailable already
        // matches network when the test body starts.
        Frames(1);
    }
    void TearDown() override {
        eng::World::Reset();
        // The service belongs to the fixture, so RewardedVideo has to let go of it before the
        // unique_ptr destroys it.
        RewardedVideo::UseService(nullptr);
        InternetChecker::SetReachabilityQuery({});
        // The flag is static and outlives the scene, so it is cleared by hand to keep one test's
        // connection state out of the next.
        InternetChecker::m_isAvailable = false;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::World::Get().Frame(kFrame);
    }
    // Rounds up to whole frames so that at least the asked time passes. Adding 0.999 and not 1
    // keeps an exact multiple from gaining a frame: 2 s is 120 frames, while 2.01 s is 120.6 and
    // becomes 121.
    static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.999f)); }
    // The video card's close button, as the player presses it.
    static void CloseVideoEarly() {
        // The button is looked up by its path in the scene, so the card must be showing at this
        // moment. Renaming a node on that path fails the assertion below.
        eng::Object* close = eng::World::Get().Find("VideoCard/panel/close");
        ASSERT_NE(close, nullptr);
        close->GetComponent<eng::UiButton>()->onClick();
    }

    GameProgress* gp = nullptr;
    std::unique_ptr<eng::RewardedVideoService> service;
    bool network = true;
};

// Each row gives the conditions first and the expected outcome after them. A started video and a
// granted hint are separate columns because the last row has the first without the second.
TEST_F(RewardedVideoTest, TheHintOfferGrantsOnlyAVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool network, started, closeEarly;
        bool videoStarts, granted, message;
    } cases[] = {
        {"ready video", true, true, false, true, true, false},
        {"no network", false, true, false, false, false, true},
        {"service not started", true, false, false, false, false, true},
        {"closed before its end", true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a new scene, progress and service, so neither a started service nor a
        // video card carries over to the next one.
        Fresh();
        if (c.started) {
            ASSERT_TRUE(RewardedVideo::StartService());
        }
        // The network changes after the service has started, and a frame must pass before the
        // click so that the connectivity flag has caught up.
        network = c.network;
        Frames(1);
        gp->SetHintsLeft(0);
        // refreshed starts at -1, a value no hint count takes, so "never called" differs from
        // "called with 0". After a grant it must hold the new count: 0 hints plus 1 gives 1.
        int refreshed = -1, closed = 0, marked = 0;
        RewardedVideoOffer offer = game::MakeHintOffer(
            *gp, [&](int n) { refreshed = n; }, [&] { ++closed; }, [&] { ++marked; });
        offer.Open();
        EXPECT_EQ(offer.OnClickYes(), c.videoStarts);
        EXPECT_EQ(offer.MessageShown(), c.message);
        EXPECT_EQ(marked, c.videoStarts ? 1 : 0) << "the coming pause is marked as the video's just before it shows";
        if (c.videoStarts) {
            EXPECT_EQ(service->ShowingPlacement(), "rewardedVideoZone");
            EXPECT_TRUE(offer.IsShowingVideo());
            if (c.closeEarly) {
                // The video is closed two seconds in, and the full show time still runs
                // afterwards. A hint paid late, at the moment the video would have ended, would
                // therefore be caught by the checks below.
                Seconds(2.f);
                CloseVideoEarly();
            }
            // The extra half second puts the end of the video well inside the simulated time, so
            // frame rounding cannot leave it unfinished.
            Seconds(eng::RewardedVideoService::DEFAULT_SHOW_SECONDS + 0.5f);
            EXPECT_FALSE(offer.IsOpen()) << "the result closes the offer either way";
            EXPECT_EQ(closed, 1);
        } else {
            EXPECT_TRUE(offer.IsOpen()) << "the offer stays open with the no-network line";
            EXPECT_FALSE(service->IsShowing());
            EXPECT_EQ(closed, 0);
        }
        EXPECT_EQ(gp->GetHintsLeft(), c.granted ? 1 : 0);
        EXPECT_EQ(refreshed, c.granted ? 1 : -1);
    }
}

TEST_F(RewardedVideoTest, NoClosesTheOfferAndARetryAfterTheNetworkReturnsShows) {
    ASSERT_TRUE(RewardedVideo::StartService());
    network = false;
    Frames(1);
    // The charge count is taken as a baseline, so the checks hold whatever number a new
    // GameProgress starts with.
    int closed = 0, charges = gp->GetBatteryCharger();
    // The second argument is an empty callback and the last one is left out. The grant and the
    // close must still go through without them.
    RewardedVideoOffer offer = game::MakeChargeOffer(*gp, {}, [&] { ++closed; });
    offer.Open();
    EXPECT_FALSE(offer.OnClickYes());
    EXPECT_TRUE(offer.MessageShown());
    network = true;
    Frames(1);
    ASSERT_TRUE(offer.OnClickYes());
    // A successful second Yes has to clear the message left by the failed first one.
    EXPECT_FALSE(offer.MessageShown());
    offer.OnClickNo();  // ignored while its video plays
    EXPECT_TRUE(offer.IsOpen());
    Seconds(eng::RewardedVideoService::DEFAULT_SHOW_SECONDS + 0.5f);
    EXPECT_EQ(gp->GetBatteryCharger(), charges + 1);
    EXPECT_EQ(closed, 1);

    // The same offer can be opened again after a finished video. No then calls the close callback,
    // taking closed from 1 to 2, and pays nothing.
    offer.Open();
    offer.OnClickNo();
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(gp->GetBatteryCharger(), charges + 1);
}

// The offer is destroyed at the end of the inner scope while its video is still playing. The
// service must run the video to its end without calling back into the dead offer. The counter
// lives outside the scope, so a stray call would be counted.
TEST_F(RewardedVideoTest, AnOfferGoneBeforeItsVideoEndsIsLeftAlone) {
    ASSERT_TRUE(RewardedVideo::StartService());
    int granted = 0;
    {
        RewardedVideoOffer offer({[&] { ++granted; }, {}, {}});
        offer.Open();
        ASSERT_TRUE(offer.OnClickYes());
    }
    Seconds(eng::RewardedVideoService::DEFAULT_SHOW_SECONDS + 0.5f);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(service->IsShowing());
}

TEST_F(RewardedVideoTest, TheServiceStartsWithTheGameIdentifierWhenSupported) {
    ::unsetenv(game::settings::ADS_GAME_ID_VARIABLE);
    ASSERT_TRUE(RewardedVideo::StartService());
    EXPECT_EQ(service->GameId(), game::settings::ADS_GAME_ID_DEFAULT);
    EXPECT_FALSE(service->TestMode());

    ::setenv(game::settings::ADS_GAME_ID_VARIABLE, "game-4711", 1);
    // A second start on the same service succeeds and replaces the identifier, so the environment
    // variable is read at each StartService call and not once per process.
    ASSERT_TRUE(RewardedVideo::StartService());
    EXPECT_EQ(service->GameId(), "game-4711");
    ::unsetenv(game::settings::ADS_GAME_ID_VARIABLE);

    // A device without the service: never started, nothing is ever ready.
    ::setenv("VOLTINA_TEST_ADS_SWITCH", "OFF", 1);
    // The service reads its switch variable while it is constructed: the variable is unset again
    // right afterwards, and the object must still count as unsupported.
    eng::RewardedVideoService unsupported("VOLTINA_TEST_ADS_SWITCH");
    ::unsetenv("VOLTINA_TEST_ADS_SWITCH");
    RewardedVideo::UseService(&unsupported);
    EXPECT_FALSE(RewardedVideo::StartService());
    EXPECT_FALSE(unsupported.IsInitialized());
    EXPECT_FALSE(RewardedVideo::CanShow());
    // The local service dies at the end of this test, before TearDown runs, so RewardedVideo is
    // pointed back at the fixture's own.
    RewardedVideo::UseService(service.get());
}

// A single frame is enough in both directions. The first check relies on the frame that Fresh runs
// during SetUp.
TEST_F(RewardedVideoTest, TheConnectivityFlagFollowsThePlatformEveryFrame) {
    EXPECT_TRUE(InternetChecker::m_isAvailable);
    network = false;
    Frames(1);
    EXPECT_FALSE(InternetChecker::m_isAvailable);
    network = true;
    Frames(1);
    EXPECT_TRUE(InternetChecker::m_isAvailable);
}

}  // namespace
