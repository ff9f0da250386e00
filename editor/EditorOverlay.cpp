// The editor's panels over the board, on Dear ImGui: the file bar at the top (new levels, load,
// save, delete, play, record, simulate, solve, verify, the name fields and the messages) and the
// palette with the selected handle's controls at the bottom. Every control does what its key or
// the model's operation does; the panels only call the model.
#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "editor/EditorTool.h"
#include "editor/ImGuiOverlay.h"
#include "engine/core/World.h"
#include "rules/LevelFile.h"

namespace game {

namespace {

// The panels are placed and sized by code each frame, so moving, resizing and saved settings are
// off. The last two flags keep a panel from taking focus when it appears or from rising above
// other windows when clicked.
constexpr ImGuiWindowFlags kPanel = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing |
                                    ImGuiWindowFlags_NoBringToFrontOnFocus;

const ImVec4 kHeading{0.55f, 0.75f, 1.f, 1.f};
const ImVec4 kNote{0.70f, 0.72f, 0.78f, 1.f};
const ImVec4 kRecording{1.f, 0.35f, 0.35f, 1.f};

// Only what a level name may hold gets into a name field.
int NameFilter(ImGuiInputTextCallbackData* data) {
    const ImWchar c = data->EventChar;
    // Zero keeps the character and 1 drops it. The test below 128 must come first, because isalnum
    // is only defined for values that fit an unsigned char.
    return (c < 128 && (std::isalnum(static_cast<int>(c)) || c == '_')) ? 0 : 1;
}

}  // namespace

EditorTool::EditorTool() = default;
// A world cleared at once (a test's reset, the program's end) destroys its objects without
// OnDestroy: the editor lets go of everything here too.
EditorTool::~EditorTool() { OnDestroy(); }

// Lists function key numbers with their labels for a handle, in the order the buttons appear.
// BuildOverlay passes the number to HandleFunctionKey, so this table has to agree with what that
// method does for the same kind of handle. A kind that matches no branch gets an empty list and no
// function buttons.
std::vector<std::pair<int, std::string>> EditorTool::KeyActions(const EditorHandle& h) {
    std::vector<std::pair<int, std::string>> a;
    auto target = [&](const char* what) {
        a.push_back({1, std::string(what) + " right"});
        a.push_back({2, std::string(what) + " left"});
        a.push_back({3, std::string(what) + " down"});
        a.push_back({4, std::string(what) + " up"});
    };
    if (h.Is("battery_")) {
        a.push_back({1, "Colour"});
        a.push_back({2, "Volts"});
    } else if (h.Is("node")) {
        a.push_back({1, "Turn red release"});
        a.push_back({2, "Turn blue release"});
    } else if (h.Is("blocker2")) {
        a.push_back({1, "Turn"});
    } else if (h.Is("collectable") || h.Is("cage")) {
        a.push_back({1, "Colour"});
    } else if (h.Is("lone_static") || h.Is("lone_vary")) {
        a.push_back({1, "Colour"});
        a.push_back({2, "Field +"});
        a.push_back({3, "Field -"});
    } else if (h.Is("insulator_vary") || h.Is("semi_translator")) {
        target("Target");
    } else if (h.Is("conductor_translator")) {
        target("Target");
        a.push_back({12, "Rotate"});
    } else if (h.Is("conductor_bender")) {
        // This kind has two directions to set, so keys 1 to 4 steer the bend and the target moves
        // to 5 to 8. For the other kinds with a target, 1 to 4 steer the target itself.
        target("Bend");
        a.push_back({5, "Target right"});
        a.push_back({6, "Target left"});
        a.push_back({7, "Target down"});
        a.push_back({8, "Target up"});
        a.push_back({12, "Rotate"});
    } else if (h.Is("conductor_filler") || h.Is("semi_body")) {
        a.push_back({11, "Type"});
        a.push_back({12, "Rotate"});
    } else if (h.Is("conductor_face")) {
        a.push_back({12, "Rotate"});
    }
    return a;
}

// Charges, the bulb and batteries are fixed parts of a level; they can be changed but the panel
// offers no Delete for them.
bool EditorTool::Deletable(const EditorHandle& h) { return !(h.Is("charge_") || h.Is("bulb") || h.Is("battery_")); }

void EditorTool::CloseLevel() {
    DeleteAll();
    m_levelLoaded = false;  // a later Save cannot write a level with no bulb or charges
    Message("The level is closed: make a new one or load one.");
}

void EditorTool::OpenSaveField() {
    if (!m_levelLoaded) {
        Message("Nothing to save: make a new level or load one first.");
        return;
    }
    // Opening one field closes the other, so at most one of the two flags is set and the overlay
    // can treat "not save" as load.
    m_acceptingLevelNameForSave = true;
    m_acceptingLevelNameForLoad = false;
    if (m_strLevelFile == "?") m_strLevelFile.clear();  // no name yet: the field starts empty
    // A one-shot request: the overlay moves the keyboard to the field on the next frame that draws
    // it, then clears the flag.
    m_focusNameField = true;
}

void EditorTool::OpenLoadField() {
    m_acceptingLevelNameForLoad = true;
    m_acceptingLevelNameForSave = false;
    if (m_strLevelFileToLoad == "?") m_strLevelFileToLoad.clear();
    m_focusNameField = true;
}

// Puts "?" back into any field left empty, the mark for "no name" that the open methods turn into
// an empty field. A pending overwrite question is dropped as well. Text already typed is kept,
// since edits go straight into the name strings.
void EditorTool::CloseNameFields() {
    m_acceptingLevelNameForSave = m_acceptingLevelNameForLoad = false;
    if (m_strLevelFile.empty()) m_strLevelFile = "?";
    if (m_strLevelFileToLoad.empty()) m_strLevelFileToLoad = "?";
    m_askOverwrite = false;
}

// The field closes before saving, so an overwrite question appears below the normal buttons rather
// than beside the field.
void EditorTool::ConfirmSave() {
    m_acceptingLevelNameForSave = false;
    SaveGameToFile();
}

void EditorTool::ConfirmLoad() {
    m_acceptingLevelNameForLoad = false;
    // The board is emptied before the file is read, so old and new elements never mix.
    DeleteAll();
    LoadGameFromFile();
}

bool EditorTool::StartRecording() {
    if (!m_levelLoaded) {
        Message("Nothing to record: make a new level or load one first.");
        return false;
    }
    // Recording is switched on before play begins, so the level starts with it in force. If
    // PlayLevel refuses, the flag is taken back; otherwise the editor would show a recording that
    // is not running.
    HIntsRecordingStart();
    if (PlayLevel()) return true;
    m_hintsRecording = false;
    return false;
}

bool EditorTool::StartSimulation() {
    if (!m_levelLoaded) {
        Message("Nothing to simulate: make a new level or load one first.");
        return false;
    }
    // Either source of hints is enough: steps recorded in this session or the HINTS text that came
    // with the file.
    if (m_listHints.empty() && m_strHIntsInFIle.empty()) {
        Message("Nothing to simulate: the level has no HINTS (record them or Solve).");
        return false;
    }
    // Set before PlayLevel so that the started match can see it, and undone when the match does
    // not start.
    m_simulation = true;
    if (PlayLevel()) return true;
    m_simulation = false;
    return false;
}

// Draws both panels anew each frame and runs the matching operation as soon as a control reports a
// press. The file bar comes first, then the palette with the selected handle. Along the way it
// reports its controls and panels to the overlay and stores the edges of the area left for the
// board. Outside an active editor scene it returns before using m_overlay, which must be set by
// the time it goes further.
void EditorTool::BuildOverlay() {
    if (eng::World::Get().sceneName() != "editor" || !object() || !object()->activeInHierarchy()) return;
    ImGuiOverlay& ov = *m_overlay;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Draws a button, reports it to the overlay under its label, and returns true only for a press
    // while enabled. The label is also the ImGui id, so two buttons in one panel need different
    // labels.
    auto button = [&](const char* label, bool enabled = true) {
        if (!enabled) ImGui::BeginDisabled();
        const bool pressed = ImGui::Button(label);
        if (!enabled) ImGui::EndDisabled();
        ov.RecordItem(label, false, enabled);
        return pressed && enabled;
    };
    // The next button goes on the same line when it fits in the panel.
    auto flow = [](const char* nextLabel) {
        const ImGuiStyle& st = ImGui::GetStyle();
        const float w = ImGui::CalcTextSize(nextLabel).x + st.FramePadding.x * 2;
        const float x = ImGui::GetItemRectMax().x + st.ItemSpacing.x;
        // Must be called right after the previous item, whose right edge it measures. With a panel
        // 360 wide at x 0, padding 8 and spacing 8, an item ending at 270 and a button 68 wide
        // give 278 + 68 = 346, within 352, so they share a line. An item ending at 280 gives 356,
        // and the button wraps.
        if (x + w <= ImGui::GetWindowPos().x + ImGui::GetWindowWidth() - st.WindowPadding.x) ImGui::SameLine();
    };
    // The false turns off key repeat, so holding Enter or Escape counts once.
    auto keyPressed = [](ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); };
    // Both states are read once and hold for the whole frame. A press on Load Level therefore
    // shows its field on the next frame, and a job started by Solve is not shown until then
    // either.
    const bool naming = m_acceptingLevelNameForSave || m_acceptingLevelNameForLoad;
    const bool busy = JobRunning();
    // A wide window puts the panels beside the board, a tall one above and below it.
    const bool wide = screen.x >= screen.y * 1.2f;
    // The side panels take 27 percent of the width up to a limit: 1280 gives 345, while 1920 would
    // give 518 and is held to 360.
    const float side = std::min(360.f, std::floor(screen.x * 0.27f));

