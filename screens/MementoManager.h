#pragma once
// The photographs screen of the menu: a gallery of the ten photographs, the found ones shown and
// the others left as placeholders, a full view of one photograph at a time, the photographs
// button on the location and level pages with its mark for a photograph not yet looked at. It
// opens and closes behind the white flash.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"

namespace game {

class Menu;

class MementoManager : public eng::Behaviour {
public:
    static constexpr int COUNT = 10;
    static constexpr const char* OBJECT_NAME = "MementoManager";
    static inline thread_local MementoManager* Instance = nullptr;

    bool m_isVisible = false;

    // The scene content: a root object with its own canvas above the menu; the photographs button
    // goes on the menu's location bottom panel.
    static MementoManager* CreateInScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickMementoButton();
    void OnClickMementoIcon(int memento_num);
    void OnClickMementoFull();
    void OnClickBackMementoScreen();
    void OnClickBackMementoScreen_2();
    void ShowMementoScreen();
    void HideMementoScreen();
    // At the start of the menu scene: the mark shows while a found photograph waits to be
    // announced ("memento_picked", kept across restarts) or one was just taken.
    void CheckMementoExclaim();

    // What is on screen, for tools and tests.
    bool AttentionShown() const;
    bool FullViewShown() const;
    int FullViewPhoto() const { return m_fullPhoto; }
    // The sprite gallery button n shows.
    std::string IconOf(int memento_num) const;
    eng::Object* Screen() const { return m_screen; }

private:
    void Build();
    Menu* m_menu = nullptr;
    eng::Object* m_screen = nullptr;
    eng::Object* m_full = nullptr;
    eng::Object* m_button = nullptr;
    eng::Object* m_mark = nullptr;
    eng::Object* m_back = nullptr;
    std::array<eng::UiImage*, COUNT> m_icons{};
    int m_fullPhoto = 0;
};

}  // namespace game
