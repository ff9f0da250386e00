// The scene objects of the in-game screen, laid out on the 1080 x 1920 reference screen. Index:
//   [hud]         top bar, pause button, stars, hint button, clock, charger
//   [pause]       the pause panel and its black screen
//   [offers]      the hint, charge and continue offers
//   [scoreboard]  the end panel, objective tabs and panels, achievements, fly-ins, confetti
//   [rate]        the rate prompt
//   [leaving]     the curtain with the game title, the load-error card
#include <cmath>
#include <memory>
#include "guidance/HintsOnBoard.h"

#include "art/MenuIngameArt.h"
#include "board/Game.h"
#include "screens/IngameWidgets.h"
#include "screens/MenuIngame.h"
#include "screens/MenuIngameRules.h"
#include "screens/MenuIngameTexts.h"
#include "screens/MenuTexts.h"
#include "screens/UiParticles.h"

namespace game {

namespace {

using namespace art::ingame;
using widgets::TextStyle;

const eng::Color kNavyText = eng::Color::Hex(0x2e3470);
const eng::Color kWarnText = eng::Color::Hex(0xe2344c);
const eng::Color kBandOutline = eng::Color::Hex(0x2c2478);
const eng::Color kGoldText = eng::Color::Hex(0xffdf4a);

// The three helpers fix the outline and leave the size to the caller: Band and Counter are white
// with an outline 5 or 4 wide, while Body has outline width 0 and takes its colour from the
// caller.
TextStyle Band(float size) { return {size, eng::Color::White(), 5, kBandOutline}; }
TextStyle Body(float size, eng::Color color = kNavyText) { return {size, color, 0}; }
TextStyle Counter(float size) { return {size, eng::Color::White(), 4, eng::Color::Hex(0x161a44)}; }

// A modal: a dimmer over the whole screen that swallows touches, and the card above it.
eng::Object* Modal(eng::Object* parent, const std::string& name, eng::Object*& dim) {
    // The card is not made here: the caller adds it under the returned root, after the dimmer. The
    // root stays active while the dimmer starts inactive, so a new modal shows nothing and blocks
    // no touches until dim and the card are switched on. The dimmer goes back through the
    // reference so that the caller can do that.
    eng::Object* root = widgets::Fill(parent, name);
    dim = widgets::Fill(root, "dim");
    dim->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920);
    widgets::AddFadeClips(dim, 0.74f);
    dim->SetActive(false);
    return root;
}

// Places the card by its offset from the parent's centre and leaves it inactive, so children can
// be added before it is first seen. Whoever shows it has to activate the card as well as the
// dimmer of its modal.
eng::Object* Card(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                  eng::Vec2 pos) {
    eng::Object* card = widgets::Rect(parent, name, {0.5f, 0.5f}, size, pos);
    card->AddComponent<eng::UiImage>(sprite);
    widgets::AddPopClips(card);
    card->SetActive(false);
    return card;
}

}  // namespace

// Each step adds its root under object(), so the order of the calls is the order of the siblings:
// the hud comes first, the modals follow, and the curtain, which has to cover the rest, is last.
// Keep that order when adding a view. BuildObjectivePanel is missing from the list because
// BuildScoreboard calls it once its card exists.
void MenuIngame::BuildViews() {
    BuildHud();
    BuildOffer(Offer::Continue, m_continueView);
    BuildOffer(Offer::Hint, m_hintView);
    BuildOffer(Offer::Charge, m_chargeView);
    BuildScoreboard();
    BuildRatePanel();
    BuildPausePanel();
    BuildLoadError();
    BuildCurtain();
}

// ---- [hud] ---------------------------------------------------------------------------------------------

