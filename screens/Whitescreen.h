#pragma once
// The white flash over the change between the menu and the spin-wheel screen, and between the menu
// and the photographs screen: it rises to full white, hands over at its peak (TriggerContents) and
// fades away (HideWhitescreen). While it shows, it takes every touch.
#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"

namespace game {

class Whitescreen : public eng::Behaviour {
public:
    // 1 open the spin-wheel screen, 2 close it, 3 open the photographs screen, 4 close it.
    static inline thread_local int m_screenType = 0;
    static inline thread_local Whitescreen* Instance = nullptr;
    static constexpr float RISE = 0.25f;
    static constexpr float FALL = 0.35f;
    static constexpr const char* OBJECT_NAME = "Whitescreen";

    // The scene content: a root object with its own canvas above the menu and the popups.
    static Whitescreen* CreateInScene();

    void Awake() override;
    void OnDestroy() override;

    // Starts the flash for the current m_screenType (a flash under way starts again from white).
    void Show();
    // The peak: runs the hand-over of m_screenType.
    void TriggerContents();
    // The end: hides the flash.
    void HideWhitescreen();
    bool Flashing() const;

private:
    eng::Task Flash();
    eng::Object* m_white = nullptr;
    eng::CoroutineId m_flash = 0;
};

}  // namespace game
