// The board's dressing on the real board: fillers, props, grey levels and the win's brightening, the
// guide tiles of the first levels, and the insects that visit the board.
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include "board/Dressing.h"

#include "art/DressingArt.h"
#include "elements/Insect.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

class DressingTest : public BoardTest {
protected:
    // This hides the base class's function of the same name, so the base has to be called by hand:
    // it sets the assets folder and boots the game. The dressing pictures are registered after
    // that, and boards opened by these tests find them by path.
    static void SetUpTestSuite() {
        BoardTest::SetUpTestSuite();
        art::RegisterDressingArt(
            [](const std::string& path, eng::SpriteDef def) { eng::Resources::RegisterSprite(path, std::move(def)); });
    }
};

// Row first, as the level text wants it: {4, 1} becomes "4,1".
std::string CellText(rules::Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); }

// Red and blue in one line with the bulb, the string straight through the given beads.
std::string LineLevel(int gridType, rules::Cell red, rules::Cell blue, rules::Cell bulb,
                      const std::vector<rules::Cell>& beads) {
    // Records end in a comma and a carriage return with line feed. The charge numbers are 1 for
    // red and 2 for blue.
    std::string text = "GRID_TYPE," + std::to_string(gridType) + ",\r\nCHARGE,1," + CellText(red) + ",\r\nCHARGE,2," +
                       CellText(blue) + ",\r\n";
    // Grid type 1 has eight batteries and the other grid ten, so both lists must change length
    // together with the grid.
    text += gridType == 1 ? "BATTERY_COLORS,2,1,1,2,1,2,2,1,\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\n"
                          : "BATTERY_COLORS,1,2,2,1,1,2,1,2,1,2,\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\n";
    text += "BULB," + CellText(bulb) + ",\r\n";
    // Beads are written in the order given; bead {4, 2} becomes "NODE,4,2,9,9,9,9,".
    for (const rules::Cell& b : beads) text += "NODE," + CellText(b) + ",9,9,9,9,\r\n";
    return text;
}

// The first level: red at (3,2) and blue at (3,4) on either side of the bulb; battery 4 (red, on the
// left) brings both onto the bulb in one tap.
std::string OneTapLevel(int gridType = 1) {
    std::string text = "GRID_TYPE," + std::to_string(gridType) + ",\r\nCHARGE,1,3,2,\r\nCHARGE,2,3,4,\r\n";
    // Both colour lists hold a 1, red, at index 4 counted from 0, so tapping battery 4 works on
    // either grid.
    text += gridType == 1 ? "BATTERY_COLORS,2,1,1,2,1,2,2,1,\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\n"
                          : "BATTERY_COLORS,1,2,2,1,1,2,1,2,1,2,\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\n";
    // The text ends with a line break, so a test can append further records, as the grey test does
    // with a blocker.
    return text + "BULB,3,3,\r\nNODE,3,2,3,3,3,1,\r\nNODE,3,3,3,3,3,3,\r\nNODE,3,4,3,5,3,3,\r\n";
}

// Keeps the order of the background list, which the filler test relies on when it matches them by
// index.
std::vector<eng::Object*> Fillers(const game::Game* g) {
    std::vector<eng::Object*> out;
    for (eng::Object* o : g->m_listBGParts)
        if (o->name() == "filler") out.push_back(o);
    return out;
}

// Gives an empty path when there is no renderer or no sprite, so a bare object fails a comparison
// instead of crashing the test.
std::string SpritePath(const eng::Object* o) {
    const auto* sr = o->GetComponent<eng::SpriteRenderer>();
    return sr && sr->sprite ? sr->sprite->path : "";
}

