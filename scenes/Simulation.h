#pragma once
// A whole level played headless on the real board with a fixed frame time: the engine of
// `voltina simulate`, the level verifier and the board tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Outcome.h"

namespace eng {
class Runner;
}

namespace game {

class Game;

enum class OnLoss { Leave, Decline, Continue };

struct SimulationOptions {
    std::string level;      // a name under "Levels/" or a path to a level file
    std::vector<int> taps;  // battery places, tapped one after another
    int objective = -1;     // -1: from the level name
    int location = -1;      // -1: from the level number
    float tapGap = 0.5f;
    float after = 2.f;
    OnLoss onLoss = OnLoss::Leave;
    uint64_t seed = 1;
    float frameTime = 1.f / 60.f;
    float giveUpAfter = 60.f;  // seconds without the board taking the next tap
    // Press the hint button once the board plays, then tap the battery the hint player expects,
    // one tap after another with the waits of `taps`, until the solution is used up.
    bool hints = false;
    // The player has refilled a battery before: a battery that dies brings no charger hand (which
    // would hold every battery tap until a refill), and the charger button shows from level 17.
    // Off, the store is a first run's in this too.
    bool chargedOnce = true;
    // The tutorial's pages, cards and charger hand show and hold the taps back, as for a player.
    // Off for the tools that prove a level's taps (simulate, verify, bench).
    bool teaching = true;
};

struct SimulationResult {
    std::string error;  // the level could not be read or built
    std::string level;
    std::string state;  // "INITIALIZING", "PLAYING", "LOST", "WON", "CHARGING"
    rules::Cell red, blue;
    std::vector<rules::Cell> chain;
    int stars = 0;
    std::optional<rules::ScoreBoard_Enemy> enemy;
    std::optional<int> chargeDied;
    bool continueOffer = false;
    std::vector<int> volts;
    int tapsAccepted = 0;
    int hintsLeft = 0;  // "hints_left" of the progress store at the end
    double time = 0;
    std::string Json() const;
};

// A running headless game scene that a caller steps by hand (tests), with a fresh in-memory
// progress store holding the first-run defaults.
class SimulationSession {
public:
    explicit SimulationSession(const SimulationOptions& options);
    ~SimulationSession();
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    Game* game() const;
    eng::Runner& runner() { return *m_runner; }
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Waits until the board takes taps, then the gap, then taps the battery and lets the tap land.
    // Returns false when the board never got ready.
    bool Tap(int battery, float gap = 0.5f);
    // Steps until no charge moves (or the time runs out).
    void Settle(float maxSeconds = 5.f);
    void AnswerContinue(bool yes);
    // The battery place the hint player expects next, or -1 (no hints, or the solution used up).
    int ExpectedHintBattery() const;
    SimulationResult Result() const;

private:
    std::unique_ptr<eng::Runner> m_runner;
    std::string m_error;
    std::string m_levelName;
};

SimulationResult RunSimulation(const SimulationOptions& options);

}  // namespace game
