// The pictures of the editor's handles: the grid, every element on its cell with the board's own
// art, the string's preview coloured by length, the path lines of translators, benders and
// two-point insulators, the beads' release markers and the batteries' volts. The view is rebuilt
// from the handles whenever the level changes; only the selected handle's pulse runs each frame.
#include <cmath>

#include "board/Visuals.h"
#include "editor/EditorTool.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderers.h"
#include "rules/Board.h"

namespace game {

using K = rules::RecordKeyword;

namespace {

// A link of exactly this length already counts as broken, because LengthColor compares with >=.
constexpr float kBreakLength = 10.f;  // the board's breaking string length
constexpr float kBeginLength = 8.f;   // the board's vibrating string length

// Exactly 8 is still green, while exactly 10 is already red. So 8 gives green, 9 gives orange and
// 10 gives red.
eng::Color LengthColor(float d) {
    if (d >= kBreakLength) return eng::Color{1, 0, 0, 1};
    if (d > kBeginLength) return eng::Color{1, 0.5f, 0, 1};
    return eng::Color{0, 1, 0, 1};
}

// Makes a child object holding one line. Points are in the same coordinates as PositionOf, even
// when the parent itself stands on the handle's cell. The line starts on the "Effects" layer, and
// a caller wanting another layer changes it through the returned renderer, as the string links do.
eng::LineRenderer* Line(eng::Object* parent, const std::string& name, std::vector<eng::Vec3> pts, eng::Color c,
                        float width) {
    auto* o = eng::World::Get().CreateObject(name, parent);
    auto* l = o->AddComponent<eng::LineRenderer>();
    l->SetSortingLayer("Effects");
    l->width = width;
    l->color = c;
    l->SetPositions(std::move(pts));
    return l;
}

// Any number outside 1 to 5, zero included, falls back to the photo frame.
std::string CollectablePath(int color) {
    switch (color) {
        case 1: return "Collectable/StarRed";
        case 2: return "Collectable/StarBlue";
        case 3: return "Collectable/StarGold";
        case 4: return "Collectable/SpinToken";
        case 5: return "Collectable/Volts";
        default: return "Collectable/PhotoFrame";
    }
}

}  // namespace

// Drops the root and every pointer into it together. The selection frame is a child of the root,
// so it is only forgotten here, not destroyed apart. Clearing m_framed makes AnimateSelection
// build a new frame on the next view, and clearing each handle's go keeps it from touching objects
// that are gone.
void EditorTool::DestroyView() {
    if (m_viewRoot) {
        // Hidden first, so the old pictures do not depend on when Destroy takes effect to vanish.
        m_viewRoot->SetActive(false);
        eng::World::Get().Destroy(m_viewRoot);
    }
    m_viewRoot = nullptr;
    m_selectionFrame = nullptr;
    m_framed = nullptr;
    for (EditorHandle* h : AllHandles()) h->go = nullptr;
    m_viewDirty = true;
}

void EditorTool::RefreshView() {
    DestroyView();
    // Must follow DestroyView, which sets the flag again.
    m_viewDirty = false;
    // Without a grid the handles keep a null go, which AnimateSelection skips.
    if (!m_gridPresent) return;
    eng::World& w = eng::World::Get();
    m_viewRoot = w.CreateObject("EditorView", object());
    const std::string grid = m_gridType == 1 ? "Grid/1" : "Grid/9x6/2";
    AddSprite(m_viewRoot, "grid", grid, "Board", 0, {0, m_gridType == 1 ? 0.f : 0.f, 0});

    for (EditorHandle* h : AllHandles()) {
        auto* o = w.CreateObject(h->name, m_viewRoot);
        h->go = o;
        const eng::Vec3 p = PositionOf(*h);
        o->transform.position = p;
        // Each sprite is a child of the handle's object, so turning or scaling that object carries
        // all its pictures along.
        auto sprite = [&](const std::string& path, const std::string& layer, int order = 0, float scale = 1.f) {
            return AddSprite(o, "look", path, layer, order, {}, scale);
        };
        // A place of zero or more marks a battery. Its angle, colour and volts come from tables
        // indexed by that place and not from the handle's record, so the switch below is skipped.
        if (h->place >= 0) {
            auto places = rules::BatteryPlaces(m_gridType);
            o->transform.euler.z = places[static_cast<size_t>(h->place)].angle;
            const int color = m_batteryColors[static_cast<size_t>(h->place)];
            sprite("Battery/Body/" + std::to_string(color), "Batteries");
            // The number hangs from the root and not from the battery's object, so it stays
            // upright and at its own size when the battery is turned or pulses.
            auto* t = w.CreateObject("volts", m_viewRoot);
            t->transform.position = p;
            auto* tm = t->AddComponent<eng::TextMesh>();
            tm->text = std::to_string(m_batteryVolts[static_cast<size_t>(h->place)]);
            tm->fontSize = 0.8f;
            tm->outlinePx = 3;
            tm->SetSortingLayer("UI");
            continue;
        }
        switch (h->rec.keyword) {
            case K::CHARGE:
                sprite(h->I("color") == 1 ? "Charges/Red/Body" : "Charges/Blue/Body", "Charges", 0, 0.9f);
                break;
            case K::BULB:
                sprite("Bulb/Base", "Elements", 0);
                sprite("Bulb/Glass", "Elements", 1);
                break;
            case K::NODE:
            case K::EMPTY_NODE: {
                sprite(h->rec.keyword == K::NODE ? "Node/Bead" : "Node/BeadLoose", "String", 2);
                for (int m = 0; m < 2; ++m) {
                    // Angles are kept in degrees. A redAngle of 90 puts the tip 0.8 straight above
                    // the bead, at (p.x, p.y + 0.8).
                    const float a = (m == 0 ? h->redAngle : h->blueAngle) * 3.14159265f / 180.f;
                    const eng::Vec3 tip{p.x + std::cos(a) * 0.8f, p.y + std::sin(a) * 0.8f, 0};
                    Line(o, m == 0 ? "marker_red" : "marker_blue", {p, tip},
                         m == 0 ? eng::Color::Hex(0xff4060) : eng::Color::Hex(0x40a0ff), 0.14f);
                }
                break;
            }
            case K::BLOCKER_2: {
                auto* s = sprite("Blocker/1/2", "Elements");
                (void)s;
                // The art is used unturned when both cells share a row. With row 2 and row2 3 the
                // pair stands upright, so it is turned a quarter.
                if (h->I("row2") != h->I("row")) o->transform.euler.z = -90.f;
                break;
            }
            case K::BLOCKER_4: sprite("Blocker/1/4", "Elements"); break;
            case K::COLLECTABLE_COLORED: sprite(CollectablePath(h->I("color")), "Elements", 3, 0.8f); break;
            case K::BUTTON_CAGE:
                // Both handles of a cage carry this keyword, so only the name tells the button
                // from the floor.
                if (h->name == "button") sprite("Cage/Button", "Elements", 1);
                else {
                    auto* s = sprite("Cage/Floor", "Elements", 0);
                    s->color =
                        h->I("chargeColor") == 1 ? eng::Color{1, 0.3f, 0.3f, 0.5f} : eng::Color{0.3f, 0.5f, 1, 0.5f};
                }
                break;
            case K::CAGE_ONLY: {
                auto* s = sprite("Cage/Floor", "Elements", 0);
                s->color = h->I("color") == 1 ? eng::Color{1, 0.3f, 0.3f, 0.5f} : eng::Color{0.3f, 0.5f, 1, 0.5f};
                break;
            }
            case K::LONE_CHARGE_STATIC:
            case K::LONE_CHARGE_VARY_FIELD: {
                // The strength is used directly as the sprite's scale, so 1.5 draws the charge
                // half as large again. The varying kind is shown at its target strength.
                const float strength =
                    h->rec.keyword == K::LONE_CHARGE_STATIC ? h->F("fieldStrength") : h->F("fieldStrengthTarget");
                sprite(h->I("color") == 1 ? "LoneCharge/Red" : "LoneCharge/Blue", "Elements", 2, strength);
                break;
            }
            case K::INSULATOR_STATIC: sprite("Insulator/Static/Body", "Elements"); break;
            case K::INSULATOR_TWO_POINT:
                sprite("Insulator/Moving/Body", "Elements");
                // The path belongs to the root, so it takes no part in the turn or pulse of the
                // handle's object. The same holds for the other paths below.
                Line(m_viewRoot, "path", {p, GetPosFromRowCol(h->I("targetRow"), h->I("targetCol"))},
                     eng::Color::Hex(0xffe060), 0.1f);
                break;
            case K::CONDUCTOR_SINGLE: sprite("Conductors/Single", "Elements"); break;
            case K::CONDUCTOR_BLOCKER:
                sprite(h->I("type") == 0 ? "Conductors/FillerAngle" : "Conductors/FillerLine", "Elements");
                o->transform.euler.z = static_cast<float>(h->I("angle"));
                break;
            case K::CONDUCTOR_TRANSLATOR:
                sprite("Conductors/Translator", "Elements");
                o->transform.euler.z = static_cast<float>(h->I("angle"));
                Line(m_viewRoot, "path", {p, GetPosFromRowCol(h->I("targetRow"), h->I("targetCol"))},
                     eng::Color::Hex(0x60ffe0), 0.1f);
                break;
            case K::CONDUCTOR_BENDER: {
                sprite("Conductors/Bender", "Elements");
                o->transform.euler.z = static_cast<float>(h->I("angle"));
                // The path runs in two legs, handle to bend and bend to target, with a glow on
                // each of the two far points.
                const eng::Vec3 bend = GetPosFromRowCol(h->I("benderRow"), h->I("benderCol"));
                const eng::Vec3 target = GetPosFromRowCol(h->I("targetRow"), h->I("targetCol"));
                Line(m_viewRoot, "path", {p, bend, target}, eng::Color::Hex(0x60ffe0), 0.1f);
                for (const eng::Vec3& q : {bend, target}) {
                    auto* pt = AddSprite(m_viewRoot, "point", "FX/Glow", "Effects", 1, q, 0.5f);
                    pt->color = eng::Color::Hex(0x60ffe0);
                }
                break;
            }
            case K::CONDUCTOR_FACE:
                sprite("Conductors/Face", "Elements", 4);
                o->transform.euler.z = h->F("angle");
                break;
            case K::SEMICONDUCTOR_SINGLE: sprite("Semiconductors/Single", "Elements"); break;
            case K::SEMICONDUCTOR_BLOCKER: sprite("Semiconductors/Core", "Elements"); break;
            case K::SEMICONDUCTOR_TRANSLATOR:
                sprite("Semiconductors/Translator", "Elements");
                Line(m_viewRoot, "path", {p, GetPosFromRowCol(h->I("targetRow"), h->I("targetCol"))},
                     eng::Color::Hex(0xc080ff), 0.1f);
                break;
            case K::SEMICONDUCTOR_BODY:
                // The art's numbers run two ahead of the record's type: type 0 uses Body/2.
                sprite("Semiconductors/Body/" + std::to_string(h->I("type") + 2), "Elements", 4);
                o->transform.euler.z = h->F("angle");
                break;
            // A keyword with no case still has its empty object, so h->go is set for it too.
            default: break;
        }
    }

    // The string as it stands: red charge -> beads -> blue charge, each link coloured by its length.
    const EditorHandle* red = nullptr;
    const EditorHandle* blue = nullptr;
    // Colour 1 is the red end and any other colour the blue one. If several charges share an end,
    // the last in the list wins.
    for (const auto& c : m_listCharge) (c->I("color") == 1 ? red : blue) = c.get();
    // With either end absent no links are drawn, even between beads.
    if (red && blue) {
        std::vector<const EditorHandle*> chain{red};
        // The beads are joined in list order, so the order of m_listNode decides the string's
        // shape.
        for (const auto& n : m_listNode) chain.push_back(n.get());
        chain.push_back(blue);
        // Two beads make a chain of four and so three links. A link from (0, 0) to (6, 8) has
        // length 10 and comes out red.
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            const eng::Vec3 a = PositionOf(*chain[i]), b = PositionOf(*chain[i + 1]);
            const float d = std::hypot(b.x - a.x, b.y - a.y);
            Line(m_viewRoot, "link", {a, b}, LengthColor(d), 0.12f)->SetSortingLayer("String");
        }
    }
}

