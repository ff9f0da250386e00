/*
 * Builds the photographs button, gallery and full view once in Awake, all but the button hidden,
 * then switches them on and off. A tap on the button or on back does not swap screens itself:
 * after the click delay it sets Whitescreen::m_screenType and starts the flash, while the swap
 * sits in ShowMementoScreen and HideMementoScreen. m_isVisible is the shared gate that keeps
 * opening and closing from running twice. What counts as found is read afresh from GameProgress at
 * each use, so the gallery holds no copy that could go stale.
 */
#include "screens/MementoManager.h"

#include "art/MenuIngameArt.h"
#include "art/RewardsArt.h"
#include "audio/AudioManagerMenu.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/MenuTexts.h"
#include "screens/RewardTexts.h"
#include "screens/Whitescreen.h"

namespace game {

namespace {
// Numbers start at 1, like the gallery's: 3 gives "Memento/M3".
std::string PhotoSprite(int n) { return "Memento/M" + std::to_string(n); }
}  // namespace

// The canvas goes on first so that it exists by the time Awake hangs the screen under this object.
MementoManager* MementoManager::CreateInScene() {
    eng::Object* o = eng::World::Get().CreateObject(OBJECT_NAME);
    o->AddComponent<eng::UiCanvas>()->sortOrder = 10;
    return o->AddComponent<MementoManager>();
}

// The menu is looked up once, here. If it has not registered itself yet, m_menu stays null and
// Build takes its branch without a menu, so the menu must wake first.
void MementoManager::Awake() {
    Instance = this;
    m_menu = Menu::Instance;
    Build();
}

void MementoManager::Start() { CheckMementoExclaim(); }

// The check keeps a late destruction from wiping the pointer of a newer manager that has already
// registered.
void MementoManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MementoManager::Build() {
    if (m_menu && m_menu->LocationBottom()) {
        auto* b = widgets::Button(m_menu->LocationBottom(), "photos", "UI/Button/Round", {150, 150}, {380, -40},
                                  art::rewards::kIconPhoto, {96, 96}, {0, 4});
        b->onClick = [this] { OnClickMementoButton(); };
        m_button = b->object();
        m_mark = widgets::Image(m_button, "mark", art::rewards::kIconExclaim, {60, 60}, {52, 52})->object();
    } else {
        // With no menu panel to sit on, two bare rectangles take the places of button and mark, so
        // the other methods can use m_button and m_mark without a null check.
        m_button = widgets::Rect(object(), "photos", {0.5f, 0.5f}, {10, 10}, {0, 0});
        m_mark = widgets::Rect(m_button, "mark", {0.5f, 0.5f}, {10, 10}, {0, 0});
    }
    m_mark->SetActive(false);

    m_screen = widgets::Fill(object(), "mementoScreen");
    m_screen->AddComponent<eng::UiImage>("BG/Game");
    Follow(widgets::Text(m_screen, "title", RewardTexts::Current().m_strPhotographs,
                         {88, eng::Color::White(), 5, eng::Color::Hex(0x2c2478)}, {800, 130}, {0, -290}, {0.5f, 1.f}),
           &RewardTexts::m_strPhotographs);
    // Three across, the tenth alone at the foot.
    eng::Object* gallery = widgets::Rect(m_screen, "gallery", {0.5f, 0.5f}, {1000, 1400}, {0, -40});
    // Cells are 320 apart. Number 5 has row 1, column 1 and lands at (0, 160); number 10 has row
    // 3, column 0, which would be x = -320, so its x is forced to 0 and it lands at (0, -480).
    for (int n = 1; n <= COUNT; ++n) {
        const int row = (n - 1) / 3, col = (n - 1) % 3;
        const float x = n == COUNT ? 0.f : (col - 1) * 320.f;
        const float y = 480.f - row * 320.f;
        auto* b = widgets::Button(gallery, "btn_memento_" + std::to_string(n), art::rewards::kMementoFrame, {300, 268},
                                  {x, y});
        b->onClick = [this, n] { OnClickMementoIcon(n); };
        m_icons[static_cast<size_t>(n - 1)] =
            widgets::Image(b->object(), "photo", art::rewards::kMementoUnknown, {252, 220}, {0, 0});
        // The photograph lies over the button's frame; it must let the tap through to the button
        // below.
        m_icons[static_cast<size_t>(n - 1)]->raycastTarget = false;
    }
    auto* back = widgets::Button(m_screen, "back", "UI/Button/Round", {170, 170}, {120, -120}, art::ingame::kIconNext,
                                 {100, 100}, {0, 3});
    // A negative x scale mirrors the "next" arrow so that it points back.
    back->object()->Find("icon")->transform.scale = {-1, 1, 1};
    auto* brt = back->object()->GetComponent<eng::RectTransform>();
    // With both anchors in the top left corner, the (120, -120) offset counts from that corner on
    // screens of differing shape.
    brt->anchorMin = brt->anchorMax = {0.f, 1.f};
    back->onClick = [this] { OnClickBackMementoScreen(); };
    m_back = back->object();

    // The full view: the photograph large over a dimmed gallery; a tap anywhere puts it away.
    m_full = widgets::Fill(m_screen, "full");
    m_full->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920, 0.8f);
    m_full->AddComponent<eng::UiButton>()->onClick = [this] { OnClickMementoFull(); };
    eng::Object* print = widgets::Image(m_full, "frame", art::rewards::kMementoFrame, {1000, 893}, {0, 40})->object();
    // Photograph 1 is just a starting sprite; OnClickMementoIcon puts in the chosen one before the
    // view appears.
    widgets::Image(print, "photo", PhotoSprite(1), {840, 733}, {0, 0})->raycastTarget = false;
    widgets::AddPopClips(m_full);
    // The animator is fetched after AddPopClips, which sets up its clips. The transition ties the
    // "fade_out" trigger fired by OnClickMementoFull to the "out" clip.
    auto* anim = m_full->GetComponent<eng::Animator>();
    anim->AddTransition("", "fade_out", "out", 0);
    m_full->SetActive(false);
    m_screen->SetActive(false);
}

