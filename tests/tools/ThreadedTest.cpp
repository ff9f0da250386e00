// The threads the level tools share a search out on: every job of every call runs once, and the
// solver's answer on them is the answer on one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "rules/Solver.h"
#include "tests/rules/RulesTestSupport.h"
#include "tools/levels/LevelTools.h"

namespace {

// Each job of each call counted, to find a job run twice, skipped or run after its call returned.
void ExpectEveryJobOnce(const std::function<void(int, const std::function<void(int)>&)>& parallel, int calls) {
    for (int call = 0; call < calls; ++call) {
        const int count = call % 37;  // none, fewer than the threads, and many more
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        parallel(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
        for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << call << " " << i;
    }
}

TEST(ParallelFor, RunsEveryJobOfEveryCallOnce) {
    for (int jobs : {2, 3, 6}) {
        SCOPED_TRACE(jobs);
        ExpectEveryJobOnce(levels::ParallelFor(jobs), 500);
    }
}

TEST(ParallelFor, TwoCallersAtOnceEachGetTheirWorkDone) {
    const auto parallel = levels::ParallelFor(4);
    std::thread other([&] { ExpectEveryJobOnce(parallel, 300); });
    ExpectEveryJobOnce(parallel, 300);
    other.join();
}

TEST(ParallelFor, AJobThatSharesWorkOutGetsItDone) {
    const auto parallel = levels::ParallelFor(3);
    std::vector<std::atomic<int>> runs(40);
    parallel(
        4, [&](int outer) { parallel(10, [&](int inner) { ++runs[static_cast<std::size_t>(outer * 10 + inner)]; }); });
    for (const std::atomic<int>& r : runs) EXPECT_EQ(r.load(), 1);
}

TEST(ParallelFor, TheSolverFindsOnItWhatItFindsOnOneThread) {
    for (const char* name : {"solver_no_solution_6x6.txt", "elements_6x6.txt", "solver_short_stars_9x6.txt"}) {
        SCOPED_TRACE(name);
        const rules::BoardState board = rules::test::BoardFromFixture(name);
        rules::SolveOptions alone;
        alone.explore = true;
        alone.bounds = {12, 200000};
        rules::SolveOptions shared = alone;
        shared.parallel = levels::ParallelFor(4);
        const rules::SolveResult a = rules::Solve(board, alone);
        const rules::SolveResult b = rules::Solve(board, shared);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.taps, b.taps);
        EXPECT_EQ(a.states, b.states);
        EXPECT_EQ(a.moves, b.moves);
        EXPECT_EQ(a.depth, b.depth);
    }
}

}  // namespace
