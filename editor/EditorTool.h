#pragma once
// The level editor: the level being laid out as a set of handles on the board's grid, the keys
// and palette that change them, saving and loading in the level file format, and the way to the
// board and back (play, record the hint by playing, simulate the stored hint).
//
// Sections:
//   [handles]    one editable element: its kind name and its record's fields
//   [state]      the lists of handles, the grid, the open level, hint recording
//   [creation]   one operation per element kind, as the palette and the loader call them
//   [editing]    selection, moves, function keys, delete
//   [files]      names, save, load
//   [board]      play, record, simulate and the way back
//   [solver]     the solver and the board's verification, run off the frame with progress
//
// The editor is one object named "EditorTool" that survives scene loads; the board finds it
// through `_instance` (as an EditorLink) and knows then that it was started from the editor.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/EditorLink.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "rules/LevelFile.h"

namespace game {

class ImGuiOverlay;

// ---- [handles] ----------------------------------------------------------------------------------
// One element of the open level. Its fields are the fields of its level record (`rec`), so what
// is saved is what the handle holds. Charges, the bulb and beads carry CHARGE, BULB and NODE /
// EMPTY_NODE records; batteries carry their place and read colour and volts from the editor.
struct EditorHandle {
    std::string name;              // the kind name: "charge_red", "node", "blocker2", "cage", ...
    rules::LevelRecord rec;        // the record's fields
    int place = -1;                // batteries: the battery place
    EditorHandle* cage = nullptr;  // the button of a button cage: the cage handle holding the record
    float redAngle = 0;            // beads: the release markers' angles in degrees (0 right, 90 up)
    float blueAngle = 270;
    float x = 0, y = 0;         // faces and semiconductor bodies: free placement (also in rec)
    eng::Object* go = nullptr;  // the handle's picture (rebuilt when the level changes)

    int I(std::string_view f) const { return rec.Int(f); }
    void SetI(std::string_view f, int v);
    float F(std::string_view f) const { return rec.Float(f); }
    void SetF(std::string_view f, float v);
    bool Is(std::string_view fragment) const { return name.find(fragment) != std::string::npos; }
};
using HandleList = std::vector<std::unique_ptr<EditorHandle>>;

// A record of the given keyword with its fields in RecordFields order.
rules::LevelRecord MakeRecord(rules::RecordKeyword keyword, std::vector<int> ints, std::vector<float> floats = {});

class EditorTool : public eng::Behaviour, public EditorLink {
public:
    static constexpr const char* OBJECT_NAME = "EditorTool";
    static thread_local EditorTool* _instance;
    // Makes the editor object (once: a second one destroys itself), kept across scene loads.
    static EditorTool* CreateInScene();
    EditorTool();
    ~EditorTool() override;

    // One recorded hint step: consecutive taps on one battery.
    struct Hints {
        int batteryIndex = 0;
        int tapCount = 0;
    };

    // ---- [state] --------------------------------------------------------------------------------
    std::string m_strDirLevels;  // the levels folder saves go to: <assets>/Levels
    static constexpr int COLLECTABLE_COLORED_POINTS = 5;
    int m_gridType = 1;
    int MAX_COLUMNS = 6;
    int MAX_ROWS = 6;
    float TOP_LEFT_X = -5.f;
    float TOP_LEFT_Y = 5.f;
    static constexpr float CELL_SPACING = 2.f;

    HandleList m_listBatteries;
    std::vector<int> m_batteryColors, m_batteryVolts;  // one per battery place
    HandleList m_listCharge;                           // 0 red, 1 blue
    std::unique_ptr<EditorHandle> m_bulbGO;
    HandleList m_listNode;  // red end to blue end
    HandleList m_listBlockers2, m_listBlockers4, m_listCollectable;
    std::unique_ptr<EditorHandle> m_cageGO, m_buttonGO;
    HandleList m_listCageOnly, m_listEmptyNode, m_listLoneStatic, m_listLoneVary, m_listInsStatic, m_listInsVary;
    HandleList m_listCondSingle, m_listCondFiller, m_listCondTrans, m_listCondBend, m_listCondFace;
    HandleList m_listSemiSingle, m_listSemiFiller, m_listSemiTrans, m_listSemiBody;
    bool m_gridPresent = false;

    EditorHandle* m_selectedGO = nullptr;
    EditorHandle* m_newlyCreated_GO = nullptr;
    bool m_levelLoaded = false;
    std::string m_strLevelFile = "?";
    std::string m_strLevelFileToLoad = "?";
    bool m_acceptingLevelNameForSave = false;
    bool m_acceptingLevelNameForLoad = false;
    bool m_askOverwrite = false;  // saving over a shipped level waits for a yes
    std::string m_lastMessage;    // the last message shown on the overlay

