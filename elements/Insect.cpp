/*
 * Assembles each insect from sprites and keeps it going with two cooperating parts. The FlightLoop
 * coroutine moves the body and sets m_phase, while Update reads that phase to beat the wings and
 * place the shadow. Per-kind numbers come from LookOf, both when the sprites are built and on
 * every wing beat. Start fixes the settling height before it launches the loop, because the first
 * trip already needs it.
 */
#include "elements/Insect.h"

#include <cmath>
#include <string>

#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

namespace {

struct InsectLook {
    const char* name;
    float scale;
    float wingX, wingY;    // the left wing's root on the body (the right wing mirrors it)
    int wingOrder;         // against the body's order 10
    float flapsPerSecond;  // in flight
    float restFlaps;       // while it sits (0: wings folded)
    float foldedWing;      // wing stretch when folded
};

// The looks are static, so the returned reference stays valid. Any kind without its own case gets
// the butterfly's look.
const InsectLook& LookOf(Insect::Kind kind) {
    static const InsectLook bee{"Bee", 1.35f, 0.14f, 0.06f, 11, 16.f, 0.f, 0.55f};
    static const InsectLook ladybird{"Ladybird", 1.3f, 0.08f, 0.04f, 9, 13.f, 0.f, 0.f};
    static const InsectLook butterfly{"Butterfly", 1.5f, 0.06f, 0.02f, 9, 3.2f, 0.4f, 0.25f};
    switch (kind) {
        case Insect::Kind::Bee: return bee;
        case Insect::Kind::Ladybird: return ladybird;
        default: return butterfly;
    }
}

constexpr eng::Vec3 kShadowOffset{0.35f, -0.45f, 0};

}  // namespace

