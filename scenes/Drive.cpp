/*
 * Turns command-line words into steps, plays them on the running scenes by feeding input frame by
 * frame, and describes the result as JSON. ParseDriveSteps checks the words and fills DriveStep
 * records; Driver::Run then queues a tap or arms a small state machine and steps the runner, whose
 * input hook sends the presses, moves and releases. Named taps look up visible buttons or, in the
 * editor scene, overlay controls, and DriveStateJson lists those same names and rectangles, so its
 * output can supply the next step. Errors travel back as text, with an empty string for success.
 */
#include "scenes/Drive.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "board/Game.h"
#include "editor/EditorTool.h"
#include "editor/ImGuiOverlay.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "guidance/TutorialManager.h"
#include "progress/GameProgress.h"
#include "rules/LevelFile.h"
#include "scenes/GameHooks.h"
#include "scenes/TapDriver.h"
#include "screens/DailyReward.h"
#include "screens/MementoManager.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"
#include "screens/SpinsManager.h"
#include "screens/StoreScreen.h"

namespace game {

namespace {

// Accepts exactly two numbers around one comma and leaves out untouched on failure, so the caller
// can treat the word as a name instead. "540,960" gives {540, 960}; "1,2,3" fails because the
// second number stops at the next comma.
bool ParsePoint(const std::string& s, eng::Vec2& out) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    char* end = nullptr;
    const std::string a = s.substr(0, comma), b = s.substr(comma + 1);
    const double x = std::strtod(a.c_str(), &end);
    // An empty string also leaves end on a terminator, so it needs its own test beside *end.
    if (a.empty() || *end) return false;
    const double y = std::strtod(b.c_str(), &end);
    if (b.empty() || *end) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Matches without regard to case. The letter is cleared first and set again just for a single
// letter or digit, which share Key::Letter and are told apart by that character.
bool ParseKey(const std::string& name, eng::Key& key, char& letter) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    letter = 0;
    static const std::pair<const char*, eng::Key> kNames[] = {
        {"escape", eng::Key::Escape}, {"back", eng::Key::Escape},   {"return", eng::Key::Enter},
        {"enter", eng::Key::Enter},   {"delete", eng::Key::Delete}, {"backspace", eng::Key::Backspace},
        {"tab", eng::Key::Tab},       {"up", eng::Key::Up},         {"down", eng::Key::Down},
        {"left", eng::Key::Left},     {"right", eng::Key::Right}};
    for (const auto& [text, k] : kNames)
        if (n == text) {
            key = k;
            return true;
        }
    // A lone "f" is too short for this branch and falls through to the letters.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
        const int f = std::atoi(n.c_str() + 1);
        // Rebuilding the name rejects what atoi lets pass: "f05" reads as 5 but is not "f5", and
        // "f1x" reads as 1 but is not "f1".
        if (f < 1 || f > 12 || n != "f" + std::to_string(f)) return false;
        key = eng::Input::FunctionKey(f);
        return true;
    }
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) {
        key = eng::Key::Letter;
        letter = n[0];
        return true;
    }
    return false;
}

// The tool outlives its scene, so its existence alone does not mean the editor is showing; the
// scene name decides whether input belongs to the overlay.
ImGuiOverlay* EditorOverlay() {
    EditorTool* tool = EditorTool::_instance;
    if (!tool || eng::World::Get().sceneName() != "editor") return nullptr;
    return tool->overlay();
}

// The editor's overlay in any scene (a press that started a level on the board still ends there).
ImGuiOverlay* AnyEditorOverlay() { return EditorTool::_instance ? EditorTool::_instance->overlay() : nullptr; }

// Writes out only on success, which lets a drag keep its default length when the next word is not
// a number.
bool ParseSeconds(const std::string& s, float& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Written as !(v >= 0) so that NaN is refused along with negatives; infinity fails the upper
    // limit.
    if (s.empty() || *end || !(v >= 0) || v > 3600) return false;
    out = static_cast<float>(v);
    return true;
}