TEST_F(DressingTest, FillersOfTheLocationStandAroundTheBoardAsBackgroundPieces) {
    struct Case {
        const char* level;
        int gridType;
        int location;
        // Height of the top filler; the bottom one mirrors it. Only the 6x6 board of location 1
        // has it at 6. The 6x6 board of location 3 needs 9, the same as the taller grid.
        float topY;
    } cases[] = {
        {"1_1", 1, 1, 6.f},   // location 1, 6x6
        {"1_1", 2, 1, 9.f},   // location 1, 9x6
        {"31_1", 1, 3, 9.f},  // location 3, 6x6 (the lowered board)
        {"91_1", 2, 7, 9.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " grid " + std::to_string(c.gridType));
        // The level name sets the location and the text sets the grid, so the two can be combined
        // freely. Level 31 lands in location 3 and level 91 in location 7, which fits fifteen
        // levels to a location.
        auto s = Open(c.level, OneTapLevel(c.gridType));
        const game::Game* g = s->game();
        // The headless screen is 540 x 960: a ratio of 1.78 or less makes no tall-screen fillers.
        const std::vector<eng::Object*> fillers = Fillers(g);
        // Must hold before the loop indexes four entries. An exact count also shows that no
        // tall-screen filler was made.
        ASSERT_EQ(fillers.size(), 4u);
        const std::string art = "Dressing/" + std::to_string(c.location) + "/";
        const struct {
            const char* name;
            eng::Vec3 at;
        } expected[] = {
            {"Top", {0, c.topY, 0}}, {"Bottom", {0, -c.topY, 0}}, {"Left", {-6, 0, 0}}, {"Right", {6, 0, 0}}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(SpritePath(fillers[i]), art + expected[i].name);
            EXPECT_EQ(fillers[i]->position(), expected[i].at) << expected[i].name;
        }
    }
}

