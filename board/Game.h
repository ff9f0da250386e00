#pragma once
// The controller of one match on the puzzle board.
//
// Sections:
//   [state]      the board data the rules read (rules::BoardState) and the match state
//   [creation]   operations the level loader calls record by record
//   [geometry]   cell centres, grid size
//   [flow]       scene start, per-frame loop, tap routing
//   [push]       battery taps (the push rule) and the string's release and pick-up
//   [end]        win and loss, filament, countdown, clean-ups
//   [charger]    dragging the charger spark onto a battery
//
// The rule decisions are plain functions in rules/; this class calls them at the moments the timed
// sequences reach, and keeps the entities that draw the board.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/ElementFamily.h"
#include "board/MatchSetup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderers.h"
#include "rules/Board.h"
#include "rules/LevelFile.h"
#include "rules/Outcome.h"
#include "rules/StringRules.h"
#include "rules/TapPlan.h"

namespace game {

class Battery;
class Bulb;
class Charge;
class Dressing;
class GameProgress;
class GameRecorder;
class BoardEvents;
class Node;

class Game : public eng::Behaviour {
public:
    enum class GameState { INITIALIZING = 0, PLAYING = 1, LOST = 2, WON = 3, CHARGING = 4, TUTORIAL_POPUP = 5 };
    using ScoreBoard_Enemy = rules::ScoreBoard_Enemy;

    static thread_local Game* Instance;
    // The board of the scene: the component on the object named "Game", else the last one created.
    static Game* Find();
    // The level file the "game" scene builds: a level name under "Levels/" or a path to a file.
    // Set from the match setup when the scene loads (other screens read it there).
    static thread_local std::string m_strLevelToPlay;
    // The match this board plays, and the one the next "game" scene will play.
    MatchSetup m_setup;
    static void SetNextMatch(const MatchSetup& setup);
    static const MatchSetup& NextMatch();

    // ---- [state] ----------------------------------------------------------------------------
    // The screen around the board (the in-game menu), told what happens; none in a bare board.
    BoardEvents* m_events = nullptr;
    GameProgress* m_gameProgressScript = nullptr;
    int m_gridType = 1;
    // The grid as the level's grid type makes it (SetGridParams).
    int m_maxColumns = 6;
    int m_maxRows = 6;
    float m_topLeftX = -5.f;
    float m_topLeftY = 5.f;
    static constexpr float CELL_SPACING = rules::CELL_SPACING;
    GameState m_gameState = GameState::INITIALIZING;
    int m_points = 0;
    int m_starsCollected = 0;
    int m_totalNodes = 0;
    bool m_bLerping = false;

    std::vector<Battery*> m_listBattery;
    std::vector<Charge*> m_listCharge;
    std::vector<Node*> m_listNode;
    std::vector<Node*> m_listEmptyNode;
    std::vector<eng::Object*> m_listBGParts;
    std::vector<eng::Object*> m_listCells;
    std::vector<eng::SpriteRenderer*> m_listCellsRenderer;
    eng::Object* m_cellsParent_GO = nullptr;

    eng::Object* m_bulbGO = nullptr;
    Bulb* m_bulbScript = nullptr;
    eng::Object* m_bulbNodeGO = nullptr;
    Node* m_bulbNodeScript = nullptr;
    bool m_hintsMode = false;
    bool m_batteryClicked = false;
    eng::Object* m_filamentGO = nullptr;
    eng::SpriteRenderer* m_filamentRenderer = nullptr;
    eng::Object* m_charger_GO = nullptr;
    eng::LineRenderer* m_chargerLine = nullptr;
    Charge* m_redChargeScript = nullptr;
    Charge* m_blueChargeScript = nullptr;
    eng::Object* m_pulsarRed_GO = nullptr;
    eng::Object* m_pulsarBlue_GO = nullptr;
    int m_batteryTapCount = 0;
    bool m_bothChargesExplode = false;
    int m_chargeDied = 0;
    ScoreBoard_Enemy m_scoreboardEnemy = ScoreBoard_Enemy::TIMER;
    bool m_videoContinueShown = false;
    Node* m_nodeScriptBreaking = nullptr;
    GameRecorder* m_gameRecorder = nullptr;
    bool m_gameJustRecorded = false;
    eng::Object* m_tilesColorParent_GO = nullptr;
    float m_BGPartColor = 180.f;
    float m_AR = 1.6f;
    eng::Vec3 m_chargerBtnPos;
    float m_chargerZ = -5.f;

    // The rules' view of the board: one copy, read by the entities through the board.
    rules::BoardState m_board;
    // Why the level could not be built, or empty.
    std::string m_loadError;
    int m_tapsAccepted = 0;
    int m_timeLeft = -1;

    // ---- [creation] -------------------------------------------------------------------------
    void CreateGrid(int gridType);
    void CreateBulb(int row, int col);
    void CreateCharge(int color, int row, int col);
    void CreateNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
    void CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
    void CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts);
    Battery* GetBatteryByColor(int color, eng::Vec3 pos);

