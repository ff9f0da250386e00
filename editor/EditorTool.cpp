/*
 * Builds, edits, saves, plays and checks a puzzle level held as a set of handles, each a name plus
 * a level record. Handles come from the palette or from a parsed file, both through the same
 * Create methods; keys then rewrite the record fields in place, and ToLevelData gathers everything
 * back into level data for saving, playing, solving and verifying. CreateGrid has to run before
 * whatever needs cell limits, positions or the battery count. Edits raise a view flag that Update
 * acts on and an unsaved flag that saving and loading clear. Solve and verify work on a thread
 * with copies and a Job, whose result PollJob collects.
 */
#include "editor/EditorTool.h"
#include "editor/ImGuiOverlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "board/Game.h"
#include "board/MatchSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/services/Files.h"
#include "engine/ui/Ui.h"
#include "rules/Board.h"
#include "rules/Grid.h"
#include "rules/Solver.h"

namespace game {

using K = rules::RecordKeyword;

// Each thread has its own slot, so code on a solve or verify thread would read null here. The jobs
// therefore get what they need as captured values instead of reaching for the instance.
thread_local EditorTool* EditorTool::_instance = nullptr;
// Unlike the instance pointer this is shared by all threads, because the verify job calls it from
// its worker thread. It must not be replaced while such a job runs; while it is empty, StartVerify
// refuses to start.
EditorTool::Verifier EditorTool::s_verifier;

// ---- [handles] ----------------------------------------------------------------------------------

namespace {

// Ints and floats are stored in separate arrays, so a field's index counts just the fields of its
// own kind. With the fields int a, float b, int c, the name c gives 1 among the ints and b gives 0
// among the floats. An unknown name, or a known one asked for with the wrong kind, gives -1.
int FieldIndex(K keyword, std::string_view field, rules::FieldKind kind) {
    int index = 0;
    for (const rules::FieldSpec& f : rules::RecordFields(keyword)) {
        if (f.kind != kind) continue;
        if (f.name == field) return index;
        ++index;
    }
    return -1;
}

}  // namespace

// A name the record's keyword doesn't have is ignored without a message, so a misspelt field shows
// up as an edit that does nothing.
void EditorHandle::SetI(std::string_view f, int v) {
    const int i = FieldIndex(rec.keyword, f, rules::FieldKind::Int);
    if (i < 0) return;
    // A record may hold fewer values than its keyword has fields, as the button's empty one does.
    // Growing it first fills the gap with zeros and keeps the write in range.
    if (rec.ints.size() <= static_cast<size_t>(i)) rec.ints.resize(static_cast<size_t>(i) + 1);
    rec.ints[static_cast<size_t>(i)] = v;
}

// The float twin of SetI, with the same silent skip for unknown names and the same growth with
// zeros.
void EditorHandle::SetF(std::string_view f, float v) {
    const int i = FieldIndex(rec.keyword, f, rules::FieldKind::Float);
    if (i < 0) return;
    if (rec.floats.size() <= static_cast<size_t>(i)) rec.floats.resize(static_cast<size_t>(i) + 1);
    rec.floats[static_cast<size_t>(i)] = v;
}

// The values are positional: each list must follow the order in which the keyword's fields of that
// kind are declared, since FieldIndex later turns names into these positions. Swapping two
// arguments in a Create method would swap the fields without any error.
rules::LevelRecord MakeRecord(K keyword, std::vector<int> ints, std::vector<float> floats) {
    rules::LevelRecord r;
    r.keyword = keyword;
    r.ints = std::move(ints);
    r.floats = std::move(floats);
    return r;
}

namespace {

std::unique_ptr<EditorHandle> NewHandle(std::string name, rules::LevelRecord rec) {
    auto h = std::make_unique<EditorHandle>();
    h->name = std::move(name);
    h->rec = std::move(rec);
    return h;
}

// The angle of the way from a bead to a release cell, in degrees from the right, counter-clockwise.
float AngleToCell(int row, int col, int toRow, int toCol) {
    // Rows grow downwards while angles turn counter-clockwise, so dy is taken as row minus toRow.
    // From cell (2,4) to (1,4) that gives dy = 1 and 90 degrees; to (3,4) it gives -90, which
    // becomes 270 below.
    const float dx = static_cast<float>(toCol - col), dy = static_cast<float>(row - toRow);
    // A release cell equal to the bead's own cell has no direction; it counts as pointing right.
    if (dx == 0 && dy == 0) return 0;
    float a = std::atan2(dy, dx) * 180.f / 3.14159265f;
    if (a < 0) a += 360.f;
    return a;
}

// Expects lo <= hi; with the bounds the other way round the result is lo.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

// Strengths step by a tenth and stay on tenths (0.5 + 0.1 is written as 0.6, not 0.6000001).
float StepTenth(float v, float step, float lo, float hi) { return Clamp(std::round((v + step) * 10.f) / 10.f, lo, hi); }

}  // namespace

// ---- [frame] ------------------------------------------------------------------------------------

EditorTool* EditorTool::CreateInScene() {
    eng::World& w = eng::World::Get();
    // The component is added first and judged afterwards, because it is Awake that claims the
    // instance slot. Callers must use the returned pointer, which may be the earlier editor and
    // not the object made here.
    auto* o = w.CreateObject(OBJECT_NAME);
    auto* tool = o->AddComponent<EditorTool>();
    // A second editor (the scene built again on the way back from the board) gives way to the first.
    if (_instance && _instance != tool) {
        w.Destroy(o);
        return _instance;
    }
    return tool;
}

void EditorTool::Awake() {
    // A second editor stops before touching the shared link, the overlay or the scene settings, so
    // destroying it later leaves the first one's state alone.
    if (_instance && _instance != this) return;
    _instance = this;
    EditorLink::Current = this;
    // The editor outlives scene changes, which is how its handles are still there when the board
    // scene gives way to the editor again.
    eng::World::Get().DontDestroyOnLoad(object());
    m_strDirLevels = eng::Resources::AssetsFolder() + "/Levels";
    m_overlay = std::make_unique<ImGuiOverlay>();
    // The callback keeps a plain pointer to this object, so the overlay must not outlive it;
    // OnDestroy drops the overlay for that reason.
    m_overlay->build = [this] { BuildOverlay(); };
    eng::SetOverlay(m_overlay.get());
}

void EditorTool::OnDestroy() {
    // The worker thread holds a raw pointer to the Job, so it has to be stopped and joined before
    // the members go away.
    CancelJob();
    m_overlay.reset();
    // The scratch folder and the global pointers belong to the registered editor. A duplicate on
    // its way out must not delete a scratch level the first one may still be playing.
    if (_instance == this) {
        std::error_code ec;
        std::filesystem::remove_all(ScratchFolder(), ec);
        _instance = nullptr;
        if (EditorLink::Current == this) EditorLink::Current = nullptr;
    }
}

// To be called after each edit of level content. Actions that alter just the picture, such as
// selecting, set the view flag alone so that they don't mark the level as unsaved.
void EditorTool::Changed() {
    m_viewDirty = true;
    m_dirty = true;
}

// ---- [geometry] ---------------------------------------------------------------------------------

eng::Vec3 EditorTool::GetPosFromRowCol(int row, int col) const {
    // Cells count from 1, so (1,1) lies exactly at the top left point. Row 2, column 3 is two
    // spacings to the right of it and one below, y falling as rows grow.
    return {TOP_LEFT_X + static_cast<float>(col - 1) * CELL_SPACING,
            TOP_LEFT_Y - static_cast<float>(row - 1) * CELL_SPACING, 0};
}

// Limits are inclusive and come from CreateGrid, so the answer depends on the grid type that was
// set last.
bool EditorTool::IsValidCell(int row, int col) const {
    return row >= 1 && row <= MAX_ROWS && col >= 1 && col <= MAX_COLUMNS;
}

eng::Vec3 EditorTool::PositionOf(const EditorHandle& h) const {
    // Batteries are told apart by their place, and this has to be tested before the keyword: their
    // record is left empty, so its keyword says nothing about them. A place beyond the list for
    // this grid gives the origin.
    if (h.place >= 0) {
        auto places = rules::BatteryPlaces(m_gridType);
        if (h.place < static_cast<int>(places.size()))
            return {places[static_cast<size_t>(h.place)].x, places[static_cast<size_t>(h.place)].y, 0};
        return {};
    }
    switch (h.rec.keyword) {
        case K::CONDUCTOR_FACE:
        case K::SEMICONDUCTOR_BODY: return {h.F("x"), h.F("y"), 0};
        case K::BUTTON_CAGE:
            // Button and cage share one keyword, so the handle's name decides which pair of cells
            // is read.
            return h.name == "button" ? GetPosFromRowCol(h.I("buttonRow"), h.I("buttonCol"))
                                      : GetPosFromRowCol(h.I("cageRow"), h.I("cageCol"));
        // A blocker over two cells is centred halfway between them; cells (1,1) and (2,1) put it
        // half a spacing below the first.
        case K::BLOCKER_2: {
            const eng::Vec3 a = GetPosFromRowCol(h.I("row"), h.I("col")),
                            b = GetPosFromRowCol(h.I("row2"), h.I("col2"));
            return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0};
        }
        // Just the upper left of the four cells is stored. Averaging it with the cell one down and
        // one right gives the middle of the square.
        case K::BLOCKER_4: {
            const eng::Vec3 a = GetPosFromRowCol(h.I("row"), h.I("col")),
                            b = GetPosFromRowCol(h.I("row") + 1, h.I("col") + 1);
            return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0};
        }
        default: return GetPosFromRowCol(h.I("row"), h.I("col"));
    }
}

