// The tutorial on the real board: the first teaching level page by page, a swipe that is no tap,
// the regions of the second, the element cards and the charger hand.
#include "guidance/TutorialManager.h"

#include <fstream>
#include <sstream>

#include "board/Battery.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Runner.h"
#include "engine/ui/Ui.h"
#include "guidance/Hints.h"
#include "guidance/HintsOnBoard.h"
#include "localisation/LocalisationManager.h"
#include "progress/GameProgress.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;
using game::TutorialManager;

namespace {

std::string Fixture(const std::string& file) {
    std::ifstream in(std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TutorialTest : public BoardTest {
protected:
    void SetUp() override { TutorialManager::m_allowBatteryTaps = true; }

    std::unique_ptr<game::SimulationSession> Start(const std::string& level, bool chargedOnce = true) {
        game::SimulationOptions o;
        o.level = level;
        o.chargedOnce = chargedOnce;
        auto s = std::make_unique<game::SimulationSession>(o);
        EXPECT_TRUE(s->ok()) << s->error();
        s->StepSeconds(2.f);
        return s;
    }
    static TutorialManager& Tut(game::SimulationSession& s) { return *TutorialManager::Of(*s.game()); }

    // A touch pressed, dragged and lifted at the top of the screen, over no battery.
    static void Touch(game::SimulationSession& s, float travel) {
        const eng::Vec2 from{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.05f};
        const eng::Vec2 to{from.x, from.y + travel};
        int frame = 0;
        s.runner().onInput = [&] {
            if (frame == 0) eng::Input::TouchDown(0, from);
            else if (frame == 1) eng::Input::TouchMove(0, {from.x, from.y + travel * 0.5f});
            else if (frame == 2) eng::Input::TouchUp(0, to);
            ++frame;
        };
        s.Step(4);
        s.runner().onInput = nullptr;
    }
    static void TapToContinue(game::SimulationSession& s) { Touch(s, 0.f); }
    // One tap on a battery, as a finger gives it: no second try when the board ignores it.
    static void TapOnce(game::SimulationSession& s, int battery) {
        const eng::Vec3 at = s.game()->m_listBattery[static_cast<size_t>(battery)]->object()->position();
        s.runner().QueueTap(eng::Camera::main()->WorldToScreen(at));
        s.Step(3);
    }
    static void PressPlay(game::SimulationSession& s) {
        Tut(s).OnClickTutFullscreenPlay();
        s.StepSeconds(1.5f);
    }
};

TEST_F(TutorialTest, TheFirstTeachingLevelGoesPageByPageThenPanelByPanel) {
    auto s = Start("a_1");
    TutorialManager& t = Tut(*s);
    const game::LocalisationManager& texts = game::Loc();
    ASSERT_TRUE(t.FullscreenShown());
    EXPECT_EQ(t.m_txtTutAttractTitle->text, texts.m_strTutAttractTitle);
    // The picture holds every tap.
    ASSERT_TRUE(s->Tap(6));
    EXPECT_EQ(s->game()->m_tapsAccepted, 0) << t.m_tutShown << " " << t.FullscreenShown() << " "
                                            << TutorialManager::m_allowBatteryTaps << " " << game::Game::CurrentLevel();
    PressPlay(*s);
    EXPECT_FALSE(t.FullscreenShown());
    EXPECT_EQ(t.m_step, 1);
    EXPECT_EQ(t.m_txtMainDesc->text, texts.m_strGameGoal);
    EXPECT_EQ(t.m_txtRedPositive->text, texts.m_strRedPositive);

    const std::string pages[] = {texts.m_strBatteryMoveCharge, texts.m_strTrickyPart, texts.m_strLetsTryLawAttraction};
    for (const std::string& page : pages) {
        TapToContinue(*s);
        s->Step(2);
        EXPECT_EQ(t.m_txtMainDesc->text, page);
    }
    // The fourth tap to continue lands on a battery: it continues, the battery ignores it.
    TapOnce(*s, 6);
    s->Step(2);
    EXPECT_EQ(s->game()->m_tapsAccepted, 0);
    EXPECT_EQ(t.m_step, 5);
    ASSERT_TRUE(t.PanelShown(0));
    EXPECT_EQ(t.m_panels[0].desc->text, texts.m_strTapBlueAttractRed);
    EXPECT_EQ(t.m_panels[0].force->text, texts.m_strAttract);
    EXPECT_FALSE(t.PanelShown(1));

    // Each law's two pairs: the hand's battery twice, then the panels change.
    struct Pair {
        int battery;
        int countAfter;
        int panelAfter;  // -1: none, a page to tap through
        const std::string* desc;
    } pairs[] = {{6, 2, 1, &texts.m_strTapRedAttractBlue},
                 {7, 4, -1, nullptr},
                 {4, 6, 1, &texts.m_strTapBlueRepelBlue},
                 {3, 8, -1, nullptr}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE("battery " + std::to_string(p.battery));
        for (int tap = 0; tap < 2; ++tap) {
            ASSERT_TRUE(s->Tap(p.battery));
            s->Settle();
        }
        s->StepSeconds(0.3f);
        EXPECT_EQ(s->game()->m_batteryTapCount, p.countAfter);
        if (p.panelAfter >= 0) {
            EXPECT_FALSE(t.PanelShown(0));
            ASSERT_TRUE(t.PanelShown(1));
            EXPECT_EQ(t.m_panels[1].desc->text, *p.desc);
        }
        if (p.countAfter == 4) {
            // The law of repulsion is introduced on a page; the batteries wait for a tap to continue.
            EXPECT_EQ(t.m_step, 7);
            EXPECT_EQ(t.m_txtMainDesc->text, texts.m_strLetsTryLawRepulsion);
            EXPECT_FALSE(TutorialManager::m_allowBatteryTaps);
            TapOnce(*s, 4);
            s->Step(2);
            EXPECT_EQ(s->game()->m_batteryTapCount, 4);
            ASSERT_TRUE(t.PanelShown(0));
            EXPECT_EQ(t.m_panels[0].desc->text, texts.m_strTapRedRepelRed);
            EXPECT_EQ(t.m_panels[0].force->text, texts.m_strRepel);
        }
    }
    EXPECT_EQ(t.m_step, 11);
    EXPECT_FALSE(t.PanelShown(0));
    EXPECT_FALSE(t.PanelShown(1));
    s->StepSeconds(0.5f);
    EXPECT_EQ(s->Result().state, "WON");
}

TEST_F(TutorialTest, ADragLongerThanAFifthOfTheScreenIsNoTapToContinue) {
    auto s = Start("a_1");
    PressPlay(*s);
    TutorialManager& t = Tut(*s);
    ASSERT_TRUE(TutorialManager::m_waitForTap);
    const float limit = static_cast<float>(eng::Screen::height() * 15 / 100);
    Touch(*s, limit + 10.f);
    EXPECT_TRUE(TutorialManager::m_waitForTap);
    EXPECT_EQ(t.m_step, 1);
    Touch(*s, limit - 10.f);  // a short drag is still a tap: the next page waits for its own
    s->Step(1);
    EXPECT_EQ(t.m_step, 2);
}

TEST_F(TutorialTest, TheSecondTeachingLevelShowsEachBatterysRegionInTurn) {
    auto s = Start("b_1");
    TutorialManager& t = Tut(*s);
    ASSERT_TRUE(t.FullscreenShown());
    EXPECT_EQ(t.m_txtTutRegion->text, game::Loc().m_strTutRegion);
    PressPlay(*s);
    EXPECT_TRUE(t.RegionShown(0));
    const int batteries[] = {3, 5, 0, 4};  // the level's pairs
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("region " + std::to_string(i + 1));
        EXPECT_TRUE(t.RegionShown(i));
        ASSERT_TRUE(s->Tap(batteries[i]));
        s->Settle();
        EXPECT_TRUE(t.RegionShown(i));  // one tap of two
        ASSERT_TRUE(s->Tap(batteries[i]));
        s->Step(2);
        EXPECT_FALSE(t.RegionShown(i));
        s->StepSeconds(0.6f);
        for (int other = 0; other < 4; ++other) EXPECT_EQ(t.RegionShown(other), other == i + 1) << other;
        if (i < 3) s->Settle();
    }
    EXPECT_EQ(s->Result().state, "WON");
}

TEST_F(TutorialTest, ACardNamesTheNewElementInTheFirstObjectiveOnlyAndHoldsTapsUntilOk) {
    struct Case {
        const char* level;
        bool card;
        std::string title;
    } cases[] = {{"23_1", true, game::Loc().m_strTutConductor},
                 {"23_2", false, ""},
                 {"6_1", true, game::Loc().m_strTutInsulator},
                 {"99_1", true, game::Loc().m_strTutCage},
                 {"24_1", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto s = Open(c.level, Fixture("hints_pairs_6x6.txt"));
        s->StepSeconds(1.9f);
        TutorialManager& t = Tut(*s);
        EXPECT_FALSE(t.CardShown());  // it comes up after 2 s
        s->StepSeconds(0.3f);
        EXPECT_EQ(t.CardShown(), c.card);
        ASSERT_TRUE(s->Tap(5));
        s->Settle();
        EXPECT_EQ(s->game()->m_tapsAccepted, c.card ? 0 : 1);
        if (!c.card) continue;
        EXPECT_EQ(t.m_tut_GO->Find("Canvas/txtTitle")->GetComponent<eng::UiText>()->text, c.title);
        eng::Object* ok = t.m_tut_GO->Find("Canvas/tut_btn_ok");
        const eng::Vec3 rest = ok->transform.scale;
        t.DestroyTutorial();
        s->StepSeconds(0.125f);
        EXPECT_NEAR(ok->transform.scale.x, rest.x + TutorialManager::WOBBLE, 0.03f);
        EXPECT_NEAR(ok->transform.scale.y, rest.y - TutorialManager::WOBBLE, 0.03f);
        s->StepSeconds(0.3f);
        EXPECT_FALSE(t.CardShown());
        ASSERT_TRUE(s->Tap(5));
        s->Settle();
        EXPECT_EQ(s->game()->m_tapsAccepted, 1);
    }
}

TEST_F(TutorialTest, ADeadBatteryBringsTheChargerHandUntilARefillAndItEndsWithTheStock) {
    // Place 5 (blue, 3 volts) acts on no charge: three taps empty it and nothing else happens.
    struct Case {
        const char* what;
        bool chargedOnce;
        int stock;
        bool hand;
    } cases[] = {{"a new player", false, 3, true},
                 {"a player who has refilled before", true, 3, false},
                 {"no charge left to use", false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::SimulationOptions o;
        o.level = WriteLevel("20_1", Fixture("hints_pairs_6x6.txt"));
        o.chargedOnce = c.chargedOnce;
        game::SimulationSession s(o);
        ASSERT_TRUE(s.ok());
        game::GameProgress::Find()->SetBatteryCharger(c.stock);
        s.StepSeconds(2.f);
        TutorialManager& t = Tut(s);
        eng::Object* button = t.m_chargerBtn;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activeSelf(), c.chargedOnce);  // level 20: shown once a battery was refilled
        for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(s.Tap(5));
        s.StepSeconds(0.6f);
        EXPECT_EQ(s.game()->m_board.batteries[5].volts, 0);
        EXPECT_EQ(t.HandShown(), c.hand);
        if (!c.hand) {
            // Nothing holds the taps.
            ASSERT_TRUE(s.Tap(4));
            EXPECT_EQ(s.game()->m_tapsAccepted, 4);
            continue;
        }
        EXPECT_TRUE(button->activeSelf());
        // The hand starts at the charger button's centre and travels to the dead battery.
        const eng::Vec3 start = t.ChargerButtonWorldPos();
        EXPECT_NEAR(t.m_chargerHand->transform.position.x, start.x, 0.6f);
        EXPECT_NEAR(t.m_chargerHand->transform.position.y, start.y, 0.6f);
        s.StepSeconds(1.f);
        const eng::Vec3 target = s.game()->m_listBattery[5]->object()->position();
        EXPECT_NEAR(t.m_chargerHand->transform.position.x, target.x, 0.1f);
        EXPECT_NEAR(t.m_chargerHand->transform.position.y, target.y, 0.1f);
        ASSERT_TRUE(s.Tap(4));
        EXPECT_EQ(s.game()->m_tapsAccepted, 3);  // held while the hand shows
        // A refill: the hand goes when its pass ends, and the taps pass again.
        ASSERT_TRUE(s.game()->m_listBattery[5]->TryChargingBattery());
        s.StepSeconds(2.5f);
        EXPECT_FALSE(t.HandShown());
        ASSERT_TRUE(s.Tap(4));
        EXPECT_EQ(s.game()->m_tapsAccepted, 4);
    }
}

TEST_F(TutorialTest, TheChargerHandEndsWhenTheStockRunsOutOrTheLevelEnds) {
    game::SimulationOptions o;
    o.level = WriteLevel("20_1", Fixture("hints_pairs_6x6.txt"));
    o.chargedOnce = false;
    game::SimulationSession s(o);
    ASSERT_TRUE(s.ok());
    s.StepSeconds(2.f);
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(s.Tap(5));
    s.StepSeconds(0.6f);
    TutorialManager& t = Tut(s);
    ASSERT_TRUE(t.HandShown());
    // The offer of a charge declined with none left: the hand gives way at the end of its pass.
    game::GameProgress::Find()->SetBatteryCharger(0);
    s.StepSeconds(2.5f);
    EXPECT_FALSE(t.HandShown());
    ASSERT_TRUE(s.Tap(4));
    ASSERT_TRUE(s.Tap(4));
    s.StepSeconds(1.f);
    EXPECT_EQ(s.Result().state, "WON");
}

}  // namespace
