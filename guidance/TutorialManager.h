#pragma once
// The tutorial: the two teaching levels (-1: the charges and the laws of attraction and repulsion,
// page by page; 0: each battery's region of influence), the cards that name a new element at
// levels 6, 17, 23, 54, 76 and 99 (first objective only), and the hand that points from the
// charger button to a battery that has just died, until the player has refilled one.
//
// It is one of the board's families: it gates battery taps (a page, a card or the charger hand
// shows; a teaching level lets taps through only when its sequence allows them), and it is told of
// the start, each frame, the win and the loss. Its pages and cards are on a canvas of their own.
//
// Sections:
//   [state]     the flags the board and the sequences share
//   [board]     the moments the board tells it about
//   [pages]     the full-screen pictures, pages, panels and regions of the teaching levels
//   [cards]     the element cards and their OK button
//   [charger]   the hand pointing at the charger
#include <array>
#include <string>
#include <vector>

#include "board/ElementFamily.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

namespace game {

class TutorialManager : public ElementFamily {
public:
    static constexpr float INVOKE_BUTTON_DELAY = 0.25f;
    static constexpr float CARD_DELAY = 2.f;  // before a card comes up
    static constexpr float WOBBLE = 0.13f;    // the OK wobble's change of scale
    static constexpr int REGION_COUNT = 4;
    // What the two teaching levels are played with: four panels (level A) or regions (level B),
    // each taken by two taps of one battery; level A's panels name the colour of that battery
    // (blue, red, red, blue: attract red, attract blue, repel red, repel blue).
    static constexpr int SEQUENCE_PAIRS = 4;
    static constexpr int TAPS_PER_PAIR = 2;
    static constexpr int LEVEL_A_PANEL_COLORS[SEQUENCE_PAIRS] = {2, 1, 1, 2};
    // The levels that show a card, and the title of each.
    static bool HasCard(int level);
    static std::string CardTitle(int level);

    explicit TutorialManager(Game& game) : ElementFamily(game) {}
    ~TutorialManager() override;
    static void Register();
    // The board's tutorial, or null when the table has none (bare boards of tests).
    static TutorialManager* Of(Game& game);

    // ---- [state] ----------------------------------------------------------------------------
    // A full-screen picture, a card or the charger hand shows: battery taps are ignored.
    bool m_tutShown = false;
    // In the teaching levels, battery taps pass only while set. Kept across scenes; each teaching
    // level's set-up clears it until its sequence allows taps.
    static thread_local bool m_allowBatteryTaps;
    // A tap to continue is awaited.
    static thread_local bool m_waitForTap;
    bool m_tapped = false;
    eng::Vec2 fp, lp;        // where the touch began and was last seen (screen pixels)
    float dragDistance = 0;  // 15% of the screen height: a longer travel is a swipe
    int m_newTut2ActiveRegionIndex = -1;
    // The steps of the first teaching level reached so far (1 after the play button, 11 at the end).
    int m_step = 0;
    eng::Object* m_chargerBtn = nullptr;  // the in-game screen's charger button, set by the scene

    // ---- [board] ----------------------------------------------------------------------------
    void Start() override;
    void Update() override;
    bool AcceptsTap(Battery& battery) override;
    // The match shows the teaching (not for the level tools, nor inside the editor).
    bool Teaching() const;
    void OnWin() override;
    void OnLoss(int charge, rules::ScoreBoard_Enemy enemy) override;

    void CheckTutorialLevel();
    void ManageRegions(int tapCount);
    void ToggleBatteryColliders(bool toggle);
    void SetTutHandStatus(bool status);

    // ---- [pages] ----------------------------------------------------------------------------
    void OnClickTutFullscreenPlay();
    bool FullscreenShown() const;
    eng::Object* m_canvas = nullptr;
    eng::Object* m_tutFullscreen_GO = nullptr;
    eng::Object* m_btnPlay_GO = nullptr;
    eng::UiText* m_txtTut1 = nullptr;
    eng::UiText* m_txtTut2 = nullptr;
    eng::UiText* m_txtTutAttractTitle = nullptr;
    eng::UiText* m_txtTutAttractDesc = nullptr;
    eng::UiText* m_txtTutRepelTitle = nullptr;
    eng::UiText* m_txtTutRepelDesc = nullptr;
    eng::UiText* m_txtTutRegion = nullptr;
    eng::Object* m_newTutBlackScreenGO = nullptr;
    eng::Object* m_page1GO = nullptr;
    eng::Object* m_page1TxtGO = nullptr;
    eng::Object* m_page2GO = nullptr;
    eng::UiText* m_txtMainDesc = nullptr;
    eng::UiText* m_txtTapContinue = nullptr;
    eng::UiText* m_txtRedPositive = nullptr;
    eng::UiText* m_txtBlueNegative = nullptr;
    // The upper (0) and lower (1) instruction panels: text, highlight mask and force label together.
    struct Panel {
        eng::Object* root = nullptr;
        eng::Object* mask = nullptr;
        eng::UiText* desc = nullptr;
        eng::UiText* force = nullptr;
    };
    std::array<Panel, 2> m_panels{};
    bool PanelShown(int which) const;
    std::array<eng::Object*, REGION_COUNT> m_newTut2RegionsGO{};
    std::array<eng::UiText*, REGION_COUNT> m_newTut2RegionsTxt{};
    bool RegionShown(int index) const;

    // ---- [cards] ----------------------------------------------------------------------------
    // The card's OK button: the wobble, then the card goes and the batteries take taps again.
    void DestroyTutorial();
    eng::Object* m_tut_GO = nullptr;
    bool CardShown() const;

    // ---- [charger] --------------------------------------------------------------------------
    void AnimateHandToCharger(Battery& battery);
    eng::Object* m_chargerHand = nullptr;
    bool HandShown() const { return m_chargerHand != nullptr; }
    // Where the hand starts: the world point under the charger button's centre.
    eng::Vec3 ChargerButtonWorldPos() const;

private:
    void BuildCanvas();
    void BuildFullscreen(bool attraction);
    void BuildLevelA();
    void BuildLevelB();
    void BuildCard(int level);
    void ShowPanel(int which, const std::string& desc, const std::string& force);
    void HidePanel(int which);
    void ShowRegion(int index, bool on);
    void ActivateNewTut2NextRegion();
    void Arm();
    void WatchTapToContinue();
    void EndChargerHand();
    eng::Task Wobble(eng::Object* button);
    eng::Task TutorialSequence1();
    eng::Task TutorialSequence2();
    eng::Task ChargerHand(int batteryPlace);
    eng::Task ShowRegionLater(int index, float delay);
    std::vector<eng::CoroutineId> m_tasks;
    eng::CoroutineId m_handTask = 0;
    std::vector<int> m_voltsSeen;
    int m_countSeen = 0;
    bool m_touchTracked = false;
};

}  // namespace game