// The order is part of the contract: HandleAt lets later entries win, so what should be picked
// first on a shared cell has to come later. The pointers are borrowed from the lists and hold
// until the handle is deleted or replaced.
std::vector<EditorHandle*> EditorTool::AllHandles() const {
    std::vector<EditorHandle*> all;
    auto add = [&](const HandleList& list) {
        for (const auto& h : list) all.push_back(h.get());
    };
    add(m_listBatteries);
    add(m_listCharge);
    if (m_bulbGO) all.push_back(m_bulbGO.get());
    for (const HandleList* l : {&m_listNode, &m_listBlockers2, &m_listBlockers4, &m_listCollectable}) add(*l);
    if (m_cageGO) all.push_back(m_cageGO.get());
    if (m_buttonGO) all.push_back(m_buttonGO.get());
    for (const HandleList* l :
         {&m_listCageOnly, &m_listEmptyNode, &m_listLoneStatic, &m_listLoneVary, &m_listInsStatic, &m_listInsVary,
          &m_listCondSingle, &m_listCondFiller, &m_listCondTrans, &m_listCondBend, &m_listCondFace, &m_listSemiSingle,
          &m_listSemiFiller, &m_listSemiTrans, &m_listSemiBody})
        add(*l);
    return all;
}

EditorHandle* EditorTool::HandleAt(eng::Vec2 world) {
    // The handle whose centre is nearest, within a cell's half width; later handles (drawn on top)
    // win a tie, so a bead on the bulb is picked before the bulb.
    EditorHandle* best = nullptr;
    // The reach starts at half a cell and shrinks to the distance of the best hit so far. It is
    // measured as the larger of the x and y offsets, so the catch area is a square that fits the
    // cell and not a circle.
    float bestD = CELL_SPACING * 0.5f;
    for (EditorHandle* h : AllHandles()) {
        const eng::Vec3 p = PositionOf(*h);
        const float d = std::max(std::fabs(p.x - world.x), std::fabs(p.y - world.y));
        // The small margin makes equal distances count as a hit despite rounding. A bulb and then
        // a bead at the same distance both pass, and the bead, coming later, replaces the bulb.
        if (d <= bestD + 1e-4f) {
            best = h;
            bestD = d;
        }
    }
    return best;
}

// ---- [creation] ---------------------------------------------------------------------------------

EditorHandle* EditorTool::Add(HandleList& list, std::unique_ptr<EditorHandle> h, bool front) {
    // The raw pointer is taken before ownership moves into the list. It stays good when the list
    // grows, because the list moves the owning pointers and not the handles they point to.
    EditorHandle* raw = h.get();
    // Front insertion is what CreateNodeRed uses; the list order is also the order in which
    // ToLevelData writes the handles.
    if (front) list.insert(list.begin(), std::move(h));
    else list.push_back(std::move(h));
    m_newlyCreated_GO = raw;
    Changed();
    return raw;
}

// Sets the limits and the top left point that GetPosFromRowCol, IsValidCell and the dragging
// bounds rely on. It does not touch existing handles, so changing the type under a built level
// would leave them with cells chosen for the old grid.
void EditorTool::CreateGrid(int gridType) {
    m_gridType = gridType;
    MAX_COLUMNS = rules::MAX_COLUMNS;
    MAX_ROWS = rules::MaxRowsForGridType(gridType);
    TOP_LEFT_X = rules::TOP_LEFT_X;
    TOP_LEFT_Y = rules::TopLeftYForGridType(gridType);
    m_gridPresent = true;
    Changed();
}

// Starts from nothing: old handles go first, then the grid, then the batteries, whose number
// depends on the grid type. The result already has the two charges and the bulb that ToLevelData
// insists on.
void EditorTool::CreateLevel_6x6() {
    DeleteAll();
    CreateGrid(1);
    CreateBatteries({2, 1, 2, 1, 1, 2, 1, 2}, std::vector<int>(8, -1));
    CreateCharges();
    CreateBulb(3, 3);
    m_levelLoaded = true;
    // Both hint sources are emptied, or FillHints would write the previous level's steps into the
    // new one. DeleteAll leaves them alone.
    m_strHIntsInFIle.clear();
    m_listHints.clear();
    SetAnchors();
}

// The same steps as for the smaller grid, with grid type 2 and ten batteries in place of eight.
void EditorTool::CreateLevel_9x6() {
    DeleteAll();
    CreateGrid(2);
    CreateBatteries({2, 1, 2, 1, 1, 2, 1, 1, 2, 1}, std::vector<int>(10, -1));
    CreateCharges();
    CreateBulb(3, 3);
    m_levelLoaded = true;
    m_strHIntsInFIle.clear();
    m_listHints.clear();
    SetAnchors();
}

// Makes one charge of each colour. ToLevelData refuses a level whose charge count is not two, and
// Handle_Delete_Key won't remove charges, so this pair lasts as long as the level.
void EditorTool::CreateCharges() {
    CreateCharge(1, 2, 3);
    CreateCharge(2, 4, 3);
}

EditorHandle* EditorTool::CreateCharge(int color, int row, int col) {
    return Add(m_listCharge,
               NewHandle(color == 1 ? "charge_red" : "charge_blue", MakeRecord(K::CHARGE, {color, row, col})));
}

// There is a single bulb slot, so a second call frees the former bulb and ends the life of
// pointers to it. The level builders and the loader run DeleteAll beforehand, which clears the
// selection.
EditorHandle* EditorTool::CreateBulb(int row, int col) {
    m_bulbGO = NewHandle("bulb", MakeRecord(K::BULB, {row, col}));
    m_newlyCreated_GO = m_bulbGO.get();
    Changed();
    return m_bulbGO.get();
}

namespace {
// Shared by attached and loose beads. The marker angles are worked out once from the release
// cells; afterwards turnMarker advances angle and cell together, and a move shifts bead and
// release cells alike, which keeps the angles true. A release cell to the right gives 0, one below
// gives 270.
std::unique_ptr<EditorHandle> NodeHandle(const char* name, K keyword, int row, int col, int redRow, int redCol,
                                         int blueRow, int blueCol) {
    auto h = NewHandle(name, MakeRecord(keyword, {row, col, redRow, redCol, blueRow, blueCol}));
    h->redAngle = AngleToCell(row, col, redRow, redCol);
    h->blueAngle = AngleToCell(row, col, blueRow, blueCol);
    return h;
}
}  // namespace

// Appends to the bead list, whose end is the side of the blue charge. The loader uses this one for
// all attached beads, because appending keeps the order of the file.
EditorHandle* EditorTool::CreateNodeBlue(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
    return Add(m_listNode, NodeHandle("node", K::NODE, row, col, redRow, redCol, blueRow, blueCol));
}

// Inserts at the front, the red charge's side. New beads thus extend the row from either end, and
// the list order remains the order from red to blue.
EditorHandle* EditorTool::CreateNodeRed(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
    return Add(m_listNode, NodeHandle("node", K::NODE, row, col, redRow, redCol, blueRow, blueCol), true);
}

EditorHandle* EditorTool::CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
    return Add(m_listEmptyNode, NodeHandle("node_empty", K::EMPTY_NODE, row, col, redRow, redCol, blueRow, blueCol));
}

EditorHandle* EditorTool::CreateBlocker2(int row, int col, int row2, int col2) {
    return Add(m_listBlockers2, NewHandle("blocker2", MakeRecord(K::BLOCKER_2, {row, col, row2, col2})));
}

EditorHandle* EditorTool::CreateBlocker4(int row, int col) {
    return Add(m_listBlockers4, NewHandle("blocker4", MakeRecord(K::BLOCKER_4, {row, col})));
}

EditorHandle* EditorTool::CreateCollectableColored(int row, int col, int color, int points) {
    return Add(m_listCollectable,
               NewHandle("collectable", MakeRecord(K::COLLECTABLE_COLORED, {row, col, color, points})));
}

// All five numbers live in the cage's record; the button is a second handle on the same element
// with an empty record and a link to the cage. The cage must exist before the link is set, and the
// two must be freed together. A further call replaces the present pair.
EditorHandle* EditorTool::CreateButtonCage(int btnRow, int btnCol, int cageRow, int cageCol, int color) {
    m_cageGO = NewHandle("cage", MakeRecord(K::BUTTON_CAGE, {btnRow, btnCol, cageRow, cageCol, color}));
    m_buttonGO = NewHandle("button", MakeRecord(K::BUTTON_CAGE, {}));
    m_buttonGO->cage = m_cageGO.get();
    m_newlyCreated_GO = m_cageGO.get();
    Changed();
    return m_cageGO.get();
}