    // ---- the file bar
    ImGui::SetNextWindowPos({0, 0});
    // Equal minimum and maximum force the exact size in spite of auto-resize. In the tall layout
    // only the width is fixed and the height follows the content.
    if (wide) ImGui::SetNextWindowSizeConstraints({side, screen.y}, {side, screen.y});
    else ImGui::SetNextWindowSizeConstraints({screen.x, 0}, {screen.x, screen.y});
    ImGui::Begin("##file", nullptr, kPanel);
    if (!naming) {
        if (button("New 6x6", !busy)) CreateLevel_6x6();
        flow("New 9x6");
        if (button("New 9x6", !busy)) CreateLevel_9x6();
        flow("Load Level");
        if (button("Load Level", !busy)) OpenLoadField();
        flow("Save Level");
        if (button("Save Level", m_levelLoaded)) OpenSaveField();
        flow("Delete all");
        if (button("Delete all", m_levelLoaded && !busy)) CloseLevel();

        // No flow call comes before this button, so Play starts a new row.
        if (button("Play", m_levelLoaded && !busy)) PlayLevel();
        if (!m_hintsRecording) {
            flow("Record");
            if (button("Record", m_levelLoaded && !busy)) StartRecording();
        }
        flow("Simulate");
        if (button("Simulate", m_levelLoaded && !busy)) StartSimulation();
        flow("Solve");
        if (button("Solve", m_levelLoaded && !busy)) StartSolve();
        flow("Verify");
        if (button("Verify", m_levelLoaded && !busy)) StartVerify();
    } else {
        const bool save = m_acceptingLevelNameForSave;
        const char* label = save ? "Save name" : "Load name";
        // A reference, so typing edits the member itself and the title line below shows a save
        // name as it changes.
        std::string& name = save ? m_strLevelFile : m_strLevelFileToLoad;
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label);
        ImGui::SameLine();
        // The buffer starts zeroed and has one byte more than strncpy may fill, so the text stays
        // terminated even when the name is longer than the limit.
        char buf[MAX_NAME_LENGTH + 1] = {};
        std::strncpy(buf, name.c_str(), MAX_NAME_LENGTH);
        if (m_focusNameField) {
            // Focus applies to the next widget, so this has to stand before InputText. Asking on
            // every frame would keep pulling the keyboard back to the field.
            ImGui::SetKeyboardFocusHere();
            m_focusNameField = false;
        }
        ImGui::SetNextItemWidth(150);
        // Separate ids keep ImGui's editing state of the two fields apart.
        if (ImGui::InputText(save ? "##save_name" : "##load_name", buf, sizeof buf,
                             ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_AutoSelectAll, NameFilter))
            name = buf;
        ov.RecordItem(label, true);
        flow(save ? "Save" : "Load");
        if (button(save ? "Save" : "Load") || keyPressed(ImGuiKey_Enter)) save ? ConfirmSave() : ConfirmLoad();
        flow("Close");
        if (button("Close") || keyPressed(ImGuiKey_Escape)) CloseNameFields();
        ImGui::PushTextWrapPos(0);
        ImGui::TextColored(kNote, "A name holds only letters, digits and \"_\" (1 to %d of them).", MAX_NAME_LENGTH);
        ImGui::PopTextWrapPos();
    }
    // Drawn outside the naming branch, because ConfirmSave has already closed the field when the
    // question comes up.
    if (m_askOverwrite) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextColored(kRecording, "Save over the shipped level %s?", m_strLevelFile.c_str());
        flow("Replace");
        if (button("Replace")) {
            // The argument is the user's consent to replace the existing level.
            SaveGameToFile(true);
        }
        flow("Keep");
        if (button("Keep")) {
            m_askOverwrite = false;
            Message("Not saved: " + m_strLevelFile + " is left as it was.");
        }
    }
    ImGui::TextColored(kHeading, "Level : %s", m_strLevelFile.c_str());
    if (m_levelLoaded) {
        ImGui::SameLine();
        ImGui::TextColored(kNote, "  %s%s", m_gridType == 1 ? "6x6" : "9x6", m_dirty ? ", not saved" : "");
    }
    if (m_hintsRecording) {
        ImGui::SameLine();
        ImGui::TextColored(kRecording, "  Battery Taps  : %d", m_hintsTotalTapCount);
    }
    ImGui::PushTextWrapPos(0);
    // Steps recorded in memory take precedence over the file's hints. Battery 1 tapped 3 times and
    // then battery 2 once reads "1x3 2x1".
    if (!m_listHints.empty()) {
        std::string steps;
        for (const Hints& h : m_listHints)
            steps += (steps.empty() ? "" : " ") + std::to_string(h.batteryIndex) + "x" + std::to_string(h.tapCount);
        ImGui::TextColored(kNote, "Recorded steps (battery x taps): %s", steps.c_str());
    } else if (!m_strHIntsInFIle.empty()) {
        ImGui::TextColored(kNote, "Hints in the file: %s", rules::ShownText(m_strHIntsInFIle, 200).c_str());
    }
    ImGui::PopTextWrapPos();
    if (busy) {
        // m_job is read only under busy, since there may be no job at other times.
        const bool solving = m_job->kind == Job::Kind::Solve;
        ImGui::AlignTextToFramePadding();
        if (solving) ImGui::Text("Solving... %ld positions searched", m_job->progress.load());
        else ImGui::Text("Verifying on the board... tap %ld of %ld", m_job->progress.load(), m_job->total);
        ImGui::SameLine();
        if (button("Cancel")) CancelJob();
    } else if (!m_lastMessage.empty() && !m_askOverwrite) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(m_lastMessage.c_str());
        ImGui::PopTextWrapPos();
        // A negative star count means there is no result to show. With 2 stars the first two marks
        // are gold and the third is grey.
        if (m_lastJobKind == Job::Kind::Verify && m_lastJobStars >= 0) {
            ImGui::SameLine();
            for (int i = 0; i < 3; ++i) {
                ImGui::TextColored(i < m_lastJobStars ? ImVec4{1, 0.82f, 0.2f, 1} : ImVec4{0.35f, 0.35f, 0.4f, 1}, "*");
                ImGui::SameLine(0, 2);
            }
            // Ends the row that the last SameLine left open, so later items do not land beside the
            // stars.
            ImGui::NewLine();
        }
    }
    ov.RecordPanel();
    // These calls refer to the current window, so the edges must be read before End. Together with
    // the bottom and right edges stored below they bound the board's area: a 1280 wide window with
    // 345 wide panels leaves x from 345 to 935.
    m_overlayTop = wide ? 0 : ImGui::GetWindowPos().y + ImGui::GetWindowSize().y;
    m_overlayLeft = wide ? ImGui::GetWindowPos().x + ImGui::GetWindowSize().x : 0;
    ImGui::End();

    // ---- the palette and the selected handle
    if (wide) {
        // The last argument is the pivot: {1, 0} pins the panel's right edge to the screen's right
        // side. In the tall layout {0, 1} pins the bottom edge, so the panel grows upward as its
        // content grows.
        ImGui::SetNextWindowPos({screen.x, 0}, 0, {1, 0});
        ImGui::SetNextWindowSizeConstraints({side, screen.y}, {side, screen.y});
    } else {
        ImGui::SetNextWindowPos({0, screen.y}, 0, {0, 1});
        ImGui::SetNextWindowSizeConstraints({screen.x, 0}, {screen.x, screen.y});
    }
    ImGui::Begin("##tools", nullptr, kPanel);
    ImGui::TextColored(kHeading, "Palette");
    if (ImGui::BeginTable("palette", wide ? 2 : 4, ImGuiTableFlags_SizingStretchSame)) {
        for (const auto& [id, text] : PaletteButtons()) {
            ImGui::TableNextColumn();
            if (!m_levelLoaded) ImGui::BeginDisabled();
            // A width of -FLT_MIN stretches the button to the right edge of its table cell.
            if (ImGui::Button(text.c_str(), {-FLT_MIN, 0}) && m_levelLoaded) CheckTapButtons(id);
            if (!m_levelLoaded) ImGui::EndDisabled();
            ov.RecordItem(text, false, m_levelLoaded);
        }
        ImGui::EndTable();
    }
    ImGui::Separator();
    if (EditorHandle* h = m_selectedGO) {
        std::string fields;
        // The field list comes from the rules for the record's keyword, so the text shows the same
        // fields a level file holds. Whole numbers print with %d and the others with %g, which
        // drops trailing zeros: 1.50 shows as "1.5".
        for (const rules::FieldSpec& f : rules::RecordFields(h->rec.keyword)) {
            char v[32];
            if (f.kind == rules::FieldKind::Int) std::snprintf(v, sizeof v, "%d", h->I(f.name));
            else std::snprintf(v, sizeof v, "%g", h->F(f.name));
            fields += (fields.empty() ? "" : "  ") + std::string(f.name) + " " + v;
        }
        // A battery's colour and volts live in the editor's arrays, indexed by its place, so they
        // replace the record's fields here. A negative place marks a handle that is not in those
        // arrays.
        if (h->place >= 0)
            fields = "place " + std::to_string(h->place) + "  colour " +
                     std::to_string(m_batteryColors[static_cast<size_t>(h->place)]) + "  volts " +
                     std::to_string(m_batteryVolts[static_cast<size_t>(h->place)]);
        ImGui::TextColored(kHeading, "Selected: %s", h->name.c_str());
        ImGui::PushTextWrapPos(0);
        ImGui::TextColored(kNote, "%s", fields.c_str());
        ImGui::PopTextWrapPos();
        bool first = true;
        auto control = [&](const std::string& label) {
            // The first control skips the flow test, which would otherwise try to put it beside
            // the text above.
            if (!first) flow(label.c_str());
            first = false;
            return button(label.c_str());
        };
        // Batteries keep their places, so they get no move buttons. For the others the second
        // argument counts downward: Up passes -1 and Down passes 1.
        if (!h->Is("battery_")) {
            if (control("Up")) MoveSelectedObject(0, -1);
            if (control("Down")) MoveSelectedObject(0, 1);
            if (control("Left")) MoveSelectedObject(-1, 0);
            if (control("Right")) MoveSelectedObject(1, 0);
        }
        if (Deletable(*h) && control("Delete")) Handle_Delete_Key();
        if (control("Deselect")) DeselectSelectedGO();
        // A separate flag from the one above, so the function keys begin on a row of their own.
        // Key 12 with "Rotate" becomes the label "F12 Rotate".
        bool firstKey = true;
        for (const auto& [key, what] : KeyActions(*h)) {
            const std::string label = "F" + std::to_string(key) + " " + what;
            if (!firstKey) flow(label.c_str());
            firstKey = false;
            if (button(label.c_str())) HandleFunctionKey(key);
        }
    } else if (m_levelLoaded) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextColored(kNote,
                           "Click an element on the grid to select it. W A S D or the arrows move it, "
                           "F1 to F12 change it, Delete removes it.");
        ImGui::PopTextWrapPos();
    } else {
        ImGui::TextColored(kNote, "No level open: New 6x6, New 9x6 or Load Level.");
    }
    ov.RecordPanel();
    // Beside the board the panels leave its full height free; below it, the board's area ends
    // where this panel begins.
    m_overlayBottom = wide ? screen.y : ImGui::GetWindowPos().y;
    m_overlayRight = wide ? ImGui::GetWindowPos().x : screen.x;
    ImGui::End();
}

}  // namespace game