void MenuIngame::BuildHud() {
    m_hud = widgets::Fill(object(), "hud");
    // The bar spans the screen's width less a margin, so tall and wide screens both fit it.
    eng::Object* bar = widgets::Rect(m_hud, "bar", {0.5f, 1.f}, {0, 150}, {0, -95});
    // With the anchors at the left and right edges, sizeDelta.x is added to the parent's width
    // instead of being the width: 1080 - 40 = 1040 on the reference screen. Both anchors have y =
    // 1, so 150 is still the plain height, and the offset of -95 given to Rect stays in force.
    auto* brt = bar->GetComponent<eng::RectTransform>();
    brt->anchorMin = {0, 1};
    brt->anchorMax = {1, 1};
    brt->sizeDelta = {-40, 150};
    bar->AddComponent<eng::UiImage>("UI/Panel/Bar")->raycastTarget = false;
    // Each hud part gets a leave offset towards the edge it sits at: up for the bar, stars and
    // timer, left for pause, right for hints, down for the charger. The timer hangs lower and
    // needs more: from y -262, an offset of 420 ends at 158, above the top edge. Moving a part may
    // call for a new offset.
    widgets::AddLeaveClips(bar, {0, 260});
    m_hudBar = bar;

    auto* pause =
        widgets::Button(m_hud, "pauseBtn", "UI/Button/Round", {124, 124}, {0, 0}, "UI/Icon/Pause", {78, 78}, {0, 2});
    m_pauseBtn = pause->object();
    auto* prt = m_pauseBtn->GetComponent<eng::RectTransform>();
    // The button helper takes no anchor, so the button is built at {0, 0} and then pinned to the
    // top left corner here. On screens of other widths it keeps its distance from that corner.
    prt->anchorMin = prt->anchorMax = {0, 1};
    prt->anchoredPosition = {98, -95};
    // The click handlers of this screen capture this as a raw pointer, so they must not run after
    // this MenuIngame is gone. The buttons hang under its own object().
    pause->onClick = [this] { OnPauseClick(); };
    widgets::AddLeaveClips(m_pauseBtn, {-260, 0});

    m_starsGroup = widgets::Rect(m_hud, "stars", {0.5f, 1.f}, {360, 120}, {0, -95});
    // The slots stand at x -112, 0 and 112. The member array keeps the slot and not the star: the
    // slot stays visible as the empty place, and a star is lit by activating its "fill" child, so
    // that name must not change.
    for (int k = 0; k < 3; ++k) {
        eng::Object* slot = widgets::Image(m_starsGroup, "hudStar_" + std::to_string(k + 1), kHudStarSlot, {104, 104},
                                           {(k - 1) * 112.f, 0})
                                ->object();
        widgets::Image(slot, "fill", "UI/Icon/Star", {104, 104}, {0, 0})->object()->SetActive(false);
        m_hudStars[k] = slot;
    }
    widgets::AddLeaveClips(m_starsGroup, {0, 260});

    m_hintsGroup = widgets::Rect(m_hud, "hints", {1.f, 1.f}, {230, 120}, {-150, -95});
    // The prompt clips go on the button and the leave clips on the group around it. The two
    // animations thus work on different objects and can't overwrite each other's position or
    // scale.
    auto* hints = widgets::Button(m_hintsGroup, "hintsBtn", kHudCounter, {226, 110}, {0, 0});
    m_hintsBtn = hints->object();
    widgets::Image(m_hintsBtn, "icon", "UI/Icon/Hint", {124, 124}, {-62, 6});
    m_txtHints = widgets::Text(m_hintsBtn, "Text", "0", Counter(64), {110, 100}, {44, 2});
    // The board decides what the hint button does: a hint, a restart into hints, or the offer.
    hints->onClick = [] {
        if (Game::Instance) game::HintsOnBoard::Of(*Game::Instance).OnHintsBtnClick();
    };
    widgets::AddPromptClips(m_hintsBtn);
    widgets::AddLeaveClips(m_hintsGroup, {260, 0});

    m_timer = widgets::Rect(m_hud, "timer", {0.5f, 1.f}, {184, 184}, {0, -262});
    widgets::Image(m_timer, "ringBack", kTimerBack, {184, 184}, {0, 0});
    // The ring lies over ringBack at the same size. With a radial fill, changing fillAmount
    // through m_timerRing uncovers part of the back, so the ring can show a share of the time
    // without being resized.
    m_timerRing = widgets::Image(m_timer, "ring", kTimerRing, {184, 184}, {0, 0});
    m_timerRing->fillMethod = eng::FillMethod::Radial360;
    m_timerRing->color = eng::Color::Hex(0xffd23a);
    m_txtTimer = widgets::Text(m_timer, "Text", "", Counter(66), {150, 100}, {0, 0});
    widgets::AddLeaveClips(m_timer, {0, 420});
    m_timer->SetActive(false);

    // The charger starts on the press: the finger then drags the spark onto a battery.
    auto* charger = widgets::Button(m_hud, "charger", "UI/Button/Charger", {196, 196}, {0, 0});
    // No onClick is set for this button, since a click would come too late for a drag that begins
    // with the press.
    m_chargerBtn = charger->object();
    auto* crt = m_chargerBtn->GetComponent<eng::RectTransform>();
    crt->anchorMin = crt->anchorMax = {0.5f, 0.f};
    crt->anchoredPosition = {0, 138};
    eng::Object* badge = widgets::Image(m_chargerBtn, "badge", kHudBadge, {86, 86}, {70, 66})->object();
    m_txtCharger = widgets::Text(badge, "Text", "0", Counter(46), {86, 80}, {0, 2});
    widgets::AddLeaveClips(m_chargerBtn, {0, -320});
}