EditorHandle* EditorTool::CreateCageOnly(int cageRow, int cageCol, int color) {
    return Add(m_listCageOnly, NewHandle("cage_only", MakeRecord(K::CAGE_ONLY, {cageRow, cageCol, color})));
}

EditorHandle* EditorTool::CreateLoneStatic(int row, int col, int color, float fieldStrength) {
    return Add(m_listLoneStatic,
               NewHandle("lone_static", MakeRecord(K::LONE_CHARGE_STATIC, {row, col, color}, {fieldStrength})));
}

EditorHandle* EditorTool::CreateLoneVary(int row, int col, int color, float start, float end) {
    return Add(m_listLoneVary,
               NewHandle("lone_vary", MakeRecord(K::LONE_CHARGE_VARY_FIELD, {row, col, color}, {start, end})));
}

EditorHandle* EditorTool::CreateInsulatorStatic(int row, int col) {
    return Add(m_listInsStatic, NewHandle("insulator_static", MakeRecord(K::INSULATOR_STATIC, {row, col})));
}

EditorHandle* EditorTool::CreateInsulatorVary(int row, int col, int targetRow, int targetCol, float speed,
                                              float waitTime) {
    return Add(m_listInsVary,
               NewHandle("insulator_vary",
                         MakeRecord(K::INSULATOR_TWO_POINT, {row, col, targetRow, targetCol}, {speed, waitTime})));
}

EditorHandle* EditorTool::CreateConductorSingle(int row, int col) {
    return Add(m_listCondSingle, NewHandle("conductor_single", MakeRecord(K::CONDUCTOR_SINGLE, {row, col})));
}

EditorHandle* EditorTool::CreateConductorFiller(int row, int col, int angle, int type) {
    return Add(m_listCondFiller,
               NewHandle("conductor_filler", MakeRecord(K::CONDUCTOR_BLOCKER, {row, col, angle, type})));
}

EditorHandle* EditorTool::CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle) {
    return Add(m_listCondTrans, NewHandle("conductor_translator", MakeRecord(K::CONDUCTOR_TRANSLATOR,
                                                                             {row, col, targetRow, targetCol, angle})));
}

EditorHandle* EditorTool::CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow,
                                                int targetCol, int angle) {
    return Add(m_listCondBend,
               NewHandle("conductor_bender", MakeRecord(K::CONDUCTOR_BENDER, {row, col, benderRow, benderCol, targetRow,
                                                                              targetCol, angle})));
}

EditorHandle* EditorTool::CreateConductorFace(float x, float y, float angle) {
    return Add(m_listCondFace, NewHandle("conductor_face", MakeRecord(K::CONDUCTOR_FACE, {}, {x, y, angle})));
}

EditorHandle* EditorTool::CreateSemiconductorSingle(int row, int col) {
    return Add(m_listSemiSingle, NewHandle("semi_single", MakeRecord(K::SEMICONDUCTOR_SINGLE, {row, col})));
}

EditorHandle* EditorTool::CreateSemiconductorFiller(int row, int col) {
    return Add(m_listSemiFiller, NewHandle("semi_filler", MakeRecord(K::SEMICONDUCTOR_BLOCKER, {row, col})));
}

// Direction is vertical when both cells share a column, horizontal otherwise: (1,1) to (1,3) is
// horizontal. Moves and function keys work it out again after changing the cells, so it can't
// drift from them.
EditorHandle* EditorTool::CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir) {
    (void)dir;  // the handle derives its direction from its cells
    const int derived = col == targetCol ? rules::DIR_VERTICAL : rules::DIR_HORIZONTAL;
    return Add(m_listSemiTrans, NewHandle("semi_translator", MakeRecord(K::SEMICONDUCTOR_TRANSLATOR,
                                                                        {row, col, targetRow, targetCol, derived})));
}

EditorHandle* EditorTool::CreateSemiconductorBody(float x, float y, float angle, int type) {
    return Add(m_listSemiBody, NewHandle("semi_body", MakeRecord(K::SEMICONDUCTOR_BODY, {type}, {x, y, angle})));
}

// Rebuilds all batteries for the current grid type, so CreateGrid has to come first. Missing
// entries fall back to the prop colour and -1 volts, and surplus ones are ignored. Colours and
// volts are kept in the two vectors, not in the handles, and those vectors are what gets saved.
void EditorTool::CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts) {
    m_listBatteries.clear();
    const int count = rules::BatteryCountForGridType(m_gridType);
    m_batteryColors.assign(static_cast<size_t>(count), rules::COLOR_PROP);
    m_batteryVolts.assign(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (s < colors.size()) m_batteryColors[s] = colors[s];
        if (s < volts.size()) m_batteryVolts[s] = volts[s];
        static const char* kNames[] = {"battery_red", "battery_red", "battery_blue", "battery_prop"};
        // The limit applies to the name lookup and not to the stored colour: a 0 or a 7 from a
        // file stays in the vector as it was and just gets the nearest known name.
        const int c = std::clamp(m_batteryColors[s], 1, 3);
        auto h = NewHandle(kNames[c], {});
        // The place ties the handle to its entries in the colour and volt vectors and to its
        // position; HandleFunctionKey uses it as an index.
        h->place = i;
        Add(m_listBatteries, std::move(h));
    }
}

// Pairs of id and label. An id added here also needs a branch in CheckTapButtons, which returns
// false for ids it doesn't know.
const std::vector<std::pair<std::string, std::string>>& EditorTool::PaletteButtons() {
    static const std::vector<std::pair<std::string, std::string>> kButtons = {
        {"btn_node_blue", "Bead, blue end"},
        {"btn_node_red", "Bead, red end"},
        {"btn_empty_node", "Loose bead"},
        {"btn_blocker2", "Blocker 2"},
        {"btn_blocker4", "Blocker 4"},
        {"btn_collectable", "Collectable"},
        {"btn_cage", "Cage"},
        {"btn_lone_static", "Lone charge"},
        {"btn_lone_vary", "Lone, varying"},
        {"btn_insulator_static", "Insulator"},
        {"btn_insulator_vary", "Insulator, moving"},
        {"btn_conductor_single", "Cond. single"},
        {"btn_conductor_filler", "Cond. filler"},
        {"btn_conductor_translator", "Cond. translator"},
        {"btn_conductor_bender", "Cond. bender"},
        {"btn_conductor_face", "Cond. face"},
        {"btn_semiconductor_single", "Semi single"},
        {"btn_semiconductor_filler", "Semi filler"},
        {"btn_semiconductor_translator", "Semi translator"},
        {"btn_semi_body", "Semi body"},
    };
    return kButtons;
}

bool EditorTool::CheckTapButtons(const std::string& n) {
    // Without a level there are no charges to put beads on and perhaps no grid limits yet, so the
    // palette does nothing.
    if (!m_levelLoaded) return false;
    EditorHandle* made = nullptr;
    // A new bead starts on the charge of its own colour, 2 for the blue end and 1 for the red end.
    // Its release cells are the one to the right and the one below, giving marker angles 0 and
    // 270. No charge of that colour means no bead.
    if (n == "btn_node_blue" || n == "btn_node_red") {
        const EditorHandle* charge = nullptr;
        for (const auto& c : m_listCharge)
            if (c->I("color") == (n == "btn_node_blue" ? 2 : 1)) charge = c.get();
        if (!charge) return false;
        const int r = charge->I("row"), c = charge->I("col");
        made =
            n == "btn_node_blue" ? CreateNodeBlue(r, c, r, c + 1, r + 1, c) : CreateNodeRed(r, c, r, c + 1, r + 1, c);
        SetAnchors();
    } else if (n == "btn_blocker2") made = CreateBlocker2(1, 1, 2, 1);
    else if (n == "btn_blocker4") made = CreateBlocker4(1, 1);
    else if (n == "btn_collectable") made = CreateCollectableColored(1, 1, 1, COLLECTABLE_COLORED_POINTS);
    else if (n == "btn_cage") made = m_buttonGO ? CreateCageOnly(1, 1, 1) : CreateButtonCage(1, 1, 1, 2, 1);
    else if (n == "btn_empty_node") made = CreateEmptyNode(1, 1, 1, 2, 2, 1);
    else if (n == "btn_lone_static") made = CreateLoneStatic(3, 3, 1, 0.5f);
    else if (n == "btn_lone_vary") made = CreateLoneVary(3, 3, 1, 0.5f, 1.f);
    else if (n == "btn_insulator_static") made = CreateInsulatorStatic(1, 1);
    else if (n == "btn_insulator_vary") made = CreateInsulatorVary(1, 1, 1, 3, 0.5f, 1.f);
    else if (n == "btn_conductor_single") made = CreateConductorSingle(1, 1);
    else if (n == "btn_conductor_filler") made = CreateConductorFiller(1, 1, 0, 0);
    else if (n == "btn_conductor_translator") made = CreateConductorTranslator(1, 1, 1, 3, 0);
    else if (n == "btn_conductor_bender") made = CreateConductorBender(1, 1, 1, 3, 3, 3, 0);
    else if (n == "btn_conductor_face") made = CreateConductorFace(TOP_LEFT_X, TOP_LEFT_Y, 0);
    else if (n == "btn_semiconductor_single") made = CreateSemiconductorSingle(1, 1);
    else if (n == "btn_semiconductor_filler") made = CreateSemiconductorFiller(1, 1);
    else if (n == "btn_semiconductor_translator") made = CreateSemiconductorTranslator(1, 1, 1, 3, 0);
    else if (n == "btn_semi_body" || n == "btn_coin") made = CreateSemiconductorBody(TOP_LEFT_X, TOP_LEFT_Y, 0, 0);
    else return false;
    // The new handle becomes the selection, so the keys act on it at once and can take it away
    // from its starting cell.
    Select(made);
    return true;
}

