/*
 * Runs a private ImGui context beside the game: input goes in through OnEvent or the hand-fed
 * calls, Frame builds the panels through the build callback, and Draw sends the result to SDL.
 * Input handlers answer whether the overlay keeps an event from the game, judging by the panels
 * recorded in the last finished frame. Frame also hashes its geometry, and Draw notes the hash it
 * has shown, so Changed can tell when a redraw is needed. Most entry points make the overlay's
 * context current before touching ImGui, because another context may be in use.
 */
#include "editor/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/text/FontLocator.h"

namespace game {

namespace {

// ImGui's key slots are the engine's key numbers.
int Slot(eng::Key k) { return static_cast<int>(k); }

// Both Enter keys become one engine key. False means the key has no slot here, and out is left
// unset.
bool KeyOfSdl(SDL_Keycode k, eng::Key& out) {
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out = eng::Key::Enter; return true;
        case SDLK_ESCAPE: out = eng::Key::Escape; return true;
        case SDLK_BACKSPACE: out = eng::Key::Backspace; return true;
        case SDLK_DELETE: out = eng::Key::Delete; return true;
        case SDLK_TAB: out = eng::Key::Tab; return true;
        case SDLK_LEFT: out = eng::Key::Left; return true;
        case SDLK_RIGHT: out = eng::Key::Right; return true;
        case SDLK_UP: out = eng::Key::Up; return true;
        case SDLK_DOWN: out = eng::Key::Down; return true;
        case SDLK_SPACE: out = eng::Key::Space; return true;
        default: return false;
    }
}

// Folds bytes into a running hash. The result of one buffer is the start of the next, so the order
// of the buffers matters as well as their content.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

ImGuiOverlay::ImGuiOverlay() {
    // The caller's context is put back at the end. If there was none, this one stays current.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_ctx = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panels are laid out by the editor, not remembered
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;  // a still caret: an idle editor draws nothing new
    // Key() writes KeysDown by engine key number, so this map must use the same Slot numbers or
    // ImGui would read the wrong key.
    io.KeyMap[ImGuiKey_Tab] = Slot(eng::Key::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = Slot(eng::Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = Slot(eng::Key::Right);
    io.KeyMap[ImGuiKey_UpArrow] = Slot(eng::Key::Up);
    io.KeyMap[ImGuiKey_DownArrow] = Slot(eng::Key::Down);
    io.KeyMap[ImGuiKey_Delete] = Slot(eng::Key::Delete);
    io.KeyMap[ImGuiKey_Backspace] = Slot(eng::Key::Backspace);
    io.KeyMap[ImGuiKey_Space] = Slot(eng::Key::Space);
    io.KeyMap[ImGuiKey_Enter] = Slot(eng::Key::Enter);
    io.KeyMap[ImGuiKey_KeyPadEnter] = Slot(eng::Key::Enter);
    io.KeyMap[ImGuiKey_Escape] = Slot(eng::Key::Escape);
    const std::string font = eng::FindFontFile("DejaVuSans.ttf");
    if (!font.empty()) io.Fonts->AddFontFromFileTTF(font.c_str(), 15.f);
    else io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // built now, so a headless run needs no renderer

    ImGui::StyleColorsDark();
    ImGuiStyle& s = ImGui::GetStyle();
    s.WindowRounding = 6;
    s.FrameRounding = 4;
    s.GrabRounding = 4;
    s.WindowBorderSize = 1;
    s.FramePadding = {6, 4};
    s.ItemSpacing = {6, 5};
    s.WindowPadding = {8, 6};
    s.Colors[ImGuiCol_WindowBg] = {0.08f, 0.10f, 0.16f, 0.92f};
    s.Colors[ImGuiCol_Button] = {0.20f, 0.32f, 0.52f, 1.f};
    s.Colors[ImGuiCol_ButtonHovered] = {0.28f, 0.44f, 0.70f, 1.f};
    s.Colors[ImGuiCol_ButtonActive] = {0.34f, 0.54f, 0.86f, 1.f};
    ImGui::SetCurrentContext(previous ? previous : m_ctx);
}

ImGuiOverlay::~ImGuiOverlay() {
    if (m_font) SDL_DestroyTexture(m_font);
    // Unregisters only itself, so an overlay set later in its place is left alone.
    if (eng::CurrentOverlay() == this) eng::SetOverlay(nullptr);
    ImGui::DestroyContext(m_ctx);
}

bool ImGuiOverlay::OnEvent(const SDL_Event& e, eng::Vec2 ppp) {
    ImGui::SetCurrentContext(m_ctx);
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes out of touches are passed over here and in the button
            // case.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            MouseMove({e.motion.x * ppp.x, e.motion.y * ppp.y});
            // Plain hovering is still reported to the game. Motion is kept back only during a drag
            // that began on a panel.
            return m_pressOnPanel;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            MouseMove({e.button.x * ppp.x, e.button.y * ppp.y});
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                MouseButton(true);
                return m_pressOnPanel;
            } else {
                // Read before the release, since MouseButton(false) clears it. The release thus
                // goes to whoever got the press, even if the pointer has left the panel.
                const bool mine = m_pressOnPanel;
                MouseButton(false);
                return mine;
            }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The pointer is asked for here to decide whose wheel turn this is. ImGui receives the
            // turn either way.
            SDL_GetMouseState(&mx, &my);
            io.MouseWheel += static_cast<float>(e.wheel.y);
            return Covers({mx * ppp.x, my * ppp.y});
        }
        case SDL_TEXTINPUT:
            if (!TypingText()) return false;
            TypeText(e.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keymod mod = SDL_GetModState();
            io.KeyCtrl = mod & KMOD_CTRL;
            io.KeyShift = mod & KMOD_SHIFT;
            io.KeyAlt = mod & KMOD_ALT;
            eng::Key k;
            if (KeyOfSdl(e.key.keysym.sym, k)) return Key(k, e.type == SDL_KEYDOWN);
            return TypingText();  // letters typed into a field are not the game's keys
        }
        default: return false;
    }
}

