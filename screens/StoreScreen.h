#pragma once
// The store page of the menu: three tabs (hairstyle, eyewear, costume) over one vertical strip
// holding the three rows of items, which slides to the tab's row; an item opens with the highest
// unlocked level and dresses both charges at once; a locked one shows popup 4. Restore puts the
// default look back. The charges shown are the menu's two charges, in their store places.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"
#include "progress/StoreItems.h"

namespace game {

class ChargeMenu;

class StoreScreen : public eng::Behaviour {
public:
    // The strip's vertical place for each slot's row (horizontal place 0).
    static constexpr std::array<float, 3> kStripPos = {-4549.f, -1382.f, 1828.f};
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float VIEW_Y = -250.f;  // the middle of the strip's window on the page

    bool m_customSliding = false;
    eng::RectTransform* m_rectCustom = nullptr;

    void Awake() override;

    void OnClickHairPack(int hairNum);
    void OnClickEyePack(int eyeNum);
    void OnClickNeckPack(int neckNum);
    void SetHairPack(int hairNum);
    void SetEyePack(int eyeNum);
    void SetNeckPack(int neckNum);
    void OnClickBtnHair();
    void OnClickBtnEye();
    void OnClickBtnDress();
    void OnClickCustomRestore();
    void SetFemaleImages();
    void SetMaleImages();
    void SetChargeImages();
    void HideCharges();
    // Locks, labels and the worn marks of every item from the store (when the page opens).
    void Refresh();
    // Puts the strip on the hairstyle row at once (a slide under way stops).
    void ResetStrip();

    store::Slot ShownSlot() const { return m_shown; }
    eng::Object* Item(store::Slot slot, int n) const;

private:
    void Build();
    void OnClickPack(store::Slot slot, int n);
    void SlideTo(store::Slot slot);
    eng::Task Slide(float target);
    void HighlightTab();
    ChargeMenu* Charge(bool red) const;

    store::Slot m_shown = store::Slot::Hair;
    eng::CoroutineId m_slide = 0;
    std::array<eng::Object*, 3> m_tabs{};
    std::array<std::vector<eng::Object*>, 3> m_items;
};

}  // namespace game
