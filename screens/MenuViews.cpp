// The scene objects of the main menu, laid out on the 1080 x 1920 reference screen and anchored to
// the screen's edges, so phones from 9:16 to 9:21 and 3:4 tablets all fit them. Index:
//   [main]         background, logo, play, the bottom panel
//   [locations]    the horizontal strip of location cards, their dots and locks
//   [levels]       per location: the tile background and the vertical strip of level buttons
//   [objectives]   the objective selection card
//   [settings]     language, sound, music, credits, reset; the first launch's masks
//   [store]        the store page and the two charges above it
//   [achievements] stars, trophies, coins
//   [leaving]      curtain, loading tip and spinner
#include <cmath>

#include "art/MenuArt.h"
#include "art/MenuIngameArt.h"
#include "engine/ui/ScrollView.h"
#include "progress/Unlocks.h"
#include "screens/ChargeMenu.h"
#include "screens/IngameWidgets.h"
#include "screens/Menu.h"
#include "screens/MenuIngameTexts.h"
#include "screens/MenuTexts.h"
#include "screens/StoreScreen.h"
#include "screens/UiParticles.h"

namespace game {

namespace {

using namespace art::ingame;
namespace menuart = art::menu;
using widgets::TextStyle;

const eng::Color kNavyText = eng::Color::Hex(0x2e3470);
const eng::Color kBandOutline = eng::Color::Hex(0x2c2478);
const eng::Color kGoldText = eng::Color::Hex(0xffdf4a);

// The fields are size, face colour, outline width and outline colour. Counter differs from this
// style only in its outline, which is thinner and darker.
TextStyle Band(float size) { return {size, eng::Color::White(), 5, kBandOutline}; }
TextStyle Counter(float size) { return {size, eng::Color::White(), 4, eng::Color::Hex(0x161a44)}; }

// The callers here use the result unchecked, so the object must have a RectTransform.
eng::RectTransform* RT(eng::Object* o) { return o->GetComponent<eng::RectTransform>(); }

// Pins an object to one point of its parent. With both anchors equal, the parent's size no longer
// stretches the object, and anchoredPosition is the distance from that point.
void Anchor(eng::Object* o, eng::Vec2 anchor, eng::Vec2 pos) {
    auto* rt = RT(o);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
}

// Returns the button's object, not the button component. The caption child must keep the name
// "Text", because FollowLabel finds it by that name; under another name the caption would stop
// following the language. Its box is 40 narrower and 20 lower than the button: 600 x 200 gives 560
// x 180.
eng::Object* LabelButton(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                         eng::Vec2 pos, const std::string& label, float textSize, std::function<void()> click) {
    auto* b = widgets::Button(parent, name, sprite, size, pos);
    widgets::Text(b->object(), "Text", label, Band(textSize), {size.x - 40, size.y - 20}, {0, 6});
    b->onClick = std::move(click);
    return b->object();
}

// The icon's size and lift are shares of the button's size, so both scale with it: at 190 the icon
// is 117.8 square and raised by 3.8.
eng::Object* IconButton(eng::Object* parent, const std::string& name, const std::string& sprite, float size,
                        eng::Vec2 pos, const std::string& icon, std::function<void()> click) {
    auto* b =
        widgets::Button(parent, name, sprite, {size, size}, pos, icon, {size * 0.62f, size * 0.62f}, {0, size * 0.02f});
    b->onClick = std::move(click);
    return b->object();
}

// Sets up the particles but does not play them. The object is put at the parent's centre, so
// callers that want it elsewhere move its RectTransform afterwards. The particles spread over
// `area`, not over the object's own 10 x 10 rect.
UiParticles* Twinkles(eng::Object* parent, const std::string& name, eng::Vec2 area, int count) {
    eng::Object* o = widgets::Rect(parent, name, {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* ps = o->AddComponent<UiParticles>();
    ps->settings.sprites = {kTwinkle};
    ps->settings.colors = {eng::Color::Hex(0xfff4a8), eng::Color::White()};
    // The burst is an integer division and the rate a float one: a count of 14 gives 7 and 7.0, a
    // count of 5 would give 2 and 2.5. The count itself is the cap on particles.
    ps->settings.burst = count / 2;
    ps->settings.rate = static_cast<float>(count) / 2.f;
    ps->settings.maxParticles = count;
    ps->settings.area = area;
    ps->settings.speedMin = 10;
    ps->settings.speedMax = 40;
    ps->settings.lifeMin = 1.2f;
    ps->settings.lifeMax = 2.4f;
    ps->settings.sizeMin = 20;
    ps->settings.sizeMax = 44;
    ps->settings.fadeIn = 0.3f;
    ps->settings.fadeOut = 0.5f;
    return ps;
}

}  // namespace

// Each builder hangs its objects on the menu's own object, so the order of the calls is the order
// of the siblings. The charges have to follow the store page they stand above, and the curtain and
// loading page come last. The other pages are left inactive, so the menu starts with the main
// page, the charges and the curtain.
void Menu::BuildViews() {
    m_background = widgets::Fill(object(), "background");
    m_background->AddComponent<eng::UiImage>("BG/Game")->raycastTarget = false;
    m_bulbFx = widgets::Image(m_background, "bulbFx", kGlint, {1500, 1500}, {0, 380})->object();
    m_bulbFx->GetComponent<eng::UiImage>()->color = eng::Color::Hex(0xffe27a, 0.35f);
    widgets::AddSpinClip(m_bulbFx, 8.f);
    BuildLevelPages();
    BuildMainPage();
    BuildLocationPage();
    BuildSettingsPage();
    BuildStorePage();
    BuildCharges();
    BuildAchievements();
    BuildObjectivePage();
    BuildCurtain();
}

// ---- [main] --------------------------------------------------------------------------------------------

void Menu::BuildMainPage() {
    const MenuTexts& tx = MenuTexts::Current();
    m_main = widgets::Fill(object(), "main");
    eng::Object* logo =
        widgets::Image(m_main, "logo", "English/Game/logo", {900, 450}, {0, -330}, {0.5f, 1.f})->object();
    logo->GetComponent<eng::UiImage>()->preserveAspect = true;
    m_playBtn = LabelButton(m_main, "play", "UI/Button/Green", {600, 200}, {0, -120}, tx.m_strPlay, 92,
                            [this] { OnStartClick(); });
    // LabelButton got the caption as a plain string; this binds it to the field, so that it is
    // read again when the language changes.
    FollowLabel(m_playBtn, &MenuTexts::m_strPlay);
    widgets::AddPopClips(m_playBtn);
    // The animator is used unchecked and must already know the "in" clip, so this has to stay
    // after AddPopClips.
    m_playBtn->GetComponent<eng::Animator>()->SetTrigger("in");

    // Anchored to the middle of the lower edge, so the panel keeps its distance from it on taller
    // screens. The pop clips go on the panel, which makes its three buttons move as one.
    m_bottomPanel = widgets::Rect(m_main, "bottom", {0.5f, 0.f}, {900, 220}, {0, 190});
    m_settingsBtn = IconButton(m_bottomPanel, "settings", "UI/Button/Round", 190, {-270, 0}, "UI/Icon/Menu",
                               [this] { OnSettingsClick(); });
    m_storeBtn =
        IconButton(m_bottomPanel, "store", "UI/Button/Round", 190, {0, 0}, "UI/Icon/Star", [this] { OnStoreClick(); });
    m_exitBtn =
        IconButton(m_bottomPanel, "exit", kButtonRedRound, 190, {270, 0}, kIconClose, [this] { OnClickExit(); });
    widgets::AddPopClips(m_bottomPanel);
}

// ---- [locations] ---------------------------------------------------------------------------------------

void Menu::BuildLocationPage() {
    m_locPage = widgets::Fill(object(), "locations");
    widgets::AddFadeClips(m_locPage, 1.f);
    for (size_t i = 0; i < m_locUI_FX_GO.size(); ++i) {
        // Puts the third effect in the middle: i = 0 gives -460, i = 2 gives 0 and i = 4 gives
        // 460. The areas are 240 wide at a spacing of 230, so neighbours overlap slightly and
        // leave no gap.
        const float x = (static_cast<float>(i) - 2.f) * 230.f;
        UiParticles* fx = Twinkles(m_locPage, "fx_" + std::to_string(i + 1), {240, 1500}, 10);
        RT(fx->object())->anchoredPosition = {x, 60};
        m_locUI_FX_GO[i] = fx->object();
        fx->Play();
        fx->object()->SetActive(false);
    }
    // The viewport takes the drags; the strip holds the seven cards 1547 apart.
    eng::Object* viewport = widgets::Rect(m_locPage, "viewport", {0.5f, 0.5f}, {4000, 1200}, {0, 40});
    // The clear image draws nothing, but gives the drags a surface to land on.
    viewport->AddComponent<eng::UiImage>()->color = eng::Color::Clear();
    // The content is a sibling of the viewport and is added after it, so the cards lie over the
    // drag surface and can still be tapped. It starts at the position of the first location.
    eng::Object* content = widgets::Rect(m_locPage, "content", {0.5f, 0.5f}, {10, 10}, {m_locContentX[0], 40});
    m_locStrip = viewport->AddComponent<eng::ScrollView>();
    m_locStrip->content = RT(content);
    m_locStrip->axis = eng::ScrollView::Axis::Horizontal;
    // Going to a later location moves the strip left, so the last entry is the lower limit and the
    // first the upper one. The fixed index 6 means that m_locContentX must hold at least seven
    // entries.
    m_locStrip->minPos = m_locContentX[6];
    m_locStrip->maxPos = m_locContentX[0];
    m_locStrip->snapPoints.assign(m_locContentX.begin(), m_locContentX.end());
    for (int n = 1; n <= LOCATIONS; ++n) {
        // Card n stands in the middle when the content is at m_locContentX[0] - 1547 * (n - 1), as
        // the two offsets then cancel out. Card 3, for example, needs the strip 3094 further left
        // than card 1. The entries of m_locContentX must therefore step by the same 1547, or the
        // strip would snap to a card that is off centre.
        eng::Object* card = widgets::Rect(content, "location_" + std::to_string(n), {0.5f, 0.5f}, {840, 1040},
                                          {-m_locContentX[0] + 1547.f * (n - 1), 0});
        card->AddComponent<eng::UiImage>(menuart::LocationCard(n));
        // n is captured by value, so each card keeps its own number after the loop has ended.
        card->AddComponent<eng::UiButton>()->onClick = [this, n] { OnLocationClick(n); };
        // The localisation manager writes the name in the shown language.
        const LocalisationManager& t = Loc();
        // The array has seven titles and is read at n - 1, so LOCATIONS may not exceed 7 unless
        // titles are added here.
        const std::string* names[] = {&t.m_strLoc1Title, &t.m_strLoc2Title, &t.m_strLoc3Title, &t.m_strLoc4Title,
                                      &t.m_strLoc5Title, &t.m_strLoc6Title, &t.m_strLoc7Title};
        widgets::Text(card, "name", *names[n - 1], Band(64), {780, 120}, {0, 430});
        widgets::Text(card, "number", std::to_string(n), {64, kGoldText, 5, kBandOutline}, {200, 90}, {0, 350});
        eng::Object* lock = widgets::Image(card, "lock", menuart::kLock, {300, 350}, {0, 40})->object();
        // As built, only the first location is shown without a lock.
        lock->SetActive(n > 1);
    }
    // This bar hangs on the menu's object and not on m_locPage, so hiding the page does not hide
    // the bar. Both are switched off separately at the end, and both have to be switched on to
    // show the whole page.
    m_locBottom = widgets::Rect(object(), "locationBottom", {0.5f, 0.f}, {1000, 300}, {0, 170});
    eng::Object* dots = widgets::Rect(m_locBottom, "dots", {0.5f, 0.5f}, {600, 80}, {0, 110});
    m_locDots = dots;
    // (i - 3) * 70 centres a row of seven dots, from -210 to 210. The "on" picture is lit for the
    // first dot only, which matches the strip's starting position.
    for (int i = 0; i < LOCATIONS; ++i) {
        eng::Object* d =
            widgets::Image(dots, "dot_" + std::to_string(i + 1), menuart::kDotOff, {60, 60}, {(i - 3) * 70.f, 0})
                ->object();
        widgets::Image(d, "on", menuart::kDotOn, {70, 70}, {0, 0})->object()->SetActive(i == 0);
        m_loc_dot[static_cast<size_t>(i)] = d;
    }
    auto* back =
        widgets::Button(m_locBottom, "back", "UI/Button/Round", {170, 170}, {0, -40}, kIconNext, {100, 100}, {0, 3});
    // The "next" arrow is mirrored to point back, so no second picture is needed.
    back->object()->Find("icon")->transform.scale = {-1, 1, 1};
    back->onClick = [this] { OnBackClick(); };
    widgets::AddPopClips(m_locBottom);
    m_locBottom->SetActive(false);
    m_locPage->SetActive(false);
}

// ---- [levels] ------------------------------------------------------------------------------------------

void Menu::BuildLevelButton(eng::Object* content, const std::string& name, int number, eng::Vec2 pos, bool tutorial) {
    // Tutorial buttons have their own sprite, caption and click value, and return early: they get
    // no progress ticks, trophy or set badge. `number` is not used for them.
    auto* b =
        widgets::Button(content, name, tutorial ? menuart::kTutorialButton : menuart::kLevelButton, {200, 200}, pos);
    eng::Object* o = b->object();
    // Only the first tutorial takes taps as built; other buttons need `interactable` set before
    // they react.
    b->interactable = name == "a_1";
    // The outgoing line is drawn by the next button's builder once its place is known.
    if (tutorial) {
        widgets::Text(o, "Text", name == "a_1" ? "A" : "B", {86, eng::Color::White(), 6, eng::Color::Hex(0x14501c)},
                      {180, 140}, {0, 10});
        widgets::Image(o, "placard", "English/Menu/placardTutorial", {220, 65}, {0, 128})->preserveAspect = true;
        // Tutorials have no level number, so the click passes a fixed value: -1 for a_1 and 0 for
        // b_1.
        b->onClick = [this, name] { OnLevelClicked(name == "a_1" ? -1 : 0); };
        return;
    }
    widgets::Text(o, "Text", std::to_string(number), {84, eng::Color::White(), 6, eng::Color::Hex(0x844406)},
                  {180, 140}, {0, 12});
    // Two numberings meet here: the caption shows `number`, while the click handler gets what
    // ButtonOfLevel makes of it. Passing `number` straight on would mix them up.
    const int button = unlocks::ButtonOfLevel(number);
    b->onClick = [this, button] { OnLevelClicked(button); };
    eng::Object* progress = widgets::Rect(o, "progress", {0.5f, 0.5f}, {170, 50}, {0, -118});
    // (k - 2) * 52 gives -52, 0 and 52. Each tick lies exactly on its slot and starts hidden, so
    // progress is shown by switching on ticks while the slots stay.
    for (int k = 1; k <= 3; ++k) {
        eng::Object* slot =
            widgets::Image(progress, "progress_" + std::to_string(k), menuart::kTickSlot, {48, 48}, {(k - 2) * 52.f, 0})
                ->object();
        (void)slot;
        widgets::Image(progress, "progress_" + std::to_string(k) + "_tick", menuart::kTick, {50, 50},
                       {(k - 2) * 52.f, 0})
            ->object()
            ->SetActive(false);
    }
    // The trophy has the same place as the row of ticks, so showing both at once would draw one
    // over the other.
    widgets::Image(o, "trophy", "UI/Icon/Trophy", {96, 96}, {0, -118})->object()->SetActive(false);
    const int set = unlocks::SetOfFirstLevel(number);
    // Only a level for which SetOfFirstLevel gives a number above 0 gets a badge. The other
    // buttons have no "set" child at all, so code that looks for it must allow for that.
    if (set > 0) {
        auto* badge = widgets::Button(o, "set", menuart::kSetBadge, {160, 75}, {0, 112});
        badge->onClick = [this, set] { OnClickLevelSet(set); };
    }
}

// Gives each location a group with its own tiles, scroll strip and path of buttons, stored at
// index location - 1. The path is walked twice: first all buttons are built, then the threads
// between them, because each thread is hung on the button it leaves and that button is found by
// name.
void Menu::BuildLevelPages() {
    m_levelsPage = widgets::Fill(object(), "levels");
    widgets::AddFadeClips(m_levelsPage, 1.f);
    for (int l = 1; l <= LOCATIONS; ++l) {
        const size_t i = static_cast<size_t>(l - 1);
        const std::string ls = std::to_string(l);
        eng::Object* group = widgets::Fill(m_levelsPage, "levels_location_" + ls);
        // The group is itself the drag surface of its ScrollView, hence the invisible image.
        group->AddComponent<eng::UiImage>()->color = eng::Color::Clear();
        // The tiles behind, taller than the screen: they slide a third of the strip's way.
        eng::Object* tiles = widgets::Rect(group, "tiles_location_" + ls, {0.5f, 1.f}, {1400, 7000}, {0, 0});
        // With anchor and pivot both at the top, the sheet hangs down from the screen's upper
        // edge.
        RT(tiles)->pivot = {0.5f, 1.f};
        // The tile centres run 2800, 1400, 0, -1400, -2800. With 700 on either side they reach
        // from 3500 to -3500, which is exactly the height of the sheet.
        for (int k = 0; k < 5; ++k)
            widgets::Image(tiles, "tile_" + std::to_string(k), menuart::Tiles(l), {1400, 1400},
                           {0, 2800.f - k * 1400.f});
        m_levelTIles_GO[i] = tiles;

        eng::Object* content = widgets::Rect(group, "content_location_" + ls, {0.5f, 0.5f}, {1000, 6400}, {27, 0});
        m_levelContent_GO[i] = content;
        auto* strip = group->AddComponent<eng::ScrollView>();
        strip->content = RT(content);
        strip->axis = eng::ScrollView::Axis::Vertical;
        // Half of the scroll travel. Location 1 has a longer path, because its two tutorial
        // buttons come before the levels.
        const float a = l == 1 ? 2436.f : 2102.f;
        strip->minPos = -a;
        strip->maxPos = a;
        // The highest position lifts the content fully and so shows the foot of the path: in
        // location 1 the first button lies at -2956 + 2436 = -520, in the lower half of the
        // screen.
        strip->SetPosition(a);
        m_levelStrip[i] = strip;

        // The path of buttons climbs from the foot of the strip, swinging left and right.
        std::vector<std::pair<std::string, eng::Vec2>> places;
        // The path runs from 520 below -a to 560 above a, so its ends come to rest at -520 and 560
        // on the screen. In location 1 that is 5952 in 16 steps of 372, elsewhere 5284 in 14 steps
        // of about 377. These step counts suit 17 and 15 buttons, so they must change together
        // with LEVELS_PER_LOCATION.
        const float first = -a - 520.f, step = (2.f * a + 520.f + 560.f) / (l == 1 ? 16.f : 14.f);
        int index = 0;
        // The sine takes radians: index 0 gives x = 0, index 1 about 220 and index 4 about -165.
        auto placeOf = [&](int idx) { return eng::Vec2{270.f * std::sin(idx * 0.95f), first + step * idx}; };
        if (l == 1) {
            places.push_back({"a_1", placeOf(index++)});
            places.push_back({"b_1", placeOf(index++)});
        }
        for (int k = 1; k <= LEVELS_PER_LOCATION; ++k) places.push_back({std::to_string(k), placeOf(index++)});
        // Lines first, so every button draws over the lines that meet it.
        eng::Object* lines = widgets::Rect(content, "lines", {0.5f, 0.5f}, {10, 10}, {0, 0});
        (void)lines;
        for (size_t p = 0; p < places.size(); ++p) {
            const bool tutorial = places[p].first == "a_1" || places[p].first == "b_1";
            // The tutorial test must come first: std::stoi throws on "a_1" and "b_1", which do not
            // start with a digit.
            const int number = tutorial ? 0 : unlocks::LevelOfButton(l, std::stoi(places[p].first));
            BuildLevelButton(content, places[p].first, number, places[p].second, tutorial);
        }
        // A thread joins a button to the next one, so the last button has none. Comparing p + 1
        // also avoids size() - 1, which would wrap round on an empty list.
        for (size_t p = 0; p + 1 < places.size(); ++p) {
            const eng::Vec2 d = places[p + 1].second - places[p].second;
            // Never zero, as neighbours are a full step apart in height, so dividing by it is
            // possible. The thread starts 95 from one centre and ends 95 before the next: from a_1
            // to b_1 d is about (220, 372), len about 432 and the thread about 242 long.
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            eng::Object* from = content->Find(places[p].first);
            // The line lives on the button it leaves, pushed below the button faces.
            eng::Object* thread = widgets::Rect(from, "thread", {0.5f, 0.5f}, {len - 190.f, 22}, d * (95.f / len));
            // The pivot at the left end makes the thread turn about its starting point and not
            // about its middle.
            RT(thread)->pivot = {0.f, 0.5f};
            // atan2 gives radians and the transform takes degrees; for d of about (220, 372) the
            // angle is about 59.
            thread->transform.euler.z = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
            auto* img = thread->AddComponent<eng::UiImage>();
            img->color = eng::Color::Hex(0x5a6090, 0.8f);
            img->raycastTarget = false;
        }
        // Each group is hidden as well as the page, so showing the page alone shows no location;
        // the wanted group has to be switched on too.
        group->SetActive(false);
        m_location[i] = group;
    }
    // One marker serves all locations. It is built on the page, outside the strips' contents, so
    // scrolling a strip does not move it along.
    m_marker = widgets::Image(m_levelsPage, "marker", menuart::kMarker, {130, 170}, {0, 0})->object();
    m_marker->SetActive(false);
    m_levelsPage->SetActive(false);
}

// ---- [objectives] --------------------------------------------------------------------------------------

void Menu::BuildObjectivePage() {
    const MenuIngameTexts& tx = IngameTexts();
    m_objectives = widgets::Fill(object(), "objectives");
    m_objectivesDim = widgets::Fill(m_objectives, "dim");
    m_objectivesDim->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920);
    // The dim layer and the panel are siblings with clips of their own, so the layer can fade
    // while the panel pops.
    widgets::AddFadeClips(m_objectivesDim, 0.74f);
    m_objectivesPanel = widgets::Rect(m_objectives, "panel", {0.5f, 0.5f}, {940, 1000}, {0, -20});
    m_objectivesPanel->AddComponent<eng::UiImage>(kPanelScoreboard);
    widgets::AddPopClips(m_objectivesPanel);
    m_txtLevelHeading =
        widgets::Text(m_objectivesPanel, "heading", "", {84, kGoldText, 6, kBandOutline}, {800, 130}, {0, 424});
    widgets::Image(m_objectivesPanel, "tabBackground", kPanelTabs, {820, 176}, {0, 258});
    // Starts over the middle tab. The tabs stand at -270, 0 and 270, so the highlight has to be
    // moved to the chosen one.
    m_tabHighlight = widgets::Image(m_objectivesPanel, "tabHighlight", kTabHighlight, {250, 160}, {0, 258})->object();
    const char* icons[3] = {"UI/Icon/Star", kStarRedBlue, "UI/Icon/Clock"};
    for (int k = 0; k < 3; ++k) {
        eng::Object* b = widgets::Rect(m_objectivesPanel, "objective_" + std::to_string(k + 1), {0.5f, 0.5f},
                                       {250, 160}, {(k - 1) * 270.f, 258});
        b->AddComponent<eng::UiImage>()->color = eng::Color::Clear();
        widgets::Image(b, "icon", icons[k], {128, 128}, {0, 4});
        // k is captured by value, because the loop variable is gone when the tap comes.
        b->AddComponent<eng::UiButton>()->onClick = [this, k] {
            if (k == 0) OnObjectiveGeneralClick();
            else if (k == 1) OnObjectiveColoredClick();
            else OnObjectiveTimerClick();
        };
        m_objectiveBtn[static_cast<size_t>(k)] = b;
    }
    // The three panels share one place and are all left hidden, so only one should be active at a
    // time. Their children have the same names, so a search has to start at the panel and not at
    // the page.
    for (int objective = 1; objective <= 3; ++objective) {
        eng::Object* p = widgets::Rect(m_objectivesPanel, "objective_" + std::to_string(objective) + "_panel",
                                       {0.5f, 0.5f}, {860, 300}, {0, 10});
        const std::string star = objective == 1 ? "UI/Icon/Star" : kStarRedBlue;
        const float xs[3] = {-130, 130, 300};
        for (int group = 1; group <= 3; ++group) {
            // Group n holds n stars on a plate of 28 + 54 * n, that is 82, 136 and 190 wide. The
            // second plate ends at x = 198 and the third begins at 205, so a wider plate would
            // need new positions.
            eng::Object* g = widgets::Rect(p, "reward_" + std::to_string(group), {0.5f, 0.5f}, {28 + group * 54.f, 78},
                                           {xs[group - 1], 30});
            g->AddComponent<eng::UiImage>(kRewardPlate)->raycastTarget = false;
            for (int i = 1; i <= group; ++i) {
                // Centres the slots on the plate: 0 for one star, -26 and 26 for two, -52, 0 and
                // 52 for three.
                const float x = (i - (group + 1) * 0.5f) * 52.f;
                widgets::Image(g, "slot_" + std::to_string(i), kRewardSlot, {58, 58}, {x, 2});
                // The single star of group 1 has no index in its name, while the others run from
                // "reward_2_1_filled" to "reward_3_3_filled". Code that finds the marks by name
                // depends on this difference.
                const std::string mark = group == 1
                                             ? "reward_1_filled"
                                             : "reward_" + std::to_string(group) + "_" + std::to_string(i) + "_filled";
                widgets::Image(g, mark, star, {66, 66}, {x, 2})->object()->SetActive(false);
            }
        }
        eng::UiImage* back = widgets::Image(p, "progress_bar", kBarBack, {780, 66}, {0, -60});
        eng::Object* filler = widgets::Fill(back->object(), "filler");
        // The filler is stretched over the bar, so a negative size pulls it in by 8 on each side:
        // 764 x 50 inside 780 x 66.
        RT(filler)->sizeDelta = {-16, -16};
        auto* fill = filler->AddComponent<eng::UiImage>(kBarFill);
        fill->raycastTarget = false;
        fill->fillAmount = 0;
        p->SetActive(false);
        m_objectivePanel[static_cast<size_t>(objective - 1)] = p;
    }
    m_txtObjective = widgets::Text(m_objectivesPanel, "objectiveText", tx.m_strObjective1, {56, kNavyText, 0},
                                   {820, 150}, {0, -160});
    m_objPlayBtn = LabelButton(m_objectivesPanel, "play", "UI/Button/Green", {460, 170}, {0, -340},
                               MenuTexts::Current().m_strPlay, 80, [this] { OnPlayGameClick(); });
    FollowLabel(m_objPlayBtn, &MenuTexts::m_strPlay);
    m_objCloseBtn = IconButton(m_objectivesPanel, "close", kButtonRedRound, 124, {420, 440}, kIconClose,
                               [this] { OnObjectivesCancelled(); });
    m_starEffect = Twinkles(m_objectivesPanel, "starEffect", {800, 300}, 14);
    // Twinkles put the effect at the centre, so it is moved here. Unlike the effects of the
    // location page it is not started yet.
    RT(m_starEffect->object())->anchoredPosition = {0, 20};
    m_objectives->SetActive(false);
}

// ---- [settings] ----------------------------------------------------------------------------------------

void Menu::BuildSettingsPage() {
    const MenuTexts& tx = MenuTexts::Current();
    m_settings = widgets::Fill(object(), "settings");
    widgets::AddFadeClips(m_settings, 1.f);
    eng::Object* card = widgets::Rect(m_settings, "card", {0.5f, 0.5f}, {940, 1240}, {0, 60});
    card->AddComponent<eng::UiImage>(kPanelPause)->raycastTarget = true;
    m_txtSettingsTitle =
        widgets::Text(card, "title", tx.m_strSettings, {84, kGoldText, 6, kBandOutline}, {800, 130}, {0, 545});

    // Main, credits and reset lie over each other on one card, and only main is left active.
    // Changing between them means hiding one and showing another; the title belongs to the card
    // and stays.
    m_settingsMain = widgets::Fill(card, "main");
    eng::Object* lang = widgets::Image(m_settingsMain, "language", menuart::kPlate, {800, 200}, {0, 300})->object();
    // The flags for languages 0 to 6 share one spot, so exactly one may be active. It starts with
    // language 0, the same as the name written beside it.
    for (int l = 0; l < 7; ++l) {
        eng::Object* flag =
            widgets::Image(lang, "flag_" + std::to_string(l), menuart::Flag(l), {150, 100}, {-170, 0})->object();
        flag->SetActive(l == 0);
        m_listFlags[static_cast<size_t>(l)] = flag;
    }
    m_txtLanguage = widgets::Text(lang, "Text", m_listStrLanguage[0], {58, kNavyText, 0}, {330, 100}, {90, 0});
    auto* left = widgets::Button(lang, "left", "UI/Button/Round", {130, 130}, {-330, 0}, kIconNext, {76, 76}, {0, 2});
    left->object()->Find("icon")->transform.scale = {-1, 1, 1};
    left->onClick = [this] { OnClickLangLeft(); };
    auto* right = widgets::Button(lang, "right", "UI/Button/Round", {130, 130}, {330, 0}, kIconNext, {76, 76}, {0, 2});
    right->onClick = [this] { OnClickLangRight(); };

    m_soundBtn = IconButton(m_settingsMain, "sound", "UI/Button/Round", 200, {-140, 40}, "UI/Icon/Sound",
                            [this] { OnAudioClick(); });
    // The "off" picture lies over the icon and starts hidden, so the button reads as switched on
    // until it is told otherwise.
    widgets::Image(m_soundBtn, "off", kIconOff, {150, 150}, {0, 4})->object()->SetActive(false);
    m_musicBtn = IconButton(m_settingsMain, "music", "UI/Button/Round", 200, {140, 40}, "UI/Icon/Music",
                            [this] { OnMusicClick(); });
    widgets::Image(m_musicBtn, "off", kIconOff, {150, 150}, {0, 4})->object()->SetActive(false);
    FollowLabel(LabelButton(m_settingsMain, "credits", "UI/Button/Blue", {520, 150}, {0, -190}, tx.m_strCredits, 64,
                            [this] { OnClickCredits(); }),
                &MenuTexts::m_strCredits);
    FollowLabel(LabelButton(m_settingsMain, "reset", "UI/Button/Red", {520, 150}, {0, -370}, tx.m_strReset, 64,
                            [this] { OnResetClick(); }),
                &MenuTexts::m_strReset);
    m_resetSuccess = widgets::Text(m_settingsMain, "resetSuccess", tx.m_strGameReset,
                                   {52, eng::Color::Hex(0x2a9a3c), 0}, {800, 80}, {0, -480})
                         ->object();
    widgets::AddPopClips(m_resetSuccess);
    m_resetSuccess->SetActive(false);

    // The first launch: a glow on the language row and the back button, and nothing else takes taps.
    m_masks[0] = widgets::Image(m_settingsMain, "mask_language", menuart::kMask, {880, 260}, {0, 300})->object();
    eng::Object* blocker = widgets::Rect(m_settingsMain, "mask_blocker", {0.5f, 0.5f}, {900, 740}, {0, -200});
    // The blocker reaches from y = -570 to 170. That covers sound, music, credits and reset, and
    // ends below the language plate, whose lower edge is at 200. It is added after those buttons,
    // so it lies over them and catches their taps.
    blocker->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x10153a, 0.35f);
    m_masks[1] = blocker;

