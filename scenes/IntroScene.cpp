// The intro: the two charges swing in on their string, a spark runs to the bulb and the game's
// logo lights up; then the menu. A tap skips it, but only after its first half second.
#include <cmath>

#include "board/Visuals.h"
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

// Drives the intro from the elapsed time alone: each pose is worked out afresh from
// m_player.Elapsed() and nothing is added up from frame to frame, so a slow frame jumps ahead
// without drifting. BuildIntroScene fills the object pointers, and Update checks them before use,
// so a part that was left out is skipped.
class Video : public eng::Behaviour {
public:
    static constexpr float LENGTH = 3.2f;
    static constexpr float SKIP_AFTER = 0.5f;
    static constexpr int FRAME_RATE = 100;
    eng::Object* red = nullptr;
    eng::Object* blue = nullptr;
    eng::Object* logo = nullptr;
    eng::Object* glow = nullptr;
    eng::LineRenderer* string = nullptr;

    void Awake() override { eng::Time::SetTargetFrameRate(FRAME_RATE); }
    void Start() override {
        // The start time is kept apart from the player's own clock and serves the skip delay only.
        // The menu is loaded from two places: the callback given here and the skip branch in
        // Update.
        m_startTime = eng::Time::time();
        m_player.Play(LENGTH, [] { eng::World::Get().LoadScene("menu"); });
    }
    void Update() override {
        m_player.Update(eng::Time::deltaTime());
        // Only the frame in which the first finger lands counts. A tap at 0.4 s is ignored, and
        // keeping that finger down doesn't skip later; a new tap at 0.6 s does.
        const bool pressed = eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
        if (pressed && m_player.Playing() && eng::Time::time() - m_startTime > SKIP_AFTER) {
            m_player.Skip();
            eng::World::Get().LoadScene("menu");
            // Leaves before any pose is computed, as the change of scene has already been asked
            // for.
            return;
        }
        const float t = m_player.Elapsed();
        // 0 - 1.2 s: the charges swing in; 1.2 - 1.8 s: the spark; then the logo grows in.
        const float meet = eng::SmoothStep01(eng::Clamp01(t / 1.2f));
        // The swing fades with 1 - meet, so it is gone at 1.2 s and both charges rest at height
        // -4.2. They bob in opposite directions. At 0.6 s meet is 0.5, which puts red at x -6.2
        // and blue at 6.2.
        const float bob = std::sin(t * 7.f) * 0.35f * (1 - meet);
        if (red) red->transform.position = {eng::Lerp(-10.f, -2.4f, meet), -4.2f + bob, 0};
        if (blue) blue->transform.position = {eng::Lerp(10.f, 2.4f, meet), -4.2f - bob, 0};
        if (string && red && blue) {
            const eng::Vec3 a = red->transform.position, b = blue->transform.position;
            for (size_t i = 0; i < string->points.size(); ++i) {
                // u runs from 0 to 1 along the string, so the line needs at least two points. With
                // nine, point 4 has u 0.5 and hangs the full 1.2 below the straight line, while
                // the end points stay on the charges.
                const float u = static_cast<float>(i) / static_cast<float>(string->points.size() - 1);
                string->points[i] = {eng::Lerp(a.x, b.x, u), eng::Lerp(a.y, b.y, u) - std::sin(u * 3.14159f) * 1.2f, 0};
            }
            string->textureOffset.x = -t * 2.f;
        }
        // pop goes from 0 at 1.5 s to 1 at 2.1 s. The scale starts at 1 as soon as pop is above 0,
        // swells to 1.12 at 1.8 s and falls back to 1.
        const float pop = eng::Clamp01((t - 1.5f) / 0.6f);
        const float s = pop <= 0 ? 0.f : 1.f + 0.12f * std::sin(pop * 3.14159f);
        if (logo) {
            logo->transform.scale = {s, s, 1};
            logo->SetActive(pop > 0);
        }
        if (glow) {
            // The glow turns steadily, while its alpha climbs from 0 at 1.2 s to 0.5 at 1.7 s and
            // stays there.
            glow->transform.euler.z = -t * 20.f;
            glow->GetComponent<eng::UiImage>()->color.a = 0.5f * eng::Clamp01((t - 1.2f) / 0.5f);
        }
    }

private:
    double m_startTime = 0;
    eng::IntroPlayer m_player;
};

}  // namespace

void BuildIntroScene() {
    eng::World& w = eng::World::Get();
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->background = eng::Color::Hex(0x141a3c);
    AddSprite(nullptr, "background", "BG/Game", "Background", 0, {0, 0, 0})->object()->AddComponent<CoverCamera>();
    auto* video = w.CreateObject("Video")->AddComponent<Video>();
    // Builds one charge as a body with three children on the same sorting layer. The rising order
    // draws eyes, mouth and hair in that sequence, and moving the returned root moves the whole
    // figure.
    auto make = [&](const char* name, const std::string& folder) {
        auto* o = w.CreateObject(name);
        o->transform.scale = {1.6f, 1.6f, 1};
        o->AddComponent<eng::SpriteRenderer>(folder + "Body")->SetSortingLayer("Charges");
        int order = 1;
        for (const char* part : {"Eyes/Open", "Mouth/Happy", "Hair/1"}) {
            auto* p = o->CreateChild(part);
            auto* sr = p->AddComponent<eng::SpriteRenderer>(folder + part);
            sr->SetSortingLayer("Charges");
            sr->sortingOrder = order++;
        }
        return o;
    };
    video->red = make("red", "Charges/Red/");
    video->blue = make("blue", "Charges/Blue/");
    auto* stringObj = w.CreateObject("string");
    video->string = stringObj->AddComponent<eng::LineRenderer>();
    video->string->SetSortingLayer("String");
    video->string->width = 0.3f;
    video->string->SetTexture("Node/Segment");
    video->string->textureTileLength = 1.f;
    // Update rewrites existing points and never adds one, so the count set here decides how smooth
    // the sag looks.
    video->string->points.assign(9, {0, 0, 0});
    auto* canvas = w.CreateObject("canvas");
    canvas->AddComponent<eng::UiCanvas>();
    auto* g = canvas->CreateChild("glow");
    auto* grt = g->AddComponent<eng::RectTransform>();
    grt->sizeDelta = {1500, 1500};
    grt->anchoredPosition = {0, 250};
    auto* gimg = g->AddComponent<eng::UiImage>("MenuIngame/FX/Glint");
    // Starts transparent; Update changes only the alpha, so the tint chosen here stays.
    gimg->color = eng::Color::Hex(0xffe27a, 0);
    gimg->raycastTarget = false;
    video->glow = g;
    auto* logo = canvas->CreateChild("logo");
    auto* lrt = logo->AddComponent<eng::RectTransform>();
    lrt->sizeDelta = {940, 470};
    lrt->anchoredPosition = {0, 250};
    auto* limg = logo->AddComponent<eng::UiImage>("English/Game/logo");
    limg->preserveAspect = true;
    limg->raycastTarget = false;
    logo->SetActive(false);
    video->logo = logo;
}

}  // namespace game
