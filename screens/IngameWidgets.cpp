#include "screens/IngameWidgets.h"

#include <algorithm>
#include <cmath>

namespace game::widgets {

namespace {

eng::RectTransform* RectOf(eng::Object& o) { return o.GetComponent<eng::RectTransform>(); }

// Overshoots a little past 1 and settles back on it.
float BackOut(float u) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1.f;
    const float v = u - 1.f;
    return 1.f + c3 * v * v * v + c1 * v * v;
}

void SetUniformScale(eng::Object& o, float s) { o.transform.scale = {s, s, 1}; }

}  // namespace

eng::Object* Rect(eng::Object* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos) {
    return eng::Ui::RectChild(parent, name, anchor, size, pos);
}

eng::Object* Fill(eng::Object* parent, const std::string& name) { return eng::Ui::FillChild(parent, name); }

eng::UiImage* Image(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                    eng::Vec2 pos, eng::Vec2 anchor) {
    eng::Object* o = Rect(parent, name, anchor, size, pos);
    auto* img = o->AddComponent<eng::UiImage>(sprite);
    img->raycastTarget = false;
    return img;
}

eng::UiText* Text(eng::Object* parent, const std::string& name, const std::string& text, const TextStyle& style,
                  eng::Vec2 size, eng::Vec2 pos, eng::Vec2 anchor) {
    eng::Object* o = Rect(parent, name, anchor, size, pos);
    auto* t = o->AddComponent<eng::UiText>(text);
    t->fontSize = style.size;
    t->color = style.color;
    t->outline = style.outline;
    t->outlineColor = style.outlineColor;
    t->align = style.align;
    return t;
}

eng::UiButton* Button(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                      eng::Vec2 pos, const std::string& icon, eng::Vec2 iconSize, eng::Vec2 iconPos) {
    eng::Object* o = Rect(parent, name, {0.5f, 0.5f}, size, pos);
    o->AddComponent<eng::UiImage>(sprite);
    if (!icon.empty()) Image(o, "icon", icon, iconSize, iconPos);
    return o->AddComponent<eng::UiButton>();
}

// ---- clips -----------------------------------------------------------------------------------------

void AddPopClips(eng::Object* card) {
    auto* a = card->AddComponent<eng::Animator>();
    a->AddState("hidden", {0.01f, false, [](eng::Object& o, float) { o.SetActive(false); }});
    a->AddState("in", {0.3f, false, [](eng::Object& o, float t) {
                           SetUniformScale(o, 0.6f + 0.4f * BackOut(std::min(t / 0.3f, 1.f)));
                       }});
    a->AddState("shown", {1.f, true, nullptr});
    a->AddState("out", {0.2f, false, [](eng::Object& o, float t) {
                            const float u = std::min(t / 0.2f, 1.f);
                            SetUniformScale(o, 1.f - 0.4f * u * u);
                        }});
    a->SetExit("in", "shown", 0);
    a->SetExit("out", "hidden", 0);
    a->AddTransition("", "in", "in", 0);
    a->AddTransition("", "out", "out", 0);
}

void AddFadeClips(eng::Object* dim, float opacity) {
    auto alpha = [opacity](eng::Object& o, float a) {
        if (auto* img = o.GetComponent<eng::UiImage>()) img->color.a = a * opacity;
    };
    auto* a = dim->AddComponent<eng::Animator>();
    a->AddState("hidden", {0.01f, false, [](eng::Object& o, float) { o.SetActive(false); }});
    a->AddState("in", {0.2f, false, [alpha](eng::Object& o, float t) { alpha(o, std::min(t / 0.2f, 1.f)); }});
    a->AddState("shown", {1.f, true, [alpha](eng::Object& o, float) { alpha(o, 1.f); }});
    a->AddState("out", {0.2f, false, [alpha](eng::Object& o, float t) { alpha(o, 1.f - std::min(t / 0.2f, 1.f)); }});
    a->SetExit("in", "shown", 0);
    a->SetExit("out", "hidden", 0);
    a->AddTransition("", "in", "in", 0);
    a->AddTransition("", "out", "out", 0);
}

void AddLeaveClips(eng::Object* group, eng::Vec2 offset) {
    const eng::Vec2 base = RectOf(*group)->anchoredPosition;
    auto* a = group->AddComponent<eng::Animator>();
    // While shown the group is left alone, so a button's wobble owns its scale.
    a->AddState("shown", {1.f, true, nullptr});
    a->AddState("out", {0.3f, false, [base, offset](eng::Object& o, float t) {
                            const float u = std::min(t / 0.3f, 1.f);
                            RectOf(o)->anchoredPosition = base + offset * (u * u);
                            SetUniformScale(o, 1.f - 0.3f * u);
                        }});
    a->AddState("gone", {0.01f, false, [](eng::Object& o, float) { o.SetActive(false); }});
    a->SetExit("out", "gone", 0);
    a->AddTransition("shown", "out", "out", 0);
}

