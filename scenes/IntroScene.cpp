// The intro: a short animation of the logo, then the menu. A tap skips it.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/services/IntroPlayer.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"

namespace game {
namespace {

class IntroDirector : public eng::Behaviour {
public:
    eng::Object* red = nullptr;
    eng::Object* blue = nullptr;
    eng::UiText* title = nullptr;
    void Start() override {
        m_player.Play(kLength, [] { eng::World::Get().LoadScene("menu"); });
    }
    void Update() override {
        m_player.Update(eng::Time::deltaTime());
        if (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Ended && m_player.Playing()) {
            m_player.Skip();
            eng::World::Get().LoadScene("menu");
        }
        float p = m_player.Progress();
        // The two charges swing in and meet over the title.
        float meet = eng::SmoothStep01(p * 2.f);
        if (red) red->transform.position = {eng::Lerp(-9.f, -1.3f, meet), 2.f + std::sin(p * 12.f) * 0.3f * (1 - meet), 0};
        if (blue) blue->transform.position = {eng::Lerp(9.f, 1.3f, meet), 2.f + std::cos(p * 12.f) * 0.3f * (1 - meet), 0};
        if (title) title->color.a = eng::Clamp01((p - 0.35f) * 4.f);
    }

private:
    static constexpr float kLength = 2.2f;
    eng::IntroPlayer m_player;
};

}  // namespace

void BuildIntroScene() {
    eng::World& w = eng::World::Get();
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->background = eng::Color::Hex(0x141a33);
    auto* director = w.CreateObject("intro")->AddComponent<IntroDirector>();
    auto make = [&](const char* name, const char* path) {
        auto* o = w.CreateObject(name);
        o->transform.scale = {1.6f, 1.6f, 1};
        o->AddComponent<eng::SpriteRenderer>(path)->SetSortingLayer("Charges");
        auto* eyes = o->CreateChild("eyes");
        eyes->AddComponent<eng::SpriteRenderer>(std::string(path).replace(std::string(path).find("Body"), 4, "Eyes/Open"))
            ->SetSortingLayer("Charges");
        eyes->GetComponent<eng::SpriteRenderer>()->sortingOrder = 1;
        return o;
    };
    director->red = make("red", "Charges/Red/Body");
    director->blue = make("blue", "Charges/Blue/Body");
    auto* canvas = w.CreateObject("canvas");
    canvas->AddComponent<eng::UiCanvas>();
    auto* t = canvas->CreateChild("title");
    auto* rt = t->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {1000, 200};
    rt->anchoredPosition = {0, -250};
    director->title = t->AddComponent<eng::UiText>("VOLTINA");
    director->title->fontSize = 150;
    director->title->outline = 8;
    director->title->color = eng::Color::Hex(0xffd84a, 0);
}

}  // namespace game
