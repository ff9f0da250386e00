// Work spread over forked worker processes, for a run that must survive a level crashing the board
// (each world is its thread's own, so RunThreaded is the usual way). Each worker reports on a pipe: "B <index>\n" when
// it starts an index, then "E <index> <length>\n" and the text. A worker that dies mid-level leaves a "B" without its
// "E": that level is marked crashed and the worker's unstarted levels go to a new round.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void WorkerMain(int fd, const std::vector<std::size_t>& indices, bool quiet,
                             const std::function<std::string(std::size_t)>& work) {
  if (quiet) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::dup2(null, STDOUT_FILENO);
      ::close(null);
    }
  }
  for (std::size_t index : indices) {
    if (!WriteAll(fd, "B " + std::to_string(index) + "\n")) ::_exit(3);
    const std::string text = work(index);
    if (!WriteAll(fd, "E " + std::to_string(index) + " " + std::to_string(text.size()) + "\n" + text)) ::_exit(3);
  }
  ::close(fd);
  ::_exit(0);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string buffer;
  long current = -1;  // the index begun and not yet ended
  std::vector<std::size_t> indices;
};

// Takes every complete message off the front of the worker's buffer.
void Parse(Worker& w, std::vector<ForkedResult>& results, std::vector<bool>& done) {
  while (true) {
    const std::size_t eol = w.buffer.find('\n');
    if (eol == std::string::npos) return;
    const std::string header = w.buffer.substr(0, eol);
    if (header.rfind("B ", 0) == 0) {
      w.current = std::strtol(header.c_str() + 2, nullptr, 10);
      w.buffer.erase(0, eol + 1);
      continue;
    }
    if (header.rfind("E ", 0) != 0) {
      w.buffer.erase(0, eol + 1);  // not ours; skip the line
      continue;
    }
    char* end = nullptr;
    const long index = std::strtol(header.c_str() + 2, &end, 10);
    const long length = std::strtol(end, nullptr, 10);
    if (w.buffer.size() < eol + 1 + static_cast<std::size_t>(length)) return;  // the text is still coming
    if (index >= 0 && static_cast<std::size_t>(index) < results.size()) {
      results[static_cast<std::size_t>(index)].text = w.buffer.substr(eol + 1, static_cast<std::size_t>(length));
      done[static_cast<std::size_t>(index)] = true;
    }
    w.buffer.erase(0, eol + 1 + static_cast<std::size_t>(length));
    w.current = -1;
  }
}

std::string DeathText(int status) {
  if (WIFSIGNALED(status))
    return std::string("the worker died of signal ") + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  if (WIFEXITED(status)) return "the worker exited with code " + std::to_string(WEXITSTATUS(status));
  return "the worker stopped";
}

}  // namespace

std::vector<ForkedResult> RunForked(std::size_t count, int jobs, bool quietWorkers,
                                    const std::function<std::string(std::size_t)>& work) {
  std::vector<ForkedResult> results(count);
  std::vector<bool> done(count, false);
  std::vector<std::size_t> pending;
  for (std::size_t i = 0; i < count; ++i) pending.push_back(i);
  if (jobs < 1) jobs = 1;
  std::fflush(stdout);
  std::fflush(stderr);

  while (!pending.empty()) {
    // Interleaved slices: neighbouring levels are alike in size, so every worker gets a fair share.
    const std::size_t workers = std::min(pending.size(), static_cast<std::size_t>(jobs));
    std::vector<Worker> pool(workers);
    for (std::size_t i = 0; i < pending.size(); ++i) pool[i % workers].indices.push_back(pending[i]);
    pending.clear();

    for (Worker& w : pool) {
      int fds[2];
      if (::pipe(fds) != 0) {
        for (std::size_t index : w.indices) results[index] = {"could not open a pipe to a worker", true};
        w.indices.clear();
        continue;
      }
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        WorkerMain(fds[1], w.indices, quietWorkers, work);
      }
      ::close(fds[1]);
      if (pid < 0) {
        ::close(fds[0]);
        for (std::size_t index : w.indices) results[index] = {"could not start a worker", true};
        w.indices.clear();
        continue;
      }
      w.pid = pid;
      w.fd = fds[0];
    }

    // Read every pipe until it closes.
    while (true) {
      std::vector<pollfd> polls;
      std::vector<Worker*> owners;
      for (Worker& w : pool) {
        if (w.fd < 0) continue;
        polls.push_back({w.fd, POLLIN, 0});
        owners.push_back(&w);
      }
      if (polls.empty()) break;
      if (::poll(polls.data(), polls.size(), -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (std::size_t k = 0; k < polls.size(); ++k) {
        if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Worker& w = *owners[k];
        char chunk[4096];
        const ssize_t n = ::read(w.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) {
          w.buffer.append(chunk, static_cast<std::size_t>(n));
          Parse(w, results, done);
        } else {
          ::close(w.fd);
          w.fd = -1;
        }
      }
    }

    for (Worker& w : pool) {
      if (w.pid < 0) continue;
      int status = 0;
      while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
      const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (clean) continue;
      if (w.current >= 0 && !done[static_cast<std::size_t>(w.current)]) {
        results[static_cast<std::size_t>(w.current)] = {DeathText(status), true};
        done[static_cast<std::size_t>(w.current)] = true;
      }
      bool marked = w.current >= 0;
      for (std::size_t index : w.indices) {
        if (done[index]) continue;
        if (!marked) {
          // Died between levels: blame the first unfinished one so every round makes progress.
          results[index] = {DeathText(status), true};
          done[index] = true;
          marked = true;
          continue;
        }
        pending.push_back(index);
      }
    }
  }
  return results;
}

}  // namespace levels