// Walks up to the root and puts each parent in front, giving a path such as "canvas/main/play".
std::string PathOf(const eng::Object* o) {
    std::string path = o->name();
    for (const eng::Object* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Matches whole path segments from the end. For "canvas/main/play" both "play" and "main/play"
// fit, while "display" does not match "play" because the character before the match must be a
// slash.
bool EndsWithPath(const std::string& path, const std::string& name) {
    if (path == name) return true;
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

// A button counts as visible when it is enabled, active through its parents and under a canvas.
// Its interactable flag is not tested, so a greyed button is still listed and can still be tapped
// by name.
std::vector<eng::UiButton*> VisibleButtons() {
    std::vector<eng::UiButton*> all, out;
    for (auto& r : eng::World::Get().roots()) r->GetComponentsInChildren(all);
    for (eng::UiButton* b : all)
        if (b->ActiveAndEnabled() && b->object()->activeInHierarchy() && eng::Ui::CanvasOf(b->object()))
            out.push_back(b);
    return out;
}

// Makes text fit between JSON quotes. Control characters other than newline become spaces, so the
// result is valid but cannot always be turned back into the input.
std::string Escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '"': o += "\\\""; break;
            case '\\': o += "\\\\"; break;
            case '\n': o += "\\n"; break;
            default:
                // The unsigned cast keeps UTF-8 bytes, which are negative where char is signed,
                // from being taken for control characters.
                if (static_cast<unsigned char>(c) < 0x20) o += ' ';
                else o += c;
        }
    }
    return o;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string Num(float v) {
    std::ostringstream os;
    os << static_cast<long>(std::lround(v));
    return os.str();
}

std::string FieldsJson(const EditorTool& ed, const EditorHandle& h) {
    std::ostringstream js;
    js << "{";
    // A handle with a place is a battery: its values live in the tool's two arrays at that index,
    // not in a level record, so place must be within both.
    if (h.place >= 0) {
        js << "\"place\":" << h.place << ",\"color\":" << ed.m_batteryColors[static_cast<size_t>(h.place)]
           << ",\"volts\":" << ed.m_batteryVolts[static_cast<size_t>(h.place)] << "}";
        return js.str();
    }
    bool first = true;
    // The field list for the record's keyword decides names, order and whether a value is read as
    // an integer or a float.
    for (const rules::FieldSpec& f : rules::RecordFields(h.rec.keyword)) {
        js << (first ? "" : ",") << "\"" << f.name << "\":";
        if (f.kind == rules::FieldKind::Int) js << h.I(f.name);
        else js << h.F(f.name);
        first = false;
    }
    js << "}";
    return js.str();
}

// What the editor holds: its two name fields, the open level, the selection, the recorded steps,
// the last message, the running job, where the handles stand on screen and the overlay's controls.
std::string EditorJson(const EditorTool& ed) {
    std::ostringstream js;
    // Streams print a bool as 1 or 0 by default, and JSON wants the words.
    auto b = [](bool v) { return v ? "true" : "false"; };
    js << "{\"save_name\":\"" << Escape(ed.m_strLevelFile) << "\",\"load_name\":\"" << Escape(ed.m_strLevelFileToLoad)
       << "\",\"save_field_open\":" << b(ed.m_acceptingLevelNameForSave)
       << ",\"load_field_open\":" << b(ed.m_acceptingLevelNameForLoad) << ",\"level_loaded\":" << b(ed.m_levelLoaded)
       << ",\"grid_type\":" << ed.m_gridType << ",\"unsaved\":" << b(ed.m_levelLoaded && ed.m_dirty);
    eng::Camera* cam = eng::Camera::main();
    auto point = [&](const EditorHandle& h) {
        // Without a camera there is no screen position; null keeps the object well formed and the
        // handle still listed.
        if (!cam) return std::string("null");
        const eng::Vec2 p = cam->WorldToScreen(ed.PositionOf(h));
        return "[" + Num(p.x) + "," + Num(p.y) + "]";
    };
    if (const EditorHandle* h = ed.m_selectedGO)
        js << ",\"selected\":{\"name\":\"" << Escape(h->name) << "\",\"fields\":" << FieldsJson(ed, *h)
           << ",\"screen\":" << point(*h) << "}";
    else js << ",\"selected\":null";
    js << ",\"recording\":" << b(ed.m_hintsRecording) << ",\"taps\":" << ed.m_hintsTotalTapCount
       << ",\"simulation\":" << b(ed.m_simulation) << ",\"steps\":[";
    // Each recorded step is a pair: [2,3] means battery index 2 tapped three times.
    for (size_t i = 0; i < ed.m_listHints.size(); ++i)
        js << (i ? "," : "") << "[" << ed.m_listHints[i].batteryIndex << "," << ed.m_listHints[i].tapCount << "]";
    js << "],\"hints_in_file\":\"" << Escape(ed.m_strHIntsInFIle) << "\",\"message\":\"" << Escape(ed.m_lastMessage)
       << "\"";
    // JobRunning is asked before m_job is dereferenced. The progress is loaded atomically because
    // the job's own thread writes it.
    if (ed.JobRunning())
        js << ",\"job\":{\"kind\":\"" << (ed.m_job->kind == EditorTool::Job::Kind::Solve ? "solve" : "verify")
           << "\",\"progress\":" << ed.m_job->progress.load() << "}";
    else js << ",\"job\":null";
    // The key is absent, not null, unless the last job was a verification.
    if (ed.m_lastJobKind == EditorTool::Job::Kind::Verify)
        js << ",\"verified\":{\"won\":" << b(ed.m_lastJobOk) << ",\"stars\":" << ed.m_lastJobStars << "}";
    js << ",\"handles\":[";
    bool first = true;
    for (const EditorHandle* h : ed.AllHandles()) {
        js << (first ? "" : ",") << "{\"name\":\"" << Escape(h->name) << "\",\"screen\":" << point(*h) << "}";
        first = false;
    }
    js << "],\"controls\":[";
    first = true;
    // These labels are what a named tap looks up in the editor scene, and the rectangles are in
    // the window space that 'click' takes.
    if (const ImGuiOverlay* ov = ed.overlay())
        for (const ImGuiOverlay::Control& c : ov->controls()) {
            js << (first ? "" : ",") << "{\"label\":\"" << Escape(c.label) << "\",\"rect\":[" << Num(c.x) << ","
               << Num(c.y) << "," << Num(c.w) << "," << Num(c.h) << "],\"field\":" << b(c.field)
               << ",\"enabled\":" << b(c.enabled) << "}";
            first = false;
        }
    js << "]}";
    return js.str();
}

}  // namespace

