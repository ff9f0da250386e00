/*
 * Builds the sprite objects for semiconductors and for the bodies under them. A semiconductor gets
 * a root with a piece sprite, a core sprite and an animator whose states are closures that write
 * scale, position and alpha straight into the two sprites. The states share one record of where
 * the core was, which lets a new state carry on from the place where the last one left it. Bodies
 * have no animator, only a component that holds their type.
 */
#include "elements/SemiconductorPicture.h"

#include <cmath>
#include <memory>
#include <string>

#include "board/Visuals.h"
#include "elements/SemiconductorBody.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace game {

namespace {

constexpr const char* kLayer = "Board";
constexpr int kBodyOrder = 1;  // semiconductor bodies lie under the pieces
constexpr int kPieceOrder = 3;
constexpr int kCoreOrder = 4;
constexpr float kPi = 3.14159265f;
constexpr float kSlide = 0.2f;  // seconds for the core to reach a new part: a half step's time

float Clamp01(float t) { return t < 0.f ? 0.f : (t > 1.f ? 1.f : t); }

// Where the core slides from: caught on the first frame of every state (a clip's time runs back).
struct CoreSlide {
    eng::Vec3 from;
    float fromAlpha = 0.f;
    // Larger than a clip's time, so the very first Catch records a start point.
    float lastT = 1e9f;
    // A time below the previous one means that a clip began again, through a new state or a loop.
    // States call this before they move the core, otherwise the start point would be one already
    // shifted. On a loop the core is already at its goal, so the new slide covers no distance.
    void Catch(float t, const eng::Object* core, const eng::SpriteRenderer* glow) {
        if (t < lastT) {
            from = core->transform.position;
            fromAlpha = glow->color.a;
        }
        lastT = t;
    }
};

eng::Object* BuildPicture(const char* name, const char* sprite) {
    eng::Object* root = eng::World::Get().CreateObject(name);
    eng::SpriteRenderer* piece = AddSprite(root, "piece", sprite, kLayer, kPieceOrder);
    eng::SpriteRenderer* core = AddSprite(root, "core", kSemiconductorCoreSprite, kLayer, kCoreOrder);
    // The core stays invisible until a state lights it.
    core->color.a = 0.f;
    eng::Object* pieceObj = piece->object();
    eng::Object* coreObj = core->object();
    // The closures copy the pointer, not the record, so they all see the same slide and it lives
    // as long as one of them does.
    auto slide = std::make_shared<CoreSlide>();

    auto* anim = root->AddComponent<eng::Animator>();
    // `dx`, `dy`: where the core goes; `alpha`: how bright it glows there; `squash`: the jelly gives
    // along x (>0) or y (<0) as the charge sinks in.
    auto part = [=](float dx, float dy, float alpha, float squash) {
        return eng::AnimClip{1.2f, true, [=](eng::Object&, float t) {
                                 slide->Catch(t, coreObj, core);
                                 const float k = Clamp01(t / kSlide);
                                 // Smoothstep, with a gentle start and stop: at t = 0.05, k is
                                 // 0.25 and e is 0.0625 * 2.5 = 0.156.
                                 const float e = k * k * (3.f - 2.f * k);
                                 const eng::Vec3 to{dx, dy, 0};
                                 coreObj->transform.position = slide->from + (to - slide->from) * e;
                                 // One full sine over the clip's 1.2 seconds, so the glow has no
                                 // jump where the clip loops. It stays between 0.8 and 1 times
                                 // alpha.
                                 const float pulse = 0.5f + 0.5f * std::sin(t / 1.2f * 2.f * kPi);
                                 core->color.a = alpha * (0.8f + 0.2f * pulse);
                                 // A wobble that dies out over the first half second of the state.
                                 const float w = std::sin(t * 18.f) * std::exp(-t * 7.f) * 0.07f;
                                 // Only the sign of squash matters: above zero x takes the full
                                 // wobble and y the opposite at 0.6 of it, otherwise the axes swap
                                 // roles.
                                 const float sx = 1.f + (squash > 0 ? w : -w * 0.6f);
                                 const float sy = 1.f + (squash > 0 ? -w * 0.6f : w);
                                 pieceObj->transform.scale = {sx, sy, 1};
                             }};
    };
    const float o = kSemiconductorPartOffset;
    anim->AddState("semi_idle", {2.4f, true, [=](eng::Object&, float t) {
                                     slide->Catch(t, coreObj, core);
                                     core->color.a =
                                         slide->fromAlpha * (1.f - Clamp01(t / kSlide));  // fades where it was
                                     const float s = std::sin(t / 2.4f * 2.f * kPi) * 0.015f;
                                     pieceObj->transform.scale = {1.f + s, 1.f - s, 1};
                                 }});
    anim->AddState("semi_intro", {0.7f, false, [=](eng::Object&, float t) {
                                      const float k = Clamp01(t / 0.7f);
                                      // One and a half swings that shrink to nothing, so the scale
                                      // ends at 1. At k = 1/6 the sine is 1 and w is 0.15, giving
                                      // a scale of (0.85, 1.15).
                                      const float w = std::sin(k * 3.f * kPi) * (1.f - k) * 0.18f;
                                      pieceObj->transform.scale = {1.f - w, 1.f + w, 1};
                                      coreObj->transform.position = {};
                                      core->color.a = 0.7f * std::sin(k * kPi);
                                  }});
    anim->AddState("semi_left", part(-o, 0, 0.85f, 1));
    anim->AddState("semi_right", part(o, 0, 0.85f, 1));
    anim->AddState("semi_top", part(0, o, 0.85f, -1));
    anim->AddState("semi_bottom", part(0, -o, 0.85f, -1));
    anim->AddState("semi_center", part(0, 0, 1.f, 1));
    anim->AddState("semi_no_dir", part(0, 0, 0.35f, -1));
    anim->SetDefault("semi_idle");
    // Each trigger is a state's name without the "semi_" prefix, so renaming a state means
    // changing this list as well.
    for (const char* trigger : {"idle", "intro", "left", "right", "top", "bottom", "center", "no_dir"})
        anim->AddTransition("", trigger, std::string("semi_") + trigger, 0.f);
    anim->SetExit("semi_intro", "semi_idle", 0.f);
    return root;
}

}  // namespace

eng::Object* CreateSemiconductorPicture(rules::SemiconductorType type) {
    switch (type) {
        case rules::SemiconductorType::SINGLE: return BuildPicture("semi_single", kSemiconductorSingleSprite);
        case rules::SemiconductorType::TRANSLATOR: return BuildPicture("semi_translator", kSemiconductorSharedSprite);
        case rules::SemiconductorType::BLOCKER: break;
    }
    // The blocker ends up here, as does a value outside the enum, so every type gets a picture.
    return BuildPicture("semi_filler", kSemiconductorSharedSprite);
}

eng::Object* CreateSemiconductorBodyPicture(int type) {
    const bool known = type >= 0 && type <= 2;
    // A type out of range still gets its object and component, with the number kept in m_type;
    // only the sprite path is left out.
    eng::SpriteRenderer* sr = AddSprite(
        nullptr, "semi_body", known ? kSemiconductorBodySprite + std::to_string(type) : "", kLayer, kBodyOrder);
    auto* body = sr->object()->AddComponent<SemiconductorBody>();
    body->m_type = type;
    return sr->object();
}

}  // namespace game