// Two sources raise the mark: the static flag, cleared when the gallery is opened, and the stored
// value 1. Without progress the static flag alone decides.
void MementoManager::CheckMementoExclaim() {
    GameProgress* gp = GameProgress::Find();
    m_mark->SetActive(GameProgress::m_achievementDone || (gp && gp->GetMementoPicked() == 1));
}

bool MementoManager::AttentionShown() const { return m_mark->activeSelf(); }
bool MementoManager::FullViewShown() const { return m_full->activeSelf(); }

// Compares sprite pointers, not names, so it relies on GetSprite handing out the same pointer for
// the same name. Empty for a number outside 1 to COUNT or for some third sprite.
std::string MementoManager::IconOf(int n) const {
    if (n < 1 || n > COUNT) return "";
    const eng::Sprite* s = m_icons[static_cast<size_t>(n - 1)]->sprite;
    return s == eng::Resources::GetSprite(art::rewards::kMementoUnknown) ? art::rewards::kMementoUnknown
           : s == eng::Resources::GetSprite(PhotoSprite(n))              ? PhotoSprite(n)
                                                                         : "";
}

// m_isVisible turns true in the delayed call, not at the tap; until then the input block started
// by ClickCommonAction holds off a second tap.
void MementoManager::OnClickMementoButton() {
    if (m_isVisible) return;
    if (m_menu) {
        m_menu->ClickCommonAction(m_button);
        m_menu->SetLocUIFX_OFF();
    }
    Invoke("InvokeOnClickMementoButton", Menu::INVOKE_BUTTON_DELAY, [this] {
        // 3 is set for opening and 4 for closing, before Show so that the flash starts with the
        // right one.
        Whitescreen::m_screenType = 3;
        if (Whitescreen::Instance) Whitescreen::Instance->Show();
        if (m_menu) widgets::Out(m_menu->LocationBottom());
        m_mark->SetActive(false);
        // Cleared together with the mark, or the next CheckMementoExclaim would raise it again.
        GameProgress::m_achievementDone = false;
        m_isVisible = true;
    });
}