    m_credits = widgets::Fill(card, "credits");
    const char* lines =
        "VOLTINA\nDesign, code and art: the Voltina team\n\n"
        "Built with\n"
        "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer - zlib licence\n"
        "SQLite - public domain\n"
        "Dear ImGui - MIT licence\n"
        "FreeType - FreeType licence\n"
        "GoogleTest - BSD 3-clause licence\n\n"
        "Fonts\n"
        "Comfortaa - SIL Open Font Licence 1.1\n"
        "DejaVu Sans - Bitstream Vera licence\n"
        "Noto Sans CJK - SIL Open Font Licence 1.1";
    // This text is fixed and does not come from the text table, so it stays the same in every
    // language.
    widgets::Text(m_credits, "Text", lines, {40, kNavyText, 0}, {820, 900}, {0, -40});
    widgets::AddPopClips(m_credits);
    m_credits->SetActive(false);

    m_reset = widgets::Fill(card, "reset");
    eng::Object* rpanel = widgets::Fill(m_reset, "panel");
    widgets::Text(rpanel, "Text", tx.m_strResetGame + "\n" + tx.m_strLoseProgress, {60, kNavyText, 0}, {800, 300},
                  {0, 150});
    FollowLabel(LabelButton(rpanel, "yes", "UI/Button/Red", {330, 150}, {-190, -200}, tx.m_strYes, 64,
                            [this] { OnResetClickYes(); }),
                &MenuTexts::m_strYes);
    FollowLabel(LabelButton(rpanel, "no", "UI/Button/Green", {330, 150}, {190, -200}, tx.m_strNo, 64,
                            [this] { OnResetClickCancel(); }),
                &MenuTexts::m_strNo);
    widgets::AddPopClips(m_reset);
    m_reset->SetActive(false);

