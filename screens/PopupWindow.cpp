/*
 * Runs the menu's message box from three shared values: the popup number, its page and whether it
 * is open. Build makes the objects once and leaves them hidden, and it has to run before a popup
 * is shown. ShowPopup opens the empty panel, waits, then fills in text and buttons. The click
 * handlers act on the number, after a short delay for yes and add coins, and Close starts
 * HidePopup, which plays the panel out. Because showing and hiding are coroutines that can
 * overlap, each checks the shared values again after its wait.
 */
#include "screens/PopupWindow.h"

#include "art/MenuArt.h"
#include "art/MenuIngameArt.h"
#include "audio/AudioManagerMenu.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/MenuTexts.h"
#include "screens/UiParticles.h"

namespace game {

namespace {
const eng::Color kNavyText = eng::Color::Hex(0x2e3470);

eng::Object* TextButton(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                        const std::string& label, std::function<void()> click) {
    auto* b = widgets::Button(parent, name, sprite, {330, 140}, pos);
    widgets::Text(b->object(), "Text", label, {62, eng::Color::White(), 5, eng::Color::Hex(0x2c2478)}, {300, 120},
                  {0, 6});
    b->onClick = std::move(click);
    return b->object();
}
}  // namespace

void PopupWindow::Awake() { Instance = this; }

void PopupWindow::OnDestroy() {
    // Only the registered popup clears the pointer, so destroying an older one after a newer one
    // has awoken leaves the newer one in place.
    if (Instance == this) Instance = nullptr;
}

void PopupWindow::Build(eng::Object* parent) {
    const MenuTexts& tx = MenuTexts::Current();
    m_root = widgets::Fill(parent, "popup");
    m_dim = widgets::Fill(m_root, "dim");
    m_dim->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920);
    widgets::AddFadeClips(m_dim, 0.7f);
    m_panel = widgets::Rect(m_root, "panel", {0.5f, 0.5f}, {880, 820}, {0, 40});
    m_panel->AddComponent<eng::UiImage>(art::ingame::kPanelRate);
    widgets::AddPopClips(m_panel);
    auto* anim = m_panel->GetComponent<eng::Animator>();
    anim->AddTransition("", "hide", "out", 0);
    // The tutor: the blue charge leaning over the card's band.
    m_tutor = widgets::Rect(m_panel, "tutor", {0.5f, 1.f}, {250, 250}, {0, 10});
    widgets::Image(m_tutor, "body", "Charges/Blue/Body", {250, 250}, {0, 0});
    widgets::Image(m_tutor, "eyes", "Charges/Blue/Eyes/Open", {250, 250}, {0, 0});
    widgets::Image(m_tutor, "mouth", "Charges/Blue/Mouth/Happy", {250, 250}, {0, 0});
    m_text = widgets::Text(m_panel, "Text", "", {56, kNavyText, 0}, {740, 330}, {0, 10});
    m_yes = TextButton(m_panel, "yes", "UI/Button/Green", {-190, -270}, tx.m_strYes, [this] { OnClickYes(); });
    m_no = TextButton(m_panel, "no", "UI/Button/Red", {190, -270}, tx.m_strNo, [this] { OnClickNo(); });
    FollowLabel(m_yes, &MenuTexts::m_strYes);
    FollowLabel(m_no, &MenuTexts::m_strNo);
    // Takes the same place as the yes button, (-190, -270), so only one of the two may be active.
    // ShowPopup switches yes off before it turns this one on.
    m_addCoins = widgets::Button(m_panel, "addCoins", "UI/Button/Yellow", {330, 140}, {-190, -270})->object();
    widgets::Image(m_addCoins, "coin", art::menu::kCoin, {96, 96}, {-70, 6});
    widgets::Text(m_addCoins, "Text", "+", {80, eng::Color::White(), 5, eng::Color::Hex(0x844406)}, {120, 120},
                  {50, 8});
    m_addCoins->GetComponent<eng::UiButton>()->onClick = [this] { OnClickAddCoins(); };
    // ShowPopup activates the root again, and HidePopup switches it off once the closing delay is
    // over.
    m_root->SetActive(false);
}

std::string PopupWindow::UnlockOfferText(int coins) {
    return MenuTexts::Format(MenuTexts::Current().m_strPopupUnlockLevels, coins);
}

