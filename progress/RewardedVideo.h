#pragma once
// Rewarded video advertisements as the game uses them: one placement serves the three offers of
// the in-game screen (a free hint, a free battery charge, a second chance after a loss); a video
// is shown only with a network and a ready placement, and only a video watched to its end grants.
#include <functional>
#include <memory>

#include "engine/services/RewardedVideo.h"

namespace game {

class GameProgress;

class RewardedVideo {
public:
    static constexpr const char* PLACEMENT = "rewardedVideoZone";
    static constexpr const char* RESULT_FINISHED = "Finished";
    static constexpr bool TEST_MODE = false;

    // The service the game talks to: its own (switched off by VOLTINA_ADS=off), or the one a test
    // put in its place.
    static eng::RewardedVideoService& Service();
    // Null puts the game's own service back.
    static void UseService(eng::RewardedVideoService* service);

    // The menu's start-up: asks whether the service is supported, logs the answer and, when it
    // is, starts it with the game's identifier and test mode off. Answers whether it started.
    static bool StartService();

    // A video can be shown now: the connectivity flag is set and the placement is ready.
    static bool CanShow();

    // When a video can be shown: runs beforeShow (the menu marks the coming application pause as
    // the video's), shows the placement on the video card, and later calls onClosed with true for
    // a video watched to its end ("Finished") and false for any other result. Answers false, and
    // does nothing, when no video can be shown.
    static bool Show(const std::function<void()>& beforeShow, std::function<void(bool watched)> onClosed);
};

// One rewarded-video offer: open, yes (the video, or the no-network line), no, and the result.
// The screen that draws the offer reads its state; the actions say what yes and no do.
class RewardedVideoOffer {
public:
    struct Actions {
        std::function<void()> grant;       // a video watched to its end
        std::function<void()> decline;     // No, and a video that did not finish
        std::function<void()> beforeShow;  // just before the video starts
    };
    // English; the screen shows the localised m_strNoNetworkAds.
    static constexpr const char* NO_NETWORK_ADS = "No network or ads found";

    explicit RewardedVideoOffer(Actions actions);

    // Opens the offer with its message line hidden.
    void Open();
    // Yes: starts the video when one can be shown (the message line hides); otherwise shows the
    // no-network line and stays open. True when a video started. Ignored while closed or while
    // its video plays.
    bool OnClickYes();
    // No: closes the offer and runs the decline path. Ignored while closed or while its video plays.
    void OnClickNo();

    bool IsOpen() const { return m_state->open; }
    bool IsShowingVideo() const { return m_state->showing; }
    bool MessageShown() const { return m_state->message; }

private:
    struct State {
        Actions actions;
        bool open = false;
        bool showing = false;
        bool message = false;
    };
    // The video's result may arrive after the offer is gone; it then finds nothing to do.
    std::shared_ptr<State> m_state;
};

// The free-hint offer: a watched video closes it and adds one to "hints_left", then `refresh`
// gets the new stock; declining closes it. `closed` runs after either (the board takes taps again).
RewardedVideoOffer MakeHintOffer(GameProgress& progress, std::function<void(int hintsLeft)> refresh,
                                 std::function<void()> closed, std::function<void()> beforeShow = {});
// The free battery-charge offer: the same with "battery_charger".
RewardedVideoOffer MakeChargeOffer(GameProgress& progress, std::function<void(int chargerLeft)> refresh,
                                   std::function<void()> closed, std::function<void()> beforeShow = {});

}  // namespace game
