/*
 * Builds an insulator's picture with its animations, and the expression bubbles above it. The root
 * carries the animator and the shadow; body and face hang on a rig that the states move, so the
 * shadow stays put while the insulator hops or shakes. The states are functions of their own time
 * that write the rig's pose, the body's colour and the face sprites. A bubble is a separate child
 * with its own behaviour, which handles its pop and bobbing.
 */
#include "elements/InsulatorLook.h"

#include <algorithm>
#include <cmath>

#include "art/LetteredArt.h"
#include "board/Visuals.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "progress/GameProgress.h"

namespace game {

namespace {

constexpr float kTau = 6.28318530718f;

// Overshooting ease for the pop of the intro.
float EaseOutBack(float k) {
    // c1 sets the overshoot. The curve starts at 0 for k = 0, peaks at about 1.12 near k = 0.56
    // and ends at 1.
    const float c1 = 1.9f, c3 = c1 + 1.f;
    const float x = k - 1.f;
    return 1.f + c3 * x * x * x + c1 * x * x;
}

// Pops in, then bobs gently above the insulator's head.
class InsulatorExpressionFx : public eng::Behaviour {
public:
    // The centre of the bobbing, relative to the parent. It must be filled in right after the
    // component is added, because Update rebuilds the position from it.
    eng::Vec3 m_rest;
    float m_age = 0;
    void Update() override {
        m_age += eng::Time::deltaTime();
        const float k = std::min(m_age / 0.3f, 1.f);
        // The pop lasts 0.3 s; from then on the scale is exactly 1 while the bobbing and tilting
        // go on.
        const float s = k < 1.f ? std::max(0.f, EaseOutBack(k)) : 1.f;
        object()->transform.scale = {s, s, 1};
        object()->transform.position = m_rest + eng::Vec3{0, std::sin(m_age * 4.f) * 0.06f, 0};
        object()->transform.euler.z = std::sin(m_age * 2.5f) * 4.f;
    }
};

}  // namespace

eng::Object* BuildInsulatorPicture(bool moving) {
    auto& w = eng::World::Get();
    eng::Object* root = w.CreateObject(moving ? "insulator_two_point" : "insulator_static");
    AddSprite(root, "shadow", "Insulator/Shadow", "Elements", -1, {0, -0.72f, 0});
    eng::Object* rig = w.CreateObject("rig", root);
    eng::SpriteRenderer* body =
        AddSprite(rig, "body", moving ? "Insulator/Moving/Body" : "Insulator/Static/Body", "Elements", 0);
    eng::Object* face = w.CreateObject("face", rig);
    face->transform.position = moving ? eng::Vec3{0, 0.02f, 0} : eng::Vec3{0, 0.12f, 0};
    eng::SpriteRenderer* eyes = AddSprite(face, "eyes", "Insulator/Eyes/Idle", "Elements", 1, {0, 0.14f, 0});
    eng::SpriteRenderer* mouth = AddSprite(face, "mouth", "Insulator/Mouth/Idle", "Elements", 1, {0, -0.26f, 0});

    auto* anim = root->AddComponent<eng::Animator>();
    // Both helpers capture pointers by copy, and the states copy the helpers in turn. They run
    // long after this function has returned, so capturing by reference would leave them dangling.
    auto look = [=](const char* e, const char* m) {
        eyes->SetSprite(std::string("Insulator/Eyes/") + e);
        mouth->SetSprite(std::string("Insulator/Mouth/") + m);
    };
    // Sets position, scale and turn together, so that nothing of the previous state's pose
    // remains.
    auto pose = [=](eng::Vec3 at, float sx, float sy, float turn) {
        rig->transform.position = at;
        rig->transform.scale = {sx, sy, 1};
        rig->transform.euler = {0, 0, turn};
    };
    const eng::Color calm = eng::Color::White();
    const eng::Color flushed = eng::Color(1.f, 0.78f, 0.74f, 1.f);

    anim->AddState("idle", {4.f, true, [=](eng::Object&, float t) {
                                // One breath takes 2 s, so the 4 s loop holds two whole breaths
                                // and wraps without a jump.
                                const float s = std::sin(t / 2.f * kTau);
                                pose({0, s * 0.03f, 0}, 1.f + s * 0.02f, 1.f - s * 0.02f, 0);
                                // Clears the flush that "angry" leaves on the body.
                                body->color = calm;
                                // A blink, then a sideways glance of the second idle face.
                                if (t > 1.5f && t < 1.63f) look("Closed", "Idle");
                                else if (t > 2.5f && t < 3.5f) look("Idle_2", "Idle_2");
                                else look("Idle", "Idle");
                            }});
    anim->AddState("hidden", {1.f, true, [=](eng::Object&, float) { pose({}, 0, 0, 0); }});
    anim->AddState("intro", {0.55f, false, [=](eng::Object&, float t) {
                                 const float k = std::min(t / 0.55f, 1.f);
                                 const float s = std::max(0.f, EaseOutBack(k));
                                 // The insulator drops from 0.3 while it grows, and its width
                                 // wobbles by up to 8%. Halfway, at k = 0.5, the height is 0.15
                                 // and the scale about 1.02 by 1.11. At k = 1 the wobble is zero
                                 // again, which matches the start of "idle".
                                 pose({0, (1.f - k) * 0.3f, 0}, s * (1.f + 0.08f * std::sin(k * 3.f * kTau / 2)), s, 0);
                                 body->color = calm;
                                 look(k < 0.55f ? "Closed" : "Idle", "Idle");
                             }});
    anim->AddState("angry", {0.6f, true, [=](eng::Object&, float t) {
                                 // The absolute value doubles the rhythm: two swells in each 0.6 s
                                 // loop.
                                 const float pulse = std::fabs(std::sin(t / 0.6f * kTau));
                                 pose({std::sin(t * 57.f) * 0.035f, 0, 0}, 1.f + pulse * 0.05f, 1.f + pulse * 0.03f,
                                      std::sin(t * 31.f) * 3.5f);
                                 body->color = flushed;
                                 look("Angry", "Angry");
                             }});
    anim->AddState("happy", {0.42f, true, [=](eng::Object&, float t) {
                                 // One hop per loop, on the ground at both ends. There the body is
                                 // squashed to 1.07 by 0.93; at the top, 0.2 up, it has its normal
                                 // shape.
                                 const float hop = std::fabs(std::sin(t / 0.42f * kTau / 2));
                                 pose({0, hop * 0.2f, 0}, 1.f + (1.f - hop) * 0.07f, 1.f - (1.f - hop) * 0.07f,
                                      std::sin(t / 0.42f * kTau) * 5.f);
                                 body->color = calm;
                                 look("Happy", "Happy");
                             }});
    anim->SetDefault("idle");
    // Each trigger bears the name of its state, and InsulatorBase fires them by these names.
    for (const char* trigger : {"intro", "angry", "idle", "happy"}) anim->AddTransition("", trigger, trigger, 0.05f);
    // "intro" does not loop, so it needs this way on to "idle". "angry" and "happy" repeat until
    // another trigger comes.
    anim->SetExit("intro", "idle", 0.05f);
    return root;
}

// French borrows the English pictures, and the number is forced into 1 to 3: "French" with 5 gives
// "English/Game/InsulatorExpression03Fx".
std::string InsulatorExpressionPath(const std::string& languageFolder, int number) {
    const std::string folder = languageFolder == "French" ? "English" : languageFolder;
    return folder + "/Game/InsulatorExpression0" + std::to_string(std::clamp(number, 1, 3)) + "Fx";
}

eng::Object* SpawnInsulatorExpression(eng::Object* insulator, int number, float life) {
    // The stored language's folder of lettered pictures.
    const GameProgress* gp = GameProgress::Find();
    // Missing progress counts as language 0, and so does a stored value outside 0 to 6, which
    // keeps the table index in range.
    const int language = gp ? gp->GetLanguage() : 0;
    const std::string path =
        InsulatorExpressionPath(art::kLanguageFolders[language >= 0 && language <= 6 ? language : 0], number);
    auto* sr = AddSprite(insulator, "expression", path, "Effects", 4, {0.95f, 1.3f, 0}, 1.f);
    auto* fx = sr->object()->AddComponent<InsulatorExpressionFx>();
    fx->m_rest = sr->object()->transform.position;
    // Starts at zero size so that the full-sized bubble does not flash up before the first Update.
    sr->object()->transform.scale = {0, 0, 1};
    if (life > 0) eng::World::Get().Destroy(sr->object(), life);
    return sr->object();
}

}  // namespace game
