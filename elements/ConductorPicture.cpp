/*
 * Builds the layered sprites of a conductor and the animator that ConductorBase drives with
 * "intro" and "pass". All kinds share BuildPicture and differ only in name and body sprite, so a
 * change to a clip reaches every conductor. The clips hold raw pointers to the child sprites,
 * which must live as long as the animator. The face is a lone sprite without an animator.
 */
#include "elements/ConductorPicture.h"

#include <cmath>
#include <string>

#include "board/Visuals.h"
#include "elements/ConductorFace.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace game {

namespace {

constexpr const char* kLayer = "Board";
constexpr int kGlowOrder = 3;
constexpr int kBodyOrder = 4;
constexpr int kShineOrder = 5;
constexpr int kFaceOrder = 6;
constexpr float kIdleShine = 0.3f;

float Clamp01(float t) { return t < 0.f ? 0.f : (t > 1.f ? 1.f : t); }

// Root (placed and turned by the conductor) -> glow (behind), body -> shine (the energy running in
// the metal: the body sprite's path + "/Shine").
// The clips move only the children, so the conductor's own position and angle stay its own.
eng::Object* BuildPicture(const char* name, const char* bodySprite) {
    eng::Object* root = eng::World::Get().CreateObject(name);
    eng::SpriteRenderer* glow = AddSprite(root, "glow", kConductorGlowSprite, kLayer, kGlowOrder);
    eng::SpriteRenderer* body = AddSprite(root, "body", bodySprite, kLayer, kBodyOrder);
    eng::Object* bodyObj = body->object();
    // A child of the body, so it takes part in the body's bounce; the glow hangs on the root and
    // keeps its size.
    eng::SpriteRenderer* shine = AddSprite(bodyObj, "shine", std::string(bodySprite) + "/Shine", kLayer, kShineOrder);
    glow->color.a = 0.f;
    shine->color.a = kIdleShine;

    auto* anim = root->AddComponent<eng::Animator>();
    // A slow shimmer of the energy inside.
    anim->AddState("conductor_idle", {2.4f, true, [=](eng::Object&, float t) {
                                          // Resets scale and glow as well as the shine, because
                                          // intro and pass change all three.
                                          bodyObj->transform.scale = {1, 1, 1};
                                          glow->color.a = 0.f;
                                          // Swings the shine between 0.18 and 0.42 around its idle
                                          // value.
                                          shine->color.a = kIdleShine + 0.12f * std::sin(t / 2.4f * 2.f * 3.14159265f);
                                      }});
    // Powering up: a bounce and a flash of light.
    anim->AddState("conductor_intro", {0.6f, false, [=](eng::Object&, float t) {
                                           const float k = Clamp01(t / 0.6f);
                                           // The falling factor makes the bounce lean towards its
                                           // start. Halfway it is 0.75, so the body is at 1.12; at
                                           // the end it is 0 and the scale is back to 1.
                                           const float bounce = std::sin(k * 3.14159265f) * (1.f - k * 0.5f);
                                           const float s = 1.f + 0.16f * bounce;
                                           bodyObj->transform.scale = {s, s, 1};
                                           glow->color.a = 0.9f * std::sin(k * 3.14159265f);
                                           shine->color.a = kIdleShine + (1.f - kIdleShine) * std::sin(k * 3.14159265f);
                                       }});
    // A charge rushing through: a flash that fades and a small kick.
    anim->AddState("conductor_pass", {0.5f, false, [=](eng::Object&, float t) {
                                          const float k = Clamp01(t / 0.5f);
                                          const float s = 1.f + 0.08f * (1.f - k);
                                          bodyObj->transform.scale = {s, s, 1};
                                          // Squared, so the glow dies faster than the shine:
                                          // halfway the glow is at 0.24 while the shine is still
                                          // at 0.65.
                                          glow->color.a = 0.95f * (1.f - k) * (1.f - k);
                                          shine->color.a = kIdleShine + (1.f - kIdleShine) * (1.f - k);
                                      }});
    anim->SetDefault("conductor_idle");
    anim->AddTransition("", "intro", "conductor_intro", 0.f);
    anim->AddTransition("", "pass", "conductor_pass", 0.f);
    // Both clips end at scale 1, no glow and the idle shine, which is how conductor_idle starts,
    // so the switch needs no blending.
    anim->SetExit("conductor_intro", "conductor_idle", 0.f);
    anim->SetExit("conductor_pass", "conductor_idle", 0.f);
    return root;
}

}  // namespace

eng::Object* CreateConductorPicture(rules::ConductorType type) {
    switch (type) {
        case rules::ConductorType::SINGLE: return BuildPicture("conductor_single", kConductorSingleSprite);
        case rules::ConductorType::TRANSLATOR: return BuildPicture("conductor_translator", kConductorTranslatorSprite);
        case rules::ConductorType::BENDER: return BuildPicture("conductor_bender", kConductorBenderSprite);
        case rules::ConductorType::BLOCKER: break;
    }
    // Reached for a blocker, whose filler type is not known here; it gets the angle piece.
    // ConductorBlocker asks for its filler directly instead.
    return CreateConductorFillerPicture(0);
}

eng::Object* CreateConductorFillerPicture(int fillerType) {
    // Only type 1 gives the straight piece; every other number, 0 included, gives the angle piece.
    return BuildPicture("conductor_filler", fillerType == 1 ? kConductorFillerLineSprite : kConductorFillerAngleSprite);
}

eng::Object* CreateConductorFacePicture() {
    // Made without a parent and left for the caller to place. Its order of 6 puts it above the
    // conductors' sprites on the same layer.
    eng::SpriteRenderer* face = AddSprite(nullptr, "conductor_face", kConductorFaceSprite, kLayer, kFaceOrder);
    face->object()->AddComponent<ConductorFace>();
    return face->object();
}

}  // namespace game
