/*
 * Builds a full-screen card on its own canvas and, frame by frame, mirrors the state of a
 * rewarded-video service onto it. Awake creates the object tree once and leaves the panel hidden;
 * Update then advances the service and copies its remaining time into the countdown text and the
 * bar's fill. The close button only tells the service to end early, and Update hides the panel
 * once the service no longer reports showing.
 */
#include "engine/ui/VideoCard.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

VideoCard* VideoCard::Create(RewardedVideoService* service, const std::string&) {
    Object* o = World::Get().CreateObject("VideoCard");
    return o->AddComponent<VideoCard>(service);
}

void VideoCard::Awake() {
    Object* root = object();
    root->AddComponent<UiCanvas>()->sortOrder = 1000;
    m_panel = root->CreateChild("panel");
    m_panel->AddComponent<RectTransform>()->Stretch();
    m_panel->AddComponent<UiImage>()->color = Color(0.02f, 0.02f, 0.05f, 0.96f);
    auto text = [&](const char* name, const std::string& s, float size, Vec2 pos) {
        Object* t = m_panel->CreateChild(name);
        auto* rt = t->AddComponent<RectTransform>();
        rt->sizeDelta = {1000, 160};
        rt->anchoredPosition = pos;
        auto* ut = t->AddComponent<UiText>(s);
        ut->fontSize = size;
        return ut;
    };
    text("title", "Video", 96, {0, 200});
    m_countdown = text("countdown", "", 64, {0, 40});
    Object* track = m_panel->CreateChild("track");
    auto* trt = track->AddComponent<RectTransform>();
    trt->sizeDelta = {700, 24};
    trt->anchoredPosition = {0, -90};
    track->AddComponent<UiImage>()->color = Color(1, 1, 1, 0.15f);
    Object* bar = track->CreateChild("bar");
    bar->AddComponent<RectTransform>()->Stretch();
    m_bar = bar->AddComponent<UiImage>();
    m_bar->color = Color::Hex(0xffd84a);
    // Close early: the reward is not granted.
    Object* close = m_panel->CreateChild("close");
    auto* crt = close->AddComponent<RectTransform>();
    // Both anchors sit on the parent's top right corner, so the negative offset moves the button's
    // centre inwards.
    crt->anchorMin = crt->anchorMax = {1, 1};
    crt->sizeDelta = {140, 140};
    crt->anchoredPosition = {-110, -130};
    close->AddComponent<UiImage>()->color = Color(1, 1, 1, 0.18f);
    Object* x = close->CreateChild("x");
    x->AddComponent<RectTransform>()->Stretch();
    x->AddComponent<UiText>("X")->fontSize = 70;
    close->AddComponent<UiButton>()->onClick = [this] {
        if (m_service) m_service->CloseEarly();
    };
    // Hides the panel only: the card's own object stays active, so Update can go on polling the
    // service and bring the panel back.
    m_panel->SetActive(false);
}

void VideoCard::Update() {
    if (!m_service) return;
    m_service->Update(Time::unscaledDeltaTime());
    bool showing = m_service->IsShowing();
    m_panel->SetActive(showing);
    if (!showing) return;
    // The floor of 0.001 keeps the division below finite when the service reports a length of
    // zero.
    float left = m_service->SecondsLeft(), total = std::max(m_service->ShowSeconds(), 0.001f);
    // Rounded up, so 4.2 seconds left reads 5; with 15 in total the bar then stands at 1 - 0.28 =
    // 0.72.
    m_countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    m_bar->fillAmount = 1.f - left / total;
}

}  // namespace eng
