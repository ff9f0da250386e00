// The reward screens of the menu played headless through the driver on a fixed clock: the spin
// wheel's free spin across restarts and a clock set back or forward, a spin paying the segment it
// is drawn stopping on, the back key while it turns; the daily wheel once per calendar day and
// alike at any frame rate; the store's locked and open items worn in the menu and on the board;
// the gallery of found photographs with its full view, mark and back key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Charge.h"
#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "progress/Rewards.h"
#include "scenes/Boot.h"
#include "scenes/Drive.h"
#include "screens/ChargeMenu.h"
#include "screens/DailyReward.h"
#include "screens/MementoManager.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"
#include "screens/SpinsManager.h"
#include "screens/StoreScreen.h"

namespace {

using game::GameProgress;
using game::Menu;
namespace rewards = game::rewards;
namespace store = game::store;

// The time the tests pretend it is, in UTC ticks. The clock hook in SetUp is a lambda without
// captures, so the value has to live outside the fixture. Stepping frames does not move it: time
// stands still until a test calls SetNow, which is why the countdown texts below can be compared
// exactly.
thread_local int64_t g_nowUtcTicks = 0;

// Two kinds of restart are played here. Open loads the menu scene again over the same in-memory
// store, so progress carries over, while Stop followed by Start rebuilds the runner, the world and
// an empty store.
class RewardsFlow : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        // An optional keeps a variable that was unset apart from one set to an empty text, so
        // TearDown can restore either. With the zone forced to UTC, local calendar days agree with
        // the UTC times made by At.
        if (const char* tz = std::getenv("TZ")) oldTz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        // The time is set before the hook is installed and before Boot, so nothing can read a
        // clock of zero ticks.
        SetNow(eng::DateTime(2026, 3, 1, 10, 0, 0, eng::DateTimeKind::Utc));
        eng::DateTime::SetClockForTests([] { return g_nowUtcTicks; });
        game::Boot();
        Start(1.f / 60.f);
    }
    // The world goes down while the test clock is still in place. The static flags are put back
    // because they outlive the fixture and would reach the next test in the same process.
    void TearDown() override {
        Stop();
        eng::DateTime::SetClockForTests(nullptr);
        if (oldTz) setenv("TZ", oldTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        GameProgress::bFromGame = false;
        GameProgress::m_achievementDone = false;
    }
    // The frame step is a parameter so that one test can run the same spin at two rates. The
    // progress object is made before any scene is loaded, because the menu needs it from its first
    // frame.
    void Start(float dt) {
        eng::World::Reset();
        GameProgress::bFromGame = false;
        GameProgress::m_spinCollected = false;
        GameProgress::m_achievementDone = false;
        eng::RunnerConfig cfg;
        cfg.headless = true;
        cfg.draw = false;
        cfg.audio = false;
        cfg.fixedDt = dt;
        std::string error;
        ASSERT_TRUE(runner.Init(cfg, &error)) << error;
        eng::Object* o = eng::World::Get().CreateObject(GameProgress::OBJECT_NAME);
        gp = o->AddComponent<GameProgress>(eng::KeyValueStore::OpenMemory());
        // Keeps the progress object through the scene loads in Open, so gp stays valid from one
        // Open to the next.
        eng::World::Get().DontDestroyOnLoad(o);
        gp->SetFirstRunToSettings(1);
        driver = std::make_unique<game::Driver>(runner);
    }
    // The driver refers to the runner and so goes first. Resetting the world destroys the object
    // behind gp, which must not be used again until Start has set it.
    void Stop() {
        driver.reset();
        eng::World::Reset();
        runner.Shutdown();
    }
    static void SetNow(const eng::DateTime& utc) { g_nowUtcTicks = utc.Ticks(); }
    static eng::DateTime At(int day, int hour, int minute, int second = 0) {
        return eng::DateTime(2026, 3, day, hour, minute, second, eng::DateTimeKind::Utc);
    }
    // Starts the menu scene (again: a restart of the game keeps only the store).
    void Open(const std::string& json = "{}", bool dailySpun = true) {
        // The call returns an error text, empty on success. Keys missing from the JSON keep their
        // stored values, so "{}" changes nothing and a test may set up progress through gp before
        // calling Open.
        ASSERT_EQ(game::ApplyProgressJson(json), "");
        // Marks the wheel of the pretended day as paid before the scene starts, so that the daily
        // panel does not cover the main page in tests about something else.
        if (dailySpun) rewards::MarkDailyRewardPaid(*gp, eng::DateTime::Now());
        ASSERT_TRUE(eng::World::Get().LoadSceneNow("menu"));
        // One second at the usual step of 1/60, two seconds at 1/30.
        driver->StepFrames(60);
    }
    // The words form a small script: "tap" with an object path, "wait" with seconds, "key" with a
    // key name. A failed assertion here leaves only this helper, and the test goes on with its
    // next line.
    void Steps(const std::vector<std::string>& words) {
        std::vector<game::DriveStep> steps;
        ASSERT_EQ(game::ParseDriveSteps(words, steps), "");
        ASSERT_EQ(driver->RunAll(steps), "");
    }
    // These helpers look the instance up on each call, since every Open builds the menu anew and a
    // reference kept from before would point into the old scene.
    Menu::PAGE_TYPE menuPage() { return Menu::Instance->m_pageType; }
    game::SpinsManager& spins() { return *game::SpinsManager::Instance; }
    game::DailyReward& daily() { return *game::DailyReward::Instance; }
    game::MementoManager& photos() { return *game::MementoManager::Instance; }
    // Zero stands for no popup on screen, whether none exists or it is hidden.
    int Popup() {
        return game::PopupWindow::Instance && game::PopupWindow::Instance->m_isVisible
                   ? game::PopupWindow::Instance->m_ID
                   : 0;
    }
    // A missing object, image or sprite gives an empty path, so the comparison fails with a
    // readable message instead of crashing.
    std::string SpriteOf(eng::Object* o) {
        auto* img = o ? o->GetComponent<eng::UiImage>() : nullptr;
        return img && img->sprite ? img->sprite->path : "";
    }

    std::optional<std::string> oldTz;
    eng::Runner runner;
    GameProgress* gp = nullptr;
    std::unique_ptr<game::Driver> driver;
};

