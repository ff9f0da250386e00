// voltina-bare: the floor a game of this size stands on. A plain SDL2 program that opens the same
// window and renderer as the game and draws the same number of textured sprites every frame, with
// nothing else: no scene, no art, no fonts, no sound. `voltina bench --vs-bare` runs it beside the
// game and prints the game's figures as ratios of these.
//
//   voltina-bare [--sprites N] [--size WxH] [--exit-after-first-frame] [--idle SECONDS] [--fps-cap N]
//
// --exit-after-first-frame prints "first-present-ns=<CLOCK_MONOTONIC>" and quits after the first
// presented frame; --idle runs two seconds, then prints the process CPU time of the next SECONDS
// ("idle-cpu-ms=<ms> idle-frames=<n> idle-seconds=<s>") and quits.
#include <SDL.h>
#include <sys/resource.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double ProcessCpuMs() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

// A soft disc of one colour, 64 px: about a board piece on a 540 px wide screen.
SDL_Texture* MakeDisc(SDL_Renderer* r, int size, Uint8 cr, Uint8 cg, Uint8 cb) {
  std::vector<Uint32> px(static_cast<size_t>(size) * size);
  const float c = (size - 1) * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
      float a = d < 0.9f ? 1.f : d < 1.f ? (1.f - d) * 10.f : 0.f;
      Uint8 alpha = static_cast<Uint8>(a * 255.f);
      px[static_cast<size_t>(y) * size + x] =
          (static_cast<Uint32>(alpha) << 24) | (static_cast<Uint32>(cb) << 16) | (static_cast<Uint32>(cg) << 8) | cr;
    }
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, px.data(), size * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  int sprites = 60, width = 540, height = 960, fpsCap = 0;
  bool exitAfterFirst = false;
  double idle = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--sprites" && next) sprites = std::atoi(argv[++i]);
    else if (a == "--size" && next) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (a == "--fps-cap" && next) fpsCap = std::atoi(argv[++i]);
    else if (a == "--idle" && next) idle = std::atof(argv[++i]);
    else if (a == "--exit-after-first-frame") exitAfterFirst = true;
    else {
      std::fprintf(stderr, "voltina-bare: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "voltina-bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "voltina-bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const Uint8 colours[][3] = {{230, 80, 80}, {80, 120, 230}, {240, 200, 60}, {90, 200, 120}, {200, 120, 220}};
  std::vector<SDL_Texture*> textures;
  for (auto& c : colours) textures.push_back(MakeDisc(renderer, 64, c[0], c[1], c[2]));

  const long long start = MonotonicNs();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 nextFrame = SDL_GetPerformanceCounter();
  double idleCpu0 = -1;
  long long idleStart = 0;
  long frames = 0, idleFrames0 = 0;
  bool quit = false;
  while (!quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    const float t = static_cast<float>((MonotonicNs() - start) / 1e9);
    SDL_SetRenderDrawColor(renderer, 0x1d, 0x25, 0x40, 255);
    SDL_RenderClear(renderer);
    // The sprites sway a little every frame, so every frame is a new picture, as in a live game scene.
    const int cols = std::max(1, width / 64);
    for (int i = 0; i < sprites; ++i) {
      SDL_FRect dst{static_cast<float>((i % cols) * 64) + 4.f * std::sin(t + i),
                    static_cast<float>((i / cols) * 64 % height), 64, 64};
      SDL_RenderCopyExF(renderer, textures[i % textures.size()], nullptr, &dst, 10.0 * std::sin(t * 0.7 + i), nullptr,
                        SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    ++frames;
    if (frames == 1 && exitAfterFirst) {
      std::printf("first-present-ns=%lld\n", MonotonicNs());
      std::fflush(stdout);
      break;
    }
    if (idle > 0) {
      const long long now = MonotonicNs();
      if (idleCpu0 < 0 && now - start >= 2000000000LL) {
        idleCpu0 = ProcessCpuMs();
        idleStart = now;
        idleFrames0 = frames;
      } else if (idleCpu0 >= 0 && now - idleStart >= static_cast<long long>(idle * 1e9)) {
        std::printf("idle-cpu-ms=%.1f idle-frames=%ld idle-seconds=%.3f\n", ProcessCpuMs() - idleCpu0,
                    frames - idleFrames0, (now - idleStart) / 1e9);
        std::fflush(stdout);
        break;
      }
    }
    if (fpsCap > 0) {
      nextFrame += freq / fpsCap;
      const Uint64 now = SDL_GetPerformanceCounter();
      if (nextFrame > now) SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / freq));
      else nextFrame = now;
    }
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