TEST_F(DressingTest, BackgroundPiecesTakeTheLocationsGreyAndBrightenToWhiteAtAWin) {
    struct Case {
        const char* level;
        float grey;
    } cases[] = {{"1_1", 180}, {"16_1", 160}, {"31_1", 160}, {"46_1", 180}, {"61_1", 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The added blocker puts a board element among the background pieces, so the grey is
        // checked on more than the grid and the fillers.
        auto s = Open(c.level, OneTapLevel() + "BLOCKER_4,5,5,\r\n");
        game::Game* g = s->game();
        EXPECT_FLOAT_EQ(g->m_BGPartColor, c.grey);
        ASSERT_GE(g->m_listBGParts.size(), 6u);  // the grid, four fillers and the blocker
        // Greys are kept on a scale of 0 to 255 but sprite colours run from 0 to 1, so 180 shows
        // as about 0.706.
        for (eng::Object* o : g->m_listBGParts)
            EXPECT_FLOAT_EQ(o->GetComponent<eng::SpriteRenderer>()->color.r, c.grey / 255.f) << o->name();
    }
    auto s = Open("1_1", OneTapLevel());
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    ASSERT_EQ(s->Result().state, "WON");
    // From 180 to 255 takes 75 / 100 = 0.75 s, so with the delay white is reached after 1.15 s and
    // 2 s leaves room to spare. The checks below then also show that the brightening stops at
    // white and leaves the pieces opaque.
    s->StepSeconds(2.f);  // 0.4 s, then 100 levels a second from 180
    for (eng::Object* o : s->game()->m_listBGParts) {
        const eng::Color c = o->GetComponent<eng::SpriteRenderer>()->color;
        EXPECT_FLOAT_EQ(c.r, 1.f) << o->name();
        EXPECT_FLOAT_EQ(c.a, 1.f) << o->name();
    }
}

TEST_F(DressingTest, EachLocationHasItsOwnPropAndPropsAreNotBackgroundPieces) {
    struct Case {
        const char* level;
        // Null means that the location must have no prop at all, not merely a hidden one.
        const char* prop;  // or null
    } cases[] = {{"1_1", "windowLight"}, {"16_1", "fridge"}, {"31_1", nullptr}, {"46_1", "bathroomLight"},
                 {"61_1", nullptr},      {"76_1", nullptr},  {"91_1", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto s = Open(c.level, OneTapLevel());
        game::Game* g = s->game();
        if (!c.prop) {
            EXPECT_EQ(g->Dress().m_prop_GO, nullptr);
            continue;
        }
        ASSERT_NE(g->Dress().m_prop_GO, nullptr);
        EXPECT_EQ(g->Dress().m_prop_GO->name(), c.prop);
        EXPECT_FALSE(SpritePath(g->Dress().m_prop_GO).empty());
        // The background list is what the grey and brightening checks walk through, so a prop
        // found in it would be held to those colours too.
        for (eng::Object* o : g->m_listBGParts) EXPECT_NE(o, g->Dress().m_prop_GO);
    }
}

TEST_F(DressingTest, TheFridgesDarkSideIsRemovedOnScreensOfRatioOneAndAHalfOrMore) {
    // The headless screen is 540 x 960 (1.78); the dark side goes with the frame.
    auto s = Open("16_1", OneTapLevel());
    eng::Object* fridge = s->game()->Dress().m_prop_GO;
    ASSERT_NE(fridge, nullptr);
    s->Step(1);
    bool darkSide = false;
    // A destroyed child may still be listed under its parent, so one marked as destroyed counts as
    // gone.
    for (const auto& child : fridge->children())
        if (child->name() == "fridgeAtDark" && !child->destroyed()) darkSide = true;
    EXPECT_FALSE(darkSide);
}

// A snapshot of the guide tiles. The defaults describe a board without any guide: not shown and no
// tiles.
struct Tiles {
    bool shown = false;
    float angle = 0;
    eng::Vec3 at;
    std::vector<bool> tiles;
};

Tiles TilesOf(const game::Game* g) {
    Tiles t;
    // A level that has no guide parent reads as not shown, so callers need no null check of their
    // own.
    if (!g->m_tilesColorParent_GO) return t;
    t.shown = g->m_tilesColorParent_GO->activeSelf();
    t.angle = g->m_tilesColorParent_GO->transform.euler.z;
    t.at = g->m_tilesColorParent_GO->position();
    // A missing tile is recorded as off rather than skipped, which keeps each index in step with
    // the board's list. The flag is the tile's own and does not depend on whether the parent is
    // shown.
    for (eng::Object* tile : g->Dress().m_tilesColor_GO) t.tiles.push_back(tile && tile->activeSelf());
    return t;
}

TEST_F(DressingTest, GuideTilesShowTheWayWhenTheChargesLineUpAroundTheBulb) {
    struct Case {
        const char* what;
        const char* level;
        int gridType;
        rules::Cell red, blue, bulb;
        std::vector<rules::Cell> beads;
        bool shown;
        float angle;
        // How many tiles are on, counted from the first. In the lined-up cases it is the distance
        // between the charges less 2: columns 1 and 5 are 4 apart and give 2 tiles, rows 2 and 8
        // are 6 apart and give 4.
        int tiles;
    } cases[] = {
        {"row, 4 apart", "3_1", 1, {4, 1}, {4, 5}, {4, 3}, {{4, 2}, {4, 3}, {4, 4}}, true, 0.f, 2},
        {"row, 2 apart", "3_1", 1, {4, 2}, {4, 4}, {4, 3}, {{4, 3}}, true, 0.f, 0},
        {"column, 6 apart", "5_1", 2, {2, 3}, {8, 3}, {5, 3}, {{5, 3}}, true, 90.f, 4},
        {"not in line", "3_1", 1, {4, 1}, {5, 5}, {4, 3}, {{4, 3}}, false, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Open(c.level, LineLevel(c.gridType, c.red, c.blue, c.bulb, c.beads));
        s->StepSeconds(2.2f);  // the match starts playing after 1.8 s
        const Tiles t = TilesOf(s->game());
        // Holds for the hidden case as well: the six tiles exist there too, and only the parent is
        // switched off.
        ASSERT_EQ(t.tiles.size(), 6u);
        EXPECT_EQ(t.shown, c.shown);
        // With the guide hidden, its angle, place and tiles are left unchecked.
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(t.angle, c.angle);
        // The guide is centred on the bulb, not on the midpoint worked out from the charges.
        EXPECT_EQ(t.at, s->game()->GetPosFromRowCol(c.bulb.row, c.bulb.col));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(t.tiles[i], i < c.tiles) << "tile " << i;
    }
}

TEST_F(DressingTest, GuideTilesBelongToTheFirstFiveLevelsAndGoAtAWin) {
    // The same line-up that shows two tiles in level 3 of the test above. Only the level number
    // differs, so that alone must keep the guide hidden.
    auto later = Open("6_1", LineLevel(1, {4, 1}, {4, 5}, {4, 3}, {{4, 2}, {4, 3}, {4, 4}}));
    later->StepSeconds(2.2f);
    EXPECT_FALSE(TilesOf(later->game()).shown);

    auto s = Open("2_1", OneTapLevel());
    s->StepSeconds(2.2f);
    // Without this, the check after the win could pass on a guide that was never shown.
    ASSERT_TRUE(TilesOf(s->game()).shown);  // 2 apart around the bulb: the place shows, no tile
    ASSERT_TRUE(s->Tap(4));
    s->Settle();
    ASSERT_EQ(s->Result().state, "WON");
    s->Step(3);
    EXPECT_FALSE(TilesOf(s->game()).shown);
}

TEST(InsectTurn, TurnsTheShortWayByAtMostTheStep) {
    struct Case {
        // The result is not wrapped into 0 to 360. From 350 to 10 the short way is +20, within the
        // step of 30, so 370 is expected and not 10. From 10 to 350 the short way is -20, cut to
        // the step of 5, which gives 5. From -170 to 170 it is -20 again, giving -190.
        float from, to, step, expected;
    } cases[] = {
        {0, 90, 10, 10}, {0, -90, 10, -10}, {350, 10, 30, 370},
        {10, 350, 5, 5}, {0, 45, 300, 45},  {-170, 170, 30, -190},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(game::Insect::RotateTowardsAngle(c.from, c.to, c.step), c.expected, 1e-3f)
            << c.from << " to " << c.to;
}

TEST_F(DressingTest, AnInsectFliesInSitsAtTheBoardsEdgeAndLeavesTheSameWay) {
    struct Case {
        int gridType;
        // The height, above or below the middle, from which the insect's sitting place is
        // measured; it depends on the grid.
        float baseY;
        uint64_t seed;
    } cases[] = {{1, 9.f, 1}, {2, 11.5f, 1}, {1, 9.f, 7}, {2, 11.5f, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("grid " + std::to_string(c.gridType) + " seed " + std::to_string(c.seed));
        // The session is built by hand because Open takes no seed, and the insect's times and
        // places vary with it.
        game::SimulationOptions o;
        o.level = WriteLevel("1_1", OneTapLevel(c.gridType));
        o.seed = c.seed;
        game::SimulationSession s(o);
        ASSERT_TRUE(s.ok()) << s.error();
        game::Insect* insect = game::Insect::Create(game::Insect::Kind::Bee);
        eng::Object* body = insect->object();
        eng::Object* wing = body->Find("wingLeft");
        ASSERT_NE(wing, nullptr);
        auto& world = eng::World::Get();
        const double t0 = world.time();
        // The target height is read only after the insect has had a frame.
        s.Step(1);
        EXPECT_FLOAT_EQ(insect->m_baseTargetY, c.baseY);

        // Hidden for 8 s at least, and shown by 23 s.
        while (!insect->Visible() && world.time() - t0 < 24.0) s.Step(1);
        // The wait above gives up after 24 s, so an insect that never appears fails here instead
        // of hanging the test.
        ASSERT_TRUE(insect->Visible());
        EXPECT_GE(world.time() - t0, 8.0);
        const eng::Vec3 start = insect->StartPoint(), settle = insect->SettlePoint();
        // Multiplying a height by this folds both sides into one check: an insect starting at -14
        // from below gives 14, the same as one from above.
        const float side = insect->CameFromTop() ? 1.f : -1.f;
        EXPECT_GE(start.y * side, 13.f);
        EXPECT_LE(start.y * side, 15.f);
        EXPECT_LE(std::fabs(start.x), 10.f);
        EXPECT_GE(settle.y * side, c.baseY);
        EXPECT_LE(settle.y * side, c.baseY + 1.f);
        EXPECT_LE(std::fabs(settle.x), 7.f);
        EXPECT_NEAR(body->transform.euler.z, game::Insect::AngleOf(start, settle), 1e-3f);

        // Flies in along the straight line, its wings beating, for 4 to 9 s.
        const double in = world.time();
        // Collects the different wing heights seen in flight. More than three of them means that
        // the wings move, without tying the test to one pattern of beating.
        std::set<float> wingStretch;
        while (insect->phase() == game::Insect::Phase::FLYING_IN && world.time() - in < 10.0) {
            s.Step(1);
            wingStretch.insert(wing->transform.scale.y);
            const eng::Vec3 p = body->position();
            // Divided by the length of the path, this cross product is the distance from the
            // straight line. With a path from (0, 14) to (0, 9) and the insect at (1, 12) it is -5
            // / 5 = -1, one unit off the line.
            const float cross = (p.x - start.x) * (settle.y - start.y) - (p.y - start.y) * (settle.x - start.x);
            EXPECT_NEAR(cross / eng::Vec3::Distance(start, settle), 0.f, 1e-3f);
        }
        // The loop also ends at its 10 s limit, so the phase has to be checked before the flight
        // time means anything.
        ASSERT_EQ(insect->phase(), game::Insect::Phase::SETTLED);
        const double flight = world.time() - in;
        // The 0.05 s allowance is three frames at 60 a second, since phase changes are seen only
        // between steps.
        EXPECT_GE(flight, 4.0 - 0.05);
        EXPECT_LE(flight, 9.0 + 0.05);
        EXPECT_GT(wingStretch.size(), 3u);
        EXPECT_NEAR(eng::Vec3::Distance(body->position(), settle), 0.f, 1e-3f);

        // Sits for 4 to 9 s.
        const double sat = world.time();
        while (insect->phase() == game::Insect::Phase::SETTLED && world.time() - sat < 10.0) s.Step(1);
        ASSERT_EQ(insect->phase(), game::Insect::Phase::FLYING_OUT);
        EXPECT_GE(world.time() - sat, 4.0 - 0.05);
        EXPECT_LE(world.time() - sat, 9.0 + 0.05);

        // Leaves by the side it came from in the same flight time, turning at most 300 degrees a second.
        const double out = world.time();
        float angle = body->transform.euler.z;
        eng::Vec3 last = body->position();
        while (insect->phase() == game::Insect::Phase::FLYING_OUT && world.time() - out < 10.0) {
            // Taken before the step, because the step that ends the flight also hides the insect.
            // After the loop this is the last place where it was still seen flying.
            last = body->position();
            s.Step(1);
            if (insect->phase() != game::Insect::Phase::FLYING_OUT) break;
            // The remainder brings the difference into -180 to 180, so a turn from 359 to 1 counts
            // as 2 degrees and not 358.
            const float turned = std::fabs(std::remainder(body->transform.euler.z - angle, 360.f));
            // At 300 degrees a second and 60 frames a second, this allows 5 degrees a frame.
            EXPECT_LE(turned, game::Insect::TURN_SPEED * (1.f / 60.f) + 1e-3f);
            angle = body->transform.euler.z;
        }
        EXPECT_NEAR(world.time() - out, flight, 2.0 / 60.0);
        // The last position seen lies a little short of the end of the path, so the lower bound is
        // loosened by 0.2.
        EXPECT_GE(last.y * side, 13.f - 0.2f);
        EXPECT_LE(last.y * side, 15.f);
        EXPECT_FALSE(insect->Visible());
        EXPECT_EQ(insect->phase(), game::Insect::Phase::HIDDEN);
    }
}

TEST(DressingArt, EveryPictureTheBoardAsksForIsDrawn) {
    std::set<std::string> drawn;
    // The callback only collects paths, so this test needs neither a board nor the resource
    // registry. Each picture must have a width and a drawing function.
    art::RegisterDressingArt([&](const std::string& path, eng::SpriteDef def) {
        EXPECT_GT(def.width, 0.f) << path;
        EXPECT_TRUE(static_cast<bool>(def.draw)) << path;
        drawn.insert(path);
    });
    std::vector<std::string> wanted = {art::PROP_WINDOW_LIGHT,   art::PROP_FRIDGE, art::PROP_FRIDGE_AT_DARK,
                                       art::PROP_BATHROOM_LIGHT, art::GUIDE_TILE,  "Insects/Shadow"};
    // Seven locations with six sides each make 42 pictures. The tall-screen ones are included,
    // which the board tests cannot reach on their 540 x 960 screen.
    for (int location = 1; location <= 7; ++location)
        for (auto side : {rules::FillerSide::TOP, rules::FillerSide::BOTTOM, rules::FillerSide::LEFT,
                          rules::FillerSide::RIGHT, rules::FillerSide::TALL_TOP, rules::FillerSide::TALL_BOTTOM})
            wanted.push_back(art::DressingFillerPath(location, side));
    for (const char* kind : {"Bee", "Ladybird", "Butterfly"}) {
        wanted.push_back(std::string("Insects/") + kind + "/Body");
        wanted.push_back(std::string("Insects/") + kind + "/Wing");
    }
    // The check runs one way: a picture that is drawn but not listed here passes, so a new one
    // that the board asks for has to be added to the list.
    for (const std::string& path : wanted) EXPECT_TRUE(drawn.count(path)) << path;
}

}  // namespace