// ---- the spin wheel -----------------------------------------------------------------------------------

TEST_F(RewardsFlow, TheFreeSpinComesHalfAnHourAfterTheLastOneEvenAcrossARestart) {
    gp->SetSpinsLeft(0);
    gp->SaveCurrentDateTime();  // the last spin was used at 10:00
    Open();
    EXPECT_FALSE(spins().AttentionShown());

    // 29 of the 30 minutes have passed, so the text must show one minute left. The odd spacing is
    // part of the expected text.
    SetNow(At(1, 10, 29));
    Open();  // the game started again
    Steps({"tap", "main/spin", "wait", "1"});
    ASSERT_TRUE(spins().m_spinWheelShown);
    EXPECT_EQ(gp->GetSpinsLeft(), 0);
    EXPECT_TRUE(spins().TimeLeftShown());
    EXPECT_EQ(spins().TimeLeftText(), "Time to next spin\n00 : 01: 00");
    EXPECT_FALSE(spins().SpinAvailable());

    // Exactly thirty minutes is enough. The spin screen is still open, so the spin has to arrive
    // through its running frames, without a new scene load.
    SetNow(At(1, 10, 30));
    Steps({"wait", "0.1"});
    EXPECT_EQ(gp->GetSpinsLeft(), 1);
    EXPECT_FALSE(spins().TimeLeftShown());
    EXPECT_TRUE(spins().SpinAvailable());
    Steps({"key", "escape", "wait", "1"});
    EXPECT_FALSE(spins().m_spinWheelShown);
    EXPECT_TRUE(spins().AttentionShown());
    EXPECT_EQ(gp->GetSpinsLeft(), 1) << "opening and closing the screen keeps the stock";
}

TEST_F(RewardsFlow, AClockSetBackGivesNothingAndOneSetForwardGivesOneSpin) {
    gp->SetSpinsLeft(0);
    gp->SaveCurrentDateTime();
    // The saved stamp of 10:00 now lies in the future. It must survive this start: were it
    // replaced by 8:00, the check at 10:10 would see over two hours gone and find a spin.
    SetNow(At(1, 8, 0));  // set back two hours
    Open();
    Steps({"wait", "1"});
    EXPECT_EQ(gp->GetSpinsLeft(), 0);
    SetNow(At(1, 10, 10));
    Open();
    Steps({"wait", "1"});
    EXPECT_EQ(gp->GetSpinsLeft(), 0) << "ten minutes after the last spin";
    // Five days hold 240 half hours, yet the stock may rise by only one.
    SetNow(At(6, 10, 0));  // set forward five days
    Open();
    Steps({"wait", "1"});
    EXPECT_EQ(gp->GetSpinsLeft(), 1) << "however long the wait, one spin";
}