    std::string m_strHIntsInFIle;
    int m_hintsLastBatteryTappedIndex = -1;
    int m_hintsTotalTapCount = 0;
    int m_hintsCurrentTapCount = 0;
    bool m_hintsRecording = false;
    bool m_simulation = false;
    std::vector<Hints> m_listHints;
    bool m_hintsInFileRecorded = false;  // the loaded HINTS was the file's last text (written back so)
    std::vector<int> m_hintsInFileValues;
    std::string m_savedAs;            // the name the open level was last saved or loaded as
    bool m_textFieldFocused = false;  // a name field takes the keys

    // ---- [creation] -----------------------------------------------------------------------------
    void CreateGrid(int gridType);
    void CreateLevel_6x6();
    void CreateLevel_9x6();
    EditorHandle* CreateCharge(int color, int row, int col);
    EditorHandle* CreateBulb(int row, int col);
    EditorHandle* CreateNodeBlue(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
    EditorHandle* CreateNodeRed(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
    EditorHandle* CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
    EditorHandle* CreateBlocker2(int row, int col, int row2, int col2);
    EditorHandle* CreateBlocker4(int row, int col);
    EditorHandle* CreateCollectableColored(int row, int col, int color, int points);
    EditorHandle* CreateButtonCage(int btnRow, int btnCol, int cageRow, int cageCol, int color);
    EditorHandle* CreateCageOnly(int cageRow, int cageCol, int color);
    EditorHandle* CreateLoneStatic(int row, int col, int color, float fieldStrength);
    EditorHandle* CreateLoneVary(int row, int col, int color, float start, float end);
    EditorHandle* CreateInsulatorStatic(int row, int col);
    EditorHandle* CreateInsulatorVary(int row, int col, int targetRow, int targetCol, float speed, float waitTime);
    EditorHandle* CreateConductorSingle(int row, int col);
    EditorHandle* CreateConductorFiller(int row, int col, int angle, int type);
    EditorHandle* CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
    EditorHandle* CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                                        int angle);
    EditorHandle* CreateConductorFace(float x, float y, float angle);
    EditorHandle* CreateSemiconductorSingle(int row, int col);
    EditorHandle* CreateSemiconductorFiller(int row, int col);
    EditorHandle* CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
    EditorHandle* CreateSemiconductorBody(float x, float y, float angle, int type);
    void CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts);
    void CreateCharges();
    // The palette: creates the element a palette button names ("btn_blocker2", ...) and selects
    // it. False for a name that is no palette button.
    bool CheckTapButtons(const std::string& buttonName);
    // Every palette button's name with the text its button shows.
    static const std::vector<std::pair<std::string, std::string>>& PaletteButtons();
    void SetAnchors();  // the string links run red charge -> beads -> blue charge (no state to keep)

    // ---- [geometry] -----------------------------------------------------------------------------
    eng::Vec3 GetPosFromRowCol(int row, int col) const;
    bool IsValidCell(int row, int col) const;
    eng::Vec3 PositionOf(const EditorHandle& h) const;  // where the handle stands
    // The handle under a world point (the smallest one that holds it), or null.
    EditorHandle* HandleAt(eng::Vec2 world);

    // ---- [editing] ------------------------------------------------------------------------------
    void Select(EditorHandle* h);
    void DeselectSelectedGO();
    void SelectAt(eng::Vec2 world);  // a click on the grid
    void MoveSelectedObject(int pushX, int pushY);
    // The function keys F1..F12 (1..12) on the selected handle.
    void HandleFunctionKey(int number);
    void Handle_Delete_Key();
    void DeleteAll();
    // Every handle, in save order (batteries and charges first); the tests and the view walk it.
    std::vector<EditorHandle*> AllHandles() const;

    // ---- [files] --------------------------------------------------------------------------------
    // A name may hold letters, digits and '_', 1 to 12 of them: it never leaves the levels folder.
    static constexpr int MAX_NAME_LENGTH = 12;
    static bool IsValidLevelName(const std::string& name);
    std::string PathOfLevel(const std::string& name) const;
    // The open level as level data (the writer's views); fails without a level open.
    std::optional<rules::LevelData> ToLevelData() const;
    std::string LevelText() const;  // the open level in the file format
    // Saves the open level as m_strLevelFile. `confirmed` answers the question asked before a
    // shipped level is replaced. True when written.
    bool SaveGameToFile(bool confirmed = false);
    // Empties the editor and loads m_strLevelFileToLoad. True when loaded.
    bool LoadGameFromFile();
    // The same from level text (the loader and the tests).
    bool LoadFromText(const std::string& text, const std::string& fileName);
    // Is this a level of the shipped campaign (asked before it is replaced)?
    static bool IsShippedLevelName(const std::string& name);
    void Message(std::string text);

