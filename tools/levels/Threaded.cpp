// Work spread over threads: every thread has a world, a board and a progress store of its own, so
// levels play side by side in one process.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "tools/levels/LevelTools.h"

namespace levels {

std::vector<std::string> RunThreaded(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& work) {
  std::vector<std::string> results(count);
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) results[i] = work(i);
  };
  const std::size_t threads =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), std::max<std::size_t>(count, 1));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return results;
}

std::function<void(int, const std::function<void(int)>&)> ParallelFor(int jobs) {
  if (jobs <= 1) return {};
  return [jobs](int count, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    auto worker = [&] {
      for (int i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::min(jobs, count); ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
  };
}

}  // namespace levels