// Runs on the view RefreshView built. The frame is remade only when the selection or its position
// changes, while scale and tint are written on each pass.
void EditorTool::AnimateSelection() {
    // A square round the selected handle, so a still picture shows the selection too.
    const eng::Vec3 at = m_selectedGO ? PositionOf(*m_selectedGO) : eng::Vec3{};
    if (m_framed != m_selectedGO || (m_selectedGO && (at.x != m_framedAt.x || at.y != m_framedAt.y))) {
        if (m_selectionFrame) {
            m_selectionFrame->SetActive(false);
            eng::World::Get().Destroy(m_selectionFrame);
        }
        m_selectionFrame = nullptr;
        m_framed = m_selectedGO;
        m_framedAt = at;
        // With nothing selected the old frame has just been removed and none replaces it.
        if (m_selectedGO && m_viewRoot) {
            const float r = m_selectedGO->place >= 0 ? 1.3f : 1.05f;
            // The fifth point repeats the first to close the square.
            auto* l = Line(m_viewRoot, "selection",
                           {{at.x - r, at.y - r, 0},
                            {at.x + r, at.y - r, 0},
                            {at.x + r, at.y + r, 0},
                            {at.x - r, at.y + r, 0},
                            {at.x - r, at.y - r, 0}},
                           eng::Color::Hex(0xffd640), 0.12f);
            m_selectionFrame = l->object();
        }
    }
    for (EditorHandle* h : AllHandles()) {
        if (!h->go) continue;
        // Lone charges are left out of the pulse, since their size already stands for field
        // strength. They are greyed instead.
        const bool pulse = h == m_selectedGO && !h->Is("lone_");
        // The scale swings between 0.8 and 1.2, about once every 1.6 seconds.
        const float s = pulse ? 1.f + 0.2f * std::sin(4.f * eng::Time::time()) : 1.f;
        // Written for unselected handles too, so one that loses the selection returns to its plain
        // size.
        h->go->transform.scale = {s, s, 1};
        if (h->Is("lone_"))
            if (auto* r = h->go->GetComponentInChildren<eng::SpriteRenderer>())
                r->color = h == m_selectedGO ? eng::Color{0.55f, 0.55f, 0.55f, 1} : eng::Color::White();
    }
}

}  // namespace game