void AddPromptClips(eng::Object* button) {
    auto* a = button->AddComponent<eng::Animator>();
    a->AddState("idle", {1.f, true, [](eng::Object& o, float) {
                             o.transform.scale = {1, 1, 1};
                             o.transform.euler.z = 0;
                         }});
    a->AddState("prompt", {1.2f, true, [](eng::Object& o, float t) {
                               // A breath and a little shake at its top, once a cycle.
                               const float u = t / 1.2f;
                               const float breath = std::max(0.f, std::sin(u * 2 * eng::kPi));
                               SetUniformScale(o, 1.f + 0.12f * breath);
                               o.transform.euler.z =
                                   u < 0.25f ? 7.f * std::sin(u * 4 * 3 * eng::kPi) * (1 - u * 4) : 0.f;
                           }});
    a->AddTransition("", "idle", "idle", 0);
    a->AddTransition("", "prompt", "prompt", 0);
}

std::shared_ptr<Route> AddMoveClips(eng::Object* flyer, float seconds, float peakScale, float endScale) {
    auto route = std::make_shared<Route>();
    auto* a = flyer->AddComponent<eng::Animator>();
    a->AddState("idle", {1.f, true, nullptr});
    a->AddState("move",
                {seconds, false, [=](eng::Object& o, float t) {
                     const eng::Vec2 d = route->to - route->from;
                     const eng::Vec2 side{-d.y * 0.22f, d.x * 0.22f};  // the arc bulges to one side of the straight way
                     const float u = std::min(t / seconds, 1.f);
                     const float e = u * u * (3 - 2 * u);
                     RectOf(o)->anchoredPosition = route->from + d * e + side * std::sin(u * eng::kPi);
                     const float s = u < 0.3f ? eng::Lerp(0.4f, peakScale, BackOut(u / 0.3f))
                                              : eng::Lerp(peakScale, endScale, (u - 0.3f) / 0.7f);
                     SetUniformScale(o, s);
                     o.transform.euler.z = 360.f * e;
                 }});
    a->SetExit("move", "idle", 0);
    a->AddTransition("", "move", "move", 0);
    return route;
}

void AddCurtainClips(eng::Object* left, eng::Object* right) {
    // The curtain's root holds the animator; its halves slide in from the screen's sides.
    eng::Object* root = left->parent();
    auto place = [left, right](eng::Object& o, float closed) {
        float half = 560.f;
        if (auto* cv = eng::Ui::CanvasOf(&o)) half = cv->CanvasSize().x * 0.5f + 40.f;
        const bool any = closed > 0.f;
        left->SetActive(any);
        right->SetActive(any);
        RectOf(*left)->anchoredPosition = {-half * (1 - closed), 0};
        RectOf(*right)->anchoredPosition = {half * (1 - closed), 0};
    };
    auto* a = root->AddComponent<eng::Animator>();
    a->AddState("closed", {1.f, true, [place](eng::Object& o, float) { place(o, 1.f); }});
    a->AddState("open", {1.f, true, [place](eng::Object& o, float) { place(o, 0.f); }});
    a->AddState("in", {0.45f, false, [place](eng::Object& o, float t) {
                           const float u = std::min(t / 0.45f, 1.f);
                           place(o, u * u * (3 - 2 * u));
                       }});
    a->AddState("out", {0.5f, false, [place](eng::Object& o, float t) {
                            const float u = std::min(t / 0.5f, 1.f);
                            place(o, 1.f - u * u);
                        }});
    a->SetExit("in", "closed", 0);
    a->SetExit("out", "open", 0);
    a->AddTransition("", "in", "in", 0);
    a->AddTransition("", "out", "out", 0);
}

void AddSpinClip(eng::Object* o, float degreesPerSecond) {
    const float period = 360.f / std::max(std::fabs(degreesPerSecond), 1.f);
    o->AddComponent<eng::Animator>()->AddState("spin", {period, true, [degreesPerSecond](eng::Object& obj, float t) {
                                                            obj.transform.euler.z = -degreesPerSecond * t;
                                                        }});
}

void In(eng::Object* o) {
    if (!o) return;
    o->SetActive(true);
    if (auto* a = o->GetComponent<eng::Animator>()) {
        a->ResetTrigger("out");
        a->SetTrigger("in");
    }
}

void Out(eng::Object* o) {
    if (!o) return;
    auto* a = o->GetComponent<eng::Animator>();
    if (!a) {
        o->SetActive(false);
        return;
    }
    a->ResetTrigger("in");
    if (!o->activeSelf()) return;
    a->SetTrigger("out");
}

bool Shown(const eng::Object* o) {
    if (!o || !o->activeSelf()) return false;
    auto* a = o->GetComponent<eng::Animator>();
    return !a || !(a->IsInState("out") || a->IsInState("gone"));
}

}  // namespace game::widgets