// ---- [pause] -------------------------------------------------------------------------------------------

void MenuIngame::BuildPausePanel() {
    eng::Object* root = Modal(object(), "pause", m_blackScreen);
    // Modal calls its dimmer "dim"; after this a lookup by that name no longer finds the one of
    // the pause panel. The pointer in m_blackScreen is not affected.
    m_blackScreen->SetName("blackScreen");
    m_pausePanel = Card(root, "pausePanel", kPanelPause, {820, 900}, {0, 40});
    widgets::Image(m_pausePanel, "header", "UI/Icon/Pause", {104, 104}, {0, 375});

    auto* resume = widgets::Button(m_pausePanel, "resume", kButtonGreenRound, {300, 300}, {0, 100}, kIconPlay,
                                   {150, 150}, {12, -4});
    m_resumeBtn = resume->object();
    resume->onClick = [this] { OnResumeClick(); };

    // One row of four buttons, 190 apart and even about the centre; at 170 wide they leave gaps of
    // 20. The names are also the keys for the "off" marks and the Find calls below, so a renamed
    // entry has to be renamed there too.
    struct Small {
        const char* name;
        const char* icon;
        float x;
        void (MenuIngame::*click)();
    } smalls[] = {{"replay", "UI/Icon/Replay", -285, &MenuIngame::OnReplayClick},
                  {"menu", "UI/Icon/Menu", -95, &MenuIngame::OnMenuClick},
                  {"sound", "UI/Icon/Sound", 95, &MenuIngame::OnAudioClick},
                  {"music", "UI/Icon/Music", 285, &MenuIngame::OnMusicClick}};
    for (const Small& s : smalls) {
        auto* b = widgets::Button(m_pausePanel, s.name, "UI/Button/Round", {170, 170}, {s.x, -230}, s.icon, {104, 104},
                                  {0, 4});
        // The member pointer is copied into the lambda, because smalls is a local array and is
        // gone long before the first click. Capturing s by reference would leave the handler with
        // a dangling reference.
        auto click = s.click;
        b->onClick = [this, click] { (this->*click)(); };
        // Made into std::string so that the characters are compared; == on two const char* would
        // compare addresses. Only these two buttons are switches, and their "off" mark starts
        // hidden over the icon.
        if (std::string(s.name) == "sound" || std::string(s.name) == "music")
            widgets::Image(b->object(), "off", kIconOff, {124, 124}, {0, 4})->object()->SetActive(false);
    }
    m_soundBtn = m_pausePanel->Find("sound");
    m_musicBtn = m_pausePanel->Find("music");
}

// ---- [offers] ------------------------------------------------------------------------------------------