void ImGuiOverlay::MouseMove(eng::Vec2 p) {
    ImGui::SetCurrentContext(m_ctx);
    ImGui::GetIO().MousePos = {p.x, p.y};
}

void ImGuiOverlay::MouseButton(bool down) {
    ImGui::SetCurrentContext(m_ctx);
    // Ownership is settled once, on the change from up to down, from the position MouseMove last
    // set. A repeated down does not settle it again.
    if (down && !m_buttonDown) {
        m_pressLatch = true;
        const ImVec2 p = ImGui::GetIO().MousePos;
        m_pressOnPanel = Covers({p.x, p.y});
    }
    if (!down) m_pressOnPanel = false;
    m_buttonDown = down;
}

void ImGuiOverlay::TypeText(const std::string& utf8) {
    ImGui::SetCurrentContext(m_ctx);
    ImGui::GetIO().AddInputCharactersUTF8(utf8.c_str());
}

bool ImGuiOverlay::Key(eng::Key key, bool down) {
    ImGui::SetCurrentContext(m_ctx);
    const bool typing = TypingText();
    const int slot = Slot(key);
    // Keys beyond ImGui's array are dropped, but the answer below still tells whether a field is
    // taking input.
    if (slot >= 0 && slot < static_cast<int>(IM_ARRAYSIZE(ImGui::GetIO().KeysDown)))
        ImGui::GetIO().KeysDown[slot] = down;
    return typing;
}

// Restores the caller's context, so asking has no side effect. The answer dates from the last
// ImGui frame, so a field just clicked counts only after Frame has run.
bool ImGuiOverlay::TypingText() const {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(m_ctx);
    const bool typing = ImGui::GetIO().WantTextInput;
    ImGui::SetCurrentContext(previous);
    return typing;
}