// Each pass reads one step word and takes its arguments by moving i forward. On an error the
// function returns at once, leaving in out the steps understood before it.
std::string ParseDriveSteps(const std::vector<std::string>& words, std::vector<DriveStep>& out) {
    out.clear();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        auto arg = [&](const char* what) -> const std::string* {
            if (i + 1 >= words.size()) return nullptr;
            (void)what;
            // Moving i here keeps the loop from reading the argument as the next step word; when
            // no word is left, i stays put and the caller gets null.
            return &words[++i];
        };
        DriveStep s;
        if (w == "tap") {
            const std::string* a = arg("tap");
            if (!a) return "step 'tap' wants a button name or X,Y";
            // Anything that is not a full X,Y pair is taken as a name, so a misspelt point such as
            // "540;960" is reported later, when no button matches.
            if (ParsePoint(*a, s.from)) s.kind = DriveStep::Kind::TapPoint;
            else {
                s.kind = DriveStep::Kind::TapName;
                s.name = *a;
            }
        } else if (w == "key") {
            const std::string* a = arg("key");
            if (!a || !ParseKey(*a, s.key, s.letter))
                return "step 'key' wants escape, return, delete, backspace, tab, up, down, left, right, f1 to "
                       "f12, a letter or a digit";
            s.kind = DriveStep::Kind::Key;
        } else if (w == "text") {
            const std::string* a = arg("text");
            if (!a) return "step 'text' wants the text to type";
            s.kind = DriveStep::Kind::Text;
            s.name = *a;
        } else if (w == "click") {
            const std::string* a = arg("click");
            if (!a || !ParsePoint(*a, s.from)) return "step 'click' wants X,Y in screen pixels";
            s.kind = DriveStep::Kind::Click;
        } else if (w == "wait") {
            const std::string* a = arg("wait");
            // Tested before the number, since "job" would fail as seconds.
            if (a && *a == "job") s.kind = DriveStep::Kind::WaitJob;
            else if (!a || !ParseSeconds(*a, s.seconds))
                return "step 'wait' wants seconds between 0 and 3600, or 'job'";
        } else if (w == "drag") {
            const std::string* a = arg("drag");
            const std::string* b = a ? arg("drag") : nullptr;
            if (!a || !b || !ParsePoint(*a, s.from) || !ParsePoint(*b, s.to)) return "step 'drag' wants X,Y X,Y";
            s.kind = DriveStep::Kind::Drag;
            s.seconds = 0.3f;
            // The length is optional. In "drag 1,1 5,5 0.5 wait 1" the 0.5 is consumed; without
            // it, "wait" fails to parse, i does not move and 0.3 stands.
            if (i + 1 < words.size() && ParseSeconds(words[i + 1], s.seconds)) ++i;
        } else if (w == "battery") {
            const std::string* a = arg("battery");
            char* end = nullptr;
            // A missing argument becomes -1 and shares the range error. The *end test refuses
            // trailing characters, as in "3x".
            const long v = a ? std::strtol(a->c_str(), &end, 10) : -1;
            if (!a || a->empty() || *end || v < 0 || v > 99) return "step 'battery' wants a battery number from 0";
            s.kind = DriveStep::Kind::Battery;
            s.battery = static_cast<int>(v);
        } else {
            return "unknown step '" + w +
                   "' (steps: tap NAME, tap X,Y, battery N, key NAME, wait SECONDS, drag X,Y X,Y, text STRING, "
                   "click X,Y)";
        }
        out.push_back(s);
    }
    return "";
}