void MenuIngame::BuildOffer(Offer which, OfferView& v) {
    // Fills v for one of the three offers. The continue offer has a layout of its own, while hint
    // and charge share one and differ in words, picture and handlers. v.free is set only for those
    // two; the continue offer leaves it as it came in, so check it before use. tx refers to the
    // shared cache and is read here at once, not kept by the handlers.
    const MenuIngameTexts& tx = IngameTexts();
    // Whatever is neither Hint nor Charge gets the continue name here. The branch below tests for
    // Continue instead, so a fourth offer would get that name but the charge layout and handlers;
    // extend both places together.
    const char* name = which == Offer::Hint ? "videoHint" : which == Offer::Charge ? "videoCharge" : "videoContinue";
    v.root = Modal(object(), name, v.dim);
    if (which == Offer::Continue) {
        v.panel = Card(v.root, "panel", kPanelContinue, {900, 960}, {0, 20});
        v.title = widgets::Text(v.panel, "title", tx.m_strWatchVideo, Band(48), {800, 150}, {0, 395});
        // Picture and cause start empty and are filled when the offer is shown. preserveAspect
        // keeps a sprite of other proportions from being stretched to the 520 x 390 box.
        v.picture = widgets::Image(v.panel, "picture", "", {520, 390}, {0, 150});
        v.picture->preserveAspect = true;
        v.text = widgets::Text(v.panel, "cause", "", Body(54, kWarnText), {800, 120}, {0, -105});
        v.message = widgets::Text(v.panel, "message", tx.m_strNoNetworkAds, Body(42, kWarnText), {780, 64}, {0, -190});
        auto* yes = widgets::Button(v.panel, "yes", "UI/Button/Green", {380, 150}, {-200, -330}, kIconVideo, {104, 104},
                                    {0, 2});
        auto* no =
            widgets::Button(v.panel, "no", "UI/Button/Red", {380, 150}, {200, -330}, kIconClose, {84, 84}, {0, 2});
        yes->onClick = [this] { OnClickVideoContinueYes(); };
        no->onClick = [this] { OnClickVideoContinueNo(); };
    } else {
        const bool hint = which == Offer::Hint;
        v.panel = Card(v.root, "panel", kPanelOffer, {860, 820}, {0, 20});
        v.title =
            widgets::Text(v.panel, "title", hint ? tx.m_strHints : tx.m_strCharge, Band(76), {700, 130}, {0, 338});
        widgets::Image(v.panel, "glow", kGlint, {420, 420}, {0, 120})->color = eng::Color::Hex(0xffe27a, 0.55f);
        // The picture and the "+1" are made after the glow so that they lie over it. The "+1" sits
        // to the lower right of the icon and is not kept in v, since it stays the same for both
        // offers.
        v.picture = widgets::Image(v.panel, "picture", hint ? "UI/Icon/Hint" : "UI/Icon/Charge", {250, 250}, {0, 130});
        widgets::Text(v.panel, "plusOne", "+1", {84, kGoldText, 6, eng::Color::Hex(0x8a4a06)}, {160, 110}, {135, 55});
        v.text = widgets::Text(v.panel, "description", hint ? tx.m_strVideoHints : tx.m_strVideoCharge, Body(50),
                               {720, 130}, {0, -75});
        v.message = widgets::Text(v.panel, "message", tx.m_strNoNetworkAds, Body(42, kWarnText), {760, 64}, {0, -165});
        auto* yes = widgets::Button(v.panel, "yes", "UI/Button/Green", {470, 164}, {0, -290}, kIconVideo, {104, 104},
                                    {-120, 4});
        // The word is a child of the button, so it moves and scales with it. The video icon stands
        // at x -120 instead of the middle to make room for the word, which is centred at 65.
        v.free = widgets::Text(yes->object(), "Text", tx.m_strFree, Counter(50), {330, 110}, {65, 6});
        auto* no =
            widgets::Button(v.panel, "no", kButtonRedRound, {124, 124}, {378, 356}, kIconClose, {64, 64}, {0, 3});
        // hint is a local and is captured by value, so each of the two offers keeps its own answer
        // for as long as its buttons live.
        yes->onClick = [this, hint] { hint ? OnClickVideoHintYes() : OnClickVideoChargeYes(); };
        no->onClick = [this, hint] { hint ? OnClickVideoHintNo() : OnClickVideoChargeNo(); };
    }
    // Both branches have set v.message by this point, so a new branch has to set it as well. The
    // text is already in place; showing the notice later takes no more than activating its object.
    v.message->object()->SetActive(false);
}

// ---- [scoreboard] --------------------------------------------------------------------------------------

void MenuIngame::BuildObjectivePanel(int objective) {
    // Needs m_endPanel, so it can run only after the scoreboard's card is made. objective must be
    // 1, 2 or 3: the title falls through to the third text for other values, but objective - 1 is
    // the index into m_objectivePanel and is not checked. title refers into the text cache and is
    // used before this method returns.
    const MenuIngameTexts& tx = IngameTexts();
    const std::string& title = objective == 1   ? tx.m_strObjective1
                               : objective == 2 ? tx.m_strObjective2
                                                : tx.m_strObjective3;
    eng::Object* p = widgets::Rect(m_endPanel, "objective_" + std::to_string(objective) + "_panel", {0.5f, 0.5f},
                                   {860, 300}, {0, 10});
    widgets::Text(p, "title", title, Body(48), {820, 80}, {0, 118});

    const std::string star = objective == 1 ? "UI/Icon/Star" : kStarRedBlue;
    // One plate of marks for each star: under the first and second thirds of the bar and at its end.
    const float xs[3] = {-130, 130, 300};
    // The first two plates share their x with the notches: -390 + 780 / 3 = -130 and -390 + 1560 /
    // 3 = 130. The third can't sit on the bar's end at 390: it is 28 + 3 * 54 = 190 wide and would
    // reach 485, past the panel's edge at 430. At 300 it ends at 395.
    for (int group = 1; group <= 3; ++group) {
        eng::Object* g = widgets::Rect(p, "reward_" + std::to_string(group), {0.5f, 0.5f}, {28 + group * 54.f, 78},
                                       {xs[group - 1], 30});
        g->AddComponent<eng::UiImage>(kRewardPlate)->raycastTarget = false;
        for (int i = 1; i <= group; ++i) {
            // Centres the marks on the plate, 52 apart. A group of 3 gives -52, 0 and 52, a group
            // of 2 gives -26 and 26, and a single mark sits at 0. The 0.5f keeps the division out
            // of integer arithmetic.
            const float x = (i - (group + 1) * 0.5f) * 52.f;
            widgets::Image(g, "slot_" + std::to_string(i), kRewardSlot, {58, 58}, {x, 2});
            // The first plate has one mark and its name carries no inner index: reward_1_filled,
            // then reward_2_1_filled, reward_2_2_filled and so on. Code that lights a mark by name
            // has to follow the same exception. The marks start hidden above their empty slots.
            const std::string mark = group == 1
                                         ? "reward_1_filled"
                                         : "reward_" + std::to_string(group) + "_" + std::to_string(i) + "_filled";
            widgets::Image(g, mark, star, {66, 66}, {x, 2})->object()->SetActive(false);
        }
    }
    eng::UiImage* back = widgets::Image(p, "progress_bar", kBarBack, {780, 66}, {0, -60});
    eng::Object* filler = widgets::Fill(back->object(), "filler");
    auto* frt = filler->GetComponent<eng::RectTransform>();
    // The filler follows the size of the bar's back less 16, so it is 764 x 50 inside 780 x 66 and
    // leaves a rim of 8 on each side. Progress is shown by fillAmount alone, from 0 to 1, and the
    // rect is never resized for it.
    frt->sizeDelta = {-16, -16};
    auto* fill = filler->AddComponent<eng::UiImage>(kBarFill);
    fill->raycastTarget = false;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    // Notches at the thirds, where each star is earned.
    for (int k = 1; k <= 2; ++k)
        widgets::Image(back->object(), "notch_" + std::to_string(k), "", {6, 40}, {-390 + 780.f * k / 3.f, 0})->color =
            eng::Color::Hex(0x1b2250, 0.35f);
    p->SetActive(false);
    m_objectivePanel[objective - 1] = p;
}