    auto* back =
        widgets::Button(object(), "back", "UI/Button/Round", {170, 170}, {0, 0}, kIconNext, {100, 100}, {0, 3});
    back->object()->Find("icon")->transform.scale = {-1, 1, 1};
    back->onClick = [this] { OnBackSettingsClick(); };
    // The button belongs to the menu's object and not to m_settings, so it has to be shown and
    // hidden on its own.
    m_backBtn = back->object();
    // Replaces the position given above. The centre is 120 from the left and top edges, which
    // leaves 35 beside a button 170 wide.
    Anchor(m_backBtn, {0.f, 1.f}, {120, -120});
    widgets::AddPopClips(m_backBtn);
    m_backBtn->SetActive(false);
    // A child of the back button, so it can only be built once that exists, and it shows only
    // while the button is active.
    m_masks[2] = widgets::Image(m_backBtn, "mask_back", menuart::kMask, {240, 240}, {0, 0})->object();
    // Uses each entry unchecked, so it must come after the last mask has been made.
    for (eng::Object* m : m_masks) m->SetActive(false);
    m_settings->SetActive(false);
}

// ---- [store] -------------------------------------------------------------------------------------------

void Menu::BuildStorePage() {
    const MenuTexts& tx = MenuTexts::Current();
    m_blackScreen = widgets::Fill(object(), "blackScreen");
    m_blackScreen->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x070920);
    // The shade is a separate object built before the store, so it lies behind the page and can
    // fade while the page pops.
    widgets::AddFadeClips(m_blackScreen, 0.5f);
    m_blackScreen->SetActive(false);
    m_store = widgets::Fill(object(), "store");
    widgets::AddPopClips(m_store);
    // Only an empty page with its clips is made here; the contents are left to the StoreScreen
    // component.
    m_storeScreen = m_store->AddComponent<StoreScreen>();
    m_store->SetActive(false);
    (void)tx;
}

