#include "screens/DailyReward.h"

#include <algorithm>

#include "art/MenuArt.h"
#include "art/MenuIngameArt.h"
#include "art/RewardsArt.h"
#include "audio/AudioManagerMenu.h"
#include "engine/core/Time.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/MenuTexts.h"
#include "screens/RewardTexts.h"

namespace game {

void DailyReward::Awake() {
    Instance = this;
    Build();
}

void DailyReward::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DailyReward::Build() {
    const RewardTexts& tx = RewardTexts::Current();
    m_root = widgets::Fill(object(), "daily");
    m_dim = widgets::Fill(m_root, "dim");
    m_dim->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920);
    widgets::AddFadeClips(m_dim, 0.75f);
    m_panel = widgets::Rect(m_root, "panel", {0.5f, 0.5f}, {940, 1300}, {0, 0});
    m_panel->AddComponent<eng::UiImage>(art::ingame::kPanelScoreboard);
    widgets::AddPopClips(m_panel);
    auto* anim = m_panel->GetComponent<eng::Animator>();
    anim->AddTransition("", "fade_in", "in", 0);
    anim->AddTransition("", "fade_out", "out", 0);
    Follow(widgets::Text(m_panel, "title", tx.m_strDailyReward,
                         {84, eng::Color::Hex(0xffdf4a), 6, eng::Color::Hex(0x2c2478)}, {800, 130}, {0, 560}),
           &RewardTexts::m_strDailyReward);
    eng::Object* stage = widgets::Rect(m_panel, "stage", {0.5f, 0.5f}, {760, 760}, {0, 60});
    m_wheel = BuildPrizeWheel(stage, "frame", 740, DailyWheelPieces());
    widgets::Image(stage, "pointer", art::rewards::kPointer, {110, 140}, {0, 372})->raycastTarget = false;
    m_coin = widgets::Image(stage, "coin", art::menu::kCoin, {300, 300}, {0, 0})->object();
    widgets::AddPopClips(m_coin);
    m_coin->SetActive(false);
    m_spinBtn = widgets::Button(m_panel, "spinButton", "UI/Button/Green", {460, 170}, {0, -480});
    Follow(widgets::Text(m_spinBtn->object(), "Text", tx.m_strSpin,
                         {84, eng::Color::White(), 5, eng::Color::Hex(0x2c2478)}, {420, 150}, {0, 6}),
           &RewardTexts::m_strSpin);
    m_spinBtn->onClick = [this] { OnClickSpin(); };
    m_root->SetActive(false);
}

bool DailyReward::Shown() const { return m_root->activeSelf(); }
float DailyReward::WheelAngle() const { return rewards::NormalizeAngle(m_wheel.wheel->transform.euler.z); }
void DailyReward::SetWheelAngle(float z) { m_wheel.wheel->transform.euler.z = rewards::NormalizeAngle(z); }

bool DailyReward::CheckDailyReward() {
    currentDate = eng::DateTime::Now();
    GameProgress* gp = GameProgress::Find();
    if (!gp || !rewards::DailyRewardDue(*gp, currentDate)) return false;
    m_spinBtn->interactable = true;
    SetWheelAngle(0);
    m_coin->SetActive(false);
    m_root->SetActive(true);
    widgets::In(m_dim);
    m_panel->SetActive(true);
    m_panel->GetComponent<eng::Animator>()->SetTrigger("fade_in");
    return true;
}

void DailyReward::OnClickSpin() {
    if (!m_spinBtn->interactable || m_spinning) return;
    m_spinBtn->interactable = false;
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlaySpinBtnClick();
    m_spinTask = StartCoroutine(SpinSequence());
}

eng::Task DailyReward::SpinSequence() {
    m_spinning = true;
    eng::Random& rng = eng::Random::Global();
    const float S = rng.Range(2.5f, 4.f);
    const float T = 6.f + rng.Range(0.f, 0.5f);
    const float D = 2.f + rng.Range(0.f, 0.5f);
    float v = S, t = 0;
    while (t <= T) {
        const float dt = eng::Time::deltaTime();
        t += dt;
        // Scaled by the frame time, so the wheel turns alike at any frame rate.
        SetWheelAngle(m_wheel.wheel->transform.euler.z + v * dt * DEGREES_PER_SECOND);
        if (t >= D) v = S + (0 - S) * std::min((t - D) / (T - D), 1.f);
        co_await eng::NextFrame();
    }
    m_spinning = false;
    m_spinTask = 0;
    m_lastReward = rewards::DailyRewardAt(WheelAngle());
    const rewards::DailySegment& s = rewards::DailyInfo(m_lastReward);
    GameProgress* gp = GameProgress::Find();
    if (gp) {
        rewards::Pay(*gp, s.prize, s.amount);
        rewards::MarkDailyRewardPaid(*gp, currentDate);
    }
    if (s.prize == rewards::Prize::Hints) {
        if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayPopupWindow();
        Invoke("Close", 0.5f, [this] { OnClickCancel(); });
    } else {
        if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlaySpinwheelCoin();
        widgets::In(m_coin);
        Invoke("HideCoin", 1.f, [this] {
            m_coin->SetActive(false);
            if (Menu::Instance) Menu::Instance->SetAchievementValues();
        });
        Invoke("Close", 1.5f, [this] { OnClickCancel(); });
    }
}

void DailyReward::OnClickCancel() {
    m_panel->GetComponent<eng::Animator>()->SetTrigger("fade_out");
    widgets::Out(m_dim);
    if (m_spinTask) StopCoroutine(m_spinTask);
    m_spinTask = 0;
    m_spinning = false;
    Invoke("HidePanel", 1.2f, [this] { m_root->SetActive(false); });
}

}  // namespace game
