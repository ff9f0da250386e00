// Work spread over threads: every thread has a world, a board and a progress store of its own, so
// levels play side by side in one process.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// Threads kept from call to call: a search asks for its blocks to be shared out many times a
// second, and starting threads for each call would cost more than the smaller rounds' work.
class Pool {
public:
  explicit Pool(int threads) {
    for (int t = 0; t < threads; ++t) m_threads.emplace_back([this] { Serve(); });
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // job(0) .. job(count - 1) on the pool's threads and the calling one; returns when all are done.
  void Run(int count, const std::function<void(int)>& job) {
    // A job that shares work out itself, or another thread sharing its own work out while this
    // one is: the caller does its work alone.
    std::unique_lock<std::mutex> caller(m_calls, std::defer_lock);
    if (t_inJob || !caller.try_lock()) {
      for (int i = 0; i < count; ++i) job(i);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_job = &job;
      m_count = count;
      m_next = 0;
      m_busy = static_cast<int>(m_threads.size());
      ++m_generation;
    }
    m_wake.notify_all();
    Work(job, count);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
  }

private:
  void Work(const std::function<void(int)>& job, int count) {
    t_inJob = true;
    for (int i = m_next++; i < count; i = m_next++) job(i);
    t_inJob = false;
  }

  static thread_local bool t_inJob;

  void Serve() {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* job = nullptr;
      int count = 0;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping) return;
        seen = m_generation;
        job = m_job;
        count = m_count;
      }
      Work(*job, count);
      std::lock_guard<std::mutex> lock(m_mutex);
      if (--m_busy == 0) m_done.notify_one();
    }
  }

  std::vector<std::thread> m_threads;
  std::mutex m_calls;  // one caller at a time
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  const std::function<void(int)>* m_job = nullptr;
  int m_count = 0;
  std::atomic<int> m_next{0};
  int m_busy = 0;  // pool threads still on the current call
  uint64_t m_generation = 0;
  bool m_stopping = false;
};

thread_local bool Pool::t_inJob = false;

}  // namespace

std::function<void(int, const std::function<void(int)>&)> ParallelFor(int jobs) {
  if (jobs <= 1) return {};
  // The calling thread works too; the pool lives as long as the last copy of the function.
  auto pool = std::make_shared<Pool>(jobs - 1);
  return [pool](int count, const std::function<void(int)>& job) { pool->Run(count, job); };
}

}  // namespace levels
