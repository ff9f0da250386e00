/*
 * Builds the scene objects that show a collectable, and the short reward effects played when one
 * is taken. BuildCollectablePicture chooses a branch by kind code and hangs sprites below a root;
 * for stars and photographs it also puts an animator on that root, whose clips write to a child
 * rig. The clips are lambdas that hold raw pointers to those children, so root, rig and renderers
 * have to live and die together. ShowMementoInFront and DisableMementoTap later work on a
 * photograph's root and look up the collider made here. Both spawn functions share
 * SpawnRisingPick, whose objects remove themselves.
 */
#include "elements/CollectableLook.h"

#include <algorithm>
#include <cmath>

#include "board/Visuals.h"
#include "engine/core/World.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "rules/CollectableRules.h"

namespace game {
namespace {

constexpr const char* LAYER = "Elements";
constexpr const char* LAYER_FRONT = "Effects";
constexpr float STAR_SCALE = 1.3f;
constexpr float TOKEN_SCALE = 1.2f;

// The photograph's picture on view: this much larger and higher than on its cell.
constexpr float MEMENTO_VIEW_SCALE = 1.9f;
// Used twice: as the height the rig rises to and as the offset of the tap shape. Both must read
// the same value, or taps would miss the picture on view.
constexpr float MEMENTO_VIEW_RISE = 0.9f;
// Size of the frame before the view scale. The tap shape multiplies it: 1.5 * 1.9 = 2.85 wide and
// 1.7 * 1.9 = 3.23 high.
constexpr float MEMENTO_FRAME_W = 1.5f, MEMENTO_FRAME_H = 1.7f;
// The window of the frame that shows the photograph, relative to the frame's centre.
constexpr float MEMENTO_WINDOW_W = 1.26f, MEMENTO_WINDOW_H = 1.1f, MEMENTO_WINDOW_Y = 0.18f;

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Eases in and out with zero slope at both ends; input outside 0..1 is clamped first. For example
// 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
// Overshoots past 1 and settles back, for pop-in motions.
float BackOut(float t) {
    // Shifts t to -1..0, so the cubic gives exactly 0 at the start and 1 at the end. Halfway, t is
    // -0.5 and the result is 0.25 * 0.45 + 1 = 1.11, already past the target.
    t = Clamp01(t) - 1.f;
    const float s = 1.9f;
    return t * t * ((s + 1) * t + s) + 1.f;
}

eng::Color StarTint(int code) {
    switch (code) {
        case rules::COLLECTABLE_RED_STAR: return eng::Color::Hex(0xff6a7a);
        case rules::COLLECTABLE_BLUE_STAR: return eng::Color::Hex(0x5ab8ff);
        // Any code but red and blue ends up gold, so test with rules::IsStar before asking for a
        // tint. StarSprite falls back the same way; keep the two switches in step.
        default: return eng::Color::Hex(0xffd84a);
    }
}

eng::Object* MakeRoot(const std::string& name, eng::Vec3 at) {
    auto* root = eng::World::Get().CreateObject(name);
    root->transform.position = at;
    return root;
}

eng::SpriteRenderer* AddGlow(eng::Object* parent, const eng::Color& tint, float scale, float alpha) {
    auto* glow = AddSprite(parent, "glow", "FX/Glow", LAYER, 3, {}, scale);
    glow->color = tint.WithAlpha(alpha);
    return glow;
}

// A burst of sparks and a widening ring, switched off until the star is taken.
eng::Object* MakeStarPickFx(eng::Object* parent, const eng::Color& tint) {
    auto& w = eng::World::Get();
    auto* fx = w.CreateObject("StarPickFx", parent);
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer(LAYER_FRONT);
    ps->SetSprite("FX/Spark");
    auto& s = ps->settings;
    s.burst = 16;
    s.speedMin = 1.5f;
    s.speedMax = 4.5f;
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.9f;
    s.startSizeMin = 0.25f;
    s.startSizeMax = 0.6f;
    s.endSizeFactor = 0.2f;
    s.gravity = 2.f;
    s.startColor = tint;
    s.startColor2 = eng::Color::Hex(0xfffbe0);
    auto* ring = AddSprite(fx, "ring", SPRITE_PICK_RING, LAYER_FRONT, 1);
    ring->color = tint;
    auto* anim = fx->AddComponent<eng::Animator>();
    eng::Object* ringObj = ring->object();
    anim->AddState("pick", {0.5f, false, [ringObj, ring, tint](eng::Object&, float t) {
                                const float k = Clamp01(t / 0.5f);
                                // The ring widens from 0.5 to 2.3 while its alpha falls in a
                                // straight line; at 0.25 s it stands at 1.4 and half faded.
                                const float sc = 0.5f + 1.8f * SmoothStep(k);
                                ringObj->transform.scale = {sc, sc, 1};
                                ring->color = tint.WithAlpha(1.f - k);
                            }});
    fx->SetActive(false);
    return fx;
}

void AddStarAnimator(CollectablePicture& p, eng::Object* rig, eng::SpriteRenderer* glow) {
    auto* anim = p.root->AddComponent<eng::Animator>();
    // Read once, so the glow must have its final alpha before this function runs. The idle clip
    // multiplies this stored value, because scaling the live alpha frame after frame would drift.
    const float glowAlpha = glow->color.a;
    // Clears whatever pose the previous clip left on the rig. The one-shot clips call it first
    // because each writes only some of position, angles and scale, and a leftover tilt or lift
    // would otherwise show through.
    auto rest = [rig] {
        rig->transform.position = {};
        rig->transform.euler = {};
        rig->transform.scale = {1, 1, 1};
    };
    anim->AddState("star_idle", {2.4f, true, [rig, glow, glowAlpha](eng::Object&, float t) {
                                     // One full sine per 2.4 s loop, so the end meets the start
                                     // without a jump. At 0.6 s the star is at its highest and
                                     // largest with the glow at full; at 1.8 s the glow is down to
                                     // 0.6 of its alpha.
                                     const float s = std::sin(t / 2.4f * 2 * eng::kPi);
                                     rig->transform.position = {0, 0.06f * s, 0};
                                     rig->transform.euler = {};
                                     rig->transform.scale = {1.f + 0.03f * s, 1.f + 0.03f * s, 1};
                                     glow->color.a = glowAlpha * (0.8f + 0.2f * s);
                                 }});
    anim->AddState("star_intro", {0.7f, false, [rig, rest](eng::Object&, float t) {
                                      rest();
                                      const float k = t / 0.7f;
                                      // Grows from nothing, overshoots and settles at 1 while the
                                      // half turn unwinds to 0, so the clip ends upright at full
                                      // size, the pose in which star_idle begins.
                                      const float sc = BackOut(k);
                                      rig->transform.scale = {sc, sc, 1};
                                      rig->transform.euler.z = (1.f - SmoothStep(k)) * -180.f;
                                  }});
    anim->AddState("star_idle_2", {0.8f, false,
                                   [rig, rest](eng::Object&, float t) {
                                       rest();
                                       // A whole turn ends where it began, so the cut back to
                                       // star_idle does not show.
                                       rig->transform.euler.y = SmoothStep(t / 0.8f) * 360.f;
                                   },
                                   true});
    anim->AddState("star_idle_3", {0.9f, false,
                                   [rig, rest](eng::Object&, float t) {
                                       rest();
                                       const float k = t / 0.9f;
                                       // Two full swings, damped by 1 - k so that the star ends
                                       // upright. The first peak, at k = 0.125, is 16 * 0.875 = 14
                                       // degrees.
                                       rig->transform.euler.z = std::sin(k * 4 * eng::kPi) * 16.f * (1.f - k);
                                   },
                                   true});
    anim->AddState("star_idle_4", {0.6f, false,
                                   [rig, rest](eng::Object&, float t) {
                                       rest();
                                       const float k = t / 0.6f;
                                       const float hop = std::sin(k * eng::kPi);
                                       // Non-zero only in the first and last 15 percent of the
                                       // hop, near the ground. At k = 0.075 it is 0.5, which makes
                                       // the star 1.06 wide and 0.94 high; in between the star
                                       // keeps its shape.
                                       const float squash = k < 0.15f ? k / 0.15f : k > 0.85f ? (1.f - k) / 0.15f : 0.f;
                                       rig->transform.position = {0, 0.35f * hop, 0};
                                       rig->transform.scale = {1.f + 0.12f * squash, 1.f - 0.12f * squash, 1};
                                   },
                                   true});
    anim->SetDefault("star_idle");
    // Pairs of trigger and state. Each listed state also gets an exit to star_idle, so a new
    // one-shot clip needs both an AddState above and a row here.
    const char* triggers[][2] = {
        {"intro", "star_intro"}, {"idle_2", "star_idle_2"}, {"idle_3", "star_idle_3"}, {"idle_4", "star_idle_4"}};
    for (auto& tr : triggers) {
        anim->AddTransition("", tr[0], tr[1], 0.f);
        anim->SetExit(tr[1], "star_idle", 0.f);
    }
    p.anim = anim;
}

void AddMementoAnimator(CollectablePicture& p, eng::Object* rig, eng::SpriteRenderer* frame,
                        eng::SpriteRenderer* photo) {
    auto* anim = p.root->AddComponent<eng::Animator>();
    // Growth and rise are separate arguments because the popup drives them with different curves.
    // A grow of 0 gives scale 1 and a grow of 1 gives the full 1.9.
    auto view = [rig](float grow, float rise) {
        const float sc = 1.f + (MEMENTO_VIEW_SCALE - 1.f) * grow;
        rig->transform.scale = {sc, sc, 1};
        rig->transform.position = {0, MEMENTO_VIEW_RISE * rise, 0};
    };
    anim->AddState("photo_idle", {3.f, true, [rig](eng::Object&, float t) {
                                      rig->transform.euler.z = std::sin(t / 3.f * 2 * eng::kPi) * 4.f;
                                  }});
    anim->AddState("photo_popup", {0.5f, false, [rig, view](eng::Object&, float t) {
                                       const float k = t / 0.5f;
                                       // The size overshoots but the height does not: halfway
                                       // through, grow is 1.11, so the scale is already about 2.0,
                                       // while the rise is at half its height.
                                       view(BackOut(k), SmoothStep(k));
                                       rig->transform.euler.z = (1.f - SmoothStep(k)) * 12.f;
                                   }});
    anim->AddState("photo_shown", {2.f, true, [rig, view](eng::Object&, float t) {
                                       // Sets the height afresh on every call; without it the +=
                                       // below would add up from frame to frame and the photograph
                                       // would drift away.
                                       view(1.f, 1.f);
                                       rig->transform.position.y += std::sin(t / 2.f * 2 * eng::kPi) * 0.05f;
                                       rig->transform.euler.z = 0;
                                   }});
    anim->AddState("photo_hide", {0.4f, false, [rig, frame, photo](eng::Object&, float t) {
                                      // Starts from the full view scale, so it suits a photograph
                                      // already on view. The position is not written, and the
                                      // picture shrinks at the height where it was. No exit is set
                                      // for this state, so nothing here sends it back to
                                      // photo_idle.
                                      const float k = SmoothStep(t / 0.4f);
                                      const float sc = MEMENTO_VIEW_SCALE * (1.f - k);
                                      rig->transform.scale = {sc, sc, 1};
                                      rig->transform.euler.z = -30.f * k;
                                      frame->color.a = 1.f - k;
                                      photo->color.a = 1.f - k;
                                  }});
    anim->SetDefault("photo_idle");
    anim->AddTransition("", "popup", "photo_popup", 0.f);
    anim->SetExit("photo_popup", "photo_shown", 0.f);
    anim->AddTransition("", "hide", "photo_hide", 0.f);
    p.anim = anim;
}

// A picture that rises from `at` and fades over its life, with a few sparks.
eng::Object* SpawnRisingPick(const char* name, const char* sprite, eng::Vec3 at, float life, const eng::Color& sparks,
                             bool turn) {
    // `life` is both the length of the clip and the delay of the removal. It has to be above zero,
    // since the clip divides by it.
    auto& w = eng::World::Get();
    auto* fx = w.CreateObject(name);
    fx->transform.position = at;
    auto* pic = AddSprite(fx, "pic", sprite, LAYER_FRONT, 2);
    eng::Object* picObj = pic->object();
    auto* anim = fx->AddComponent<eng::Animator>();
    anim->AddState("rise", {life, false, [picObj, pic, life, turn](eng::Object&, float t) {
                                const float k = Clamp01(t / life);
                                // The pop-in takes 0.3 s whatever the life, going from scale 0.1
                                // to 1 with an overshoot: at 0.15 s it is 1.11 * 0.9 + 0.1 = 1.10.
                                const float sc = BackOut(Clamp01(t / 0.3f)) * 0.9f + 0.1f;
                                picObj->transform.scale = {sc, sc, 1};
                                picObj->transform.position = {0, 0.9f * SmoothStep(k), 0};
                                // Uses seconds, not the share of life, so the spin keeps the same
                                // speed for any life: 220 degrees each second.
                                if (turn) picObj->transform.euler.z = -220.f * t;
                                // Opaque for the first 60 percent of the life, then a straight
                                // fade to 0; at k = 0.8 the alpha is 0.5.
                                pic->color.a = k < 0.6f ? 1.f : 1.f - (k - 0.6f) / 0.4f;
                            }});
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer(LAYER_FRONT);
    ps->SetSprite("FX/Spark");
    auto& s = ps->settings;
    s.burst = 12;
    s.speedMin = 1.f;
    s.speedMax = 3.f;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 1.f;
    s.startSizeMin = 0.2f;
    s.startSizeMax = 0.45f;
    s.endSizeFactor = 0.2f;
    s.startColor = sparks;
    s.startColor2 = eng::Color::Hex(0xffffff);
    // Schedules the removal for the moment the fade reaches 0. The returned pointer must not be
    // used after that.
    w.Destroy(fx, life);
    return fx;
}

}  // namespace

std::string StarSprite(int code) {
    switch (code) {
        case rules::COLLECTABLE_RED_STAR: return "Collectable/StarRed";
        case rules::COLLECTABLE_BLUE_STAR: return "Collectable/StarBlue";
        default: return "Collectable/StarGold";
    }
}

std::string MementoSprite(int number) { return "Memento/M" + std::to_string(number); }

CollectablePicture BuildCollectablePicture(int code, int id, eng::Vec3 at) {
    // Each branch sets the root, but the animator stays null for spin tokens, volts and unknown
    // kinds, and starPickFx is set for stars alone; check them before use.
    CollectablePicture p;
    const std::string num = std::to_string(id);
    if (rules::IsStar(code)) {
        p.root = MakeRoot("star_" + num, at);
        auto* glow = AddGlow(p.root, StarTint(code), 1.3f, 0.45f);
        // The star hangs on the rig while the glow hangs on the root, so hops and turns move the
        // star and leave the glow in place.
        auto* rig = eng::World::Get().CreateObject("rig", p.root);
        AddSprite(rig, "star", StarSprite(code), LAYER, 5, {}, STAR_SCALE);
        AddStarAnimator(p, rig, glow);
        p.starPickFx = MakeStarPickFx(p.root, StarTint(code));
    } else if (code == rules::COLLECTABLE_SPIN_TOKEN) {
        // Hidden: a faint shimmer that gives itself away to a watchful eye.
        p.root = MakeRoot("coin_invisible_" + num, at);
        auto* coin = AddSprite(p.root, "coin", SPRITE_SPIN_TOKEN, LAYER, 5, {}, TOKEN_SCALE);
        coin->color.a = 0.4f;
        auto* ps = p.root->AddComponent<eng::ParticleSystem>();
        ps->SetSortingLayer(LAYER);
        ps->SetSprite("FX/Spark");
        auto& s = ps->settings;
        s.looping = true;
        // No burst: the sparks come from the looping rate alone, a few at a time, so the token
        // stays hard to notice.
        s.burst = 0;
        s.rate = 1.2f;
        s.speedMin = 0.1f;
        s.speedMax = 0.4f;
        s.lifetimeMin = 0.6f;
        s.lifetimeMax = 1.1f;
        s.startSizeMin = 0.15f;
        s.startSizeMax = 0.3f;
        s.startColor = eng::Color::Hex(0xfff2b0, 0.7f);
        s.startColor2 = eng::Color::Hex(0xffffff, 0.6f);
    } else if (code == rules::COLLECTABLE_VOLTS) {
        p.root = MakeRoot("collectable_volts_" + num, at);
        AddGlow(p.root, eng::Color::Hex(0xfff06a), 1.1f, 0.4f);
        AddSprite(p.root, "volts", SPRITE_VOLTS, LAYER, 5);
    } else if (rules::IsPhotograph(code)) {
        const int number = rules::PhotographNumber(code);
        // Named after the photograph's number, not `id`. Collectables::OnTap recognises a tapped
        // photograph by "memento" in this name, so the prefix must stay.
        p.root = MakeRoot("memento_" + std::to_string(number), at);
        auto* rig = eng::World::Get().CreateObject("rig", p.root);
        auto* frame = AddSprite(rig, "frame", SPRITE_PHOTO_FRAME, LAYER, 5);
        auto* photo = AddSprite(rig, "photo", MementoSprite(number), LAYER, 6, {0, MEMENTO_WINDOW_Y, 0});
        // Fits the photograph to the frame's window whatever size its sprite has. It draws at
        // order 6, above the frame at 5.
        photo->size = {MEMENTO_WINDOW_W, MEMENTO_WINDOW_H};
        // Sits on the root, where ShowMementoInFront and DisableMementoTap look for it. The root
        // is not scaled by the clips, so size and offset are given as they will be on view.
        auto* tap = p.root->AddComponent<eng::BoxCollider2D>(
            eng::Vec2{MEMENTO_FRAME_W * MEMENTO_VIEW_SCALE, MEMENTO_FRAME_H * MEMENTO_VIEW_SCALE});
        tap->offset = {0, MEMENTO_VIEW_RISE};
        // Off at first, so the small photograph on its cell does not take taps.
        tap->SetEnabled(false);
        AddMementoAnimator(p, rig, frame, photo);
    } else {
        // An unknown kind still gets a root, only without any sprite, so the caller never receives
        // a null one.
        p.root = MakeRoot("collectable_" + num, at);
    }
    return p;
}

void ShowMementoInFront(eng::Object* root) {
    if (!root) return;
    std::vector<eng::SpriteRenderer*> renderers;
    root->GetComponentsInChildren(renderers);
    // Changes the layer but not the order within it, so the photograph stays above its frame.
    for (eng::SpriteRenderer* r : renderers) r->SetSortingLayer(LAYER_FRONT);
    if (auto* tap = root->GetComponent<eng::Collider2D>()) tap->SetEnabled(true);
}

// Turns the shape off without removing it and leaves the sprites on the front layer. A null root,
// or one without a collider, is ignored.
void DisableMementoTap(eng::Object* root) {
    if (!root) return;
    if (auto* tap = root->GetComponent<eng::Collider2D>()) tap->SetEnabled(false);
}

eng::Object* SpawnSpinPickFx(eng::Vec3 at, float life) {
    return SpawnRisingPick("spin_pick_fx", SPRITE_SPIN_PICK, at, life, eng::Color::Hex(0xffd84a), true);
}

eng::Object* SpawnVoltsPickFx(eng::Vec3 at, float life) {
    return SpawnRisingPick("volts_pick_fx", SPRITE_VOLTS_PICK, at, life, eng::Color::Hex(0xfff06a), false);
}

}  // namespace game
