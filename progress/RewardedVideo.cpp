/*
 * Puts a guarded layer over the video service and builds the game's offers on it. StartService
 * initializes the service, CanShow combines its readiness with the connectivity flag, and Show
 * passes the result on through a callback. An offer moves from open to showing to closed, and its
 * grant or decline action runs once the state is already closed. The service in use is kept per
 * thread, so replacing it on one thread leaves the others unchanged.
 */
#include "progress/RewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/VideoCard.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideoSettings.h"

namespace game {

namespace {

// Returned by reference so that UseService can assign to it; null means the thread's own service.
eng::RewardedVideoService*& ServiceInUse() {
    thread_local eng::RewardedVideoService* service = nullptr;
    return service;
}

// The stand-in video plays on a card in the current scene; one card per scene drives the service.
void EnsureVideoCard(eng::RewardedVideoService& service) {
    // Inactive objects are searched too, so a hidden card is reused. A card bound to another
    // service does not count, as can happen after UseService, and a new one is created.
    if (eng::Object* o = eng::World::Get().FindIncludingInactive("VideoCard"))
        if (auto* card = o->GetComponent<eng::VideoCard>(); card && card->service() == &service) return;
    eng::VideoCard::Create(&service);
}

}  // namespace

eng::RewardedVideoService& RewardedVideo::Service() {
    thread_local eng::RewardedVideoService own(settings::ADS_SWITCH_VARIABLE);
    return ServiceInUse() ? *ServiceInUse() : own;
}

void RewardedVideo::UseService(eng::RewardedVideoService* service) { ServiceInUse() = service; }

bool RewardedVideo::StartService() {
    eng::RewardedVideoService& service = Service();
    const bool supported = service.IsSupported();
    eng::Log(eng::LogLevel::Debug, std::string("rewarded video supported: ") + (supported ? "true" : "false"));
    if (!supported) return false;
    service.Initialize(settings::AdsGameId(), TEST_MODE);
    return true;
}

bool RewardedVideo::CanShow() { return InternetChecker::m_isAvailable && Service().IsReady(PLACEMENT); }

bool RewardedVideo::Show(const std::function<void()>& beforeShow, std::function<void(bool watched)> onClosed) {
    if (!CanShow()) return false;
    eng::RewardedVideoService& service = Service();
    // The card must exist before the service is asked to show, since it is what drives the
    // playback.
    EnsureVideoCard(service);
    if (beforeShow) beforeShow();
    service.Show(PLACEMENT, [onClosed = std::move(onClosed)](const std::string& result) {
        if (onClosed) onClosed(result == RESULT_FINISHED);
    });
    return true;
}

RewardedVideoOffer::RewardedVideoOffer(Actions actions) : m_state(std::make_shared<State>()) {
    m_state->actions = std::move(actions);
}

void RewardedVideoOffer::Open() {
    m_state->open = true;
    m_state->showing = false;
    m_state->message = false;
}

bool RewardedVideoOffer::OnClickYes() {
    State& s = *m_state;
    if (!s.open || s.showing) return false;
    // A refused attempt leaves the offer open with its message up, so the player can press yes
    // again once a video is ready.
    if (!RewardedVideo::CanShow()) {
        s.message = true;
        return false;
    }
    s.message = false;
    // Set before Show, so a result delivered during that call is still accepted below, and a
    // second press is ignored meanwhile.
    s.showing = true;
    // The callback holds the state weakly: a pending video does not keep a destroyed offer's
    // actions alive.
    std::weak_ptr<State> weak = m_state;
    RewardedVideo::Show(s.actions.beforeShow, [weak](bool watched) {
        std::shared_ptr<State> state = weak.lock();
        // A repeated result stops here, so one video cannot grant twice. Open also clears the
        // flag, which drops a result that arrives after reopening.
        if (!state || !state->showing) return;
        // Both flags change before the action runs, so an action that reads the offer sees it
        // closed and may open it again.
        state->showing = false;
        state->open = false;
        if (watched) {
            if (state->actions.grant) state->actions.grant();
        } else if (state->actions.decline) {
            state->actions.decline();
        }
    });
    return true;
}

void RewardedVideoOffer::OnClickNo() {
    State& s = *m_state;
    if (!s.open || s.showing) return;
    s.open = false;
    s.message = false;
    if (s.actions.decline) s.actions.decline();
}

namespace {

// The two member pointers choose which stock is raised and read back. The progress object is
// captured by reference and must outlive the offer.
RewardedVideoOffer MakeStockOffer(GameProgress& progress, void (GameProgress::*add)(int),
                                  int (GameProgress::*get)() const, std::function<void(int)> refresh,
                                  std::function<void()> closed, std::function<void()> beforeShow) {
    RewardedVideoOffer::Actions a;
    // Order matters: the stock is raised first, so refresh receives the new count, and closed runs
    // last.
    a.grant = [&progress, add, get, refresh, closed] {
        (progress.*add)(1);
        if (refresh) refresh((progress.*get)());
        if (closed) closed();
    };
    a.decline = closed;
    a.beforeShow = std::move(beforeShow);
    return RewardedVideoOffer(std::move(a));
}

}  // namespace

RewardedVideoOffer MakeHintOffer(GameProgress& progress, std::function<void(int)> refresh, std::function<void()> closed,
                                 std::function<void()> beforeShow) {
    return MakeStockOffer(progress, &GameProgress::AddHintsLeftBy, &GameProgress::GetHintsLeft, std::move(refresh),
                          std::move(closed), std::move(beforeShow));
}

RewardedVideoOffer MakeChargeOffer(GameProgress& progress, std::function<void(int)> refresh,
                                   std::function<void()> closed, std::function<void()> beforeShow) {
    return MakeStockOffer(progress, &GameProgress::AddBatteryChargerBy, &GameProgress::GetBatteryCharger,
                          std::move(refresh), std::move(closed), std::move(beforeShow));
}

}  // namespace game