TEST_F(RewardsFlow, TheLastSpinPaysTheSegmentDrawnUnderThePointerAndStartsTheWait) {
    Open("{\"spins_left\": 1}");
    Steps({"tap", "main/spin", "wait", "1"});
    // Read before the spin so that the winnings can be checked as differences. The segment is not
    // fixed in advance, so the later checks are worked out from whichever one was drawn.
    const int hints = gp->GetHintsLeft(), charges = gp->GetBatteryCharger();
    Steps({"tap", "spinButton"});
    EXPECT_TRUE(spins().m_wheelSpinning);
    EXPECT_FALSE(spins().SpinAvailable()) << "the last spin takes the button away at once";
    EXPECT_EQ(gp->GetSpinsLeft(), 0);
    Steps({"wait", "1", "key", "escape", "wait", "0.5"});
    EXPECT_TRUE(spins().m_spinWheelShown) << "the back key is ignored while the wheel turns";
    EXPECT_TRUE(spins().m_wheelSpinning);
    // Moves the clock while the wheel is still turning. A wait counted from the tap would be
    // stamped 10:00:00 and one counted from the stop 10:00:07, so the stored date checked below
    // tells the two apart.
    SetNow(At(1, 10, 0, 7));
    Steps({"wait", "6"});
    ASSERT_FALSE(spins().m_wheelSpinning);
    const int segment = spins().LastSegment();
    // The segment paid, the angle where the wheel rests and the piece drawn under the pointer are
    // found separately and must agree.
    EXPECT_EQ(segment, rewards::SpinSegmentAt(spins().WheelAngle()));
    EXPECT_EQ(game::PieceUnderPointer(spins().Wheel()), segment)
        << "the wheel is drawn stopping on the segment it pays";
    const rewards::SpinSegment& s = rewards::SpinSegmentInfo(segment);
    // The stock was already down to zero at the tap, so a prize of 2 spins would leave exactly 2,
    // and any other prize leaves 0.
    EXPECT_EQ(gp->GetSpinsLeft(), s.prize == rewards::Prize::Spins ? s.amount : 0);
    EXPECT_EQ(gp->GetHintsLeft(), hints + (s.prize == rewards::Prize::Hints ? s.amount : 0));
    EXPECT_EQ(gp->GetBatteryCharger(), charges + (s.prize == rewards::Prize::Charges ? s.amount : 0));
    // The half hour starts at the end of the spin that used the last one, whatever it won.
    EXPECT_EQ(gp->Store()->GetString(GameProgress::KEY_DATE_TIME), eng::DateTime::Now().ToBinaryText());
    // A wheel that paid spins has no countdown to show. Otherwise the clock still equals the
    // stamp, so the full thirty minutes remain.
    if (gp->GetSpinsLeft() == 0) {
        Steps({"wait", "0.1"});
        EXPECT_EQ(spins().TimeLeftText(), "Time to next spin\n00 : 30: 00");
    }
    Steps({"key", "escape", "wait", "1"});
    EXPECT_FALSE(spins().m_spinWheelShown);
    EXPECT_FALSE(spins().Screen()->activeSelf());
    EXPECT_EQ(menuPage(), Menu::PAGE_TYPE::MAIN);
}

TEST_F(RewardsFlow, BothWheelsAreDrawnWithTheSegmentsTheyPay) {
    Open();
    // Takes 720 angles from 0.25 to 359.75. None falls on a whole or half degree, where a segment
    // border could make rounding decide the answer.
    for (float z = 0.25f; z < 360.f; z += 0.5f) {
        spins().SetWheelAngle(z);
        EXPECT_EQ(game::PieceUnderPointer(spins().Wheel()), rewards::SpinSegmentAt(z)) << "spin wheel at " << z;
        daily().SetWheelAngle(z);
        EXPECT_EQ(game::PieceUnderPointer(daily().Wheel()), rewards::DailyRewardAt(z)) << "daily wheel at " << z;
    }
    // Each piece shows its own prize.
    for (size_t i = 0; i < spins().Wheel().pieces.size(); ++i) {
        // Pieces and holders run in parallel by index, but the prize is looked up by the number
        // the piece carries, which need not equal its index.
        const game::WheelPiece& p = spins().Wheel().pieces[i];
        EXPECT_EQ(p.prize, rewards::SpinSegmentInfo(p.number).prize);
        EXPECT_EQ(SpriteOf(spins().Wheel().holders[i]->Find("icon")), game::PrizeIcon(p.prize))
            << "segment " << p.number;
    }
}