// Asks for a redraw without marking the level as changed.
void EditorTool::SetAnchors() { m_viewDirty = true; }

// ---- [editing] ----------------------------------------------------------------------------------

void EditorTool::Select(EditorHandle* h) {
    // Null is allowed and simply leaves nothing selected, which is how a click on an empty spot
    // clears the selection.
    DeselectSelectedGO();
    m_selectedGO = h;
    m_viewDirty = true;
}

void EditorTool::DeselectSelectedGO() {
    if (!m_selectedGO) return;
    m_selectedGO = nullptr;
    m_viewDirty = true;
}

void EditorTool::SelectAt(eng::Vec2 world) {
    if (!m_levelLoaded) return;
    Select(HandleAt(world));
}

// Checks the new cell before writing either field, so a step off the grid leaves the handle as it
// was. Positive pushY goes down a row, positive pushX goes right a column.
bool EditorTool::MoveCell(EditorHandle& h, const char* rowF, const char* colF, int pushX, int pushY) {
    const int r = h.I(rowF) + pushY, c = h.I(colF) + pushX;
    if (!IsValidCell(r, c)) return false;
    h.SetI(rowF, r);
    h.SetI(colF, c);
    return true;
}

// Moves the selection one step, choosing the rule by handle name. Steps that would leave the grid
// are dropped, yet Changed is still called at the end.
void EditorTool::MoveSelectedObject(int pushX, int pushY) {
    EditorHandle* s = m_selectedGO;
    if (!s) return;
    // The button has no numbers of its own, so its step is written to the button fields in the
    // cage's record. A cage with a button keeps its cell under other field names than the plain
    // elements do.
    auto plain = [&](EditorHandle& h) {
        if (h.name == "button") MoveCell(*h.cage, "buttonRow", "buttonCol", pushX, pushY);
        else if (h.rec.keyword == K::BUTTON_CAGE) MoveCell(h, "cageRow", "cageCol", pushX, pushY);
        else MoveCell(h, "row", "col", pushX, pushY);
    };
    for (const char* f : {"charge_", "bulb"})
        if (s->Is(f)) plain(*s);
    // Covers loose beads as well. The release cells follow by the same step, which keeps their
    // direction from the bead. Just the bead's own cell is tested, so near an edge a release cell
    // may lie outside the grid.
    if (s->Is("node")) {
        if (MoveCell(*s, "row", "col", pushX, pushY)) {
            s->SetI("redRow", s->I("redRow") + pushY);
            s->SetI("redCol", s->I("redCol") + pushX);
            s->SetI("blueRow", s->I("blueRow") + pushY);
            s->SetI("blueCol", s->I("blueCol") + pushX);
        }
    }
    if (s->Is("blocker2")) {
        const int r = s->I("row"), c = s->I("col");
        // The record has no orientation field; it follows from whether the two cells differ in
        // row.
        const bool vertical = s->I("row2") != r;
        bool ok = true;
        // The test looks at the cell the leading edge would enter. A blocker lying across columns
        // 5 and 6 checks column 7 when pushed right, while an upright one in column 5 checks
        // column 6.
        if (pushX > 0) ok = IsValidCell(r, c + (vertical ? 1 : 2));
        if (pushX < 0) ok = IsValidCell(r, c - 1);
        if (pushY > 0) ok = IsValidCell(r + (vertical ? 2 : 1), c);
        if (pushY < 0) ok = IsValidCell(r - 1, c);
        if (ok) {
            s->SetI("row", r + pushY);
            s->SetI("col", c + pushX);
            s->SetI("row2", s->I("row2") + pushY);
            s->SetI("col2", s->I("col2") + pushX);
        }
    }
    // Two cells wide and two high from the stored corner, so right and down look two cells ahead,
    // left and up one.
    if (s->Is("blocker4")) {
        const int r = s->I("row"), c = s->I("col");
        bool ok = true;
        if (pushX > 0) ok = IsValidCell(r, c + 2);
        if (pushX < 0) ok = IsValidCell(r, c - 1);
        if (pushY > 0) ok = IsValidCell(r + 2, c);
        if (pushY < 0) ok = IsValidCell(r - 1, c);
        if (ok) {
            s->SetI("row", r + pushY);
            s->SetI("col", c + pushX);
        }
    }
    for (const char* f : {"collectable", "cage", "button", "lone_static", "lone_vary", "insulator_static"})
        if (s->Is(f)) plain(*s);
    for (const char* f :
         {"insulator_vary", "conductor_single", "conductor_filler", "conductor_translator", "conductor_bender"})
        if (s->Is(f)) plain(*s);
    // These two have free coordinates instead of cells. They move by one world unit, with y
    // reversed because a positive push means down, and are held within the rectangle mirrored from
    // the top left point around the origin.
    if (s->Is("conductor_face") || s->Is("semi_body")) {
        s->SetF("x", Clamp(s->F("x") + static_cast<float>(pushX), TOP_LEFT_X, -TOP_LEFT_X));
        s->SetF("y", Clamp(s->F("y") - static_cast<float>(pushY), -TOP_LEFT_Y, TOP_LEFT_Y));
    }
    for (const char* f : {"semi_single", "semi_filler", "semi_translator"})
        if (s->Is(f)) plain(*s);
    // The source cell has moved but the target has not, so the direction may have flipped. With a
    // target at (1,3), moving the source from (1,2) to (1,3) makes it vertical.
    if (s->rec.keyword == K::SEMICONDUCTOR_TRANSLATOR)
        s->SetI("dir", s->I("col") == s->I("targetCol") ? rules::DIR_VERTICAL : rules::DIR_HORIZONTAL);
    Changed();
}