// The two charges, above the store page: they stand on the main page and in the store.
void Menu::BuildCharges() {
    m_charges = widgets::Fill(object(), "charges");
    m_chargeRedMenu = ChargeMenu::Create(m_charges, "red", 1);
    m_chargeBlueMenu = ChargeMenu::Create(m_charges, "blue", 2);
    // Each charge gets three resting places, mirrored in x between red and blue. The pair stands
    // 580 apart on the main page, 760 on the location page and 300 in the store.
    m_chargeRedMenu->m_mainPos = {-290, -430};
    m_chargeBlueMenu->m_mainPos = {290, -430};
    m_chargeRedMenu->m_locationPos = {-380, -800};
    m_chargeBlueMenu->m_locationPos = {380, -800};
    m_chargeRedMenu->m_storePos = {-150, 560};
    m_chargeBlueMenu->m_storePos = {150, 560};
    m_chargeRed = m_chargeRedMenu->object();
    m_chargeBlue = m_chargeBlueMenu->object();
    // Reads m_mainPos, so it has to come after the places are filled in.
    m_chargeRedMenu->SetPosition(m_chargeRedMenu->m_mainPos);
    m_chargeBlueMenu->SetPosition(m_chargeBlueMenu->m_mainPos);
}

// ---- [achievements] ------------------------------------------------------------------------------------

