// A showcase of the engine's visuals: sprites, a scrolling polyline, a button and texts in four
// scripts. It stands in for the menu until the menu exists.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Ui.h"
#include "board/Game.h"
#include "scenes/GameHooks.h"
#include "scenes/Scenes.h"

namespace game {
namespace {

class DemoSpinner : public eng::Behaviour {
public:
    eng::LineRenderer* line = nullptr;
    eng::UiText* counter = nullptr;
    int clicks = 0;
    void Update() override {
        float t = static_cast<float>(eng::Time::time());
        if (line) {
            line->textureOffset.x = -t * 1.5f;
            for (size_t i = 0; i < line->points.size(); ++i)
                line->points[i].y = -6.f + std::sin(t * 2.f + i * 0.8f) * 0.6f;
        }
        object()->transform.euler.z = std::sin(t) * 8.f;
    }
};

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
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 13.2f;

    MakeSprite("grid", "Grid/1", {0, 1, 0}, "Background", 0.9f);
    auto* red = MakeSprite("red", "Charges/Red/Body", {-3, 3, 0}, "Charges", 1.4f);
    MakeSprite("face", "Charges/Red/Eyes/Open", {0, 0, 0}, "Charges", 1.f)->SetParent(red, false);
    auto* blue = MakeSprite("blue", "Charges/Blue/Body", {3, 3, 0}, "Charges", 1.4f);
    MakeSprite("face", "Charges/Blue/Eyes/Open", {0, 0, 0}, "Charges", 1.f)->SetParent(blue, false);
    MakeSprite("battery", "Battery/Body/1", {-4, -2, 0}, "Batteries", 1.2f);
    MakeSprite("battery2", "Battery/Body/2", {4, -2, 0}, "Batteries", 1.2f);
    MakeSprite("bulb", "Bulb/Glass", {0, -1, 0}, "Elements", 1.2f);

    auto* string = w.CreateObject("string");
    auto* line = string->AddComponent<eng::LineRenderer>();
    line->SetSortingLayer("String");
    line->width = 0.35f;
    line->SetTexture("Node/Segment");
    line->textureTileLength = 1.f;
    for (int i = 0; i < 9; ++i) line->points.push_back({-6.f + i * 1.5f, -6.f, 0});
    auto* spin = string->AddComponent<DemoSpinner>();
    spin->line = line;

    auto* fx = w.CreateObject("sparkle");
    fx->transform.position = {0, -1, 0};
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
    const char* lines[] = {"VOLTINA", "Настройки", "設定", "设置"};
    const int langs[] = {0, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto* t = canvasObj->CreateChild("text" + std::to_string(i));
        auto* rt = t->AddComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
        rt->sizeDelta = {1000, 130};
        rt->anchoredPosition = {0, -120.f - i * 130.f};
        auto* txt = t->AddComponent<eng::UiText>(lines[i]);
        txt->fontSize = i == 0 ? 110.f : 80.f;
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
        ltxt->text = "Loading...";
        ++spin->clicks;
        SetLevelToPlay(Game::m_strLevelToPlay);
        eng::World::Get().LoadScene("game");
    };
}

}  // namespace game
