// Index: [views] [items] [tabs] [charges]
#include "screens/StoreScreen.h"

#include <algorithm>

#include "art/MenuArt.h"
#include "art/MenuIngameArt.h"
#include "art/RewardsArt.h"
#include "audio/AudioManagerMenu.h"
#include "engine/core/Time.h"
#include "progress/GameProgress.h"
#include "screens/ChargeMenu.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/MenuTexts.h"
#include "screens/PopupWindow.h"
#include "screens/RewardTexts.h"

namespace game {

namespace {
const eng::Color kOutline = eng::Color::Hex(0x2c2478);
widgets::TextStyle Band(float size) { return {size, eng::Color::White(), 5, kOutline}; }
// A slot's numeric value is the index into this list, kStripPos, m_tabs and m_items, so adding or
// reordering slots means changing all of them together.
constexpr const char* kSlotNames[] = {"hair", "eye", "neck"};
size_t Index(store::Slot s) { return static_cast<size_t>(s); }
}  // namespace

// The tiles, the tabs and m_rectCustom exist only after Build, so Refresh, SlideTo and ResetStrip
// count on it having run. A second run would append another set of tiles to m_items.
void StoreScreen::Awake() { Build(); }

// ---- [views] -------------------------------------------------------------------------------------------

void StoreScreen::Build() {
    const RewardTexts& tx = RewardTexts::Current();
    eng::Object* page = object();
    widgets::Text(page, "title", Loc().m_strCustomisation, Band(80), {680, 140}, {0, 790});
    eng::Object* card = widgets::Rect(page, "card", {0.5f, 0.5f}, {1010, 1300}, {0, -250});
    card->AddComponent<eng::UiImage>(art::ingame::kPanelPause);

    // The strip: one row per slot, far apart so that only the row the strip stops at is on screen.
    eng::Object* strip = widgets::Rect(page, "strip", {0.5f, 0.5f}, {1000, 700}, {0, 0});
    eng::Object* content = widgets::Rect(strip, "content", {0.5f, 0.5f}, {1000, 10}, {0, kStripPos[0]});
    m_rectCustom = content->GetComponent<eng::RectTransform>();
    for (int s = 0; s < 3; ++s) {
        const store::Slot slot = static_cast<store::Slot>(s);
        // The row's offset cancels its slot's strip place, so with the content at kStripPos[s] the
        // row stands at VIEW_Y. For the eye row that is 1382 - 250 = 1132 inside the content, and
        // with the content at -1382 the row ends up at -250.
        eng::Object* row = widgets::Rect(content, kSlotNames[s], {0.5f, 0.5f}, {1000, 700},
                                         {0, -kStripPos[static_cast<size_t>(s)] + VIEW_Y});
        const int count = store::OfferedCount(slot);
        for (int n = 0; n < count; ++n) {
            const int col = n % 4, line = n / 4;
            // Each line is centred on its own number of tiles. With 6 items the first line runs
            // from x -352.5 to 352.5, and the two left over stand at -117.5 and 117.5.
            const int inLine = std::min(4, count - line * 4);
            const float x = (col - (inLine - 1) * 0.5f) * 235.f;
            // Every line after the first gets the same y, so the layout has room for two lines, 8
            // items per slot.
            const float y = line == 0 ? 160.f : -170.f;
            auto* b = widgets::Button(row, std::string(kSlotNames[s]) + "_" + std::to_string(n),
                                      art::rewards::kStoreTile, {220, 260}, {x, y});
            eng::Object* tile = b->object();
            // The slot and item number are captured by value, because the loop variables are gone
            // by the time of the click.
            b->onClick = [this, slot, n] { OnClickPack(slot, n); };
            for (int who = 0; who < 2; ++who) {
                const bool red = who == 0;
                // Refresh looks these two children and the lock up by name, so a rename here has
                // to be made there too.
                eng::Object* mini =
                    widgets::Rect(tile, red ? "red" : "blue", {0.5f, 0.5f}, {110, 110}, {red ? -46.f : 46.f, 30});
                const std::string folder = red ? "Charges/Red/" : "Charges/Blue/";
                auto img = [&](const std::string& name, const std::string& sprite, float scale) {
                    // The picture parts take no clicks themselves, which leaves the press to the
                    // tile's button.
                    widgets::Image(mini, name, sprite, {110 * scale, 110 * scale}, {0, 0})->raycastTarget = false;
                };
                img("body", folder + "Body", 1.f);
                // Item 0 of the neck and eye rows is the look without a piece, so nothing is added
                // for it.
                if (slot == store::Slot::Neck && n != 0) img("neck", store::PiecePath(slot, n, red), 2.2f / 1.9f);
                img("eyes", folder + "Eyes/Open", 1.f);
                img("mouth", folder + "Mouth/Happy", 1.f);
                if (slot == store::Slot::Eye && n != 0) img("specs", store::PiecePath(slot, n, red), 1.f);
                // Hair is put on in every row: the offered style in the hair row, style 0 in the
                // other two.
                img("hair", store::PiecePath(store::Slot::Hair, slot == store::Slot::Hair ? n : 0, red), 2.8f / 1.9f);
            }
            const std::string label =
                n == 0 ? tx.m_strFree : tx.m_strLevel + " " + std::to_string(store::LevelNeeded(slot, n));
            widgets::Text(tile, "Text", label, {32, eng::Color::White(), 3, kOutline}, {214, 84}, {0, -88});
            widgets::Image(tile, "lock", art::menu::kLock, {70, 82}, {78, 100})->raycastTarget = false;
            // Tiles are added in item order, so a tile's position in m_items is its item number;
            // Item and Refresh rely on that.
            m_items[static_cast<size_t>(s)].push_back(tile);
        }
    }

    eng::Object* tabs = widgets::Rect(page, "tabs", {0.5f, 0.5f}, {1000, 150}, {0, 250});
    const std::string labels[] = {tx.m_strHairstyle, tx.m_strEyewear, tx.m_strCostume};
    for (int s = 0; s < 3; ++s) {
        auto* b = widgets::Button(tabs, kSlotNames[s], "UI/Button/Blue", {300, 130}, {(s - 1) * 315.f, 0});
        widgets::Text(b->object(), "Text", labels[s], Band(52), {280, 110}, {0, 6});
        b->onClick = [this, s] {
            if (s == 0) OnClickBtnHair();
            else if (s == 1) OnClickBtnEye();
            else OnClickBtnDress();
        };
        m_tabs[static_cast<size_t>(s)] = b->object();
    }
    auto* restore = widgets::Button(page, "restore", "UI/Button/Red", {420, 140}, {0, -790});
    widgets::Text(restore->object(), "Text", tx.m_strRestore, Band(60), {380, 120}, {0, 6});
    restore->onClick = [this] { OnClickCustomRestore(); };
    HighlightTab();
}

// Gives null for an item number outside the row, and for every number before Build has filled the
// rows.
eng::Object* StoreScreen::Item(store::Slot slot, int n) const {
    const auto& row = m_items[Index(slot)];
    return n >= 0 && n < static_cast<int>(row.size()) ? row[static_cast<size_t>(n)] : nullptr;
}

// Brings all tiles in line with the saved progress, then the menu's charges. Without a
// GameProgress it works with 0 levels and marks item 0 of each row as worn.
void StoreScreen::Refresh() {
    GameProgress* gp = GameProgress::Find();
    const int levels = gp ? gp->GetLevelsUnlocked() : 0;
    for (int s = 0; s < 3; ++s) {
        const store::Slot slot = static_cast<store::Slot>(s);
        // Only the red charge is asked, because both charges are dressed together and one answer
        // stands for the pair.
        const int worn = gp ? store::Worn(*gp, slot, true) : 0;
        for (size_t n = 0; n < m_items[static_cast<size_t>(s)].size(); ++n) {
            eng::Object* tile = m_items[static_cast<size_t>(s)][n];
            const bool open = store::IsOpen(slot, static_cast<int>(n), levels);
            tile->Find("lock")->SetActive(!open);
            tile->GetComponent<eng::UiImage>()->SetSprite(static_cast<int>(n) == worn ? art::rewards::kStoreTileOn
                                                                                      : art::rewards::kStoreTile);
            // Only the parts of the two small figures are dimmed; the tile, its label and the lock
            // keep full strength.
            for (const char* who : {"red", "blue"})
                for (auto& part : tile->Find(who)->children())
                    if (auto* img = part->GetComponent<eng::UiImage>()) img->color.a = open ? 1.f : 0.45f;
        }
    }
    SetChargeImages();
}

// ---- [items] -------------------------------------------------------------------------------------------

void StoreScreen::OnClickHairPack(int hairNum) { OnClickPack(store::Slot::Hair, hairNum); }
void StoreScreen::OnClickEyePack(int eyeNum) { OnClickPack(store::Slot::Eye, eyeNum); }
void StoreScreen::OnClickNeckPack(int neckNum) { OnClickPack(store::Slot::Neck, neckNum); }

// Common path of a click on any tile. It applies the same IsOpen test as Refresh, so a tile shown
// with a lock leads to the popup and changes nothing. Without a GameProgress only the click sound
// is played.
void StoreScreen::OnClickPack(store::Slot slot, int n) {
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayBtnClick();
    GameProgress* gp = GameProgress::Find();
    if (!gp) return;
    if (!store::IsOpen(slot, n, gp->GetLevelsUnlocked())) {
        // The coroutine is started on the popup, not on this page, so it belongs to the popup's
        // behaviour.
        if (PopupWindow* popup = PopupWindow::Instance) popup->StartCoroutine(popup->ShowPopup(4));
        return;
    }
    switch (slot) {
        case store::Slot::Hair: SetHairPack(n); break;
        case store::Slot::Eye: SetEyePack(n); break;
        case store::Slot::Neck: SetNeckPack(n); break;
    }
}

// Wears the item without checking the lock; that test is made in OnClickPack, so a direct caller
// has to make its own. Refresh then moves the worn mark and redraws the charges. The eye and neck
// versions work the same way.
void StoreScreen::SetHairPack(int hairNum) {
    if (GameProgress* gp = GameProgress::Find()) store::Wear(*gp, store::Slot::Hair, hairNum);
    Refresh();
}
void StoreScreen::SetEyePack(int eyeNum) {
    if (GameProgress* gp = GameProgress::Find()) store::Wear(*gp, store::Slot::Eye, eyeNum);
    Refresh();
}
void StoreScreen::SetNeckPack(int neckNum) {
    if (GameProgress* gp = GameProgress::Find()) store::Wear(*gp, store::Slot::Neck, neckNum);
    Refresh();
}

void StoreScreen::OnClickCustomRestore() {
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlayBtnClick();
    if (GameProgress* gp = GameProgress::Find()) store::RestoreDefaultLook(*gp);
    Refresh();
}

// ---- [tabs] --------------------------------------------------------------------------------------------

void StoreScreen::OnClickBtnHair() { SlideTo(store::Slot::Hair); }
void StoreScreen::OnClickBtnEye() { SlideTo(store::Slot::Eye); }
void StoreScreen::OnClickBtnDress() { SlideTo(store::Slot::Neck); }

// A tab pressed during a slide is dropped, not queued. Otherwise m_shown changes before the strip
// moves, so the new tab lights up at once.
void StoreScreen::SlideTo(store::Slot slot) {
    if (m_customSliding) return;
    if (AudioManagerMenu* audio = AudioManagerMenu::Instance) audio->PlaySpinBtnClick();
    m_shown = slot;
    HighlightTab();
    if (m_slide) StopCoroutine(m_slide);
    m_slide = StartCoroutine(Slide(kStripPos[Index(slot)]));
}

// Moves the strip from wherever it stands to the target. The loop waits for at least one frame, so
// the m_slide = 0 at the end comes after SlideTo has stored the id and is not overwritten by it.
eng::Task StoreScreen::Slide(float target) {
    m_customSliding = true;
    const float start = m_rectCustom->anchoredPosition.y;
    float t = 0;
    while (t < SLIDE_SECONDS) {
        t += eng::Time::deltaTime();
        const float p = std::min(t / SLIDE_SECONDS, 1.f);
        // Eases in and out: p = 0.25 gives e = 0.15625, p = 0.5 gives 0.5. From hair to eye (-4549
        // to -1382) the strip is at about -4054 after a quarter of the time.
        const float e = p * p * (3 - 2 * p);
        m_rectCustom->anchoredPosition = {0, start + (target - start) * e};
        co_await eng::NextFrame();
    }
    // Sets the exact target, free of rounding from the blend, and only then lets the tabs react
    // again.
    m_rectCustom->anchoredPosition = {0, target};
    m_customSliding = false;
    m_slide = 0;
}

void StoreScreen::ResetStrip() {
    if (m_slide) StopCoroutine(m_slide);
    m_slide = 0;
    // A stopped Slide never reaches its last lines, so the flag is cleared here; left at true, it
    // would make SlideTo ignore every tab.
    m_customSliding = false;
    m_shown = store::Slot::Hair;
    m_rectCustom->anchoredPosition = {0, kStripPos[0]};
    HighlightTab();
}

// Tabs not built yet are null and are skipped.
void StoreScreen::HighlightTab() {
    for (size_t s = 0; s < m_tabs.size(); ++s)
        if (m_tabs[s])
            m_tabs[s]->GetComponent<eng::UiImage>()->SetSprite(s == Index(m_shown) ? "UI/Button/Yellow"
                                                                                   : "UI/Button/Blue");
}

// ---- [charges] -----------------------------------------------------------------------------------------

ChargeMenu* StoreScreen::Charge(bool red) const { return Menu::Instance ? Menu::Instance->MenuCharge(red) : nullptr; }

void StoreScreen::SetFemaleImages() {
    if (ChargeMenu* c = Charge(true)) c->SetImages();
}
void StoreScreen::SetMaleImages() {
    if (ChargeMenu* c = Charge(false)) c->SetImages();
}
void StoreScreen::SetChargeImages() {
    SetFemaleImages();
    SetMaleImages();
}
void StoreScreen::HideCharges() {
    if (Menu::Instance) Menu::Instance->SetChargesShown(false);
}

}  // namespace game