void Menu::BuildAchievements() {
    // The bar is 150 high and centred 110 below the upper edge, which leaves 35 above it.
    m_achievements = widgets::Rect(object(), "achievements", {0.5f, 1.f}, {880, 150}, {0, -110});
    eng::Object* panel = widgets::Image(m_achievements, "panel", kPanelAchievements, {880, 150}, {0, 0})->object();
    widgets::Image(m_achievements, "heading", "English/Menu/achievementsHeading", {330, 66}, {0, -100})
        ->preserveAspect = true;
    widgets::Image(panel, "starIcon", "UI/Icon/Star", {100, 100}, {-360, 4});
    // The "0" in this counter and the next two only holds the place; the text components are kept
    // in members so that values can be written later.
    m_txtStars = widgets::Text(panel, "stars", "0", Counter(60), {170, 100}, {-240, 2});
    widgets::Image(panel, "trophyIcon", "UI/Icon/Trophy", {100, 100}, {-90, 4});
    m_txtTrophies = widgets::Text(panel, "trophies", "0", Counter(60), {150, 100}, {25, 2});
    widgets::Image(panel, "coinIcon", menuart::kCoin, {96, 96}, {140, 4});
    m_txtCoins = widgets::Text(panel, "coins", "0", Counter(60), {190, 100}, {270, 2});
    // The button ends at 385 + 50 = 435, just inside the panel's half width of 440.
    auto* plus = widgets::Button(panel, "plusCoins", kButtonGreenRound, {100, 100}, {385, 2});
    widgets::Text(plus->object(), "Text", "+", Counter(70), {90, 90}, {0, 6});
    plus->onClick = [this] { OnClickAchievPlusCoins(); };
    widgets::AddPopClips(m_achievements);
    m_achievements->SetActive(false);
}