// The key is the number on the function key, and its meaning depends on the selected handle's
// kind; a key with no meaning for that kind changes no field. Several of the tests below may look
// at the same handle, one after the other.
void EditorTool::HandleFunctionKey(int key) {
    EditorHandle* s = m_selectedGO;
    if (!s) return;
    // Mind the argument order: columns come before rows here, while cells elsewhere are given as
    // row, column. A target step off the grid is ignored.
    auto moveTarget = [&](const char* rowF, const char* colF, int dCol, int dRow) {
        const int r = s->I(rowF) + dRow, c = s->I(colF) + dCol;
        if (IsValidCell(r, c)) {
            s->SetI(rowF, r);
            s->SetI(colF, c);
        }
    };
    const bool targeted = s->Is("insulator_vary") || s->Is("conductor_translator") || s->Is("semi_translator");
    const bool bender = s->Is("conductor_bender");
    // A marker's turn: the release cell follows the new angle (the bead's own cell plus one step).
    auto turnMarker = [&](float& angle, const char* rowF, const char* colF) {
        // A full turn wraps to 0, so 270 goes to 0. For a bead on (3,3) whose marker points right,
        // one turn gives 90 and the release cell (2,3).
        angle = std::fmod(angle + 90.f, 360.f);
        // The angle came from an arc tangent and may be a hair off a quarter turn, so it is
        // rounded before the exact comparison. The remainder below also catches a value that
        // rounds up to 360. Angles that aren't quarter turns leave the release cell where it is.
        const int a = static_cast<int>(std::nearbyint(angle));
        const int r = s->I("row"), c = s->I("col");
        switch (a % 360) {
            case 0: s->SetI(rowF, r), s->SetI(colF, c + 1); break;
            case 90: s->SetI(rowF, r - 1), s->SetI(colF, c); break;
            case 180: s->SetI(rowF, r), s->SetI(colF, c - 1); break;
            case 270: s->SetI(rowF, r + 1), s->SetI(colF, c); break;
            default: break;
        }
    };
    switch (key) {
        case 1:
            if (s->Is("battery_")) {
                // A reference into the saved vector, so the new colour goes straight into the
                // level. It cycles 1, 2, 3 and back to 1, and the handle's name is changed to
                // match.
                int& color = m_batteryColors[static_cast<size_t>(s->place)];
                color = color % 3 + 1;
                static const char* kNames[] = {"", "battery_red", "battery_blue", "battery_prop"};
                s->name = kNames[color];
            }
            if (s->Is("node")) turnMarker(s->redAngle, "redRow", "redCol");
            // Turns around the first cell: an upright blocker lays its second cell to the right, a
            // flat one puts it below. If that cell is off the grid, the blocker keeps its
            // orientation.
            if (s->Is("blocker2")) {
                const int r = s->I("row"), c = s->I("col");
                if (s->I("row2") != r) {
                    if (IsValidCell(r, c + 1)) s->SetI("row2", r), s->SetI("col2", c + 1);
                } else if (IsValidCell(r + 1, c)) {
                    s->SetI("row2", r + 1), s->SetI("col2", c);
                }
            }
            // Runs through 1 to 15; 15 % 15 + 1 brings it back to 1.
            if (s->Is("collectable")) s->SetI("color", s->I("color") % 15 + 1);
            if (s->Is("lone_static") || s->Is("lone_vary")) s->SetI("color", s->I("color") == 1 ? 2 : 1);
            if (targeted) moveTarget("targetRow", "targetCol", 1, 0);
            if (bender) moveTarget("benderRow", "benderCol", 1, 0);
            // Both cage kinds answer to this name, but the colour field is called differently in
            // their records, so the keyword decides which one to flip.
            if (s->Is("cage")) {
                if (s->rec.keyword == K::BUTTON_CAGE) s->SetI("chargeColor", s->I("chargeColor") == 1 ? 2 : 1);
                else s->SetI("color", s->I("color") == 1 ? 2 : 1);
            }
            break;
        case 2:
            if (s->Is("battery_")) {
                int& volts = m_batteryVolts[static_cast<size_t>(s->place)];
                // Cycles -1, 0, 1 and so on up to 6, then back to -1.
                volts = volts >= 6 ? -1 : volts + 1;
            }
            if (s->Is("node")) turnMarker(s->blueAngle, "blueRow", "blueCol");
            if (s->Is("lone_static")) s->SetF("fieldStrength", StepTenth(s->F("fieldStrength"), 0.1f, 0.5f, 3.f));
            // Just the end strength is edited by these keys; the start strength stays as it was
            // created or loaded. The result is held between 0.5 and 3.
            if (s->Is("lone_vary"))
                s->SetF("fieldStrengthTarget", StepTenth(s->F("fieldStrengthTarget"), 0.1f, 0.5f, 3.f));
            if (targeted) moveTarget("targetRow", "targetCol", -1, 0);
            if (bender) moveTarget("benderRow", "benderCol", -1, 0);
            break;
        case 3:
            if (s->Is("lone_static")) s->SetF("fieldStrength", StepTenth(s->F("fieldStrength"), -0.1f, 0.5f, 3.f));
            if (s->Is("lone_vary"))
                s->SetF("fieldStrengthTarget", StepTenth(s->F("fieldStrengthTarget"), -0.1f, 0.5f, 3.f));
            if (targeted) moveTarget("targetRow", "targetCol", 0, 1);
            if (bender) moveTarget("benderRow", "benderCol", 0, 1);
            break;
        case 4:
            if (targeted) moveTarget("targetRow", "targetCol", 0, -1);
            if (bender) moveTarget("benderRow", "benderCol", 0, -1);
            break;
        case 5:
            // A bender has two cells to place. F1 to F4 move its bender cell, and F5 to F8 move
            // the target in the same order of right, left, down, up.
            if (bender) moveTarget("targetRow", "targetCol", 1, 0);
            break;
        case 6:
            if (bender) moveTarget("targetRow", "targetCol", -1, 0);
            break;
        case 7:
            if (bender) moveTarget("targetRow", "targetCol", 0, 1);
            break;
        case 8:
            if (bender) moveTarget("targetRow", "targetCol", 0, -1);
            break;
        case 11:
            if (s->Is("conductor_filler")) s->SetI("type", s->I("type") > 0 ? 0 : 1);
            // Steps through the types 0, 1 and 2, where the conductor filler above merely switches
            // between 0 and 1.
            if (s->Is("semi_body")) s->SetI("type", (s->I("type") + 1) % 3);
            break;
        case 12:
            if (s->Is("conductor_translator") || s->Is("conductor_bender") || s->Is("conductor_filler"))
                s->SetI("angle", (s->I("angle") + 90) % 360);
            if (s->Is("conductor_face") || s->Is("semi_body")) {
                float a = s->F("angle") + 90.f;
                // Quarter turns are exact in a float, so 270 + 90 compares equal to 360 and is
                // stored as 0.
                if (a == 360.f) a = 0;
                s->SetF("angle", a);
            }
            break;
        default: break;
    }
    // Moving the target may change which way the two cells line up, so the stored direction is
    // worked out afresh, as after a move.
    if (s->rec.keyword == K::SEMICONDUCTOR_TRANSLATOR)
        s->SetI("dir", s->I("col") == s->I("targetCol") ? rules::DIR_VERTICAL : rules::DIR_HORIZONTAL);
    Changed();
}

// Erasing the list entry also frees the handle, so h must not be used once this returns true.
// False means the list doesn't own it, which lets the caller try one list after another.
bool EditorTool::RemoveFrom(HandleList& list, EditorHandle* h) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == h; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void EditorTool::Handle_Delete_Key() {
    EditorHandle* s = m_selectedGO;
    if (!s) return;
    // Charges, bulb and batteries are the fixed parts of a level. Without the bulb or with fewer
    // than two charges, ToLevelData gives nothing and the level could not be written.
    if (s->Is("charge_") || s->Is("bulb") || s->Is("battery_")) return;
    // The borrowed pointers are dropped before the handle is freed, or the next key press or
    // redraw would follow a dead one.
    m_selectedGO = nullptr;
    if (m_newlyCreated_GO == s) m_newlyCreated_GO = nullptr;
    // Button and cage make up one saved element, so deleting either removes both. The names are
    // compared in full here, so that a cage without a button goes to the list search instead.
    if (s->name == "cage" || s->name == "button") {
        m_cageGO.reset();
        m_buttonGO.reset();
    } else {
        for (HandleList* l : {&m_listEmptyNode, &m_listNode, &m_listBlockers2, &m_listBlockers4, &m_listCollectable,
                              &m_listCageOnly, &m_listLoneStatic, &m_listLoneVary, &m_listInsStatic, &m_listInsVary,
                              &m_listCondSingle, &m_listCondFiller, &m_listCondTrans, &m_listCondBend, &m_listCondFace,
                              &m_listSemiSingle, &m_listSemiFiller, &m_listSemiTrans, &m_listSemiBody})
            if (RemoveFrom(*l, s)) break;
    }
    SetAnchors();
    Changed();
}

// Empties the content but leaves the loaded flag and the hints to the caller. It ends by marking
// the level as changed; a successful load clears that mark again as one of its last steps.
void EditorTool::DeleteAll() {
    // The selection goes first because it points into the lists being cleared.
    m_selectedGO = nullptr;
    m_newlyCreated_GO = nullptr;
    m_gridPresent = false;
    for (HandleList* l : {&m_listBatteries,   &m_listCharge,   &m_listNode,       &m_listBlockers2,  &m_listBlockers4,
                          &m_listCollectable, &m_listCageOnly, &m_listEmptyNode,  &m_listLoneStatic, &m_listLoneVary,
                          &m_listInsStatic,   &m_listInsVary,  &m_listCondSingle, &m_listCondFiller, &m_listCondTrans,
                          &m_listCondBend,    &m_listCondFace, &m_listSemiSingle, &m_listSemiFiller, &m_listSemiTrans,
                          &m_listSemiBody})
        l->clear();
    m_bulbGO.reset();
    m_cageGO.reset();
    m_buttonGO.reset();
    m_batteryColors.clear();
    m_batteryVolts.clear();
    Changed();
}

// ---- [files] ------------------------------------------------------------------------------------

