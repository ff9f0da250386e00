/*
 * Runs a full-screen white image through a coroutine: Show starts it, the alpha rises, the screens
 * are swapped at the peak, and the alpha falls until the image is switched off. The image's active
 * state doubles as the sign that a flash is running. Callers set the static m_screenType before
 * the peak, since it is read there and not in Show.
 */
#include "screens/Whitescreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "screens/IngameWidgets.h"
#include "screens/MementoManager.h"
#include "screens/SpinsManager.h"

namespace game {

Whitescreen* Whitescreen::CreateInScene() {
    eng::Object* o = eng::World::Get().CreateObject(OBJECT_NAME);
    o->AddComponent<eng::UiCanvas>()->sortOrder = 30;
    return o->AddComponent<Whitescreen>();
}

void Whitescreen::Awake() {
    Instance = this;
    m_white = widgets::Fill(object(), "white");
    m_white->AddComponent<eng::UiImage>()->color = eng::Color(1, 1, 1, 0);
    m_white->SetActive(false);
}

void Whitescreen::OnDestroy() {
    // A newer instance may have taken the slot in its Awake, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

bool Whitescreen::Flashing() const { return m_white->activeSelf(); }

void Whitescreen::Show() {
    // Two flashes would fight over one alpha. Stopping the old one before its peak also drops its
    // hand-over; the new one counts its rise from 0.
    if (m_flash) StopCoroutine(m_flash);
    m_white->SetActive(true);
    m_flash = StartCoroutine(Flash());
}

eng::Task Whitescreen::Flash() {
    auto* img = m_white->GetComponent<eng::UiImage>();
    float t = 0;
    while (t < RISE) {
        t += eng::Time::deltaTime();
        // The clamp absorbs long frames: steps of 0.1 s give 0.4, 0.8 and then 1, not 1.2. The
        // wait below lets a frame pass at full white before the screens change.
        img->color.a = std::min(t / RISE, 1.f);
        co_await eng::NextFrame();
    }
    img->color.a = 1;
    TriggerContents();
    t = 0;
    while (t < FALL) {
        t += eng::Time::deltaTime();
        img->color.a = 1.f - std::min(t / FALL, 1.f);
        co_await eng::NextFrame();
    }
    HideWhitescreen();
}

void Whitescreen::TriggerContents() {
    switch (m_screenType) {
        case 1:
            if (SpinsManager::Instance) SpinsManager::Instance->ShowSpinscreen();
            break;
        case 2:
            if (SpinsManager::Instance) SpinsManager::Instance->HideSpinscreen();
            break;
        case 3:
            if (MementoManager::Instance) MementoManager::Instance->ShowMementoScreen();
            break;
        case 4:
            if (MementoManager::Instance) MementoManager::Instance->HideMementoScreen();
            break;
        default: break;
    }
}

void Whitescreen::HideWhitescreen() {
    m_white->GetComponent<eng::UiImage>()->color.a = 0;
    m_white->SetActive(false);
    // Marks the coroutine as finished, so the next Show does not try to stop it.
    m_flash = 0;
}

}  // namespace game