// A small reader for one flat object of whole numbers and texts. Each pair is stored as soon as it
// is read, so an error further on leaves the earlier pairs in place. Reading stops at the closing
// brace; what follows it is not looked at.
std::string ApplyProgressJson(const std::string& text) {
    GameProgress* gp = GameProgress::Find();
    if (!gp || !gp->Store()) return "no progress store";
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    // Reads a quoted string and leaves i after the closing quote. A backslash makes the next
    // character literal, so an escaped quote does not end the text. False means no opening quote
    // or no closing one.
    auto str = [&](std::string& out) {
        if (i >= text.size() || text[i] != '"') return false;
        ++i;
        out.clear();
        while (i < text.size() && text[i] != '"') {
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            out += text[i++];
        }
        if (i >= text.size()) return false;
        ++i;
        return true;
    };
    skip();
    if (i >= text.size() || text[i] != '{') return "the progress file is not a JSON object";
    ++i;
    skip();
    // The empty object is handled here because the loop below insists on a key.
    if (i < text.size() && text[i] == '}') return "";
    while (i < text.size()) {
        skip();
        std::string key;
        if (!str(key)) return "the progress file wants \"key\": value pairs";
        skip();
        if (i >= text.size() || text[i] != ':') return "missing ':' after \"" + key + "\"";
        ++i;
        skip();
        if (i < text.size() && text[i] == '"') {
            std::string value;
            if (!str(value)) return "unfinished text for \"" + key + "\"";
            gp->Store()->SetString(key, value);
        } else {
            // Collects digits and minus signs, then lets strtol judge them: "5-3" leaves a rest
            // and is refused, and "true" collects nothing and is refused as empty.
            const size_t start = i;
            while (i < text.size() && (text[i] == '-' || std::isdigit(static_cast<unsigned char>(text[i])))) ++i;
            const std::string num = text.substr(start, i - start);
            char* end = nullptr;
            const long v = std::strtol(num.c_str(), &end, 10);
            // The limits are symmetric, so -2147483648 is refused even though a 32-bit int could
            // hold it.
            if (num.empty() || *end || v < -2147483647L || v > 2147483647L)
                return "\"" + key + "\" wants a whole number or a text";
            gp->Store()->SetInt(key, static_cast<int>(v));
        }
        skip();
        if (i < text.size() && text[i] == ',') {
            // Going round again demands another key, so a comma right before the closing brace is
            // an error.
            ++i;
            continue;
        }
        if (i < text.size() && text[i] == '}') return "";
        return "expected ',' or '}' after \"" + key + "\"";
    }
    // Reached when the text stops after the opening brace or after a comma.
    return "the progress file ends early";
}

// Scales by the factor of a temporary canvas and flips y, because screen points count down from
// the top. With a scale of 0.5 and a screen 960 high, {540, 1800} becomes {270, 60}.
eng::Vec2 CanvasToScreen(eng::Vec2 canvas) {
    eng::UiCanvas probe;
    const float s = probe.ScaleFactor();
    return {canvas.x * s, static_cast<float>(eng::Screen::height()) - canvas.y * s};
}