// The page matters only to popup 1 and the price only to popups 4 and 5. A number without a case
// gives an empty string.
std::string PopupWindow::TextOf(int ID, int stage, int coinsForUnlock) {
    const MenuTexts& tx = MenuTexts::Current();
    switch (ID) {
        case 1: return stage == 1 ? tx.m_strPopupTutComplete : tx.m_strPopupUniteCouple;
        case 2: return tx.m_strPopupNewLocation;
        case 3: return tx.m_strPopupFinishLevels;
        case 4: {
            // A level set the player cannot pay for names the shortage; a store item its levels.
            const Menu* menu = Menu::Instance;
            // The function is static and has no m_menu, so the page comes from Menu::Instance.
            // With no menu the answer is false and the text about more levels is used.
            const bool levels = menu && (menu->m_pageType == Menu::PAGE_TYPE::LEVEL_SELECTION ||
                                         menu->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION);
            // A price of 30 on the level page gives the coins text with 30 in it. A price of 0, or
            // the same call from another page, gives the levels text.
            return levels && coinsForUnlock > 0 ? MenuTexts::Format(tx.m_strPopupMoreCoins, coinsForUnlock)
                                                : tx.m_strPopupMoreLevels;
        }
        case 5: return UnlockOfferText(coinsForUnlock);
        case 6: return tx.m_strPopupPhotoAchieve;
        case 8: return tx.m_strPopupQuitGame;
        case 14: return tx.m_strPopupSpinsCollected;
        default: return "";
    }
}

eng::Task PopupWindow::ShowPopup(int ID) {
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayPopupWindow();
    // Set before the wait, so that a later call with another number can be told apart when this
    // one resumes.
    m_ID = ID;
    m_root->SetActive(true);
    widgets::In(m_dim);
    widgets::In(m_panel);
    // Whatever the last popup left on the panel is hidden while the panel animates in.
    m_text->object()->SetActive(false);
    m_yes->SetActive(false);
    m_no->SetActive(false);
    m_tutor->SetActive(false);
    m_addCoins->SetActive(false);
    m_isVisible = true;
    co_await eng::Wait(OPEN_DELAY);
    // The box may have been closed or given another number during the wait. If popup 6 is asked
    // for 0.2 seconds after popup 2, the first call resumes, finds m_ID at 6 and leaves the
    // contents to the second.
    if (!m_isVisible || m_ID != ID) co_return;
    m_yes->SetActive(true);
    m_tutor->SetActive(true);
    m_addCoins->SetActive(false);
    // Popup 1 may have been left on page 2, so the page is reset before the text is chosen.
    m_stage = 1;
    m_text->text = TextOf(ID, m_stage, m_menu ? m_menu->m_coinsForUnlock : 0);
    // The page test matches the one in TextOf, so that the button offered fits the pages where a
    // coin shortage can be named.
    if (ID == 4 && m_menu &&
        (m_menu->m_pageType == Menu::PAGE_TYPE::LEVEL_SELECTION ||
         m_menu->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION)) {
        m_yes->SetActive(false);
        m_addCoins->SetActive(true);
    }
    m_no->SetActive(true);
    m_text->object()->SetActive(true);
}

eng::Task PopupWindow::HidePopup() {
    // Cleared before the wait, which also makes a ShowPopup still in its opening delay give up.
    m_isVisible = false;
    m_text->text.clear();
    m_text->object()->SetActive(false);
    m_yes->SetActive(false);
    m_no->SetActive(false);
    m_tutor->SetActive(false);
    m_addCoins->SetActive(false);
    widgets::Out(m_dim);
    widgets::Out(m_panel);
    co_await eng::Wait(CLOSE_DELAY);
    // A popup opened during the closing delay has set m_isVisible again, and switching the root
    // off now would hide it.
    if (!m_isVisible) m_root->SetActive(false);
}

void PopupWindow::Close() { StartCoroutine(HidePopup()); }