// ---- the daily wheel ----------------------------------------------------------------------------------

TEST_F(RewardsFlow, TheDailyWheelPaysOncePerCalendarDay) {
    // Set for the first Open only. The second one does not clear it by hand, so the panel
    // appearing there also shows that the menu uses the flag up.
    GameProgress::bFromGame = true;
    Open("{}", false);
    EXPECT_FALSE(daily().Shown()) << "back from a level the wheel would hide the level page's unlock effects";
    Open("{}", false);
    ASSERT_TRUE(daily().Shown()) << "opening on the main page";
    Steps({"key", "escape", "wait", "0.5"});
    EXPECT_TRUE(daily().Shown()) << "the panel waits for its spin";
    Open("{}", false);
    EXPECT_TRUE(daily().Shown()) << "a day whose wheel was not spun offers it again";

    const int coins = gp->GetTotalCoinsCollected(), hints = gp->GetHintsLeft();
    // Eight seconds cover the whole turn; the panel stays a little longer and is checked as closed
    // after three more.
    Steps({"tap", "daily/panel/spinButton", "wait", "8"});
    const int reward = daily().LastReward();
    // Reward numbers start at 1. The test stops here if nothing was won, before the number is used
    // to look up a prize.
    ASSERT_GE(reward, 1);
    EXPECT_EQ(reward, rewards::DailyRewardAt(daily().WheelAngle()));
    EXPECT_EQ(game::PieceUnderPointer(daily().Wheel()), reward);
    const rewards::DailySegment& s = rewards::DailyInfo(reward);
    EXPECT_EQ(gp->GetTotalCoinsCollected(), coins + (s.prize == rewards::Prize::Coins ? s.amount : 0));
    EXPECT_EQ(gp->GetHintsLeft(), hints + (s.prize == rewards::Prize::Hints ? s.amount : 0));
    Steps({"wait", "3"});
    EXPECT_FALSE(daily().Shown());

    SetNow(At(1, 23, 59));
    Open("{}", false);
    EXPECT_FALSE(daily().Shown()) << "later the same day";
    // Only 65 seconds after the previous check and about fourteen hours after the spin: the
    // calendar date decides, not a full day of waiting.
    SetNow(At(2, 0, 0, 5));
    Open("{}", false);
    EXPECT_TRUE(daily().Shown()) << "the next day";
}

TEST_F(RewardsFlow, TheDailyWheelTurnsAlikeAtAnyFrameRate) {
    float angle[2] = {0, 0};
    const float dts[2] = {1.f / 60.f, 1.f / 30.f};
    for (int run = 0; run < 2; ++run) {
        // The first run uses the runner from SetUp. The second gets a fresh one with an empty
        // store, so the day counts as not yet spun.
        if (run == 1) {
            Stop();
            Start(dts[1]);
        }
        Open("{}", false);
        ASSERT_TRUE(daily().Shown());
        // Seeded after the scene has loaded, so draws made while loading cannot shift the
        // sequence. The spin is then started by a direct call, with no frames in between, and both
        // runs draw the same numbers.
        eng::Random::Global().Seed(42);
        daily().OnClickSpin();
        // That is 450 frames in the first run and 225 in the second.
        Steps({"wait", "7.5"});
        ASSERT_FALSE(daily().Spinning());
        angle[run] = daily().WheelAngle();
    }
    // The shorter way round the circle. For 359 and 1 the difference is 358; adding 180 gives 538,
    // normalized 178, and taking 180 away leaves -2, so they are 2 degrees apart and not 358.
    const float apart = std::fabs(rewards::NormalizeAngle(angle[0] - angle[1] + 180.f) - 180.f);
    EXPECT_LT(apart, 10.f) << angle[0] << " at 60 frames a second, " << angle[1] << " at 30";
}

// ---- the store ----------------------------------------------------------------------------------------

