#pragma once
// The daily wheel: once per calendar day, when the menu starts, a panel with a wheel of six
// segments paying coins or a hint. The day is kept under a key of its own
// (rewards::KEY_DAILY_REWARD_DATE) and written when the prize is paid, so a day whose wheel was
// not spun offers it again; a clock set back before the stored day offers nothing.
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Ui.h"
#include "screens/PrizeWheel.h"

namespace game {

class DailyReward : public eng::Behaviour {
public:
    static inline thread_local DailyReward* Instance = nullptr;
    // Degrees per second at speed 1 (the wheel turns anticlockwise): one degree per 1/60 s frame.
    static constexpr float DEGREES_PER_SECOND = 60.f;

    eng::DateTime currentDate;

    void Awake() override;
    void OnDestroy() override;

    // Opens the panel when today's reward is due; true when it opened.
    bool CheckDailyReward();
    void OnClickSpin();
    void OnClickCancel();

    // What is on screen, for tools and tests.
    bool Shown() const;
    bool Spinning() const { return m_spinning; }
    float WheelAngle() const;
    void SetWheelAngle(float z);
    int LastReward() const { return m_lastReward; }
    const PrizeWheel& Wheel() const { return m_wheel; }
    eng::Object* Panel() const { return m_panel; }

private:
    eng::Task SpinSequence();
    void Build();

    PrizeWheel m_wheel;
    eng::Object* m_root = nullptr;
    eng::Object* m_dim = nullptr;
    eng::Object* m_panel = nullptr;
    eng::Object* m_coin = nullptr;
    eng::UiButton* m_spinBtn = nullptr;
    eng::CoroutineId m_spinTask = 0;
    bool m_spinning = false;
    int m_lastReward = 0;
};

}  // namespace game