// Sets the flag itself too, so the state is right even when it is called without the button. The
// full view is reset so that the gallery opens bare.
void MementoManager::ShowMementoScreen() {
    m_isVisible = true;
    m_screen->SetActive(true);
    m_full->SetActive(false);
    m_fullPhoto = 0;
    if (m_menu && m_menu->m_pageType == Menu::PAGE_TYPE::LEVEL_SELECTION)
        if (eng::Object* levels = m_menu->Root()->Find("levels")) widgets::Out(levels);
    if (m_menu) m_menu->Background()->SetActive(false);
    GameProgress* gp = GameProgress::Find();
    for (int n = 1; n <= COUNT; ++n) {
        // Status 2 alone reveals a photograph; other values, or no progress at all, leave the
        // placeholder.
        const bool found = gp && gp->GetMementoStatus(n) == 2;
        m_icons[static_cast<size_t>(n - 1)]->SetSprite(found ? PhotoSprite(n) : art::rewards::kMementoUnknown);
    }
}

void MementoManager::OnClickMementoIcon(int n) {
    GameProgress* gp = GameProgress::Find();
    if (!gp || gp->GetMementoStatus(n) != 2) return;
    m_icons[static_cast<size_t>(n - 1)]->SetSprite(PhotoSprite(n));
    // A tap on the previous full view may have left HideFull pending for up to 0.5 s; it would
    // close the view being opened now.
    CancelInvoke("HideFull");
    // Switched off first so that In starts the pop from a hidden view, even if the last one was
    // still shrinking.
    m_full->SetActive(false);
    m_full->Find("frame/photo")->GetComponent<eng::UiImage>()->SetSprite(PhotoSprite(n));
    widgets::In(m_full);
    m_fullPhoto = n;
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayMemento();
}

void MementoManager::OnClickMementoFull() {
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayBtnClick();
    m_full->GetComponent<eng::Animator>()->SetTrigger("fade_out");
    // Half a second outlasts the 0.2 s "out" clip, so the clip is not cut short; m_fullPhoto keeps
    // its number until then.
    Invoke("HideFull", 0.5f, [this] {
        m_full->SetActive(false);
        m_fullPhoto = 0;
    });
}

void MementoManager::OnClickBackMementoScreen() {
    if (!m_isVisible) return;
    if (m_menu) m_menu->ClickCommonAction(m_back);
    Invoke("InvokeOnClickBackMementoScreen", Menu::INVOKE_BUTTON_DELAY, [this] { OnClickBackMementoScreen_2(); });
}

// The closing step without click or delay, which the menu's back key calls directly. The flag is
// tested again because that key may have closed the screen while the button's delayed call was
// waiting.
void MementoManager::OnClickBackMementoScreen_2() {
    if (!m_isVisible) return;
    m_isVisible = false;
    Whitescreen::m_screenType = 4;
    if (Whitescreen::Instance) Whitescreen::Instance->Show();
    // Opening switched the effects off; they belong to the location page, so they come back there
    // and not over the levels.
    if (m_menu && m_menu->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION) m_menu->InvokeLocUIFX_ON(0.2f);
}

void MementoManager::HideMementoScreen() {
    m_screen->SetActive(false);
    m_full->SetActive(false);
    m_fullPhoto = 0;
    if (!m_menu) return;
    // The level page runs with the background hidden, so it is restored for the location page
    // alone.
    if (m_menu->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION) m_menu->Background()->SetActive(true);
    if (m_menu->m_pageType == Menu::PAGE_TYPE::LEVEL_SELECTION)
        if (eng::Object* levels = m_menu->Root()->Find("levels")) widgets::In(levels);
    widgets::In(m_menu->LocationBottom());
}

}  // namespace game