void PopupWindow::OnClickYes() {
    if (m_menu) m_menu->ClickCommonAction(m_yes);
    // The number is copied at the click, so a popup that opens during the button delay cannot
    // change what this yes does. The page is still read when the delay ends.
    const int id = m_ID;
    Invoke("InvokeOnClickYes", Menu::INVOKE_BUTTON_DELAY, [this, id] {
        GameProgress* gp = GameProgress::Find();
        switch (id) {
            case 1:
                // The first yes only turns to page 2 and keeps the box open. The second finds
                // m_stage at 2, closes the box and starts the unlock effect.
                if (m_stage == 1) {
                    m_stage = 2;
                    m_text->text = TextOf(1, 2, 0);
                    return;
                }
                Close();
                // The effect delay is 0.3 seconds and closing takes 0.5, so the effect starts
                // while the panel is still going out.
                Invoke("NewLevelUnlockFX", UNLOCK_FX_DELAY, [this] {
                    if (m_menu) m_menu->InvokeNewLevelUnlockFX();
                });
                return;
            case 2:
                // CheckPopupAtStart announces a location while this flag is 1, so clearing it ends
                // the announcement.
                if (gp) gp->SetNewLocationUnlocked(0);
                Close();
                // The burst is placed on a location's own object, so it is started only when the
                // page showing the locations is open.
                if (m_menu && m_menu->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION)
                    StartCoroutine(LocationUnlockFx());
                return;
            case 5:
                if (m_menu) m_menu->UnlockLevelSet();
                Close();
                return;
            case 6:
                if (gp) gp->SetMementoPicked(0);
                Close();
                return;
            case 8:
                // Yes means leave the game, on every platform that can be left.
                eng::World::Get().quitRequested = true;
                return;
            // Popups 3, 4 and 14 have nothing to carry out, so yes just closes them.
            default: Close(); return;
        }
    });
}

void PopupWindow::OnClickNo() {
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayBtnClick();
    Close();
}

void PopupWindow::OnClickAddCoins() {
    // Closing starts first and the coin action follows 0.15 seconds later, before the 0.5 second
    // closing delay has run out.
    Close();
    Invoke("AddCoins", ADD_COINS_DELAY, [this] {
        if (m_menu) m_menu->OnClickAchievPlusCoins();
    });
}

void PopupWindow::CheckPopupAtStart() {
    GameProgress* gp = GameProgress::Find();
    if (!gp) return;
    int id = 0;
    // The order of these tests is the priority of the news. A location or memento flag that loses
    // its turn stays in the store for a later start.
    if (gp->GetTutorialStage() == 1) {
        gp->AddTotalCoinsCollectedBy(50);
        // The stage moves on in the same save as the coins and before the popup shows, so a later
        // start no longer finds stage 1 and does not pay again.
        gp->SetTutorialStage(2);
        gp->Save();
        id = 1;
    } else if (gp->GetNewLocationUnlocked() == 1) {
        id = 2;
    } else if (gp->GetMementoPicked() == 1) {
        id = 6;
    } else if (GameProgress::m_spinCollected && gp->GetLevelsUnlocked() <= 6) {
        id = 14;
    }
    // Spin news that lost its turn to another popup is dropped here, unlike the location and
    // memento flags.
    GameProgress::m_spinCollected = false;
    if (id != 0) StartCoroutine(ShowPopup(id));
}

eng::Task PopupWindow::LocationUnlockFx() {
    co_await eng::Wait(0.1f);
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayLocationUnlock();
    GameProgress* gp = GameProgress::Find();
    // The count of unlocked locations doubles as the number of the newest one: with 3 unlocked,
    // the object looked up is location_3.
    const int location = gp ? gp->GetLocationsUnlocked() : 1;
    eng::Object* at = m_menu ? m_menu->Root()->Find("locations/content/location_" + std::to_string(location)) : nullptr;
    if (!at) co_return;
    // The lock of the new location bursts open.
    eng::Object* fx = widgets::Rect(at, "LocationUnlockFx", {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* ps = fx->AddComponent<UiParticles>();
    ps->settings.sprites = {art::ingame::kTwinkle, art::ingame::kConfettiSquare, "UI/Icon/Star"};
    ps->settings.colors = {eng::Color::Hex(0xfff4a8), eng::Color::Hex(0xffd234), eng::Color::White(),
                           eng::Color::Hex(0x8df0e0)};
    ps->settings.burst = 40;
    ps->settings.speedMin = 250;
    ps->settings.speedMax = 800;
    ps->settings.drag = 1.2f;
    ps->settings.gravity = 300;
    ps->settings.sizeMin = 30;
    ps->settings.sizeMax = 70;
    ps->Play();
    // The lock goes just as the burst starts, so the particles cover its disappearance.
    if (eng::Object* lock = at->Find("lock")) lock->SetActive(false);
    // The particles get two seconds before their object is removed from the location it was
    // attached to.
    co_await eng::Wait(2.f);
    eng::World::Get().Destroy(fx);
}

}  // namespace game
