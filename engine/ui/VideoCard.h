#pragma once
// The stand-in for a rewarded video: a full-screen card with a countdown that the player can close
// early. It drives the service it shows (the service reports the result when the card ends).
#include "engine/core/Behaviour.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Ui.h"

namespace eng {

class VideoCard : public Behaviour {
public:
    explicit VideoCard(RewardedVideoService* service) : m_service(service) {}
    // A card on its own canvas above everything, hidden until the service shows a video.
    static VideoCard* Create(RewardedVideoService* service, const std::string& closeSprite = "");
    void Awake() override;
    void Update() override;
    RewardedVideoService* service() const { return m_service; }

private:
    RewardedVideoService* m_service;
    Object* m_panel = nullptr;
    UiText* m_countdown = nullptr;
    UiImage* m_bar = nullptr;
};

}  // namespace eng