// One card serves both a won and a lost game. The tabs and objective panels belong to the win, the
// lost picture and its text to the loss, and all of them are built here without choosing. Parts
// such as the tabs and the lost picture stay active inside the hidden card, so the code that shows
// it must switch them to suit the result.
void MenuIngame::BuildScoreboard() {
    m_scoreboard = Modal(object(), "scoreboard", m_scoreDim);
    // Made before the card so that it shines from behind it. It is a child of the modal's root and
    // not of the card, so the card's pop-in doesn't scale it.
    m_glint = widgets::Image(m_scoreboard, "glint", kGlint, {1200, 1200}, {0, 400})->object();
    widgets::AddSpinClip(m_glint, 14.f);
    m_glint->SetActive(false);

    m_endPanel = Card(m_scoreboard, "panel", kPanelScoreboard, {940, 1000}, {0, -40});
    m_txtHeading = widgets::Text(m_endPanel, "heading", "", {84, kGoldText, 6, kBandOutline}, {800, 130}, {0, 424});

    m_tabBackground = widgets::Image(m_endPanel, "tabBackground", kPanelTabs, {820, 176}, {0, 258})->object();
    // Has the size of one tab and starts on the middle one. Moving its x to -270, 0 or 270 puts it
    // under another tab; it is made before the tabs, so the icons stay on top of it.
    m_tabHighlight = widgets::Image(m_endPanel, "tabHighlight", kTabHighlight, {250, 160}, {0, 258})->object();
    const char* icons[3] = {"UI/Icon/Star", kStarRedBlue, "UI/Icon/Clock"};
    // icons, clicks, m_objectiveBtn and m_objectivePanel share one order: general stars, coloured
    // stars, time. Changing the order in one of them would open the wrong panel for a tab.
    void (MenuIngame::*clicks[3])() = {&MenuIngame::OnClickObjectiveGeneral, &MenuIngame::OnClickObjectiveColored,
                                       &MenuIngame::OnClickObjectiveTimer};
    for (int k = 0; k < 3; ++k) {
        eng::Object* b = widgets::Rect(m_endPanel, "objective_" + std::to_string(k + 1), {0.5f, 0.5f}, {250, 160},
                                       {(k - 1) * 270.f, 258});
        b->AddComponent<eng::UiImage>()->color = eng::Color::Clear();  // the touch area; the tab draws the look
        widgets::Image(b, "icon", icons[k], {128, 128}, {0, 4});
        widgets::Image(b, "unlock", kUnlockMark, {84, 84}, {78, 46})->object()->SetActive(false);
        auto click = clicks[k];
        b->AddComponent<eng::UiButton>()->onClick = [this, click] { (this->*click)(); };
        m_objectiveBtn[k] = b;
    }
    for (int k = 1; k <= 3; ++k) BuildObjectivePanel(k);

    m_lostPicture = widgets::Image(m_endPanel, "lostPicture", "", {600, 430}, {0, 130})->object();
    m_lostPicture->GetComponent<eng::UiImage>()->preserveAspect = true;
    m_txtGameLost = widgets::Text(m_endPanel, "gameLost", IngameTexts().m_strGameLost,
                                  {88, eng::Color::Hex(0xff5a6c), 6, eng::Color::Hex(0x6a1024)}, {820, 140}, {0, -150});

    struct Btn {
        const char* name;
        const char* sprite;
        const char* icon;
        void (MenuIngame::*click)();
    } buttons[] = {{"play", "UI/Button/Green", kIconPlay, &MenuIngame::OnClickScoreboardPlay},
                   {"replay", "UI/Button/Green", "UI/Icon/Replay", &MenuIngame::OnClickScoreboardReplay},
                   {"next", "UI/Button/Yellow", kIconNext, &MenuIngame::OnClickNextLevel},
                   {"menu", "UI/Button/Blue", "UI/Icon/Menu", &MenuIngame::OnScoreboardMenuClick}};
    // All four buttons are built at the same spot, {0, -318}, and are left active. Which of them
    // appear, and at which x, depends on the result and has to be set before the card is shown.
    // The names in the table are the keys for the Find calls after the loop.
    for (const Btn& b : buttons) {
        auto* btn = widgets::Button(m_endPanel, b.name, b.sprite, {400, 150}, {0, -318}, b.icon, {96, 96}, {0, 6});
        auto click = b.click;
        btn->onClick = [this, click] { (this->*click)(); };
    }
    m_playBtn = m_endPanel->Find("play");
    m_replayBtn = m_endPanel->Find("replay");
    m_nextBtn = m_endPanel->Find("next");
    m_menuBtn = m_endPanel->Find("menu");

    // The totals over the whole game, at the top of the screen.
    // The pop-in moves the root; the panel inside it narrows on tall screens.
    m_achievements = widgets::Rect(m_scoreboard, "achievements", {0.5f, 1.f}, {860, 150}, {0, -120});
    eng::Object* bar = widgets::Fill(m_achievements, "panel");
    m_achievementsPanel = bar;
    bar->AddComponent<eng::UiImage>(kPanelAchievements)->raycastTarget = false;
    const TextStyle total{66, eng::Color::White(), 4, eng::Color::Hex(0x161a44), eng::UiAlign::Left};
    widgets::Image(bar, "starIcon", "UI/Icon/Star", {116, 116}, {-300, 4});
    m_txtStarsHeader = widgets::Text(bar, "starsHeader", "0", total, {220, 100}, {-120, 0});
    widgets::Image(bar, "trophyIcon", "UI/Icon/Trophy", {116, 116}, {110, 4});
    m_txtTrophiesHeader = widgets::Text(bar, "trophiesHeader", "0", total, {220, 100}, {290, 0});
    // A rect of no size at the position of the star icon, so the sparks come from the icon itself.
    // If the icon is moved, this has to move with it.
    eng::Object* fx = widgets::Rect(bar, "starEffect", {0.5f, 0.5f}, {0, 0}, {-300, 4});
    m_starEffect = fx->AddComponent<UiParticles>();
    {
        // A reference is needed here: a plain auto would fill a copy and leave the component with
        // its default settings.
        auto& s = m_starEffect->settings;
        s.sprites = {kTwinkle};
        s.colors = {eng::Color::White(), eng::Color::Hex(0xfff3a0), eng::Color::Hex(0xffd84a)};
        s.maxParticles = 24;
        s.burst = 10;
        s.rate = 14;
        s.area = {90, 90};
        s.speedMin = 40;
        s.speedMax = 160;
        s.lifeMin = 0.4f;
        s.lifeMax = 0.8f;
        s.sizeMin = 26;
        s.sizeMax = 56;
        s.spinMin = -90;
        s.spinMax = 90;
        s.fadeIn = 0.1f;
        s.fadeOut = 0.5f;
        s.startScale = 0.4f;
        s.endScale = 1.1f;
    }
    widgets::AddPopClips(m_achievements);
    m_achievements->SetActive(false);

    // The stars that fly from an objective's reward marks up to the star total, and the trophy.
    for (int k = 0; k < 3; ++k) {
        // Anchored to the lower left corner, so anchoredPosition is measured from there and both
        // ends of a flight can be given in the same coordinates. The stars hang under the
        // scoreboard and not under the card, since they travel from the card to the totals above
        // it. The route is kept so that its ends can be set once the layout is known.
        eng::Object* f = widgets::Rect(m_scoreboard, "starsCoins_" + std::to_string(k + 1), {0, 0}, {130, 130}, {0, 0});
        f->AddComponent<eng::UiImage>("UI/Icon/Star")->raycastTarget = false;
        m_starsCoinsRoute[k] = widgets::AddMoveClips(f, 0.9f, 1.6f, 0.6f);
        f->SetActive(false);
        m_starsCoins[k] = f;
    }
    m_trophyAnim = widgets::Rect(m_scoreboard, "trophy", {0, 0}, {440, 440}, {0, 0});
    eng::Object* rays = widgets::Image(m_trophyAnim, "rays", kGlint, {640, 640}, {0, 0})->object();
    widgets::AddSpinClip(rays, 30.f);
    widgets::Image(m_trophyAnim, "cup", "UI/Icon/Trophy", {330, 330}, {0, 0});
    // "move": the cup pops up in the middle of the screen, shines a moment and flies to the trophy total.
    m_trophyRoute = std::make_shared<widgets::Route>();
    auto* ta = m_trophyAnim->AddComponent<eng::Animator>();
    ta->AddState("idle", {1.f, true, nullptr});
    // The clip shares ownership of the route and reads it on each run, so from and to may be set
    // after building, and the route lives as long as the clip does. t runs over the length of 1.9:
    // pop until 0.45, shine until 1.3, flight for the last 0.6. Changing one phase means changing
    // the bounds next to it and the total.
    ta->AddState("move", {1.9f, false, [route = m_trophyRoute](eng::Object& o, float t) {
                              auto* rt = o.GetComponent<eng::RectTransform>();
                              float s = 1.f;
                              eng::Vec2 at = route->from;
                              if (t < 0.45f) {
                                  // Grows from 0 to 1 with an overshoot. At t = 0, v is -1 and the
                                  // sum is 1 - 2.70158 + 1.70158 = 0; at t = 0.45, v is 0 and s is
                                  // 1. In between, near t = 0.26, the cup reaches about 1.1 before
                                  // it settles.
                                  const float u = t / 0.45f, v = u - 1.f;
                                  s = 1.f + 2.70158f * v * v * v + 1.70158f * v * v;
                              } else if (t < 1.3f) {
                                  // A pulse of at most 5 percent around full size. Subtracting
                                  // 0.45 starts the sine at 0, so the shine takes over from the
                                  // pop at scale 1 without a jump.
                                  s = 1.f + 0.05f * std::sin((t - 0.45f) * 9.f);
                              } else {
                                  // The min holds u at 1, so a t past the end can't carry the cup
                                  // beyond route->to. e eases both ends: at t = 1.6, u and e are
                                  // 0.5, which puts the cup halfway along the route at scale 0.65.
                                  // It arrives at 0.3, small enough to merge with the trophy icon.
                                  const float u = std::min((t - 1.3f) / 0.6f, 1.f), e = u * u * (3 - 2 * u);
                                  at = eng::Lerp(route->from, route->to, e);
                                  s = eng::Lerp(1.f, 0.3f, e);
                              }
                              rt->anchoredPosition = at;
                              o.transform.scale = {s, s, 1};
                          }});
    // idle has no function and so writes no pose of its own. The next move sets position and scale
    // again from its first frame, starting at scale 0.
    ta->SetExit("move", "idle", 0);
    ta->AddTransition("", "move", "move", 0);
    m_trophyAnim->SetActive(false);

    eng::Object* confetti = widgets::Rect(m_scoreboard, "confetti", {0.5f, 1.f}, {0, 0}, {0, 40});
    m_confetti = confetti->AddComponent<UiParticles>();
    {
        // The source sits 40 above the top edge and is 1100 wide, a little more than the reference
        // screen, so the pieces enter from out of sight across the full width. The angle of -90
        // points down. This object comes last under the scoreboard, which puts the confetti over
        // the card, the totals and the flying stars.
        auto& s = m_confetti->settings;
        s.sprites = {kConfettiStrip, kConfettiSquare, kConfettiCurl, kConfettiDot};
        s.colors = {eng::Color::Hex(0xff4f6a), eng::Color::Hex(0x3fa3ff), eng::Color::Hex(0xffd23a),
                    eng::Color::Hex(0x6ee05a), eng::Color::Hex(0xb47cff), eng::Color::Hex(0xff9a3c)};
        s.maxParticles = 110;
        s.burst = 70;
        s.rate = 30;
        s.duration = 1.5f;
        s.area = {1100, 40};
        s.speedMin = 60;
        s.speedMax = 380;
        s.angle = -90;
        s.spread = 70;
        s.gravity = 260;
        s.drag = 0.6f;
        s.lifeMin = 3.f;
        s.lifeMax = 5.f;
        s.sizeMin = 26;
        s.sizeMax = 46;
        s.spinMin = -260;
        s.spinMax = 260;
        s.flutter = true;
        s.fadeOut = 0.25f;
    }
}

