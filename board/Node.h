#pragma once
// A bead of the string, fixed on its cell, and the segment it draws to its anchor.
#include <vector>

#include "board/SegmentLine.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Renderers.h"

namespace game {

using NodeLine = SegmentLine;  // the segments drawn from this end

class Game;

class Node : public eng::Behaviour {
public:
    struct RowColParams {
        int row = 0, col = 0;
    };
    struct DisconnectParams {
        int redRow = 0, redCol = 0, blueRow = 0, blueCol = 0;
    };

    Node(Game* game, int index, bool loose);

    eng::Object* m_redLine_GO = nullptr;
    eng::Object* m_blueLine_GO = nullptr;
    Game* m_gameScript;
    bool m_bulbNode = false;
    std::vector<eng::LineRenderer*> m_listChildLineRenderers;
    eng::SpriteRenderer* m_renderer = nullptr;
    int m_row = 0, m_col = 0;
    int m_nodeIndex = -1;  // index in the board's beads (loose beads: their own list)
    bool m_loose = false;
    std::vector<NodeLine*> m_nodeLineScript;
    bool m_vibrating = false;
    static constexpr float FINAL_ALPHA = 0.59f;

    eng::Object* AnchorObject() const;
    bool Connected() const;

    void Start() override;
    void SetRowColParams(RowColParams p);
    void SetLine(bool red);
    void HideLines();
    void DestroyLines();
    void DestroyLinesDelayed(float delay);
    void SetLineSpeed(float speed, bool fast);
    void DestroyNode();
    void MoveLineBreakFX();

private:
    eng::Task FadeIn();
    eng::Task LineBreakFX();
};

// Draws a bead's segment to its anchor, with its texture scrolling along it.
}  // namespace game