TEST_F(RewardsFlow, AStoreItemIsLockedUntilItsLevelAndThenBothChargesWearIt) {
    // One level short of the 12 that hairstyle 2 asks for.
    Open("{\"levels_unlocked\": 11}");
    Steps({"tap", "main/bottom/store", "wait", "1"});
    ASSERT_EQ(menuPage(), Menu::PAGE_TYPE::STORE);
    game::StoreScreen* shop = Menu::Instance->Store();
    EXPECT_EQ(shop->Item(store::Slot::Hair, 7), nullptr) << "no level opens hairstyle 7";
    EXPECT_TRUE(shop->Item(store::Slot::Hair, 2)->Find("lock")->activeSelf());
    EXPECT_EQ(shop->Item(store::Slot::Hair, 2)->Find("Text")->GetComponent<eng::UiText>()->text, "Level 12");
    EXPECT_EQ(shop->Item(store::Slot::Hair, 0)->Find("Text")->GetComponent<eng::UiText>()->text, "Free");
    // Tapping a locked item opens a popup and must leave both charges' stored hair alone. The
    // popup is closed before the next tap.
    Steps({"tap", "hair/hair_2", "wait", "0.7"});
    EXPECT_EQ(Popup(), 4);
    EXPECT_EQ(gp->GetFemaleHair(), 0);
    EXPECT_EQ(gp->GetMaleHair(), 0);
    Steps({"key", "escape", "wait", "0.7"});

    // Raised while the store is open: the item must unlock without the menu being loaded again.
    gp->SetLevelsUnlocked(12);
    Steps({"tap", "hair/hair_2", "wait", "0.3"});
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(gp->GetFemaleHair(), 2);
    EXPECT_EQ(gp->GetMaleHair(), 2);
    // True selects the red charge and false the blue one; each takes the same style number from
    // its own folder.
    EXPECT_EQ(SpriteOf(Menu::Instance->MenuCharge(true)->object()->Find("rig/hair")), "Charges/Red/Hair/2");
    EXPECT_EQ(SpriteOf(Menu::Instance->MenuCharge(false)->object()->Find("rig/hair")), "Charges/Blue/Hair/2");

    // A tab tapped while the strip slides is ignored.
    Steps({"tap", "tabs/eye", "tap", "tabs/neck", "wait", "0.7"});
    EXPECT_EQ(shop->ShownSlot(), store::Slot::Eye);
    EXPECT_FLOAT_EQ(shop->m_rectCustom->anchoredPosition.y, game::StoreScreen::kStripPos[1]);
    Steps({"tap", "eye/eye_1", "wait", "0.3"});
    for (bool red : {true, false})
        EXPECT_TRUE(Menu::Instance->MenuCharge(red)->object()->Find("rig/specs")->activeSelf());
    Steps({"tap", "eye/eye_0", "wait", "0.3"});
    for (bool red : {true, false})
        EXPECT_FALSE(Menu::Instance->MenuCharge(red)->object()->Find("rig/specs")->activeSelf()) << "eyewear 0 is none";
    Steps({"tap", "restore", "wait", "0.3"});
    EXPECT_EQ(gp->GetFemaleHair(), 0);
    EXPECT_EQ(gp->GetMaleHair(), 0);
}

TEST_F(RewardsFlow, TheLookChosenInTheStoreIsWornOnTheBoard) {
    Open("{\"levels_unlocked\": 30}");
    Steps({"tap", "main/bottom/store", "wait", "1",   "tap", "hair/hair_3", "wait", "0.3",
           "tap", "tabs/eye",          "wait", "0.7", "tap", "eye/eye_2",   "wait", "0.3",
           "tap", "tabs/neck",         "wait", "0.7", "tap", "neck/neck_1", "wait", "0.3"});
    // The match must be chosen before the game scene is loaded, as the scene picks it up when it
    // starts.
    game::Game::SetNextMatch(game::MatchSetup::FromName(VOLTINA_SOURCE_DIR "/tests/fixtures/levels/diagonal_6x6.txt"));
    ASSERT_TRUE(eng::World::Get().LoadSceneNow("game"));
    driver->StepFrames(30);
    game::Game* g = game::Game::Instance;
    ASSERT_NE(g, nullptr);
    struct Case {
        game::Charge* charge;
        const char* folder;
    };
    for (const Case& c : {Case{g->m_redChargeScript, "Charges/Red/"}, Case{g->m_blueChargeScript, "Charges/Blue/"}}) {
        ASSERT_NE(c.charge, nullptr);
        // Sprites are compared as objects, not by path, which relies on GetSprite giving the same
        // one for the same path. The three slots wear different numbers, 3, 2 and 1, so a mix-up
        // between them would show.
        EXPECT_EQ(c.charge->m_hairRenderer->sprite, eng::Resources::GetSprite(std::string(c.folder) + "Hair/3"));
        EXPECT_EQ(c.charge->m_specsRenderer->sprite, eng::Resources::GetSprite(std::string(c.folder) + "Specs/2"));
        EXPECT_EQ(c.charge->m_neckRenderer->sprite, eng::Resources::GetSprite(std::string(c.folder) + "Neck/1"));
    }
}