// ---- [rate] ---------------------------------------------------------------------------------------------

void MenuIngame::BuildRatePanel() {
    m_rateRoot = Modal(object(), "rate", m_rateDim);
    m_ratePanel = Card(m_rateRoot, "panel", kPanelRate, {860, 800}, {0, 20});
    // Header and description are created empty, so their words have to be set before the panel is
    // shown.
    m_txtRateHeader = widgets::Text(m_ratePanel, "header", "", Band(58), {780, 130}, {0, 330});
    // Plain images without buttons, so a rating can't be picked here; the answer is yes or no.
    // They stand at x -248 to 248 in steps of 124, with the middle one 18 higher to give the row a
    // slight arch.
    for (int k = 0; k < 5; ++k)
        widgets::Image(m_ratePanel, "rateStar_" + std::to_string(k + 1), "UI/Icon/Star", {112, 112},
                       {(k - 2) * 124.f, k == 2 ? 168.f : 150.f});
    m_txtRateDesc = widgets::Text(m_ratePanel, "description", "", Body(48), {740, 150}, {0, -5});
    // The member holds the object and not the text component, because the words are fixed here and
    // later code needs no more than to show or hide it.
    m_rateNoNetwork = widgets::Text(m_ratePanel, "noNetwork", IngameTexts().m_strNoNetworkAds, Body(42, kWarnText),
                                    {760, 64}, {0, -115})
                          ->object();
    m_rateNoNetwork->SetActive(false);
    auto* yes = widgets::Button(m_ratePanel, "yes", "UI/Button/Green", {380, 150}, {-200, -270}, kIconHeart, {100, 100},
                                {0, 4});
    auto* no =
        widgets::Button(m_ratePanel, "no", "UI/Button/Red", {380, 150}, {200, -270}, kIconClose, {84, 84}, {0, 4});
    yes->onClick = [this] { OnClickRateYes(); };
    no->onClick = [this] { OnClickRateNo(); };
}

