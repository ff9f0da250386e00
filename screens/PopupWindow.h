#pragma once
// The one modal message box of the menu scene. Each popup is a numbered message with a yes and a
// no button (popup 4 on the level pages: add coins and no); the number decides the text and what
// yes does. At the start of the scene it announces the news the progress store holds, one per start.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"

namespace game {

class Menu;

class PopupWindow : public eng::Behaviour {
public:
    static inline PopupWindow* Instance = nullptr;
    static constexpr float OPEN_DELAY = 0.4f;
    static constexpr float CLOSE_DELAY = 0.5f;
    static constexpr float ADD_COINS_DELAY = 0.15f;
    static constexpr float UNLOCK_FX_DELAY = 0.3f;

    int m_ID = 0;
    int m_stage = 1;
    bool m_isVisible = false;
    Menu* m_menu = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Builds the popup's objects on the canvas of `parent` (hidden).
    void Build(eng::Object* parent);
    eng::Task ShowPopup(int ID);
    eng::Task HidePopup();
    void OnClickYes();
    void OnClickNo();
    void OnClickAddCoins();
    // The first news that applies: tutorial complete (and its 50 coins), a new location, a
    // photograph found, spin tokens found. Clears GameProgress::m_spinCollected in every case.
    void CheckPopupAtStart();
    // The location-unlock effect over the new location's lock.
    eng::Task LocationUnlockFx();

    // The text popup `ID` shows on page `stage` (popup 5 with the price the menu offers).
    static std::string TextOf(int ID, int stage, int coinsForUnlock);
    // "Would you like to unlock levels with N coins ?"
    static std::string UnlockOfferText(int coins);

    eng::Object* Panel() const { return m_panel; }

private:
    void Close();
    eng::Object* m_root = nullptr;
    eng::Object* m_dim = nullptr;
    eng::Object* m_panel = nullptr;
    eng::UiText* m_text = nullptr;
    eng::Object* m_yes = nullptr;
    eng::Object* m_no = nullptr;
    eng::Object* m_addCoins = nullptr;
    eng::Object* m_tutor = nullptr;
};

}  // namespace game
