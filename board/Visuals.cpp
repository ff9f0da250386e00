/*
 * Creates sprites, lines and timed effects as world objects, so callers need only pass a parent, a
 * texture and a sorting layer. The add helpers return the renderer, through which the caller
 * reaches the new object. SpawnFx returns the object itself, already scheduled for removal, so its
 * pointer must not be used beyond that life. CoverCamera is separate and refits its sprite on each
 * LateUpdate.
 */
#include "board/Visuals.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

void CoverCamera::LateUpdate() {
    auto* sr = object()->GetComponent<eng::SpriteRenderer>();
    eng::Camera* cam = eng::Camera::main();
    if (!sr || !sr->sprite || !cam) return;
    float h = cam->orthographicSize * 2.f, w = h * eng::Screen::width() / static_cast<float>(eng::Screen::height());
    // The larger ratio wins, so the sprite overflows one side rather than leaving a gap. A view 20
    // wide and 10 high with a 10 by 10 sprite gives max(2, 1) * 1.02 = 2.04; the extra 2 percent
    // hides the edges.
    float s = std::max(w / sr->sprite->def.width, h / sr->sprite->def.height) * 1.02f;
    object()->transform.scale = {s, s, 1};
    object()->transform.position = cam->object() ? cam->object()->position() : eng::Vec3{};
}

eng::SpriteRenderer* AddSprite(eng::Object* parent, const std::string& name, const std::string& path,
                               const std::string& layer, int order, eng::Vec3 local, float scale) {
    auto* o = eng::World::Get().CreateObject(name, parent);
    o->transform.position = local;
    o->transform.scale = {scale, scale, 1};
    auto* sr = o->AddComponent<eng::SpriteRenderer>(path);
    sr->SetSortingLayer(layer);
    sr->sortingOrder = order;
    return sr;
}

eng::LineRenderer* AddLine(eng::Object* parent, const std::string& name, const std::string& texture,
                           const std::string& layer, int order, float width) {
    auto* o = eng::World::Get().CreateObject(name, parent);
    auto* lr = o->AddComponent<eng::LineRenderer>();
    // An empty texture name leaves the renderer's own default in place.
    if (!texture.empty()) lr->SetTexture(texture);
    lr->SetSortingLayer(layer);
    lr->sortingOrder = order;
    lr->width = width;
    lr->textureTileLength = 1.f;
    // Both points coincide, so the line has no length until something such as PlaceSegment sets
    // its ends.
    lr->points = {{0, 0, 0}, {0, 0, 0}};
    return lr;
}

eng::Object* SpawnFx(FxKind kind, eng::Vec3 at, float life, eng::Object* parent) {
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("fx", parent);
    // With a parent the effect sits at the parent's origin and the at argument is ignored.
    if (parent) o->transform.position = {};
    else o->transform.position = at;
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->SetSortingLayer("Effects");
    auto& s = ps->settings;
    // Each case sets only what differs for its kind; fields it leaves out keep the particle
    // system's defaults.
    switch (kind) {
        case FxKind::ReleaseSpark:
            ps->SetSprite("FX/Spark");
            s.burst = 14;
            s.speedMin = 1.5f;
            s.speedMax = 4.f;
            s.lifetimeMin = 0.3f;
            s.lifetimeMax = 0.7f;
            s.startSizeMin = 0.3f;
            s.startSizeMax = 0.7f;
            // Particles shrink to a fifth of their starting size, so one of 0.7 ends at 0.14.
            s.endSizeFactor = 0.2f;
            s.startColor = eng::Color::Hex(0xfff3a0);
            s.startColor2 = eng::Color::Hex(0x9be8ff);
            break;
        case FxKind::Explosion:
            ps->SetSprite("FX/Explosion");
            s.burst = 18;
            s.speedMin = 2.f;
            s.speedMax = 6.f;
            s.lifetimeMin = 0.4f;
            s.lifetimeMax = 1.f;
            s.startSizeMin = 0.6f;
            s.startSizeMax = 1.4f;
            s.endSizeFactor = 0.3f;
            s.gravity = 3.f;
            s.startColor = eng::Color::Hex(0xffb040);
            s.startColor2 = eng::Color::Hex(0xff5a3a);
            break;
        case FxKind::Discharge:
            ps->SetSprite("FX/Spark");
            s.burst = 10;
            s.speedMin = 0.5f;
            s.speedMax = 2.f;
            s.lifetimeMin = 0.5f;
            s.lifetimeMax = 1.2f;
            s.startColor = eng::Color::Grey(0.7f);
            s.startColor2 = eng::Color::Grey(0.45f);
            // The sign is opposite to that of Explosion and Confetti, so these particles drift the
            // other way.
            s.gravity = -1.f;
            break;
        case FxKind::Appear:
            ps->SetSprite("FX/Glow");
            s.burst = 8;
            s.speedMin = 0.3f;
            s.speedMax = 1.2f;
            s.lifetimeMin = 0.4f;
            s.lifetimeMax = 0.9f;
            s.startSizeMin = 0.4f;
            s.startSizeMax = 0.9f;
            // A factor above 1 makes the glow grow as it ages: 0.9 becomes 1.44.
            s.endSizeFactor = 1.6f;
            break;
        case FxKind::Confetti:
            ps->SetSprite("FX/Confetti");
            s.burst = 40;
            s.speedMin = 4.f;
            s.speedMax = 9.f;
            s.spreadDegrees = 80;
            s.gravity = 6.f;
            s.lifetimeMin = 1.2f;
            s.lifetimeMax = 2.2f;
            s.spinMin = -360;
            s.spinMax = 360;
            s.startColor = eng::Color::Hex(0xffd84a);
            s.startColor2 = eng::Color::Hex(0x5ad1ff);
            break;
        case FxKind::LineBreak:
            ps->SetSprite("FX/Spark");
            // Unlike the one-shot bursts, this keeps emitting at its rate after the first 4
            // particles, which suits an effect that is moved along a line. It stops only when the
            // object is destroyed.
            s.looping = true;
            s.rate = 40;
            s.burst = 4;
            s.speedMin = 0.5f;
            s.speedMax = 2.5f;
            s.lifetimeMin = 0.2f;
            s.lifetimeMax = 0.5f;
            s.startSizeMin = 0.2f;
            s.startSizeMax = 0.5f;
            s.startColor = eng::Color::Hex(0xfff0a0);
            s.startColor2 = eng::Color::Hex(0xff8040);
            break;
        case FxKind::Tick: {
            // Tick is a still picture, so the particle system added above is switched off and a
            // sprite takes its place. The braces give the local sr its own scope inside the
            // switch.
            ps->SetEnabled(false);
            auto* sr = o->AddComponent<eng::SpriteRenderer>("Node/Tick");
            sr->SetSortingLayer("Effects");
            break;
        }
    }
    // Removal is scheduled for every kind, including the looping one, so a caller may ignore the
    // returned object.
    w.Destroy(o, life);
    return o;
}

}  // namespace game