void ImGuiOverlay::Frame(float dt) {
    ImGui::SetCurrentContext(m_ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(std::max(1, eng::Screen::width())),
                      static_cast<float>(std::max(1, eng::Screen::height()))};
    // ImGui needs a positive time step, so a zero dt, as in a paused game, becomes a sixtieth of a
    // second.
    io.DeltaTime = dt > 0 ? dt : 1.f / 60.f;
    // A press and release that both came since the last frame still show as down for this one
    // frame. The next frame shows the button up, which completes the click.
    io.MouseDown[0] = m_buttonDown || m_pressLatch;
    m_pressLatch = false;
    ImGui::NewFrame();
    m_building.clear();
    m_buildingPanels.clear();
    if (build) build();
    ImGui::Render();
    // Swapped only after the build, so while build runs, FindControl and Covers still answer from
    // the previous frame.
    m_controls.swap(m_building);
    m_panels.swap(m_buildingPanels);
    // What the frame would draw, in short: the game's picture is drawn again only when it changes.
    uint64_t h = 1469598103934665603ull;
    const ImDrawData* d = ImGui::GetDrawData();
    for (int i = 0; d && i < d->CmdListsCount; ++i) {
        const ImDrawList* l = d->CmdLists[i];
        // Vertices carry position, texture coordinates and colour, so a moved panel or a changed
        // hover tint alters the hash.
        h = Mix(h, l->VtxBuffer.Data, static_cast<size_t>(l->VtxBuffer.Size) * sizeof(ImDrawVert));
        h = Mix(h, l->IdxBuffer.Data, static_cast<size_t>(l->IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& c : l->CmdBuffer) h = Mix(h, &c.ClipRect, sizeof c.ClipRect);
    }
    m_drawHash = h;
}

// Keeps one atlas texture for the current renderer. If creation fails m_font stays null, and the
// next Draw tries again.
void ImGuiOverlay::EnsureFontTexture(SDL_Renderer* r) {
    if (m_font && m_fontRenderer == r) return;
    if (m_font && m_fontRenderer != r) SDL_DestroyTexture(m_font);
    m_font = nullptr;
    m_fontRenderer = r;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the byte order ImGui
    // delivers.
    m_font = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!m_font) return;
    SDL_UpdateTexture(m_font, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(m_font, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_font, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(static_cast<ImTextureID>(m_font));
}

void ImGuiOverlay::Draw(SDL_Renderer* r) {
    // Noted before the early returns, so Changed settles even when there is no renderer or nothing
    // to draw.
    m_drawnHash = m_drawHash;
    if (!r) return;
    ImGui::SetCurrentContext(m_ctx);
    const ImDrawData* d = ImGui::GetDrawData();
    if (!d || d->CmdListsCount == 0) return;
    EnsureFontTexture(r);
    for (int i = 0; i < d->CmdListsCount; ++i) {
        const ImDrawList* l = d->CmdLists[i];
        const ImDrawVert* v = l->VtxBuffer.Data;
        for (const ImDrawCmd& c : l->CmdBuffer) {
            if (c.UserCallback) {
                c.UserCallback(l, &c);
                continue;
            }
            // ClipRect holds left, top, right and bottom, while SDL wants a size: 10 to 110
            // becomes a width of 100.
            const SDL_Rect clip{static_cast<int>(c.ClipRect.x), static_cast<int>(c.ClipRect.y),
                                static_cast<int>(c.ClipRect.z - c.ClipRect.x),
                                static_cast<int>(c.ClipRect.w - c.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(r, &clip);
            // Indices count from the command's own offset, so the vertex total passed below
            // shrinks with it: 100 vertices at offset 40 leave 60.
            const ImDrawVert* base = v + c.VtxOffset;
            // The font atlas is the only texture (a frame built before it was made names none).
            SDL_RenderGeometryRaw(r, m_font, &base->pos.x, static_cast<int>(sizeof(ImDrawVert)),
                                  reinterpret_cast<const SDL_Color*>(&base->col), static_cast<int>(sizeof(ImDrawVert)),
                                  &base->uv.x, static_cast<int>(sizeof(ImDrawVert)),
                                  l->VtxBuffer.Size - static_cast<int>(c.VtxOffset), l->IdxBuffer.Data + c.IdxOffset,
                                  static_cast<int>(c.ElemCount), static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    // Lifts the clip, or later drawing would stay cut to the last panel's rectangle.
    SDL_RenderSetClipRect(r, nullptr);
}

// Must come straight after the item it describes, because ImGui reports only the rectangle of the
// last one.
void ImGuiOverlay::RecordItem(const std::string& label, bool field, bool enabled) {
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    m_building.push_back({label, a.x, a.y, b.x - a.x, b.y - a.y, field, enabled});
}

void ImGuiOverlay::RecordPanel() {
    const ImVec2 p = ImGui::GetWindowPos(), s = ImGui::GetWindowSize();
    m_buildingPanels.push_back({p.x, p.y, s.x, s.y});
}

// The first match wins when labels repeat. The pointer is into the frame's list, so it must not be
// kept past the next Frame.
const ImGuiOverlay::Control* ImGuiOverlay::FindControl(const std::string& label) const {
    for (const Control& c : m_controls)
        if (c.label == label) return &c;
    return nullptr;
}

// Right and bottom edges are outside: a panel at x 0 with width 100 covers 99 but not 100.
bool ImGuiOverlay::Covers(eng::Vec2 p) const {
    for (const Rect& r : m_panels)
        if (p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h) return true;
    return false;
}

}  // namespace game