// ---- [leaving] ------------------------------------------------------------------------------------------

void MenuIngame::BuildCurtain() {
    m_curtain = widgets::Fill(object(), "curtain");
    // Each half is anchored to its own half of the screen and made 40 wider, 580 instead of 540 on
    // the reference screen, so the two overlap in the middle and no seam shows when they meet.
    // With y anchors 0 and 1 and no extra height they follow the screen's full height.
    auto half = [&](const char* name, const char* sprite, float a0, float a1) {
        eng::Object* o = m_curtain->CreateChild(name);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->anchorMin = {a0, 0};
        rt->anchorMax = {a1, 1};
        rt->sizeDelta = {40, 0};
        rt->anchoredPosition = {0, 0};
        o->AddComponent<eng::UiImage>(sprite);  // swallows touches while closed
        return o;
    };
    eng::Object* left = half("left", kCurtainLeft, 0.f, 0.5f);
    eng::Object* right = half("right", kCurtainRight, 0.5f, 1.f);
    widgets::AddCurtainClips(left, right);
    // Made after the halves so that it lies over them. It has no sprite yet and starts hidden; the
    // halves stay active, and their clips decide whether they cover the screen.
    m_title = widgets::Image(m_curtain, "title", "", {860, 430}, {0, 60})->object();
    m_title->GetComponent<eng::UiImage>()->preserveAspect = true;
    m_title->SetActive(false);
}

