/*
 * Places the scenery around the board and steers the guide tiles of the first levels. Start runs
 * in a fixed order: fillers, props, then the tint, which walks the board's m_listBGParts and so
 * must come after CreateFillers has added to it. The guide tiles hang under a parent object kept
 * on the board, which lets the board hide them too when a match is won. Update asks the rules
 * every third frame whether that parent should be shown, turned, hidden or left alone.
 */
#include <cmath>

#include "art/DressingArt.h"
#include "board/Dressing.h"

#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "rules/DressingRules.h"

namespace game {

namespace {

// A soft light that breathes: its opacity swings slowly around a middle value.
class BreathingLight : public eng::Behaviour {
public:
    BreathingLight(float middle, float swing, float period) : m_middle(middle), m_swing(swing), m_period(period) {}
    void Update() override {
        auto* sr = object()->GetComponent<eng::SpriteRenderer>();
        if (!sr) return;
        m_clock += eng::Time::deltaTime();
        // One full swing takes m_period seconds: with 0.85, 0.12 and 7 the opacity moves between
        // 0.73 and 0.97 once every 7 s.
        sr->color.a = m_middle + m_swing * std::sin(m_clock * 2.f * eng::kPi / m_period);
    }

private:
    float m_middle, m_swing, m_period;
    float m_clock = 0;
};

// Side fillers lie under the top and bottom ones; the tall-screen fillers shade the far ends of both.
int FillerOrder(rules::FillerSide side) {
    switch (side) {
        case rules::FillerSide::LEFT:
        case rules::FillerSide::RIGHT: return 2;
        case rules::FillerSide::TALL_TOP:
        case rules::FillerSide::TALL_BOTTOM: return 4;
        default: return 3;
    }
}

}  // namespace

// The level editor keeps its object, named "EditorTool", across scene loads while it is open.
bool Dressing::EditorPresent() { return eng::World::Get().FindIncludingInactive("EditorTool") != nullptr; }

int Dressing::DressingLocation() const {
    return rules::DressingLocation(Game::CurrentLocation(), m_game.m_gridType, EditorPresent());
}

void Dressing::CreateFillers() {
    const int location = DressingLocation();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // An aspect of 0 stands for a screen without a size and avoids a division by zero.
    const float aspect = w > 0 && h > 0 ? w / h : 0.f;
    for (const rules::FillerPlace& p : rules::FillerPlaces(location, m_game.m_gridType, aspect)) {
        auto* sr = AddSprite(nullptr, "filler", art::DressingFillerPath(location, p.side), "Background",
                             FillerOrder(p.side), {p.x, p.y, 0});
        // Joining the background list is what lets SetBGPartsColor grey the filler now and the win
        // sequence brighten it later.
        m_game.m_listBGParts.push_back(sr->object());
    }
}

void Dressing::CreateProps() {
    CreateGuideTiles();
    const float reach = rules::FillerReachY(DressingLocation(), m_game.m_gridType);
    switch (Game::CurrentLocation()) {
        case 1: {
            auto* sr = AddSprite(nullptr, "windowLight", art::PROP_WINDOW_LIGHT, "Board", 5, {0, reach, 0});
            sr->object()->AddComponent<BreathingLight>(0.85f, 0.12f, 7.f);
            sr->ambient = true;
            m_prop_GO = sr->object();
            break;
        }
        case 2: {
            auto* sr = AddSprite(nullptr, "fridge", art::PROP_FRIDGE, "Background", 5, {art::FRIDGE_X, reach, 0});
            m_prop_GO = sr->object();
            // m_AR is height over width, so at 1.5 and above the screen is tall and narrow, and
            // the child just made is destroyed again.
            auto* dark = AddSprite(m_prop_GO, "fridgeAtDark", art::PROP_FRIDGE_AT_DARK, "Background", 5, {});
            // Only wide screens see that far to the side.
            if (m_game.m_AR >= 1.5f) eng::World::Get().Destroy(dark->object());
            break;
        }
        case 4: {
            auto* sr = AddSprite(nullptr, "bathroomLight", art::PROP_BATHROOM_LIGHT, "Board", 5, {0, reach, 0});
            sr->object()->AddComponent<BreathingLight>(0.8f, 0.18f, 5.f);
            sr->ambient = true;
            m_prop_GO = sr->object();
            break;
        }
        default: break;
    }
}

void Dressing::SetBGPartsColor() {
    // The level runs on a 0 to 255 scale and is kept on the board, because the brightening after a
    // win starts from it.
    m_game.m_BGPartColor = rules::BGPartGreyLevel(DressingLocation());
    for (eng::Object* o : m_game.m_listBGParts)
        if (auto* sr = o->GetComponent<eng::SpriteRenderer>())
            sr->color = eng::Color::Grey(m_game.m_BGPartColor / 255.f);
}

void Dressing::CreateGuideTiles() {
    // The parent doubles as the "already made" mark, so a second call adds nothing.
    if (Game::CurrentLevel() > rules::GUIDE_TILES_LAST_LEVEL || m_game.m_tilesColorParent_GO) return;
    m_game.m_tilesColorParent_GO = eng::World::Get().CreateObject("tilesColor");
    for (int i = 0; i < static_cast<int>(m_tilesColor_GO.size()); ++i) {
        // Even indexes stand left of the centre, odd ones right: tile 4 is pair 2 at -3 cells,
        // tile 5 is pair 2 at +3.
        const int pair = i / 2;
        const float side = i % 2 == 0 ? -1.f : 1.f;
        auto* sr = AddSprite(m_game.m_tilesColorParent_GO, "tileColor_" + std::to_string(i), art::GUIDE_TILE, "Cells",
                             1, {side * (pair + 1) * m_game.CELL_SPACING, 0, 0});
        // Every tile's arrow points inwards, to the bulb.
        sr->flipX = side > 0;
        // Tiles and parent both start inactive; CheckTileColors has to switch on both before a
        // tile is seen.
        sr->object()->SetActive(false);
        m_tilesColor_GO[i] = sr->object();
    }
    m_game.m_tilesColorParent_GO->SetActive(false);
}

void Dressing::CheckTileColors() {
    if (!m_game.m_tilesColorParent_GO) return;
    if (m_game.m_gameState == Game::GameState::WON || m_game.m_gameState == Game::GameState::LOST) {
        m_game.m_tilesColorParent_GO->SetActive(false);
        return;
    }
    const rules::GuideTiles tiles = rules::CheckGuideTiles(m_game.m_board);
    if (tiles.action == rules::GuideTiles::Action::KEEP) return;
    if (tiles.action == rules::GuideTiles::Action::HIDE) {
        m_game.m_tilesColorParent_GO->SetActive(false);
        return;
    }
    // Turning the parent turns the whole row, so one set of tiles serves any angle the rules give.
    m_game.m_tilesColorParent_GO->transform.euler.z = tiles.angle;
    // The position is set on the change from hidden to shown; a row already visible gets a new
    // angle and pair count.
    if (!m_game.m_tilesColorParent_GO->activeSelf()) {
        m_game.m_tilesColorParent_GO->SetActive(true);
        m_game.m_tilesColorParent_GO->transform.position = m_game.GetPosFromRowCol(tiles.at.row, tiles.at.col);
    }
    // With 2 pairs, tiles 0 to 3 show and 4 and 5 go dark.
    for (int i = 0; i < static_cast<int>(m_tilesColor_GO.size()); ++i)
        if (m_tilesColor_GO[i]) m_tilesColor_GO[i]->SetActive(i < 2 * tiles.pairs);
}

}  // namespace game

namespace game {

void Dressing::Start() {
    CreateFillers();
    CreateProps();
    SetBGPartsColor();
}

void Dressing::Update() {
    if (Game::CurrentLevel() <= 5 && eng::Time::frameCount() % 3 == 0) CheckTileColors();
}

}  // namespace game
