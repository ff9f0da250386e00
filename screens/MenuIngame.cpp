#include "screens/MenuIngame.h"

#include <cmath>

#include "board/Game.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "progress/GameProgress.h"

namespace game {

std::string MenuIngame::ContinueText(rules::ScoreBoard_Enemy enemy) {
    switch (enemy) {
        case rules::ScoreBoard_Enemy::STRING: return "Oops..the string got too long!";
        case rules::ScoreBoard_Enemy::INSULATOR: return "Oops..you touched an insulator!";
        case rules::ScoreBoard_Enemy::LONE_CHARGE: return "Oops..a lone charge caught you!";
        default: return "Time up!";
    }
}

eng::Object* MenuIngame::MakePanel(eng::Object* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos,
                                   const std::string& sprite) {
    auto* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    auto* img = o->AddComponent<eng::UiImage>(sprite);
    if (!img->sprite) img->color = eng::Color::Hex(0x1a2148, 0.85f);
    return o;
}

eng::UiText* MenuIngame::MakeText(eng::Object* parent, const std::string& name, const std::string& text, float size,
                                  eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 sizeDelta, eng::Vec2 pos) {
    auto* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = sizeDelta;
    rt->anchoredPosition = pos;
    auto* t = o->AddComponent<eng::UiText>(text);
    t->fontSize = size;
    t->outline = 3;
    return t;
}

eng::UiButton* MenuIngame::MakeButton(eng::Object* parent, const std::string& name, const std::string& label,
                                      const std::string& sprite, eng::Vec2 pos, eng::Vec2 size, std::function<void()> action) {
    auto* o = MakePanel(parent, name, {0.5f, 0.5f}, size, pos, sprite);
    MakeText(o, "Text", label, 64, {0, 0}, {1, 1}, {0, 0}, {0, 6});
    auto* b = o->AddComponent<eng::UiButton>();
    // The house click: input blocked for 0.6 s, a wobble, the action 0.25 s later.
    b->onClick = [this, o, action = std::move(action)] {
        if (m_buttonsBlocked) return;
        m_buttonsBlocked = true;
        if (auto* cv = eng::Ui::CanvasOf(o)) cv->inputBlocked = true;
        StartCoroutine([](eng::Object* btn) -> eng::Task {
            float t = 0;
            while (t < 0.3f) {
                t += eng::Time::deltaTime();
                float k = std::sin(t / 0.3f * 3 * eng::kPi) * (1 - t / 0.3f);
                btn->transform.scale = {1 + 0.08f * k, 1 - 0.08f * k, 1};
                co_await eng::NextFrame();
            }
            btn->transform.scale = {1, 1, 1};
        }(o));
        Invoke("InvokeButtonAction", 0.25f, action);
        Invoke("UnblockInput", 0.6f, [this, o] {
            m_buttonsBlocked = false;
            if (auto* cv = eng::Ui::CanvasOf(o)) cv->inputBlocked = false;
        });
    };
    return b;
}

void MenuIngame::Awake() {
    eng::Object* root = object();
    root->AddComponent<eng::UiCanvas>()->sortOrder = 10;
    m_hud = root->CreateChild("hud");
    m_hud->AddComponent<eng::RectTransform>()->Stretch();
    // Top bar: hints, charges, stars; the clock below it on timed levels.
    auto* bar = MakePanel(m_hud, "bar", {0.5f, 1.f}, {1040, 150}, {0, -95}, "UI/Panel/Bar");
    auto counter = [&](const std::string& name, const std::string& icon, float x) {
        auto* g = MakePanel(bar, name, {0.5f, 0.5f}, {110, 110}, {x, 0}, icon);
        return MakeText(g, "Text", "0", 62, {1, 0}, {1, 1}, {200, 0}, {110, 0});
    };
    m_txtHints = counter("hints", "UI/Icon/Hint", -420);
    m_txtCharges = counter("charges", "UI/Icon/Charge", -90);
    m_txtStars = counter("stars", "UI/Icon/Star", 240);
    m_timerGroup = MakePanel(m_hud, "timer", {0.5f, 1.f}, {300, 110}, {0, -230}, "UI/Panel/Timer");
    m_txtTimer = MakeText(m_timerGroup, "Text", "0:00", 66, {0, 0}, {1, 1}, {0, 0}, {0, 4});
    m_timerGroup->SetActive(false);
    // The charger button: press it and drag the spark onto a battery.
    m_chargerBtn = MakePanel(m_hud, "charger", {0.5f, 0.f}, {190, 190}, {0, 130}, "UI/Button/Charger");
    MakeText(m_chargerBtn, "Text", "", 48, {0.5f, 0}, {0.5f, 0}, {300, 60}, {0, -20});

    m_continuePanel = MakePanel(root, "continue", {0.5f, 0.5f}, {900, 620}, {0, 0}, "UI/Panel/Card");
    m_txtContinue = MakeText(m_continuePanel, "Text", "", 62, {0, 1}, {1, 1}, {-80, 200}, {0, -150});
    auto* ask = MakeText(m_continuePanel, "Ask", "Watch a video to continue?", 50, {0, 0.5f}, {1, 0.5f}, {-80, 120}, {0, 10});
    ask->outline = 0;
    ask->color = eng::Color::Hex(0x3a3f6b);
    MakeButton(m_continuePanel, "yes", "Yes", "UI/Button/Green", {-220, -190}, {400, 143}, [this] { OnClickContinueYes(); });
    MakeButton(m_continuePanel, "no", "No", "UI/Button/Red", {220, -190}, {400, 143}, [this] { OnClickContinueNo(); });
    m_continuePanel->SetActive(false);

    m_resultPanel = MakePanel(root, "result", {0.5f, 0.5f}, {900, 640}, {0, 0}, "UI/Panel/Card");
    m_txtResult = MakeText(m_resultPanel, "Text", "", 90, {0, 1}, {1, 1}, {-60, 170}, {0, -140});
    m_txtResultSub = MakeText(m_resultPanel, "Sub", "", 54, {0, 0.5f}, {1, 0.5f}, {-80, 140}, {0, 20});
    m_txtResultSub->outline = 0;
    m_txtResultSub->color = eng::Color::Hex(0x3a3f6b);
    MakeButton(m_resultPanel, "replay", "Replay", "UI/Button/Green", {-220, -200}, {400, 143}, [] {
        if (Game::Instance) Game::Instance->RestartGame();
    });
    MakeButton(m_resultPanel, "menu", "Menu", "UI/Button/Blue", {220, -200}, {400, 143}, [] { eng::World::Get().LoadScene("menu"); });
    m_resultPanel->SetActive(false);

    m_txtError = MakeText(root, "error", "", 44, {0, 0.5f}, {1, 0.5f}, {-80, 600}, {0, 0});
    m_txtError->color = eng::Color::Hex(0xffd0d0);
    m_txtError->align = eng::UiAlign::Left;
    m_txtToast = MakeText(root, "toast", "", 48, {0, 0}, {1, 0}, {-80, 120}, {0, 330});
}

void MenuIngame::RefreshCounters() {
    GameProgress* gp = GameProgress::Find();
    Game* g = Game::Instance;
    if (gp) {
        m_txtHints->text = std::to_string(gp->GetHintsLeft());
        m_txtCharges->text = std::to_string(gp->GetBatteryCharger());
    }
    if (g) m_txtStars->text = std::to_string(g->m_starsCollected);
}

void MenuIngame::Update() {
    RefreshCounters();
    if (m_toastLeft > 0) {
        m_toastLeft -= eng::Time::deltaTime();
        if (m_toastLeft <= 0) m_txtToast->text.clear();
    }
    // The charger starts on the press, not on the release: the finger then drags the spark.
    Game* g = Game::Instance;
    if (g && m_hud->activeSelf() && eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began) {
        eng::UiRect r = eng::Ui::WorldRectOf(m_chargerBtn);
        auto* cv = eng::Ui::CanvasOf(m_chargerBtn);
        if (cv && r.Contains(cv->ScreenToCanvas(eng::Input::GetTouch(0).position))) g->OnChargerBtnClick();
    }
}

void MenuIngame::ShowVideoContinue(rules::ScoreBoard_Enemy enemy) {
    m_continueOpen = true;
    m_txtContinue->text = ContinueText(enemy);
    m_continuePanel->SetActive(true);
}

void MenuIngame::OnClickContinueYes() {
    m_continueOpen = false;
    m_continuePanel->SetActive(false);
    if (Game::Instance) Game::Instance->ContinueAfterVideo();
}

void MenuIngame::OnClickContinueNo() {
    m_continueOpen = false;
    m_continuePanel->SetActive(false);
    if (Game::Instance) Game::Instance->GameLostVideoNoContinue();
}

void MenuIngame::ShowScoreboardLost(int charge, rules::ScoreBoard_Enemy enemy) {
    m_resultText = "lost";
    m_txtResult->text = enemy == rules::ScoreBoard_Enemy::TIMER ? "Time up!" : "Level lost";
    m_txtResultSub->text = enemy == rules::ScoreBoard_Enemy::TIMER ? "The clock ran out." : ContinueText(enemy);
    m_resultPanel->SetActive(true);
}

void MenuIngame::ShowScoreboardWon(int starsCollected) {
    m_resultText = "won";
    m_txtResult->text = "<color=#ffd84aff>Level complete!</color>";
    m_txtResultSub->text = "Stars collected: " + std::to_string(starsCollected);
    Invoke("ShowResult", 1.2f, [this] { m_resultPanel->SetActive(true); });
}

void MenuIngame::HideHUD() { m_hud->SetActive(false); }

void MenuIngame::UpdateTimerDisplay(int timeLeft, int totalTime) {
    if (totalTime <= 0) return;
    m_timerGroup->SetActive(true);
    int t = std::max(0, timeLeft);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", t / 60, t % 60);
    m_txtTimer->text = buf;
    m_txtTimer->color = t <= 10 ? eng::Color::Hex(0xff7070) : eng::Color::White();
}

void MenuIngame::UpdateChargerDisplay() { RefreshCounters(); }

void MenuIngame::ShowVideoCharge() {
    m_txtToast->text = "No battery charges left";
    m_toastLeft = 2.f;
}

void MenuIngame::ShowLoadError(const std::string& message) {
    // Nothing of the board was built: the card says why and offers the way back.
    m_hud->SetActive(false);
    m_txtResult->text = "<color=#ff9a9aff>Level unavailable</color>";
    m_txtResult->fontSize = 76;
    m_txtResultSub->text = message;
    m_txtResultSub->fontSize = 40;
    m_resultPanel->SetActive(true);
}

// ---- hint button: stand-ins the hint player calls until the full in-game menu lands ----
void MenuIngame::DisableHintsBtn() {}
void MenuIngame::AnimateHintsButton(const std::string&) {}
void MenuIngame::DestroyHintsBtn() {}
void MenuIngame::UpdateHintsDisplay(int) { RefreshCounters(); }
void MenuIngame::ShowVideoHint() {}
void MenuIngame::RestartGame() {
    if (Game::Instance) Game::Instance->RestartGame();
}

}  // namespace game