    // ---- [geometry] -------------------------------------------------------------------------
    eng::Vec3 GetPosFromRowCol(int row, int col) const;
    float GetCellSpacing() const { return CELL_SPACING; }
    float GetMaxRows() const { return static_cast<float>(m_maxRows); }
    float GetMaxColumns() const { return static_cast<float>(m_maxColumns); }
    void SetGridParams();
    bool LocationOffsetApplies() const;
    // The object an anchor index of the rules names (a bead or the blue charge), or null.
    eng::Object* AnchorObject(int anchor) const;

    // ---- [flow] -----------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetGameState(GameState s) { m_gameState = s; }
    void StartGame();
    void RestartGame();
    // Back to the level editor the match was started from (F10 on the board): the editor stops a
    // recording, ends a simulation and shows the level as it was.
    void LoadEditorScene();
    void SetGameScaleUnits();
    void CheckTap();
    void TapAction(eng::Object* collider);
    // True when the board would take a tap now: playing, nothing moving, no battery appearing.
    bool ReadyForTap() const;

    // ---- [push] -----------------------------------------------------------------------------
    void OnClickBattery(eng::Object* batteryGO);
    void SetStringColors();
    void RefreshSegments();  // shows each bead's segment as the chain now stands
    eng::Task CheckLengthForFlicker();

    // ---- [plan] the rules' plan of a tap, played ----------------------------------------------
    // The level clock: seconds the board has played (not while charging or offering a continue).
    float m_levelClock = 0;
    bool m_planRunning = false;
    rules::TapPlan m_plan;
    rules::PlanOptions PlanOptionsNow() const;
    eng::Vec3 WorldFromRules(rules::Point p) const;
    // Plays a plan whose board at the end is `after`; the board follows its stages on the way.
    void PlayPlan(rules::TapPlan plan, rules::BoardState after);
    void StopPlan();
    void PlayEvent(const rules::TapEvent& e);
    void ShowTension(int end, bool vibrating);
    void ShowRestingTension();
    void CheckAtRest();

    // ---- [end] ------------------------------------------------------------------------------
    void ActivateFilament();
    void FilamentAnimate(float maxAlpha);
    void ShowBulbFinal();
    eng::Task MakeBGPartsBrighter();
    void GameLost(int charge, ScoreBoard_Enemy enemy);
    void GameLostVideoNoContinue();
    eng::Task GameLostDelay(int charge, ScoreBoard_Enemy enemy);
    void RedChargeExplode();
    void BlueChargeExplode(ScoreBoard_Enemy enemy);
    void RestoreBulbOpacity();
    // The continue offer was taken: back to the position before the fatal tap.
    void ContinueAfterVideo();
    void CheckTimerLevel();
    eng::Task TimerCountdown();
    void DestroyBatteries();
    void DestroyNodes();
    void DestroyPulsars();

    // ---- [charger] --------------------------------------------------------------------------
    void OnChargerBtnClick();
    void HandleCharger();
    void CheckChargeBattery(eng::Object* batteryGO);
    void StopCharger();
    eng::Vec3 GetWorldPos() const;

    // ---- [families] the element families, made from the registered table ------------------
    std::vector<std::unique_ptr<ElementFamily>> m_families;
    // The family of a type, or null.
    template <class T>
    T* Family() const {
        for (const auto& f : m_families)
            if (auto* t = dynamic_cast<T*>(f.get())) return t;
        return nullptr;
    }
    // The family that builds records of this keyword, or null.
    ElementFamily* FamilyFor(rules::RecordKeyword keyword) const;
    Dressing& Dress() const { return *m_dressing; }

    // The level currently played, as the progress store's shared values say.
    static int CurrentLevel();
    static int CurrentLocation();
    static int CurrentObjective();

private:
    eng::Task RunPlan();
    void FollowPlan(float t);
    void BeginLeg(Charge& charge, const rules::Leg& leg);
    void OnPlannedLoss(const rules::TapEvent& e);
    void MakeFamilies();
    Dressing* m_dressing = nullptr;  // the first of m_families
    rules::BoardState m_planAfter;
    std::array<int, 2> m_legPlaying{-1, -1};
    eng::CoroutineId m_planId = 0;
    float m_restCheckedTo = 0;
    bool m_boardJustSet = true;  // the level starts or a continue put the charges back: look where they stand
    eng::Task SpawnBatteries();
    eng::Task FilamentFlash(float maxAlpha);
    void ShowLoadError();
    void WinSequence();
    eng::CoroutineId m_flickerId = 0;
    eng::CoroutineId m_filamentFlashId = 0;
    eng::CoroutineId m_timerId = 0;
    bool m_cableSoundOn = false;
    void SetCableSound();
};

}  // namespace game