// The hook moves each input sequence on by at most one stage per call, so a press and its release
// land in different frames as real input does. It captures this and takes over the runner's single
// onInput slot; the runner must outlive the driver.
Driver::Driver(eng::Runner& runner) : m_runner(runner) {
    m_runner.onInput = [this] {
        // A key goes to a focused name field of the editor's overlay, or else to the game.
        ImGuiOverlay* overlay = EditorOverlay();
        if (m_keyPhase == 1) {
            // The overlay is asked first, and a true result from Key keeps the key from the game.
            if (!(overlay && overlay->Key(m_key, true))) eng::Input::KeyDown(m_key, m_letter);
            m_keyPhase = 2;
        } else if (m_keyPhase == 2) {
            if (!(overlay && overlay->Key(m_key, false))) eng::Input::KeyUp(m_key, m_letter);
            m_keyPhase = 0;
        }
        if (overlay && m_overlayPhase == 1) {
            overlay->MouseMove(m_overlayPoint);
            overlay->MouseButton(true);
            m_overlayPhase = 2;
        } else if (m_overlayPhase == 2) {
            // The press may have changed the scene, making overlay null here. The release goes to
            // the tool's overlay regardless of scene, so its button does not stay held.
            if (ImGuiOverlay* any = AnyEditorOverlay()) any->MouseButton(false);
            m_overlayPhase = 3;
        } else if (m_overlayPhase == 3) {
            // The pointer leaves: nothing stays lit.
            if (ImGuiOverlay* any = AnyEditorOverlay()) any->MouseMove({-10000, -10000});
            m_overlayPhase = 0;
        }
        if (m_dragFrame < static_cast<int>(m_dragPath.size())) {
            const eng::Vec2 p = m_dragPath[static_cast<size_t>(m_dragFrame)];
            // The first point presses, the last lifts and those between move, so a path needs at
            // least two points to be complete.
            if (m_dragFrame == 0) eng::Input::TouchDown(0, p);
            else if (m_dragFrame + 1 == static_cast<int>(m_dragPath.size())) eng::Input::TouchUp(0, p);
            else eng::Input::TouchMove(0, p);
            ++m_dragFrame;
        }
    };
}

// The hook holds a pointer to this driver, so it must be gone before the driver is.
Driver::~Driver() { m_runner.onInput = nullptr; }

void Driver::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) m_runner.Step();
}

