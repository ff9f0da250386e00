// Each thread plays in a world of its own: two boards side by side on two threads end exactly as
// they do one after the other.
#include <thread>

#include "scenes/Simulation.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

class ThreadedWorldsTest : public BoardTest {};

TEST_F(ThreadedWorldsTest, BoardsOnTwoThreadsPlayAsTheyDoAlone) {
    const struct {
        const char* level;
        std::vector<int> taps;
    } plays[] = {{"12_1", {4, 4, 1, 6, 2, 0}}, {"40_2", {1, 5, 5, 2, 7, 3}}, {"76_1", {0, 2, 4, 6, 1, 3}}};
    std::vector<std::string> alone;
    for (const auto& p : plays) {
        game::SimulationOptions o;
        o.level = p.level;
        o.taps = p.taps;
        alone.push_back(game::RunSimulation(o).Json());
    }
    std::vector<std::string> together(std::size(plays));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(plays); ++i)
        threads.emplace_back([&, i] {
            game::SimulationOptions o;
            o.level = plays[i].level;
            o.taps = plays[i].taps;
            together[i] = game::RunSimulation(o).Json();
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < std::size(plays); ++i) EXPECT_EQ(together[i], alone[i]) << plays[i].level;
}

}  // namespace
