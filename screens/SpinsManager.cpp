// Index: [start] [free spin] [open and close] [spin] [views]
#include "screens/SpinsManager.h"
#include "screens/MenuTexts.h"

#include <cmath>

#include "art/MenuIngameArt.h"
#include "art/RewardsArt.h"
#include "audio/AudioManagerMenu.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/RewardTexts.h"
#include "screens/Whitescreen.h"

namespace game {

namespace {
const eng::Color kOutline = eng::Color::Hex(0x2c2478);
widgets::TextStyle Band(float size) { return {size, eng::Color::White(), 5, kOutline}; }
}  // namespace

// ---- [start] -------------------------------------------------------------------------------------------

SpinsManager* SpinsManager::CreateInScene(Menu* menu) {
    eng::Object* o = eng::World::Get().CreateObject(OBJECT_NAME);
    // The canvas is added before the manager, because Build runs from Awake and hangs the spin
    // screen on this same object.
    o->AddComponent<eng::UiCanvas>()->sortOrder = 10;
    (void)menu;  // Awake finds it as Menu::Instance
    return o->AddComponent<SpinsManager>();
}

void SpinsManager::Awake() {
    Instance = this;
    // A menu assigned beforehand is kept. It has to be settled before Build, which puts the wheel
    // button on the menu's main page.
    if (!m_menu) m_menu = Menu::Instance;
    Build();
}

void SpinsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Looked up afresh on each call and may be null, so callers test the result before using it.
GameProgress* SpinsManager::Progress() const { return GameProgress::Find(); }

void SpinsManager::Start() {
    m_currentDate = eng::DateTime::Now();
    GameProgress* gp = Progress();
    std::optional<eng::DateTime> saved = gp ? gp->GetSavedDateTime() : std::nullopt;
    if (!saved && gp) {
        // A store without the moment starts the wait now.
        gp->SaveCurrentDateTime();
        // Saved at once, so that the next start finds this moment and continues the wait instead
        // of beginning a new one.
        gp->Save();
        saved = m_currentDate;
    }
    // All waiting is measured from m_lastDate. Without a progress store it falls back to the
    // present moment.
    m_lastDate = saved.value_or(m_currentDate);
    m_mark->SetActive(gp && gp->GetSpinsLeft() > 0);
    UpdateDisplay();
}

void SpinsManager::Update() {
    // The check runs on every third frame, so a spin that falls due can appear a frame or two
    // late.
    if (++m_frame % 3 == 0) CheckFreeSpin();
}

// ---- [free spin] ---------------------------------------------------------------------------------------

void SpinsManager::CheckFreeSpin() {
    // A free spin arrives over two passes. The first finds the stock empty and the wait over, and
    // adds one spin; the next finds one spin with the mark still off, and lights the mark.
    GameProgress* gp = Progress();
    if (!gp) return;
    const int n = gp->GetSpinsLeft();
    // Spin takes the last spin at its beginning but renews m_lastDate only at its end. Without the
    // test for a turning wheel, the old date could grant a new spin in the middle of the turn.
    if (n <= 0 && !m_wheelSpinning) {
        m_mark->SetActive(false);
        m_currentDate = eng::DateTime::Now();
        const double left = rewards::SecondsToNextSpin(m_lastDate, m_currentDate);
        if (left <= 0) {
            // One spin, however long the wait was: the stock is no longer empty, so no second one.
            gp->AddSpinsLeftBy(1);
            gp->Save();
            if (m_spinWheelShown) UpdateDisplay();
        } else if (m_spinWheelShown) {
            m_txtTimeLeft->object()->SetActive(true);
            m_txtTimeLeft->text = rewards::TimeLeftText(left, RewardTexts::Current().m_strTimeToNextSpin);
        }
    } else if (n > 0 && !m_mark->activeSelf()) {
        // The mark being off shows that the stock has just been refilled, so this branch runs once
        // per refill and not on every pass.
        m_mark->SetActive(true);
        m_spinBtn->interactable = !m_wheelSpinning;
        m_txtTimeLeft->object()->SetActive(false);
    }
}

void SpinsManager::UpdateDisplay() {
    GameProgress* gp = Progress();
    const int spins = gp ? gp->GetSpinsLeft() : 0;
    m_txtSpins->text = std::to_string(spins);
    if (spins > 0) {
        m_txtTimeLeft->object()->SetActive(false);
        // Enables the button from the stock alone and ignores a turning wheel, so Spin has to
        // switch it off again after calling this.
        m_spinBtn->interactable = true;
    } else {
        m_spinBtn->interactable = false;
    }
    m_txtHints->text = std::to_string(gp ? gp->GetHintsLeft() : 0);
    m_txtCharges->text = std::to_string(gp ? gp->GetBatteryCharger() : 0);
}

bool SpinsManager::AttentionShown() const { return m_mark->activeSelf(); }
// Takes the parents into account, so it is false while the spin screen is hidden even if the label
// itself is switched on. The attention mark is judged by its own flag only.
bool SpinsManager::TimeLeftShown() const { return m_txtTimeLeft->object()->activeInHierarchy(); }
std::string SpinsManager::TimeLeftText() const { return m_txtTimeLeft->text; }
bool SpinsManager::SpinAvailable() const { return m_spinBtn->interactable; }

// ---- [open and close] ----------------------------------------------------------------------------------

void SpinsManager::OnSpinMainmenuClick() {
    if (m_spinWheelShown) return;
    if (m_menu) m_menu->ClickCommonAction(m_mainBtn);
    Invoke("InvokeOnSpinMainmenuClick", Menu::INVOKE_BUTTON_DELAY, [this] {
        if (m_menu) widgets::Out(m_menu->BottomPanel());
        UpdateDisplay();
        // Set before the screen appears, because the CheckFreeSpin call in ShowSpinscreen shows
        // the countdown only when this is true.
        m_spinWheelShown = true;
        m_wheelSpinning = false;
        m_cancelBtn->interactable = true;
        // The spin screen is not activated here. The type is set before Show so that it is in
        // place when the white screen starts, and the switch itself is done by ShowSpinscreen.
        Whitescreen::m_screenType = 1;
        if (Whitescreen::Instance) Whitescreen::Instance->Show();
    });
}

void SpinsManager::ShowSpinscreen() {
    if (m_menu) m_menu->SetChargesShown(false);
    m_screen->SetActive(true);
    if (m_menu) m_menu->Background()->SetActive(false);
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlaySpinwheelEntry();
    m_prize->SetActive(false);
    UpdateDisplay();
    // Runs after UpdateDisplay so that the countdown, or a spin already due, is there when the
    // screen opens rather than at the next polled frame.
    CheckFreeSpin();
    // An earlier greeting still under way would send its own triggers to the same pointer.
    if (m_greeting) StopCoroutine(m_greeting);
    m_greeting = StartCoroutine(PointerGreeting());
}

// Gives the pointer a short, half-speed flutter when the screen opens. Spin sets the speed back to
// 1 before it uses the same animation.
eng::Task SpinsManager::PointerGreeting() {
    auto* anim = m_pointer->GetComponent<eng::Animator>();
    anim->speed = 0.5f;
    co_await eng::NextFrame();
    anim->SetTrigger("rotate");
    co_await eng::Wait(0.1f);
    anim->SetTrigger("idle");
    // Zero means that no greeting is running; ShowSpinscreen and Spin test for it before they stop
    // one.
    m_greeting = 0;
}

void SpinsManager::OnClickSpinCancel() {
    // The screen cannot be left while the wheel turns, because the prize is paid only at the end
    // of Spin.
    if (m_wheelSpinning || !m_spinWheelShown) return;
    if (m_menu) m_menu->ClickCommonAction(m_cancelBtn->object());
    Invoke("InvokeOnClickSpinCance", Menu::INVOKE_BUTTON_DELAY, [this] { InvokeOnClickSpinCance(); });
}

void SpinsManager::InvokeOnClickSpinCance() {
    // Two clicks within the button delay lead here twice. The first clears the flag and the second
    // stops at this test.
    if (!m_spinWheelShown) return;
    m_spinWheelShown = false;
    // A stopped coroutine does not reach its own ending, so the task handle, the wheel's volume
    // and the spinning flag are reset here.
    if (m_spinTask) StopCoroutine(m_spinTask);
    m_spinTask = 0;
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->SetSpinWheelVolume(0);
    Whitescreen::m_screenType = 2;
    if (Whitescreen::Instance) Whitescreen::Instance->Show();
    m_wheelSpinning = false;
}

// Undoes ShowSpinscreen and also brings back the bottom panel, which OnSpinMainmenuClick had sent
// out.
void SpinsManager::HideSpinscreen() {
    if (m_menu) m_menu->SetChargesShown(true);
    m_screen->SetActive(false);
    if (m_menu) {
        m_menu->Background()->SetActive(true);
        widgets::In(m_menu->BottomPanel());
    }
}

// ---- [spin] --------------------------------------------------------------------------------------------

float SpinsManager::WheelAngle() const { return rewards::NormalizeAngle(m_wheel.wheel->transform.euler.z); }
// Normalised in the same way as in the spin loop, so the stored angle does not grow with the
// number of turns.
void SpinsManager::SetWheelAngle(float z) { m_wheel.wheel->transform.euler.z = rewards::NormalizeAngle(z); }

void SpinsManager::OnClickSpinBtn() {
    if (!m_spinBtn->interactable || m_wheelSpinning || !m_spinWheelShown) return;
    GameProgress* gp = Progress();
    // Spin uses the progress store without testing it, so this check is what guarantees that it
    // exists and holds a spin.
    if (!gp || gp->GetSpinsLeft() <= 0) return;
    m_spinTask = StartCoroutine(Spin());
}

// Takes and saves the spin first, turns the wheel frame by frame, then reads the prize from the
// angle where it stopped and pays it. The result is not drawn in advance: it follows from the
// starting angle, the random values below and the frame times.
eng::Task SpinsManager::Spin() {
    GameProgress* gp = Progress();
    AudioManagerMenu* audio = AudioManagerMenu::Instance;
    auto* pointer = m_pointer->GetComponent<eng::Animator>();
    m_wheelSpinning = true;
    m_cancelBtn->interactable = false;
    widgets::In(m_spinBtn->object());
    // Has to be read before the spin is taken off, since it decides whether the wait for a free
    // spin begins anew.
    const bool lastSpin = gp->GetSpinsLeft() == 1;
    gp->AddSpinsLeftBy(-1);
    // Saved before the wheel moves, so leaving the game during the turn does not bring the spin
    // back.
    gp->Save();
    UpdateDisplay();
    // UpdateDisplay has just enabled the button if spins remain: with 3 in stock it shows 2 and
    // switches the button on. This line therefore has to follow it.
    m_spinBtn->interactable = false;
    m_prize->SetActive(false);
    if (audio) {
        audio->PlaySpinBtnClick();
        audio->SetSpinWheelVolume(1);
        audio->PlaySpinWheel();
    }
    SetGlow("spin");
    // A greeting left running would send its idle trigger during the turn and still the pointer.
    if (m_greeting) StopCoroutine(m_greeting);
    m_greeting = 0;
    pointer->speed = 1;
    pointer->SetTrigger("rotate");

    eng::Random& rng = eng::Random::Global();
    // S is the starting speed, T the length of the turn in seconds and D the second at which
    // slowing begins. With S = 3, T = 6 and D = 2 the wheel covers about 3 * 2 + 3 * 4 / 2 = 12
    // times SPIN_DEGREES_PER_SECOND.
    const float S = rng.Range(2.5f, 4.f);
    const float T = 6.f + rng.Range(0.f, 0.5f);
    const float D = 2.f + rng.Range(0.f, 0.5f);
    float v = S, t = 0;
    while (t <= T) {
        const float dt = eng::Time::deltaTime();
        t += dt;
        // Angles count anticlockwise, so subtracting turns the wheel clockwise. The frame time
        // keeps the speed the same at any frame rate.
        m_wheel.wheel->transform.euler.z =
            rewards::NormalizeAngle(m_wheel.wheel->transform.euler.z - v * dt * SPIN_DEGREES_PER_SECOND);
        if (t >= D) {
            // Runs from 0 at D to 1 at T. The last frame can step past T, and without the limit
            // the speed would go below zero and turn the wheel back.
            const float p = std::min((t - D) / (T - D), 1.f);
            // Falls in a straight line from S to 0. With S = 3, D = 2 and T = 6, the speed at t =
            // 4 is 1.5.
            v = S + (0 - S) * p;
            if (audio) audio->SetSpinWheelVolume(1 - p);
            // The pointer slows with the wheel but stays at 0.3 once p passes 0.7, so it keeps
            // moving until the idle trigger.
            pointer->speed = std::max(1 - p, 0.3f);
        }
        co_await eng::NextFrame();
    }
    pointer->SetTrigger("idle");
    if (audio) audio->SetSpinWheelVolume(0);
    m_lastSegment = rewards::SpinSegmentAt(WheelAngle());
    const rewards::SpinSegment& s = rewards::SpinSegmentInfo(m_lastSegment);
    SetGlow(s.glow);
    ShowPrize(s);
    if (audio) {
        switch (s.prize) {
            case rewards::Prize::Spins: audio->PlaySpinwheelCoin(); break;
            case rewards::Prize::Hints: audio->PlayPopupWindow(); break;
            case rewards::Prize::Charges: audio->PlaySpinwheelVoltage(); break;
            default: audio->PlaySpinwheelNoReward(); break;
        }
    }
    rewards::Pay(*gp, s.prize, s.amount);
    // The counter's background is the parent of its text and carries the pop clips. The new number
    // is written by UpdateDisplay further down.
    if (s.prize == rewards::Prize::Hints) widgets::In(m_txtHints->object()->parent());
    if (s.prize == rewards::Prize::Charges) widgets::In(m_txtCharges->object()->parent());
    // The wait for the next free spin starts at the end of the spin that used the last one.
    if (lastSpin) {
        gp->SaveCurrentDateTime();
        // Keeps the copy in memory in step with the stored moment, because CheckFreeSpin measures
        // from this copy and does not read the store again.
        m_lastDate = eng::DateTime::Now();
    }
    // One save covers both the prize and, after a last spin, the new waiting time.
    gp->Save();
    UpdateDisplay();
    // Cleared only after m_lastDate is renewed, so the next CheckFreeSpin measures the new wait.
    // UpdateDisplay has already enabled the button if spins are left or were won.
    m_wheelSpinning = false;
    m_cancelBtn->interactable = true;
    m_spinTask = 0;
}

void SpinsManager::ShowPrize(const rewards::SpinSegment& s) {
    m_prize->SetActive(true);
    // The names icon and Text must match the children Build gives the prize panel, as the results
    // of Find are used directly.
    m_prize->Find("icon")->GetComponent<eng::UiImage>()->SetSprite(PrizeIcon(s.prize));
    const std::string amount = PrizeAmountText(s.prize, s.amount);
    m_prize->Find("Text")->GetComponent<eng::UiText>()->text =
        amount.empty() ? RewardTexts::Current().m_strNoReward : amount;
    // The timer of an earlier prize could still be running and would hide this one too soon.
    CancelInvoke("HidePrize");
    Invoke("HidePrize", PRIZE_SHOWN, [this] { m_prize->SetActive(false); });
}

void SpinsManager::SetGlow(const std::string& colour) {
    // "spin": the dots chase round in every colour; a segment's colour lights them all in it.
    const char* chase[] = {"blue", "green", "red", "yellow", "violet"};
    for (size_t i = 0; i < m_dots.size(); ++i) {
        // The five colours repeat along the ring, so dots 0 and 5 are both blue and dot 6 is
        // green.
        const std::string c = colour == "spin" ? chase[i % 5] : colour;
        m_dots[i]->color = art::rewards::SegmentColour(c);
    }
}

// ---- [views] -------------------------------------------------------------------------------------------

void SpinsManager::Build() {
    const RewardTexts& tx = RewardTexts::Current();
    // The main page's button, with its attention mark.
    if (m_menu) {
        eng::Object* main = m_menu->Root()->Find("main");
        auto* b = widgets::Button(main, "spin", "UI/Button/Round", {170, 170}, {-115, -700}, art::rewards::kIconWheel,
                                  {120, 120}, {0, 4});
        auto* rt = b->object()->GetComponent<eng::RectTransform>();
        // Both anchors move to the top right corner, so the offset of (-115, -700) is measured
        // from there.
        rt->anchorMin = rt->anchorMax = {1.f, 1.f};
        b->onClick = [this] { OnSpinMainmenuClick(); };
        m_mainBtn = b->object();
        m_mark = widgets::Image(m_mainBtn, "mark", art::rewards::kIconExclaim, {64, 64}, {58, 58})->object();
    } else {
        // Without a menu, bare objects take the place of the button and its mark, so that Start
        // and CheckFreeSpin can use m_mark without a test.
        m_mainBtn = widgets::Rect(object(), "spin", {0.5f, 0.5f}, {10, 10}, {0, 0});
        m_mark = widgets::Rect(m_mainBtn, "mark", {0.5f, 0.5f}, {10, 10}, {0, 0});
    }

    m_screen = widgets::Fill(object(), "spinScreen");
    m_screen->AddComponent<eng::UiImage>("BG/Game");
    // The lettered title of the stored language (the localisation manager sets its picture).
    widgets::Image(m_screen, "title", "English/Menu/wheelOspin", {840, 180}, {0, -230}, {0.5f, 1.f})->preserveAspect =
        true;

    // Counters: spins, hints, charges.
    eng::Object* counters = widgets::Rect(m_screen, "counters", {0.5f, 1.f}, {900, 140}, {0, -380});
    const char* icons[] = {art::rewards::kIconSpin, "UI/Icon/Hint", "UI/Icon/Charge"};
    const char* names[] = {"spins", "hints", "charges"};
    // Holds the addresses of the member pointers, so the loop can fill in all three. The three
    // arrays must keep the same order.
    eng::UiText** texts[] = {&m_txtSpins, &m_txtHints, &m_txtCharges};
    for (int i = 0; i < 3; ++i) {
        eng::Object* c =
            widgets::Image(counters, names[i], art::ingame::kHudCounter, {260, 120}, {(i - 1) * 300.f, 0})->object();
        widgets::AddPopClips(c);
        // Puts the counter in its shown state from the beginning; the clips are there for the pop
        // that Spin plays when hints or charges are won.
        c->GetComponent<eng::Animator>()->Play("shown");
        widgets::Image(c, "icon", icons[i], {90, 90}, {-75, 0});
        *texts[i] =
            widgets::Text(c, "Text", "0", {60, eng::Color::White(), 4, eng::Color::Hex(0x161a44)}, {140, 100}, {40, 0});
    }

    // The wheel, its glow dots and the pointer.
    eng::Object* stage = widgets::Rect(m_screen, "stage", {0.5f, 0.5f}, {960, 960}, {0, 60});
    for (size_t i = 0; i < m_dots.size(); ++i) {
        // Spaces the dots evenly around the circle. With sine for x and cosine for y, dot 0 stands
        // at the top and the rest follow clockwise.
        const float a = static_cast<float>(i) * 2.f * 3.14159265f / m_dots.size();
        m_dots[i] = widgets::Image(stage, "dot_" + std::to_string(i + 1), art::rewards::kDot, {56, 56},
                                   {465 * std::sin(a), 465 * std::cos(a)});
        m_dots[i]->raycastTarget = false;
    }
    m_wheel = BuildPrizeWheel(stage, "frame", 880, SpinWheelPieces());
    m_pointer = widgets::Image(stage, "pointer", art::rewards::kPointer, {120, 150}, {0, 440})->object();
    auto* anim = m_pointer->AddComponent<eng::Animator>();
    // Sets the angle back to 0, so a pointer stopped in the middle of a swing stands upright
    // again.
    anim->AddState("idle", {1.f, true, [](eng::Object& o, float) { o.transform.euler.z = 0; }});
    // Half a sine wave swings the pointer to one side and back: 0 degrees at the start, 14 at 0.06
    // seconds and 0 again at 0.12.
    anim->AddState("rotate", {0.12f, true, [](eng::Object& o, float t) {
                                  o.transform.euler.z = 14.f * std::sin(t / 0.12f * 3.14159265f);
                              }});
    anim->AddTransition("", "rotate", "rotate", 0);
    anim->AddTransition("", "idle", "idle", 0);
    anim->SetDefault("idle");
    SetGlow("violet");

    // The prize shown after a spin.
    m_prize = widgets::Image(stage, "prize", art::ingame::kPanelAchievements, {420, 220}, {0, 0})->object();
    widgets::Image(m_prize, "icon", art::rewards::kIconSpin, {130, 130}, {-110, 4});
    widgets::Text(m_prize, "Text", "", Band(70), {240, 120}, {70, 4});
    m_prize->SetActive(false);

    m_txtTimeLeft = widgets::Text(m_screen, "timeLeft", "", Band(56), {900, 160}, {0, 470}, {0.5f, 0.f});
    m_txtTimeLeft->object()->SetActive(false);

    m_spinBtn = widgets::Button(m_screen, "spinButton", "UI/Button/Green", {520, 190}, {0, 240}, "", {0, 0}, {0, 0});
    auto* srt = m_spinBtn->object()->GetComponent<eng::RectTransform>();
    srt->anchorMin = srt->anchorMax = {0.5f, 0.f};
    Follow(widgets::Text(m_spinBtn->object(), "Text", tx.m_strSpin, Band(88), {480, 160}, {0, 6}),
           &RewardTexts::m_strSpin);
    widgets::AddPopClips(m_spinBtn->object());
    m_spinBtn->object()->GetComponent<eng::Animator>()->Play("shown");
    m_spinBtn->onClick = [this] { OnClickSpinBtn(); };

    m_cancelBtn = widgets::Button(m_screen, "cancel", art::ingame::kButtonRedRound, {150, 150}, {-110, -110},
                                  art::ingame::kIconClose, {90, 90}, {0, 3});
    auto* crt = m_cancelBtn->object()->GetComponent<eng::RectTransform>();
    crt->anchorMin = crt->anchorMax = {1.f, 1.f};
    m_cancelBtn->onClick = [this] { OnClickSpinCancel(); };
    // Hidden once everything is built. The objects exist from the start, so the counters and
    // button can be updated before the screen is first opened.
    m_screen->SetActive(false);
}

}  // namespace game
