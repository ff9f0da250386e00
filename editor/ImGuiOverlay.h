#pragma once
// Dear ImGui drawn over the game's renderer, for the level editor's panels. It takes the window's
// mouse, keys and typed text (or the same fed by hand when a driver runs the editor headless),
// builds one ImGui frame per game frame through `build`, and draws ImGui's triangle lists with
// SDL_RenderGeometryRaw after the game's picture. It remembers where each labelled control and
// each panel was last drawn, so a click can be told to belong to a panel, and a driver can press
// a control by its label.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/sdl/Overlay.h"

struct ImGuiContext;
struct SDL_Texture;

namespace game {

class ImGuiOverlay : public eng::Overlay {
public:
    ImGuiOverlay();
    ~ImGuiOverlay() override;
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    // Called inside each frame, between ImGui's NewFrame and Render, with this overlay's context current.
    std::function<void()> build;

    // eng::Overlay
    bool OnEvent(const SDL_Event& event, eng::Vec2 pixelsPerPoint) override;
    void Frame(float dt) override;
    bool Changed() const override { return m_drawHash != m_drawnHash; }
    void Draw(SDL_Renderer* renderer) override;

    // Input fed by hand, as the window's events would (screen pixels, origin top left).
    void MouseMove(eng::Vec2 screen);
    void MouseButton(bool down);
    void TypeText(const std::string& utf8);
    // A key for a focused text field (Return, Escape, Backspace, Delete, arrows, Tab). True when a
    // text field takes it, so the game is not to see it.
    bool Key(eng::Key key, bool down);
    bool TypingText() const;  // a text field has the keyboard

    // ---- used by the builder
    struct Control {
        std::string label;  // the text shown
        float x = 0, y = 0, w = 0, h = 0;
        bool field = false;   // a text field (a press focuses it)
        bool enabled = true;  // greyed out, a press does nothing
    };
    // Records the last drawn ImGui item under its label.
    void RecordItem(const std::string& label, bool field = false, bool enabled = true);
    // Records the current ImGui window as a panel (call before End).
    void RecordPanel();

    // As last drawn.
    const std::vector<Control>& controls() const { return m_controls; }
    const Control* FindControl(const std::string& label) const;
    bool Covers(eng::Vec2 screen) const;  // the point lies on a panel

private:
    void EnsureFontTexture(SDL_Renderer* renderer);
    ImGuiContext* m_ctx = nullptr;
    SDL_Texture* m_font = nullptr;
    SDL_Renderer* m_fontRenderer = nullptr;
    std::vector<Control> m_controls, m_building;
    struct Rect {
        float x, y, w, h;
    };
    std::vector<Rect> m_panels, m_buildingPanels;
    bool m_buttonDown = false;
    bool m_pressLatch = false;  // a press that came and went between two frames still counts
    bool m_pressOnPanel = false;
    uint64_t m_drawHash = 0, m_drawnHash = 1;
};

}  // namespace game
