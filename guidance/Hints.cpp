/*
 * Leads the player through a recorded solution by moving a character from battery to battery: a
 * hand on tutorial levels, the helper spark elsewhere. SetHints has to load the steps before
 * StartHintMode, which creates the character and shows the first position; each later
 * MoveHintsCharToNextPosition shows one more. CheckTapExpectedBattery compares taps with
 * m_currentBatteryGO, which both step methods keep up to date. Flights, pulses and the hand's
 * blinking run as coroutines across frames.
 */
#include "guidance/Hints.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Battery.h"
#include "board/Game.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "guidance/HintCharacter.h"
#include "progress/GameProgress.h"

namespace game {

Hints* Hints::Find() {
    eng::Object* o = eng::World::Get().FindIncludingInactive(OBJECT_NAME);
    return o ? o->GetComponent<Hints>() : nullptr;
}

void Hints::Awake() {
    if (eng::Object* g = eng::World::Get().Find("Game")) m_gameScript = g->GetComponent<Game>();
}

void Hints::SetHints(int gridType, const std::vector<int>& listHInts) {
    m_gridType = gridType;
    m_steps.Reset(listHInts);
    m_hintsSet = true;
}

bool Hints::IsTutorialLevel() { return Game::CurrentLevel() <= 0; }

bool Hints::CharacterShown() const { return m_charHintGO && m_charHintGO->activeSelf(); }

// Null for an index the board does not have, so callers must check before they use the battery.
Battery* Hints::BatteryAt(int index) const {
    if (!m_gameScript || index < 0 || index >= static_cast<int>(m_gameScript->m_listBattery.size())) return nullptr;
    return m_gameScript->m_listBattery[static_cast<size_t>(index)];
}

void Hints::StartHintMode() {
    if (!m_charHintGO) CreateCharacter();
    StartPulse();
    // Loads a pair ahead of the move below, so calling this again in the middle of a solution goes
    // on with the following pair instead of starting over.
    SetNextBatteryParameters();
    MoveHintsCharToNextPosition();
}

void Hints::CreateCharacter() {
    const int level = Game::CurrentLevel();
    if (level > 0) {
        m_charHintGO = CreateHintCharacter(m_charHintCreatePos);
        SpawnHintAppearFx(m_charHintCreatePos, APPEAR_FX_TIME);
        return;
    }
    m_charHintCreatePos = level == -1 ? HAND_CREATE_POS_LEVEL_A : HAND_CREATE_POS_LEVEL_B;
    m_charHintGO = CreateHintHand(m_charHintCreatePos, HAND_ANGLE);
    // Read by AnimateHintsChar, which leaves out the ring for the hand.
    m_isHand = true;
    StartCoroutine(BlinkHand());
}

void Hints::SetNextBatteryParameters() {
    if (!m_steps.SetNextBatteryParameters()) {
        if (m_charHintGO) m_charHintGO->SetActive(false);
        return;
    }
    m_currentBatteryGO = BatteryAt(m_steps.m_currentBatteryIndex);
}

void Hints::MoveHintsCharToNextPosition() {
    HintSteps::NextPos next = m_steps.GetNextPos();
    if (next.batteryIndex < 0) {
        // The solution is shown out: the character leaves, the last battery stays the expected one.
        if (m_charHintGO) m_charHintGO->SetActive(false);
        return;
    }
    m_currentBatteryGO = BatteryAt(next.batteryIndex);
    if (!m_currentBatteryGO || !m_charHintGO) return;
    // One flight at a time: a new position takes over from a flight that has not landed yet.
    StopCoroutine(m_flightId);
    m_flightId = StartCoroutine(MoveHintsChar(m_currentBatteryGO->object()->position()));
}

bool Hints::CheckTapExpectedBattery(const eng::Object* batteryTappedGO) {
    Battery* tapped = batteryTappedGO ? batteryTappedGO->GetComponent<Battery>() : nullptr;
    // The null test has to come first: m_currentBatteryGO can be null too, and two nulls would
    // count as a match.
    if (!tapped || tapped != m_currentBatteryGO) return false;
    if (Game::CurrentLevel() != -1) StartPulse();
    return true;
}

void Hints::StartPulse() {
    if (!m_charHintGO) return;
    StartCoroutine(AnimateHintsChar());
}

eng::Task Hints::MoveHintsChar(eng::Vec3 targetPos) {
    eng::Object* ch = m_charHintGO;
    // Read after any earlier flight was stopped, so a character caught in mid-air goes on from
    // there without a jump.
    const eng::Vec3 start = ch->transform.position;
    co_await eng::Wait(FLIGHT_DELAY);
    auto& rng = eng::Random::Global();
    const float mid = rng.Range(0.4f, 0.6f);
    const eng::RandomVec3 u = rng.InsideUnitSphere();
    const float swing = rng.Range(2.f, 6.f);
    // Control point of a quadratic curve: with `mid` at 0.5 it is the exact midpoint of the two
    // ends, then pushed aside by up to 6 units so that flights differ.
    const eng::Vec3 control = (start + targetPos) * mid + eng::Vec3{u.x, u.y, u.z} * swing;
    if (!IsTutorialLevel())
        if (auto* audio = AudioManagerIngame::Instance) audio->PlayPsychoMovement();
    float elapsed = 0;
    while (elapsed < FLIGHT_TIME) {
        const float t = std::min(1.f, elapsed / FLIGHT_TIME);
        // Smoothstep slows both departure and landing: a quarter of the time covers about 0.16 of
        // the curve parameter.
        const float s = t * t * (3.f - 2.f * t);
        ch->transform.position = start * ((1 - s) * (1 - s)) + control * (2 * s * (1 - s)) + targetPos * (s * s);
        co_await eng::NextFrame();
        elapsed += eng::Time::deltaTime();
    }
    // The loop leaves before the parameter reaches 1, so the exact landing is set here.
    ch->transform.position = targetPos;
}

eng::Task Hints::AnimateHintsChar() {
    eng::Object* ch = m_charHintGO;
    if (!ch) co_return;
    // The ring lives as long as the pulse, since the angle below runs through 360 degrees at the
    // same speed.
    if (!m_isHand && ch->activeSelf())
        if (eng::Object* body = ch->Find("body")) SpawnHintPulseRing(body->position(), 360.f / HINTS_CHAR_BLINK_SPEED);
    float angle = 360.f;
    while (angle > 0.f) {
        // The angle counts down from 360, so the character first shrinks to 0.7 at 270 degrees,
        // then swells to 1.3 at 90.
        const float k = 1.f + 0.3f * std::sin(angle * eng::kDeg2Rad);
        ch->transform.scale = {k, k, 1};
        co_await eng::NextFrame();
        angle -= HINTS_CHAR_BLINK_SPEED * eng::Time::deltaTime();
    }
    // The last step rarely lands on zero exactly, so the resting scale is restored outright.
    ch->transform.scale = {1, 1, 1};
}

eng::Task Hints::BlinkHand() {
    co_await eng::NextFrame();
    while (true) {
        // Checked once per round, so the blinking ends at the first check after the win.
        if (m_gameScript && m_gameScript->m_gameState == Game::GameState::WON) co_return;
        co_await eng::Wait(HAND_BLINK_GAP);
        StartPulse();
    }
}

int HintsPromptThreshold(int location) { return location == 1 ? 2 : 3; }

// Counts starts of the same level in a row; another level resets the count to 0. The first start
// counts 0, so with a threshold of 2 the prompt comes on the third start, and on each further one,
// as the count keeps rising.
bool CountStartForHintsPrompt(GameProgress& progress, const std::string& levelFile, int location) {
    bool prompt = false;
    if (levelFile == progress.GetLevelReplaying()) {
        const int count = progress.GetLevelReplayCount() + 1;
        progress.SetLevelReplayCount(count);
        prompt = count >= HintsPromptThreshold(location);
    } else {
        progress.SetLevelReplayCount(0);
    }
    progress.SetLevelReplaying(levelFile);
    return prompt;
}

}  // namespace game