    // ---- [board] --------------------------------------------------------------------------------
    // Plays the open level on the board ("game" scene); an unsaved level is written first to the
    // scratch folder (never the levels folder), under its name or, without a valid one, the
    // scratch name. False when there is nothing to play.
    static constexpr const char* SCRATCH_NAME = "scratch";
    static std::string ScratchFolder();
    bool PlayLevel();
    void HIntsRecordingStart();
    void HintUpdateTapCount(int batteryIndex);
    void HintAddToList(int batteryIndex, int tapCount);
    void HintsRecordingStop();
    // The HINTS record the next save writes: the recorded steps, or the loaded line.
    void FillHints(rules::LevelData& level) const;
    bool m_dirty = true;  // changed since the last save or load

    // EditorLink
    bool Recording() const override { return m_hintsRecording; }
    bool Simulating() const override { return m_simulation; }
    void OnBatteryTapAccepted(int batteryIndex) override;
    void OnBoardLeaves() override;
    void OnReturnFromBoard() override;

    // ---- [solver] -------------------------------------------------------------------------------
    struct Job {
        enum class Kind { None, Solve, Verify } kind = Kind::None;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::atomic<long> progress{0};  // positions searched / taps played
        long total = 0;                 // Verify: the taps to play
        std::string result;             // the message when done
        std::vector<int> taps;          // Solve: the solution found
        bool ok = false;
        int stars = -1;
        std::thread thread;
    };
    // Plays a level headless on the board and reports a line with the outcome and the stars; set by
    // the scenes (the board's simulation session lives there). Gets the level's name (its objective
    // and stars follow from it), its text and its hints as single taps; it runs on a worker thread,
    // polls `cancel` and counts the taps played in `progress`.
    using Verifier = std::function<std::string(const std::string& levelName, const std::string& levelText,
                                               const std::vector<int>& taps, const std::atomic<bool>& cancel,
                                               std::atomic<long>& progress, bool& won, int& stars)>;
    static Verifier s_verifier;
    std::unique_ptr<Job> m_job;
    Job::Kind m_lastJobKind = Job::Kind::None;  // the last job that ended, and how
    bool m_lastJobOk = false;
    int m_lastJobStars = -1;
    bool StartSolve();
    bool StartVerify();
    void CancelJob();
    // Takes a finished job's result (the solver's HINTS become the recorded steps). True when
    // a job ended in this call.
    bool PollJob();
    bool JobRunning() const { return m_job && !m_job->done; }
    void WaitForJob();  // blocks until the job ends (tests and the headless driver)

    // ---- [frame] --------------------------------------------------------------------------------
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void CheckInput();
    bool m_mouseOverOverlay = false;  // the overlay takes this frame's clicks
    // Rebuilds the pictures of every handle (called after each change of the level).
    void RefreshView();
    void AnimateSelection();
    bool m_viewDirty = true;

    // ---- [overlay] ------------------------------------------------------------------------------
    // The panels over the board (Dear ImGui), built once a frame in the overlay's pass; null for
    // an editor made outside a scene (the tests of the model).
    ImGuiOverlay* overlay() const { return m_overlay.get(); }
    void BuildOverlay();
    // The open level is emptied and closed (the "Delete all" control).
    void CloseLevel();
    void OpenSaveField();
    void OpenLoadField();
    void CloseNameFields();
    void ConfirmSave();  // Return in the save-name field
    void ConfirmLoad();  // Return in the load-name field
    bool StartRecording();
    bool StartSimulation();
    // What the function keys do to a handle of this kind, as the overlay's buttons name it.
    static std::vector<std::pair<int, std::string>> KeyActions(const EditorHandle& h);
    static bool Deletable(const EditorHandle& h);
    // The rectangle the panels leave free for the board, screen pixels (empty: the whole screen).
    float m_overlayLeft = 0, m_overlayTop = 0, m_overlayRight = 0, m_overlayBottom = 0;
    bool m_focusNameField = false;

private:
    std::unique_ptr<ImGuiOverlay> m_overlay;
    EditorHandle* Add(HandleList& list, std::unique_ptr<EditorHandle> h, bool front = false);
    bool RemoveFrom(HandleList& list, EditorHandle* h);
    bool MoveCell(EditorHandle& h, const char* rowF, const char* colF, int pushX, int pushY);
    void Changed();
    void DestroyView();
    eng::Object* m_viewRoot = nullptr;
    eng::Object* m_selectionFrame = nullptr;  // the square round the selected handle
    const EditorHandle* m_framed = nullptr;
    eng::Vec3 m_framedAt;
};

}  // namespace game