std::string Driver::Run(const DriveStep& step) {
    switch (step.kind) {
        // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 59.99 gives 60
        // frames, not 59. Waiting 0 seconds runs none.
        case DriveStep::Kind::Wait: StepFrames(static_cast<int>(step.seconds / m_runner.fixedDt() + 0.5f)); return "";
        case DriveStep::Kind::Key:
            m_key = step.key;
            m_letter = step.letter;
            m_keyPhase = 1;
            // One frame for the press, one for the release and one for the game to react.
            StepFrames(3);
            return "";
        case DriveStep::Kind::WaitJob:
            // The job runs on its own thread; its result shows in the frame after it ends.
            if (EditorTool* tool = EditorTool::_instance) tool->WaitForJob();
            StepFrames(2);
            return "";
        case DriveStep::Kind::Text: {
            ImGuiOverlay* overlay = EditorOverlay();
            if (!overlay) return "step 'text' types into the editor's name fields (use --scene editor)";
            // A field opened or tapped a moment ago takes the keyboard within a frame or two.
            for (int i = 0; i < 6 && !overlay->TypingText(); ++i) StepFrames(1);
            if (!overlay->TypingText()) return "step 'text': no name field has the keyboard (tap its label first)";
            overlay->TypeText(step.name);
            StepFrames(2);
            return "";
        }
        case DriveStep::Kind::Click:
            // The point is already in screen pixels, unlike TapPoint, which converts from canvas
            // units.
            m_runner.QueueTap(step.from);
            StepFrames(3);
            return "";
        case DriveStep::Kind::TapPoint:
            m_runner.QueueTap(CanvasToScreen(step.from));
            StepFrames(3);
            return "";
        case DriveStep::Kind::Drag: {
            // At least three frames, so even a drag of 0 seconds gives four points, at 0, 1/3, 2/3
            // and 1 of the way: a press, two moves and a lift.
            const int frames = std::max(3, static_cast<int>(step.seconds / m_runner.fixedDt()));
            m_dragPath.clear();
            m_dragFrame = 0;
            for (int f = 0; f <= frames; ++f)
                m_dragPath.push_back(CanvasToScreen(eng::Lerp(step.from, step.to, static_cast<float>(f) / frames)));
            // The path has frames + 1 points, one fed per frame; the extra frame lets the lift
            // take effect.
            StepFrames(frames + 2);
            return "";
        }
        case DriveStep::Kind::Battery: {
            // As a player would, through the tap driver of `simulate`: wait (at most half a minute)
            // until the board takes a tap, touch the battery, and touch again if the board dropped it.
            eng::Vec2 p;
            // The position itself is not used; the call tells at once that a battery does not
            // exist, instead of after the full wait.
            if (!BatteryScreenPosition(step.battery, p)) return "there is no battery " + std::to_string(step.battery);
            TapDriver tap(m_runner, {step.battery}, 0.f);
            const int most = static_cast<int>(30.0f / m_runner.fixedDt());
            for (int f = 0; f < most && !tap.Done(); ++f) {
                // The tap driver gets its turn before each frame so that its touch is part of that
                // frame.
                tap.BeforeStep();
                m_runner.Step();
            }
            if (!tap.Done())
                return "the board did not become ready for a tap on battery " + std::to_string(step.battery);
            return "";
        }
        case DriveStep::Kind::TapName: {
            // In the editor scene the overlay alone answers names; scene buttons are not searched,
            // even when no label matches.
            if (ImGuiOverlay* overlay = EditorOverlay()) {
                const ImGuiOverlay::Control* c = overlay->FindControl(step.name);
                if (!c) {
                    std::string all;
                    for (const ImGuiOverlay::Control& k : overlay->controls())
                        all += (all.empty() ? "" : ", ") + k.label;
                    return "no control labelled '" + step.name + "' on the editor's overlay (shown: " + all + ")";
                }
                // The centre is copied out before any frame runs, so nothing depends on the
                // control pointer afterwards.
                m_overlayPoint = {c->x + c->w * 0.5f, c->y + c->h * 0.5f};
                m_overlayPhase = 1;
                // Press, release, pointer away, and one more frame for the result to show.
                StepFrames(4);
                return "";
            }
            std::vector<eng::UiButton*> hits;
            for (eng::UiButton* b : VisibleButtons())
                if (EndsWithPath(PathOf(b->object()), step.name)) hits.push_back(b);
            if (hits.empty()) return "no visible button named '" + step.name + "'";
            // An ambiguous name is refused rather than resolved by order. If "play" fits both
            // "canvas/main/play" and "canvas/pause/play", the message lists the two paths and a
            // longer ending can choose.
            if (hits.size() > 1) {
                std::string all;
                for (eng::UiButton* b : hits) all += (all.empty() ? "" : ", ") + PathOf(b->object());
                return "'" + step.name + "' names several buttons: " + all;
            }
            // The rectangle is in canvas units with its origin at the bottom left, so its centre
            // needs converting before it is queued as a tap.
            const eng::UiRect r = eng::Ui::WorldRectOf(hits[0]->object());
            m_runner.QueueTap(CanvasToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
            StepFrames(3);
            return "";
        }
    }
    return "";
}

// Stops at the first error; the effects of the steps already run remain.
std::string Driver::RunAll(const std::vector<DriveStep>& steps) {
    for (const DriveStep& s : steps)
        if (std::string err = Run(s); !err.empty()) return err;
    return "";
}

// Reads the state without stepping a frame. Page, popup and game are written as null when absent,
// while the reward screens, tutorial and editor leave their keys out, so a reader must allow for
// both.
std::string DriveStateJson() {
    std::ostringstream js;
    eng::World& w = eng::World::Get();
    js << "{\"scene\":\"" << Escape(w.sceneName()) << "\"";
    Menu* menu = Menu::Instance;
    if (menu) js << ",\"page\":\"" << Menu::PageName(menu->m_pageType) << "\"";
    else js << ",\"page\":null";
    PopupWindow* popup = PopupWindow::Instance;
    // The popup object can exist while hidden, so its visible flag decides.
    if (popup && popup->m_isVisible) js << ",\"popup\":" << popup->m_ID;
    else js << ",\"popup\":null";
    // The reward screens over the menu's pages.
    if (SpinsManager* spins = SpinsManager::Instance)
        js << ",\"spin_wheel\":{\"shown\":" << (spins->m_spinWheelShown ? "true" : "false")
           << ",\"spinning\":" << (spins->m_wheelSpinning ? "true" : "false") << ",\"angle\":" << spins->WheelAngle()
           << ",\"segment\":" << spins->LastSegment() << "}";
    if (DailyReward* daily = DailyReward::Instance)
        js << ",\"daily\":{\"shown\":" << (daily->Shown() ? "true" : "false") << ",\"reward\":" << daily->LastReward()
           << "}";
    if (MementoManager* photos = MementoManager::Instance)
        js << ",\"photographs\":{\"shown\":" << (photos->m_isVisible ? "true" : "false")
           << ",\"full_view\":" << photos->FullViewPhoto()
           << ",\"mark\":" << (photos->AttentionShown() ? "true" : "false") << "}";
    js << ",\"level_to_play\":\"" << Escape(Game::m_strLevelToPlay) << "\"";
    js << ",\"location\":" << GameProgress::m_currentLocation << ",\"level\":" << GameProgress::m_currentLevel
       << ",\"objective\":" << GameProgress::m_currentObjective;
    if (Game* g = Game::Find()) {
        // The names are picked by enum value and must stay in the order of the game's states; a
        // value outside the six prints "?".
        static const char* const states[] = {"INITIALIZING", "PLAYING", "LOST", "WON", "CHARGING", "TUTORIAL_POPUP"};
        const int st = static_cast<int>(g->m_gameState);
        js << ",\"game\":{\"state\":\"" << (st >= 0 && st < 6 ? states[st] : "?")
           << "\",\"stars\":" << g->m_starsCollected << ",\"taps_accepted\":" << TapsAccepted();
        if (TutorialManager* tut = TutorialManager::Of(*g); tut && tut->Teaching())
            js << ",\"tutorial\":{\"step\":" << tut->m_step
               << ",\"wait_for_tap\":" << (TutorialManager::m_waitForTap ? "true" : "false")
               << ",\"taps_allowed\":" << (TutorialManager::m_allowBatteryTaps ? "true" : "false")
               << ",\"card\":" << (tut->CardShown() ? "true" : "false") << "}";
        js << "}";
    } else {
        js << ",\"game\":null";
    }
    // Depends on the tool, not the scene, so the editor's data also appears while its level is
    // being played on the board.
    if (const EditorTool* ed = EditorTool::_instance) js << ",\"editor\":" << EditorJson(*ed);
    js << ",\"buttons\":[";
    bool first = true;
    for (eng::UiButton* b : VisibleButtons()) {
        const eng::UiRect r = eng::Ui::WorldRectOf(b->object());
        std::string text;
        // The caption comes from a child object named "Text"; a button without one gets an empty
        // text.
        if (eng::Object* t = b->object()->Find("Text"))
            if (auto* txt = t->GetComponent<eng::UiText>()) text = txt->text;
        js << (first ? "" : ",") << "{\"name\":\"" << Escape(PathOf(b->object())) << "\",\"text\":\"" << Escape(text)
           << "\",\"rect\":[" << Num(r.x) << "," << Num(r.y) << "," << Num(r.w) << "," << Num(r.h)
           << "],\"enabled\":" << (b->interactable ? "true" : "false") << "}";
        first = false;
    }
    js << "],\"progress\":{";
    if (GameProgress* gp = GameProgress::Find(); gp && gp->Store()) {
        first = true;
        for (const std::string& key : gp->Store()->Keys()) {
            js << (first ? "" : ",") << "\"" << Escape(key) << "\":";
            // Texts are quoted and numbers are not, the same two kinds of value that
            // ApplyProgressJson accepts.
            if (gp->Store()->IsString(key)) js << "\"" << Escape(gp->Store()->GetString(key)) << "\"";
            else js << gp->Store()->GetInt(key);
            first = false;
        }
    }
    js << "}}";
    return js.str();
}

}  // namespace game
