// A showcase of the engine's visuals: sprites, a scrolling polyline, a button and texts in four
// scripts. It stands in for the menu until the menu exists.
#include <cmath>

#include "audio/AudioManagerMenu.h"
#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VideoCard.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideo.h"
#include "scenes/GameHooks.h"
#include "scenes/Scenes.h"

namespace game {
namespace {

// Builds a scene of sprites, a string, particles and a small UI in the world, then leaves it to
// run by itself. BuildDemoScene starts the services first, then places the objects, going through
// MakeSprite for the plain pictures. DemoSpinner sits on the string object and moves its line from
// the engine clock, but only once the builder has handed it that line. The button's click handler
// shares the spinner and its own label, and leaves for the "game" scene.
class DemoSpinner : public eng::Behaviour {
public:
    eng::LineRenderer* line = nullptr;
    eng::UiText* counter = nullptr;
    int clicks = 0;
    void Update() override {
        float t = static_cast<float>(eng::Time::time());
        if (line) {
            // Offset and wave are computed from the absolute time rather than added up per frame,
            // so the motion does not depend on frame rate.
            line->textureOffset.x = -t * 1.5f;
            // Each point trails its neighbour by 0.8 radians, which makes a travelling wave
            // between -9.2 and -8.0. At t = 0, point 0 is at -8.6 and point 1 at about -8.17.
            for (size_t i = 0; i < line->points.size(); ++i)
                line->points[i].y = -8.6f + std::sin(t * 2.f + i * 0.8f) * 0.6f;
        }
        // Runs even without a line: the whole object sways up to 8 either way.
        object()->transform.euler.z = std::sin(t) * 8.f;
    }
};

// Returns the new object so that callers can parent it, turn it or add components. The scale
// applies to x and y only; z stays 1.
eng::Object* MakeSprite(const char* name, const char* path, eng::Vec3 pos, const char* layer, float scale = 1.f) {
    auto* o = eng::World::Get().CreateObject(name);
    o->transform.position = pos;
    o->transform.scale = {scale, scale, 1};
    auto* sr = o->AddComponent<eng::SpriteRenderer>(path);
    sr->SetSortingLayer(layer);
    return o;
}

}  // namespace

void BuildDemoScene() {
    eng::World& w = eng::World::Get();
    EnsureGameProgress();
    AudioManagerMenu::CreateInScene();
    InternetChecker::CreateInScene();
    RewardedVideo::StartService();
    eng::VideoCard::Create(&RewardedVideo::Service());
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 13.2f;

    MakeSprite("backdrop", "BG/Game", {0, 0, 0}, "Background", 1.f)->AddComponent<CoverCamera>();
    MakeSprite("grid", "Grid/3", {0, -1.5f, 0}, "Board", 0.75f);
    // `folder` must end in a slash, since part names are appended directly: "Charges/Red/" gives
    // "Charges/Red/Body".
    auto charge = [&](const char* name, const std::string& folder, eng::Vec3 at) {
        auto* o = MakeSprite(name, (folder + "Body").c_str(), at, "Charges", 1.4f);
        for (const char* part : {"Eyes/Open", "Mouth/Happy", "Hair/1"})
            MakeSprite(part, (folder + part).c_str(), {0, 0, 0}, "Charges", 1.f)->SetParent(o, false);
        // Face parts share the body's layer, so a higher order is what draws them over it. Every
        // child here came from MakeSprite and so has a SpriteRenderer.
        for (auto& c : o->children()) c->GetComponent<eng::SpriteRenderer>()->sortingOrder = 1;
        return o;
    };
    charge("red", "Charges/Red/", {-3, 0.5f, 0});
    charge("blue", "Charges/Blue/", {3, 0.5f, 0});
    auto* b1 = MakeSprite("battery", "Battery/Body/1", {-6.3f, -3, 0}, "Batteries", 1.2f);
    b1->transform.euler.z = 90;
    auto* b2 = MakeSprite("battery2", "Battery/Body/2", {6.3f, -3, 0}, "Batteries", 1.2f);
    b2->transform.euler.z = 270;
    for (const char* part : {"Bulb/Base", "Bulb/Glass"}) MakeSprite("bulb", part, {0, -3, 0}, "Elements", 1.2f);

    auto* string = w.CreateObject("string");
    auto* line = string->AddComponent<eng::LineRenderer>();
    line->SetSortingLayer("String");
    line->width = 0.35f;
    line->SetTexture("Node/Segment");
    line->textureTileLength = 1.f;
    // Nine points from x = -6 to 6, 1.5 apart. Only x lasts: the spinner rewrites y on each
    // update.
    for (int i = 0; i < 9; ++i) line->points.push_back({-6.f + i * 1.5f, -7.5f, 0});
    auto* spin = string->AddComponent<DemoSpinner>();
    spin->line = line;

    auto* fx = w.CreateObject("sparkle");
    fx->transform.position = {0, -3, 0};
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer("Effects");
    ps->SetSprite("FX/Spark");
    ps->settings.looping = true;
    ps->settings.rate = 12;
    ps->settings.burst = 6;
    ps->settings.speedMin = 0.5f;
    ps->settings.speedMax = 2.f;

    auto* canvasObj = w.CreateObject("canvas");
    canvasObj->AddComponent<eng::UiCanvas>();
    auto* logo = canvasObj->CreateChild("logo");
    auto* lrt = logo->AddComponent<eng::RectTransform>();
    lrt->anchorMin = lrt->anchorMax = {0.5f, 1.f};
    lrt->sizeDelta = {800, 300};
    lrt->anchoredPosition = {0, -190};
    logo->AddComponent<eng::UiImage>("UI/Logo")->preserveAspect = true;
    const char* lines[] = {"VOLTINA", "Настройки", "設定", "设置"};
    // Paired by index with `lines`; both need an entry for each of the loop's four rounds.
    const int langs[] = {0, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto* t = canvasObj->CreateChild("text" + std::to_string(i));
        auto* rt = t->AddComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
        rt->sizeDelta = {1000, 130};
        // The title sits at -190, the other rows at -355, -450 and -545.
        rt->anchoredPosition = {0, i == 0 ? -190.f : -260.f - i * 95.f};
        auto* txt = t->AddComponent<eng::UiText>(lines[i]);
        txt->fontSize = i == 0 ? 130.f : 60.f;
        txt->language = langs[i];
        txt->outline = i == 0 ? 6 : 0;
        txt->color = i == 0 ? eng::Color::Hex(0xffd84a) : eng::Color::White();
    }
    auto* btn = canvasObj->CreateChild("button");
    auto* brt = btn->AddComponent<eng::RectTransform>();
    brt->anchorMin = brt->anchorMax = {0.5f, 0.f};
    brt->sizeDelta = {560, 170};
    brt->anchoredPosition = {0, 200};
    auto* img = btn->AddComponent<eng::UiImage>("UI/Button/Green");
    (void)img;
    auto* label = btn->CreateChild("Text");
    label->AddComponent<eng::RectTransform>()->Stretch();
    auto* ltxt = label->AddComponent<eng::UiText>("<color=#fff7c0ff>Play</color>");
    ltxt->fontSize = 70;
    ltxt->outline = 4;
    auto* button = btn->AddComponent<eng::UiButton>();
    // Into the level played last (the first level on a fresh start).
    button->onClick = [spin, ltxt] {
        // Replaces the whole string, colour tag included, so the new text shows in the label's own
        // colour.
        ltxt->text = "Loading...";
        ++spin->clicks;
        // The level name is read at the click, not when the scene is built, and is set before the
        // scene load is requested.
        SetLevelToPlay(Game::m_strLevelToPlay);
        eng::World::Get().LoadScene("game");
    };
}

}  // namespace game
