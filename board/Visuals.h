#pragma once
// Small helpers for building the board's pictures and short-lived effects.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"

namespace game {

// Scales its object's sprite so it covers the whole view of the main camera (backdrops).
class CoverCamera : public eng::Behaviour {
public:
    void LateUpdate() override;
};

eng::SpriteRenderer* AddSprite(eng::Object* parent, const std::string& name, const std::string& path,
                               const std::string& layer, int order = 0, eng::Vec3 local = {}, float scale = 1.f);
eng::LineRenderer* AddLine(eng::Object* parent, const std::string& name, const std::string& texture,
                           const std::string& layer, int order, float width);
// A burst effect at a world point (or following a parent), removed after `life` seconds.
enum class FxKind { ReleaseSpark, Explosion, Discharge, Appear, Confetti, LineBreak, Tick };
eng::Object* SpawnFx(FxKind kind, eng::Vec3 at, float life, eng::Object* parent = nullptr);

}  // namespace game