TEST_F(RewardsFlow, TheMenuChargesStandInTheStoreAndReactToATapOnceAtATime) {
    Open();
    game::ChargeMenu* red = Menu::Instance->MenuCharge(true);
    game::ChargeMenu* blue = Menu::Instance->MenuCharge(false);
    Steps({"tap", "charges/red"});
    // Either of two reactions may play, so the one that started is remembered for the comparison
    // after the second tap.
    ASSERT_TRUE(red->m_anim->IsInState("anim_charge_tap_1") || red->m_anim->IsInState("anim_charge_tap_2"));
    const std::string reaction = red->m_anim->CurrentState();
    Steps({"wait", "0.2", "tap", "charges/red"});
    EXPECT_EQ(red->m_anim->CurrentState(), reaction) << "a tap during a reaction is ignored";
    Steps({"wait", "1"});
    EXPECT_TRUE(red->m_anim->IsInState("anim_charge_idle"));
    Steps({"tap", "main/bottom/store", "wait", "1"});
    EXPECT_EQ(red->m_page, game::ChargeMenu::PAGE::STORE);
    EXPECT_EQ(red->m_rect->anchoredPosition, red->m_storePos);
    EXPECT_EQ(blue->m_rect->anchoredPosition, blue->m_storePos);
    Steps({"key", "escape", "wait", "1"});
    EXPECT_EQ(red->m_page, game::ChargeMenu::PAGE::MAIN);
    EXPECT_EQ(blue->m_rect->anchoredPosition, blue->m_mainPos);
}

// ---- the photographs ----------------------------------------------------------------------------------

TEST_F(RewardsFlow, TheGalleryShowsOnlyTheFoundPhotographs) {
    // Photographs 2 and 5 are stored as found, and one still waits for its announcement.
    Open("{\"memento_status2\": 2, \"memento_status5\": 2, \"memento_picked\": 1}");
    EXPECT_EQ(Popup(), 6);
    EXPECT_TRUE(photos().AttentionShown()) << "a photograph waits to be announced";
    // The announcement popup covers the main page and is dismissed first. The gallery is reached
    // from the page behind the play button, which is where closing it must lead back.
    Steps({"tap", "popup/panel/no", "wait", "0.7", "tap", "main/play", "wait", "1.5", "tap", "photos", "wait", "1.2"});
    ASSERT_TRUE(photos().m_isVisible);
    EXPECT_FALSE(photos().AttentionShown());
    EXPECT_EQ(gp->GetMementoPicked(), 1) << "opening the gallery leaves the announcement";
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(photos().IconOf(n), n == 2 || n == 5 ? "Memento/M" + std::to_string(n) : "Memento/Unknown") << n;
    Steps({"tap", "btn_memento_3", "wait", "0.5"});
    EXPECT_FALSE(photos().FullViewShown()) << "a photograph not found opens nothing";
    Steps({"tap", "btn_memento_5", "wait", "0.5"});
    EXPECT_EQ(photos().FullViewPhoto(), 5);
    Steps({"tap", "mementoScreen/full", "wait", "0.7"});
    EXPECT_FALSE(photos().FullViewShown());
    // A single press closes both the full view and the gallery beneath it.
    Steps({"tap", "btn_memento_2", "wait", "0.5", "key", "escape", "wait", "1"});
    EXPECT_FALSE(photos().m_isVisible) << "the back key closes the gallery from the full view";
    EXPECT_FALSE(photos().Screen()->activeSelf());
    EXPECT_EQ(menuPage(), Menu::PAGE_TYPE::LOCATION_SELECTION);

    Open();  // the mark comes back after a restart while the photograph is unannounced
    EXPECT_TRUE(photos().AttentionShown());
    // The reset clears the setting made in Start as well as the photographs, so it is made again
    // before the menu opens.
    gp->ResetGame();
    gp->SetFirstRunToSettings(1);
    Open();
    // Opened by a direct call, since only the icons matter here and not the way to them.
    photos().ShowMementoScreen();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(photos().IconOf(n), "Memento/Unknown") << "a reset empties the gallery";
}

}  // namespace
