// The board of each location, and the backdrop behind it ("BG/Game"). A board has one tile per cell
// (2 x 2 units) in the location's own palette and motif, on a framed panel. "Grid/L" is the 6 x 6
// board (12 x 12 units), "Grid/9x6/L" the 9 x 6 board (12 x 18 units), for locations L = 1..7:
//   1 living room (honey parquet)     2 kitchen (cream and mint ceramic)   3 garden (striped lawn)
//   4 bathroom (blue mosaic)          5 workshop (steel tread plate)       6 playroom (foam puzzle mats)
//   7 power station at night (neon circuits)
// The board tints these pieces grey (about 0.63 to 0.7) until a win brightens them to white, so the
// palettes are drawn light.
//
// The art is placed at the world origin. On 6 x 6 boards of locations 2 to 7 every cell sits one
// unit lower, so those sprites carry their pivot one unit above their centre: the art lands on the cells.
#include <cmath>
#include <string>

#include "art/ArtFamilies.h"

namespace art {
namespace {

constexpr float kCell = 2.f;
constexpr float kInset = 0.07f;  // half the gap between tiles
constexpr float kTileR = 0.24f;

struct Tile {
    int row, col;  // from 0
    float x, y;    // top-left corner of the cell
    float s;       // size of the tile inside the cell
    bool odd;      // checkerboard parity
};

using Motif = void (*)(Canvas&, const Tile&, Dice&);

struct Theme {
    Color grout, frame;  // between the tiles, and the panel's rim
    Motif motif;
    uint32_t seed;
};

void TilePath(Canvas& c, const Tile& t, float grow = 0.f) {
    c.BeginPath();
    c.RoundRect(t.x - grow, t.y - grow, t.s + 2 * grow, t.s + 2 * grow, kTileR + grow);
}

// A slightly raised tile: lit top edge, shaded bottom edge.
void BevelTile(Canvas& c, const Tile& t, const Color& base) {
    TilePath(c, t);
    c.SetFill(
        Paint::Linear(0, t.y, 0, t.y + t.s, {{0.f, Lighter(base, 0.18f)}, {0.5f, base}, {1.f, Darker(base, 0.1f)}}));
    c.Fill();
}

void BevelEdges(Canvas& c, const Tile& t, float strength = 1.f) {
    c.Save();
    TilePath(c, t);
    c.Clip();
    c.SetStroke(White(0.45f * strength), 0.08f);
    c.BeginPath();
    c.MoveTo(t.x + kTileR * 0.4f, t.y + 0.04f);
    c.LineTo(t.x + t.s - kTileR * 0.4f, t.y + 0.04f);
    c.Stroke();
    c.SetStroke(Black(0.18f * strength), 0.1f);
    c.BeginPath();
    c.MoveTo(t.x + kTileR * 0.4f, t.y + t.s - 0.04f);
    c.LineTo(t.x + t.s - kTileR * 0.4f, t.y + t.s - 0.04f);
    c.Stroke();
    c.Restore();
    TilePath(c, t);
    c.SetStroke(Black(0.12f * strength), 0.025f);
    c.Stroke();
}

// ------------------------------------------------------------------------------------------ motifs

void Parquet(Canvas& c, const Tile& t, Dice& d) {  // 1: four planks, turned on alternate cells
    const Color wood[] = {Color::Hex(0xf2c48a), Color::Hex(0xe8b577), Color::Hex(0xf6cf98), Color::Hex(0xeabb80)};
    c.Save();
    TilePath(c, t);
    c.Clip();
    const float w = t.s / 4;
    for (int i = 0; i < 4; ++i) {
        const Color col = wood[(i + t.row * 3 + t.col) % 4];
        c.BeginPath();
        if (t.odd) c.Rect(t.x, t.y + i * w, t.s, w);
        else c.Rect(t.x + i * w, t.y, w, t.s);
        c.SetFill(col);
        c.Fill();
        // Grain.
        c.SetStroke(Alpha(Darker(col, 0.25f), 0.35f), 0.02f);
        for (int k = 0; k < 2; ++k) {
            const float off = d.Range(0.2f, 0.8f) * w;
            c.BeginPath();
            if (t.odd) {
                const float y = t.y + i * w + off;
                c.MoveTo(t.x, y);
                c.CubicTo(t.x + t.s * 0.3f, y - 0.04f, t.x + t.s * 0.6f, y + 0.05f, t.x + t.s, y);
            } else {
                const float x = t.x + i * w + off;
                c.MoveTo(x, t.y);
                c.CubicTo(x - 0.04f, t.y + t.s * 0.3f, x + 0.05f, t.y + t.s * 0.6f, x, t.y + t.s);
            }
            c.Stroke();
        }
        // Seam between planks.
        c.SetStroke(Alpha(Color::Hex(0x9a6434), 0.5f), 0.025f);
        c.BeginPath();
        if (t.odd) {
            c.MoveTo(t.x, t.y + i * w);
            c.LineTo(t.x + t.s, t.y + i * w);
        } else {
            c.MoveTo(t.x + i * w, t.y);
            c.LineTo(t.x + i * w, t.y + t.s);
        }
        c.Stroke();
    }
    c.Restore();
    BevelEdges(c, t, 0.8f);
}

void Ceramic(Canvas& c, const Tile& t, Dice&) {  // 2: glossy kitchen tiles with a small decal
    const Color base = t.odd ? Color::Hex(0x9fe8d2) : Color::Hex(0xfff6e6);
    BevelTile(c, t, base);
    const float cx = t.x + t.s * 0.5f, cy = t.y + t.s * 0.5f;
    if (!t.odd) {
        c.BeginPath();
        c.MoveTo(cx, cy - 0.22f);
        c.LineTo(cx + 0.22f, cy);
        c.LineTo(cx, cy + 0.22f);
        c.LineTo(cx - 0.22f, cy);
        c.ClosePath();
        c.SetFill(Alpha(Color::Hex(0x6ccfb4), 0.55f));
        c.Fill();
    } else {
        FillCircle(c, cx, cy, 0.12f, Alpha(White(), 0.5f));
    }
    c.Save();
    TilePath(c, t);
    c.Clip();
    c.SetFill(White(0.35f));
    c.BeginPath();
    c.MoveTo(t.x, t.y + t.s * 0.55f);
    c.LineTo(t.x + t.s * 0.55f, t.y);
    c.LineTo(t.x + t.s * 0.75f, t.y);
    c.LineTo(t.x, t.y + t.s * 0.75f);
    c.ClosePath();
    c.Fill();
    c.Restore();
    BevelEdges(c, t);
}

void Lawn(Canvas& c, const Tile& t, Dice& d) {  // 3: mown stripes, tufts and the odd flower
    const Color base = t.odd ? Color::Hex(0x9ee27a) : Color::Hex(0xb4ec8a);
    BevelTile(c, t, base);
    c.Save();
    TilePath(c, t);
    c.Clip();
    for (int i = 0; i < 7; ++i) {
        const float x = t.x + d.Range(0.2f, t.s - 0.2f), y = t.y + d.Range(0.25f, t.s - 0.15f);
        c.SetStroke(Alpha(Darker(base, 0.35f), 0.55f), 0.035f);
        c.BeginPath();
        c.MoveTo(x - 0.07f, y - 0.1f);
        c.QuadTo(x - 0.02f, y - 0.02f, x, y);
        c.QuadTo(x + 0.02f, y - 0.05f, x + 0.03f, y - 0.14f);
        c.MoveTo(x, y);
        c.QuadTo(x + 0.05f, y - 0.03f, x + 0.1f, y - 0.08f);
        c.Stroke();
    }
    if (d.Next() < 0.35f) {
        const float x = t.x + d.Range(0.4f, t.s - 0.4f), y = t.y + d.Range(0.4f, t.s - 0.4f);
        const Color petal = d.Next() < 0.5f ? White() : Color::Hex(0xffe36a);
        for (int i = 0; i < 5; ++i) {
            const float a = i * 2 * kPi / 5;
            FillCircle(c, x + 0.06f * std::cos(a), y + 0.06f * std::sin(a), 0.05f, petal);
        }
        FillCircle(c, x, y, 0.035f, Color::Hex(0xff9a3a));
    }
    c.Restore();
    BevelEdges(c, t, 0.7f);
}

void Mosaic(Canvas& c, const Tile& t, Dice& d) {  // 4: four small bathroom tiles per cell
    TilePath(c, t);
    c.SetFill(Color::Hex(0xf4fbff));
    c.Fill();
    const float g = 0.05f, s = (t.s - 3 * g) / 2;
    for (int i = 0; i < 4; ++i) {
        const float x = t.x + g + (i % 2) * (s + g), y = t.y + g + (i / 2) * (s + g);
        const bool accent = d.Next() < 0.18f;
        const Color col = accent ? Color::Hex(0x6cc4f2) : (t.odd ? Color::Hex(0xb4e2ff) : Color::Hex(0xc6eaff));
        c.BeginPath();
        c.RoundRect(x, y, s, s, 0.1f);
        c.SetFill(Paint::Linear(0, y, 0, y + s, {{0.f, Lighter(col, 0.3f)}, {1.f, col}}));
        c.Fill();
        c.SetFill(White(0.5f));
        c.BeginPath();
        c.Ellipse(x + s * 0.32f, y + s * 0.26f, s * 0.2f, s * 0.09f);
        c.Fill();
    }
    BevelEdges(c, t, 0.6f);
}

void TreadPlate(Canvas& c, const Tile& t, Dice&) {  // 5: steel with raised grips and rivets
    const Color base = t.odd ? Color::Hex(0xc9d2de) : Color::Hex(0xd6dee8);
    TilePath(c, t);
    c.SetFill(Paint::Linear(t.x, t.y, t.x + t.s, t.y + t.s,
                            {{0.f, Lighter(base, 0.35f)}, {0.5f, base}, {1.f, Darker(base, 0.12f)}}));
    c.Fill();
    c.Save();
    TilePath(c, t);
    c.Clip();
    const int n = 5;
    const float step = t.s / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float x = t.x + (i + 0.5f) * step, y = t.y + (j + 0.5f) * step;
            const float a = ((i + j) % 2) ? kPi / 4 : -kPi / 4;
            c.Save();
            c.Translate(x, y);
            c.Rotate(a);
            c.BeginPath();
            c.RoundRect(-0.13f, -0.035f, 0.26f, 0.07f, 0.035f);
            c.SetFill(
                Paint::Linear(0, -0.035f, 0, 0.035f, {{0.f, White(0.8f)}, {1.f, Alpha(Darker(base, 0.35f), 0.9f)}}));
            c.Fill();
            c.Restore();
        }
    c.Restore();
    for (float rx : {0.2f, t.s - 0.2f})
        for (float ry : {0.2f, t.s - 0.2f}) {
            const float x = t.x + rx, y = t.y + ry;
            FillCircle(c, x + 0.01f, y + 0.02f, 0.07f, Black(0.25f));
            FillCircle(c, x, y, 0.06f, BallPaint(x, y, 0.06f, x - 0.02f, y - 0.02f, White(), base, Darker(base, 0.4f)));
        }
    BevelEdges(c, t, 1.2f);
}

void FoamMat(Canvas& c, const Tile& t, Dice&) {  // 6: pastel puzzle mats with jigsaw tabs
    const Color pastel[] = {Color::Hex(0xffb3c7), Color::Hex(0xffe38f), Color::Hex(0xa8ecc8),
                            Color::Hex(0xc9b8ff), Color::Hex(0xffc9a0), Color::Hex(0xa8dcff)};
    const Color base = pastel[(t.row * 2 + t.col * 5) % 6];
    BevelTile(c, t, base);
    // Tabs: bumps poking into the neighbouring mat, alternating in and out.
    const float cx = t.x + t.s * 0.5f, cy = t.y + t.s * 0.5f;
    const bool out = (t.row + t.col) % 2 == 0;
    for (int side = 0; side < 4; ++side) {
        const float ex = side == 0 ? cx : side == 1 ? t.x + t.s : side == 2 ? cx : t.x;
        const float ey = side == 0 ? t.y : side == 1 ? cy : side == 2 ? t.y + t.s : cy;
        FillCircle(c, ex, ey, 0.17f, out ? Lighter(base, 0.05f) : Darker(base, 0.12f));
    }
    c.BeginPath();
    StarPath(c, cx, cy + 0.02f, 0.36f, 0.17f, 5);
    c.SetFill(Alpha(Darker(base, 0.12f), 0.9f));
    c.Fill();
    c.BeginPath();
    StarPath(c, cx, cy - 0.01f, 0.34f, 0.16f, 5);
    c.SetFill(Alpha(Lighter(base, 0.45f), 0.9f));
    c.Fill();
    BevelEdges(c, t, 0.8f);
}

void NeonCircuit(Canvas& c, const Tile& t, Dice& d) {  // 7: dark tiles with glowing traces
    const Color base = t.odd ? Color::Hex(0x283468) : Color::Hex(0x2e3b76);
    BevelTile(c, t, base);
    const Color cyan = Color::Hex(0x5ef6ff), pink = Color::Hex(0xff6ad5);
    c.Save();
    TilePath(c, t);
    c.Clip();
    for (int k = 0; k < 2; ++k) {
        const bool horizontal = d.Next() < 0.5f;
        const float p = d.Range(0.35f, t.s - 0.35f), q = d.Range(0.3f, t.s - 0.3f);
        c.BeginPath();
        if (horizontal) {
            c.MoveTo(t.x, t.y + p);
            c.LineTo(t.x + q, t.y + p);
            c.LineTo(t.x + q + 0.3f, t.y + p + (p < t.s * 0.5f ? 0.3f : -0.3f));
            c.LineTo(t.x + t.s, t.y + p + (p < t.s * 0.5f ? 0.3f : -0.3f));
        } else {
            c.MoveTo(t.x + p, t.y);
            c.LineTo(t.x + p, t.y + q);
            c.LineTo(t.x + p + (p < t.s * 0.5f ? 0.3f : -0.3f), t.y + q + 0.3f);
            c.LineTo(t.x + p + (p < t.s * 0.5f ? 0.3f : -0.3f), t.y + t.s);
        }
        const Color glow = k == 0 ? cyan : pink;
        c.SetStroke(Alpha(glow, 0.25f), 0.16f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        c.SetStroke(Alpha(Lighter(glow, 0.5f), 0.9f), 0.04f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        const float nx = horizontal ? t.x + q : t.x + p, ny = horizontal ? t.y + p : t.y + q;
        SoftEllipse(c, nx, ny, 0.16f, 0.16f, Alpha(glow, 0.6f));
        FillCircle(c, nx, ny, 0.05f, Lighter(glow, 0.6f));
    }
    c.Restore();
    TilePath(c, t, -0.04f);
    c.SetStroke(Alpha(cyan, 0.35f), 0.03f);
    c.Stroke();
    BevelEdges(c, t, 0.8f);
}

const Theme kThemes[7] = {
    {Color::Hex(0xa8703e), Color::Hex(0x7a4a26), Parquet, 1},
    {Color::Hex(0xd8e6e0), Color::Hex(0x4fa88e), Ceramic, 2},
    {Color::Hex(0x6cbf4a), Color::Hex(0x8a6a3a), Lawn, 3},
    {Color::Hex(0xe8f6ff), Color::Hex(0x4a9acc), Mosaic, 4},
    {Color::Hex(0x7a8494), Color::Hex(0x3a4250), TreadPlate, 5},
    {Color::Hex(0xf0e6ff), Color::Hex(0xb48ce8), FoamMat, 6},
    {Color::Hex(0x141a38), Color::Hex(0x5ef6ff), NeonCircuit, 7},
};

void DrawGrid(Canvas& c, int location, int rows) {
    const Theme& th = kThemes[location - 1];
    const float w = 6 * kCell, h = rows * kCell;
    // Panel behind the tiles, with a rounded frame.
    c.BeginPath();
    c.RoundRect(0.02f, 0.02f, w - 0.04f, h - 0.04f, 0.45f);
    c.SetFill(Paint::Linear(0, 0, 0, h, {{0.f, Lighter(th.grout, 0.1f)}, {1.f, Darker(th.grout, 0.1f)}}));
    c.Fill();
    Dice dice(th.seed * 7919u + static_cast<uint32_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < 6; ++col) {
            Tile t{r, col, col * kCell + kInset, r * kCell + kInset, kCell - 2 * kInset, (r + col) % 2 == 1};
            // A soft shadow under each tile.
            c.BeginPath();
            c.RoundRect(t.x, t.y + 0.05f, t.s, t.s, kTileR);
            c.SetFill(Black(0.15f));
            c.Fill();
            th.motif(c, t, dice);
        }
    c.BeginPath();
    c.RoundRect(0.02f, 0.02f, w - 0.04f, h - 0.04f, 0.45f);
    c.SetStroke(th.frame, 0.06f);
    c.Stroke();
}

// The backdrop behind the board: a deep evening gradient with soft floating lights, 16 x 34 units so
// it covers the tallest screens.
void DrawBackdrop(Canvas& c) {
    const float w = 16.f, h = 34.f;
    c.SetFill(Paint::Linear(0, 0, 0, h,
                            {{0.f, Color::Hex(0x2b2f6b)}, {0.5f, Color::Hex(0x3a2f66)}, {1.f, Color::Hex(0x1c1a3e)}}));
    c.BeginPath();
    c.Rect(0, 0, w, h);
    c.Fill();
    SoftEllipse(c, w * 0.5f, h * 0.45f, 11.f, 13.f, Alpha(Color::Hex(0x6a5fd0), 0.35f));
    Dice dice(42);
    for (int i = 0; i < 26; ++i) {
        const float x = dice.Range(0.f, w), y = dice.Range(0.f, h), r = dice.Range(0.3f, 1.4f);
        const Color col = dice.Next() < 0.5f ? Color::Hex(0x8fd0ff) : Color::Hex(0xff9ed8);
        SoftEllipse(c, x, y, r, r, Alpha(col, dice.Range(0.08f, 0.22f)), 0.5f);
    }
}

}  // namespace

void RegisterGrids(const AddSprite& add) {
    add("BG/Game", MakeSprite(16.f, 34.f, DrawBackdrop));
    for (int loc = 1; loc <= 7; ++loc) {
        // 6 x 6: locations 2..7 place their cells one unit lower (pivot 5 of 12 units from the top).
        const float pivotY = loc == 1 ? 0.5f : 5.f / 12.f;
        add("Grid/" + std::to_string(loc), MakeSprite(
                                               12.f, 12.f, [loc](Canvas& c) { DrawGrid(c, loc, 6); }, 0.5f, pivotY));
        add("Grid/9x6/" + std::to_string(loc), MakeSprite(12.f, 18.f, [loc](Canvas& c) { DrawGrid(c, loc, 9); }));
    }
}

}  // namespace art
