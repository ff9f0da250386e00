// The "editor" scene: the camera over the editor's grid, the backdrop and the level editor itself
// (made once and kept across scenes: coming back from the board finds the level as it was), and
// the headless board its "Verify" plays on.
#include "scenes/EditorScene.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "board/Game.h"
#include "board/Visuals.h"
#include "editor/EditorTool.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Runner.h"
#include "engine/services/Files.h"
#include "scenes/GameHooks.h"
#include "scenes/Scenes.h"
#include "scenes/Simulation.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// A folder of its own for one verification, gone when the verification ends.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        m_path = fs::temp_directory_path() /
                 ("voltina-editor-verify-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        fs::remove_all(m_path, ec);
        fs::create_directories(m_path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

}  // namespace

std::string VerifyLevelOnBoard(const std::string& levelName, const std::string& levelText, const std::vector<int>& taps,
                               const std::atomic<bool>& cancel, std::atomic<long>& progress, bool& won, int& stars) {
    constexpr int kAttempts = 5;  // a touch that lands while a charge turns is dropped: tap again
    constexpr float kGap = 0.5f, kRetryGap = 0.05f;
    won = false;
    stars = -1;
    progress = 0;
    ScratchFolder folder;
    const std::string path = (folder.path() / (levelName + ".txt")).string();
    std::string error;
    if (!eng::WriteFileAtomic(path, levelText, &error)) return "Verify: cannot write the level to play: " + error;

    SimulationOptions options;
    options.level = path;
    options.teaching = false;  // the level's taps, without the tutorial's pages and cards
    SimulationSession session(options);
    if (!session.ok()) return "Verify: the board cannot build it: " + session.error();
    eng::World& world = eng::World::Get();
    auto over = [&] {
        Game* g = session.game();
        return !g || g->m_gameState == Game::GameState::WON || g->m_gameState == Game::GameState::LOST ||
               g->m_videoContinueShown;
    };
    const std::string count = " of " + std::to_string(taps.size()) + " taps";
    long taken = 0;
    for (int battery : taps) {
        bool accepted = false;
        for (int attempt = 0; attempt < kAttempts && !accepted; ++attempt) {
            const double giveUp = world.time() + 30.0;
            while (!over() && !BoardReadyForTap() && world.time() < giveUp && !cancel) session.Step();
            if (cancel) return "Verify cancelled after " + std::to_string(taken) + count + ".";
            if (over() || !BoardReadyForTap()) break;
            const int before = session.game()->m_tapsAccepted;
            if (!session.Tap(battery, attempt > 0 ? kRetryGap : kGap)) break;
            accepted = session.game() && session.game()->m_tapsAccepted > before;
            session.Settle();
        }
        if (!accepted) break;
        progress = ++taken;
    }
    // The last movement lands and the win or loss shows.
    const double end = world.time() + 1.5;
    while (!over() && world.time() < end && !cancel) session.Step();
    if (cancel) return "Verify cancelled after " + std::to_string(taken) + count + ".";
    const SimulationResult r = session.Result();
    won = r.error.empty() && r.state == "WON" && !r.continueOffer;
    stars = r.stars;
    std::string outcome = r.continueOffer ? std::string("LOST (second chance offered)") : r.state;
    if (r.enemy) {
        static const char* kEnemies[] = {"time", "the string", "an insulator", "a lone charge"};
        outcome += std::string(" by ") + kEnemies[static_cast<int>(*r.enemy)];
    }
    return "Verify: " + outcome + " after " + std::to_string(taken) + count + ", " + std::to_string(r.stars) +
           "/3 stars.";
}

void InstallEditorVerifier() {
    if (!EditorTool::s_verifier) EditorTool::s_verifier = VerifyLevelOnBoard;
}

void BuildEditorScene() {
    InstallEditorVerifier();
    eng::World& w = eng::World::Get();
    auto* cam = w.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    cam->background = eng::Color::Hex(0x1b2347);
    AddSprite(nullptr, "backdrop", "BG/Game", "Background", 0)->object()->AddComponent<CoverCamera>();
    EditorTool* tool = EditorTool::CreateInScene();
    tool->OnReturnFromBoard();
}

}  // namespace game