void MenuIngame::BuildLoadError() {
    // A bare card with no dimmer and no pop clips, unlike the modals, so activating m_errorPanel
    // is enough to show it.
    m_errorPanel = widgets::Rect(object(), "loadError", {0.5f, 0.5f}, {900, 700}, {0, 0});
    m_errorPanel->AddComponent<eng::UiImage>(kPanelError);
    // Follow is given the field and not its present value, so the title can be read again from
    // fresh texts after a change of language.
    Follow(widgets::Text(m_errorPanel, "title", IngameTexts().m_strLevelUnavailable, Band(64), {800, 120}, {0, 275}),
           &MenuIngameTexts::m_strLevelUnavailable);
    m_txtError = widgets::Text(m_errorPanel, "message", "", Body(38), {780, 300}, {0, 40});
    auto* menu = widgets::Button(m_errorPanel, "menu", "UI/Button/Blue", {400, 150}, {0, -230}, "UI/Icon/Menu",
                                 {96, 96}, {0, 6});
    // The button's object is captured by value, since menu is a local. The common click action
    // runs at once and the way to the menu waits for INVOKE_BUTTON_DELAY, so this MenuIngame must
    // still exist when the delayed call, which captures this, comes due.
    menu->onClick = [this, btn = menu->object()] {
        ClickCommonAction(btn);
        Invoke("InvokeOnMenuClick", INVOKE_BUTTON_DELAY, [this] { InvokeOnMenuClick(); });
    };
    m_errorPanel->SetActive(false);
}

}  // namespace game