// The remainder brings the difference into -180 to 180, which gives the short way round. From 350
// to 10 the raw difference is -340 and becomes 20, so a maxDelta of 5 gives 355. The result is not
// wrapped: a maxDelta of 30 gives 370.
float Insect::RotateTowardsAngle(float current, float target, float maxDelta) {
    float delta = std::remainder(target - current, 360.f);
    if (std::fabs(delta) <= maxDelta) return current + delta;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

// From (0, 13) to (0, 9) this gives -90, straight down. Two equal points give 0.
float Insect::AngleOf(eng::Vec3 from, eng::Vec3 to) { return std::atan2(to.y - from.y, to.x - from.x) * eng::kRad2Deg; }

Insect* Insect::Create(Kind kind) {
    const InsectLook& look = LookOf(kind);
    const std::string base = std::string("Insects/") + look.name;
    auto* body = AddSprite(nullptr, std::string("insect_") + look.name, base + "/Body", "Effects", 10, {}, look.scale);
    eng::Object* o = body->object();
    auto* insect = o->AddComponent<Insect>(kind);
    auto* left = AddSprite(o, "wingLeft", base + "/Wing", "Effects", look.wingOrder, {look.wingX, look.wingY, 0});
    auto* right = AddSprite(o, "wingRight", base + "/Wing", "Effects", look.wingOrder, {look.wingX, -look.wingY, 0});
    right->object()->transform.scale.y = -1.f;  // the mirror image
    auto* shadow = AddSprite(o, "shadow", "Insects/Shadow", "Effects", 8, kShadowOffset);
    insect->m_wingLeft = left->object();
    insect->m_wingRight = right->object();
    insect->m_shadow = shadow->object();
    // SetVisible switches just the renderers in this list, so a new part must be added here to
    // hide with the rest.
    insect->m_renderers = {body, left, right, shadow};
    for (eng::SpriteRenderer* r : insect->m_renderers) r->ambient = true;  // a visitor flying about
    return insect;
}

void CreateInsects() {
    for (Insect::Kind kind : {Insect::Kind::Bee, Insect::Kind::Ladybird, Insect::Kind::Butterfly}) Insect::Create(kind);
}

// Without a "Game" object or its component, m_baseTargetY keeps its default of 9.
void Insect::Start() {
    if (eng::Object* board = eng::World::Get().Find("Game"))
        if (auto* game = board->GetComponent<Game>()) m_baseTargetY = BaseTargetYForGridType(game->m_gridType);
    StartCoroutine(FlightLoop());
}

void Insect::SetVisible(bool visible) {
    m_visible = visible;
    for (eng::SpriteRenderer* r : m_renderers) r->SetEnabled(visible);
}

eng::Task Insect::FlightLoop() {
    eng::Random& rng = eng::Random::Global();
    eng::Object& self = *object();
    while (true) {
        m_phase = Phase::HIDDEN;
        SetVisible(false);
        co_await eng::Wait(8.f + rng.Range(0.f, 15.f));

        SetVisible(true);
        m_fromTop = rng.Range(0, 100) <= 50;
        const float x0 = rng.Range(-10.f, 10.f), d = rng.Range(0.f, 2.f);
        const float x1 = rng.Range(-7.f, 7.f), e = rng.Range(0.f, 1.f);
        // The random extras push both points away from the centre, and the lower side is the
        // negated upper one. With a base of 9, d = 1 and e = 0.5, the flight goes from y = 14 to
        // 9.5, or from -14 to -9.5.
        m_start = m_fromTop ? eng::Vec3{x0, 13.f + d, 0} : eng::Vec3{x0, -13.f - d, 0};
        m_settle = m_fromTop ? eng::Vec3{x1, m_baseTargetY + e, 0} : eng::Vec3{x1, -m_baseTargetY - e, 0};
        self.transform.position = m_start;
        self.transform.euler.z = AngleOf(m_start, m_settle);
        // Drawn once per trip: the flight out takes as long as the flight in, 4 to 9 s.
        const float flightTime = 4.f + rng.Range(0.f, 5.f);

        m_phase = Phase::FLYING_IN;
        for (float elapsed = 0; elapsed < flightTime;) {
            co_await eng::NextFrame();
            elapsed += eng::Time::deltaTime();
            // The cap at 1 makes the last step land exactly on m_settle even when the frame
            // overshoots flightTime.
            self.transform.position = eng::Lerp(m_start, m_settle, std::min(1.f, elapsed / flightTime));
        }

        m_phase = Phase::SETTLED;
        co_await eng::Wait(4.f + rng.Range(0.f, 5.f));

        const float x2 = rng.Range(-10.f, 10.f), d2 = rng.Range(0.f, 2.f);
        // A fixed copy, because the loop overwrites the position; interpolating from the moving
        // point would bend the even speed.
        const eng::Vec3 from = self.transform.position;
        const eng::Vec3 exit = m_fromTop ? eng::Vec3{x2, 13.f + d2, 0} : eng::Vec3{x2, -13.f - d2, 0};
        const float exitAngle = AngleOf(from, exit);
        m_phase = Phase::FLYING_OUT;
        for (float elapsed = 0; elapsed < flightTime;) {
            co_await eng::NextFrame();
            const float dt = eng::Time::deltaTime();
            elapsed += dt;
            self.transform.position = eng::Lerp(from, exit, std::min(1.f, elapsed / flightTime));
            // The turn happens during the flight. At 300 degrees per second even a half turn takes
            // 0.6 s, well inside the shortest flight of 4 s.
            self.transform.euler.z = RotateTowardsAngle(self.transform.euler.z, exitAngle, TURN_SPEED * dt);
        }
    }
}

void Insect::Update() {
    if (!m_visible) return;
    BeatWings();
    // The shadow falls the same way whichever way the insect faces; it draws in closer as it lands.
    if (m_shadow) {
        const float lift = m_phase == Phase::SETTLED ? 0.35f : 1.f;
        // The position is set anew each frame because the shadow is a child of the body and would
        // otherwise swing round with it. When settled, the offset shrinks to about (0.12, -0.16).
        m_shadow->SetPosition(object()->position() + kShadowOffset * lift);
    }
}

void Insect::BeatWings() {
    const InsectLook& look = LookOf(m_kind);
    const bool flying = m_phase == Phase::FLYING_IN || m_phase == Phase::FLYING_OUT;
    const float rate = flying ? look.flapsPerSecond : look.restFlaps;
    // The clock counts beats, not seconds. Adding up small steps lets the rate change between
    // flight and rest without a jump in the wing position.
    m_wingClock += eng::Time::deltaTime() * rate;
    float stretch = look.foldedWing;
    if (rate > 0) {
        const float beat = 0.5f + 0.5f * std::sin(m_wingClock * 2.f * eng::kPi);
        // In flight the stretch runs from 0.3 to 1. A resting butterfly opens from 0.25 to 1 and
        // back every 2.5 s; the bee and the ladybird have a rest rate of 0 and hold their folded
        // value.
        stretch = flying ? 0.3f + 0.7f * beat : look.foldedWing + (1.f - look.foldedWing) * beat;
    }
    if (m_wingLeft) m_wingLeft->transform.scale.y = stretch;
    // The minus sign keeps the mirroring set up in Create.
    if (m_wingRight) m_wingRight->transform.scale.y = -stretch;
}

}  // namespace game