// ---- [leaving] -----------------------------------------------------------------------------------------

void Menu::BuildCurtain() {
    m_curtain = widgets::Fill(object(), "curtain");
    eng::Object* left = widgets::Image(m_curtain, "left", kCurtainLeft, {620, 2400}, {0, 0})->object();
    eng::Object* right = widgets::Image(m_curtain, "right", kCurtainRight, {620, 2400}, {0, 0})->object();
    // Each half is centred on its half of the screen. At a width of 1080 the left one spans -40 to
    // 580 and the right one 500 to 1120, so they overlap by 80 in the middle and show no seam.
    RT(left)->anchorMin = RT(left)->anchorMax = {0.25f, 0.5f};
    RT(right)->anchorMin = RT(right)->anchorMax = {0.75f, 0.5f};
    widgets::AddCurtainClips(left, right);
    // The trigger goes to the parent although the clips are made from the two halves, so
    // AddCurtainClips must have run before.
    m_curtain->GetComponent<eng::Animator>()->SetTrigger("in");
    // Added after the curtain, so that logo, spinner and tip lie over its halves.
    m_loading = widgets::Fill(object(), "loading");
    eng::Object* logo = widgets::Image(m_loading, "logo", "English/Game/logo", {760, 380}, {0, 200})->object();
    logo->GetComponent<eng::UiImage>()->preserveAspect = true;
    m_loadingSpinner = widgets::Image(m_loading, "spinner", menuart::kSpinner, {200, 200}, {0, -150})->object();
    widgets::Image(m_loading, "loadingWord", "English/Menu/loading", {500, 110}, {0, -330})->preserveAspect = true;
    eng::Object* tipPlate =
        widgets::Image(m_loading, "tip", kPanelAchievements, {940, 200}, {0, 260}, {0.5f, 0.f})->object();
    // Stays empty until a tip is written into it; the plate is anchored to the lower edge, unlike
    // the logo and spinner.
    m_txtTip = widgets::Text(tipPlate, "Text", "", Counter(46), {860, 170}, {0, 0});
    m_loading->SetActive(false);
}

}  // namespace game