bool EditorTool::IsValidLevelName(const std::string& name) {
    // The name becomes part of a path, so slashes and dots are refused along with empty and
    // overlong names.
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string EditorTool::PathOfLevel(const std::string& name) const { return m_strDirLevels + "/" + name + ".txt"; }

// Answers by the name alone; whether such a file exists is for the caller to ask.
bool EditorTool::IsShippedLevelName(const std::string& name) {
    // The campaign's files: "a_1", "b_1" and "<level>_<objective>" for levels 1..105.
    if (name == "a_1" || name == "b_1") return true;
    // There must be exactly one character after the first underscore. For "12_3", u is 2 and the
    // size is 4, which fits; "12_" and "12_34" fail, and so does "_1", having no level number.
    const size_t u = name.find('_');
    if (u == std::string::npos || u == 0 || u + 2 != name.size()) return false;
    for (size_t i = 0; i < u; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int level = std::atoi(name.substr(0, u).c_str());
    const char objective = name[u + 1];
    // So "105_3" is accepted while "106_1" and "5_4" are not.
    return level >= 1 && level <= 105 && objective >= '1' && objective <= '3';
}

void EditorTool::FillHints(rules::LevelData& level) const {
    // Steps recorded or solved in this session take precedence over the hints that came with the
    // file. They are flattened into pairs: battery 3 tapped twice and then battery 0 once becomes
    // 3, 2, 0, 1.
    if (!m_listHints.empty()) {
        level.hintsForm = rules::HintsForm::Recorded;
        for (const Hints& h : m_listHints) {
            level.hints.push_back(h.batteryIndex);
            level.hints.push_back(h.tapCount);
        }
    } else if (!m_strHIntsInFIle.empty()) {
        // Hints from the file go back in the form they were read in. A Kept line is passed on as
        // text, and the parsed values are added just for the Recorded form. With neither source
        // the level's hints stay untouched.
        level.hintsForm = m_hintsInFileRecorded ? rules::HintsForm::Recorded : rules::HintsForm::Kept;
        level.hintsLine = m_strHIntsInFIle;
        if (m_hintsInFileRecorded) level.hints = m_hintsInFileValues;
    }
}

// The single way from handles to level data, shared by saving, playing, solving and verifying, so
// all four see the same level. Gives nothing unless a level is loaded with its bulb and two
// charges.
std::optional<rules::LevelData> EditorTool::ToLevelData() const {
    if (!m_levelLoaded || !m_bulbGO || m_listCharge.size() != 2) return std::nullopt;
    rules::LevelData d;
    d.gridType = m_gridType;
    for (const auto& c : m_listCharge) d.charges.push_back({c->I("color"), c->I("row"), c->I("col"), 0});
    // Colours and volts are taken from the vectors, which is why battery edits write there and not
    // into the handles.
    d.batteryColors = m_batteryColors;
    d.batteryVolts = m_batteryVolts;
    d.bulb = rules::BulbRecord{m_bulbGO->I("row"), m_bulbGO->I("col"), 0};
    auto node = [](const EditorHandle& h) {
        return rules::NodeRecord{h.I("row"),     h.I("col"), h.I("redRow"), h.I("redCol"), h.I("blueRow"),
                                 h.I("blueCol"), 0};
    };
    for (const auto& n : m_listNode) d.nodes.push_back(node(*n));
    for (const auto& n : m_listEmptyNode) d.emptyNodes.push_back(node(*n));
    // Elements come out grouped by list, not in the order they were made or read, so loading and
    // saving a file may rearrange them.
    for (const HandleList* l : {&m_listBlockers2, &m_listBlockers4, &m_listCollectable})
        for (const auto& h : *l) d.elements.push_back(h->rec);
    // The button is left out on purpose: its cell is already in the cage's record, and adding its
    // empty record would make a second element.
    if (m_cageGO) d.elements.push_back(m_cageGO->rec);
    for (const HandleList* l :
         {&m_listCageOnly, &m_listLoneStatic, &m_listLoneVary, &m_listInsStatic, &m_listInsVary, &m_listCondSingle,
          &m_listCondFiller, &m_listCondTrans, &m_listCondBend, &m_listCondFace, &m_listSemiSingle, &m_listSemiFiller,
          &m_listSemiTrans, &m_listSemiBody})
        for (const auto& h : *l) d.elements.push_back(h->rec);
    FillHints(d);
    return d;
}

// Gives an empty string when there is no complete level.
std::string EditorTool::LevelText() const {
    auto d = ToLevelData();
    return d ? rules::WriteLevelFile(*d) : std::string();
}

// Logs first, since the text is then moved into the member. Just the latest message is kept.
void EditorTool::Message(std::string text) {
    eng::Log(eng::LogLevel::Info, "editor: " + text);
    m_lastMessage = std::move(text);
}

// May take two calls. When it stops to ask about overwriting, it returns false with m_askOverwrite
// set, and the caller repeats it with confirmed = true after a yes. Each call first withdraws an
// earlier question.
bool EditorTool::SaveGameToFile(bool confirmed) {
    m_askOverwrite = false;
    if (!m_levelLoaded) {
        Message("Nothing to save: make a new level or load one first.");
        return false;
    }
    if (!IsValidLevelName(m_strLevelFile)) {
        Message("Cannot save as '" + rules::ShownText(m_strLevelFile) + "': a name is 1 to 12 letters, digits or '_'.");
        return false;
    }
    const std::string path = PathOfLevel(m_strLevelFile);
    // No question is asked for the name the level was loaded from or last saved under, since
    // writing back to it is expected. The file check comes last, so a shipped name that isn't on
    // disk is saved straight away.
    if (!confirmed && m_strLevelFile != m_savedAs && IsShippedLevelName(m_strLevelFile) && eng::FileExists(path)) {
        m_askOverwrite = true;
        Message("'" + m_strLevelFile + "' is a shipped level: save over it?");
        return false;
    }
    if (!eng::CreateFolders(m_strDirLevels)) {
        Message("Cannot make the folder " + m_strDirLevels);
        return false;
    }
    std::string error;
    if (!eng::WriteFileAtomic(path, LevelText(), &error)) {
        Message("Could not save " + path + ": " + error);
        return false;
    }
    // Set after the write has succeeded. PlayLevel relies on this pair to tell whether the file on
    // disk is the level being edited.
    m_savedAs = m_strLevelFile;
    m_dirty = false;
    Message("Saved " + m_strLevelFile + ".txt");
    return true;
}

// The old level is dropped before the name is even checked, so a failed load leaves an empty
// editor and not the previous level. Each failing path also clears the loaded flag to match.
bool EditorTool::LoadGameFromFile() {
    DeleteAll();
    if (!IsValidLevelName(m_strLevelFileToLoad)) {
        m_levelLoaded = false;
        Message("Cannot load '" + rules::ShownText(m_strLevelFileToLoad) +
                "': a name is 1 to 12 letters, digits or '_'.");
        return false;
    }
    const std::string path = PathOfLevel(m_strLevelFileToLoad);
    auto text = eng::ReadFile(path);
    if (!text) {
        m_levelLoaded = false;
        eng::LogError("TAVRO EDITOR :  Could not load file ! (" + path + ")");
        Message("Could not load file " + m_strLevelFileToLoad + ".txt");
        return false;
    }
    return LoadFromText(*text, "Levels/" + m_strLevelFileToLoad);
}

// Replays the parsed records through the same Create methods the palette uses, in the order of the
// file. The file name serves the parser's messages and, at the end, gives the level its name.
bool EditorTool::LoadFromText(const std::string& text, const std::string& fileName) {
    DeleteAll();
    // Hints are cleared before parsing, so neither a failed load nor a file without hints can keep
    // those of the level before.
    m_strHIntsInFIle.clear();
    m_hintsInFileValues.clear();
    m_hintsInFileRecorded = false;
    m_listHints.clear();
    rules::LevelResult r = rules::ParseLevelText(text, fileName);
    if (!r.ok()) {
        m_levelLoaded = false;
        Message("Could not load: " + r.error->ToString());
        return false;
    }
    const rules::LevelData& d = r.level;
    for (const rules::LevelRecord& rec : d.records) {
        auto I = [&](const char* f) { return rec.Int(f); };
        auto F = [&](const char* f) { return rec.Float(f); };
        switch (rec.keyword) {
            case K::GRID_TYPE: CreateGrid(I("gridType")); break;
            case K::BULB: CreateBulb(I("row"), I("col")); break;
            case K::CHARGE: CreateCharge(I("color"), I("row"), I("col")); break;
            case K::NODE:
                // Appending keeps the beads in file order; the front insertion of the red variant
                // would reverse them.
                CreateNodeBlue(I("row"), I("col"), I("redRow"), I("redCol"), I("blueRow"), I("blueCol"));
                break;
            case K::EMPTY_NODE:
                CreateEmptyNode(I("row"), I("col"), I("redRow"), I("redCol"), I("blueRow"), I("blueCol"));
                break;
            case K::BLOCKER_2: CreateBlocker2(I("row"), I("col"), I("row2"), I("col2")); break;
            case K::BLOCKER_4: CreateBlocker4(I("row"), I("col")); break;
            case K::COLLECTABLE_COLORED: CreateCollectableColored(I("row"), I("col"), I("color"), I("points")); break;
            case K::BUTTON_CAGE:
                CreateButtonCage(I("buttonRow"), I("buttonCol"), I("cageRow"), I("cageCol"), I("chargeColor"));
                break;
            case K::CAGE_ONLY: CreateCageOnly(I("row"), I("col"), I("color")); break;
            case K::LONE_CHARGE_STATIC: CreateLoneStatic(I("row"), I("col"), I("color"), F("fieldStrength")); break;
            case K::LONE_CHARGE_VARY_FIELD:
                CreateLoneVary(I("row"), I("col"), I("color"), F("fieldStrengthStart"), F("fieldStrengthTarget"));
                break;
            case K::INSULATOR_STATIC: CreateInsulatorStatic(I("row"), I("col")); break;
            case K::INSULATOR_TWO_POINT:
                CreateInsulatorVary(I("row"), I("col"), I("targetRow"), I("targetCol"), F("speed"), F("waitTime"));
                break;
            case K::CONDUCTOR_SINGLE: CreateConductorSingle(I("row"), I("col")); break;
            case K::CONDUCTOR_BLOCKER: CreateConductorFiller(I("row"), I("col"), I("angle"), I("type")); break;
            case K::CONDUCTOR_TRANSLATOR:
                CreateConductorTranslator(I("row"), I("col"), I("targetRow"), I("targetCol"), I("angle"));
                break;
            case K::CONDUCTOR_BENDER:
                CreateConductorBender(I("row"), I("col"), I("benderRow"), I("benderCol"), I("targetRow"),
                                      I("targetCol"), I("angle"));
                break;
            case K::CONDUCTOR_FACE: CreateConductorFace(F("x"), F("y"), F("angle")); break;
            case K::SEMICONDUCTOR_SINGLE: CreateSemiconductorSingle(I("row"), I("col")); break;
            case K::SEMICONDUCTOR_BLOCKER: CreateSemiconductorFiller(I("row"), I("col")); break;
            case K::SEMICONDUCTOR_TRANSLATOR:
                CreateSemiconductorTranslator(I("row"), I("col"), I("targetRow"), I("targetCol"), I("dir"));
                break;
            case K::SEMICONDUCTOR_BODY: CreateSemiconductorBody(F("x"), F("y"), F("angle"), I("type")); break;
            // These are not handles to create one by one; the parsed level holds their values
            // together, and they are applied after the loop, when the grid type is known.
            case K::HINTS:
            case K::BATTERY_COLORS:
            case K::BATTERY_VOLTS: break;
        }
    }
    // A later BUTTON_CAGE replaced an earlier one above; the cage-only list keeps them all.
    CreateBatteries(d.batteryColors, d.batteryVolts);
    // A Kept line is stored as it stands. For Recorded hints the values are kept and a line is
    // built from them, for example "HINTS,3,2,0,1"; FillHints takes a filled line as the sign that
    // the file had hints.
    if (d.hintsForm == rules::HintsForm::Kept) {
        m_strHIntsInFIle = d.hintsLine;
    } else if (d.hintsForm == rules::HintsForm::Recorded) {
        m_hintsInFileRecorded = true;
        m_hintsInFileValues = d.hints;
        m_strHIntsInFIle = "HINTS";
        for (int v : d.hints) m_strHIntsInFIle += "," + std::to_string(v);
    }
    const std::string name = LevelNameOf(fileName);
    m_strLevelFile = name;
    m_savedAs = name;
    m_levelLoaded = true;
    // Each Create call above moved the pointer to the newest handle and raised the unsaved flag.
    // Both are reset here at the end, so a freshly loaded level counts as unchanged with nothing
    // picked.
    m_selectedGO = nullptr;
    m_newlyCreated_GO = nullptr;
    SetAnchors();
    m_dirty = false;
    Message("Loaded " + name);
    return true;
}

// ---- [board] ------------------------------------------------------------------------------------

bool EditorTool::PlayLevel() {
    if (!m_levelLoaded) {
        Message("Nothing to play: make a new level or load one first.");
        return false;
    }
    // The board reads the level from its file: an unsaved level goes to a scratch file first. The
    // scratch file lies outside the levels folder (the level tools read every file there), under
    // the level's own name, so the board plays it with that name's objective.
    std::string name = m_strLevelFile;
    std::string path = PathOfLevel(name);
    // A level renamed but not saved under its new name is not the file of that name either.
    if (m_dirty || name != m_savedAs || !IsValidLevelName(name) || !eng::FileExists(path)) {
        // A name that can't be used as a file name is replaced by the scratch name; a usable one
        // is kept for the reason given above.
        if (!IsValidLevelName(name)) name = SCRATCH_NAME;
        const std::string folder = ScratchFolder();
        path = folder + "/" + name + ".txt";
        std::string error;
        if (!eng::CreateFolders(folder) || !eng::WriteFileAtomic(path, LevelText(), &error)) {
            Message("Could not write the scratch level " + path + ": " + error);
            return false;
        }
    }
    // The name sets up the match and the path then says which file to read. Setting the path
    // second is what sends the board to the scratch copy when there is one.
    MatchSetup setup = MatchSetup::FromName(name);
    setup.level = path;
    setup.editorPresent = true;
    Game::SetNextMatch(setup);
    Game::m_strLevelToPlay = setup.level;
    // The failing paths have all returned by now, so an attempt that goes wrong leaves the editor
    // visible and active.
    DestroyView();
    object()->SetActive(false);  // hidden on the board, its handles kept
    eng::World::Get().LoadScene("game");
    return true;
}

// The process id keeps two running editors out of each other's folder. Writing and clean-up both
// ask here for the path, so they agree on it. Without a usable temporary directory it falls back
// to /tmp.
std::string EditorTool::ScratchFolder() {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    return (tmp / ("voltina-editor-scratch-" + std::to_string(::getpid()))).string();
}

void EditorTool::OnBoardLeaves() {
    std::error_code ec;
    std::filesystem::remove_all(ScratchFolder(), ec);  // the board has read it long ago
    // Stopping stores the run of taps still being counted; without it the last battery of an
    // unfinished recording would be lost.
    if (m_hintsRecording) HintsRecordingStop();
    m_simulation = false;
    OnReturnFromBoard();
}

void EditorTool::OnReturnFromBoard() {
    object()->SetActive(true);
    m_viewDirty = true;
}

// Starts from an empty list, so steps recorded or solved earlier are discarded at once. Index -1
// stands for no battery tapped yet.
void EditorTool::HIntsRecordingStart() {
    m_hintsLastBatteryTappedIndex = -1;
    m_hintsTotalTapCount = 0;
    m_hintsCurrentTapCount = 0;
    m_hintsRecording = true;
    m_listHints.clear();
}

// Groups repeated taps into runs. The taps 4, 4, 2 count battery 4 up to two; the tap on 2 then
// stores (4,2) and begins a new run of one, which stays open until another battery is tapped or
// the recording stops.
void EditorTool::HintUpdateTapCount(int batteryIndex) {
    ++m_hintsTotalTapCount;
    if (batteryIndex == m_hintsLastBatteryTappedIndex) {
        ++m_hintsCurrentTapCount;
        return;
    }
    if (m_hintsLastBatteryTappedIndex != -1) HintAddToList(m_hintsLastBatteryTappedIndex, m_hintsCurrentTapCount);
    m_hintsLastBatteryTappedIndex = batteryIndex;
    m_hintsCurrentTapCount = 1;
}

void EditorTool::HintAddToList(int batteryIndex, int tapCount) { m_listHints.push_back({batteryIndex, tapCount}); }

// Closes the open run, (2,1) in that example. The index is reset afterwards, so a second stop adds
// nothing. The level counts as changed just when there are steps to save.
void EditorTool::HintsRecordingStop() {
    if (m_hintsLastBatteryTappedIndex != -1 && m_hintsCurrentTapCount > 0)
        HintAddToList(m_hintsLastBatteryTappedIndex, m_hintsCurrentTapCount);
    m_hintsLastBatteryTappedIndex = -1;
    m_hintsCurrentTapCount = 0;
    m_hintsRecording = false;
    if (!m_listHints.empty()) m_dirty = true;
}

void EditorTool::OnBatteryTapAccepted(int batteryIndex) {
    if (m_hintsRecording) HintUpdateTapCount(batteryIndex);
}

// ---- [solver] -----------------------------------------------------------------------------------

bool EditorTool::StartSolve() {
    // There is one job slot for solving and verifying, so neither starts while the other is
    // running.
    if (JobRunning()) return false;
    auto d = ToLevelData();
    if (!d) {
        Message("Nothing to solve: make a new level or load one first.");
        return false;
    }
    // The board is built from the text as a file would give it, so the solver sees what the game reads.
    rules::LevelResult r = rules::ParseLevelText(rules::WriteLevelFile(*d), "Levels/" + m_strLevelFile);
    if (!r.ok()) {
        Message("Cannot solve: " + r.error->ToString());
        return false;
    }
    // A finished job that PollJob hasn't collected may still own a joinable thread, and destroying
    // such a std::thread ends the program. Its uncollected result is dropped with it.
    if (m_job && m_job->thread.joinable()) m_job->thread.join();
    m_job = std::make_unique<Job>();
    m_job->kind = Job::Kind::Solve;
    Job* job = m_job.get();
    const std::string name = m_strLevelFile;
    // The thread gets its own board and name, so editing can go on while it searches. The raw job
    // pointer is good because the places that free the job join the thread first.
    job->thread = std::thread([job, board = rules::BuildBoard(r.level), name] {
        rules::SolveOptions o;
        // The level's name decides which stars the solution must collect, so the same layout under
        // another name may get another answer.
        o.goal.kinds = rules::StarKindsForLevelName(name);
        long calls = 0;
        // Called by the solver as it works: each call counts as progress and gives it the chance
        // to stop. The counter is captured by reference, which holds because the search ends
        // before this function returns.
        o.keepGoing = [job, &calls] {
            job->progress = ++calls;
            return !job->cancel.load();
        };
        // Deeper and deeper bounds that leave out the positions that cannot win within them: the
        // long levels are proven shortest in a fraction of a plain search's time and positions.
        rules::SolveResult s = rules::SolveDeepening(board, o);
        job->taps = s.taps;
        job->ok = s.status == rules::SolveStatus::Solved;
        // Cancelling is tested first, since a search cut short says nothing about whether the
        // level can be solved.
        if (s.cancelled) job->result = "Solve cancelled after " + std::to_string(s.states) + " positions.";
        else if (job->ok)
            job->result =
                "Solved in " + std::to_string(s.taps.size()) + " taps (" + std::to_string(s.states) + " positions).";
        else if (s.status == rules::SolveStatus::NoSolution)
            job->result = "No solution with " + std::to_string(s.starsRequired) + " stars (" +
                          std::to_string(s.states) + " positions).";
        else job->result = "No solution within the solver's bounds (" + std::to_string(s.states) + " positions).";
        // Has to be the last write. PollJob reads the other fields once it sees this flag, so
        // setting it earlier would show it a half-filled result.
        job->done = true;
    });
    Message("Solving " + name + "...");
    return true;
}

// Plays the level's hints through the hook and reports whether they win. Unlike solving it changes
// nothing in the level. It shares the job slot and the polling with StartSolve.
bool EditorTool::StartVerify() {
    if (JobRunning()) return false;
    auto d = ToLevelData();
    if (!d) {
        Message("Nothing to verify: make a new level or load one first.");
        return false;
    }
    if (!s_verifier) {
        Message("No board to verify on.");
        return false;
    }
    std::vector<int> pairs = d->hints;
    // A Kept line has text but no values in the level data. Writing the level and parsing it again
    // lets the parser pull the numbers out; if that fails, the list stays empty and the check
    // below reports it.
    if (pairs.empty() && d->hintsForm == rules::HintsForm::Kept) {
        rules::LevelResult r = rules::ParseLevelText(rules::WriteLevelFile(*d), "Levels/" + m_strLevelFile);
        if (r.ok()) pairs = r.level.hints;
    }
    // The pairs are spread into single taps, so battery 3 with count 2 becomes two taps. The
    // number of taps then serves as the total for the progress display.
    std::vector<int> taps = rules::HintPairsToTaps(pairs);
    if (taps.empty()) {
        Message("Nothing to verify: the level has no HINTS (record them or Solve).");
        return false;
    }
    if (m_job && m_job->thread.joinable()) m_job->thread.join();
    m_job = std::make_unique<Job>();
    m_job->kind = Job::Kind::Verify;
    m_job->total = static_cast<long>(taps.size());
    Job* job = m_job.get();
    job->thread = std::thread([job, name = m_strLevelFile, text = rules::WriteLevelFile(*d), taps] {
        bool won = false;
        // Stays at -1 unless the hook reports a count, which sets a run without a count apart from
        // one with zero stars.
        int stars = -1;
        job->result = s_verifier(name, text, taps, job->cancel, job->progress, won, stars);
        job->ok = won;
        job->stars = stars;
        job->done = true;
    });
    Message("Verifying " + m_strLevelFile + " on the board...");
    return true;
}

// Blocks until the worker notices the flag, then collects the result as usual. A job that finishes
// before noticing still delivers its outcome, so a solution found at the last moment is stored.
void EditorTool::CancelJob() {
    if (!m_job) return;
    m_job->cancel = true;
    if (m_job->thread.joinable()) m_job->thread.join();
    PollJob();
}

// Waits without asking the job to stop, so it can take as long as the search does. With no job it
// returns at once.
void EditorTool::WaitForJob() {
    if (m_job && m_job->thread.joinable()) m_job->thread.join();
    PollJob();
}

bool EditorTool::PollJob() {
    // Returns true just once for each job, on the call that collects it. It changes the hints and
    // messages, so it belongs on the thread that owns the editor, not on the worker.
    if (!m_job || !m_job->done) return false;
    if (m_job->thread.joinable()) m_job->thread.join();
    if (m_job->kind == Job::Kind::Solve && m_job->ok) {
        // The solution becomes the recorded steps: the next save writes it as the level's HINTS.
        m_listHints.clear();
        std::vector<int> pairs = rules::TapsToHintPairs(m_job->taps);
        // The list holds pairs, and the bound i + 1 keeps an odd last value from being read past
        // the end.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) HintAddToList(pairs[i], pairs[i + 1]);
        m_dirty = true;
    }
    Message(m_job->result);
    // The outcome is copied out before the job is freed, so that it can still be asked for
    // afterwards.
    m_lastJobKind = m_job->kind;
    m_lastJobOk = m_job->ok;
    m_lastJobStars = m_job->stars;
    m_job.reset();
    return true;
}

// ---- [frame] ------------------------------------------------------------------------------------

void EditorTool::Update() {
    // The editor survives scene changes, so it must keep its hands off the camera and the input
    // while another scene is showing. Finished jobs also wait for the editor scene to be collected
    // here.
    if (eng::World::Get().sceneName() != "editor") return;
    PollJob();
    if (eng::Camera* cam = eng::Camera::main()) {
        // Portrait windows taller than the design get more height; a wide window never shows less
        // than the whole board.
        const float aspect =
            eng::Screen::height() > 0 ? static_cast<float>(eng::Screen::width()) / eng::Screen::height() : 0.f;
        // At a height of 1.6 times the width the extra term is zero and half the view height is
        // 12.8. At twice the width it adds 0.4 * 7.894737, about 3.16.
        float half = aspect > 0 ? 12.8f + (1.f / aspect - 1.6f) * 7.894737f : 12.8f;
        half = std::max(half, 12.8f);
        // The board with its batteries stays whole in the band between the overlay's panels.
        const float w = static_cast<float>(std::max(1, eng::Screen::width()));
        const float h = static_cast<float>(std::max(1, eng::Screen::height()));
        float left = m_overlayLeft, top = m_overlayTop;
        // Edges that aren't past their opposite side, as before the overlay has laid out its
        // panels, are replaced by the window's own.
        float right = m_overlayRight > left ? m_overlayRight : w, bottom = m_overlayBottom > top ? m_overlayBottom : h;
        // Panels that leave under 30 percent of the width or height would squeeze the board to a
        // speck, so they are ignored and the board uses the whole window.
        if (bottom - top < h * 0.3f || right - left < w * 0.3f) left = 0, top = 0, right = w, bottom = h;
        const float boardHalfHeight = m_gridType == 1 ? 8.2f : 11.2f, boardHalfWidth = 8.2f;
        // The tighter direction sets the pixels per unit. In a free 800 by 1280 window with grid
        // type 1, the width allows 800 / 16.4 = 48.8 and the height 78, so 48.8 is taken and half
        // the view height becomes about 13.1 instead of 12.8.
        const float ppu = std::min((bottom - top) / (2 * boardHalfHeight), (right - left) / (2 * boardHalfWidth));
        half = std::max(half, h / (2 * ppu));
        cam->orthographicSize = half;
        const float used = h / (2 * half);  // pixels per world unit
        // The board's centre at the free rectangle's centre.
        cam->object()->transform.position.x = (w * 0.5f - (left + right) * 0.5f) / used;
        // Screen y runs down and world y up. A panel at the top moves the free centre down the
        // screen, so the camera goes up and the board appears lower. For x, a left panel moves the
        // camera left and the board to the right.
        cam->object()->transform.position.y = ((top + bottom) * 0.5f - h * 0.5f) / used;
    }
    // Input comes after the camera is set, so a click is converted with the current view, and
    // before the redraw, so an edit shows in the same frame.
    CheckInput();
    if (m_viewDirty) RefreshView();
    AnimateSelection();
}

void EditorTool::CheckInput() {
    using eng::Key;
    using eng::Input::GetKeyDown;
    // Asked anew each frame, because a letter such as w or a would otherwise move the selection
    // while a name is being typed. Clicks are skipped as well.
    m_textFieldFocused = m_overlay && m_overlay->TypingText();
    if (m_textFieldFocused) return;  // the keys are typing a name
    if (m_levelLoaded && eng::Input::touchCount() > 0) {
        const eng::Touch& t = eng::Input::GetTouch(0);
        m_mouseOverOverlay = m_overlay && m_overlay->Covers(t.position);
        // A press on a panel belongs to the overlay and must not select what lies behind it. Just
        // the frame in which the press begins counts, so holding the button doesn't select again
        // and again.
        if (t.beganThisFrame && !m_mouseOverOverlay) {
            if (eng::Camera* cam = eng::Camera::main()) SelectAt(cam->ScreenToWorld(t.position).xy());
        }
    }
    if (!m_selectedGO) return;
    // Up is a row step of -1. The chain lets one direction through per frame, so two keys pressed
    // together don't make a diagonal step.
    if (GetKeyDown(Key::Letter, 'w') || GetKeyDown(Key::Up)) MoveSelectedObject(0, -1);
    else if (GetKeyDown(Key::Letter, 's') || GetKeyDown(Key::Down)) MoveSelectedObject(0, 1);
    else if (GetKeyDown(Key::Letter, 'a') || GetKeyDown(Key::Left)) MoveSelectedObject(-1, 0);
    else if (GetKeyDown(Key::Letter, 'd') || GetKeyDown(Key::Right)) MoveSelectedObject(1, 0);
    static const Key kF[] = {Key::F1, Key::F2, Key::F3, Key::F4,  Key::F5,
                             Key::F6, Key::F7, Key::F8, Key::F11, Key::F12};
    // Runs parallel to the key table above: entry 8 pairs F11 with 11. Both must be extended
    // together, as the loop uses one index for the two.
    static const int kNumber[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
    for (size_t i = 0; i < std::size(kF); ++i)
        if (GetKeyDown(kF[i])) HandleFunctionKey(kNumber[i]);
    // Comes last because it frees the selected handle; the steps above work on it while it still
    // exists.
    if (GetKeyDown(Key::Delete)) Handle_Delete_Key();
}

}  // namespace game
