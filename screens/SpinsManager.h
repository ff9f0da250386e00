#pragma once
// The spin wheel of the menu scene: the main page's spin button with its attention mark, and the
// spin-wheel screen (the wheel of twelve segments, the pointer, the glow dots, the counters of
// spins, hints and charges, the time-left text, the spin and cancel buttons, the prize shown).
// A spin turns "spins_left" into the prize of the segment the wheel stops on; with no spins left
// a spin is given back 30 minutes after the last one was used, counted from "date_time", so the
// wait goes on across restarts.
//
// Sections: [state] [flow] [views]
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Ui.h"
#include "screens/PrizeWheel.h"

namespace game {

class Menu;
class GameProgress;

class SpinsManager : public eng::Behaviour {
public:
    // ---- [state] ------------------------------------------------------------------------------
    static constexpr double NEXT_SPIN_INTERVAL = rewards::NEXT_SPIN_INTERVAL;
    static constexpr int64_t DAILY_SPIN_NOTIFICATION_INTERVAL = 86400;
    static constexpr float SPIN_DEGREES_PER_SECOND = 200.f;  // at speed 1, clockwise
    static constexpr float PRIZE_SHOWN = 2.f;
    static constexpr const char* OBJECT_NAME = "SpinsManager";
    static inline thread_local SpinsManager* Instance = nullptr;

    eng::DateTime m_lastDate;
    eng::DateTime m_currentDate;
    bool m_spinWheelShown = false;
    bool m_wheelSpinning = false;

    // The scene content: a root object with its own canvas above the menu; the spin button goes on
    // the menu's main page.
    static SpinsManager* CreateInScene(Menu* menu);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- [flow] -------------------------------------------------------------------------------
    void OnSpinMainmenuClick();
    void OnClickSpinBtn();
    void OnClickSpinCancel();
    // Closes the screen at once (the back key).
    void InvokeOnClickSpinCance();
    void ShowSpinscreen();
    void HideSpinscreen();
    void UpdateDisplay();
    // The free spin: every third frame while the menu runs.
    void CheckFreeSpin();

    // What is on screen, for tools and tests.
    float WheelAngle() const;  // 0 <= z < 360
    void SetWheelAngle(float z);
    int LastSegment() const { return m_lastSegment; }
    const PrizeWheel& Wheel() const { return m_wheel; }
    eng::Object* Screen() const { return m_screen; }
    eng::Object* MainButton() const { return m_mainBtn; }
    bool AttentionShown() const;
    bool TimeLeftShown() const;
    std::string TimeLeftText() const;
    bool SpinAvailable() const;

private:
    // ---- [views] ------------------------------------------------------------------------------
    void Build();
    eng::Task Spin();
    eng::Task PointerGreeting();
    void ShowPrize(const rewards::SpinSegment& s);
    void SetGlow(const std::string& colour);
    GameProgress* Progress() const;

    Menu* m_menu = nullptr;
    PrizeWheel m_wheel;
    eng::Object* m_screen = nullptr;
    eng::Object* m_mainBtn = nullptr;
    eng::Object* m_mark = nullptr;
    eng::UiButton* m_spinBtn = nullptr;
    eng::UiButton* m_cancelBtn = nullptr;
    eng::UiText* m_txtSpins = nullptr;
    eng::UiText* m_txtHints = nullptr;
    eng::UiText* m_txtCharges = nullptr;
    eng::UiText* m_txtTimeLeft = nullptr;
    eng::Object* m_pointer = nullptr;
    eng::Object* m_prize = nullptr;
    std::array<eng::UiImage*, 24> m_dots{};
    eng::CoroutineId m_spinTask = 0;
    eng::CoroutineId m_greeting = 0;
    int m_lastSegment = 0;
    int m_frame = 0;
};

}  // namespace game
